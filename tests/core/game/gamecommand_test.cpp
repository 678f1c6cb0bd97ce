/*
 * Tests gameCommand, which turns a match and stored game options into a program path and an
 * argument list. It also tests windowsCommandLine, which joins arguments into one Windows command
 * line, and GameOptions::read from settings. defaults and germanyGreece build the example that
 * each case starts from. Each test varies the inputs and checks the text, the argument list or the
 * joined line.
 */
#include "support/isolatedtest.h"

#include "core/game/gamecommand.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The tail starts with a space so it can be appended to the text. Every variation still ends with
// it.
const QString kSituation = u" SITUATION/AWAY_SCORE=2 SITUATION/HOME_SCORE=0 SITUATION/TIME_LEFT=10 SITUATION/HALF=1 "
                           "SITUATION/TIEMODE=1 SITUATION/AWAY_RED=0 SITUATION/HOME_RED=0 SITUATION/AWAY_YELLOW=0 "
                           "SITUATION/HOME_YELLOW=0"_s;

GameOptions defaults()
{
    // These are the same values GameOptions::read gives for empty settings.
    return {u"0"_s, u"640x480x16"_s, u"0"_s, u"0"_s, u"2"_s, u"0"_s};
}

// The hour defaults to "20", which gives STADIUM_MODEL=399 for Luz in the example.
MatchSetup germanyGreece(const QString &hour = u"20"_s)
{
    MatchSetup match;
    match.home = u"Germany"_s;
    match.away = u"Greece"_s;
    match.stadium = u"Luz"_s;
    match.hour = hour;
    return match;
}

TEST(GameCommand, TheLaunchersExampleWordForWord)
{
    const GameCommand command = gameCommand(u"C:\\Games\\Euro"_s, germanyGreece(), defaults());
    const QString expected = u"C:\\Games\\Euro\\Euro2004.exe - SIDE_SELECT=-h skip_fe=1 windowed=0 EURO_SKIP_INTRO=1 "
                             "HOME_TEAM=1337 AWAY_TEAM=1338 STADIUM_MODEL=399 RESOLUTION=640x480x16 RENDER_QUALITY=0 "
                             "OPTIONS/HALF_LENGTH=2 OPTIONS/CAMERA=1 OPTIONS/DIFFICULTY_LEVEL=0 HOME_KIT=0 AWAY_KIT=0"_s
        + kSituation;
    EXPECT_EQ(command.text(), expected);
    // Wine joins the arguments back into the same command line for the game.
    EXPECT_EQ(windowsCommandLine(command.programAndArguments()), expected);
    EXPECT_EQ(command.program, u"C:\\Games\\Euro\\Euro2004.exe"_s);
    // The program stays apart from the arguments, and the first argument is a lone dash.
    EXPECT_EQ(command.arguments.first(), u"-"_s);
    EXPECT_EQ(command.arguments.last(), u"SITUATION/HOME_YELLOW=0"_s);
}

