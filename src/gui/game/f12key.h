#pragma once

#include "platform/gamesession.h"

#include <QObject>

#include <memory>

namespace trophalia {

namespace platform {
class XKeyboard;
}

// The F12 key as the game session watches it: pressed anywhere on the desktop since the last
// look, as the X server tells (the game's own window included), or pressed in one of this
// program's windows, which is all there is when no X server answers.
class F12Key : public QObject, public platform::KeyPresses
{
    Q_OBJECT

public:
    explicit F12Key(QObject *parent = nullptr);
    ~F12Key() override;

    bool pressedSinceLastLook() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<platform::XKeyboard> x_;
    // Whether this program's windows are on that X server, whose presses then include theirs.
    bool windowsOnX_ = false;
    bool pressedHere_ = false;
};

} // namespace trophalia
