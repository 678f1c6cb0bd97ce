/*
 * Merges two sources of F12 presses: an X keyboard connection, asked on each look, and an event
 * filter on the whole application that flags F12 presses that are not auto-repeats in this
 * program's windows. Each look clears the local flag.
 */
#include "gui/game/f12key.h"

#include "platform/xkeyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <utility>

namespace trophalia {

using namespace Qt::StringLiterals;

F12Key::F12Key(QObject *parent) : QObject(parent), x_(std::make_unique<platform::XKeyboard>())
{
    // Without a connection, only the local flag is used.
    if (!x_->isConnected())
        x_.reset();
    windowsOnX_ = QGuiApplication::platformName() == u"xcb"_s;
    QCoreApplication::instance()->installEventFilter(this);
}

F12Key::~F12Key() = default;

bool F12Key::pressedSinceLastLook()
{
    const bool here = std::exchange(pressedHere_, false);
    if (x_) {
        if (const std::optional<bool> onDesktop = x_->pressedSinceLastLook(platform::XKeyboard::kF12))
            return *onDesktop || (here && !windowsOnX_);
        x_.reset(); // the X server went away: only our own windows are left
    }
    return here;
}

bool F12Key::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F12 && !key->isAutoRepeat())
            pressedHere_ = true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace trophalia
