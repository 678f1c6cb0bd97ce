// trophalia-cli report, stadiums, stadium: the match reports and the stadium pages as their screens
// show them.
#include "cli/cli.h"
#include "core/web/websites.h"

#include "cli/columns.h"
#include "core/info/matchreportview.h"
#include "core/info/stadiumpage.h"

#include <QJsonArray>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// Gives the word used both as the JSON card field and inside the bracket of a text line; None, and
// any value the switch does not name, yields "none".
QString cardName(CardMarker card)
{
    switch (card) {
    case CardMarker::Yellow:
        return u"yellow"_s;
    case CardMarker::Red:
        return u"red"_s;
    case CardMarker::None:
        break;
    }
    return u"none"_s;
}

// A line-up line without a name gets JSON null, not an empty string, and "line" carries the same
// text the screen shows for that slot.
QJsonObject sideJson(const ReportSide &side)
{
    QJsonArray players;
    for (const LineupLine &line : side.lineup) {
        players.append(QJsonObject{{u"number"_s, line.number},
                                   {u"name"_s, line.name ? QJsonValue(*line.name) : QJsonValue()},
                                   {u"card"_s, cardName(line.card)},
                                   {u"line"_s, line.text()}});
    }
    return {{u"team"_s, side.title}, {u"code"_s, side.code}, {u"goals"_s, side.goals}, {u"players"_s, players}};
}

// Number 0 marks an empty slot and gives a blank cell, so the two sides' columns stay aligned. A
// carded player reads as the slot's text followed by " [red]" or " [yellow]".
QString lineupLine(const LineupLine &line)
{
    if (line.number == 0)
        return QString();
    return line.card == CardMarker::None ? line.text() : line.text() + u" ["_s + cardName(line.card) + u"]"_s;
}

// found is kept in the JSON, so a city with no stadium folder can be told apart from a page whose
// fields are merely empty.
QJsonObject pageJson(const StadiumPage &page)
{
    QJsonArray matches;
    for (const QString &match : page.matches)
        matches.append(match);
    return {{u"city"_s, page.city},     {u"found"_s, page.found},       {u"name"_s, page.name},
            {u"capacity"_s, page.capacity}, {u"team"_s, page.team},    {u"matches"_s, matches},
            {u"text"_s, page.text}};
}

} // namespace

