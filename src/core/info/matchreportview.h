#pragma once

#include "core/content/appfolder.h"
#include "core/info/matchreport.h"
#include "core/info/rosterfile.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace trophalia {

// What the user is told when a match's report file is missing: where to download it from (the
// maker's site, WebSites' Zindaro address).
QString missingReportMessage(const QString &makerSite);

// The card marker beside a line-up line. A player in both card groups is marked red.
enum class CardMarker { None, Yellow, Red };

// One place of a starting eleven.
struct LineupLine
{
    int number = 0;              // the shirt number; 0 for a place without a player
    std::optional<QString> name; // from the rosters; none when no record holds the number
    CardMarker card = CardMarker::None;

    // "7-Ramiro Vidal"; just "7" for a number no roster record holds; empty for an empty place.
    QString text() const;

    bool operator==(const LineupLine &) const = default;
};

// One side of the report: the team as shown, its line-up and its goals.
struct ReportSide
{
    QString title; // the team name as shown on the fixture row, in upper case
    QString code;  // the first three characters of the title: the TeamCode the report uses
    std::array<LineupLine, 11> lineup{};
    int goals = 0;

    // The line-up as one text: every line preceded by a blank line (CR LF, CR LF, the line), so
    // the place i stands on text line 2 + 2 i, where its card marker goes.
    QString lineupText() const;
};

// A line of the goals or of the substitutions box.
struct ReportLine
{
    enum class Kind { Goal, OwnGoal, Substitution };

    Kind kind = Kind::Goal;
    int minute = 0;
    QString team;     // the event's TeamCode
    QString player;   // the scorer, or the player coming on; "#9" when no record holds the number
    QString replaced; // substitutions: the player leaving, likewise
    QString note;

    // " 35' - Name (ARG) - 1-0", " 35' - Name (ARG) Own goal - 1-0",
    // " 60' - Coming on for Leaving (JAP) - note".
    QString text() const;

    bool operator==(const ReportLine &) const = default;
};

// A match report as its screen shows it: the report file turned into names through the rosters.
//
// Every place of a line-up gets its line, with its name when a roster record of the side's
// TeamCode holds the number and with the number alone when none does, so each card marker stays
// beside its own player. Likewise every goal and substitution gets its line: a goal by a number
// no record holds still shows (with the number) and still counts, so the score never depends on
// the rosters being complete. A goal event gives an ordinary-goal line when its first number is
// not 0 and an own-goal line when its second is not 0. An ordinary goal counts for the side whose
// code is the event's team; an own goal for the other side. When a number has several records,
// the last one names it.
struct MatchReportView
{
    QString summary;
    QString referee;
    ReportSide home;
    ReportSide away;
    std::vector<ReportLine> goals;         // in report order
    std::vector<ReportLine> substitutions; // in report order

    // "Goals :" CR LF, then CR LF and the line for each goal.
    QString goalsText() const;
    // "Substitutions :" CR LF, then CR LF and the line for each substitution.
    QString substitutionsText() const;

    // `home` and `away` are the team names as shown on the fixture row.
    static MatchReportView build(QStringView home, QStringView away, const MatchReport &report,
                                 const std::vector<RosterRecord> &rosters);
    // Reads results\<fileName> and data\rosters.txt afresh; nothing when the report is missing.
    static std::optional<MatchReportView> read(const AppFolder &folder, QStringView home, QStringView away,
                                               QStringView fileName);
};

} // namespace trophalia
