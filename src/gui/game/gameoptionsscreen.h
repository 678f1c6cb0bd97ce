#pragma once

#include "gui/shell/screencontext.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"
#include "gui/widgets/messages.h"

class QCheckBox;
class QComboBox;

namespace trophalia {

// The game options (Form27): camera, screen resolution, render detail, difficulty, half length and
// window mode of the football game, each saved the moment it is chosen (section OPTIONS); the
// match launcher reads them when it starts the game. There is no OK or Cancel.
class GameOptionsScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit GameOptionsScreen(ScreenContext &context, QWidget *parent = nullptr);

private:
    // Saves a chosen option; a failure is told.
    void saveOption(const Setting &setting, const QString &value);
    void buildControls();
    void showStoredOptions();
    // Selects the stored list position; a position that is not in the list leaves no selection.
    // Returns the selected position, or -1.
    static int selectStoredPosition(QComboBox *combo, const QString &stored);
    static void showStoredText(QComboBox *combo, const QString &stored);

    ScreenContext &context_;
    WindowShape shape_;
    QComboBox *camera_ = nullptr;     // Combo1
    QComboBox *resolution_ = nullptr; // Combo2
    QComboBox *detail_ = nullptr;     // Combo3
    QComboBox *level_ = nullptr;      // Combo5
    QComboBox *half_ = nullptr;       // Combo6
    QCheckBox *windowed_ = nullptr;   // Check1
    FailureNotice settingsNotice_; // failed saves of the options
};

} // namespace trophalia
