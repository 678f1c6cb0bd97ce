/*
 * Tests the Navigator's window lifecycle with fake windows whose factories count how many windows
 * they build. Each test registers a factory under a Windows name, then calls show, hide or close,
 * with or without a request, and checks four things: whether a window is reused or built anew,
 * what request it took, whether it is visible, and whether the navigator still holds it. The
 * default mode hands a new request to the open window. CloseAndReopen replaces the open window
 * instead. A name with no registration yields nullptr and a warning that names its form.
 */
#include "gui/shell/navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {

// A window that opens on a match report's request; it keeps the report file it was last asked for.
class FakeReport : public QWidget, public TakesRequest<MatchReportRequest>
{
    Q_OBJECT

public:
    // Records the file and counts each call, so tests can tell whether a second request reached
    // the same window or a new one.
    void take(const MatchReportRequest &request) override
    {
        reportFile = request.reportFile;
        ++taken;
    }
    QString reportFile;
    int taken = 0;
};

namespace {

// The factory's lambda captures this, so every window the navigator builds through it is counted
// on this object.
struct Counting
{
    int created = 0;
    auto factory()
    {
        return [this] {
            ++created;
            return new FakeReport;
        };
    }
};

MatchReportRequest reportOf(const QString &file)
{
    // Only reportFile differs between calls, so tests tell requests apart by that field alone.
    return {.homeTeam = u"Mexico"_s, .awayTeam = u"Japan"_s, .stadiumCity = u"Leipzig"_s, .reportFile = file};
}

// Collects the program's warnings written while it lives.
class WarningCatcher
{
public:
    // Swaps in the catching handler and puts the previous one back on destruction, so warnings are
    // caught only while the catcher lives.
    WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    static QStringList &warnings()
    {
        // The list is static and never cleared, so it also keeps any warning caught by an earlier
        // catcher in the same process.
        static QStringList list;
        return list;
    }

private:
    // Messages are not passed on to the previous handler, so nothing is printed while the catcher
    // is installed.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only the program's own reports; the platform plugin has its own remarks.
        if (type == QtWarningMsg && message.startsWith(u"trophalia:"))
            warnings() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

TEST(Navigator, AnOpenWindowIsBroughtForwardNotCreatedAgain)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::Teams, counting.factory());
    QWidget *first = navigator.show(Windows::Teams);
    ASSERT_NE(first, nullptr);
    // FakeReport sets no object name, so this name comes from the navigator naming the window it
    // built for Windows::Teams.
    EXPECT_EQ(first->objectName(), u"Form11"_s);
    EXPECT_TRUE(first->isVisible());
    // The second show returns the same pointer, and the creation count below stays at 1.
    EXPECT_EQ(navigator.show(Windows::Teams), first);
    EXPECT_EQ(counting.created, 1);
}

TEST(Navigator, SomeWindowsCloseAndReopenForTheNewItem)
{
    Navigator navigator;
    Counting counting;
    // With CloseAndReopen, a second show closes the open window and builds a new one instead of
    // handing it the request.
    navigator.registerWindow(Windows::MatchReport, counting.factory(), Navigator::WhenOpen::CloseAndReopen);
    // A QPointer turns null when the old window is deleted, which the last check relies on.
    QPointer<QWidget> first = navigator.show(Windows::MatchReport, reportOf(u"Mex-Jap-gr.html"_s));
    auto *second = qobject_cast<FakeReport *>(navigator.show(Windows::MatchReport, reportOf(u"Bra-Gre-gr.html"_s)));
    EXPECT_EQ(counting.created, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->reportFile, u"Bra-Gre-gr.html"_s);
    // The new window received only the second request, not a replay of the first.
    EXPECT_EQ(second->taken, 1);
    // Delivers pending deleteLater calls without running an event loop; without this the replaced
    // window would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(Navigator, AClosedWindowIsCreatedAfreshAndAHiddenOneStaysOpen)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::BannerPanel, counting.factory());
    QWidget *first = navigator.show(Windows::BannerPanel);
    // Right after close, before the deferred delete, the navigator already reports the window as
    // not open.
    first->close(); // the user closes it; it is deleted later
    EXPECT_FALSE(navigator.isOpen(Windows::BannerPanel));
    QWidget *again = navigator.show(Windows::BannerPanel);
    EXPECT_EQ(counting.created, 2);
    EXPECT_TRUE(again->isVisible());
    // Closing through the navigator drops the window, so window() returns nullptr rather than a
    // hidden instance.
    navigator.close(Windows::BannerPanel);
    EXPECT_EQ(navigator.window(Windows::BannerPanel), nullptr);

    // Hidden through the navigator (the group stage screen's "Final Stage"), a window keeps its
    // state and comes back as it was.
    navigator.registerWindow(Windows::GroupStage, counting.factory());
    auto *groups = qobject_cast<FakeReport *>(navigator.show(Windows::GroupStage));
    groups->reportFile = u"kept"_s;
    // Hiding through the navigator keeps the instance, so the typed lookup and the next show
    // return the same window with its state.
    navigator.hide(Windows::GroupStage);
    EXPECT_FALSE(groups->isVisible());
    EXPECT_EQ(navigator.window<FakeReport>(Windows::GroupStage), groups);
    EXPECT_EQ(navigator.show(Windows::GroupStage), groups);
    EXPECT_EQ(groups->reportFile, u"kept"_s);
}

TEST(Navigator, AnOpenWindowTakesTheNewRequestBeforeItIsBroughtForward)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::MatchReport, counting.factory());
    auto *report = qobject_cast<FakeReport *>(navigator.show(Windows::MatchReport, reportOf(u"Mex-Jap-gr.html"_s)));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->reportFile, u"Mex-Jap-gr.html"_s);
    EXPECT_EQ(navigator.show(Windows::MatchReport, reportOf(u"Bra-Gre-gr.html"_s)), report);
    EXPECT_EQ(counting.created, 1);
    // The default mode calls take on the open window for each request: two shows give taken == 2
    // and one creation.
    EXPECT_EQ(report->taken, 2);
    EXPECT_EQ(report->reportFile, u"Bra-Gre-gr.html"_s);
}

TEST(Navigator, UnknownNamesAreReported)
{
    WarningCatcher catcher;
    Navigator navigator;
    // Neither name is registered in this navigator, so each show returns nullptr and logs one
    // warning.
    EXPECT_EQ(navigator.show(Windows::Referees), nullptr);
    EXPECT_EQ(navigator.show(Windows::WebBrowser, {.address = u"www.zindaro.example"_s}), nullptr);
    ASSERT_EQ(WarningCatcher::warnings().size(), 2);
    // Warnings arrive in call order, and each names the form of the window that was asked for.
    EXPECT_TRUE(WarningCatcher::warnings()[0].contains(u"Form30"_s)) << WarningCatcher::warnings()[0].toStdString();
    EXPECT_TRUE(WarningCatcher::warnings()[1].contains(u"Form20"_s)) << WarningCatcher::warnings()[1].toStdString();
}

} // namespace
} // namespace trophalia::test

#include "navigator_test.moc"
