#include "gui/shell/mainmenu.h"

#include "core/web/websites.h"
#include "gui/game/matchlauncher.h"
#include "gui/player/movieplayer.h"
#include "gui/schedule/daylisting.h"
#include "gui/schedule/scheduleexport.h"
#include "gui/shell/navigator.h"
#include "gui/widgets/clockseededrandom.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/twips.h"
#include "gui/widgets/filefollower.h"
#include "platform/gameinstall.h"
#include "platform/gamesession.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFileInfo>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include <array>
#include <iterator>
#include <optional>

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

// The look of the menu's captions and tool tips, and of its calendar.
const QString kMenuStyle =
    u"QLabel { color: #f4f1e6; font-size: 11px; font-weight: bold; }"
    "QLabel#Label25 { color: #d8e6d0; font-size: 10px; font-weight: normal; }"
    "QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; font-weight: normal; }"_s;
const QString kCalendarStyle =
    u"QCalendarWidget { font-size: 9px; }"
    "QCalendarWidget QWidget#qt_calendar_navigationbar { background: #2c5a34; }"
    "QCalendarWidget QToolButton { color: #f4f1e6; font-size: 10px; font-weight: bold; background: transparent; }"
    // A hovered or pressed month arrow lights up, drawn here rather than by the desktop's style
    // (which paints a hovered arrow as a black square under this sheet).
    "QCalendarWidget QToolButton { border: 1px solid transparent; border-radius: 3px; }"
    "QCalendarWidget QToolButton:hover { background: rgba(244, 241, 230, 50); border-color: #e8be54; }"
    "QCalendarWidget QToolButton:pressed { background: rgba(0, 0, 0, 60); }"
    "QCalendarWidget QToolButton:focus { border-color: #ffe79a; }"
    "QCalendarWidget QAbstractItemView { background: #f4f1e6; color: #1b2a1b;"
    " selection-background-color: #2c7a3c; selection-color: white; }"_s;

