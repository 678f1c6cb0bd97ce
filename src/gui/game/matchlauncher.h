#pragma once

#include "gui/shell/screencontext.h"
#include "gui/shell/windowrequests.h"
#include "platform/processes.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTimer;

namespace trophalia {

class PictureButton;

// The match launcher (Form18): shows a fixture handed over by a result screen, lets the user
// choose the side to control and each team's kit, and starts the football game on that fixture
// through Wine. While the game runs the program stays usable; F12 anywhere ends the game, resumes
// the menu music and closes the launcher.
class MatchLauncher : public QWidget, public TakesRequest<MatchLaunchRequest>
{
    Q_OBJECT

public:
    // What the launcher takes from the machine; tests replace it.
    struct Machine
    {
        // Whether F12 is down now.
        std::function<bool()> f12Down;
        // The running processes, in the order of their identifiers.
        std::function<QList<platform::RunningProcess>()> processes;
        // Ends a process at once.
        std::function<bool(qint64)> terminate;
    };

    MatchLauncher(ScreenContext &context, Machine machine, QWidget *parent = nullptr);
    explicit MatchLauncher(ScreenContext &context, QWidget *parent = nullptr);
    ~MatchLauncher() override;

    // The fixture, asked for by the result screen before it shows the launcher. The labels show
    // the first one; a later request, while the launcher is open, is the one the start plays.
    void take(const MatchLaunchRequest &request) override { fixture_ = request; }
    const std::optional<MatchLaunchRequest> &fixture() const { return fixture_; }
    // While the launcher holds a fixture with a home team the main menu starts no new song; only
    // F12 empties it.
    bool holdsFixture() const { return fixture_ && !fixture_->homeTeam.isEmpty(); }

    // Starts the game's command line and returns at once; the launcher then watches the game
    // until it ends (gameEnded), while every window stays usable. False, with the reason in
    // `error`, when it could not be started.
    bool ejecutar(const platform::ProcessStart &Aplicacion, QString *error = nullptr);
    // Whether the game this launcher started is still running.
    bool gameRunning() const { return game_.has_value(); }

    // F12: ends the first running process whose name ends with "Euro2004.exe", resumes the menu
    // music when it is enabled, empties WCEQUIPO1 and closes the launcher. Nothing happens when no
    // such process runs.
    void EndGame();

Q_SIGNALS:
    // The game this launcher started has ended (by itself or by F12).
    void gameEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void fillFromFixture();
    void startGame();
    void watchF12();
    void watchGame();
    bool gameProgramRuns() const;
    void startFailed(const QString &why);
    void RefreshProcessList();
    static QPixmap backgroundPicture();

    ScreenContext &context_;
    Machine machine_;
    bool filled_ = false;
    bool f12WasDown_ = false;
    bool ending_ = false;
    bool closeWhenGameEnds_ = false;
    std::optional<platform::StartedProcess> game_;
    // Whether the game's program has been seen running since the start (Wine becomes it once it
    // has loaded it), and whether the music played before the start, for a start that fails.
    bool gameSeen_ = false;
    bool musicWasPlaying_ = false;
    std::vector<qint64> ProcessIds;
    std::optional<MatchLaunchRequest> fixture_;

    QLabel *homeName_ = nullptr;     // Label2
    QLabel *awayName_ = nullptr;     // Label3
    QLabel *homeFlag_ = nullptr;     // Image1
    QLabel *awayFlag_ = nullptr;     // Image2
    QRadioButton *homeSide_ = nullptr; // Option1
    QRadioButton *awaySide_ = nullptr; // Option2
    QComboBox *homeKit_ = nullptr;   // Combo1
    QComboBox *awayKit_ = nullptr;   // Combo2
    QLabel *stadium_ = nullptr;      // Label5
    PictureButton *start_ = nullptr; // Command1
    QTimer *f12Watch_ = nullptr;     // Timer1
    QTimer *gameWatch_ = nullptr;
    QListWidget *List1 = nullptr;
};

} // namespace trophalia
