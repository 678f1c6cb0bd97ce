#pragma once

#include "core/tournament/semifinalstage.h"
#include "gui/results/resultlook.h"
#include "gui/widgets/shapedwindow.h"

#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace trophalia {

class ClickableLabel;
class PictureButton;
class ScoreBox;
struct ScreenContext;

// The semifinals screen (Form4): the group A winner against the group B runner-up and the group A
// runner-up against the group B winner, with flags, local kick-offs, stadiums and four score
// boxes. The boxes take scores only once the group stage is complete and lock when all four are
// in. It keeps the final screen (Form6) open below itself and reopens it after every change, so
// the final always shows the finalists and results as they now stand.
class SemifinalScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit SemifinalScreen(ScreenContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void load();
    void showKickOffs();
    void applyBoxes(LockChange change);
    void scoreChanged();
    void unlockResults();
    void reloadFinal();
    void backToGroupStage();
    void launch(int match);

    ScreenContext &context_;
    bool loaded_ = false; // box changes count only once the stored results are in the boxes
    bool shownOnce_ = false;
    SemifinalTeams teams_;
    std::vector<FixtureSlot> matches_;
    ScoreBoxes boxState_;
    SaveProblems saveProblems_;
    QStringList pendingFailures_;

    QComboBox *stages_ = nullptr; // Combo1
    std::array<QLabel *, 4> names_{};
    std::array<QLabel *, 4> flags_{};
    std::array<ScoreBox *, 4> boxes_{};
    std::array<QLabel *, 2> kickOffs_{};
    std::array<ClickableLabel *, 2> stadiums_{};
    std::array<PictureButton *, 2> reports_{};
    std::array<PictureButton *, 2> launches_{};
    QPushButton *unlockButton_ = nullptr; // Command1
    QLabel *unlockLabel_ = nullptr;       // Label56
};

} // namespace trophalia
