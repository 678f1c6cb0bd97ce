// trophalia-cli report, stadiums and stadium, and the content pages (team, referees, history,
// ball, helptext) and sites, run as a user runs them on a copy of the shipped content.
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A (Germany, Tunisia, Argentina, Australia) won by Argentina, group B (Brazil, Japan,
// Mexico, Greece) by Brazil with Japan second: the first semifinal is Argentina - Japan, whose
// report ships with the content.
const QByteArray kGroupA = "\"2\",\"0\"\r\n\"3\",\"0\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n\"0\",\"2\"\r\n";
// Each of the six lines holds one fixture's home and away goals, quoted and ending in CRLF as the
// results files are written. No box holds "-", so together with kGroupA both groups are complete
// and the semifinal pairs can be worked out.
const QByteArray kGroupB = "\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"1\",\"0\"\r\n\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n";

// Runs the program on a copy of the source tree's data, results and stadiums folders, so a test
// may add, edit or remove content files without touching the shipped ones.
class BrowserCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, before any folder is copied below the test's app
        // folder.
        CliProgramTest::SetUp();
        // TROPHALIA_SOURCE_DIR is a compile-time definition. The content below it is only read:
        // each folder is copied under the same name below the app folder.
        const QString content = QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
        for (const QString &folder : {u"data"_s, u"results"_s, u"stadiums"_s})
            ASSERT_TRUE(copyFolder(content + u'/' + folder, folder));
    }

    // Writes over the copied group results files only. The report and stadium files stay as
    // shipped, so a knockout report whose teams these results decide can be found under its
    // shipped name.
    void playGroups() const
    {
        writeFile(u"data/groupa.res"_s, kGroupA);
        writeFile(u"data/groupb.res"_s, kGroupB);
    }
};

// The expected standard error, compared whole, when a fixture exists but no report file does. The
// accent is U+00B4, not an apostrophe, so output with a plain quote fails the comparison.
const QString kMissing = u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example\n"_s;

// A group fixture's report needs nothing played. The semifinal's report depends on who reached it,
// so it is checked before and after the groups are written.
TEST_F(BrowserCliTest, ReportOfAGroupMatchAndOfTheSemifinalAsTheScreenShowsThem)
{
    const CliRun group = cli({u"report"_s, u"a"_s, u"1"_s});
    // On failure, the program's standard error is printed beside the assertion.
    ASSERT_EQ(group.code, 0) << group.err.toStdString();
    // The text view starts with the title, the stadium city and the report file name. The score
    // line follows in capitals, then the referee.
    EXPECT_TRUE(group.out.startsWith(u"Germany - Australia, Frankfurt (Ger-Aus-gr.html)\nGERMANY 2 - 0 AUSTRALIA\n"
                                     "Referee: Ian McCrindle\n"_s))
        << group.out.toStdString();
    // A booking follows the shirt number and name in square brackets.
    EXPECT_TRUE(group.out.contains(u"5-Sebastian Brandst\u00e4tter [yellow]"_s));
    // The headings keep the space before the colon. Each goal line gives the minute, scorer, team
    // code, running score and kind, the same text the JSON "line" field carries below.
    EXPECT_TRUE(group.out.contains(u"Goals :\n 23' - Bj\u00f6rn Z\u00f6ller (GER) - 1-0, header\n"_s));
    EXPECT_TRUE(group.out.contains(u"Substitutions :\n 60' - Shane Rowntree for Marko Dunstan (AUS) - \n"_s));

    // Until the groups are played the semifinal's teams are not known, nor its report.
    const CliRun early = cli({u"report"_s, u"semi"_s, u"1"_s});
    // Exit code 1 means a valid fixture without information. Code 2, as
    // ReportRefusesWhatNoFixtureIs shows, means a malformed request.
    EXPECT_EQ(early.code, 1);
    EXPECT_EQ(early.err, kMissing);
    EXPECT_TRUE(early.out.isEmpty());

    playGroups();
    // The same report as an object; the file field names the report found for the pair the groups
    // decided.
    const QJsonObject semi = json({u"report"_s, u"semi"_s, u"1"_s});
    EXPECT_EQ(semi[u"file"].toString(), u"Arg-Jap-se.html"_s);
    EXPECT_EQ(semi[u"stadium"].toString(), u"Hanover"_s);
    EXPECT_EQ(semi[u"homeGoals"].toInt(), 2);
    EXPECT_EQ(semi[u"awayGoals"].toInt(), 1);
    EXPECT_EQ(semi[u"referee"].toString(), u"Ian McCrindle"_s);
    // awaySide is the second-named team's lineup, eleven entries; index 3 is the fourth player of
    // that list.
    const QJsonArray japan = semi[u"awaySide"][u"players"].toArray();
    ASSERT_EQ(japan.size(), 11);
    EXPECT_EQ(japan[3][u"name"].toString(), u"Kohei Ogura"_s);
    EXPECT_EQ(japan[3][u"card"].toString(), u"yellow"_s);
    const QJsonArray goals = semi[u"goals"].toArray();
    ASSERT_EQ(goals.size(), 3);
    // goals[2] is the third goal, the one that made it 2-1, which agrees with homeGoals 2 and
    // awayGoals 1 above.
    EXPECT_EQ(goals[2][u"line"].toString(), u" 71' - Nicol\u00e1s Echeverr\u00eda (ARG) - 2-1, penalty"_s);
    EXPECT_EQ(semi[u"substitutions"].toArray()[0][u"on"].toString(), u"Atsushi Ishikawa"_s);
}

