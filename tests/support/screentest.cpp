/*
 * Builds each screen test's setting: a game session, a tournament and a ScreenContext on the
 * test's content folder. Message boxes go to a hook that records their text and returns `answer`.
 */
#include "support/screentest.h"

#include "core/game/gamecommand.h"
#include "gui/widgets/messages.h"

#include <QCoreApplication>
#include <QEvent>

namespace trophalia::test {

void ScreenTest::SetUp()
{
    IsolatedTest::SetUp();
    game = std::make_unique<platform::GameSession>(QString(kGameProgram));
    useFolder(appFolder());
    setMessageHook([this](const QString &text, bool) {
        messages << text;
        return answer;
    });
}

void ScreenTest::TearDown()
{
    navigator.closeAll();
    // Pending deleteLater calls from the closed windows run now, before the hook is removed and
    // the fixture is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMessageHook({});
    IsolatedTest::TearDown();
}

void ScreenTest::useGame(const platform::GameSession::Machine &machine)
{
    game = std::make_unique<platform::GameSession>(QString(kGameProgram), machine);
    context->game = game.get();
}

void ScreenTest::useFolder(const AppFolder &folder)
{
    // The old context holds a reference to *tournament, so it goes before the tournament it refers
    // to is replaced.
    context.reset();
    tournament = std::make_unique<Tournament>(folder, store());
    context = std::make_unique<ScreenContext>(ScreenContext{folder, store(), navigator, hourDifference, *tournament});
    context->game = game.get();
}

} // namespace trophalia::test
