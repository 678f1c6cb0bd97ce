#pragma once

#include "platform/processes.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace trophalia::platform {

// Tells whether a key was pressed since the last look.
class KeyPresses
{
public:
    virtual ~KeyPresses() = default;
    virtual bool pressedSinceLastLook() = 0;
};

// What a game session takes from the machine; tests replace parts of it.
struct GameSessionMachine
{
    std::function<StartOutcome(const ProcessStart &)> start = &startDetached;
    // The running processes F12 chooses from, in the order of their identifiers.
    std::function<QList<RunningProcess>()> processes = &runningProcesses;
    // Ends a process at once.
    std::function<bool(qint64)> terminate = &terminateProcess;
    // Opens a watch of the F12 key, while a match is held; none: F12 is not watched.
    std::function<std::unique_ptr<KeyPresses>()> watchF12;
};

// One football game played through Wine, from its start to its end: starts wine on the game,
// watches until wine has become the game and until the game ends, ends it on F12, and knows
// whether a match is being set up or played (the main menu then starts no new song). The match
// launcher shows what it does; trophalia-cli play uses it without a window.
//
// A start goes through two phases: wine runs but has not yet loaded the game (Starting), then the
// game runs (Running). Wine that ends, or runs for kStartTimeout, without becoming the game did not
// start it: that is a failure, and a wine that is still running then is ended.
class GameSession : public QObject
{
    Q_OBJECT

public:
    using Machine = GameSessionMachine;

    enum class Phase { Idle, Starting, Running };

    static constexpr std::chrono::milliseconds kStartTimeout{60000};
    // How often F12 is looked at, and how often the session looks whether its wine or game runs.
    static constexpr std::chrono::milliseconds kF12LookInterval{10};
    static constexpr std::chrono::milliseconds kGameLookInterval{200};

    // `gameProgram`: the game's program file ("Euro2004.exe"), the name its process shows.
    explicit GameSession(const QString &gameProgram, Machine machine = {}, QObject *parent = nullptr);
    ~GameSession() override;

    // Starts wine on the game and returns at once; the session then watches it. False, with the
    // reason in `error`, when wine could not be run or a game of this session is still running.
    bool start(const ProcessStart &wine, QString *error = nullptr);

    Phase phase() const { return phase_; }
    // Whether the wine or the game this session started runs.
    bool isActive() const { return phase_ != Phase::Idle; }
    // The process identifier of the wine this session started, while it is active.
    qint64 processId() const { return process_ ? process_->pid : 0; }

    // The match launcher is open with a fixture (or no longer).
    void setFixtureOpen(bool open);
    // A match is being set up or played: the launcher is open with a fixture, or a game runs.
    bool holdsMatch() const { return fixtureOpen_ || isActive(); }

    // What F12 does: ends the first running process of the game program (in the order of process
    // identifiers), and the wine this session started when it has not yet become the game; then
    // endedByKey. Nothing happens when neither runs.
    void endGame();
    // Ends the wine this session started while it has not yet become the game: the user gave up
    // the start. Nothing is signalled. False when there was no such wine.
    bool abandonStart();

    void setStartTimeout(std::chrono::milliseconds timeout) { startTimeout_ = timeout; }

Q_SIGNALS:
    // Wine has become the game.
    void started();
    // The game this session started has ended (by itself or by F12).
    void ended();
    // Wine could not start the game: it ended, or ran for too long, without becoming it.
    void failed(const QString &why);
    // F12 ended a game (or the wine that was about to become one).
    void endedByKey();

private:
    void lookAtGame();
    void lookAtF12();
    bool gameAppeared() const;
    void finish();
    void updateF12Watch();

    QString gameProgram_;
    Machine machine_;
    Phase phase_ = Phase::Idle;
    std::optional<StartedProcess> process_;
    bool fixtureOpen_ = false;
    std::chrono::milliseconds startTimeout_ = kStartTimeout;
    std::chrono::steady_clock::time_point startedAt_;
    QTimer *gameLook_ = nullptr;
    QTimer *f12Look_ = nullptr;
    std::unique_ptr<KeyPresses> f12_;
};

} // namespace trophalia::platform
