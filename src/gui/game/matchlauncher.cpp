#include "gui/game/matchlauncher.h"
#include "core/web/websites.h"

#include "core/game/gamecommand.h"
#include "gui/game/f12key.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/navigator.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/module1.h"
#include "gui/widgets/picturebutton.h"
#include "platform/winegame.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

#include <cmath>
#include <variant>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWidth = 480;
constexpr int kHeight = 372;
// How often the launcher looks whether its game still runs.
constexpr int kGameWatchMs = 200;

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

MatchLauncher::MatchLauncher(ScreenContext &context, QWidget *parent) : MatchLauncher(context, Machine{}, parent) {}

MatchLauncher::MatchLauncher(ScreenContext &context, Machine machine, QWidget *parent)
    : QWidget(parent), context_(context), machine_(std::move(machine))
{
    if (!machine_.f12Down) {
        auto *key = new F12Key(this);
        machine_.f12Down = [key] { return key->isDown(); };
    }
    if (!machine_.processes)
        machine_.processes = &platform::runningProcesses;
    if (!machine_.terminate)
        machine_.terminate = &platform::terminateProcess;

    setObjectName(u"Form18"_s);
    setWindowTitle(u"Euro 2004 Game by EA Sports"_s);
    setWindowIcon(shellPicture(u"icon"));
    setFixedSize(kWidth, kHeight);
    buildControls();
    // The launcher stays above the other windows until the game starts.
    SetTopMost(this, true);

    // Timer1: F12 is watched from the moment the launcher exists.
    f12Watch_ = new QTimer(this);
    f12Watch_->setObjectName(u"Timer1"_s);
    f12Watch_->setInterval(10);
    connect(f12Watch_, &QTimer::timeout, this, &MatchLauncher::watchF12);
    f12Watch_->start();

    gameWatch_ = new QTimer(this);
    gameWatch_->setInterval(kGameWatchMs);
    connect(gameWatch_, &QTimer::timeout, this, &MatchLauncher::watchGame);
}

MatchLauncher::~MatchLauncher() = default;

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
    connect(site, &ClickableLabel::clicked, this, [this] { OpenWebAddress(this, WebSites(context_.settings).address(WebSite::Zindaro)); });

    // The process list is kept outside the visible area.
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setGeometry(kWidth + 40, 0, 160, 80);
    List1->hide();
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
}

// Window creation: the labels, flags and kit lists show the fixture the caller handed over.
void MatchLauncher::fillFromFixture()
{
    homeName_->setText(WCEQUIPO1);
    awayName_->setText(WCEQUIPO2);
    stadium_->setText(u"Stadium : "_s + WCStadium);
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
    if (gameRunning())
        return;
    MatchSetup match;
    match.home = WCEQUIPO1;
    match.away = WCEQUIPO2;
    match.stadium = WCStadium;
    match.hour = WCTime;
    match.userControlsHome = homeSide_->isChecked();
    match.homeKit = kitPosition(homeKit_);
    match.awayKit = kitPosition(awayKit_);
    WCPath = context_.settings.get(Settings::WCpath);
    const GameOptions options = GameOptions::read(context_.settings);

    // Whatever is missing is said before anything changes: the music plays on.
    const auto found = platform::findWineGame(WCPath, QString(kGameProgram));
    if (const auto *problem = std::get_if<platform::WineGameProblem>(&found)) {
        showMessage(this, problem->text);
        return;
    }
    const auto &game = std::get<platform::WineGame>(found);
    const GameCommand command = gameCommand(game.windowsFolder, match, options);
    const platform::ProcessStart start{game.wine, command.programAndArguments(), game.folder,
                                       {{u"WINEPREFIX"_s, game.prefix}}};

    MoviePlayer *music = context_.menu != nullptr ? context_.menu->musicPlayer() : nullptr;
    musicWasPlaying_ = music != nullptr && music->isPlaying();
    if (music != nullptr)
        music->pause();
    SetTopMost(this, false);
    QString error;
    if (!ejecutar(start, &error))
        startFailed(u"The game cannot be started: wine could not be run ("_s + error + u")."_s);
}

