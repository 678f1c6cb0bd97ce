#pragma once

#include "core/tournament/finalstage.h"
#include "gui/results/resultlook.h"
#include "gui/widgets/shapedwindow.h"

#include <array>

class QLabel;

namespace trophalia {

class ClickableLabel;
class FileFollower;
class MoviePlayer;
class PictureButton;
class ScoreBox;
struct ScreenContext;

// The final screen (Form6): the two finalists with their animations (or a placeholder while a
// semifinal is undecided), the local kick-off, the stadium, two score boxes and the congratulation
// line for the champion. The semifinals screen opens it below itself and reopens it after each of
// its changes, so every opening reads the files and keys afresh.
class FinalScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit FinalScreen(ScreenContext &context, QWidget *parent = nullptr);

protected:
    // The score boxes.
    QList<QWidget *> firstTabStops() const override;

private:
    void buildControls();
    void buildFinalists();
    // The kick-off, the stadium, the report and launch buttons and the champion's line.
    void buildMatchDetails();
    void load();
    // The files changed on disk (another program wrote them): the final as it now stands, through
    // the stages' pure view (TournamentView); nothing is written.
    void reload();
    // What a load and a reload show: the finalists with their animations, the match's place and
    // time, the scores, whether they take input, the champion's line and the launch picture.
    void showFinal(const FinalView &view);
    void showKickOff();
    // A key press in box `box` (0 or 1).
    void scoreTyped(std::size_t box, const ScoreText &typed);
    void launch();

    ScreenContext &context_;
    bool loaded_ = false;
    Finalists finalists_;
    FixtureSlot slot_;
    SaveProblems saveProblems_;
    FileFollower *follower_ = nullptr;
    std::array<QString, 2> moviePaths_{}; // what each animation player plays

    std::array<QLabel *, 2> names_{};
    std::array<MoviePlayer *, 2> movies_{};
    std::array<ScoreBox *, 2> boxes_{};
    QLabel *champion_ = nullptr; // Label3
    QLabel *kickOff_ = nullptr;  // Tim1
    ClickableLabel *stadium_ = nullptr;
    PictureButton *report_ = nullptr;
    PictureButton *launch_ = nullptr;
};

} // namespace trophalia
