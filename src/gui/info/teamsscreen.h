#pragma once

#include "core/info/rostersnapshot.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;

namespace trophalia {

class ChoiceList;
class MoviePlayer;
class PictureButton;
class PlayerListModel;

// The teams screen (Form11): one of the eight teams at a time, with its animation, its text, its
// roster, its coach and, when the anthem switch is on, its anthem. A click on a roster entry opens
// that player's card. It wears the main menu's picture and outline, stretched to its size.
class TeamsScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit TeamsScreen(ScreenContext &context, QWidget *parent = nullptr);

    static constexpr QSize kSize{650, 390};
    // The animation area: small is the design size, large is 160 pixels wider, 103 higher and
    // 230 further left; the frame's width tells which one is shown.
    static constexpr int kSmallFrameWidth = 170;
    static constexpr int kLargeFrameWidth = 330;

    // The team selection, as choosing the team in the selector does.
    void selectTeam(const QString &teamName);
    void showInfo();   // Command2
    void showRoster(); // Command3
    void showCoach();  // Command4

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void makeLarge();
    void makeSmall();
    void placeViews();
    void anthemSwitchClicked();
    void openCard(const QModelIndex &index);

    ScreenContext &context_;
    RosterSnapshot snapshot_; // data\rosters.txt, read again only when it changed
    WindowShape shape_;
    QString teamName_;

    QComboBox *teamSelector_ = nullptr;  // Combo2
    QLabel *title_ = nullptr;            // Label1
    MoviePlayer *animation_ = nullptr;   // flash1
    QFrame *frame_ = nullptr;            // Shape1
    QScrollArea *textArea_ = nullptr;
    QLabel *text_ = nullptr;             // Label4
    ChoiceList *roster_ = nullptr;       // List1
    PlayerListModel *rosterModel_ = nullptr;
    QLabel *coachPhoto_ = nullptr;       // Image1
    QLabel *coachText_ = nullptr;        // Label8
    QCheckBox *anthemSwitch_ = nullptr;  // Check1
    MoviePlayer *anthem_ = nullptr;      // flash2
};

} // namespace trophalia