// Each case changes the example in one way and names the part of the command line it must give.
TEST(GameCommand, EachInputReachesItsPart)
{
    struct Case
    {
        const char *what;
        std::function<void(MatchSetup &, GameOptions &)> change;
        QString part;
    };
    // For Luz, the hours 17, 09 and the non-number xx give 396, 18 gives 398, and 20 and 21 give
    // 399. An unknown stadium gives -2 in the afternoon, an empty value at six and 1 in the
    // evening. Names match only with their exact case, and an unmatched one leaves its value
    // empty. A stored camera of 0 gives 1, "02" gives 5, 3 gives 7 and 4 gives 8. Any other camera
    // gives an empty value.
    const Case cases[] = {
        {"afternoon kick-off", [](MatchSetup &m, GameOptions &) { m.hour = u"17"_s; }, u" STADIUM_MODEL=396 "_s},
        {"kick-off at six", [](MatchSetup &m, GameOptions &) { m.hour = u"18"_s; }, u" STADIUM_MODEL=398 "_s},
        {"evening kick-off", [](MatchSetup &m, GameOptions &) { m.hour = u"21"_s; }, u" STADIUM_MODEL=399 "_s},
        {"hour with a leading zero", [](MatchSetup &m, GameOptions &) { m.hour = u"09"_s; }, u" STADIUM_MODEL=396 "_s},
        {"hour that is no number", [](MatchSetup &m, GameOptions &) { m.hour = u"xx"_s; }, u" STADIUM_MODEL=396 "_s},
        {"the accented stadium", [](MatchSetup &m, GameOptions &) { m.stadium = u"Faro-Loul\u00e9"_s; },
         u" STADIUM_MODEL=383 "_s},
        {"unknown teams, morning, unknown stadium",
         [](MatchSetup &m, GameOptions &) {
             m.home = u"Argentina"_s;
             m.away = u"Brazil"_s;
             m.stadium = u"Frankfurt"_s;
             m.hour = u"15"_s;
         },
         u" HOME_TEAM= AWAY_TEAM= STADIUM_MODEL=-2 "_s},
        {"unknown stadium at six",
         [](MatchSetup &m, GameOptions &) {
             m.stadium = u"Frankfurt"_s;
             m.hour = u"18"_s;
         },
         u" STADIUM_MODEL= RESOLUTION="_s},
        {"unknown stadium in the evening",
         [](MatchSetup &m, GameOptions &) {
             m.stadium = u"Frankfurt"_s;
             m.hour = u"21"_s;
         },
         u" STADIUM_MODEL=1 "_s},
        {"names match with their letter case",
         [](MatchSetup &m, GameOptions &) {
             m.home = u"germany"_s;
             m.stadium = u"luz"_s;
         },
         u" HOME_TEAM= AWAY_TEAM=1338 STADIUM_MODEL=1 "_s},
        {"the longest identifier", [](MatchSetup &m, GameOptions &) { m.away = u"Netherlands"_s; },
         u" AWAY_TEAM=105035 "_s},
        {"camera TELEVISION", [](MatchSetup &, GameOptions &o) { o.camera = u"3"_s; }, u" OPTIONS/CAMERA=7 "_s},
        {"camera TELEVISION 2", [](MatchSetup &, GameOptions &o) { o.camera = u"4"_s; }, u" OPTIONS/CAMERA=8 "_s},
        {"camera out of the list", [](MatchSetup &, GameOptions &o) { o.camera = u"9"_s; }, u" OPTIONS/CAMERA= "_s},
        {"camera below the list", [](MatchSetup &, GameOptions &o) { o.camera = u"-1"_s; }, u" OPTIONS/CAMERA= "_s},
        {"camera that is no number", [](MatchSetup &, GameOptions &o) { o.camera = u"2x"_s; }, u" OPTIONS/CAMERA= "_s},
        {"camera compared as a number", [](MatchSetup &, GameOptions &o) { o.camera = u"02"_s; },
         u" OPTIONS/CAMERA=5 "_s},
        {"the away side", [](MatchSetup &m, GameOptions &) { m.userControlsHome = false; }, u" SIDE_SELECT=-a "_s},
        {"kits", [](MatchSetup &m, GameOptions &) { m.homeKit = 1; m.awayKit = -1; }, u" HOME_KIT=1 AWAY_KIT=-1 "_s},
        {"options as stored",
         [](MatchSetup &, GameOptions &o) {
             o.windowed = u"1"_s;
             o.resolution = u"1600x1200x32"_s;
             o.detail = u"2"_s;
             o.half = u"45"_s;
             o.level = u"3"_s;
         },
         u" windowed=1 EURO_SKIP_INTRO=1 HOME_TEAM=1337 AWAY_TEAM=1338 STADIUM_MODEL=399 RESOLUTION=1600x1200x32 "
         "RENDER_QUALITY=2 OPTIONS/HALF_LENGTH=45 OPTIONS/CAMERA=1 OPTIONS/DIFFICULTY_LEVEL=3 "_s},
    };
    for (const Case &c : cases) {
        MatchSetup match = germanyGreece();
        GameOptions options = defaults();
        c.change(match, options);
        // Each part is searched with its surrounding spaces or the next key, so it cannot match
        // inside another value.
        const QString text = gameCommand(u"C:\\Games\\Euro"_s, match, options).text();
        EXPECT_TRUE(text.contains(c.part)) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(kSituation)) << c.what;
    }
}

