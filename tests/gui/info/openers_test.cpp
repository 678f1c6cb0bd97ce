/*
 * Checks openMatchReport against the test's AppFolder. With no report file for the fixture it
 * returns false, posts exactly one message and opens no window. Once the results file exists, it
 * returns true and hands the teams, city and report file name to the navigator's MatchReport
 * window.
 */
#include "support/screentest.h"
#include "support/standins.h"

#include "gui/info/openers.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class OpenersTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        navigator.registerWindow(Windows::MatchReport, [] { return new FakeReportScreen; }, Navigator::WhenOpen::CloseAndReopen);
    }
};

TEST_F(OpenersTest, AMissingReportIsAMessageAndAPresentOneOpensOnItsMatch)
{
    EXPECT_FALSE(openMatchReport(*context, nullptr, u"Mexico"_s, u"Japan"_s, u"Leipzig"_s, ReportStage::Group));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::MatchReport));

    // The file is written in lower case while the match carries Mex-Jap-gr.html, and the opener
    // still finds it.
    writeFile(u"results/mex-jap-gr.html"_s, "summary\r\n");
    EXPECT_TRUE(openMatchReport(*context, nullptr, u"Mexico"_s, u"Japan"_s, u"Leipzig"_s, ReportStage::Group));
    auto *report = navigator.window<FakeReportScreen>(Windows::MatchReport);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->match);
    EXPECT_EQ(report->match->homeTeam, u"Mexico"_s);
    EXPECT_EQ(report->match->awayTeam, u"Japan"_s);
    EXPECT_EQ(report->match->stadiumCity, u"Leipzig"_s);
    EXPECT_EQ(report->match->reportFile, u"Mex-Jap-gr.html"_s);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
} // namespace trophalia::test
