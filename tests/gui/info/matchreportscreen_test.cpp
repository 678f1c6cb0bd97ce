/*
 * Tests the match report window that openMatchReport brings up, first on the shipped reports, then
 * on a hand-written roster and report, on damaged report files, and when a second report is
 * opened. The fixture registers the report with CloseAndReopen, so each open builds a new window
 * and the old one is deleted later. The helpers look up whatever report window the navigator holds
 * now. From it they read labels and text boxes and fetch a card marker by side and line.
 */
#include "browserscreenfixture.h"

#include "gui/info/openers.h"
#include "gui/info/shapemarker.h"
#include "gui/player/movieplayer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class MatchReportScreenTest : public BrowserScreenTest
{
protected:
    // The window is looked up on every call, so after a replacement the helpers read the new
    // report.
    MatchReportScreen *report() { return navigator.window<MatchReportScreen>(Windows::MatchReport); }

    QString text(const char *name) { return control<QLabel>(report(), name)->text(); }
    QString box(const char *name) { return control<QPlainTextEdit>(report(), name)->toPlainText(); }

    ShapeMarker *marker(bool home, int slot)
    {
        const QList<ShapeMarker *> &markers = home ? report()->homeMarkers() : report()->awayMarkers();
        // Home markers are all named Shape5 and away markers Shape6, so this check catches a
        // marker taken from the wrong side.
        EXPECT_EQ(markers[slot]->objectName(), home ? u"Shape5"_s : u"Shape6"_s);
        return markers[slot];
    }
};

