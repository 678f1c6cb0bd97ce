#pragma once

#include "support/screentest.h"

#include "gui/info/ballscreen.h"
#include "gui/info/historyscreen.h"
#include "gui/info/matchreportscreen.h"
#include "gui/info/refereesscreen.h"
#include "gui/info/stadiumdetail.h"
#include "gui/info/stadiummap.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace trophalia::test {

// The match report, stadium, referee, history and ball screens registered as the program
// registers them, on a test's own folder or on the shipped content, with a stand-in banner panel
// that counts its openings and messages caught instead of shown.
class BrowserScreenTest : public ScreenTest
{
protected:
    // Opens the screens on `root` (the test's own folder when empty).
    ScreenContext &open(const QString &root = {})
    {
        useFolder(AppFolder(root.isEmpty() ? appPath() : root));
        ScreenContext &c = *context;
        using WhenOpen = Navigator::WhenOpen;
        navigator.registerWindow(Windows::MatchReport, [&c] { return new MatchReportScreen(c); }, WhenOpen::CloseAndReopen);
        navigator.registerWindow(Windows::StadiumDetail, [&c] { return new StadiumDetail(c); }, WhenOpen::CloseAndReopen);
        navigator.registerWindow(Windows::StadiumMap, [&c] { return new StadiumMap(c); });
        navigator.registerWindow(Windows::Referees, [&c] { return new RefereesScreen(c); });
        navigator.registerWindow(Windows::History, [&c] { return new HistoryScreen(c); });
        navigator.registerWindow(Windows::OfficialBall, [&c] { return new BallScreen(c); });
        navigator.registerWindow(Windows::BannerPanel, [this] {
            ++bannersOpened;
            return new QWidget;
        });
        return c;
    }

    static QString shippedContent() { return QStringLiteral(TROPHALIA_SOURCE_DIR) + QStringLiteral("/content"); }

    // Lets deferred work (closing, deletion) run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    int bannersOpened = 0;
};

} // namespace trophalia::test
