/*
 * Checks MatchReportView::build, which turns a MatchReport and roster records into what the report
 * screen shows. Each side takes its title from the shown name upper-cased and its code from the
 * first three characters of that. Lineup places keep all eleven slots, naming a number from a
 * record of that code and number, or showing the number alone. Card markers come from the yellow
 * and red groups, with red winning. Goals and substitutions become lines in report order while the
 * score is counted per side. read parses the results file and the rosters file again on each call.
 */
#include "support/isolatedtest.h"

#include "core/info/matchreportview.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Only team code, shirt number and name are set; the rest of the record stays default.
RosterRecord player(const char *team, int number, const char *name)
{
    RosterRecord record;
    record.TeamCode = QString::fromLatin1(team);
    record.ShirtNumber = number;
    record.PlayerName = QString::fromLatin1(name);
    return record;
}

// Germany 1 to 3 and Tunisia 1, 2, 5, 14; Germany's 40 and Tunisia's 9 are in no record.
const std::vector<RosterRecord> kRosters = {
    player("GER", 1, "Keeper"),  player("GER", 2, "Back"),     player("GER", 3, "Wing"),
    player("TUN", 1, "Gardien"), player("TUN", 2, "Defenseur"), player("TUN", 5, "Milieu"),
    player("TUN", 14, "Joker"),
};