// Scoring both semifinals decides the final's pair, and the report lookup then goes by the
// winners' names.
TEST_F(BrowserCliTest, TheFinalsReportFollowsTheSemifinalWinners)
{
    playGroups();
    // Semifinal 1 ends 2-1 to its home side and semifinal 2 ends 0-3 to its away side. The score
    // command must succeed for both before the final is looked up.
    for (const QStringList &result : {QStringList{u"1"_s, u"2"_s, u"1"_s}, QStringList{u"2"_s, u"0"_s, u"3"_s}}) {
        const CliRun run = cli(QStringList{u"score"_s, u"semi"_s} + result);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    // Both finalists are known now, but no report file for their pair exists yet.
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
    // Fixture 1 is the only final; "report final 2" exits with 2 in the next test.
    const QJsonObject final = json({u"report"_s, u"final"_s, u"1"_s});
    EXPECT_EQ(final[u"home"].toString(), u"Argentina"_s);
    EXPECT_EQ(final[u"away"].toString(), u"Brazil"_s);
    EXPECT_EQ(final[u"homeGoals"].toInt(), 1);
    EXPECT_EQ(final[u"awayGoals"].toInt(), 1);
    // Shirt 5 appears in a card row, and the home side's fifth player, index 4, comes out with a
    // red card.
    EXPECT_EQ(final[u"homeSide"][u"players"][4][u"card"].toString(), u"red"_s);
    // Shirt 99 is on the away lineup but on no roster. The entry keeps the number, has a null name
    // and a line of just the number, while the 99 in a card row still books it.
    const QJsonObject unknown = final[u"awaySide"][u"players"][10].toObject();
    EXPECT_EQ(unknown[u"number"].toInt(), 99);
    EXPECT_TRUE(unknown[u"name"].isNull());
    EXPECT_EQ(unknown[u"line"].toString(), u"99"_s);
    EXPECT_EQ(unknown[u"card"].toString(), u"yellow"_s);
    const QJsonArray goals = final[u"goals"].toArray();
    ASSERT_EQ(goals.size(), 2);
    // The first goal line is reported as the own goal, with BRA in its line. The second line's
    // shirt 99 has no name, so the scorer shows as "#99".
    EXPECT_TRUE(goals[0][u"ownGoal"].toBool());
    EXPECT_TRUE(goals[0][u"line"].toString().endsWith(u" (BRA) Own goal - 1-0"_s));
    EXPECT_EQ(goals[1][u"player"].toString(), u"#99"_s);
}

// Requests that name no fixture exit with 2. A real fixture whose report or team file is missing
// exits with 1. Neither case prints anything on standard output.
TEST_F(BrowserCliTest, ReportRefusesWhatNoFixtureIs)
{
    // Each case pairs the arguments with the exit code expected. Groups take fixtures 1 to 6,
    // semifinals 1 and 2, and the final only 1. A missing or non-numeric fixture number is refused
    // like an unknown group.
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
        // Each failure message names the arguments of the case that failed.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Without the group's team list, even a fixture whose report ships fails with exit 1, and the
    // message names groupa.txt.
    QFile::remove(appPath() + u"/data/groupa.txt"_s);
    const CliRun run = cli({u"report"_s, u"a"_s, u"1"_s});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"groupa.txt"_s));
}

