#pragma once

#include "core/tournament/finalstage.h"
#include "gui/results/resultlook.h"
#include "gui/widgets/shapedwindow.h"

#include <array>

class QLabel;

namespace trophalia {

class ClickableLabel;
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
    void showKickOff();
    void scoreChanged();
    void launch();

    ScreenContext &context_;
    bool loaded_ = false;
    Finalists finalists_;
    FixtureSlot slot_;
    SaveProblems saveProblems_;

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
