#pragma once

#include "core/info/rostersnapshot.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace trophalia {

// The teams screen's selector, in its order.
inline constexpr std::array<QStringView, 8> kTeamsScreenTeams = {
    u"Argentina", u"Brazil", u"Japan", u"Greece", u"Australia", u"Mexico", u"Tunisia", u"Germany",
};

// The player database's team filter, in its order; the last entry lists every team.
inline constexpr QStringView kAllTeams = u"All Teams";
inline constexpr std::array<QStringView, 9> kDatabaseTeamFilter = {
    u"Argentina", u"Brazil", u"Australia", u"Tunisia", u"Japan", u"Germany", u"Mexico", u"Greece", kAllTeams,
};

// Positions in `records` (file order) of the players the database lists for a team filter text:
// every player for "All Teams", else those whose team's name (teamNameOf their TeamCode) is the
// text exactly.
std::vector<int> playersOfTeam(const std::vector<RosterRecord> &records, QStringView filterText);

// Positions (file order) of the players whose upper-cased name contains the upper-cased text, in
// any team; an empty text gives every player.
std::vector<int> playersMatching(const RosterData &roster, QStringView searchText);

// Positions (file order) of a team's players, the team given by its name or its upper-cased caption:
// those whose TeamCode is the first three characters of it, upper-cased.
std::vector<int> playersOfTeamCode(const std::vector<RosterRecord> &records, QStringView teamNameOrCaption);

// The first record of that PlayerName (as the player database finds a listed name), if any.
const RosterRecord *firstWithName(const std::vector<RosterRecord> &records, QStringView playerName);

// The last record whose rosterEntryText is `entry` character for character, in any team (the
// player card shows every match in turn, so the last one stays on screen), if any.
const RosterRecord *lastWithEntry(const std::vector<RosterRecord> &records, QStringView entry);

// A list of players over one roster: the rows are positions in its records. Lists of tens of
// thousands of players are replaced whole, in one reset, without measuring each row.
class PlayerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // What a row shows: the PlayerName (the player database) or the rosterEntryText
    // ShirtNumber.PlayerName (the teams screen's roster, the player card's selector).
    enum class Shows { Name, EntryText };
    // The position of the row's record in the roster's records.
    static constexpr int RecordRole = Qt::UserRole + 1;

    explicit PlayerListModel(Shows shows, QObject *parent = nullptr);

    void setRows(std::shared_ptr<const RosterData> roster, std::vector<int> rows);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const RosterRecord *record(int row) const;
    QString text(int row) const;
    // Every row's text, in order.
    QStringList texts() const;

private:
    Shows shows_;
    std::shared_ptr<const RosterData> roster_;
    std::vector<int> rows_;
};

} // namespace trophalia
