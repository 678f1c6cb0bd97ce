// trophalia-cli team, referees, history, ball and helptext: the content screens' pages, read by the
// same rules as the screens read them.
#include "cli/cli.h"

#include "cli/columns.h"
#include "core/info/ballpage.h"
#include "core/info/helptext.h"
#include "core/info/historypage.h"
#include "core/info/playerlists.h"
#include "core/info/refereepage.h"
#include "core/info/rosterfile.h"
#include "core/info/teamcontent.h"

#include <QJsonArray>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// A screen's text with its CR LF line ends as a terminal shows them.
QString forTerminal(QString text)
{
    // replace works in place and returns the text, so the by-value parameter is what changes. A
    // lone CR or LF is left as it is.
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// The entry of `names` that `word` names, letter case aside.
std::optional<QString> listed(const QStringList &names, const QString &word)
{
    // The first case-insensitive match wins and the entry's own spelling is returned, so a word in
    // any case yields the name as listed. An empty list or no match gives nullopt.
    for (const QString &name : names) {
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            return name;
    }
    return std::nullopt;
}

QStringList teamsScreenTeams()
{
    // Both the plain listing and the name matching in team use this one list, in its order.
    return toStringList(kTeamsScreenTeams);
}

} // namespace

int Cli::team()
{
    // words[0] is the command word itself, so a single word lists the teams and a second word
    // names one. Bad options and too many words share the same usage message.
    if (!checkWords(0, 1) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: team [NAME] [--json]"_s);
    const QStringList teams = teamsScreenTeams();
    if (args_.words.size() == 1) {
        if (args_.json)
            printJson({{u"teams"_s, QJsonArray::fromStringList(teams)}});
        else
            out_ << teams.join(u'\n') << "\n";
        out_.flush();
        return Done;
    }
    const auto name = listed(teams, args_.words[1]);
    // Unlike referees and history, an unknown team is a usage error rather than a refusal, and its
    // message lists every accepted name.
    if (!name)
        return usage(u"no team "_s + args_.words[1] + u" on the teams screen; one of: "_s + teams.join(u", "_s));

    // As the screen's team selection, Info, Coach and Roster show it.
    const QString title = name->toUpper();
    const QString text = teamText(*folder_, *name);
    const QString coach = coachText(*folder_, *name);
    const QString photo = coachPhotoName(title);
    // find only tests whether the photo exists. The name is printed either way, marked missing
    // when absent.
    const bool photoFound = folder_->find(photo).has_value();
    QStringList roster;
    const std::vector<RosterRecord> records = RosterFile::read(*folder_);
    // playersOfTeamCode returns row numbers into this same records vector, matched against the
    // upper-cased title. That is why records is kept and indexed here rather than read again.
    for (int row : playersOfTeamCode(records, title))
        roster << rosterEntryText(records[static_cast<std::size_t>(row)]);

    if (args_.json) {
        printJson({{u"team"_s, *name},
                   {u"title"_s, title},
                   {u"text"_s, text},
                   {u"coachText"_s, coach},
                   {u"coachPhoto"_s, photo},
                   {u"coachPhotoFound"_s, photoFound},
                   {u"animation"_s, teamAnimationName(*name)},
                   {u"anthem"_s, anthemName(*name)},
                   {u"roster"_s, QJsonArray::fromStringList(roster)}});
        return Done;
    }
    // Only the coach text goes through forTerminal in this block; the title and the team text are
    // printed as they come.
    out_ << title << "\n" << text << "\n\n"
         << "Coach:" << forTerminal(coach) << "\n"
         << "Coach photo: " << photo << (photoFound ? "" : " (missing)") << "\n\n"
         << "Roster:\n";
    for (const QString &entry : roster)
        out_ << "  " << entry << "\n";
    out_.flush();
    return Done;
}

int Cli::referees()
{
    if (!checkWords(0, 1) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: referees [NAME] [--json]"_s);
    const QStringList names = RefereePage::names(*folder_);
    if (args_.words.size() == 1) {
        if (args_.json)
            printJson({{u"referees"_s, QJsonArray::fromStringList(names)}});
        else if (!names.isEmpty())
            out_ << names.join(u'\n') << "\n";
        out_.flush();
        return Done;
    }
    const auto name = listed(names, args_.words[1]);
    if (!name)
        return refuse(u"no referee "_s + args_.words[1] + u" in referees\\"_s);

    const QString text = RefereePage::text(*folder_, *name);
    const QString photo = RefereePage::photoName(*name);
    const bool photoFound = folder_->find(photo).has_value();
    if (args_.json) {
        printJson({{u"name"_s, *name}, {u"text"_s, text}, {u"photo"_s, photo}, {u"photoFound"_s, photoFound}});
        return Done;
    }
    out_ << *name << "\n" << forTerminal(text) << "\n\n"
         << "Photo: " << photo << (photoFound ? "" : " (missing)") << "\n";
    out_.flush();
    return Done;
}

int Cli::history()
{
    if (!checkWords(0, 1) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: history [SUBJECT] [--json]"_s);
    const QStringList subjects = HistoryPage::subjects(*folder_);
    if (args_.words.size() == 1) {
        if (args_.json)
            printJson({{u"subjects"_s, QJsonArray::fromStringList(subjects)}});
        else if (!subjects.isEmpty())
            out_ << subjects.join(u'\n') << "\n";
        out_.flush();
        return Done;
    }
    const auto subject = listed(subjects, args_.words[1]);
    if (!subject)
        return refuse(u"no history subject "_s + args_.words[1] + u" in history\\"_s);

    const HistoryPage page = HistoryPage::read(*folder_, *subject);
    const bool pictureFound = folder_->find(page.pictureName).has_value();
    // A default-constructed QJsonValue is null, so a page without an L or C line stays null in
    // JSON and reads "as before" in plain output.
    QJsonValue alignment;
    if (page.alignment)
        alignment = *page.alignment == HistoryPage::Alignment::Centred ? u"centred"_s : u"left"_s;
    if (args_.json) {
        printJson({{u"subject"_s, *subject},
                   {u"picture"_s, page.pictureName},
                   {u"pictureFound"_s, pictureFound},
                   {u"alignment"_s, alignment},
                   {u"text"_s, page.text},
                   {u"games"_s, page.games}});
        return Done;
    }
    // The text and games both pass through forTerminal. Nothing is added after the games, so the
    // output ends as that text ends.
    out_ << *subject << "\n"
         << "Picture: " << page.pictureName << (pictureFound ? "" : " (missing)") << "\n"
         << "Alignment: " << (alignment.isNull() ? u"as before (no L or C line)"_s : alignment.toString()) << "\n\n"
         << forTerminal(page.text) << "\n"
         << "Games:\n"
         << forTerminal(page.games);
    out_.flush();
    return Done;
}

int Cli::ball()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: ball [--json]"_s);
    if (args_.json) {
        QJsonArray subjects;
        for (const BallSubject &subject : ballSubjects()) {
            subjects.append(QJsonObject{{u"title"_s, subject.title.toString()},
                                        {u"movie"_s, subject.movieName()},
                                        {u"movieFound"_s, folder_->find(subject.movieName()).has_value()},
                                        {u"text"_s, subject.text(*folder_)}});
        }
        // The opening subject is the first entry of ballSubjects(), so that list must not be empty
        // for front().
        printJson({{u"subjects"_s, subjects}, {u"opening"_s, ballSubjects().front().title.toString()}});
        return Done;
    }
    // first gives a blank line between subjects but none before the first.
    bool first = true;
    for (const BallSubject &subject : ballSubjects()) {
        if (!first)
            out_ << "\n";
        first = false;
        const bool found = folder_->find(subject.movieName()).has_value();
        out_ << subject.title.toString() << " (" << subject.movieName() << (found ? "" : ", missing") << ")\n"
             << subject.text(*folder_) << "\n";
    }
    out_.flush();
    return Done;
}

int Cli::helptext()
{
    if (!checkWords(0, 1) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: helptext [TOPIC] [--json]"_s);
    if (args_.words.size() == 1) {
        if (args_.json) {
            QJsonArray topics;
            for (const HelpTopic &topic : kHelpTopics) {
                // builtName gives each topic's file, and found reports whether the content folder
                // holds it; the plain table marks a missing one instead.
                const QString file = HelpText::builtName(topic.topic);
                topics.append(QJsonObject{{u"topic"_s, topic.topic.toString()},
                                          {u"title"_s, topic.title.toString()},
                                          {u"caller"_s, topic.caller.toString()},
                                          {u"file"_s, file},
                                          {u"found"_s, folder_->find(file).has_value()}});
            }
            printJson({{u"topics"_s, topics}});
            return Done;
        }
        // The header row goes through columns with the data rows, so its widths count toward each
        // column's alignment.
        QList<QStringList> lines = {{u"Topic"_s, u"Title"_s, u"Opened from"_s, u"File"_s}};
        for (const HelpTopic &topic : kHelpTopics) {
            const QString file = HelpText::builtName(topic.topic);
            lines << QStringList{topic.topic.toString(), topic.title.toString(), topic.caller.toString(),
                                 folder_->find(file) ? file : file + u" (missing)"_s};
        }
        out_ << columns(lines);
        out_.flush();
        return Done;
    }

    const QString topic = args_.words[1];
    if (topic.isEmpty() || topic.contains(u'\\') || topic.contains(u'/'))
        return usage(u"a help topic is the name of a text of help\\ without \".txt\", such as credits"_s);
    const QString file = HelpText::builtName(topic);
    const auto bytes = folder_->readFile(file);
    // No bytes is a refusal; the file name comes from the same builtName the listing uses.
    if (!bytes)
        return refuse(u"no help text "_s + file + u" (the viewer would show an empty text)"_s);
    QJsonValue title;
    // Known topics match case-insensitively and the loop has no break, so the last match sets the
    // title. A topic that has a file but is not listed keeps a null title, shown as null in JSON
    // and left out of the plain heading.
    for (const HelpTopic &known : kHelpTopics) {
        if (known.topic.compare(topic, Qt::CaseInsensitive) == 0)
            title = known.title.toString();
    }
    const QString text = HelpText::parse(*bytes);
    if (args_.json) {
        printJson({{u"topic"_s, topic}, {u"title"_s, title}, {u"file"_s, file}, {u"text"_s, text}});
        return Done;
    }
    // The heading the caller gives, then the text box.
    out_ << (title.isString() ? title.toString() + u"  "_s : QString()) << "(" << file << ")\n\n"
         << forTerminal(text) << "\n";
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
