/*
 * Checks MatchReport, read from a results file laid out as a summary line, a quoted referee line,
 * six lines of eleven shirt numbers, then event lines of quoted team, quoted kind, two numbers, a
 * minute and a quoted note. parse fills the groups in line order: home eleven first, away eleven
 * second, and the third, fifth and sixth lines give home yellow, home red and away red. Only the
 * first 51 event lines are looked at, and of those only GOAL and SUB are kept. read finds the
 * named file under results whatever its letter case.
 */
#include "support/isolatedtest.h"

#include "core/info/matchreport.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

QByteArray groupsLines()
{
    return "1,2,3,4,5,6,7,8,9,10,11\r\n"
           "1,3,4,5,6,7,8,9,10,11,14\r\n"
           "4,0,0,0,0,0,0,0,0,0,0\r\n"
           "0,0,0,0,0,0,0,0,0,0,0\r\n"
           "0,0,0,0,0,0,0,0,0,0,0\r\n"
           "6,0,0,0,0,0,0,0,0,0,0\r\n";
}

// For i = 50 this gives a goal by 11 in minute 50 with the note "e50".
QByteArray eventLine(int i)
{
    return "\"GER\",\"GOAL\"," + QByteArray::number(i % 20 + 1) + ",0," + QByteArray::number(i) + ",\"e" +
           QByteArray::number(i) + "\"\r\n";
}

TEST(MatchReportTest, FileNameTakesThreeCharactersAsTheyStand)
{
    // Each name gives its first three characters as typed and the stage a two-letter ending; "Ab"
    // and the empty name are used whole.
    EXPECT_EQ(matchReportFileName(u"Argentina", u"Japan", ReportStage::SemiFinal), u"Arg-Jap-se.html"_s);
    EXPECT_EQ(matchReportFileName(u"GERMANY", u"greece", ReportStage::Group), u"GER-gre-gr.html"_s);
    EXPECT_EQ(matchReportFileName(u"Brazil", u"Mexico", ReportStage::QuarterFinal), u"Bra-Mex-qu.html"_s);
    EXPECT_EQ(matchReportFileName(u"Brazil", u"Mexico", ReportStage::Final), u"Bra-Mex-fi.html"_s);
    EXPECT_EQ(matchReportFileName(u"Ab", u"", ReportStage::Final), u"Ab--fi.html"_s);
}

