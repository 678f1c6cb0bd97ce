#pragma once

#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

class QComboBox;
class QLabel;

namespace trophalia {

struct ScreenContext;

// The referees screen (Form30): the entries of referees\ in Combo1; the chosen one's name, text
// and photo. It opens on the first referee.
class RefereesScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit RefereesScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Shows the referee at `index` of Combo1, as choosing it does.
    void selectReferee(int index);

private:
    ScreenContext &context_;
    WindowShape shape_;
    QComboBox *names_ = nullptr; // Combo1
    QLabel *name_ = nullptr;     // Label1
    QLabel *text_ = nullptr;     // Label4
    QLabel *photo_ = nullptr;    // Image1
};

} // namespace trophalia
