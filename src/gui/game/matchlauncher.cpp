#include "gui/game/matchlauncher.h"
#include "core/web/websites.h"

#include "core/game/gamecommand.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/navigator.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/desktop.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "platform/gamesession.h"
#include "platform/winegame.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRadioButton>

#include <cmath>
#include <variant>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWidth = 480;
constexpr int kHeight = 372;

const QString kHomeKit = u"Home Kit"_s;
const QString kAwayKit = u"Away Kit"_s;

// The start button's picture: a ball and "KICK OFF" on a gold bar, grey while the game runs.
QPixmap startPicture(bool enabled)
{
    QImage image(120, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(0, 0, 0, 44);
    gold.setColorAt(0, enabled ? QColor(250, 214, 110) : QColor(150, 150, 140));
    gold.setColorAt(1, enabled ? QColor(196, 140, 40) : QColor(100, 100, 96));
    p.setPen(QPen(QColor(60, 40, 10, 200), 2));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(2, 2, 116, 40), 20, 20);
    // A football.
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(QPointF(26, 22), 13, 13);
    QPolygonF patch;
    for (int i = 0; i < 5; ++i) {
        const double angle = (-90 + i * 72) * M_PI / 180.0;
        patch << QPointF(26 + 5.5 * std::cos(angle), 22 + 5.5 * std::sin(angle));
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(patch);
    // "KICK OFF".
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(enabled ? QColor(40, 26, 6) : QColor(60, 60, 56));
    p.drawText(QRectF(42, 2, 72, 40), Qt::AlignCenter, u"KICK OFF"_s);
    p.end();
    return QPixmap::fromImage(image);
}

// The kit position of a list: the item its text names, -1 for a typed text that is not an item.
int kitPosition(const QComboBox *combo)
{
    return combo->findText(combo->currentText(), Qt::MatchExactly);
}

QRadioButton *sideButton(QWidget *parent, const char *name, const QString &accessibleName, const QRect &geometry)
{
    auto *button = new QRadioButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setCursor(handCursor());
    button->setGeometry(geometry);
    return button;
}

QLabel *flagPicture(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *flag = new QLabel(parent);
    flag->setObjectName(QLatin1StringView(name));
    flag->setScaledContents(true);
    flag->setGeometry(geometry);
    flag->setAttribute(Qt::WA_TransparentForMouseEvents);
    return flag;
}

} // namespace

MatchLauncher::MatchLauncher(ScreenContext &context, QWidget *parent)
    : QWidget(parent), context_(context), game_(*context.game)
{
    setObjectName(u"Form18"_s);
    setWindowTitle(u"Euro 2004 Game by EA Sports"_s);
    setWindowIcon(shellPicture(u"icon"));
    setFixedSize(kWidth, kHeight);
    buildControls();
    setReadingTabOrder(this);
    // The launcher stays above the other windows until the game starts.
    setAlwaysOnTop(this, true);
    // Escape does what the title bar's close button does.
    onEscape(this, [this] { close(); });

    connect(&game_, &platform::GameSession::ended, this, &MatchLauncher::gameEnded);
    connect(&game_, &platform::GameSession::failed, this, &MatchLauncher::gameFailed);
    connect(&game_, &platform::GameSession::endedByKey, this, &MatchLauncher::gameEndedByKey);
}

// Gone while wine has not yet become the game (the program ends), the start is given up; a game
// that runs goes on.
MatchLauncher::~MatchLauncher()
{
    game_.abandonStart();
    game_.setFixtureOpen(false);
}

