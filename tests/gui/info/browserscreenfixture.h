#pragma once

#include "support/isolatedtest.h"

#include "gui/info/ballscreen.h"
#include "gui/info/historyscreen.h"
#include "gui/info/matchreportscreen.h"
#include "gui/info/refereesscreen.h"
#include "gui/info/stadiumdetail.h"
#include "gui/info/stadiummap.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace trophalia::test {

// The match report, stadium, referee, history and ball screens registered as the program
// registers them, on a test's own folder or on the shipped content, with a stand-in banner panel
// that counts its openings and messages caught instead of shown.
class BrowserScreenTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        setMessageHook([this](const QString &text, bool) {
            messages << text;
            return true;
        });
    }

    void TearDown() override
    {
        navigator.closeAll();
        context.reset();
        tournament.reset();
        setMessageHook({});
        IsolatedTest::TearDown();
    }

    // Opens the screens on `root` (the test's own folder when empty).
    ScreenContext &open(const QString &root = {})
    {
        const AppFolder folder(root.isEmpty() ? appPath() : root);
        tournament = std::make_unique<Tournament>(folder, store());
        context = std::make_unique<ScreenContext>(ScreenContext{folder, store(), navigator, diferencia, *tournament});
        ScreenContext &c = *context;
        using WhenOpen = Navigator::WhenOpen;
        navigator.registerWindow(Windows::Form16, [&c] { return new MatchReportScreen(c); }, WhenOpen::CloseAndReopen);
        navigator.registerWindow(Windows::Form9, [&c] { return new StadiumDetail(c); }, WhenOpen::CloseAndReopen);
        navigator.registerWindow(Windows::Form10, [&c] { return new StadiumMap(c); });
        navigator.registerWindow(Windows::Form30, [&c] { return new RefereesScreen(c); });
        navigator.registerWindow(Windows::Form15, [&c] { return new HistoryScreen(c); });
        navigator.registerWindow(Windows::Form17, [&c] { return new BallScreen(c); });
        navigator.registerWindow(Windows::Form32, [this] {
            ++bannersOpened;
            return new QWidget;
        });
        return c;
    }

    static QString shippedContent() { return QStringLiteral(TROPHALIA_SOURCE_DIR) + QStringLiteral("/content"); }

    template <typename T = QWidget>
    static T *control(QWidget *window, const char *name)
    {
        T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Lets deferred work (closing, deletion) run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    Navigator navigator;
    HourDifference diferencia;
    std::unique_ptr<Tournament> tournament;
    std::unique_ptr<ScreenContext> context;
    QStringList messages;
    int bannersOpened = 0;
};

} // namespace trophalia::test
