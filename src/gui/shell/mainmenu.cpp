#include "gui/shell/mainmenu.h"

#include "platform/gameinstall.h"
#include "gui/player/movieplayer.h"
#include "core/schedule/hourdifference.h"
#include "gui/shell/navigator.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QRandomGenerator>
#include <QTextCharFormat>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

constexpr int kMenuWidth = 500;
constexpr int kMenuHeight = 300;
// Song rotation and pause on resize, by the menu's outer width.
constexpr int kRotationMinTwips = 3000;
constexpr int kPauseBelowTwips = 5000;
// A minimised window is about this wide.
constexpr int kMinimisedWidthPixels = 160;

const QString kRegionFile = u"FormShapefr.shp"_s;
// The maker's site, as the web links browser receives it: host name only.
const QString kMakerSite = u"www.zindaro.example"_s;

double clockSeededRandom()
{
    static QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return generator.generateDouble();
}

QLabel *caption(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

PictureButton *pictureButton(QWidget *parent, const char *name, const QString &picture, const QString &toolTip,
                             const QRect &geometry)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPixmap(QPixmap(u":/shell/"_s + picture + u".png"_s));
    button->setToolTip(toolTip);
    button->setGeometry(geometry);
    return button;
}

} // namespace

MainMenu::MainMenu(const AppFolder &folder, Navigator *navigator, QWidget *parent)
    : MainMenu(folder, navigator, Machine{&platform::gameInstallFolder, &clockSeededRandom}, parent)
{
}

MainMenu::MainMenu(const AppFolder &folder, Navigator *navigator, Machine machine, QWidget *parent)
    : ShapedWindow(parent), folder_(folder), navigator_(navigator), machine_(std::move(machine))
{
    if (!machine_.gameFolder)
        machine_.gameFolder = [] { return QString(); };
    if (!machine_.random)
        machine_.random = &clockSeededRandom;
    setObjectName(u"Form7"_s);
    setWindowTitle(u"Trophalia"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kMenuWidth, kMenuHeight);
    setOutlinePicture(builtInPicture());
    setBackgroundPicture(builtInPicture());
    buildControls();
    startup();
}

MainMenu::~MainMenu() = default;

QPixmap MainMenu::builtInPicture()
{
    static const QPixmap picture(u":/shell/background.png"_s);
    return picture;
}