void MatchLauncher::buildControls()
{
    setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 12px; }"
                  "QLabel#Label2, QLabel#Label3 { font-size: 15px; font-weight: bold; }"
                  "QLabel#Label5 { color: #f3d27a; font-size: 13px; font-weight: bold; }"
                  "QLabel#Label1 { color: #ffe9a6; font-weight: bold; }"
                  "QLabel#Label7 { color: #9fd3ff; text-decoration: underline; }"
                  "QComboBox { font-size: 12px; }"_s);

    homeFlag_ = flagPicture(this, "Image1", QRect(44, 30, 120, 80));
    awayFlag_ = flagPicture(this, "Image2", QRect(316, 30, 120, 80));
    homeName_ = caption(this, u"Label2", u"Loading ...."_s, QRect(14, 116, 180, 24), Qt::AlignCenter);
    awayName_ = caption(this, u"Label3", u"Loading ...."_s, QRect(286, 116, 180, 24), Qt::AlignCenter);

    homeSide_ = sideButton(this, "Option1", u"Control the home team"_s, QRect(30, 150, 20, 24));
    awaySide_ = sideButton(this, "Option2", u"Control the away team"_s, QRect(302, 150, 20, 24));
    homeSide_->setChecked(true);
    homeKit_ = dropDown(this, u"Combo1", u"Home team's kit"_s, QRect(54, 150, 124, 24), true);
    awayKit_ = dropDown(this, u"Combo2", u"Away team's kit"_s, QRect(326, 150, 124, 24), true);

    stadium_ = caption(this, u"Label5", u"Stadium"_s, QRect(60, 186, 360, 22), Qt::AlignCenter);

    start_ = pictureButton(this, u"Command1", startPicture(true), u"Play this match in the game"_s,
                           QRect(180, 214, 120, 44));
    connect(start_, &PictureButton::clicked, this, &MatchLauncher::startGame);

    caption(this, u"Label1", u"To exit the match PRESS F12 during the game"_s, QRect(10, 264, 460, 18), Qt::AlignCenter);
    auto *keyboardHint = caption(this, u"Label4",
                                 u"If you are playing with keyboard press Escape before the kickoff to select side"_s,
                                 QRect(30, 284, 420, 34), Qt::AlignCenter);
    keyboardHint->setWordWrap(true);
    caption(this, u"Label6", u"Enhance your Euro 2004 gaming experience with our patches"_s, QRect(10, 324, 460, 18),
            Qt::AlignCenter);
    auto *site = clickableCaption(this, u"Label7", u"Click HERE to visit our website"_s, QRect(10, 344, 460, 18));
    site->setAccessibleName(u"Visit our website"_s);
    connect(site, &ClickableLabel::clicked, this, [this] { openWebAddress(WebSites(context_.settings).address(WebSite::Zindaro)); });
}

QPixmap MatchLauncher::backgroundPicture()
{
    static const QPixmap picture = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Night sky over a floodlit pitch.
        QLinearGradient sky(0, 0, 0, kHeight);
        sky.setColorAt(0, QColor(10, 22, 44));
        sky.setColorAt(0.42, QColor(20, 58, 40));
        sky.setColorAt(1, QColor(14, 44, 26));
        p.fillRect(image.rect(), sky);
        for (const QPointF light : {QPointF(40, 0), QPointF(kWidth - 40, 0)}) {
            QRadialGradient glow(light, 220);
            glow.setColorAt(0, QColor(255, 250, 220, 70));
            glow.setColorAt(1, QColor(255, 250, 220, 0));
            p.fillRect(image.rect(), glow);
        }
        // Mowing stripes and the halfway line with its circle.
        for (int x = -kHeight; x < kWidth; x += 48) {
            QPainterPath stripe;
            stripe.moveTo(x, kHeight);
            stripe.lineTo(x + 24, kHeight);
            stripe.lineTo(x + 24 + 120, 120);
            stripe.lineTo(x + 120, 120);
            stripe.closeSubpath();
            p.fillPath(stripe, QColor(255, 255, 255, 9));
        }
        p.setPen(QPen(QColor(255, 255, 255, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(kWidth / 2.0, 20), QPointF(kWidth / 2.0, 140));
        p.drawEllipse(QPointF(kWidth / 2.0, 70), 34, 34);
        // "VS" between the flags.
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(243, 210, 122));
        p.drawText(QRectF(kWidth / 2.0 - 40, 50, 80, 40), Qt::AlignCenter, u"VS"_s);
        // Frames behind the flags and a darker band behind the hints.
        p.setPen(QPen(QColor(243, 210, 122, 160), 2));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(QRectF(40, 26, 128, 88), 6, 6);
        p.drawRoundedRect(QRectF(312, 26, 128, 88), 6, 6);
        p.fillRect(QRectF(0, 262, kWidth, kHeight - 262), QColor(0, 0, 0, 90));
        p.end();
        return QPixmap::fromImage(image);
    }();
    return picture;
}

void MatchLauncher::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture());
}

void MatchLauncher::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    closeWhenGameEnds_ = false;
    if (!filled_) {
        filled_ = true;
        fillFromFixture();
    }
    game_.setFixtureOpen(holdsFixture());
}