// The listing's cities come in a fixed order, whether or not each folder exists. One stadium's
// page is then looked up by a city name typed in any case.
TEST_F(BrowserCliTest, StadiumsAndOneStadiumsPage)
{
    // With its folder removed, Nuremberg stays in the list, third, with found false and "(no
    // folder)" in the text view.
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
    // Lower case and a trailing space still find the Cologne folder.
    const QJsonObject cologne = json({u"stadium"_s, u"cologne "_s});
    EXPECT_EQ(cologne[u"name"].toString(), u"Neues Stadion"_s);
    EXPECT_EQ(cologne[u"capacity"].toString(), u"46.100"_s);
    EXPECT_EQ(cologne[u"team"].toString(), u"SV Rheinufer 1911"_s);
    EXPECT_EQ(cologne[u"matches"].toArray()[4].toString(), u"e"_s);

    // The header is the city and the stadium name in capitals, followed by capacity, team and the
    // matches, each indented two spaces.
    const CliRun leipzig = cli({u"stadium"_s, u"LEIPZIG"_s});
    ASSERT_EQ(leipzig.code, 0);
    EXPECT_TRUE(leipzig.out.startsWith(u"LEIPZIG: AUENWALD STADION\nCapacity: 43.200\nTeam: BC Auenwald\nMatches:\n"
                                       "  10/06  Brazil - Greece  15:00\n"_s))
        << leipzig.out.toStdString();

    // A removed folder, a city without a folder and a relative path out of the stadiums folder all
    // exit 1 with the same message.
    for (const QString &city : {u"Nuremberg"_s, u"Bonn"_s, u"..\\data"_s}) {
        const CliRun run = cli({u"stadium"_s, city});
        EXPECT_EQ(run.code, 1) << city.toStdString();
        EXPECT_TRUE(run.err.contains(u"no stadium folder"_s));
    }
    // A missing city is a usage error, exit 2.
    EXPECT_EQ(cli({u"stadium"_s}).code, 2);
}

// The content screens' folders of the shipped content, and the test's own settings.
class ContentCliTest : public CliProgramTest
{
protected:
    // Copies data, teams, coaches, stuff and help. Referees and history are not copied, so the
    // tests build those folders themselves with writeFile and makeFolder.
    void SetUp() override
    {
        CliProgramTest::SetUp();
        const QString content = QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
        for (const QString &folder : {u"data"_s, u"teams"_s, u"coaches"_s, u"stuff"_s, u"help"_s})
            ASSERT_TRUE(copyFolder(content + u'/' + folder, folder));
    }

    // `relative` as a folder of its own below the AppFolder.
    void makeFolder(const QString &relative) const { ASSERT_TRUE(QDir(appPath()).mkpath(relative)); }
};

