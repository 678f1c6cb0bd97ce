#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace trophalia {

// The stage whose screen asks for a match report; it ends the report's file name.
enum class ReportStage {
    Group,        // "gr"
    QuarterFinal, // "qu"
    SemiFinal,    // "se"
    ThirdPlace,   // "tp"
    Final,        // "fi"
};

QStringView reportStageText(ReportStage stage);

// The report's file name, without folder: the first three characters of the home and away names
// as shown (case kept), the stage, ".html". "Argentina", "Japan", semifinal: "Arg-Jap-se.html".
QString matchReportFileName(QStringView home, QStringView away, ReportStage stage);

// One goal or substitution of a report.
struct MatchEvent
{
    QString team;        // TeamCode of the player(s) concerned; for an own goal, the scorer's team
    QString kind;        // "GOAL" or "SUB"
    qint16 first = 0;    // GOAL: the scorer, 0 for an own goal. SUB: the player leaving
    qint16 second = 0;   // GOAL: the own-goal scorer, 0 for an ordinary goal. SUB: the player coming on
    qint16 minute = 0;
    QString note;        // appended to the event's line, e.g. the score after a goal

    bool isGoal() const { return kind == u"GOAL"; }
    bool isSubstitution() const { return kind == u"SUB"; }

    bool operator==(const MatchEvent &) const = default;
};

// Eleven shirt numbers: a starting eleven in display order, or the carded players of one side,
// with 0 in the places without a player.
using ShirtGroup = std::array<int, 11>;

// A match report file of results\: despite its extension a plain text file. Its first line is
// the summary, read whole; what follows is read in the rosters dialect of the field reader: the
// referee, six groups of eleven numbers, then up to 51 events of six fields.
struct MatchReport
{
    static constexpr int kEventPlaces = 51;

    QString summary;
    QString referee;
    ShirtGroup homeEleven{};
    ShirtGroup awayEleven{};
    ShirtGroup homeYellow{};
    ShirtGroup awayYellow{};
    ShirtGroup homeRed{};
    ShirtGroup awayRed{};
    // The goals and substitutions among the first 51 events, in file order. Events of any other
    // kind still take their place among the 51 but are left out here; events past the 51st are
    // never read. What the file lacks reads as empty texts and 0.
    std::vector<MatchEvent> events;

    static MatchReport parse(QByteArrayView bytes);

    // "results\<name>"
    static QString builtName(QStringView fileName);
    // Nothing when the file is missing or unreadable.
    static std::optional<MatchReport> read(const AppFolder &folder, QStringView fileName);
};

} // namespace trophalia
