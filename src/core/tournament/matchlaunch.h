#pragma once

#include "core/content/appfolder.h"
#include "core/tournament/fixture.h"
#include "core/tournament/knockoutstage.h"

#include <QString>

namespace trophalia {

// What a result screen hands the match launcher for one fixture: the two teams as the screen
// shows them, the stadium, the kick-off hour in tournament time (characters 7-8 of the stored
// kick-off, never shifted by the hour difference) and the game folder.
struct MatchLaunch
{
    QString home;
    QString away;
    QString stadium;
    QString hour;
    QString gameFolder;

    bool operator==(const MatchLaunch &) const = default;
};

// The fixture a launch hands on: `shown` (the teams as the screen shows them) with the stadium
// and the stored kick-off of match `index` (from 0) of the group's or the round's fixture file
// as it is now; as shown when the file cannot be read.
Fixture launchFixture(const AppFolder &folder, QStringView groupLetter, std::size_t index, Fixture shown);
Fixture launchFixture(const AppFolder &folder, KnockoutStage stage, std::size_t index, Fixture shown);

// The launch of `fixture` with the stored game folder (Options/WCpath).
MatchLaunch matchLaunch(const Fixture &fixture, const QString &storedGamePath);

// The folder handed on: the stored one without its last 10 characters. A stored text of 10
// characters or fewer has nothing that could be cut and still name a folder; it is handed on whole.
QString launcherGamePath(const QString &storedGamePath);

// Whether a result screen offers to start the game with a match. Never without a stored game
// folder; with one, always for a group match and a quarter-final (whose sides the group placings
// always name). A semifinal needs both sides to name one team (no "A o B" placeholder); the final
// needs both finalists decided (no "Winner Semifinal" placeholder either), the third-place match
// both semifinal losers (no "Loser Semifinal" placeholder).
bool launchOffered(const QString &storedGamePath);
// Whether both sides of a knockout match name one team each, so that it can be played.
bool semifinalTeamsKnown(const QString &home, const QString &away);
bool finalistsKnown(const QString &first, const QString &second);
bool thirdPlaceTeamsKnown(const QString &home, const QString &away);
bool semifinalLaunchOffered(const QString &storedGamePath, const QString &home, const QString &away);
bool finalLaunchOffered(const QString &storedGamePath, const QString &first, const QString &second);
bool thirdPlaceLaunchOffered(const QString &storedGamePath, const QString &home, const QString &away);

} // namespace trophalia
