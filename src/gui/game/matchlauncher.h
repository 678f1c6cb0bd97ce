#pragma once

#include "gui/shell/screencontext.h"
#include "gui/shell/windowrequests.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;

namespace trophalia {

namespace platform {
class GameSession;
}

class PictureButton;

// The match launcher (Form18): shows a fixture handed over by a result screen, lets the user
// choose the side to control and each team's kit, and starts the football game on that fixture
// through the program's game session (ScreenContext::game), which watches the game. While the game
// runs the program stays usable; F12 anywhere ends the game, resumes the menu music and closes the
// launcher.
class MatchLauncher : public QWidget, public TakesRequest<MatchLaunchRequest>
{
    Q_OBJECT

public:
    explicit MatchLauncher(ScreenContext &context, QWidget *parent = nullptr);
    ~MatchLauncher() override;

    // The fixture, asked for by the result screen before it shows the launcher. The labels show
    // the first one; a later request, while the launcher is open, is the one the start plays.
    void take(const MatchLaunchRequest &request) override { fixture_ = request; }
    const std::optional<MatchLaunchRequest> &fixture() const { return fixture_; }
    // While the launcher holds a fixture with a home team the main menu starts no new song; only
    // F12 empties it.
    bool holdsFixture() const { return fixture_ && !fixture_->homeTeam.isEmpty(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void fillFromFixture();
    void startGame();
    void showRunning(bool running);
    void gameEnded();
    void gameFailed(const QString &why);
    void gameEndedByKey();
    void resumeMusicIfItPlayed();
    static QPixmap backgroundPicture();

    ScreenContext &context_;
    platform::GameSession &game_;
    bool filled_ = false;
    // F12 ended the game: the launcher closes for good.
    bool ending_ = false;
    // Closed while its game runs: it closes once the game has ended.
    bool closeWhenGameEnds_ = false;
    // Whether the music played before the start, for a start that fails or is given up.
    bool musicWasPlaying_ = false;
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
};

} // namespace trophalia
