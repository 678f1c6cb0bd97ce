// trophalia-cli players, player and scorers: the player database's listing, one player's card and
// the top scorers' ranking, by the screens' own rules.
#include "cli/cli.h"

#include "cli/columns.h"
#include "core/info/playerlists.h"
#include "core/info/rosterfile.h"
#include "core/info/scorers.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// The names --team accepts, taken from kDatabaseTeamFilter.
QStringList teamFilterNames()
{
    return toStringList(kDatabaseTeamFilter);
}

// One whole database record as JSON, with the team and position names resolved next to their
// codes. The photo path is chosen by the caller.
QJsonObject recordObject(const RosterRecord &record, const QString &photo)
{
    return QJsonObject{{u"teamCode"_s, record.TeamCode},
                       {u"team"_s, teamNameOf(record.TeamCode)},
                       {u"shirtNumber"_s, record.ShirtNumber},
                       {u"name"_s, record.PlayerName},
                       {u"entry"_s, rosterEntryText(record)},
                       {u"positionCode"_s, record.PositionCode},
                       {u"position"_s, positionNameOf(record.PositionCode)},
                       {u"birthDate"_s, record.BirthDate},
                       {u"heightCm"_s, record.HeightCm},
                       {u"weightKg"_s, record.WeightKg},
                       {u"caps"_s, record.Caps},
                       {u"club"_s, record.Club},
                       {u"goals"_s, record.Goals},
                       {u"gamesPlayed"_s, record.GamesPlayed},
                       {u"yellowCards"_s, record.YellowCards},
                       {u"redCards"_s, record.RedCards},
                       {u"goalsAgainst"_s, record.GoalsAgainst},
                       {u"photo"_s, photo}};
}

} // namespace

// Lists name, shirt number and team for the rows the filters choose. --json is allowed, and --name
// is a usage error.
int Cli::players()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || args_.name)
        return usage(u"usage: players [--team NAME] [--search TEXT] [--json]"_s);
    // An unknown team is a usage error that lists the choices. It is checked before the roster is
    // read.
    if (args_.team && !teamFilterNames().contains(*args_.team)) {
        return usage(u"no team filter "_s + *args_.team + u"; one of: "_s + teamFilterNames().join(u", "_s));
    }
    auto records = roster();
    if (!records)
        return Refused;
    // From here on, roster names the built data and shadows the roster() member used just above.
    // The rows below are indexes into roster->records.
    const auto roster = RosterData::from(std::move(*records));

    // The team filter and the search, each as on the screen; given both, a player must pass both.
    std::vector<int> rows;
    if (args_.team)
        rows = playersOfTeam(roster->records, *args_.team);
    if (args_.search) {
        const std::vector<int> found = playersMatching(*roster, *args_.search);
        if (args_.team) {
            std::vector<int> both;
            // set_intersection needs both row lists sorted ascending. Example: team rows {3, 4, 5}
            // and search rows {1, 4} leave {4}.
            std::set_intersection(rows.begin(), rows.end(), found.begin(), found.end(), std::back_inserter(both));
            rows = std::move(both);
        } else {
            rows = found;
        }
    }
    // With neither option, every player is listed through playersOfTeam with kAllTeams.
    if (!args_.team && !args_.search)
        rows = playersOfTeam(roster->records, kAllTeams);

    if (args_.json) {
        QJsonArray list;
        for (int row : rows) {
            const RosterRecord &record = roster->records[static_cast<std::size_t>(row)];
            list.append(QJsonObject{{u"name"_s, record.PlayerName},
                                    {u"shirtNumber"_s, record.ShirtNumber},
                                    {u"teamCode"_s, record.TeamCode},
                                    {u"team"_s, teamNameOf(record.TeamCode)}});
        }
        printJson({{u"players"_s, list}});
        return Done;
    }
    QList<QStringList> lines;
    for (int row : rows) {
        const RosterRecord &record = roster->records[static_cast<std::size_t>(row)];
        lines << QStringList{record.PlayerName, QString::number(record.ShirtNumber), teamNameOf(record.TeamCode)};
    }
    // The flags give one setting per column; only the shirt-number column has it set.
    out_ << columns(lines, {false, true, false});
    out_.flush();
    return Done;
}

