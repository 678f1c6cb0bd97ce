#pragma once

#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/messages.h"

#include <QString>
#include <QTimer>

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QLabel;

namespace trophalia {

class DayListing;
class MoviePlayer;
class PictureButton;

// The main menu (Form7): the first window and the hub of the program. It lives for the whole
// run; closing it ends the program. It shapes itself, applies the chosen skin, hands the stored
// hour difference on, records where the football game is installed, plays the background music
// and opens every other screen through the navigator. It offers the other screens its background
// picture and its music through the screen context.
class MainMenu : public ShapedWindow, public MenuServices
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

    // Sets itself as the context's menu.
    MainMenu(ScreenContext &context, Machine machine, QWidget *parent = nullptr);
    explicit MainMenu(ScreenContext &context, QWidget *parent = nullptr);
    ~MainMenu() override;

    // The built-in background picture the outline is always cut from.
    static QPixmap builtInPicture();

    // MenuServices. `music` is "Enabled" or "Disabled", as also stored in Options/Music; other
    // screens (the teams screen while an anthem plays) set it too.
    QPixmap backgroundPicture() const override { return ShapedWindow::backgroundPicture(); }
    // The music player, with its song started (see startMusic()).
    MoviePlayer *musicPlayer() const override;
    QString music() const override { return music_; }
    void setMusic(const QString &state) override { music_ = state; }
    bool musicSwitchOn() const override;
    void refreshBanner() override;

    QCheckBox *musicSwitch() const { return musicSwitch_; }
    int songNumber() const;

    // One tick of the song rotation (Timer1): a new random song when the switch is on, the menu is
    // not minimised, no match is being set up and the last song has ended or was paused.
    void rotateSong();

Q_SIGNALS:
    // "Today" was pressed: list today's matches.
    void todayRequested();
    // A day of the calendar was clicked, or Enter pressed on it: list that day's matches.
    void dayClicked(const QDate &date);

protected:
    // Enter on a day of the calendar lists its matches, as a click does.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The menu opens with the focus on Matches.
    void showEvent(QShowEvent *event) override;
    QList<QWidget *> firstTabStops() const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What the menu shows of the settings, as the follower compares it.
    QByteArray followedSettings() const;
    // The music switch and the hour difference as the settings now hold them.
    void followSettings();
    void buildControls();
    void buildTitle();
    // The buttons that open the other screens, with their captions.
    void buildScreenButtons();
    void buildSmallButtons();
    void buildCalendar();
    // The music player and the timers.
    void buildUnseenParts();
    // The look of the style sheets, from fonts and colours, until the menu is on screen.
    void dressForFirstFrame();
    void startup();
    // What startup leaves until the menu is on screen: the folders, and the music (which also
    // starts as soon as another screen asks for it).
    void refreshFolders();
    void startMusic();
    void pickAndPlaySong();
    void musicSwitchChanged();
    void sizeChanged();
    int outerWidthTwips() const;
    bool matchBeingSetUp() const;
    // Opens a screen with a new banner in the banner panel.
    void openScreen(WindowName name);
    // The calendar and "Today" list a day's matches; the calendar offers the schedule's export.
    void connectSchedule();
    // All seven day columns of the calendar fit its width.
    void fitCalendar();

    ScreenContext &context_;
    Machine machine_;
    WindowShape shape_;
    QString music_;
    int songNumber_ = 1;
    bool musicStarted_ = false;
    int resizePhase_ = 0;

    MoviePlayer *musicPlayer_ = nullptr;    // flash: plays the songs, never shown
    MoviePlayer *titleAnimation_ = nullptr; // flasha
    QCheckBox *musicSwitch_ = nullptr;      // Check1
    QCalendarWidget *calendar_ = nullptr;   // Mview
    QLabel *gameOptionsLabel_ = nullptr;    // Label1
    PictureButton *gameOptionsButton_ = nullptr; // Image15
    QTimer *songRotation_ = nullptr;        // Timer1
    QTimer *bannerOpener_ = nullptr;        // Timer3, started by the first paint
    bool painted_ = false;
    DayListing *dayListing_ = nullptr;      // the day list and its searches
    FailureNotice settingsNotice_; // failed saves of the music switch
    FileFollower *settingsFollower_ = nullptr;
};

} // namespace trophalia
