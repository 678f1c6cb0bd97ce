#pragma once

#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

class QComboBox;
class QLabel;

namespace trophalia {

struct ScreenContext;

// The history screen (Form15): the subject folders of history\ in Combo2; the chosen subject's
// picture, text (aligned as its text file says) and games. It opens on the first subject.
class HistoryScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit HistoryScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Shows the subject at `index` of Combo2, as choosing it does.
    void selectSubject(int index);

private:
    ScreenContext &context_;
    WindowShape shape_;
    QComboBox *subjects_ = nullptr; // Combo2
    QLabel *title_ = nullptr;       // Label1
    QLabel *picture_ = nullptr;     // Image1
    QLabel *text_ = nullptr;        // Label4
    QLabel *games_ = nullptr;       // Label6
};

} // namespace trophalia