void MainMenu::buildControls()
{
    setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 11px; font-weight: bold; }"
                  "QLabel#Label25 { color: #d8e6d0; font-size: 10px; font-weight: normal; }"
                  "QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; font-weight: normal; }"_s);

    auto *title = new QLabel(this);
    title->setObjectName(u"Image9"_s);
    title->setPixmap(QPixmap(u":/shell/title.png"_s));
    title->setGeometry(18, 10, 300, 52);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    flasha_ = new MoviePlayer(this);
    flasha_->setObjectName(u"flasha"_s);
    flasha_->setGeometry(324, 12, 136, 48);

    auto *shape1 = new QFrame(this);
    shape1->setObjectName(u"Shape1"_s);
    shape1->setGeometry(14, 68, 302, 166);
    shape1->setStyleSheet(u"QFrame#Shape1 { border: 1px solid rgba(244, 241, 230, 90); border-radius: 8px; }"_s);
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Big
    {
        const char *image;
        const char *picture;
        const char *tip;
        const char *label;
        const char *text;
        const char *screen; // empty: handled below
        bool refresh;
    };
    const Big big[] = {
        {"Image4", "matches", "Fixture", "Label8", "Matches", "Form1", true},
        {"Image2", "teams", "Equipos", "Label9", "Teams", "Form11", true},
        {"Image12", "players", "Base de Datos", "Label10", "Players", "Form23", true},
        {"Image1", "stadiums", "Estadios", "Label11", "Stadiums", "", false},
        {"Image3", "history", "Historia", "Label12", "History", "Form15", true},
        {"Image5", "ball", "Balon Oficial", "Label13", "TR 2005", "Form17", true},
        {"Image8", "referees", "Arbitros", "Label5", "Referees", "Form30", true},
        {"Image10", "scorers", "Goleadores", "Label4", "Scorers", "Form33", true},
        {"Image14", "today", "Partidos de Hoy", "Label14", "Today", "", false},
        {"Image7", "internet", "Sitios Web", "Label16", "Internet", "", false},
    };
    for (int i = 0; i < 10; ++i) {
        const Big &b = big[i];
        const int x = 24 + (i % 5) * 58;
        const int y = 76 + (i / 5) * 78;
        auto *button = pictureButton(this, b.image, QString::fromLatin1(b.picture), QString::fromLatin1(b.tip),
                                     QRect(x, y, 48, 48));
        caption(this, b.label, QString::fromLatin1(b.text), QRect(x - 8, y + 50, 64, 16));
        const QString screen = QString::fromLatin1(b.screen);
        const bool refresh = b.refresh;
        if (!screen.isEmpty())
            connect(button, &PictureButton::clicked, this, [this, screen, refresh] { openScreen(screen, refresh); });
    }
    connect(findChild<PictureButton *>(u"Image1"_s), &PictureButton::clicked, this, [this] {
        navigator_->show(u"Form10"_s);
        navigator_->close(u"Form32"_s);
    });
    connect(findChild<PictureButton *>(u"Image14"_s), &PictureButton::clicked, this, &MainMenu::todayRequested);
    connect(findChild<PictureButton *>(u"Image7"_s), &PictureButton::clicked, this,
            [this] { navigator_->show(u"Form20"_s, {{u"greaturl"_s, kMakerSite}}); });

    // The small buttons of the bottom row.
    auto *credits = pictureButton(this, "Image6", u"credits"_s, u"Credits"_s, QRect(22, 246, 20, 20));
    caption(this, "Label2", u"Credits"_s, QRect(46, 248, 60, 16), Qt::AlignLeft | Qt::AlignVCenter);
    connect(credits, &PictureButton::clicked, this, [this] {
        navigator_->show(u"Form26"_s, {{u"text"_s, u"credits"_s}, {u"title"_s, u"Trophalia Ririzo Credits"_s}});
    });
    auto *localTime = pictureButton(this, "Image17", u"localtime"_s, u"Set Local Time"_s, QRect(122, 246, 20, 20));
    caption(this, "Label18", u"Local Time"_s, QRect(146, 248, 80, 16), Qt::AlignLeft | Qt::AlignVCenter);
    connect(localTime, &PictureButton::clicked, this, [this] { navigator_->show(u"Form12"_s); });
    gameOptionsButton_ = pictureButton(this, "Image15", u"gameoptions"_s, u"Euro 2004 Game Options"_s, QRect(122, 270, 20, 20));
    gameOptionsLabel_ = caption(this, "Label1", u"Game Options"_s, QRect(146, 272, 100, 16), Qt::AlignLeft | Qt::AlignVCenter);
    gameOptionsButton_->hide();
    gameOptionsLabel_->hide();
    connect(gameOptionsButton_, &PictureButton::clicked, this, [this] { navigator_->show(u"Form27"_s); });

    check1_ = new QCheckBox(this);
    check1_->setObjectName(u"Check1"_s);
    check1_->setGeometry(24, 272, 18, 16);
    check1_->setCursor(handCursor());
    check1_->setChecked(true);
    caption(this, "Label3", u"Music"_s, QRect(46, 272, 60, 16), Qt::AlignLeft | Qt::AlignVCenter);

    auto *close = pictureButton(this, "Image16", u"close"_s, QString(), QRect(466, 14, 18, 18));
    connect(close, &PictureButton::clicked, this, &QWidget::close);

    mview_ = new QCalendarWidget(this);
    mview_->setObjectName(u"Mview"_s);
    mview_->setGeometry(324, 68, 164, 158);
    mview_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    mview_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    mview_->setGridVisible(false);
    mview_->setStyleSheet(
        u"QCalendarWidget { font-size: 9px; }"
        "QCalendarWidget QWidget#qt_calendar_navigationbar { background: #2c5a34; }"
        "QCalendarWidget QToolButton { color: #f4f1e6; font-size: 10px; font-weight: bold; background: transparent; }"
        "QCalendarWidget QAbstractItemView { background: #f4f1e6; color: #1b2a1b;"
        " selection-background-color: #2c7a3c; selection-color: white; }"_s);
    connect(mview_, &QCalendarWidget::clicked, this, &MainMenu::dayClicked);

    caption(this, "Label25", u"Click on calendar to check out matches to be played every day."_s,
            QRect(326, 230, 160, 44), Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    // The music player sits outside the visible area: only its sound counts.
    flash_ = new MoviePlayer(this);
    flash_->setObjectName(u"flash"_s);
    flash_->setGeometry(-40, -40, 8, 8);
    flash_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_s);
    timer3_ = new QTimer(this);
    timer3_->setObjectName(u"Timer3"_s);
}

