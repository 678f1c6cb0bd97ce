#include "platform/gamesession.h"

#include "platform/winegame.h"

#include <QTimer>

#include <algorithm>

namespace trophalia::platform {

using namespace Qt::StringLiterals;

GameSession::GameSession(const QString &gameProgram, Machine machine, QObject *parent)
    : QObject(parent), gameProgram_(gameProgram), machine_(std::move(machine))
{
    gameLook_ = new QTimer(this);
    gameLook_->setInterval(kGameLookInterval);
    connect(gameLook_, &QTimer::timeout, this, &GameSession::lookAtGame);
    f12Look_ = new QTimer(this);
    f12Look_->setInterval(kF12LookInterval);
    connect(f12Look_, &QTimer::timeout, this, &GameSession::lookAtF12);
}

// A game left running goes on: it is the user's.
GameSession::~GameSession() = default;

bool GameSession::start(const ProcessStart &wine, QString *error)
{
    if (isActive()) {
        if (error != nullptr)
            *error = u"a game started before is still running"_s;
        return false;
    }
    const StartOutcome outcome = machine_.start(wine);
    if (!outcome.process) {
        if (error != nullptr)
            *error = outcome.error;
        return false;
    }
    process_ = outcome.process;
    phase_ = Phase::Starting;
    startedAt_ = std::chrono::steady_clock::now();
    gameLook_->start();
    updateF12Watch();
    return true;
}

void GameSession::setFixtureOpen(bool open)
{
    fixtureOpen_ = open;
    updateF12Watch();
}

// Wine gives the process it was started as the game's name once it has loaded the game; a wine
// started through a wrapper that does not replace itself runs the game in a child.
bool GameSession::gameAppeared() const
{
    if (runsProgram(process_->pid, gameProgram_))
        return true;
    const QList<qint64> descendants = descendantsOf(process_->pid);
    return std::any_of(descendants.begin(), descendants.end(),
                       [this](qint64 pid) { return runsProgram(pid, gameProgram_); });
}

void GameSession::lookAtGame()
{
    if (!process_)
        return;
    const bool running = isRunning(*process_);
    if (running && phase_ == Phase::Starting && gameAppeared()) {
        phase_ = Phase::Running;
        Q_EMIT started();
    }
    const qint64 pid = process_->pid;
    if (!running) {
        const bool appeared = phase_ == Phase::Running;
        finish();
        if (appeared)
            Q_EMIT ended();
        else
            Q_EMIT failed(endedWithoutRunning(pid, gameProgram_).text);
        return;
    }
    if (phase_ == Phase::Starting && std::chrono::steady_clock::now() - startedAt_ >= startTimeout_) {
        machine_.terminate(pid);
        finish();
        Q_EMIT failed(didNotBecomeTheGame(pid, gameProgram_, std::chrono::ceil<std::chrono::seconds>(startTimeout_)).text);
    }
}

void GameSession::endGame()
{
    bool endedOne = false;
    const QList<RunningProcess> processes = machine_.processes();
    const auto game = std::find_if(processes.begin(), processes.end(),
                                   [this](const RunningProcess &process) { return process.name.endsWith(gameProgram_); });
    if (game != processes.end()) {
        machine_.terminate(game->pid); // a failure is ignored
        endedOne = true;
    }
    endedOne = abandonStart() || endedOne;
    if (endedOne)
        Q_EMIT endedByKey();
}

bool GameSession::abandonStart()
{
    if (phase_ != Phase::Starting)
        return false;
    machine_.terminate(process_->pid);
    finish();
    return true;
}

void GameSession::finish()
{
    process_.reset();
    phase_ = Phase::Idle;
    gameLook_->stop();
    updateF12Watch();
}

void GameSession::lookAtF12()
{
    if (f12_ && f12_->pressedSinceLastLook())
        endGame();
}

// F12 is watched while a match is held, and its watch (a connection to the X server, a filter of
// the program's key events) exists only then.
void GameSession::updateF12Watch()
{
    const bool watch = holdsMatch() && machine_.watchF12;
    if (watch && !f12_) {
        f12_ = machine_.watchF12();
        f12Look_->start();
    } else if (!watch && f12_) {
        f12Look_->stop();
        f12_.reset();
    }
}

} // namespace trophalia::platform