// Window creation: the labels, flags and kit lists show the fixture the caller handed over.
void MatchLauncher::fillFromFixture()
{
    const QString none;
    homeName_->setText(fixture_ ? fixture_->homeTeam : none);
    awayName_->setText(fixture_ ? fixture_->awayTeam : none);
    stadium_->setText(u"Stadium : "_s + (fixture_ ? fixture_->stadium : none));
    const auto flag = [this](QLabel *picture, const QString &team) {
        const QPixmap pixmap = QPixmap::fromImage(context_.folder.readPicture(u"banderas\\"_s + team + u".gif"_s));
        picture->setPixmap(pixmap); // a missing flag leaves the picture empty
        picture->setAccessibleName(u"Flag of "_s + team);
    };
    flag(homeFlag_, homeName_->text());
    flag(awayFlag_, awayName_->text());
    homeKit_->addItem(kHomeKit);
    awayKit_->addItem(kHomeKit);
    homeKit_->addItem(kAwayKit);
    awayKit_->addItem(kAwayKit);
    homeKit_->setCurrentIndex(0);
    awayKit_->setCurrentIndex(0);
}

void MatchLauncher::startGame()
{
    if (game_.isActive() || !fixture_)
        return;
    MatchSetup match;
    match.home = fixture_->homeTeam;
    match.away = fixture_->awayTeam;
    match.stadium = fixture_->stadium;
    match.hour = fixture_->kickOffHour;
    match.userControlsHome = homeSide_->isChecked();
    match.homeKit = kitPosition(homeKit_);
    match.awayKit = kitPosition(awayKit_);
    fixture_->gameFolder = context_.settings.get(Settings::GameFolder);
    const GameOptions options = GameOptions::read(context_.settings);

    // Whatever is missing is said before anything changes: the music plays on.
    const auto found = platform::findWineGame(fixture_->gameFolder, QString(kGameProgram));
    if (const auto *problem = std::get_if<platform::WineGameProblem>(&found)) {
        showMessage(this, problem->text);
        return;
    }
    const auto &game = std::get<platform::WineGame>(found);
    const GameCommand command = gameCommand(game.windowsFolder, match, options);
    const platform::ProcessStart wine{game.wine, command.programAndArguments(), game.folder,
                                      {{u"WINEPREFIX"_s, game.prefix}}};

    MoviePlayer *music = context_.menu != nullptr ? context_.menu->musicPlayer() : nullptr;
    musicWasPlaying_ = music != nullptr && music->isPlaying();
    if (music != nullptr)
        music->pause();
    setAlwaysOnTop(this, false);
    QString error;
    if (!game_.start(wine, &error)) {
        resumeMusicIfItPlayed();
        setAlwaysOnTop(this, true);
        showMessage(this, u"The game cannot be started: wine could not be run ("_s + error + u")."_s);
        return;
    }
    showRunning(true);
}

// The start button is grey while wine or the game runs.
void MatchLauncher::showRunning(bool running)
{
    start_->setEnabled(!running);
    start_->setPixmap(startPicture(!running));
}

void MatchLauncher::resumeMusicIfItPlayed()
{
    MoviePlayer *music = context_.menu != nullptr ? context_.menu->musicPlayer() : nullptr;
    if (musicWasPlaying_ && music != nullptr)
        music->play();
    musicWasPlaying_ = false;
}

// The game ended by itself: the launcher stays open, ready to start the match again, and the music
// waits (for F12, a resize of the menu or its next song).
void MatchLauncher::gameEnded()
{
    showRunning(false);
    if (closeWhenGameEnds_)
        close();
}

// Wine did not become the game: as before the start, and the user is told why.
void MatchLauncher::gameFailed(const QString &why)
{
    showRunning(false);
    resumeMusicIfItPlayed();
    setAlwaysOnTop(this, true);
    // Last: the launcher may be gone once the message has been answered.
    showMessage(this, why);
}

// F12 ended a game: the music plays again when it is enabled, the match is no longer held and the
// launcher closes.
void MatchLauncher::gameEndedByKey()
{
    if (context_.settings.get(Settings::Music) == u"Enabled"_s && context_.menu != nullptr)
        context_.menu->musicPlayer()->play();
    if (fixture_)
        fixture_->homeTeam.clear();
    game_.setFixtureOpen(false);
    ending_ = true;
    close();
}

void MatchLauncher::closeEvent(QCloseEvent *event)
{
    if (!ending_ && game_.phase() == platform::GameSession::Phase::Running) {
        // Closed while its game runs: it only goes out of sight, so no new song starts over the
        // game; it closes when the game ends.
        event->ignore();
        closeWhenGameEnds_ = true;
        if (context_.navigator.window(Windows::MatchLauncher) == this)
            context_.navigator.hide(Windows::MatchLauncher);
        else
            hide();
        return;
    }
    // Closed while wine has not yet become the game: the user gives up the start.
    if (game_.abandonStart()) {
        showRunning(false);
        resumeMusicIfItPlayed();
    }
    // Closed, the launcher no longer holds its fixture, even before it is deleted.
    game_.setFixtureOpen(false);
    QWidget::closeEvent(event);
}

} // namespace trophalia
