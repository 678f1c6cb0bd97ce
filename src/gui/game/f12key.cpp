#include "gui/game/f12key.h"

#include "platform/xkeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace trophalia {

F12Key::F12Key(QObject *parent) : QObject(parent), x_(std::make_unique<platform::XKeyboard>())
{
    if (!x_->isConnected())
        x_.reset();
    QCoreApplication::instance()->installEventFilter(this);
}

F12Key::~F12Key() = default;

bool F12Key::isDown()
{
    bool down = std::exchange(pressedHere_, false);
    if (x_) {
        const std::optional<bool> onDesktop = x_->isDown(platform::XKeyboard::kF12);
        if (!onDesktop)
            x_.reset(); // the X server went away: only our own windows are left
        down = down || onDesktop.value_or(false);
    }
    return down;
}

bool F12Key::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
        pressedHere_ = true;
    return QObject::eventFilter(watched, event);
}

} // namespace trophalia
