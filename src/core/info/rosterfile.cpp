/*
 * Parses data\rosters.txt into RosterRecords and builds the names and paths derived from a record.
 * Both parse paths pull fields through one FieldReader in the rosters dialect via nextRecord,
 * which takes exactly fourteen fields per record, so a record may run across line breaks. read and
 * readFirstOf load the file through the AppFolder on every call and give no records or nothing
 * when it cannot be read. The remaining free functions turn codes into display names and records
 * into entry text and photo names.
 */
#include "core/info/rosterfile.h"

#include "core/info/contentnumber.h"
#include "core/tournament/fieldreader.h"


#include <array>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Reads the next record; nothing when fewer than fourteen fields are left.
std::optional<RosterRecord> nextRecord(FieldReader &reader)
{
    // All fourteen fields are collected before any is converted, so a record cut short at the end
    // of the file is dropped whole rather than half filled.
    std::array<QString, RosterFile::kFieldsPerRecord> fields;
    for (QString &field : fields) {
        auto value = reader.next();
        if (!value)
            return std::nullopt;
        field = std::move(*value);
    }
    RosterRecord record;
    record.TeamCode = fields[0];
    record.ShirtNumber = contentInt(fields[1]);
    record.PlayerName = fields[2];
    record.PositionCode = fields[3];
    record.BirthDate = fields[4];
    record.HeightCm = contentInt(fields[5]);
    record.WeightKg = contentInt(fields[6]);
    record.Caps = contentInt(fields[7]);
    record.Club = fields[8];
    record.Goals = contentInt(fields[9]);
    record.GamesPlayed = contentInt(fields[10]);
    record.YellowCards = contentInt(fields[11]);
    record.RedCards = contentInt(fields[12]);
    // Only GoalsAgainst goes through contentInt16, to fit its qint16 field.
    record.GoalsAgainst = contentInt16(fields[13]);
    return record;
}

} // namespace

QString RosterFile::builtName()
{
    return u"data\\rosters.txt"_s;
}

std::vector<RosterRecord> RosterFile::parse(QByteArrayView bytes)
{
    std::vector<RosterRecord> records;
    FieldReader reader(bytes, FieldSyntax::Rosters);
    // The loop ends at the first incomplete record, and any fields left over are discarded.
    while (auto record = nextRecord(reader))
        records.push_back(std::move(*record));
    return records;
}

std::optional<RosterRecord> RosterFile::parseFirstOf(QByteArrayView bytes, QStringView playerName)
{
    FieldReader reader(bytes, FieldSyntax::Rosters);
    // Each record is fully built before its name is compared. The scan stops at the first match,
    // so records after it, duplicates of the name included, are never parsed.
    while (auto record = nextRecord(reader)) {
        if (record->PlayerName == playerName)
            return record;
    }
    return std::nullopt;
}

std::vector<RosterRecord> RosterFile::read(const AppFolder &folder)
{
    const auto bytes = folder.readFile(builtName());
    // A missing or unreadable file gives an empty list, the same as a file with no complete
    // record.
    return bytes ? parse(*bytes) : std::vector<RosterRecord>();
}

std::optional<RosterRecord> RosterFile::readFirstOf(const AppFolder &folder, QStringView playerName)
{
    const auto bytes = folder.readFile(builtName());
    return bytes ? parseFirstOf(*bytes, playerName) : std::nullopt;
}

QString teamCodeOf(QStringView teamName)
{
    // Only the first three characters count: "Japan" gives "JAP", which teamNameOf maps back to
    // "Japan".
    return teamName.left(3).toString().toUpper();
}

QString teamNameOf(QStringView teamCode)
{
    static constexpr std::array<std::pair<QStringView, QStringView>, 8> kTeams = {{
        {u"ARG", u"Argentina"},
        {u"BRA", u"Brazil"},
        {u"AUS", u"Australia"},
        {u"TUN", u"Tunisia"},
        {u"GER", u"Germany"},
        {u"JAP", u"Japan"},
        {u"MEX", u"Mexico"},
        {u"GRE", u"Greece"},
    }};
    // This is a linear search over the eight pairs, and the comparison is case-sensitive, so "jap"
    // comes back unchanged.
    for (const auto &[code, name] : kTeams) {
        if (code == teamCode)
            return name.toString();
    }
    return teamCode.toString();
}

QString positionNameOf(QStringView positionCode)
{
    static constexpr std::array<std::pair<QStringView, QStringView>, 4> kPositions = {{
        {u"GK", u"Goalkeeper"},
        {u"DF", u"Defender"},
        {u"MD", u"Midfielder"},
        {u"FW", u"Forward"},
    }};
    for (const auto &[code, name] : kPositions) {
        if (code == positionCode)
            return name.toString();
    }
    return positionCode.toString();
}

QString rosterEntryText(const RosterRecord &record)
{
    // The number has no padding: shirt 7 gives "7.Name" and shirt 12 gives "12.Name".
    return QString::number(record.ShirtNumber) + u'.' + record.PlayerName;
}

QString playerPhotoName(const RosterRecord &record)
{
    return u"players\\"_s + record.TeamCode + u'-' + QString::number(record.ShirtNumber) + u".jpg"_s;
}

QString playerPhotoPath(const AppFolder &folder, const RosterRecord &record, bool fallback)
{
    const QString name = playerPhotoName(record);
    // find is asked only when a fallback is wanted, so without one the path is built without
    // checking the disk.
    if (fallback && !folder.find(name))
        return folder.path(kNobodyPhotoName);
    return folder.path(name);
}

} // namespace trophalia
