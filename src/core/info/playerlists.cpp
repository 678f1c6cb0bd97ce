/*
 * Picks roster rows for the player lists, by team, by search text or by code, and shows them
 * through PlayerListModel. The pick functions return indices in roster order. setRows gives the
 * model a shared roster and those indices. The model then shows each row's name or entry text,
 * according to the mode chosen at construction.
 */
#include "core/info/playerlists.h"

namespace trophalia {

std::vector<int> playersOfTeam(const std::vector<RosterRecord> &records, QStringView filterText)
{
    std::vector<int> rows;
    // The all-teams text selects every record without looking up any team name.
    const bool all = filterText == kAllTeams;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (all || teamNameOf(records[i].TeamCode) == filterText)
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

std::vector<int> playersMatching(const RosterData &roster, QStringView searchText)
{
    // Both sides are upper case, so the match ignores letter case; an empty search matches every
    // row.
    const QString needle = searchText.toString().toUpper();
    std::vector<int> rows;
    rows.reserve(roster.upperNames.size());
    for (std::size_t i = 0; i < roster.upperNames.size(); ++i) {
        if (roster.upperNames[i].contains(needle))
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

std::vector<int> playersOfTeamCode(const std::vector<RosterRecord> &records, QStringView teamNameOrCaption)
{
    const QString code = teamCodeOf(teamNameOrCaption);
    std::vector<int> rows;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].TeamCode == code)
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

const RosterRecord *firstWithName(const std::vector<RosterRecord> &records, QStringView playerName)
{
    for (const RosterRecord &record : records) {
        // The first record with that exact name is returned; later duplicates are never reached.
        if (record.PlayerName == playerName)
            return &record;
    }
    return nullptr;
}

const RosterRecord *lastWithEntry(const std::vector<RosterRecord> &records, QStringView entry)
{
    // Searching from the end makes the last record with that entry win.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (rosterEntryText(*it) == entry)
            return &*it;
    }
    return nullptr;
}

PlayerListModel::PlayerListModel(Shows shows, QObject *parent) : QAbstractListModel(parent), shows_(shows) {}

void PlayerListModel::setRows(std::shared_ptr<const RosterData> roster, std::vector<int> rows)
{
    // The reset brackets both assignments, so views never see the new rows paired with the old
    // roster.
    beginResetModel();
    roster_ = std::move(roster);
    rows_ = std::move(rows);
    endResetModel();
}

void PlayerListModel::clear()
{
    // Releases this model's share of the roster along with the rows.
    setRows(nullptr, {});
}

int PlayerListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

const RosterRecord *PlayerListModel::record(int row) const
{
    if (!roster_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    // The list row picks a stored index, which then picks the record in the shared roster.
    return &roster_->records[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
}

QString PlayerListModel::text(int row) const
{
    const RosterRecord *shown = record(row);
    if (!shown)
        return QString();
    return shows_ == Shows::Name ? shown->PlayerName : rosterEntryText(*shown);
}

QStringList PlayerListModel::texts() const
{
    QStringList all;
    all.reserve(static_cast<qsizetype>(rows_.size()));
    for (int row = 0; row < rowCount(); ++row)
        all << text(row);
    return all;
}

QVariant PlayerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row());
    case RecordRole:
        // RecordRole gives the index into the roster's records, not the list row.
        return rows_[static_cast<std::size_t>(index.row())];
    default:
        return QVariant();
    }
}

} // namespace trophalia
