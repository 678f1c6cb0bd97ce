#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace trophalia {

// One player of data\rosters.txt: fourteen fields, in the file's order. The statistics (Goals to
// GoalsAgainst) are kept up to date by editing the file; the program never derives them.
struct RosterRecord
{
    QString TeamCode;     // "ARG", "BRA", ...
    int ShirtNumber = 0;  // with TeamCode, identifies the player
    QString PlayerName;   // as displayed
    QString PositionCode; // "GK", "DF", "MD", "FW"; anything else is shown as it stands
    QString BirthDate;    // shown as stored, never parsed
    int HeightCm = 0;
    int WeightKg = 0;
    int Caps = 0;
    QString Club;
    int Goals = 0;
    int GamesPlayed = 0;
    int YellowCards = 0;
    int RedCards = 0;
    qint16 GoalsAgainst = 0;

    bool operator==(const RosterRecord &) const = default;
};

// The squads file data\rosters.txt, read in the rosters dialect of the field reader: a record is
// simply the next fourteen fields, wherever the lines break. Integer fields read as the whole
// number they begin with, else 0; a number too large for its field reads as 0. An incomplete
// record at the very end of the file is left out. Every caller reads the file afresh.
class RosterFile
{
public:
    static constexpr int kFieldsPerRecord = 14;

    // "data\rosters.txt"
    static QString builtName();

    static std::vector<RosterRecord> parse(QByteArrayView bytes);
    // The first record whose PlayerName equals `playerName` exactly; the scan stops there.
    static std::optional<RosterRecord> parseFirstOf(QByteArrayView bytes, QStringView playerName);

    // All records in file order; none when the file is missing or unreadable.
    static std::vector<RosterRecord> read(const AppFolder &folder);
    static std::optional<RosterRecord> readFirstOf(const AppFolder &folder, QStringView playerName);
};

// The upper-cased first three characters of a team name: "Germany" gives "GER".
QString teamCodeOf(QStringView teamName);

// The team name of a code of the eight teams ("JAP" gives "Japan"); any other code unchanged.
QString teamNameOf(QStringView teamCode);

// "Goalkeeper", "Defender", "Midfielder" or "Forward" for "GK", "DF", "MD", "FW" (exact case);
// any other code unchanged.
QString positionNameOf(QStringView positionCode);

// ShirtNumber + "." + PlayerName, as the roster lists show a player: "7.Ramiro Vidal".
QString rosterEntryText(const RosterRecord &record);

// The built name of the player's photo, players\<TeamCode>-<ShirtNumber>.jpg.
QString playerPhotoName(const RosterRecord &record);
// The built name of the photo shown for a player without one.
inline constexpr QStringView kNobodyPhotoName = u"players\\NOBODY.jpg";

// The path of the player's photo in `folder`. With `fallback`, a missing photo gives the path of
// players\NOBODY.jpg instead (whether or not that one exists); without it, the path at which the
// photo would be, so that loading it fails like loading any missing file.
QString playerPhotoPath(const AppFolder &folder, const RosterRecord &record, bool fallback);

} // namespace trophalia