TEST(GameCommand, StoredOptionsStayOneArgumentWhateverTheyHold)
{
    GameOptions options = defaults();
    // These texts hold spaces, shell characters, an extra key, quotes and backslashes. The
    // argument count must equal that of the default command, so none of them was split.
    options.resolution = u"800x600 x16; rm -rf ~ $(reboot) `id`"_s;
    options.half = u"10 OPTIONS/CAMERA=2"_s;
    options.windowed = u"say \"hi\\\" now\\"_s;
    const GameCommand command = gameCommand(u"C:\\Program Files\\EA SPORTS\\Euro 2004"_s, germanyGreece(), options);

    EXPECT_EQ(command.arguments.size(), gameCommand(u"C:"_s, germanyGreece(), defaults()).arguments.size());
    EXPECT_TRUE(command.arguments.contains(u"RESOLUTION=800x600 x16; rm -rf ~ $(reboot) `id`"_s));
    EXPECT_TRUE(command.arguments.contains(u"OPTIONS/HALF_LENGTH=10 OPTIONS/CAMERA=2"_s));
    EXPECT_TRUE(command.arguments.contains(u"windowed=say \"hi\\\" now\\"_s));

    // The game gets each of them back as one argument: quoted, its quotes escaped.
    const QString line = windowsCommandLine(command.programAndArguments());
    // The program path holds spaces, so it is quoted whole.
    EXPECT_TRUE(line.startsWith(u"\"C:\\Program Files\\EA SPORTS\\Euro 2004\\Euro2004.exe\" - SIDE_SELECT=-h"_s)) << line.toStdString();
    EXPECT_TRUE(line.contains(u" \"windowed=say \\\"hi\\\\\\\" now\\\\\" EURO_SKIP_INTRO=1 "_s)) << line.toStdString();
    EXPECT_TRUE(line.contains(u" \"RESOLUTION=800x600 x16; rm -rf ~ $(reboot) `id`\" RENDER_QUALITY=0 "_s));
    // The extra key stays inside its quoted argument, and the real camera argument follows it.
    EXPECT_TRUE(line.contains(u" \"OPTIONS/HALF_LENGTH=10 OPTIONS/CAMERA=2\" OPTIONS/CAMERA=1 "_s));
}

TEST(GameCommand, WindowsCommandLineQuotesOnlyWhatWouldSplit)
{
    // An argument is quoted only when it is empty or holds a space, a tab or a quote.
    const struct
    {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{u"a"_s, u"b=c"_s}, u"a b=c"_s},
        {{u"a"_s, u""_s, u"b"_s}, u"a \"\" b"_s},
        {{u"tab\there"_s}, u"\"tab\there\""_s},
        {{u"C:\\dir\\"_s}, u"C:\\dir\\"_s},                 // backslashes alone stay as they are
        {{u"C:\\my dir\\"_s}, u"\"C:\\my dir\\\\\""_s},    // but not before the closing quote
        {{u"a\\\"b"_s}, u"\"a\\\\\\\"b\""_s},               // a\"b
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowsCommandLine(c.arguments), c.line) << c.arguments.join(u'|').toStdString();
}

class GameOptionsTest : public IsolatedTest
{
};

TEST_F(GameOptionsTest, ReadsTheStoredTextsWithTheirDefaults)
{
    SettingsStore settings = store();
    // The settings are empty here, so each field takes its default.
    const GameOptions empty = GameOptions::read(settings);
    EXPECT_EQ(empty.camera, u"0"_s);
    EXPECT_EQ(empty.resolution, u"640x480x16"_s);
    EXPECT_EQ(empty.detail, u"0"_s);
    EXPECT_EQ(empty.level, u"0"_s);
    EXPECT_EQ(empty.half, u"2"_s);
    EXPECT_EQ(empty.windowed, u"0"_s);

    // Section and key are written in other cases than the reader's, and both values are still read
    // back.
    settings.save(u"options"_s, u"camera"_s, u"3"_s);
    settings.save(u"OPTIONS"_s, u"HALF"_s, u""_s);
    const GameOptions stored = GameOptions::read(settings);
    EXPECT_EQ(stored.camera, u"3"_s);
    EXPECT_EQ(stored.half, QString()); // an empty text is a value, not the default
}

} // namespace
} // namespace trophalia::test
