// trophalia-cli report, stadiums and stadium, run as a user runs them on a copy of the shipped
// content.
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A (Germany, Tunisia, Argentina, Australia) won by Argentina, group B (Brazil, Japan,
// Mexico, Greece) by Brazil with Japan second: the first semifinal is Argentina - Japan, whose
// report ships with the content.
const QByteArray kGroupA = "\"2\",\"0\"\r\n\"3\",\"0\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n\"0\",\"2\"\r\n";
const QByteArray kGroupB = "\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"1\",\"0\"\r\n\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n";

class BrowserCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        const QString content = QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
        for (const QString &folder : {u"data"_s, u"results"_s, u"stadiums"_s})
            ASSERT_TRUE(copyFolder(content + u'/' + folder, folder));
    }

    void playGroups() const
    {
        writeFile(u"data/groupa.res"_s, kGroupA);
        writeFile(u"data/groupb.res"_s, kGroupB);
    }
};

const QString kMissing = u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example\n"_s;

TEST_F(BrowserCliTest, ReportOfAGroupMatchAndOfTheSemifinalAsTheScreenShowsThem)
{
    const CliRun group = cli({u"report"_s, u"a"_s, u"1"_s});
    ASSERT_EQ(group.code, 0) << group.err.toStdString();
    EXPECT_TRUE(group.out.startsWith(u"Germany - Australia, Frankfurt (Ger-Aus-gr.html)\nGERMANY 2 - 0 AUSTRALIA\n"
                                     "Referee: Ian McCrindle\n"_s))
        << group.out.toStdString();
    EXPECT_TRUE(group.out.contains(u"5-Sebastian Brandst\u00e4tter [yellow]"_s));
    EXPECT_TRUE(group.out.contains(u"Goals :\n 23' - Bj\u00f6rn Z\u00f6ller (GER) - 1-0, header\n"_s));
    EXPECT_TRUE(group.out.contains(u"Substitutions :\n 60' - Shane Rowntree for Marko Dunstan (AUS) - \n"_s));

    // Until the groups are played the semifinal's teams are not known, nor its report.
    const CliRun early = cli({u"report"_s, u"semi"_s, u"1"_s});
    EXPECT_EQ(early.code, 1);
    EXPECT_EQ(early.err, kMissing);
    EXPECT_TRUE(early.out.isEmpty());

    playGroups();
    const QJsonObject semi = json({u"report"_s, u"semi"_s, u"1"_s});
    EXPECT_EQ(semi[u"file"].toString(), u"Arg-Jap-se.html"_s);
    EXPECT_EQ(semi[u"stadium"].toString(), u"Hanover"_s);
    EXPECT_EQ(semi[u"homeGoals"].toInt(), 2);
    EXPECT_EQ(semi[u"awayGoals"].toInt(), 1);
    EXPECT_EQ(semi[u"referee"].toString(), u"Ian McCrindle"_s);
    const QJsonArray japan = semi[u"awaySide"][u"players"].toArray();
    ASSERT_EQ(japan.size(), 11);
    EXPECT_EQ(japan[3][u"name"].toString(), u"Kohei Ogura"_s);
    EXPECT_EQ(japan[3][u"card"].toString(), u"yellow"_s);
    const QJsonArray goals = semi[u"goals"].toArray();
    ASSERT_EQ(goals.size(), 3);
    EXPECT_EQ(goals[2][u"line"].toString(), u" 71' - Nicol\u00e1s Echeverr\u00eda (ARG) - 2-1, penalty"_s);
    EXPECT_EQ(semi[u"substitutions"].toArray()[0][u"on"].toString(), u"Atsushi Ishikawa"_s);
}