// Shows one record as a card, in either of two forms. In the entry form it also lists that team's
// entries.
int Cli::player()
{
    // player NUMBER.NAME --team NAME (the card from the teams screen's roster), or player --name
    // NAME (the database's record of that name).
    const bool byEntry = checkWords(1, 1) && args_.team && !args_.name;
    const bool byName = checkWords(0, 0) && args_.name && !args_.team;
    if ((!byEntry && !byName) || args_.search || !checkOptions(true, false, false))
        return usage(u"usage: player NUMBER.NAME --team NAME [--json] | player --name NAME [--json]"_s);
    const auto read = roster();
    if (!read)
        return Refused;
    const std::vector<RosterRecord> &records = *read;

    const RosterRecord *record = nullptr;
    QStringList teamEntries;
    if (byEntry) {
        // The record is looked up across all records by its entry text. --team only chooses whose
        // entries are listed beneath it.
        record = lastWithEntry(records, args_.words[1]);
        for (int row : playersOfTeamCode(records, *args_.team))
            teamEntries << rosterEntryText(records[static_cast<std::size_t>(row)]);
    } else {
        // When several records share the name, the first one wins.
        record = firstWithName(records, *args_.name);
    }
    if (!record)
        return refuse(u"no player "_s + (byEntry ? args_.words[1] : *args_.name) + u" in "_s + RosterFile::builtName());
    // Passes true here, while scorers passes false for the screen's lookup without fallback.
    const QString photo = playerPhotoPath(*folder_, *record, true);

    if (args_.json) {
        QJsonObject object = recordObject(*record, photo);
        // teamEntries appears only in the entry form.
        if (byEntry)
            object.insert(u"teamEntries"_s, QJsonArray::fromStringList(teamEntries));
        printJson(object);
        return Done;
    }
    QList<QStringList> lines = {
        {u"Player"_s, rosterEntryText(*record)},
        {u"Team"_s, teamNameOf(record->TeamCode) + u" ("_s + record->TeamCode + u")"_s},
        {u"Position"_s, positionNameOf(record->PositionCode)},
        {u"Born"_s, record->BirthDate},
        {u"Height"_s, QString::number(record->HeightCm)},
        {u"Weight"_s, QString::number(record->WeightKg)},
        {u"Club"_s, record->Club},
        {u"Games"_s, QString::number(record->GamesPlayed)},
        {u"Goals"_s, QString::number(record->Goals)},
        {u"Goals against"_s, QString::number(record->GoalsAgainst)},
        {u"Yellow"_s, QString::number(record->YellowCards)},
        {u"Red"_s, QString::number(record->RedCards)},
        {u"Photo"_s, photo},
    };
    out_ << columns(lines);
    if (byEntry) {
        out_ << "Players of " << *args_.team << ":\n";
        for (const QString &entry : teamEntries)
            out_ << "  " << entry << "\n";
    }
    out_.flush();
    return Done;
}

int Cli::scorers()
{
    // Takes no words and none of the player options.
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: scorers [--json]"_s);
    const auto records = roster();
    if (!records)
        return Refused;
    const std::vector<ScorerEntry> ranking = scorersRanking(*records);

    // The list as the screen shows it: the padded entry alone when nobody has scored.
    QStringList entries;
    for (const ScorerEntry &entry : ranking)
        entries << entry.text;
    // With nobody scoring, the text shows only kNoGoalsEntry. The JSON then has an empty scorers
    // list but one entry.
    if (entries.isEmpty())
        entries << kNoGoalsEntry.toString();

    if (args_.json) {
        QJsonArray list;
        // Positions count from 1 in ranking order, so tied scorers still get distinct positions.
        int rank = 0;
        for (const ScorerEntry &entry : ranking) {
            // The photo as the screen finds it: no fallback.
            const QString photo = playerPhotoPath(*folder_, entry.record, false);
            list.append(QJsonObject{{u"position"_s, ++rank},
                                    {u"text"_s, entry.text},
                                    {u"goals"_s, entry.record.Goals},
                                    {u"name"_s, entry.record.PlayerName},
                                    {u"teamCode"_s, entry.record.TeamCode},
                                    {u"shirtNumber"_s, entry.record.ShirtNumber},
                                    {u"photo"_s, photo},
                                    {u"photoExists"_s, folder_->find(playerPhotoName(entry.record)).has_value()}});
        }
        printJson({{u"scorers"_s, list}, {u"entries"_s, QJsonArray::fromStringList(entries)}});
        return Done;
    }
    for (const QString &entry : entries)
        out_ << entry << "\n";
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