TEST_F(MatchReportScreenTest, ShippedGroupAndSemifinalReportsShowTheirMatch)
{
    ScreenContext &screens = open(shippedContent());
    struct Case
    {
        QString home, away, city;
        ReportStage stage;
        QString homeGoals, awayGoals, referee, firstHomeLine, firstGoal;
    };
    // The group case leaves the score fields empty, which skips the match-specific checks below.
    const Case cases[] = {
        {u"Argentina"_s, u"Japan"_s, u"Hanover"_s, ReportStage::SemiFinal, u"2"_s, u"1"_s, u"Ian McCrindle"_s,
         u"1-Gonzalo Villafa\u00f1e"_s, u" 35' - Hern\u00e1n Gal\u00edndez (ARG) - 1-0"_s},
        {u"Germany"_s, u"Argentina"_s, u"Leipzig"_s, ReportStage::Group, QString(), QString(), QString(), QString(),
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.home.toStdString());
        ASSERT_TRUE(openMatchReport(screens, nullptr, c.home, c.away, c.city, c.stage));
        ASSERT_NE(report(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(report()));
        EXPECT_EQ(report()->windowTitle(), u"Match Report"_s);
        EXPECT_TRUE(report()->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(text("Label1"), c.home.toUpper());
        EXPECT_EQ(text("Label2"), c.away.toUpper());
        EXPECT_FALSE(control<QLabel>(report(), "Image1")->pixmap().isNull());
        EXPECT_FALSE(control<QLabel>(report(), "Image2")->pixmap().isNull());
        EXPECT_TRUE(control<MoviePlayer>(report(), "flash1")->hasMovie());
        EXPECT_TRUE(box("Text1").startsWith(u"Goals :\n"_s));
        EXPECT_TRUE(box("Text2").startsWith(u"Substitutions :\n"_s));
        // Eleven named players a side, each after a blank line.
        for (const char *lineup : {"Label3", "Label4"}) {
            const QStringList lines = text(lineup).split(u'\n');
            EXPECT_EQ(lines.size(), 23);
            for (int i = 0; i < 11; ++i)
                EXPECT_TRUE(lines[2 + 2 * i].contains(u'-')) << lineup << " " << lines[2 + 2 * i].toStdString();
        }
        if (c.homeGoals.isEmpty())
            continue;
        EXPECT_EQ(text("Label5"), c.homeGoals);
        EXPECT_EQ(text("Label6"), c.awayGoals);
        EXPECT_EQ(text("Label9"), c.referee);
        EXPECT_EQ(text("Label3").split(u'\n')[2], c.firstHomeLine);
        EXPECT_EQ(box("Text1").split(u'\n')[2], c.firstGoal);
        EXPECT_TRUE(box("Text3").startsWith(u"A great semifinal in Hanover."_s));
        // Away slot 3 is Japan's fourth line, which is expected to carry a yellow card.
        EXPECT_TRUE(marker(false, 3)->isVisibleTo(report())); // Japan's 4, booked
        EXPECT_EQ(marker(false, 3)->fillColor(), MatchReportScreen::kYellowCard);
        EXPECT_FALSE(marker(false, 0)->isVisibleTo(report()));
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Tunisia at home to Germany: a red card, a second yellow, an own goal, a shirt number no roster
// holds, a card event (ignored) and a substitution.
const QByteArray kRosters = "\"TUN\",1,\"Gardien\",\"GK\",\"\",0,0,0,\"\",0,0,0,0,0\r\n"
                            "\"TUN\",4,\"Stoppeur\",\"DF\",\"\",0,0,0,\"\",0,0,0,0,0\r\n"
                            "\"TUN\",6,\"Milieu\",\"MD\",\"\",0,0,0,\"\",0,0,0,0,0\r\n"
                            "\"GER\",1,\"Torwart\",\"GK\",\"\",0,0,0,\"\",0,0,0,0,0\r\n"
                            "\"GER\",9,\"St\xfcrmer\",\"FW\",\"\",0,0,0,\"\",0,0,0,0,0\r\n"
                            "\"GER\",14,\"Joker\",\"FW\",\"\",0,0,0,\"\",0,0,0,0,0\r\n";
// The report is a summary line and the quoted referee, then six rows of numbers. The first two
// rows are the home and away lineups. The rows holding 4,6 and then 6,77 give the home card
// markers checked below. Next come the events, each a team, a kind, two shirt numbers, the minute
// and the score. Roster names are read as Latin-1, so byte 0xFC becomes ü.
const QByteArray kReport = "Ein hartes Spiel, \"wirklich\"\r\n"
                           "\"Referee\"\r\n"
                           "1,77,4,6,0,0,0,0,0,0,0\r\n"
                           "1,9,0,0,0,0,0,0,0,0,0\r\n"
                           "4,6,0,0,0,0,0,0,0,0,0\r\n"
                           "0,0,0,0,0,0,0,0,0,0,0\r\n"
                           "6,77,0,0,0,0,0,0,0,0,0\r\n"
                           "0,0,0,0,0,0,0,0,0,0,0\r\n"
                           "\"TUN\",\"GOAL\",0,4,20,\"0-1\"\r\n"
                           "\"TUN\",\"CARD\",6,0,30,\"\"\r\n"
                           "\"GER\",\"GOAL\",9,0,50,\"0-2\"\r\n"
                           "\"GER\",\"SUB\",9,14,70,\"\"\r\n";

TEST_F(MatchReportScreenTest, RedCardsOwnGoalsAndUnknownNumbers)
{
    writeFile(u"data/rosters.txt"_s, kRosters);
    writeFile(u"results/Tun-Ger-gr.html"_s, kReport);
    ScreenContext &screens = open();
    ASSERT_TRUE(openMatchReport(screens, nullptr, u"Tunisia"_s, u"Germany"_s, u"Nowhere"_s, ReportStage::Group));
    ASSERT_NE(report(), nullptr);

    EXPECT_EQ(text("Label5"), u"0"_s);
    EXPECT_EQ(text("Label6"), u"2"_s); // the own goal and Germany's goal
    // The home lineup row 1,77,4,6 shows as 1-Gardien, then a bare 77 because no roster holds that
    // number, then 4-Stoppeur and 6-Milieu. The seven zeros give empty lines.
    EXPECT_EQ(text("Label3"), u"\n\n1-Gardien\n\n77\n\n4-Stoppeur\n\n6-Milieu\n\n\n\n\n\n\n\n\n\n\n\n\n\n"_s);
    // The Tunisian goal has 0 as the scorer and 4 in the next field, and is written as an own goal
    // by Stoppeur. The CARD event adds nothing here.
    EXPECT_EQ(box("Text1"), u"Goals :\n\n 20' - Stoppeur (TUN) Own goal - 0-1\n 50' - St\u00fcrmer (GER) - 0-2"_s);
    // The substitution has an empty score field, which leaves the text ending in " - ".
    EXPECT_EQ(box("Text2"), u"Substitutions :\n\n 70' - Joker for St\u00fcrmer (GER) - "_s);
    EXPECT_EQ(box("Text3"), u"Ein hartes Spiel, \"wirklich\""_s);

    struct Marker
    {
        int slot;
        bool shown;
        QColor color;
    };
    const Marker markers[] = {
        {0, false, QColor()},
        {1, true, MatchReportScreen::kRedCard},    // 77, in no roster: still marked, on its own line
        {2, true, MatchReportScreen::kYellowCard}, // 4
        {3, true, MatchReportScreen::kRedCard},    // 6: yellow and red
        {4, false, QColor()},
    };
    for (const Marker &m : markers) {
        SCOPED_TRACE(m.slot);
        ShapeMarker *shape = marker(true, m.slot);
        EXPECT_EQ(shape->isVisibleTo(report()), m.shown);
        if (m.shown) {
            EXPECT_EQ(shape->fillColor(), m.color);
        }
    }
    // Each marker stands beside its own line: line i on text row 2 + 2 i.
    const int row = control<QLabel>(report(), "Label3")->fontMetrics().lineSpacing();
    // Slot 3 sits on text row 8 and slot 1 on text row 4, so their centres are expected to be
    // exactly 4 line spacings apart.
    EXPECT_EQ(marker(true, 3)->geometry().center().y() - marker(true, 1)->geometry().center().y(), 4 * row);
    // The test folder holds no movie for this match, so none is loaded.
    EXPECT_FALSE(control<MoviePlayer>(report(), "flash1")->hasMovie());
}

TEST_F(MatchReportScreenTest, DamagedReportsStillOpenWithWhatTheyHold)
{
    writeFile(u"data/rosters.txt"_s, kRosters);
    // The cases are: an empty file, a summary only, a report cut before its first all-zero row,
    // 5000 bare line breaks, and an overflowing number next to a negative one.
    const QByteArray cases[] = {
        QByteArray(),
        "Only the summary",
        kReport.left(kReport.indexOf("0,0,0,0,0,0,0,0,0,0,0")),
        QByteArray(5000, '\n'),
        "S\r\n\"R\"\r\n1,99999999999999999999,-5\r\n",
    };
    ScreenContext &screens = open();
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        // Each case overwrites the same file, Tun-Ger-gr.html, before the report is opened again.
        writeFile(u"results/Tun-Ger-gr.html"_s, bytes);
        ASSERT_TRUE(openMatchReport(screens, nullptr, u"Tunisia"_s, u"Germany"_s, u"..\\..\\etc"_s, ReportStage::Group));
        ASSERT_NE(report(), nullptr);
        EXPECT_EQ(text("Label1"), u"TUNISIA"_s);
        EXPECT_EQ(text("Label5"), u"0"_s);
        EXPECT_EQ(text("Label6"), u"0"_s);
        EXPECT_TRUE(box("Text1").startsWith(u"Goals :"_s));
    }
    // The last one: a number too large reads as 0, an empty place; a negative one has no name.
    EXPECT_TRUE(text("Label3").startsWith(u"\n\n1-Gardien\n\n\n\n-5\n"_s)) << text("Label3").toStdString();
}

TEST_F(MatchReportScreenTest, ASecondReportReplacesTheOneOnScreen)
{
    ScreenContext &screens = open(shippedContent());
    ASSERT_TRUE(openMatchReport(screens, nullptr, u"Argentina"_s, u"Japan"_s, u"Hanover"_s, ReportStage::SemiFinal));
    // The QPointer becomes null once the first window is deleted, which is what the check after
    // settle() relies on.
    QPointer<MatchReportScreen> first = report();
    ASSERT_TRUE(first);

    ASSERT_TRUE(openMatchReport(screens, nullptr, u"Brazil"_s, u"Mexico"_s, u"Nuremberg"_s, ReportStage::Group));
    ASSERT_NE(report(), first.data());
    EXPECT_EQ(text("Label1"), u"BRAZIL"_s);
    ASSERT_TRUE(report()->request());
    // The file name joins the first three letters of each team with the stage suffix: Brazil and
    // Mexico in a group game give Bra-Mex-gr.html.
    EXPECT_EQ(report()->request()->reportFile, u"Bra-Mex-gr.html"_s);
    settle();
    // The old report is only gone once the deferred deletion has run.
    EXPECT_TRUE(first.isNull());

    // A fixture without a report leaves the one on screen alone.
    EXPECT_FALSE(openMatchReport(screens, nullptr, u"Greece"_s, u"Argentina"_s, u"Frankfurt"_s, ReportStage::Group));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"You don\u00b4t have info of this match\n"_s));
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(text("Label1"), u"BRAZIL"_s);
}

} // namespace
} // namespace trophalia::test