// The same look from fonts and colours, for the first picture of the menu (see dressForFirstFrame).
void setLook(QWidget *widget, int pixelSize, bool bold, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// An arrow of `colour` pointing in `direction`, drawn for every pixel ratio a screen may have.
QIcon arrowIcon(Qt::ArrowType direction, QSize size, const QColor &colour)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = size.width();
        const qreal h = size.height();
        QPolygonF arrow;
        if (direction == Qt::LeftArrow)
            arrow << QPointF(w * 0.25, h * 0.5) << QPointF(w * 0.75, h * 0.1) << QPointF(w * 0.75, h * 0.9);
        else
            arrow << QPointF(w * 0.75, h * 0.5) << QPointF(w * 0.25, h * 0.1) << QPointF(w * 0.25, h * 0.9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(arrow);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

MainMenu::MainMenu(ScreenContext &context, QWidget *parent)
    : MainMenu(context, Machine{&platform::gameInstallFolder, &clockSeededRandom}, parent)
{
}

MainMenu::MainMenu(ScreenContext &context, Machine machine, QWidget *parent)
    : ShapedWindow(parent), context_(context), machine_(std::move(machine))
{
    context_.menu = this;
    if (!machine_.gameFolder)
        machine_.gameFolder = [] { return QString(); };
    if (!machine_.random)
        machine_.random = &clockSeededRandom;
    setObjectName(Windows::MainMenu.toString());
    setWindowTitle(u"Trophalia"_s);
    setWindowIcon(QIcon(shellPicture(u"icon")));
    setFixedSize(kMenuWidth, kMenuHeight);
    setOutlinePicture(builtInPicture());
    setBackgroundPicture(builtInPicture());
    buildControls();
    connectSchedule();
    dressForFirstFrame();
    startup();
}

MainMenu::~MainMenu()
{
    if (context_.menu == this)
        context_.menu = nullptr;
}

QPixmap MainMenu::builtInPicture()
{
    static const QPixmap picture = shellPicture(u"background");
    return picture;
}

void MainMenu::buildControls()
{
    buildTitle();
    buildScreenButtons();
    buildSmallButtons();
    buildCalendar();
    buildUnseenParts();
}

QList<QWidget *> MainMenu::firstTabStops() const
{
    // The screens' buttons in reading order, Matches first, then the small buttons and the music
    // switch, the calendar (its navigation bar from left to right, then its days) and the close
    // button.
    QList<QWidget *> order;
    for (const char *name : {"Image4", "Image2", "Image12", "Image1", "Image3", "Image5", "Image8", "Image10",
                             "Image14", "Image7", "Image6", "Image17", "Check1", "Image15", "qt_calendar_prevmonth",
                             "qt_calendar_monthbutton", "qt_calendar_yearbutton", "qt_calendar_yearedit",
                             "qt_calendar_nextmonth", "Mview", "Image16"}) {
        if (auto *control = findChild<QWidget *>(QLatin1StringView(name)))
            order.append(control);
    }
    return order;
}

void MainMenu::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    // The menu opens with the focus on Matches.
    if (focusWidget() == nullptr)
        findChild<QWidget *>(u"Image4"_s, Qt::FindDirectChildrenOnly)->setFocus(Qt::OtherFocusReason);
}

void MainMenu::buildTitle()
{
    auto *title = new QLabel(this);
    title->setObjectName(u"Image9"_s);
    title->setPixmap(shellPicture(u"title"));
    title->setGeometry(18, 10, 300, 52);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setAccessibleName(u"Trophalia"_s);

    titleAnimation_ = new MoviePlayer(this);
    titleAnimation_->setObjectName(u"flasha"_s);
    titleAnimation_->setGeometry(324, 12, 136, 48);

    roundedShape(this, u"Shape1", QRect(14, 68, 302, 166), QColor(244, 241, 230, 90), 8);
}

void MainMenu::buildScreenButtons()
{
    // Two rows of five big buttons, each with its caption below; most open a screen, refreshing
    // the banner panel first.
    struct ScreenButton
    {
        const char *name;
        const char *picture;
        const char *tip;
        const char *captionName;
        const char *text;
        std::optional<WindowName> screen; // none: handled below
    };
    const ScreenButton buttons[] = {
        {"Image4", "matches", "Fixture", "Label8", "Matches", Windows::GroupStage},
        {"Image2", "teams", "Equipos", "Label9", "Teams", Windows::Teams},
        {"Image12", "players", "Base de Datos", "Label10", "Players", Windows::PlayerDatabase},
        {"Image1", "stadiums", "Estadios", "Label11", "Stadiums", std::nullopt},
        {"Image3", "history", "Historia", "Label12", "History", Windows::History},
        {"Image5", "ball", "Balon Oficial", "Label13", "TR 2005", Windows::OfficialBall},
        {"Image8", "referees", "Arbitros", "Label5", "Referees", Windows::Referees},
        {"Image10", "scorers", "Goleadores", "Label4", "Scorers", Windows::TopScorers},
        {"Image14", "today", "Partidos de Hoy", "Label14", "Today", std::nullopt},
        {"Image7", "internet", "Sitios Web", "Label16", "Internet", std::nullopt},
    };
    for (int i = 0; i < 10; ++i) {
        const ScreenButton &b = buttons[i];
        const int x = 24 + (i % 5) * 58;
        const int y = 76 + (i / 5) * 78;
        auto *button = pictureButton(this, QLatin1StringView(b.name), shellPicture(QLatin1StringView(b.picture)),
                                     QString::fromLatin1(b.tip), QRect(x, y, 48, 48), QString::fromLatin1(b.text));
        caption(this, QLatin1StringView(b.captionName), QString::fromLatin1(b.text), QRect(x - 8, y + 50, 64, 16));
        if (const auto screen = b.screen)
            connect(button, &PictureButton::clicked, this, [this, screen] { openScreen(*screen); });
    }
    connect(findChild<PictureButton *>(u"Image1"_s), &PictureButton::clicked, this, [this] {
        context_.navigator.show(Windows::StadiumMap);
        context_.navigator.close(Windows::BannerPanel);
    });
    connect(findChild<PictureButton *>(u"Image14"_s), &PictureButton::clicked, this, &MainMenu::todayRequested);
    connect(findChild<PictureButton *>(u"Image7"_s), &PictureButton::clicked, this, [this] {
        context_.navigator.show(Windows::WebBrowser, {.address = WebSites(context_.settings).address(WebSite::Zindaro)});
    });
}

void MainMenu::buildSmallButtons()
{
    // The bottom row: small picture buttons with their captions on the right, the music switch
    // and, at the top right, the close button.
    struct SmallButton
    {
        const char *name;
        const char *picture;
        QString tip;
        QRect geometry;
        const char *captionName;
        QString text;
        QRect captionGeometry;
    };
    const SmallButton buttons[] = {
        {"Image6", "credits", u"Credits"_s, QRect(22, 246, 20, 20), "Label2", u"Credits"_s, QRect(46, 248, 60, 16)},
        {"Image17", "localtime", u"Set Local Time"_s, QRect(122, 246, 20, 20), "Label18", u"Local Time"_s,
         QRect(146, 248, 80, 16)},
        {"Image15", "gameoptions", u"Euro 2004 Game Options"_s, QRect(122, 270, 20, 20), "Label1", u"Game Options"_s,
         QRect(146, 272, 100, 16)},
    };
    std::array<PictureButton *, std::size(buttons)> made{};
    std::array<QLabel *, std::size(buttons)> captions{};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const SmallButton &b = buttons[i];
        made[i] = pictureButton(this, QLatin1StringView(b.name), shellPicture(QLatin1StringView(b.picture)), b.tip,
                                b.geometry, b.text);
        captions[i] = caption(this, QLatin1StringView(b.captionName), b.text, b.captionGeometry,
                              Qt::AlignLeft | Qt::AlignVCenter);
    }
    const auto [credits, localTime, gameOptions] = made;
    connect(credits, &PictureButton::clicked, this, [this] {
        context_.navigator.show(Windows::HelpViewer, {.topic = u"credits"_s, .title = u"Trophalia Ririzo Credits"_s});
    });
    connect(localTime, &PictureButton::clicked, this, [this] { context_.navigator.show(Windows::TimeZones); });
    // The game options show only where the game is installed.
    gameOptionsButton_ = gameOptions;
    gameOptionsLabel_ = captions[2];
    gameOptionsButton_->hide();
    gameOptionsLabel_->hide();
    connect(gameOptionsButton_, &PictureButton::clicked, this, [this] { context_.navigator.show(Windows::GameOptions); });

    musicSwitch_ = new QCheckBox(this);
    musicSwitch_->setObjectName(u"Check1"_s);
    musicSwitch_->setAccessibleName(u"Music"_s);
    musicSwitch_->setGeometry(24, 272, 18, 16);
    musicSwitch_->setCursor(handCursor());
    musicSwitch_->setChecked(true);
    caption(this, u"Label3", u"Music"_s, QRect(46, 272, 60, 16), Qt::AlignLeft | Qt::AlignVCenter);

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18),
                                u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
}