// The team texts go through the same joins as on the screen, and a team lookup ignores case.
TEST_F(ContentCliTest, TeamShowsTheTextsAsTheTeamsScreenJoinsThem)
{
    // The team text's lines are joined with nothing between them, and trailing spaces are kept:
    // "abc\r\ndef \r\n" becomes "abcdef ".
    writeFile(u"teams/Brazil/texto.txt"_s, "abc\r\ndef \r\n");
    // The coach text gains a leading CRLF and keeps its lines, empty ones too, joined by CRLF
    // without the last one: "Line one\r\n\r\nLine two\r\n" becomes "\r\nLine one\r\n\r\nLine two".
    writeFile(u"teams/Brazil/coach.txt"_s, "Line one\r\n\r\nLine two\r\n");
    // "bRAZIL" finds Brazil. The team field carries the stored spelling, and the title is that
    // spelling in capitals.
    const QJsonObject brazil = json({u"team"_s, u"bRAZIL"_s});
    EXPECT_EQ(brazil[u"team"].toString(), u"Brazil"_s);
    EXPECT_EQ(brazil[u"title"].toString(), u"BRAZIL"_s);
    EXPECT_EQ(brazil[u"text"].toString(), u"abcdef "_s);
    EXPECT_EQ(brazil[u"coachText"].toString(), u"\r\nLine one\r\n\r\nLine two"_s);
    // Paths are relative to the app folder and written with backslashes; the coach photo goes by a
    // three-letter code.
    EXPECT_EQ(brazil[u"coachPhoto"].toString(), u"coaches\\BRA.jpg"_s);
    EXPECT_TRUE(brazil[u"coachPhotoFound"].toBool());
    EXPECT_EQ(brazil[u"animation"].toString(), u"teams\\Brazil.swf"_s);
    EXPECT_EQ(brazil[u"anthem"].toString(), u"teams\\Brazil-him.mus"_s);
    const QJsonArray roster = brazil[u"roster"].toArray();
    ASSERT_FALSE(roster.isEmpty());
    // Every roster entry must be digits, a dot and at least one more character.
    for (const QJsonValue &entry : roster)
        EXPECT_TRUE(QRegularExpression(u"^\\d+\\..+"_s).match(entry.toString()).hasMatch()) << entry.toString().toStdString();

    const CliRun text = cli({u"team"_s, u"Brazil"_s});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    // The text view prints newlines instead of CRLF. A blank line comes before "Coach:", and the
    // photo path follows the coach text.
    EXPECT_TRUE(text.out.startsWith(u"BRAZIL\nabcdef \n\nCoach:\nLine one\n\nLine two\nCoach photo: coaches\\BRA.jpg\n"_s))
        << text.out.toStdString();
    // Roster entries print indented by two spaces.
    EXPECT_TRUE(text.out.contains(u"\n  "_s + roster[0].toString() + u'\n'));

    // Missing texts, photo and roster: empty, as on the screen.
    QDir(appPath() + u"/teams/Japan"_s).removeRecursively();
    QFile::remove(appPath() + u"/coaches/JAP.jpg"_s);
    QFile::remove(appPath() + u"/data/rosters.txt"_s);
    const QJsonObject japan = json({u"team"_s, u"Japan"_s});
    EXPECT_EQ(japan[u"text"].toString(u"<none>"_s), QString());
    EXPECT_EQ(japan[u"coachText"].toString(u"<none>"_s), QString());
    EXPECT_FALSE(japan[u"coachPhotoFound"].toBool(true));
    EXPECT_EQ(japan[u"roster"].toArray(), QJsonArray());

    // Without a name, the command lists the teams in this fixed order, not sorted.
    EXPECT_EQ(json({u"team"_s})[u"teams"].toArray(),
              QJsonArray::fromStringList({u"Argentina"_s, u"Brazil"_s, u"Japan"_s, u"Greece"_s, u"Australia"_s,
                                          u"Mexico"_s, u"Tunisia"_s, u"Germany"_s}));
    // An unknown team is a usage error, exit 2, unlike an unknown referee or history subject,
    // which exit 1.
    const CliRun spain = cli({u"team"_s, u"Spain"_s});
    EXPECT_EQ(spain.code, 2);
    EXPECT_TRUE(spain.err.contains(u"no team Spain"_s)) << spain.err.toStdString();
}