void MatchLauncher::startFailed(const QString &why)
{
    // As before the start: the music plays again if it played, the launcher is back on top.
    MoviePlayer *music = context_.menu != nullptr ? context_.menu->musicPlayer() : nullptr;
    if (musicWasPlaying_ && music != nullptr)
        music->play();
    musicWasPlaying_ = false;
    SetTopMost(this, true);
    showMessage(this, why);
}

bool MatchLauncher::gameProgramRuns() const
{
    if (game_ && platform::runsProgram(game_->pid, kGameProgram))
        return true;
    const QList<platform::RunningProcess> processes = machine_.processes();
    return std::any_of(processes.begin(), processes.end(), [](const platform::RunningProcess &process) {
        return process.name.compare(kGameProgram, Qt::CaseInsensitive) == 0;
    });
}

bool MatchLauncher::ejecutar(const platform::ProcessStart &Aplicacion, QString *error)
{
    const platform::StartOutcome outcome = platform::startDetached(Aplicacion);
    if (!outcome.process) {
        if (error != nullptr)
            *error = outcome.error;
        return false;
    }
    game_ = outcome.process;
    gameSeen_ = false;
    start_->setEnabled(false);
    start_->setPixmap(startPicture(false));
    gameWatch_->start();
    return true;
}

void MatchLauncher::watchGame()
{
    if (game_ && platform::isRunning(*game_)) {
        gameSeen_ = gameSeen_ || gameProgramRuns();
        return;
    }
    // Wine that ends without ever having become the game (no 32-bit Wine, a broken prefix, a
    // program Wine cannot load) did not start it: that is said, not taken for a finished match.
    const bool failed = !gameSeen_ && !gameProgramRuns();
    const qint64 pid = game_ ? game_->pid : 0;
    game_.reset();
    gameWatch_->stop();
    // The launcher stays open, ready to start the match again.
    start_->setEnabled(true);
    start_->setPixmap(startPicture(true));
    if (failed)
        startFailed(platform::endedWithoutRunning(pid, kGameProgram).text);
    Q_EMIT gameEnded();
    if (closeWhenGameEnds_)
        close();
}

void MatchLauncher::watchF12()
{
    // A key held down counts once.
    const bool down = machine_.f12Down();
    const bool pressed = down && !f12WasDown_;
    f12WasDown_ = down;
    if (pressed)
        EndGame();
}

void MatchLauncher::RefreshProcessList()
{
    List1->clear();
    ProcessIds.clear();
    const QList<platform::RunningProcess> processes = machine_.processes();
    for (qsizetype k = 0; k < processes.size(); ++k) {
        List1->addItem(QString::number(k) + u'\t' + processes[k].name);
        ProcessIds.push_back(processes[k].pid);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void MatchLauncher::EndGame()
{
    RefreshProcessList();
    for (int k = 0; k < List1->count(); ++k) {
        if (!List1->item(k)->text().endsWith(kGameProgram))
            continue;
        machine_.terminate(ProcessIds[static_cast<std::size_t>(k)]); // a failure is ignored
        if (context_.settings.get(Settings::Music) == u"Enabled"_s && context_.menu != nullptr)
            context_.menu->musicPlayer()->play();
        WCEQUIPO1.clear();
        RefreshProcessList();
        ending_ = true;
        close();
        return;
    }
}

void MatchLauncher::closeEvent(QCloseEvent *event)
{
    if (gameRunning() && !ending_) {
        // Closed while its game runs: it only goes out of sight, so F12 still ends the game and no
        // new song starts over it; it closes when the game ends.
        event->ignore();
        closeWhenGameEnds_ = true;
        if (context_.navigator.window(Windows::Form18) == this)
            context_.navigator.hide(Windows::Form18);
        else
            hide();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace trophalia
