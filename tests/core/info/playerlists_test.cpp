/*
 * Checks the player lists built over roster records. playersMatching compares an upper-cased
 * search text with the upper-cased names kept beside the records and returns the matching record
 * indexes in file order. playersOfTeam and playersOfTeamCode filter by team name or by code, and
 * firstWithName and lastWithEntry pick one record by exact text. PlayerListModel shows chosen rows
 * as names or entry texts, and RosterSnapshot rereads the rosters file only when it has changed.
 */
#include "support/isolatedtest.h"

#include "core/info/playerlists.h"
#include "core/info/rostersnapshot.h"

#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The name is already a QString here, so accented names pass whole.
RosterRecord player(const char *code, int number, const QString &name)
{
    RosterRecord record;
    record.TeamCode = QString::fromLatin1(code);
    record.ShirtNumber = number;
    record.PlayerName = name;
    return record;
}

// Names with "ar" in several letter cases and teams, one with an accented capital, one a
// duplicate, one of a team outside the code table.
std::shared_ptr<const RosterData> sampleRoster()
{
    // Row indexes in the tests below are positions in this list.
    return RosterData::from({
        player("ARG", 10, u"Martín Arrieta"_s),   // 0: "ar" twice
        player("JAP", 7, u"Koji Aoyama"_s),       // 1
        player("BRA", 9, u"CARLOS PARDO"_s),      // 2: upper case
        player("JAP", 22, u"Ryota Kuwahara"_s),   // 3
        player("GER", 4, u"Jörg Weber"_s),        // 4
        player("FRA", 3, u"Éric Lamar"_s),        // 5: outside the table
        player("JAP", 8, u"Koji Aoyama"_s),       // 6: the same name again
    });
}

std::vector<int> rows(std::initializer_list<int> list)
{
    return std::vector<int>(list);
}

TEST(PlayerListsTest, SearchMatchesUpperCasedNamesAcrossTeamsInFileOrder)
{
    const auto roster = sampleRoster();
    const struct {
        QString text;
        std::vector<int> expected;
    } cases[] = {
        {u"ar"_s, rows({0, 2, 3, 5})},
        {u"AR"_s, rows({0, 2, 3, 5})},
        {u"aR"_s, rows({0, 2, 3, 5})},
        {u"éR"_s, rows({5})},        // accented letters are upper-cased too
        {u"koji aoyama"_s, rows({1, 6})},
        {QString(), rows({0, 1, 2, 3, 4, 5, 6})},
        {u"zz"_s, rows({})},
    };
    // Empty text matches every row. "éR" upper-cases to "ÉR" and finds only Éric Lamar, and both
    // Koji Aoyama rows match their name.
    for (const auto &c : cases)
        EXPECT_EQ(playersMatching(*roster, c.text), c.expected) << c.text.toStdString();
}

TEST(PlayerListsTest, TeamFilterComparesTheTableNameExactly)
{
    const auto roster = sampleRoster();
    // "All Teams" keeps every row; any other text must equal a table name exactly, so "japan"
    // finds nobody.
    EXPECT_EQ(playersOfTeam(roster->records, u"All Teams"), rows({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(playersOfTeam(roster->records, u"Japan"), rows({1, 3, 6}));
    EXPECT_EQ(playersOfTeam(roster->records, u"japan"), rows({}));
    EXPECT_EQ(playersOfTeam(roster->records, u"FRA"), rows({5})); // a code outside the table stands as it is
    EXPECT_EQ(playersOfTeam(roster->records, u"Todos Los Equipos"), rows({}));

    // The teams screen's roster goes by the code of its upper-cased title.
    EXPECT_EQ(playersOfTeamCode(roster->records, u"JAPAN"), rows({1, 3, 6}));
    // "JAPAN" and "Germany" both reach their codes, JAP and GER, through the upper-cased first
    // three characters.
    EXPECT_EQ(playersOfTeamCode(roster->records, u"Germany"), rows({4}));
}

TEST(PlayerListsTest, NamesFindTheFirstRecordAndEntriesTheLast)
{
    const auto roster = sampleRoster();
    const RosterRecord *first = firstWithName(roster->records, u"Koji Aoyama");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ShirtNumber, 7);
    // The name is compared with its letter case.
    EXPECT_EQ(firstWithName(roster->records, u"koji aoyama"), nullptr);

    std::vector<RosterRecord> records = roster->records;
    records.push_back(player("BRA", 7, u"Koji Aoyama"_s)); // same entry text, another team
    // Entry text is "number.name", and of two matching records the later one, BRA, is returned.
    const RosterRecord *last = lastWithEntry(records, u"7.Koji Aoyama");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->TeamCode, u"BRA"_s);
    // "07" does not match 7, so the number is compared as written text.
    EXPECT_EQ(lastWithEntry(records, u"07.Koji Aoyama"), nullptr);
}

TEST(PlayerListsTest, ModelShowsNamesOrEntriesOfItsRows)
{
    const auto roster = sampleRoster();
    PlayerListModel names(PlayerListModel::Shows::Name);
    PlayerListModel entries(PlayerListModel::Shows::EntryText);
    names.setRows(roster, {3, 1});
    entries.setRows(roster, {3, 1});
    EXPECT_EQ(names.texts(), (QStringList{u"Ryota Kuwahara"_s, u"Koji Aoyama"_s}));
    EXPECT_EQ(entries.texts(), (QStringList{u"22.Ryota Kuwahara"_s, u"7.Koji Aoyama"_s}));
    // RecordRole gives the record index behind the row, 1 for the second row here.
    EXPECT_EQ(names.data(names.index(1), PlayerListModel::RecordRole).toInt(), 1);
    // Row 2 lies past the two rows set, so its data is invalid.
    EXPECT_FALSE(names.data(names.index(2)).isValid());
    names.clear();
    EXPECT_EQ(names.rowCount(), 0);
}

class RosterSnapshotTest : public IsolatedTest
{
};

TEST_F(RosterSnapshotTest, SeesAReplacedFileAndKeepsAnUnchangedOne)
{
    RosterSnapshot snapshot(appFolder());
    // With no rosters file the snapshot holds no records.
    EXPECT_TRUE(snapshot.current()->records.empty());

    const QByteArray one = "\"ARG\",7,\"Ramiro Vidal\",\"FW\",\"\",0,0,0,\"\",3,0,0,0,0\r\n";
    writeFile(u"data/rosters.txt"_s, one);
    const auto first = snapshot.current();
    ASSERT_EQ(first->records.size(), 1u);
    EXPECT_EQ(first->upperNames, std::vector<QString>{u"RAMIRO VIDAL"_s});
    // An unchanged file returns the same shared pointer.
    EXPECT_EQ(snapshot.current(), first); // not read again

    // The file replaced by another of the same size: its times tell.
    QThread::msleep(20);
    // Vidal and Vidak have the same length, so the file keeps its size and only its time shows the
    // change; the 20 ms wait lets that time differ.
    const QString path = writeFile(u"data/new.txt"_s, QByteArray(one).replace("Vidal", "Vidak"));
    ASSERT_TRUE(QFile::remove(appPath() + u"/data/rosters.txt"_s));
    ASSERT_TRUE(QFile::rename(path, appPath() + u"/data/rosters.txt"_s));
    EXPECT_EQ(snapshot.current()->records.at(0).PlayerName, u"Ramiro Vidak"_s);

    ASSERT_TRUE(QFile::remove(appPath() + u"/data/rosters.txt"_s));
    // A removed file gives empty records again.
    EXPECT_TRUE(snapshot.current()->records.empty());
}

} // namespace
} // namespace trophalia::test
