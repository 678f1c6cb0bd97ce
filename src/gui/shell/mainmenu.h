#pragma once

#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"
#include "gui/widgets/clstransform.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>
#include <QTimer>

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QLabel;

namespace trophalia {

class MoviePlayer;
class Navigator;
class PictureButton;

// The main menu (Form7): the first window and the hub of the program. It lives for the whole
// run; closing it ends the program. It shapes itself, applies the chosen skin, hands the stored
// hour difference on, records where the football game is installed, plays the background music
// and opens every other screen through the navigator.
class MainMenu : public ShapedWindow
{
    Q_OBJECT

public:
    // What startup takes from the machine; tests replace it.
    struct Machine
    {
        // The football game's installation folder, empty when it is not installed.
        std::function<QString()> gameFolder;
        // A uniform random number in [0, 1).
        std::function<double()> random;
    };

    MainMenu(const AppFolder &folder, Navigator *navigator, Machine machine, QWidget *parent = nullptr);
    MainMenu(const AppFolder &folder, Navigator *navigator, QWidget *parent = nullptr);
    ~MainMenu() override;

    // The built-in background picture the outline is always cut from.
    static QPixmap builtInPicture();

    // "Enabled" or "Disabled": the music switch, as also stored in Options/Music. Other screens
    // (the teams screen while an anthem plays) set it too.
    QString music;

    MoviePlayer *musicPlayer() const { return flash_; }
    QCheckBox *musicSwitch() const { return check1_; }
    int songNumber() const { return songNumber_; }

    // One tick of the song rotation (Timer1): a new random song when the switch is on, the menu is
    // not minimised, no match is being set up and the last song has ended or was paused.
    void rotateSong();
    // Closes the banner panel when open and opens it again, which draws a new banner.
    void refreshBanner();

Q_SIGNALS:
    // "Today" was pressed: list today's matches.
    void todayRequested();
    // A day of the calendar was clicked: list that day's matches.
    void dayClicked(const QDate &date);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void startup();
    void pickAndPlaySong();
    void musicSwitchChanged();
    void sizeChanged();
    int outerWidthTwips() const;
    bool matchBeingSetUp() const;
    void openScreen(const QString &name, bool refreshBannerFirst);

    AppFolder folder_;
    SettingsStore settings_;
    Navigator *navigator_;
    Machine machine_;
    clsTransForm shape_;
    int songNumber_ = 1;
    int resizePhase_ = 0;

    MoviePlayer *flash_ = nullptr;
    MoviePlayer *flasha_ = nullptr;
    QCheckBox *check1_ = nullptr;
    QCalendarWidget *mview_ = nullptr;
    QLabel *gameOptionsLabel_ = nullptr;
    PictureButton *gameOptionsButton_ = nullptr;
    QTimer *timer1_ = nullptr;
    QTimer *timer3_ = nullptr;
};

} // namespace trophalia