void MainMenu::buildCalendar()
{
    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(u"Mview"_s);
    calendar_->setGeometry(324, 68, 164, 158);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar_->setGridVisible(false);
    connect(calendar_, &QCalendarWidget::clicked, this, &MainMenu::dayClicked);
    if (auto *days = calendar_->findChild<QAbstractItemView *>(u"qt_calendar_calendarview"_s)) {
        days->installEventFilter(this);
        days->setAccessibleName(u"Days"_s);
    }
    calendar_->setAccessibleName(u"Calendar"_s);
    // The month arrows show only an arrow: a screen reader needs their names.
    const std::pair<const char16_t *, QString> named[] = {
        {u"qt_calendar_prevmonth", u"Previous month"_s},
        {u"qt_calendar_nextmonth", u"Next month"_s},
        {u"qt_calendar_monthbutton", u"Month"_s},
        {u"qt_calendar_yearbutton", u"Year"_s},
        {u"qt_calendar_yearedit", u"Year"_s},
    };
    for (const auto &[name, text] : named) {
        if (auto *part = calendar_->findChild<QWidget *>(QString::fromUtf16(name)))
            part->setAccessibleName(text);
    }
    // The navigation bar's buttons are reached with Tab too, and pressed with Space or Return; the
    // month arrows are drawn light, to be seen on the bar's green.
    for (const char16_t *name : {u"qt_calendar_prevmonth", u"qt_calendar_monthbutton", u"qt_calendar_yearbutton",
                                 u"qt_calendar_nextmonth"}) {
        if (auto *button = calendar_->findChild<QToolButton *>(QString::fromUtf16(name))) {
            button->setFocusPolicy(Qt::TabFocus);
            pressOnReturn(button);
        }
    }
    const QColor arrowColour(0xf4, 0xf1, 0xe6);
    for (const auto &[name, direction] : {std::pair{u"qt_calendar_prevmonth", Qt::LeftArrow},
                                          std::pair{u"qt_calendar_nextmonth", Qt::RightArrow}}) {
        if (auto *arrow = calendar_->findChild<QToolButton *>(QString::fromUtf16(name))) {
            arrow->setIconSize(QSize(10, 10));
            arrow->setIcon(arrowIcon(direction, QSize(10, 10), arrowColour));
        }
    }
    // Return in the year box takes its year and gives the keyboard back to the year button.
    if (auto *yearBox = calendar_->findChild<QWidget *>(u"qt_calendar_yearedit"_s))
        yearBox->installEventFilter(this);

    caption(this, u"Label25", u"Click on calendar to check out matches to be played every day."_s,
            QRect(326, 230, 160, 44), Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
}

void MainMenu::buildUnseenParts()
{
    // The music player sits outside the visible area: only its sound counts.
    musicPlayer_ = new MoviePlayer(this);
    musicPlayer_->setObjectName(u"flash"_s);
    musicPlayer_->setGeometry(-40, -40, 8, 8);
    musicPlayer_->hide();

    songRotation_ = new QTimer(this);
    songRotation_->setObjectName(u"Timer1"_s);
    bannerOpener_ = new QTimer(this);
    bannerOpener_->setObjectName(u"Timer3"_s);
}

void MainMenu::startup()
{
    // The outline, from the region file when it exists, else built from the picture and saved.
    const AppFolder &folder = context_.folder;
    SettingsStore &settings = context_.settings;
    const QString regionFile = folder.path(kRegionFile);
    const bool haveFile = folder.find(kRegionFile).has_value();
    (void)shape_.apply(this, 0, haveFile, regionFile);

    // The skin.
    const QString skin = settings.get(Settings::Skin);
    if (skin != u"ORIGINAL"_s) {
        const QPixmap picture = QPixmap::fromImage(folder.readPicture(u"skins\\"_s + skin + u".jpg"_s));
        if (!picture.isNull())
            setBackgroundPicture(picture);
    }

    // The hour difference.
    if (const auto hours = parseHourDifference(settings.get(Settings::TimeDifference)))
        context_.hourDifference.setValue(*hours);

    // Where the game and the program are waits for the menu's first picture (refreshFolders());
    // until then the game options show as the last run left them.
    if (!settings.get(Settings::GameFolder).isEmpty()) {
        gameOptionsButton_->show();
        gameOptionsLabel_->show();
    }

    // The first song and the first rotation wait for the menu's first picture: startMusic().
    // The title animation.
    titleAnimation_->loadMovie(folder.existingPath(u"euro.swf"_s));

    // The music switch.
    music_ = settings.get(Settings::Music);
    connect(musicSwitch_, &QCheckBox::toggled, this, &MainMenu::musicSwitchChanged);
    if (music_ == u"Disabled"_s)
        musicSwitch_->setChecked(false);

    // A second copy of the program or a hand edit may change the music switch and the hour
    // difference while the menu is open: it follows them.
    settingsFollower_ = new FileFollower({QFileInfo(settings.filePath()).absolutePath()},
                                         [this] { return followedSettings(); }, this);
    connect(settingsFollower_, &FileFollower::changed, this, &MainMenu::followSettings);

    // The song rotation; the first resize after this one only arms the pause on resize.
    resizePhase_ = 1;
    songRotation_->setInterval(2000);
    connect(songRotation_, &QTimer::timeout, this, &MainMenu::rotateSong);
    songRotation_->start();

    // The banner panel opens once, just after the menu is shown: the timer starts with the first
    // paint, so that the menu is on screen before the panel's pictures load.
    bannerOpener_->setSingleShot(true);
    bannerOpener_->setInterval(5);
    connect(bannerOpener_, &QTimer::timeout, this, [this] { context_.navigator.show(Windows::BannerPanel); });
}

void MainMenu::dressForFirstFrame()
{
    // Style sheets are worked out for every control they may touch (the calendar alone is made of
    // a dozen), which costs more at start than the rest of the menu. The first picture has the
    // same look from fonts and colours; the style sheets follow once it is on screen, for what
    // the user may do next (tool tips, the calendar's hover and pop-ups).
    const QColor light(0xf4, 0xf1, 0xe6);
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == u"Label25"_s)
            setLook(label, 10, false, {{QPalette::WindowText, QColor(0xd8, 0xe6, 0xd0)}});
        else
            setLook(label, 11, true, {{QPalette::WindowText, light}});
    }
    QFont calendarFont = calendar_->font();
    calendarFont.setPixelSize(9);
    calendar_->setFont(calendarFont);
    // The calendar's navigation bar is drawn in its highlight colours.
    if (auto *bar = calendar_->findChild<QWidget *>(u"qt_calendar_navigationbar"_s)) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, QColor(0x2c, 0x5a, 0x34));
        bar->setPalette(palette);
    }
    for (QToolButton *button : calendar_->findChildren<QToolButton *>())
        setLook(button, 10, true,
                {{QPalette::ButtonText, light}, {QPalette::HighlightedText, light}, {QPalette::WindowText, light}});
    if (auto *view = calendar_->findChild<QAbstractItemView *>())
        setLook(view, 9, false,
                {{QPalette::Base, light},
                 {QPalette::Text, QColor(0x1b, 0x2a, 0x1b)},
                 {QPalette::Highlight, QColor(0x2c, 0x7a, 0x3c)},
                 {QPalette::HighlightedText, Qt::white}});
}

