#pragma once

#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

class QComboBox;
class QLabel;

namespace trophalia {

class MoviePlayer;
struct ScreenContext;

// The official ball screen (Form17): two subjects of stuff\, the official match ball and the
// tournament, each an animation with its text. It opens on the ball without a choice made.
class BallScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit BallScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Shows the subject at `index` of Combo2, as choosing it does.
    void selectSubject(int index);

private:
    void showSubject(int index);

    ScreenContext &context_;
    WindowShape shape_;
    QComboBox *subjects_ = nullptr; // Combo2
    QLabel *title_ = nullptr;       // Label17
    MoviePlayer *movie_ = nullptr;  // flash2
    QLabel *text_ = nullptr;        // Label1
    QLabel *caption_ = nullptr;     // the subject's line below the text
};

} // namespace trophalia
