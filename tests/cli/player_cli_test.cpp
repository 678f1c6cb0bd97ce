// trophalia-cli players, player and scorers, run as a user runs them on a temporary content folder.
#include "support/clirun.h"

#include "core/text/cp1252.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Team, number, name, position, goals; the other fields are the same for everyone.
const char *const kRoster[][5] = {
    {"ARG", "10", "Martín Arrieta", "DF", "3"},
    {"JAP", "7", "Koji Aoyama", "MD", "1"},
    {"BRA", "9", "CARLOS PARDO", "FW", "3"},
    {"JAP", "1", "Ryota Kuwahara", "GK", "0"},
    {"GRE", "7", "Koji Aoyama", "FW", "12"},
    {"ARG", "7", "Koji Aoyama", "MD", "0"},
};

class PlayerCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        QString text;
        for (const auto &p : kRoster) {
            // One CSV line per player with fixed fields around the roster's; Arrieta's reads
            // "ARG",10,"Martín Arrieta","DF","01/01/1980",180,75,10,"Club",3,3,1,0,2, where the
            // card reads 180 as height and the last 2 as goals against.
            text += u"\"%1\",%2,\"%3\",\"%4\",\"01/01/1980\",180,75,10,\"Club\",%5,3,1,0,2\r\n"_s.arg(
                QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), QString::fromUtf8(p[2]),
                QString::fromLatin1(p[3]), QString::fromLatin1(p[4]));
        }
        writeFile(u"data/rosters.txt"_s, encodeCp1252(text));
        writeFile(u"players/ARG-10.jpg"_s, "jpeg");
        writeFile(u"players/NOBODY.jpg"_s, "jpeg");
    }

    // Turns the players array of a JSON run into name/teamCode strings in listing order, so a case
    // can compare the whole listing at once.
    QStringList names(const QStringList &arguments) const
    {
        QStringList list;
        for (const QJsonValue &player : json(arguments).value(u"players"_s).toArray())
            list << player[u"name"_s].toString() + u'/' + player[u"teamCode"_s].toString();
        return list;
    }
};

