#pragma once

#include "core/info/matchreport.h"
#include "core/tournament/fixture.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"
#include "core/tournament/tournament.h"
#include "gui/results/resultlook.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace trophalia {

class ClickableLabel;
class FileFollower;
class PictureButton;
class ScoreBox;
class ShootOutBox;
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
// local kick-off, the stadium (a click opens its detail), the match report and the game launch,
// and under the score boxes the two shoot-out boxes, shown only while the match is drawn and
// usable while the stage is locked; then the unlock button with its label, the stage list and the
// close button. Every rule comes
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

    // The stage's rules, as the tournament runs them: a key press in box `box` (from 0), on top
    // of what the stage's results file holds now (`shown`, the boxes on screen, only when it
    // cannot be read).
    virtual KnockoutKeystroke typeScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown) = 0;
    virtual StageResult unlockStage() = 0;
    // A shoot-out box of match `m` (from 0) changed.
    virtual StageResult changeShootOut(int m, const ShootOut &shootOut) = 0;
    // The question the unlock button asks first; nothing to unlock without asking.
    virtual std::optional<QString> unlockQuestion() const { return std::nullopt; }

    // The load: the teams (two a match) with their flags, the stadiums and kick-offs of the fixture
    // file (empty for a match it lacks), then the stored scores, put into the boxes before any
    // change counts, and the boxes as the load left them. `failures` are told once the screen is
    // on view.
    void showLoad(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                  std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts, ScoreBoxes boxes,
                  const QStringList &failures);
    // The files changed on disk (another program wrote them): the screen shows the stage as it now
    // stands through the stage's pure view (TournamentView), writing nothing, with showReload.
    virtual void reload() = 0;
    // What a reload shows, as showLoad; an unlock by the user lasts until the next key press.
    void showReload(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                    std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts, ScoreBoxes boxes);
    // Shows the launch picture of match `m` (from 0) when `offered`.
    void offerLaunch(int m, bool offered);

    ScreenContext &context() const { return context_; }
    QString team(int side) const;

    void showEvent(QShowEvent *event) override;
    // Each match's score boxes and then its shoot-out boxes, match by match.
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
    // The teams, their flags, the stadiums, the kick-offs and the scores, without counting as
    // changes.
    void showStage(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                   std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts);
    void applyBoxes(LockChange change);
    void scoreTyped(std::size_t box, const ScoreText &typed);
    // The boxes, without counting as changes.
    void showScores(std::span<const ScoreText> scores);
    void shootOutChanged(int m);
    // Each match's shoot-out boxes shown while it is drawn; a match that is not loses what they held.
    void showShootOuts();
    void unlockResults();
    void reopenKept();
    void backToGroupStage();
    void launch(int m);

    ScreenContext &context_;
    const KnockoutDesign design_;
    bool loaded_ = false; // box changes count only once the stored results are in the boxes
    bool shownOnce_ = false;
    bool unlocked_ = false; // unlocked by the user, until the next key press
    FileFollower *follower_ = nullptr;
    std::vector<FixtureSlot> matches_;
    ScoreBoxes boxState_;
    SaveProblems saveProblems_;
    QStringList pendingFailures_;

    QComboBox *stages_ = nullptr; // Combo1
    std::vector<QLabel *> names_;
    std::vector<QLabel *> flags_;
    std::vector<ScoreBox *> boxes_;
    std::vector<ShootOutBox *> shootOutBoxes_; // two a match, as the score boxes
    std::vector<QLabel *> shootOutCaptions_;     // one a match
    bool settingShootOuts_ = false;
    std::vector<QLabel *> kickOffs_;
    std::vector<ClickableLabel *> stadiums_;
    std::vector<PictureButton *> reports_;
    std::vector<PictureButton *> launches_;
    PictureButton *unlockButton_ = nullptr; // Command1
    QLabel *unlockLabel_ = nullptr;       // Label56
};

} // namespace trophalia