void MainMenu::startup()
{
    // 1. The outline, from the region file when it exists, else built from the picture and saved.
    const QString regionFile = folder_.path(kRegionFile);
    const bool haveFile = folder_.find(kRegionFile).has_value();
    (void)shape_.ShapeMe(this, 0, haveFile, regionFile);

    // 2. The skin.
    const QString skin = settings_.get(u"OPTIONS"_s, u"SKIN"_s, u"ORIGINAL"_s);
    if (skin != u"ORIGINAL"_s) {
        const QPixmap picture(folder_.existingPath(u"skins\\"_s + skin + u".jpg"_s));
        if (!picture.isNull())
            setBackgroundPicture(picture);
    }

    // 3. The hour difference.
    if (const auto hours = parseHourDifference(settings_.get(u"Options"_s, u"TimeDif"_s, u"0"_s)))
        diferencia = *hours;

    // 4, 5. Where the game is installed, and where the program is, refreshed at every start.
    settings_.save(u"Options"_s, u"WCpath"_s, machine_.gameFolder());
    settings_.save(u"Options"_s, u"Appath"_s, folder_.root());

    // 6.
    if (!settings_.get(u"Options"_s, u"WCpath"_s, QString()).isEmpty()) {
        gameOptionsButton_->show();
        gameOptionsLabel_->show();
    }

    // 7, 8. A song, and the title animation.
    pickAndPlaySong();
    flasha_->loadMovie(folder_.existingPath(u"euro.swf"_s));

    // 9. The music switch.
    music = settings_.get(u"Options"_s, u"Music"_s, u"Enabled"_s);
    connect(check1_, &QCheckBox::toggled, this, &MainMenu::musicSwitchChanged);
    if (music == u"Disabled"_s)
        check1_->setChecked(false);

    // 10 to 12.
    resizePhase_ = 1;
    rotateSong();
    timer1_->setInterval(2000);
    connect(timer1_, &QTimer::timeout, this, &MainMenu::rotateSong);
    timer1_->start();

    // The banner panel opens once, just after the menu is shown.
    timer3_->setSingleShot(true);
    timer3_->setInterval(5);
    connect(timer3_, &QTimer::timeout, this, [this] { navigator_->show(u"Form32"_s); });
    timer3_->start();
}

void MainMenu::pickAndPlaySong()
{
    songNumber_ = std::clamp(static_cast<int>(machine_.random() * 3 + 1), 1, 3);
    flash_->loadMovie(folder_.existingPath(u"song\\song"_s + QString::number(songNumber_) + u".swf"_s));
    flash_->play();
    flash_->setLooping(false);
}

void MainMenu::rotateSong()
{
    if (music == u"Enabled"_s && outerWidthTwips() > kRotationMinTwips && !matchBeingSetUp() && !flash_->isPlaying())
        pickAndPlaySong();
}

void MainMenu::refreshBanner()
{
    navigator_->close(u"Form32"_s);
    navigator_->show(u"Form32"_s);
}

void MainMenu::openScreen(const QString &name, bool refreshBannerFirst)
{
    if (refreshBannerFirst)
        refreshBanner();
    navigator_->show(name);
}

void MainMenu::musicSwitchChanged()
{
    if (check1_->isChecked()) {
        flash_->rewind();
        flash_->play();
        music = u"Enabled"_s;
    } else {
        flash_->stop();
        music = u"Disabled"_s;
    }
    settings_.save(u"Options"_s, u"Music"_s, music);
}

bool MainMenu::matchBeingSetUp() const
{
    // The match launcher holds the fixture it sets up in WCEQUIPO1 while it is open.
    const QWidget *launcher = navigator_->window(u"Form18"_s);
    return launcher != nullptr && !launcher->property("WCEQUIPO1").toString().isEmpty();
}

int MainMenu::outerWidthTwips() const
{
    const int pixels = isMinimized() ? kMinimisedWidthPixels : frameGeometry().width();
    return pixelsToTwips(pixels);
}

void MainMenu::sizeChanged()
{
    if (resizePhase_ == 1) {
        resizePhase_ = 2;
        return;
    }
    if (resizePhase_ != 2 || music == u"Disabled"_s)
        return;
    const int width = outerWidthTwips();
    if (width > kPauseBelowTwips)
        flash_->play();
    else if (width < kPauseBelowTwips)
        flash_->pause();
}

void MainMenu::resizeEvent(QResizeEvent *event)
{
    ShapedWindow::resizeEvent(event);
    sizeChanged();
}

void MainMenu::changeEvent(QEvent *event)
{
    ShapedWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        sizeChanged();
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    // Closing the menu ends the program at once, with every other window.
    navigator_->closeAll();
    event->accept();
    QApplication::quit();
}

} // namespace trophalia
