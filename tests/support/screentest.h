#pragma once

#include "support/isolatedtest.h"

#include "core/schedule/hourdifference.h"
#include "core/tournament/tournament.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "platform/gamesession.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace trophalia::test {

// A test of windows on the test's own AppFolder: the screen context every screen takes (a
// navigator, the hour difference, a tournament, a game session that watches no key) and message boxes answered by the test, their texts
// kept in `messages`. Tests register their windows after ScreenTest::SetUp.
class ScreenTest : public IsolatedTest
{
protected:
    void SetUp() override;
    // Closes every window the navigator opened and lets their deferred deletion run, then stops
    // answering message boxes.
    void TearDown() override;

    // The context's game session replaced by one on `machine`; for windows created after it.
    void useGame(const platform::GameSession::Machine &machine);

    // The context moved to another content folder, with a tournament of its own; for windows
    // created after it.
    void useFolder(const AppFolder &folder);

    // The control of `window` of that objectName; a missing one fails the test.
    template <typename T = QWidget>
    static T *control(QWidget *window, const char *name)
    {
        T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template <typename T = QWidget>
    static T *control(QWidget &window, const char *name)
    {
        return control<T>(&window, name);
    }

    // Declared before the navigator, so that it outlives every window.
    std::unique_ptr<platform::GameSession> game;
    Navigator navigator;
    HourDifference hourDifference;
    std::unique_ptr<Tournament> tournament;
    std::unique_ptr<ScreenContext> context;
    QStringList messages;
    bool answer = true; // to every question a message box asks
};

} // namespace trophalia::test