void MainMenu::paintEvent(QPaintEvent *event)
{
    ShapedWindow::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The first window takes the keyboard, also on a desktop without a window manager.
        activateWindow();
        bannerOpener_->start();
        QTimer::singleShot(0, this, [this] {
            refreshFolders();
            startMusic();
            setStyleSheet(kMenuStyle);
            calendar_->setStyleSheet(kCalendarStyle);
        });
    }
}

void MainMenu::refreshFolders()
{
    // Reading where the game is installed reads Wine's whole machine registry, megabytes on a
    // machine that has Wine: it waits until the menu is on screen.
    // Where the game is installed, and where the program is, refreshed at every start.
    SettingsStore &settings = context_.settings;
    const FileFollower::OwnWrites ownWrites;
    settings.save(Settings::GameFolder, machine_.gameFolder());
    settings.save(Settings::ProgramFolder, context_.folder.root());
    const bool gameKnown = !settings.get(Settings::GameFolder).isEmpty();
    gameOptionsButton_->setVisible(gameKnown);
    gameOptionsLabel_->setVisible(gameKnown);
}

MoviePlayer *MainMenu::musicPlayer() const
{
    // The menu is never const itself: only this view of it is.
    const_cast<MainMenu *>(this)->startMusic();
    return musicPlayer_;
}