TEST(MatchReportTest, ReadsSummaryRefereeGroupsAndEvents)
{
    // The summary is one raw line, so its quotes and commas stay as they are.
    const QByteArray bytes = "Un partido duro, \"muy\" duro, en Colonia\r\n"
                             "\"Kofi Mensah Adjei\"\r\n" + groupsLines() +
                             "\"GER\",\"GOAL\",9,0,12,\"1-0, header\"\r\n"
                             "\"TUN\",\"CARD\",4,0,30,\"\"\r\n"
                             "\"TUN\",\"GOAL\",0,5,44,\"2-0\"\r\n"
                             "\"GER\",\"SUB\",11,14,70,\"\"\r\n";
    const MatchReport report = MatchReport::parse(bytes);
    EXPECT_EQ(report.summary, u"Un partido duro, \"muy\" duro, en Colonia"_s);
    EXPECT_EQ(report.referee, u"Kofi Mensah Adjei"_s);
    EXPECT_EQ(report.homeEleven, (ShirtGroup{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(report.awayEleven[10], 14);
    EXPECT_EQ(report.homeYellow[0], 4);
    EXPECT_EQ(report.awayRed[0], 6);
    // An all-zero line equals an empty ShirtGroup.
    EXPECT_EQ(report.homeRed, ShirtGroup{});

    // The card event keeps its place among the 51 but is left out.
    ASSERT_EQ(report.events.size(), 3u);
    EXPECT_EQ(report.events[0], (MatchEvent{u"GER"_s, u"GOAL"_s, 9, 0, 12, u"1-0, header"_s}));
    EXPECT_EQ(report.events[1], (MatchEvent{u"TUN"_s, u"GOAL"_s, 0, 5, 44, u"2-0"_s}));
    EXPECT_TRUE(report.events[2].isSubstitution());
    // For a SUB, second holds the other number of the change, here 14.
    EXPECT_EQ(report.events[2].second, 14);
}

TEST(MatchReportTest, OnlyTheFirstFiftyOneEventPlacesAreRead)
{
    QByteArray bytes = "s\n\"r\"\n" + groupsLines();
    for (int i = 0; i < 53; ++i)
        bytes += eventLine(i);
    const MatchReport report = MatchReport::parse(bytes);
    ASSERT_EQ(report.events.size(), 51u);
    // 53 lines are written and places 0 to 50 are kept, so the last note is "e50".
    EXPECT_EQ(report.events.back().note, u"e50"_s);

    // Other kinds count among the 51 places.
    QByteArray withCards = "s\n\"r\"\n" + groupsLines() + "\"GER\",\"CARD\",4,0,1,\"\"\r\n";
    for (int i = 0; i < 51; ++i)
        withCards += eventLine(i);
    // The CARD takes the first place, leaving 50 of the 51 for goals.
    EXPECT_EQ(MatchReport::parse(withCards).events.size(), 50u);
}

TEST(MatchReportTest, KindsAreUpperCaseOnlyAndShortFilesReadAsEmpty)
{
    const QByteArray bytes = "s\r\n\"r\"\r\n" + groupsLines() + "\"GER\",\"goal\",9,0,12,\"\"\r\n"
                                                                 "\"GER\",\"Sub\",9,12,60,\"\"\r\n";
    // "goal" and "Sub" miss the upper-case kinds, so nothing is kept.
    EXPECT_TRUE(MatchReport::parse(bytes).events.empty());

    // A file cut inside the groups: the rest reads as 0; a half event keeps what it has.
    const MatchReport cut = MatchReport::parse("only a summary\r\n\"Ref\"\r\n1,2,3");
    EXPECT_EQ(cut.referee, u"Ref"_s);
    EXPECT_EQ(cut.homeEleven[2], 3);
    EXPECT_EQ(cut.homeEleven[3], 0);
    EXPECT_TRUE(cut.events.empty());

    const MatchReport half = MatchReport::parse("s\r\n\"r\"\r\n" + groupsLines() + "\"MEX\",\"GOAL\",10");
    ASSERT_EQ(half.events.size(), 1u);
    // The missing fields read as 0, yet the event is kept.
    EXPECT_EQ(half.events[0].first, 10);
    EXPECT_EQ(half.events[0].minute, 0);

    const MatchReport empty = MatchReport::parse("");
    EXPECT_TRUE(empty.summary.isEmpty());
    EXPECT_TRUE(empty.events.empty());
}

TEST(MatchReportTest, SummaryLineEndsAtAnyLineEnd)
{
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        // Byte 0xE9 reads as é, and the referee and groups still line up after each kind of line
        // end.
        const MatchReport report = MatchReport::parse("Resumen \xe9pico" + end + "\"Ref\"" + end + groupsLines());
        EXPECT_EQ(report.summary, u"Resumen épico"_s);
        EXPECT_EQ(report.referee, u"Ref"_s);
        EXPECT_EQ(report.awayEleven[1], 3);
    }
}

TEST(MatchReportTest, SixteenBitNumbersOutOfRangeReadAsZero)
{
    const MatchReport report =
        MatchReport::parse("s\r\n\"r\"\r\n" + groupsLines() + "\"GER\",\"SUB\",40000,-32768,32767,\"\"\r\n");
    ASSERT_EQ(report.events.size(), 1u);
    // 40000 lies outside 16 bits and reads as 0, while both ends of the range stay.
    EXPECT_EQ(report.events[0].first, 0);
    EXPECT_EQ(report.events[0].second, -32768);
    EXPECT_EQ(report.events[0].minute, 32767);
}

class MatchReportFolderTest : public IsolatedTest
{
};

TEST_F(MatchReportFolderTest, ReadsFromResultsAndNothingWhenMissing)
{
    EXPECT_FALSE(MatchReport::read(appFolder(), u"Ger-Tun-gr.html").has_value());
    // The file is written in other letter case than asked for and is still found.
    writeFile(u"results/ger-tun-GR.html"_s, "Hola\r\n\"Ref\"\r\n" + groupsLines());
    const auto report = MatchReport::read(appFolder(), u"Ger-Tun-gr.html");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->summary, u"Hola"_s);
}

} // namespace
} // namespace trophalia::test
