#pragma once

#include "core/tournament/finalstage.h"
#include "core/tournament/thirdplacestage.h"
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
class ShootOutBox;
struct ScreenContext;

// The final screen (Form6): the two finalists with their animations (or a placeholder while a
// semifinal is undecided), the local kick-off, the stadium, two score boxes and the congratulation
// line for the champion; below it the match for third place between the semifinal losers, with
// their flags, its kick-off and stadium, its score boxes, report and launch buttons. Each match
// shows two shoot-out boxes under its scores while it is drawn. Score boxes take input only
// while both sides of their match are decided. The semifinals screen opens it below itself and
// reopens it after each of its changes, so every opening reads the files and keys afresh.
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
    // The third-place match's heading, panel and row.
    void buildThirdPlace();
    // Two shoot-out boxes under a match's score boxes, their left sides at `x` and their top at
    // `y`, and their caption; `match` numbers the caption's objectName, `first` the boxes'.
    // Match `match`'s penalty boxes "Pen<first>" and "Pen<first + 1>" at (x, y), their caption
    // "LabelPen<match>" put in `caption`; `changed` runs at each change of a box.
    std::array<ShootOutBox *, 2> buildShootOut(int match, int first, std::array<int, 2> x, int y, QLabel *&caption,
                                               void (FinalScreen::*changed)());
    void load();
    // The files changed on disk (another program wrote them): the final as it now stands, through
    // the stages' pure view (TournamentView); nothing is written.
    void reload();
    // What a load and a reload show: the finalists with their animations, the match's place and
    // time, the scores, whether they take input, the champion's line and the launch picture.
    void showFinal(const FinalView &view, const ThirdPlaceView &thirdPlace);
    // The third-place match as `view` has it.
    void showThirdPlace(const ThirdPlaceView &view);
    void showKickOff();
    // A key press in box `box` (0 or 1).
    void scoreTyped(std::size_t box, const ScoreText &typed);
    void shootOutChanged();
    // A key press in the third-place match's box `box` (0 or 1).
    void thirdPlaceTyped(std::size_t box, const ScoreText &typed);
    void thirdPlaceShootOutChanged();
    // The shoot-out boxes of both matches shown while the match is drawn; emptied when it is not.
    void showShootOuts();
    ShootOut finalShootOut() const;
    void launch();
    void launchThirdPlace();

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
    std::array<ShootOutBox *, 2> shootOut_{};
    QLabel *shootOutCaption_ = nullptr;

    // The third-place match.
    FixtureSlot thirdSlot_;
    resultlook::FixtureRow third_;
    std::array<ShootOutBox *, 2> thirdShootOut_{};
    QLabel *thirdShootOutCaption_ = nullptr;
    bool settingShootOuts_ = false;
};

} // namespace trophalia
