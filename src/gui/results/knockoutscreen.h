#pragma once

#include "core/info/matchreport.h"
#include "core/tournament/fixture.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/stagestate.h"
#include "gui/results/resultlook.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace trophalia {

class ClickableLabel;
class PictureButton;
class ScoreBox;
struct ScreenContext;

// What sets one knockout screen apart from another.
struct KnockoutDesign
{
    WindowName window;   // Form4
    QString windowTitle; // "Semifinals"
    QString title;       // Label17
    int matches = 0;
    KnockoutStage stage = KnockoutStage::Semifinals; // its fixture file, read again for a launch
    ReportStage reportStage = ReportStage::SemiFinal;
    QStringList reportButtons; // objectNames of the match report pictures, match by match
    QString unlockText;        // Label56, and the unlock button's accessible name
    QStringList stages;        // Combo1; the first goes back to the group stage, the second is shown
    // The windows this screen keeps open beside it and reopens after every change, in the order
    // they close (the last one opened first): the final below the semifinals; the final and the
    // semifinals beside the quarter-finals.
    std::vector<WindowName> kept;
    bool titleLine = false; // Line1 under the title
};

// A result screen of a knockout round that takes scores (the semifinals, Form4, and the
// quarter-finals, Form3). One row per match: the two teams with their flags, two score boxes, the
// local kick-off, the stadium (a click opens its detail), the match report and the game launch;
// then the unlock button with its label, the stage list and the close button. Every rule comes
// from the tournament: a screen gives its stage's load, score change and unlock, and this class
// shows what they answer, reopens the screens it keeps beside it after each change and takes the
// focus back.
class KnockoutScreen : public ShapedWindow
{
    Q_OBJECT

public:
    // Where a screen of `matches` rows is as tall as it is.
    static QSize sizeFor(int matches);

protected:
    KnockoutScreen(ScreenContext &context, KnockoutDesign design, QWidget *parent = nullptr);

    // The stage's rules, as the tournament runs them.
    virtual StageResult changeScores(std::span<const ScoreText> boxes) = 0;
    virtual StageResult unlockStage() = 0;

    // The load: the teams (two a match) with their flags, the stadiums and kick-offs of the fixture
    // file (empty for a match it lacks), then the stored scores, put into the boxes before any
    // change counts, and the boxes as the load left them. `failures` are told once the screen is
    // on view.
    void showLoad(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                  std::span<const ScoreText> scores, ScoreBoxes boxes, const QStringList &failures);
    // Shows the launch picture of match `m` (from 0) when `offered`.
    void offerLaunch(int m, bool offered);

    ScreenContext &context() const { return context_; }
    QString team(int side) const;

    void showEvent(QShowEvent *event) override;
    // The score boxes, in their names' order.
    QList<QWidget *> firstTabStops() const override;

public:
    // What the close button does: the kept screens close with this one.
    void closeWithKept();

private:
    void buildControls();
    // The panel's outline, the title, the stage list and the close button.
    void buildHeader();
    void buildMatchRows();
    // The unlock button with its label, below the rows.
    void buildUnlock();
    void showKickOffs();
    void applyBoxes(LockChange change);
    void scoreChanged();
    void unlockResults();
    void reopenKept();
    void backToGroupStage();
    void launch(int m);

    ScreenContext &context_;
    const KnockoutDesign design_;
    bool loaded_ = false; // box changes count only once the stored results are in the boxes
    bool shownOnce_ = false;
    std::vector<FixtureSlot> matches_;
    ScoreBoxes boxState_;
    SaveProblems saveProblems_;
    QStringList pendingFailures_;

    QComboBox *stages_ = nullptr; // Combo1
    std::vector<QLabel *> names_;
    std::vector<QLabel *> flags_;
    std::vector<ScoreBox *> boxes_;
    std::vector<QLabel *> kickOffs_;
    std::vector<ClickableLabel *> stadiums_;
    std::vector<PictureButton *> reports_;
    std::vector<PictureButton *> launches_;
    PictureButton *unlockButton_ = nullptr; // Command1
    QLabel *unlockLabel_ = nullptr;       // Label56
};

} // namespace trophalia
