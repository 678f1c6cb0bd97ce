#include "support/screentest.h"

#include "gui/widgets/messages.h"

#include <QCoreApplication>
#include <QEvent>

namespace trophalia::test {

void ScreenTest::SetUp()
{
    IsolatedTest::SetUp();
    useFolder(appFolder());
    setMessageHook([this](const QString &text, bool) {
        messages << text;
        return answer;
    });
}

void ScreenTest::TearDown()
{
    navigator.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMessageHook({});
    IsolatedTest::TearDown();
}

void ScreenTest::useFolder(const AppFolder &folder)
{
    context.reset();
    tournament = std::make_unique<Tournament>(folder, store());
    context = std::make_unique<ScreenContext>(ScreenContext{folder, store(), navigator, hourDifference, *tournament});
}

} // namespace trophalia::test