int Cli::report()
{
    // Third place and the final have one fixture each, so their number is optional; a, b and semi
    // need it. For example, report final takes one word after the command, and report semi 2 takes
    // two.
    static const QStringList stages = {u"a"_s, u"b"_s, u"semi"_s, u"third"_s, u"final"_s};
    const QString word = args_.words.value(1);
    const bool single = word == u"final" || word == u"third";
    if (!checkWords(single ? 1 : 2, 2) || !stages.contains(word) || !checkOptions(true, false, false))
        return usage(u"usage: report a|b|semi N [--json], report third|final [1] [--json]"_s);
    const Stage stage = stageOfWord(word).value_or(Stage::Final);
    bool isNumber = false;
    // With no third word the first fixture is used; a third word that toInt cannot read, such as
    // "x", is refused below.
    const int number = args_.words.size() > 2 ? args_.words[2].toInt(&isNumber) : 1;
    if (args_.words.size() > 2 && !isNumber)
        return usage(u"the fixture number must be a number: "_s + args_.words[2]);

    // The group file is checked first, because showMatches builds the fixtures from it.
    if (const QString missing = missingGroupFile(); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);
    auto shown = showMatches(stage);
    if (!shown)
        return Refused;
    const std::vector<MatchView> &matches = shown->matches;
    // number counts from 1. For semi with two fixtures, 1 and 2 are accepted, and 3 gets "no
    // fixture 3 in semi (1 to 2)".
    if (number < 1 || number > static_cast<int>(matches.size())) {
        return usage(u"no fixture "_s + QString::number(number) + u" in "_s + word + u" (1 to "_s
                     + QString::number(matches.size()) + u")"_s);
    }
    const MatchView &match = matches[static_cast<std::size_t>(number - 1)];
    // Every stage other than the semifinals, the final and third place reads a group match's
    // report file.
    const ReportStage reportStage = stage == Stage::Semifinals ? ReportStage::SemiFinal
        : stage == Stage::Final                                ? ReportStage::Final
        : stage == Stage::ThirdPlace                           ? ReportStage::ThirdPlace
                                                               : ReportStage::Group;
    const QString file = matchReportFileName(match.home, match.away, reportStage);
    const auto view = MatchReportView::read(*folder_, match.home, match.away, file);
    // A report that cannot be read is refused, with a message naming the Zindaro site's address
    // from the settings store.
    if (!view) {
        err_ << missingReportMessage(WebSites(store_).address(WebSite::Zindaro)) << "\n";
        err_.flush();
        return Refused;
    }

    // Each goal and each substitution is given both as separate fields and as the "line" text the
    // screen prints.
    if (args_.json) {
        QJsonArray goals;
        for (const ReportLine &line : view->goals) {
            goals.append(QJsonObject{{u"minute"_s, line.minute},
                                     {u"team"_s, line.team},
                                     {u"player"_s, line.player},
                                     {u"ownGoal"_s, line.kind == ReportLine::Kind::OwnGoal},
                                     {u"note"_s, line.note},
                                     {u"line"_s, line.text()}});
        }
        QJsonArray substitutions;
        for (const ReportLine &line : view->substitutions) {
            substitutions.append(QJsonObject{{u"minute"_s, line.minute},
                                             {u"team"_s, line.team},
                                             {u"on"_s, line.player},
                                             {u"off"_s, line.replaced},
                                             {u"note"_s, line.note},
                                             {u"line"_s, line.text()}});
        }
        printJson({{u"file"_s, file},
                   {u"home"_s, match.home},
                   {u"away"_s, match.away},
                   {u"stadium"_s, match.stadium},
                   {u"summary"_s, view->summary},
                   {u"referee"_s, view->referee},
                   {u"homeGoals"_s, view->home.goals},
                   {u"awayGoals"_s, view->away.goals},
                   {u"homeSide"_s, sideJson(view->home)},
                   {u"awaySide"_s, sideJson(view->away)},
                   {u"goals"_s, goals},
                   {u"substitutions"_s, substitutions}});
        return Done;
    }

    out_ << match.home << " - " << match.away << ", " << match.stadium << " (" << file << ")\n"
         << view->home.title << " " << view->home.goals << " - " << view->away.goals << " " << view->away.title << "\n"
         << "Referee: " << view->referee << "\n\n"
         << view->summary << "\n\n";
    // The first row holds the two team titles. Each further row pairs slot i of the home line-up
    // with slot i of the away line-up, counted by the home side.
    QList<QStringList> lineups = {{view->home.title, view->away.title}};
    for (std::size_t i = 0; i < view->home.lineup.size(); ++i)
        lineups << QStringList{lineupLine(view->home.lineup[i]), lineupLine(view->away.lineup[i])};
    out_ << columns(lineups) << "\n";
    // Both headings are printed even when their list is empty.
    for (const auto &[heading, lines] : {std::pair{u"Goals :"_s, &view->goals},
                                         std::pair{u"Substitutions :"_s, &view->substitutions}}) {
        out_ << heading << "\n";
        for (const ReportLine &line : *lines)
            out_ << line.text() << "\n";
    }
    out_.flush();
    return Done;
}

// Reads one page for each host city, in the order hostCities gives. A city without a stadium
// folder still gets a row, showing "(no folder)" in place of a stadium name.
int Cli::stadiums()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false))
        return usage(u"usage: stadiums [--json]"_s);
    std::vector<StadiumPage> pages;
    for (const HostCity &city : hostCities())
        pages.push_back(StadiumPage::read(*folder_, city.city));

    if (args_.json) {
        QJsonArray list;
        for (const StadiumPage &page : pages)
            list.append(pageJson(page));
        printJson({{u"stadiums"_s, list}});
        return Done;
    }
    QList<QStringList> lines = {{u"City"_s, u"Stadium"_s, u"Capacity"_s, u"Team"_s}};
    for (const StadiumPage &page : pages)
        lines << QStringList{page.city, page.found ? page.name : u"(no folder)"_s, page.capacity, page.team};
    out_ << columns(lines);
    out_.flush();
    return Done;
}

int Cli::stadium()
{
    if (!checkWords(1, 1) || !checkOptions(true, false, false))
        return usage(u"usage: stadium CITY [--json]"_s);
    // The city is taken as typed, and a missing folder ends in a refusal rather than an empty
    // page.
    const StadiumPage page = StadiumPage::read(*folder_, args_.words[1]);
    if (!page.found)
        return refuse(u"no stadium folder for "_s + args_.words[1] + u" in stadiums\\"_s);

    if (args_.json) {
        printJson(pageJson(page));
        return Done;
    }
    out_ << page.city << ": " << page.name.toUpper() << "\n"
         << "Capacity: " << page.capacity << "\n"
         << "Team: " << page.team << "\n"
         << "Matches:\n";
    // Empty match entries are skipped in the text, while pageJson keeps every entry, empty ones
    // included.
    for (const QString &match : page.matches) {
        if (!match.isEmpty())
            out_ << "  " << match << "\n";
    }
    if (!page.text.isEmpty())
        out_ << "\n" << page.text << "\n";
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
