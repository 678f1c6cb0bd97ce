#pragma once

#include <QObject>

#include <memory>

namespace trophalia {

namespace platform {
class XKeyboard;
}

// The F12 key as the match launcher watches it: down anywhere on the desktop, as the X server
// tells (the game's own window included), or pressed in one of this program's windows since the
// last look, which is all there is when no X server answers.
class F12Key : public QObject
{
    Q_OBJECT

public:
    explicit F12Key(QObject *parent = nullptr);
    ~F12Key() override;

    bool isDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<platform::XKeyboard> x_;
    bool pressedHere_ = false;
};

} // namespace trophalia