int MainMenu::songNumber() const
{
    const_cast<MainMenu *>(this)->startMusic();
    return songNumber_;
}

void MainMenu::startMusic()
{
    // Loading a song takes longer than anything else the menu does at start, and its sound is
    // not heard before the menu is on screen anyway: it starts just after the first picture, or
    // when a screen asks for the music player before.
    if (musicStarted_)
        return;
    musicStarted_ = true;
    pickAndPlaySong();
    // A music switch that startup turned off stops the song that just started.
    if (!musicSwitch_->isChecked())
        musicPlayer_->stop();
    rotateSong();
}

void MainMenu::pickAndPlaySong()
{
    songNumber_ = std::clamp(static_cast<int>(machine_.random() * 3 + 1), 1, 3);
    musicPlayer_->loadMovie(context_.folder.existingPath(u"song\\song"_s + QString::number(songNumber_) + u".swf"_s));
    musicPlayer_->play();
    musicPlayer_->setLooping(false);
}

void MainMenu::rotateSong()
{
    // The first rotation starts the music (startMusic()).
    if (!musicStarted_) {
        startMusic();
        return;
    }
    if (music_ == u"Enabled"_s && outerWidthTwips() > kRotationMinTwips && !matchBeingSetUp()
        && !musicPlayer_->isPlaying())
        pickAndPlaySong();
}