// Home 40 and away 9 have no record, 40 sits in home yellow and 9 in away red, and home 3 is in
// both yellow and red, so each marker case has a slot to test.
MatchReport report()
{
    MatchReport r;
    r.summary = u"A summary, with a comma"_s;
    r.referee = u"Ian McCrindle"_s;
    r.homeEleven = {1, 40, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    r.homeYellow = {2, 3, 40, 0, 0, 0, 0, 0, 0, 0, 0};
    r.homeRed = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.awayEleven = {1, 2, 5, 9, 0, 0, 0, 0, 0, 0, 0};
    r.awayRed = {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return r;
}

TEST(MatchReportViewTest, LineUpsKeepEveryPlaceSoEachMarkerStaysBesideItsPlayer)
{
    const MatchReportView view = MatchReportView::build(u"Germany", u"Tunisia", report(), kRosters);
    EXPECT_EQ(view.home.title, u"GERMANY"_s);
    EXPECT_EQ(view.home.code, u"GER"_s);
    EXPECT_EQ(view.away.code, u"TUN"_s);

    struct Place
    {
        const ReportSide &side;
        int slot;
        QString text;
        CardMarker card;
    };
    const Place places[] = {
        {view.home, 0, u"1-Keeper"_s, CardMarker::None},
        {view.home, 1, u"40"_s, CardMarker::Yellow}, // no record holds 40: the number alone, marker in place
        {view.home, 2, u"2-Back"_s, CardMarker::Yellow},
        {view.home, 3, u"3-Wing"_s, CardMarker::Red}, // yellow and red: red
        {view.home, 4, QString(), CardMarker::None},  // an empty place; the card groups' 0 marks nobody
        {view.away, 0, u"1-Gardien"_s, CardMarker::None},
        {view.away, 2, u"5-Milieu"_s, CardMarker::None},
        {view.away, 3, u"9"_s, CardMarker::Red},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.text.toStdString());
        // text() gives "number-name" when a record names the number, the number alone when none
        // does, and nothing for a 0.
        EXPECT_EQ(place.side.lineup[place.slot].text(), place.text);
        EXPECT_EQ(place.side.lineup[place.slot].card, place.card);
    }
    // Each place on its own line, every line after a blank one.
    EXPECT_TRUE(view.home.lineupText().startsWith(u"\r\n\r\n1-Keeper\r\n\r\n40\r\n\r\n2-Back\r\n\r\n3-Wing\r\n\r\n"_s));
    // Eleven places, each after a blank line, make 11 × 2 = 22 line ends, so empty places still
    // count.
    EXPECT_EQ(view.home.lineupText().count(u"\r\n"_s), 22);
    EXPECT_EQ(view.summary, u"A summary, with a comma"_s);
    EXPECT_EQ(view.referee, u"Ian McCrindle"_s);
}

TEST(MatchReportViewTest, GoalsAndSubstitutionsInReportOrderWithTheScoreCounted)
{
    MatchReport r = report();
    r.events = {
        {u"GER"_s, u"GOAL"_s, 2, 0, 12, u"1-0"_s},       // ordinary home goal
        {u"GER"_s, u"GOAL"_s, 0, 3, 30, u"1-1"_s},       // own goal by a home player: counts for Tunisia
        {u"TUN"_s, u"SUB"_s, 5, 14, 46, QString()},      // 14 comes on for 5
        {u"TUN"_s, u"GOAL"_s, 9, 0, 60, u"1-2, header"_s}, // a scorer no record holds still counts
        {u"TUN"_s, u"SUB"_s, 2, 33, 70, u"injury"_s},    // the incoming number is in no record
        {u"XYZ"_s, u"GOAL"_s, 1, 0, 80, QString()},      // neither side: a line, no goal
        {u"GER"_s, u"GOAL"_s, 0, 0, 85, QString()},      // no scorer at all: nothing
    };
    const MatchReportView view = MatchReportView::build(u"Germany", u"Tunisia", r, kRosters);
    // Home has only the 12' goal. The 30' own goal by Germany's 3 goes to Tunisia and, with the
    // 60' goal, makes 2. The XYZ and scorerless lines count for nobody.
    EXPECT_EQ(view.home.goals, 1);
    EXPECT_EQ(view.away.goals, 2);
    // Each line reads " minute' - name (team) - note". When first is 0 and second is not, second
    // is the own-goal scorer, and a number with no record shows as "#" and the number.
    EXPECT_EQ(view.goalsText(), u"Goals :\r\n"
                                "\r\n 12' - Back (GER) - 1-0"
                                "\r\n 30' - Wing (GER) Own goal - 1-1"
                                "\r\n 60' - #9 (TUN) - 1-2, header"
                                "\r\n 80' - #1 (XYZ) - "_s);
    // A substitution reads "second for first", the number coming on and then the one going off.
    EXPECT_EQ(view.substitutionsText(), u"Substitutions :\r\n"
                                        "\r\n 46' - Joker for Milieu (TUN) - "
                                        "\r\n 70' - #33 for Defenseur (TUN) - injury"_s);
}

TEST(MatchReportViewTest, ASideIsNamedAsShownAndTheLastRecordOfANumberNamesIt)
{
    MatchReport r;
    r.homeEleven[0] = 7;
    r.events = {{u"JAP"_s, u"GOAL"_s, 7, 0, 3, QString()}};
    // Two records hold JAP 7, and the later one, "Second", names the player.
    const std::vector<RosterRecord> rosters = {player("JAP", 7, "First"), player("JAP", 7, "Second"),
                                               player("jap", 8, "Lower")};
    // "japan" as shown: the code is the upper-cased first three characters.
    const MatchReportView view = MatchReportView::build(u"japan", u"Greece", r, rosters);
    EXPECT_EQ(view.home.title, u"JAPAN"_s);
    EXPECT_EQ(view.home.lineup[0].text(), u"7-Second"_s);
    ASSERT_EQ(view.goals.size(), 1u);
    // The goal list names the scorer by the same last-record rule.
    EXPECT_EQ(view.goals[0].player, u"Second"_s);
    EXPECT_EQ(view.home.goals, 1);
    EXPECT_EQ(view.away.goals, 0);
}

class MatchReportViewFileTest : public IsolatedTest
{
};

TEST_F(MatchReportViewFileTest, ReadsTheReportAndTheRostersAfreshAndNothingForAMissingReport)
{
    // With no results file there is no view at all.
    EXPECT_FALSE(MatchReportView::read(appFolder(), u"Germany", u"Tunisia", u"Ger-Tun-gr.html").has_value());

    // The folder and file are written in other letter case than asked for and are still found.
    writeFile(u"Results/GER-TUN-GR.HTML"_s, "Summary\r\n\"Ref\"\r\n2,1,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "0,0,0,0,0,0,0,0,0,0,0\r\n"
                                            "\"GER\",\"GOAL\",2,0,5,\"1-0\"\r\n");
    auto view = MatchReportView::read(appFolder(), u"Germany", u"Tunisia", u"Ger-Tun-gr.html");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->home.lineup[0].text(), u"2"_s); // no rosters file: numbers alone
    EXPECT_EQ(view->home.goals, 1);

    writeFile(u"data/rosters.txt"_s, "\"GER\",2,\"Back\",\"DF\",\"01/01/1980\",180,80,10,\"Club\",0,0,0,0,0\r\n");
    // Reading again picks up the rosters file added since, so nothing is kept between calls.
    view = MatchReportView::read(appFolder(), u"Germany", u"Tunisia", u"Ger-Tun-gr.html");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->home.lineup[0].text(), u"2-Back"_s);
    EXPECT_EQ(view->goalsText(), u"Goals :\r\n\r\n 5' - Back (GER) - 1-0"_s);
}

TEST(MatchReportViewTest, ShippedSemifinalReportAddsUpToItsSummary)
{
    // This reads the content kept with the sources, not the test folder.
    const AppFolder content(QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s);
    const auto view = MatchReportView::read(content, u"Argentina", u"Japan", u"Arg-Jap-se.html");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->home.goals, 2);
    EXPECT_EQ(view->away.goals, 1);
    EXPECT_EQ(view->referee, u"Ian McCrindle"_s);
    // Every number in both lineups of that report has a roster record.
    for (const ReportSide *side : {&view->home, &view->away}) {
        for (const LineupLine &line : side->lineup)
            EXPECT_TRUE(line.name.has_value()) << side->code.toStdString() << " " << line.number;
    }
    EXPECT_EQ(view->away.lineup[3].card, CardMarker::Yellow); // Japan's 4
    EXPECT_EQ(view->substitutions.size(), 5u);
}

} // namespace
} // namespace trophalia::test