TEST_F(BrowserCliTest, TheFinalsReportFollowsTheSemifinalWinners)
{
    playGroups();
    for (const QStringList &result : {QStringList{u"1"_s, u"2"_s, u"1"_s}, QStringList{u"2"_s, u"0"_s, u"3"_s}}) {
        const CliRun run = cli(QStringList{u"score"_s, u"semi"_s} + result);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    EXPECT_EQ(cli({u"report"_s, u"final"_s}).err, kMissing);

    // Germany - Brazil went to Brazil: the final is Argentina - Brazil. An own goal by a Brazilian,
    // a red card and a shirt number no roster holds.
    writeFile(u"results/Arg-Bra-fi.html"_s, "Final\r\n\"Anders Lindqvist\"\r\n"
                                            "1,2,3,4,5,6,7,8,9,10,11\r\n"
                                            "1,2,3,4,5,6,7,8,9,10,99\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "99,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "5,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "\"BRA\",\"GOAL\",0,3,12,\"1-0\"\r\n"
                                            "\"BRA\",\"GOAL\",99,0,80,\"1-1\"\r\n");
    const QJsonObject final = json({u"report"_s, u"final"_s, u"1"_s});
    EXPECT_EQ(final[u"home"].toString(), u"Argentina"_s);
    EXPECT_EQ(final[u"away"].toString(), u"Brazil"_s);
    EXPECT_EQ(final[u"homeGoals"].toInt(), 1);
    EXPECT_EQ(final[u"awayGoals"].toInt(), 1);
    EXPECT_EQ(final[u"homeSide"][u"players"][4][u"card"].toString(), u"red"_s);
    const QJsonObject unknown = final[u"awaySide"][u"players"][10].toObject();
    EXPECT_EQ(unknown[u"number"].toInt(), 99);
    EXPECT_TRUE(unknown[u"name"].isNull());
    EXPECT_EQ(unknown[u"line"].toString(), u"99"_s);
    EXPECT_EQ(unknown[u"card"].toString(), u"yellow"_s);
    const QJsonArray goals = final[u"goals"].toArray();
    ASSERT_EQ(goals.size(), 2);
    EXPECT_TRUE(goals[0][u"ownGoal"].toBool());
    EXPECT_TRUE(goals[0][u"line"].toString().endsWith(u" (BRA) Own goal - 1-0"_s));
    EXPECT_EQ(goals[1][u"player"].toString(), u"#99"_s);
}

TEST_F(BrowserCliTest, ReportRefusesWhatNoFixtureIs)
{
    const struct
    {
        QStringList arguments;
        int code;
    } cases[] = {
        {{u"report"_s, u"a"_s, u"7"_s}, 2},
        {{u"report"_s, u"b"_s, u"0"_s}, 2},
        {{u"report"_s, u"semi"_s, u"3"_s}, 2},
        {{u"report"_s, u"final"_s, u"2"_s}, 2},
        {{u"report"_s, u"a"_s}, 2},
        {{u"report"_s, u"a"_s, u"one"_s}, 2},
        {{u"report"_s, u"c"_s, u"1"_s}, 2},
        {{u"report"_s, u"b"_s, u"6"_s}, 1}, // Greece - Mexico has no report
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    QFile::remove(appPath() + u"/data/groupa.txt"_s);
    const CliRun run = cli({u"report"_s, u"a"_s, u"1"_s});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"groupa.txt"_s));
}

TEST_F(BrowserCliTest, StadiumsAndOneStadiumsPage)
{
    QDir(appPath() + u"/stadiums/Nuremberg"_s).removeRecursively();
    const QJsonArray stadiums = json({u"stadiums"_s})[u"stadiums"].toArray();
    QStringList cities;
    for (const QJsonValue &stadium : stadiums)
        cities << stadium[u"city"].toString();
    EXPECT_EQ(cities, (QStringList{u"Hanover"_s, u"Leipzig"_s, u"Nuremberg"_s, u"Cologne"_s, u"Frankfurt"_s}));
    EXPECT_FALSE(stadiums[2][u"found"].toBool());
    EXPECT_EQ(stadiums[3][u"name"].toString(), u"Rheinwiesen Stadion"_s);
    EXPECT_TRUE(cli({u"stadiums"_s}).out.contains(u"Nuremberg  (no folder)"_s));

    // Six more fields: a second group replaces what it holds.
    QFile matches(appPath() + u"/stadiums/Cologne/matches.txt"_s);
    ASSERT_TRUE(matches.open(QIODevice::Append));
    matches.write("\"a\",\"b\",\"c\",\"d\",\"e\",\"Neues Stadion\"\r\n");
    matches.close();
    const QJsonObject cologne = json({u"stadium"_s, u"cologne "_s});
    EXPECT_EQ(cologne[u"name"].toString(), u"Neues Stadion"_s);
    EXPECT_EQ(cologne[u"capacity"].toString(), u"46.100"_s);
    EXPECT_EQ(cologne[u"team"].toString(), u"SV Rheinufer 1911"_s);
    EXPECT_EQ(cologne[u"matches"].toArray()[4].toString(), u"e"_s);

    const CliRun leipzig = cli({u"stadium"_s, u"LEIPZIG"_s});
    ASSERT_EQ(leipzig.code, 0);
    EXPECT_TRUE(leipzig.out.startsWith(u"LEIPZIG: AUENWALD STADION\nCapacity: 43.200\nTeam: BC Auenwald\nMatches:\n"
                                       "  10/06  Brazil - Greece  15:00\n"_s))
        << leipzig.out.toStdString();

    for (const QString &city : {u"Nuremberg"_s, u"Bonn"_s, u"..\\data"_s}) {
        const CliRun run = cli({u"stadium"_s, city});
        EXPECT_EQ(run.code, 1) << city.toStdString();
        EXPECT_TRUE(run.err.contains(u"no stadium folder"_s));
    }
    EXPECT_EQ(cli({u"stadium"_s}).code, 2);
}

} // namespace
} // namespace trophalia::test