// Both folders and files below referees count as entries, but only when the name is longer than
// three characters.
TEST_F(ContentCliTest, RefereesListEntriesOverThreeCharactersFilesIncluded)
{
    // "Ana" has three characters and is left out. notes.txt is a file and Zoe Ng an empty folder,
    // and both are listed.
    writeFile(u"referees/Bela Kovacs/texto.txt"_s, "one\r\ntwo\r\n");
    writeFile(u"referees/Ana/texto.txt"_s, "short\r\n");
    writeFile(u"referees/notes.txt"_s, "not a referee\r\n");
    makeFolder(u"referees/Zoe Ng"_s);
    // The order B, n, Z is case-insensitive; a case-sensitive sort would put Zoe Ng before
    // notes.txt.
    EXPECT_EQ(json({u"referees"_s})[u"referees"].toArray(),
              QJsonArray::fromStringList({u"Bela Kovacs"_s, u"notes.txt"_s, u"Zoe Ng"_s}));

    const QJsonObject bela = json({u"referees"_s, u"bela kovacs"_s});
    EXPECT_EQ(bela[u"name"].toString(), u"Bela Kovacs"_s);
    // Like the coach text, the referee text starts with a CRLF and drops the last line ending.
    EXPECT_EQ(bela[u"text"].toString(), u"\r\none\r\ntwo"_s);
    EXPECT_EQ(bela[u"photo"].toString(), u"referees\\Bela Kovacs\\photo.jpg"_s);
    // No photo.jpg was written, so photoFound is false and the text view marks the path
    // "(missing)".
    EXPECT_FALSE(bela[u"photoFound"].toBool(true));
    EXPECT_EQ(cli({u"referees"_s, u"Bela Kovacs"_s}).out,
              u"Bela Kovacs\n\none\ntwo\n\nPhoto: referees\\Bela Kovacs\\photo.jpg (missing)\n"_s);
    // A listed file is a page without text.
    EXPECT_EQ(json({u"referees"_s, u"notes.txt"_s})[u"text"].toString(u"<none>"_s), QString());

    // A too-short name, an absent one and a relative path out of the folder all exit 1 with "no
    // referee" and the name given.
    for (const QString &name : {u"Ana"_s, u"Nobody"_s, u"..\\data"_s}) {
        const CliRun run = cli({u"referees"_s, name});
        EXPECT_EQ(run.code, 1) << name.toStdString();
        EXPECT_TRUE(run.err.contains(u"no referee "_s + name)) << run.err.toStdString();
    }
    // Without the referees folder the list is empty, and the command still succeeds.
    QDir(appPath() + u"/referees"_s).removeRecursively();
    EXPECT_EQ(json({u"referees"_s})[u"referees"].toArray(), QJsonArray());
}