bool MainMenu::musicSwitchOn() const
{
    return musicSwitch_->isChecked();
}

void MainMenu::refreshBanner()
{
    context_.navigator.close(Windows::BannerPanel);
    context_.navigator.show(Windows::BannerPanel);
}

void MainMenu::openScreen(WindowName name)
{
    refreshBanner();
    context_.navigator.show(name);
}

QByteArray MainMenu::followedSettings() const
{
    const SettingsSnapshot stored = context_.settings.snapshot();
    const auto text = [&](const Setting &setting) {
        return stored.find(QString(setting.section), QString(setting.key)).value_or(QString(setting.defaultValue));
    };
    return (text(Settings::Music) + u'\n' + text(Settings::TimeDifference)).toUtf8();
}

void MainMenu::followSettings()
{
    const SettingsStore &settings = context_.settings;
    if (const auto hours = parseHourDifference(settings.get(Settings::TimeDifference)))
        context_.hourDifference.setValue(*hours);
    // The switch follows "Enabled" and "Disabled"; any other text leaves it as it is, as at start.
    const QString music = settings.get(Settings::Music);
    if (music == u"Disabled"_s && musicSwitch_->isChecked())
        musicSwitch_->setChecked(false);
    else if (music == u"Enabled"_s && !musicSwitch_->isChecked())
        musicSwitch_->setChecked(true);
}

void MainMenu::musicSwitchChanged()
{
    const FileFollower::OwnWrites ownWrites;
    if (musicSwitch_->isChecked()) {
        musicPlayer_->rewind();
        musicPlayer_->play();
        music_ = u"Enabled"_s;
    } else {
        musicPlayer_->stop();
        music_ = u"Disabled"_s;
    }
    reportSettingsSave(this, settingsNotice_, context_.settings.save(Settings::Music, music_), settingName(Settings::Music),
                       context_.settings.filePath());
}

void MainMenu::connectSchedule()
{
    dayListing_ = new DayListing(context_, this);
    connect(this, &MainMenu::todayRequested, dayListing_, &DayListing::searchToday);
    connect(this, &MainMenu::dayClicked, dayListing_, &DayListing::searchDay);
    fitCalendar();

    auto *exportAction = new QAction(u"Export schedule..."_s, calendar_);
    exportAction->setObjectName(u"exportSchedule"_s);
    calendar_->addAction(exportAction);
    calendar_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(exportAction, &QAction::triggered, this, [this] { exportSchedule(this, context_, calendar_->yearShown()); });
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->objectName() == u"qt_calendar_yearedit"_s) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The calendar takes the year when the box hides; the focus goes back to the year.
                QTimer::singleShot(0, this, [this] {
                    if (auto *year = calendar_->findChild<QWidget *>(u"qt_calendar_yearbutton"_s); year && year->isVisible())
                        year->setFocus(Qt::TabFocusReason);
                });
            }
        }
        return ShapedWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Q_EMIT dayClicked(calendar_->selectedDate());
    }
    return ShapedWindow::eventFilter(watched, event);
}

void MainMenu::fitCalendar()
{
    // The day grid keeps a minimum column width from the style's header font; wider than the
    // calendar allows, it scrolls and cuts off the first column.
    if (auto *view = calendar_->findChild<QTableView *>(u"qt_calendar_calendarview"_s)) {
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
    }
}

bool MainMenu::matchBeingSetUp() const
{
    // The match launcher is open with a fixture, or a game runs.
    return context_.game != nullptr && context_.game->holdsMatch();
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
    if (resizePhase_ != 2 || music_ == u"Disabled"_s)
        return;
    const int width = outerWidthTwips();
    if (width > kPauseBelowTwips)
        musicPlayer_->play();
    else if (width < kPauseBelowTwips)
        musicPlayer_->pause();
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
    context_.navigator.closeAll();
    event->accept();
    QApplication::quit();
}

} // namespace trophalia
