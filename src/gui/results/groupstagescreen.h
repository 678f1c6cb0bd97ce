#pragma once

#include "core/tournament/groupstage.h"
#include "core/tournament/scoreboxes.h"
#include "gui/results/resultlook.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>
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

// The group stage screen (Form1): one group at a time with its six fixtures, their flags, local
// kick-offs and stadiums, twelve score boxes and the group table below. Every score typed goes
// through the tournament (written at once, table recomputed, stage evaluated); the screen only
// shows what comes back. From here the user unlocks or resets the results, opens the help, the
// match reports, the stadiums and the game, and moves on to the "Final Stage".
class GroupStageScreen : public ShapedWindow
{
    Q_OBJECT

public:
    explicit GroupStageScreen(ScreenContext &context, QWidget *parent = nullptr);

    // The stage list's choice as a user makes it: "Group A", "Group B" or "Final Stage".
    void chooseStage(const QString &stage);
    // "a" or "b": the group on screen.
    const QString &groupLetter() const { return letter_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    // The title, the stage list, the close button and the fixtures' column headings.
    void buildHeader();
    void buildFixtureRows();
    // Help, reset and unlock.
    void buildCommands();
    void buildTable();
    void open();
    void showGroup(const LoadedGroup &group);
    void showTable(const GroupTable &table);
    // Each table row's tool tip: what the team needs from the group's open fixtures.
    void showNeeds(const GroupScores &scores);
    void showFixtureFlags();
    void showKickOffs();
    void applyBoxes(LockChange change);
    // A key press in score box `box` (0 to 11).
    void scoreTyped(std::size_t box, const ScoreText &typed);
    // The twelve boxes, without counting as changes.
    void showScores(const GroupScores &scores);
    GroupScores shownScores() const;
    void goToFinalStage();
    void unlockResults();
    void resetResults();
    void openReport(int fixture);
    void launch(int fixture);

    struct TableRow
    {
        QLabel *flag = nullptr;
        QLabel *name = nullptr;
        std::array<QLabel *, 5> figures{}; // points, goals for, goals against, difference, played
    };

    ScreenContext &context_;
    QString letter_ = QStringLiteral("a");
    bool loading_ = true; // the loading guard: box changes write nothing while it is on
    bool hiddenForFinalStage_ = false;
    GroupFixtures fixtures_;
    ScoreBoxes boxState_;
    SaveProblems saveProblems_;
    QStringList pendingFailures_; // of the opening, told once the screen is on view

    QLabel *title_ = nullptr;      // Label13
    QComboBox *stages_ = nullptr;  // Combo1
    std::array<QLabel *, 12> names_{};
    std::array<QLabel *, 12> flags_{};
    std::array<ScoreBox *, 12> boxes_{};
    std::array<QLabel *, 6> kickOffs_{};
    std::array<ClickableLabel *, 6> stadiums_{};
    std::array<PictureButton *, 6> reports_{};
    std::array<PictureButton *, 6> launches_{};
    QPushButton *unlockButton_ = nullptr; // Command1
    QLabel *unlockLabel_ = nullptr;       // Label56
    std::array<TableRow, 4> rows_{};
};

} // namespace trophalia
