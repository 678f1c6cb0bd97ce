/*
 * Turns a parsed match report and the roster records into what its screen shows. RosterNames
 * indexes names by TeamCode and shirt number. side builds each line-up with its card markers, and
 * build walks the events to make the goal and substitution lines and count each side's goals. The
 * text methods join these lines with CR LF for the screen's boxes.
 */
#include "core/info/matchreportview.h"

#include <QHash>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kLineEnd = u"\r\n"_s;

// Player names by TeamCode and shirt number; the last record of a number names it.
class RosterNames
{
public:
    explicit RosterNames(const std::vector<RosterRecord> &rosters)
    {
        // insert replaces any earlier value under the same key, which is what makes the last
        // record name the number.
        for (const RosterRecord &record : rosters)
            names_.insert(key(record.TeamCode, record.ShirtNumber), record.PlayerName);
    }

    std::optional<QString> find(const QString &team, int number) const
    {
        const auto it = names_.constFind(key(team, number));
        if (it == names_.constEnd())
            return std::nullopt;
        return *it;
    }

    // The name, or the number for one no record holds.
    QString shown(const QString &team, int number) const
    {
        // Number 9 with no record shows as "#9".
        return find(team, number).value_or(u"#"_s + QString::number(number));
    }

private:
    // Team "ARG" with number 9 gives the key "ARG-9".
    static QString key(const QString &team, int number) { return team + u'-' + QString::number(number); }

    QHash<QString, QString> names_;
};

bool holds(const ShirtGroup &group, int number)
{
    return std::find(group.begin(), group.end(), number) != group.end();
}

ReportSide side(QStringView teamShown, const ShirtGroup &eleven, const ShirtGroup &yellow, const ShirtGroup &red,
                const RosterNames &names)
{
    ReportSide result;
    // The code is taken after upper-casing, so "Argentina" gives "ARGENTINA" and "ARG". Lookups
    // need the roster's TeamCode to match that exactly.
    result.title = teamShown.toString().toUpper();
    result.code = result.title.left(3);
    for (std::size_t i = 0; i < eleven.size(); ++i) {
        LineupLine &line = result.lineup[i];
        line.number = eleven[i];
        if (line.number == 0)
            continue; // an empty place: the card groups use 0 for "nobody" too
        line.name = names.find(result.code, line.number);
        // Red is checked first, so a player in both card groups gets the red marker.
        if (holds(red, line.number))
            line.card = CardMarker::Red;
        else if (holds(yellow, line.number))
            line.card = CardMarker::Yellow;
    }
    return result;
}

QString boxText(const QString &heading, const std::vector<ReportLine> &lines)
{
    QString text = heading + kLineEnd;
    // With no lines the box holds only the heading and one CR LF.
    for (const ReportLine &line : lines)
        text += kLineEnd + line.text();
    return text;
}

} // namespace

QString missingReportMessage(const QString &makerSite)
{
    // The two lines are split by a lone LF, unlike the CR LF used for the screen's other texts.
    return u"You don\u00b4t have info of this match\nDownload it from "_s + makerSite;
}

QString LineupLine::text() const
{
    if (number == 0)
        return QString();
    if (!name)
        return QString::number(number);
    return QString::number(number) + u'-' + *name;
}

QString ReportSide::lineupText() const
{
    QString text;
    // Every place, empty ones included, adds CR LF CR LF, so the eleven places always land on the
    // same text lines.
    for (const LineupLine &line : lineup)
        text += kLineEnd + kLineEnd + line.text();
    return text;
}

QString ReportLine::text() const
{
    // Minute 35, a goal by Name of ARG, note "1-0": " 35' - Name (ARG) - 1-0".
    QString text = u" "_s + QString::number(minute) + u"' - "_s;
    switch (kind) {
    case Kind::Goal:
        text += player + u" ("_s + team + u")"_s;
        break;
    case Kind::OwnGoal:
        text += player + u" ("_s + team + u") Own goal"_s;
        break;
    case Kind::Substitution:
        // player is the one coming on and replaced the one leaving, as build fills them.
        text += player + u" for "_s + replaced + u" ("_s + team + u")"_s;
        break;
    }
    return text + u" - "_s + note;
}

QString MatchReportView::goalsText() const
{
    return boxText(u"Goals :"_s, goals);
}

QString MatchReportView::substitutionsText() const
{
    return boxText(u"Substitutions :"_s, substitutions);
}

MatchReportView MatchReportView::build(QStringView home, QStringView away, const MatchReport &report,
                                       const std::vector<RosterRecord> &rosters)
{
    const RosterNames names(rosters);
    MatchReportView view;
    view.summary = report.summary;
    view.referee = report.referee;
    view.home = side(home, report.homeEleven, report.homeYellow, report.homeRed, names);
    view.away = side(away, report.awayEleven, report.awayYellow, report.awayRed, names);

    // The side a goal of `team` counts for, and the other one.
    auto sideOf = [&view](const QString &team) -> ReportSide * {
        // A team matching neither code gives null: its line still shows, but no side's count
        // changes.
        if (team == view.home.code)
            return &view.home;
        if (team == view.away.code)
            return &view.away;
        return nullptr;
    };
    auto otherSide = [&view](ReportSide *side) { return side == &view.home ? &view.away : &view.home; };

    for (const MatchEvent &event : report.events) {
        if (event.isGoal()) {
            // A goal event with both numbers set gives two lines and two goals, one ordinary and
            // one own goal.
            if (event.first != 0) {
                view.goals.push_back({ReportLine::Kind::Goal, event.minute, event.team,
                                      names.shown(event.team, event.first), QString(), event.note});
                if (ReportSide *scorer = sideOf(event.team))
                    ++scorer->goals;
            }
            if (event.second != 0) {
                view.goals.push_back({ReportLine::Kind::OwnGoal, event.minute, event.team,
                                      names.shown(event.team, event.second), QString(), event.note});
                // The event's team is the own-goal scorer's, so the goal is added to the opposing
                // side.
                if (ReportSide *ownNet = sideOf(event.team))
                    ++otherSide(ownNet)->goals;
            }
        } else if (event.isSubstitution()) {
            // The second number is the player coming on and the first the one leaving, following
            // the event's field order.
            view.substitutions.push_back({ReportLine::Kind::Substitution, event.minute, event.team,
                                          names.shown(event.team, event.second),
                                          names.shown(event.team, event.first), event.note});
        }
    }
    return view;
}

std::optional<MatchReportView> MatchReportView::read(const AppFolder &folder, QStringView home, QStringView away,
                                                     QStringView fileName)
{
    const auto report = MatchReport::read(folder, fileName);
    if (!report)
        return std::nullopt;
    // The rosters are read only once the report is found, so a missing report never reads them.
    return build(home, away, *report, RosterFile::read(folder));
}

} // namespace trophalia