// A subject's text may carry alignment lines. A subject folder without p.jpg falls back to the
// picture at the root of history.
TEST_F(ContentCliTest, HistorySubjectsWithTheirAlignmentLinesAndPictureFallback)
{
    writeFile(u"history/america.jpg"_s, "picture");
    // Europe has no p.jpg, so its page shows history\america.jpg. Its games.txt comes back
    // unchanged.
    writeFile(u"history/Europe/text.txt"_s, "C\r\nfirst\r\n\r\nsecond\r\n");
    writeFile(u"history/Europe/games.txt"_s, "1977  Montevideo\r\n1981  Madrid\r\n");
    // World's text holds the lines C, A and L. The page comes out left-aligned with only "A\r\n"
    // as text, while Europe's single C line gives centred.
    writeFile(u"history/World/text.txt"_s, "C\r\nA\r\nL\r\n");
    writeFile(u"history/World/p.jpg"_s, "picture");
    // Old has a three-character name and is left out like a short referee name. empty.txt is
    // listed, although america.jpg, also a file, is not.
    writeFile(u"history/Old/text.txt"_s, "too short a name\r\n");
    writeFile(u"history/empty.txt"_s, "");
    EXPECT_EQ(json({u"history"_s})[u"subjects"].toArray(),
              QJsonArray::fromStringList({u"empty.txt"_s, u"Europe"_s, u"World"_s}));

    const struct
    {
        QString subject;
        // QJsonValue() is null, so the empty.txt case needs the page to carry alignment as an
        // explicit null. A missing key reads back as undefined and would not compare equal.
        QJsonValue alignment;
        QString text;
        QString picture;
        QString games;
    } cases[] = {
        {u"europe"_s, u"centred"_s, u"first\r\n\r\nsecond\r\n"_s, u"history\\america.jpg"_s,
         u"1977  Montevideo\r\n1981  Madrid\r\n"_s},
        {u"World"_s, u"left"_s, u"A\r\n"_s, u"history\\World\\p.jpg"_s, QString()},
        {u"empty.txt"_s, QJsonValue(), QString(), u"history\\america.jpg"_s, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const QJsonObject page = json({u"history"_s, c.subject});
        EXPECT_EQ(page[u"alignment"], c.alignment);
        // History text keeps its final CRLF, unlike the team and referee texts.
        EXPECT_EQ(page[u"text"].toString(), c.text);
        EXPECT_EQ(page[u"picture"].toString(), c.picture);
        // Every page here has a picture, its own or the fallback, so pictureFound is true in all
        // three cases.
        EXPECT_TRUE(page[u"pictureFound"].toBool());
        EXPECT_EQ(page[u"games"].toString(), c.games);
    }
    // The text view gives the picture, the alignment, the text with its blank lines kept, and a
    // Games section after it.
    EXPECT_EQ(cli({u"history"_s, u"Europe"_s}).out,
              u"Europe\nPicture: history\\america.jpg\nAlignment: centred\n\nfirst\n\nsecond\n\nGames:\n"
              "1977  Montevideo\n1981  Madrid\n"_s);

    // A subject left out of the list cannot be opened by name either.
    const CliRun old = cli({u"history"_s, u"Old"_s});
    EXPECT_EQ(old.code, 1);
    EXPECT_TRUE(old.err.contains(u"no history subject Old"_s)) << old.err.toStdString();
}

// The ball page always has two subjects, each with a movie path and a text, even when the second
// subject's files are missing.
TEST_F(ContentCliTest, BallShowsBothSubjectsTextsJoined)
{
    // The subject text's lines are joined with nothing between them, as for teams.
    writeFile(u"stuff/roteiro.txt"_s, "abc\r\ndef\r\n");
    QFile::remove(appPath() + u"/stuff/kinas.txt"_s);
    // With both of the second subject's files removed, its text comes back empty and movieFound is
    // false.
    QFile::remove(appPath() + u"/stuff/kinas.swf"_s);
    const QJsonObject ball = json({u"ball"_s});
    EXPECT_EQ(ball[u"opening"].toString(), u"Official Match Ball"_s);
    const QJsonArray subjects = ball[u"subjects"].toArray();
    ASSERT_EQ(subjects.size(), 2);
    // Comparing whole objects also fails if a subject carries any field beyond these four.
    EXPECT_EQ(subjects[0].toObject(), (QJsonObject{{u"title"_s, u"Official Match Ball"_s},
                                                   {u"movie"_s, u"stuff\\roteiro.swf"_s},
                                                   {u"movieFound"_s, true},
                                                   {u"text"_s, u"abcdef"_s}}));
    EXPECT_EQ(subjects[1].toObject(), (QJsonObject{{u"title"_s, u"Trophalia"_s},
                                                   {u"movie"_s, u"stuff\\kinas.swf"_s},
                                                   {u"movieFound"_s, false},
                                                   {u"text"_s, QString()}}));
    // A missing movie is marked in parentheses, and each subject ends with a blank line.
    EXPECT_EQ(cli({u"ball"_s}).out,
              u"Official Match Ball (stuff\\roteiro.swf)\nabcdef\n\nTrophalia (stuff\\kinas.swf, missing)\n\n"_s);
}

// Only the leading empty lines go. Inner ones stay and the final line ending is dropped, so
// "\r\n\r\nA\r\n\r\nB\r\n" becomes "A\r\n\r\nB".
TEST_F(ContentCliTest, HelptextDropsOnlyTheLeadingEmptyLines)
{
    writeFile(u"help/credits.txt"_s, "\r\n\r\nA\r\n\r\nB\r\n");
    // A file with bare LF line endings comes back with CRLF between its lines.
    writeFile(u"help/extra.txt"_s, "Only\nLF\n");
    // schedule.txt is removed, so the topic list shows it as not found and opening it fails.
    QFile::remove(appPath() + u"/help/schedule.txt"_s);

    const QJsonObject credits = json({u"helptext"_s, u"credits"_s});
    EXPECT_EQ(credits[u"title"].toString(), u"Trophalia Ririzo Credits"_s);
    EXPECT_EQ(credits[u"file"].toString(), u"help\\credits.txt"_s);
    EXPECT_EQ(credits[u"text"].toString(), u"A\r\n\r\nB"_s);
    // The text view puts the title, the file path and a blank line before the text.
    EXPECT_EQ(cli({u"helptext"_s, u"credits"_s}).out, u"Trophalia Ririzo Credits  (help\\credits.txt)\n\nA\n\nB\n"_s);
    // A topic no caller uses has no title.
    const QJsonObject extra = json({u"helptext"_s, u"extra"_s});
    EXPECT_TRUE(extra[u"title"].isNull());
    EXPECT_EQ(extra[u"text"].toString(), u"Only\r\nLF"_s);

    // The list holds the two known topics only; extra.txt is not among them, even though it can be
    // opened by name.
    const QJsonArray topics = json({u"helptext"_s})[u"topics"].toArray();
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics[0][u"topic"].toString(), u"credits"_s);
    EXPECT_TRUE(topics[0][u"found"].toBool());
    EXPECT_EQ(topics[1][u"title"].toString(), u"Ayuda del Fixture"_s);
    EXPECT_FALSE(topics[1][u"found"].toBool(true));

    // A known topic whose file is missing exits 1 and names its backslash path, with nothing on
    // standard output.
    const CliRun missing = cli({u"helptext"_s, u"schedule"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(u"help\\schedule.txt"_s)) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());
}