// The listing keeps roster order. --team takes a team's full name, and "All Teams" lists everyone.
// --search ignores case: "ar" hits Arrieta, PARDO and Kuwahara, but no Aoyama.
TEST_F(PlayerCliTest, PlayersFollowsTheDatabasesFilterAndSearch)
{
    const struct {
        QStringList arguments;
        QStringList expected;
    } cases[] = {
        {{u"players"_s},
         {u"Martín Arrieta/ARG"_s, u"Koji Aoyama/JAP"_s, u"CARLOS PARDO/BRA"_s, u"Ryota Kuwahara/JAP"_s,
          u"Koji Aoyama/GRE"_s, u"Koji Aoyama/ARG"_s}},
        {{u"players"_s, u"--team"_s, u"Japan"_s}, {u"Koji Aoyama/JAP"_s, u"Ryota Kuwahara/JAP"_s}},
        {{u"players"_s, u"--team=All Teams"_s}, {u"Martín Arrieta/ARG"_s, u"Koji Aoyama/JAP"_s, u"CARLOS PARDO/BRA"_s,
                                                u"Ryota Kuwahara/JAP"_s, u"Koji Aoyama/GRE"_s, u"Koji Aoyama/ARG"_s}},
        {{u"players"_s, u"--search"_s, u"ar"_s}, {u"Martín Arrieta/ARG"_s, u"CARLOS PARDO/BRA"_s, u"Ryota Kuwahara/JAP"_s}},
        {{u"players"_s, u"--search"_s, u"AR"_s, u"--team"_s, u"Japan"_s}, {u"Ryota Kuwahara/JAP"_s}},
        {{u"players"_s, u"--search"_s, u"zz"_s}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(c.arguments), c.expected) << c.arguments.join(u' ').toStdString();

    const CliRun plain = cli({u"players"_s, u"--team"_s, u"Japan"_s});
    EXPECT_EQ(plain.code, 0);
    // Names are padded to one column, 16 characters wide here, then come the shirt number and the
    // team's full name.
    EXPECT_EQ(plain.out.toStdString(), "Koji Aoyama     7  Japan\nRyota Kuwahara  1  Japan\n");
}

TEST_F(PlayerCliTest, PlayerShowsTheCardsOrTheDatabasesRecord)
{
    // The card's record of an entry is the last of that entry text; its selector is the team's.
    const QJsonObject card = json({u"player"_s, u"7.Koji Aoyama"_s, u"--team"_s, u"Japan"_s});
    // Rows 2, 5 and 6 all read 7.Koji Aoyama; the card shows the last of them, the Argentinian
    // one, even with --team Japan.
    EXPECT_EQ(card[u"teamCode"_s].toString(), u"ARG"_s);
    EXPECT_EQ(card[u"team"_s].toString(), u"Argentina"_s);
    EXPECT_EQ(card[u"position"_s].toString(), u"Midfielder"_s);
    EXPECT_EQ(card[u"heightCm"_s].toInt(), 180);
    EXPECT_EQ(card[u"goalsAgainst"_s].toInt(), 2);
    // No ARG-7.jpg exists, so the card shows the fallback photo.
    EXPECT_EQ(card[u"photo"_s].toString(), appPath() + u"/players/NOBODY.jpg"_s);
    // The selector lists Japan's entries as number.name, in roster order.
    EXPECT_EQ(card[u"teamEntries"_s].toArray().toVariantList(),
              (QVariantList{u"7.Koji Aoyama"_s, u"1.Ryota Kuwahara"_s}));

    // The database's record of a name is the first of that name.
    const QJsonObject first = json({u"player"_s, u"--name"_s, u"Koji Aoyama"_s});
    // --name takes the first row with that name, the Japanese one.
    EXPECT_EQ(first[u"teamCode"_s].toString(), u"JAP"_s);
    const QJsonObject arrieta = json({u"player"_s, u"--name"_s, u"Martín Arrieta"_s});
    EXPECT_EQ(arrieta[u"photo"_s].toString(), appPath() + u"/players/ARG-10.jpg"_s);
    EXPECT_EQ(arrieta[u"entry"_s].toString(), u"10.Martín Arrieta"_s);

    // Name matching is case-sensitive: a lowercase name finds nobody, and the command exits 1.
    const CliRun missing = cli({u"player"_s, u"--name"_s, u"koji aoyama"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(u"no player koji aoyama"_s)) << missing.err.toStdString();

    const CliRun text = cli({u"player"_s, u"10.Martín Arrieta"_s, u"--team"_s, u"Argentina"_s});
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains(u"Position       Defender\n"_s)) << text.out.toStdString();
    // Argentina's entries in roster order, 10 before 7.
    EXPECT_TRUE(text.out.contains(u"Players of Argentina:\n  10.Martín Arrieta\n  7.Koji Aoyama\n"_s));
}

TEST_F(PlayerCliTest, ScorersListTheRankingAsTheScreenBuildsIt)
{
    // Ranked by goals, most first. Ties keep roster order, so Arrieta comes before PARDO with 3
    // each. Players with 0 goals are left out, and the count is printed with two digits.
    const CliRun run = cli({u"scorers"_s});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.toStdString(), u"12 goals - Koji Aoyama (GRE)\n03 goals - Martín Arrieta (ARG)\n"
                       "03 goals - CARLOS PARDO (BRA)\n01 goals - Koji Aoyama (JAP)\n"_s.toStdString());
    const QJsonObject ranking = json({u"scorers"_s});
    const QJsonArray scorers = ranking[u"scorers"_s].toArray();
    ASSERT_EQ(scorers.size(), 4);
    EXPECT_EQ(scorers[1][u"shirtNumber"_s].toInt(), 10);
    EXPECT_EQ(scorers[1][u"photo"_s].toString(), appPath() + u"/players/ARG-10.jpg"_s);
    EXPECT_TRUE(scorers[1][u"photoExists"_s].toBool());
    EXPECT_EQ(scorers[0][u"photo"_s].toString(), appPath() + u"/players/GRE-7.jpg"_s); // no fallback
    EXPECT_FALSE(scorers[0][u"photoExists"_s].toBool());

    // A roster whose only player has 0 goals gives no scorer, and entries then carries one
    // placeholder line.
    writeFile(u"data/rosters.txt"_s, "\"ARG\",1,\"A\",\"GK\",\"\",0,0,0,\"\",0,0,0,0,0\r\n");
    const QJsonObject none = json({u"scorers"_s});
    EXPECT_TRUE(none[u"scorers"_s].toArray().isEmpty());
    EXPECT_EQ(none[u"entries"_s].toArray().toVariantList(),
              QVariantList{u"                       No goals have been scored yet "_s});
}

TEST_F(PlayerCliTest, BadRequestsAreUsageErrorsAndAMissingFileIsRefused)
{
    // Each exits 2 and prints nothing: a team name in the wrong case, a stray argument, --name on
    // players, an entry without --team, an entry with --name, --name without a value, --search on
    // scorers.
    const QList<QStringList> usage = {
        {u"players"_s, u"--team"_s, u"japan"_s},
        {u"players"_s, u"extra"_s},
        {u"players"_s, u"--name"_s, u"X"_s},
        {u"player"_s, u"7.Koji Aoyama"_s},
        {u"player"_s, u"7.Koji Aoyama"_s, u"--name"_s, u"Koji Aoyama"_s},
        {u"player"_s, u"--name"_s},
        {u"scorers"_s, u"--search"_s, u"a"_s},
    };
    for (const QStringList &arguments : usage) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Without the roster file, each of the three commands exits 1 with the same message, its path
    // written with a backslash.
    ASSERT_TRUE(QFile::remove(appPath() + u"/data/rosters.txt"_s));
    for (const QStringList &arguments : {QStringList{u"players"_s}, QStringList{u"scorers"_s},
                                         QStringList{u"player"_s, u"--name"_s, u"A"_s}}) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.code, 1) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.err, u"trophalia-cli: cannot read data\\rosters.txt\n"_s);
    }
}

} // namespace
} // namespace trophalia::test