// Site addresses come from the built-in list unless the settings' Websites section holds a
// non-empty value for that key.
TEST_F(ContentCliTest, SitesFollowTheSettingsFilesOverrides)
{
    const QJsonObject builtIn = json({u"sites"_s});
    const QJsonArray banners = builtIn[u"banners"].toArray();
    QStringList bannerSites;
    for (const QJsonValue &banner : banners)
        bannerSites << banner[u"site"].toString();
    // The banners come in this fixed order; the sixth, index 5, shows Picture7.
    EXPECT_EQ(bannerSites, (QStringList{u"Zindaro"_s, u"FirstSubSite"_s, u"SecondSubSite"_s, u"Forums"_s,
                                        u"DownloadZone"_s, u"Sister"_s}));
    EXPECT_EQ(banners[5][u"picture"].toString(), u"Picture7"_s);
    // With no settings, every site keeps its built-in address. toBool(true) fails unless
    // fromSettings is present and false.
    for (const QJsonValue &site : builtIn[u"sites"].toArray()) {
        EXPECT_EQ(site[u"address"], site[u"builtInAddress"]) << site[u"key"].toString().toStdString();
        EXPECT_FALSE(site[u"fromSettings"].toBool(true));
    }
    const QJsonArray makers = builtIn[u"browser"][u"makerList"].toArray();
    // The browser's maker list has six entries; the text of index 1 differs from the banner's site
    // name.
    ASSERT_EQ(makers.size(), 6);
    EXPECT_EQ(makers[1][u"itemText"].toString(), u"Zindaro Download Zone"_s);
    EXPECT_EQ(makers[5][u"itemText"].toString(), u"Forums"_s);

    // Values are saved through the same settings store the program reads, so the next command sees
    // them.
    SettingsStore settings = store();
    // The upper-case prefix is kept as typed, both in the address and in the maker list's shown
    // text.
    ASSERT_TRUE(settings.save(u"Websites"_s, u"Zindaro"_s, u"HTTP://caps.example"_s));
    ASSERT_TRUE(settings.save(u"Websites"_s, u"Organiser"_s, u"www.organiser.example"_s));
    // SisterName renames the third maker-list entry.
    ASSERT_TRUE(settings.save(u"Websites"_s, u"SisterName"_s, u"Hermanas"_s));
    // Saved as an empty string, the Forums key is treated as missing below.
    ASSERT_TRUE(settings.save(u"Websites"_s, u"Forums"_s, QString()));
    const QJsonObject sites = json({u"sites"_s});
    const QJsonObject zindaro = sites[u"sites"][0].toObject();
    EXPECT_EQ(zindaro[u"address"].toString(), u"HTTP://caps.example"_s);
    EXPECT_TRUE(zindaro[u"fromSettings"].toBool());
    // The browser opens on the first site's address from settings, exactly as saved.
    EXPECT_EQ(sites[u"browser"][u"opensOn"].toString(), u"HTTP://caps.example"_s);
    EXPECT_EQ(sites[u"browser"][u"makerList"][0][u"shown"].toString(), u"HTTP://caps.example"_s);
    // The banner opens it with a second, lower-case prefix: only "http://" exactly counts.
    EXPECT_EQ(sites[u"banners"][0][u"opened"].toString(), u"http://HTTP://caps.example"_s);
    // A banner whose address comes from the built-in list opens it unchanged, with no prefix
    // added.
    EXPECT_EQ(sites[u"banners"][1][u"opened"].toString(), sites[u"banners"][1][u"address"].toString());
    EXPECT_EQ(sites[u"browser"][u"makerList"][2][u"itemText"].toString(), u"Hermanas"_s);
    const QJsonObject organiser = sites[u"browser"][u"organiserList"][0].toObject();
    EXPECT_EQ(organiser[u"address"].toString(), u"www.organiser.example"_s);
    EXPECT_EQ(organiser[u"shown"].toString(), u"www.organiser.example"_s);
    EXPECT_EQ(builtIn[u"browser"][u"organiserList"][0][u"shown"].toString(),
              builtIn[u"browser"][u"organiserList"][0][u"address"].toString().mid(7));
    // An empty value counts as absent.
    const QJsonObject forums = sites[u"sites"][5].toObject();
    EXPECT_EQ(forums[u"key"].toString(), u"Forums"_s);
    EXPECT_FALSE(forums[u"fromSettings"].toBool(true));
    EXPECT_EQ(forums[u"address"], forums[u"builtInAddress"]);

    const CliRun text = cli({u"sites"_s});
    ASSERT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains(u"opens on: HTTP://caps.example\n"_s)) << text.out.toStdString();
    // The text view names the settings section that a value came from.
    EXPECT_TRUE(text.out.contains(u"settings [Websites]"_s)) << text.out.toStdString();
}

} // namespace
} // namespace trophalia::test
