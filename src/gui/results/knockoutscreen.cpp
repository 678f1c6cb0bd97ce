/*
 * Builds a knockout-stage window whose match count, names, titles, stage list, report buttons and
 * kept screens come from a KnockoutDesign. Each match row has two score boxes and two shoot-out
 * boxes that show only while the scores are drawn; the flat vectors hold two entries per match, so
 * match m's sides sit at 2m and 2m + 1. showLoad and showReload fill the rows through showStage;
 * keystrokes, shoot-out edits and unlocks go through typeScore, changeShootOut and unlockStage,
 * whose results set the boxes before reopenKept reopens the kept screens behind this one. loaded_
 * and settingShootOuts_ keep text set by the code from counting as input.
 */
#include "gui/results/knockoutscreen.h"

#include "core/tournament/matchlaunch.h"
#include "gui/info/openers.h"
#include "gui/results/groupstagescreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/tooltips.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/scorebox.h"
#include "gui/widgets/shootoutbox.h"
#include "gui/widgets/messages.h"
#include "core/tournament/knockoutsteps.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <ranges>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidth = 780;
// Rows start 8 pixels below the panel's top at 58.
constexpr int kRowsTop = 66;
// A row: the teams and score boxes, then the shoot-out boxes under the score boxes.
constexpr int kRowHeight = 58;
constexpr int kPanelTop = 58;

// The rows' panel: e.g. 4 matches give height 4 × 58 + 12 = 244, from y 58 to 302.
QRect panel(int matches)
{
    return QRect(12, kPanelTop, kWidth - 24, matches * kRowHeight + 12);
}

// Turns a match or side index into a vector index.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

// E.g. 2 matches give 66 + 116 + 52 = 234 pixels high.
QSize KnockoutScreen::sizeFor(int matches)
{
    // The rows' panel, then the row of the unlock button.
    return QSize(kWidth, kRowsTop + matches * kRowHeight + 52);
}

KnockoutScreen::KnockoutScreen(ScreenContext &context, KnockoutDesign design, QWidget *parent)
    : ShapedWindow(parent), context_(context), design_(std::move(design))
{
    const QSize size = sizeFor(design_.matches);
    setObjectName(design_.window.toString());
    setWindowTitle(design_.windowTitle);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(size);
    setStyleSheet(resultlook::styleSheet(design_.window));
    const int matches = design_.matches;
    // The painter copies `matches`, so it needs nothing from this object; odd matches are striped,
    // e.g. m = 1 at y 66 + 58 - 4 = 120.
    setBackgroundPicture(resultlook::background(context_, size, [matches](QPainter &p) {
        const QRect rows = panel(matches);
        resultlook::drawPanel(p, rows, false);
        for (int m = 1; m < matches; m += 2)
            resultlook::drawStripe(p, QRect(rows.left() + 1, kRowsTop + m * kRowHeight - 4, rows.width() - 2, kRowHeight));
    }));
    buildControls();
}

void KnockoutScreen::buildControls()
{
    buildHeader();
    buildMatchRows();
    buildUnlock();
    connect(&context_.hourDifference, &HourDifference::changed, this, &KnockoutScreen::showKickOffs);
}

void KnockoutScreen::buildHeader()
{
    // The outline uses the same rectangle as the painted panel.
    resultlook::panelOutline(this, u"Shape4", panel(design_.matches));
    if (design_.titleLine)
        straightLine(this, u"Line1", QRect(24, 54, width() - 48, 1), QColor(232, 190, 84, 90));
    styled(caption(this, u"Label17", design_.title, QRect(24, 10, 500, 42), Qt::AlignLeft | Qt::AlignVCenter), "title");
    stages_ = new resultlook::StageList(this);
    stages_->addItems(design_.stages);
    // Item 1 is this stage; item 0 leads back to the groups.
    stages_->setCurrentIndex(1);
    connect(stages_, &QComboBox::activated, this, [this](int index) {
        // Only the way back to the groups does something; the stage on view is this one.
        if (index == 0)
            backToGroupStage();
    });
    auto *close = pictureButton(this, u"Image32", resultlook::closePicture(), u"Close"_s, QRect(742, 14, 24, 24));
    connect(close, &PictureButton::clicked, this, &KnockoutScreen::closeWithKept);
    closeOnEscape(this, close);
}

void KnockoutScreen::buildMatchRows()
{
    // Match m's teams are numbered 2m + 1 and 2m + 2 in their controls' names.
    for (int m = 0; m < design_.matches; ++m) {
        const int y = kRowsTop + m * kRowHeight;
        const int first = 2 * m;
        const int second = first + 1;
        const QString firstNumber = QString::number(first + 1);
        const QString secondNumber = QString::number(second + 1);
        const resultlook::FixtureRow row = resultlook::buildFixtureRow(
            this, context_, y,
            {.teams = {u"Label"_s + firstNumber, u"Label"_s + secondNumber},
             .flags = {u"Image"_s + firstNumber, u"Image"_s + secondNumber},
             .boxes = {u"Text"_s + firstNumber, u"Text"_s + secondNumber},
             .teamTexts = {u"Label1"_s, u"Label1"_s},
             .boxTexts = {u"Text"_s + firstNumber, u"Text"_s + secondNumber},
             .kickOff = u"Tim"_s + QString::number(m + 1),
             .stadium = u"st"_s + QString::number(m + 1),
             .report = design_.reportButtons.value(m),
             .launch = u"Image"_s + QString::number(25 + m)});
        for (std::size_t side = 0; side < 2; ++side) {
            names_.push_back(row.teams[side]);
            flags_.push_back(row.flags[side]);
            // Boxes start disabled; applyBoxes enables them from the lock state.
            row.boxes[side]->setEnabled(false);
            // The box's index is its place in boxes_ before the push, i.e. 2m + side.
            const std::size_t box = boxes_.size();
            connect(row.boxes[side], &ScoreBox::keyPressed, this,
                    [this, box](const QString &typed) { scoreTyped(box, typed); });
            boxes_.push_back(row.boxes[side]);
        }
        const QString matchNumber = QString::number(m + 1);
        // The caption ends at x 212, right-aligned just left of the shoot-out boxes at 221 and
        // 261, 34 pixels below the row's top.
        shootOutCaptions_.push_back(styled(caption(this, u"LabelPen"_s + matchNumber, u"penalties"_s,
                                                   QRect(120, y + 34, 92, 18), Qt::AlignRight | Qt::AlignVCenter),
                                           "penalties"));
        for (int side = 0; side < 2; ++side) {
            auto *shootOut = new ShootOutBox(this);
            shootOut->setObjectName(u"Pen"_s + QString::number(first + side + 1));
            shootOut->setProperty("role", "shootout");
            shootOut->setGeometry(side == 0 ? 221 : 261, y + 34, 22, 18);
            // Both boxes of match m report to shootOutChanged(m), which reads the pair together.
            connect(shootOut, &QLineEdit::textChanged, this, [this, m] { shootOutChanged(m); });
            shootOutBoxes_.push_back(shootOut);
        }
        kickOffs_.push_back(row.kickOff);
        stadiums_.push_back(row.stadium);
        connect(row.report, &PictureButton::clicked, this, [this, m] {
            openMatchReport(context_, this, team(2 * m), team(2 * m + 1), stadiums_[at(m)]->text(), design_.reportStage);
        });
        reports_.push_back(row.report);
        connect(row.launch, &PictureButton::clicked, this, [this, m] { launch(m); });
        launches_.push_back(row.launch);
    }
    showShootOuts();
}

void KnockoutScreen::buildUnlock()
{
    // The unlock row sits 14 pixels below the last match row.
    const int unlockTop = kRowsTop + design_.matches * kRowHeight + 14;
    unlockButton_ = pictureButton(this, u"Command1", resultlook::unlockPicture(), design_.unlockText,
                                  QRect(30, unlockTop + 2, 22, 22));
    unlockLabel_ = styled(caption(this, u"Label56", design_.unlockText, QRect(64, unlockTop, 460, 26),
                                  Qt::AlignLeft | Qt::AlignVCenter),
                          "small");
    connect(unlockButton_, &PictureButton::clicked, this, &KnockoutScreen::unlockResults);
}

QString KnockoutScreen::team(int side) const
{
    return names_[at(side)]->text();
}

// loaded_ is off while the rows are filled, so box signals and the follower's reload are ignored.
// Shorter inputs leave the rest empty: e.g. with two teams for two matches, sides 2 and 3 get
// empty names and flags.
void KnockoutScreen::showStage(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                               std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts)
{
    loaded_ = false;
    matches_ = matches;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const QString name = i < teams.size() ? teams[i] : QString();
        names_[i]->setText(name);
        resultlook::showFlag(flags_[i], context_.folder, name);
    }
    for (std::size_t m = 0; m < stadiums_.size(); ++m) {
        const QString stadium = m < matches_.size() ? matches_[m].stadium : QString();
        stadiums_[m]->setText(stadium);
        stadiums_[m]->setToolTip(plainToolTip(stadium));
        stadiums_[m]->setAccessibleName(u"Stadium: "_s + stadium);
        const QString home = names_[2 * m]->text();
        const QString away = names_[2 * m + 1]->text();
        const QString match = home + u" v "_s + away;
        boxes_[2 * m]->setAccessibleName(u"Score of "_s + home + u", "_s + match);
        boxes_[2 * m + 1]->setAccessibleName(u"Score of "_s + away + u", "_s + match);
        reports_[m]->setAccessibleName(u"Match report, "_s + match);
        shootOutBoxes_[2 * m]->setAccessibleName(u"Penalties of "_s + home + u", "_s + match);
        shootOutBoxes_[2 * m + 1]->setAccessibleName(u"Penalties of "_s + away + u", "_s + match);
        launches_[m]->setAccessibleName(u"Play "_s + match + u" in the game"_s);
    }
    showKickOffs();
    std::vector<ScoreText> shown(scores.begin(), scores.end());
    // Boxes with no given score show kNotEntered.
    shown.resize(boxes_.size(), kNotEntered.toString());
    showScores(shown);
    // Shoot-out texts are set under the flag so changeShootOut is not called; showShootOuts then
    // hides or clears them for matches not drawn.
    settingShootOuts_ = true;
    for (std::size_t m = 0; 2 * m + 1 < shootOutBoxes_.size(); ++m) {
        const ShootOut stored = m < shootOuts.size() ? shootOuts[m] : ShootOut();
        shootOutBoxes_[2 * m]->setText(stored.home);
        shootOutBoxes_[2 * m + 1]->setText(stored.away);
    }
    settingShootOuts_ = false;
    showShootOuts();
    loaded_ = true;
}

void KnockoutScreen::showLoad(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                              std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts,
                              ScoreBoxes boxes, const QStringList &failures)
{
    // Failures wait for showEvent; the follower is made on the first load only.
    showStage(teams, matches, scores, shootOuts);
    boxState_ = boxes;
    applyBoxes(LockChange::None);
    pendingFailures_ = failures;
    if (!follower_) {
        follower_ = resultlook::followTournament(this, context_);
        connect(follower_, &FileFollower::changed, this, [this] {
            // A change on disk before a stage is shown is skipped.
            if (loaded_)
                reload();
        });
    }
}

void KnockoutScreen::showReload(std::span<const QString> teams, const std::vector<FixtureSlot> &matches,
                                std::span<const ScoreText> scores, std::span<const ShootOut> shootOuts,
                                ScoreBoxes boxes)
{
    showStage(teams, matches, scores, shootOuts);
    // After an unlock made here, while the store reads locked with its unlock offered, the boxes
    // stay enabled with the unlock hidden; in every other case the flag is cleared.
    if (unlocked_ && !boxes.enabled && boxes.unlockShown)
        boxes = ScoreBoxes{true, false};
    else
        unlocked_ = false;
    boxState_ = boxes;
    applyBoxes(LockChange::None);
}

void KnockoutScreen::offerLaunch(int m, bool offered)
{
    launches_[at(m)]->setVisible(offered);
}

void KnockoutScreen::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    // At the first showing the kept screens open behind this one.
    if (!shownOnce_) {
        shownOnce_ = true;
        reopenKept();
    }
    if (!pendingFailures_.isEmpty()) {
        const QStringList failures = std::exchange(pendingFailures_, {});
        saveProblems_.report(this, failures);
    }
}

QList<QWidget *> KnockoutScreen::firstTabStops() const
{
    // Each match's score boxes, then its shoot-out boxes, match by match.
    QList<QWidget *> stops;
    // E.g. two matches give box 0, box 1, pen 0, pen 1, box 2, box 3, pen 2, pen 3.
    for (std::size_t i = 0; i + 1 < boxes_.size(); i += 2)
        stops << boxes_[i] << boxes_[i + 1] << shootOutBoxes_[i] << shootOutBoxes_[i + 1];
    return stops;
}

void KnockoutScreen::showKickOffs()
{
    for (std::size_t m = 0; m < kickOffs_.size(); ++m) {
        // Matches past matches_ get an empty kick-off; the others shift by the hour difference.
        kickOffs_[m]->setText(m < matches_.size() ? resultlook::localKickOff(matches_[m].kickOff, context_.hourDifference.value())
                                                  : QString());
    }
}

void KnockoutScreen::applyBoxes(LockChange change)
{
    boxState_ = resultlook::showBoxes(boxState_, change, boxes_, unlockButton_, unlockLabel_);
}

void KnockoutScreen::showScores(std::span<const ScoreText> scores)
{
    for (std::size_t i = 0; i < boxes_.size() && i < scores.size(); ++i) {
        if (boxes_[i]->text() != scores[i])
            boxes_[i]->setText(scores[i]);
    }
}

void KnockoutScreen::scoreTyped(std::size_t box, const ScoreText &typed)
{
    // Ignored until a stage has been shown.
    if (!loaded_)
        return;
    const FileFollower::OwnWrites ownWrites;
    // A typed score ends the unlocked state that showReload keeps.
    unlocked_ = false;
    std::vector<ScoreText> shown;
    for (const ScoreBox *scoreBox : boxes_)
        shown.push_back(scoreBox->text());
    const KnockoutKeystroke keystroke = typeScore(box, typed, shown);
    showScores(keystroke.scores);
    applyBoxes(keystroke.change);
    // Shoot-outs follow the new scores, clearing those of a match no longer drawn, before the kept
    // screens reopen with the written result.
    showShootOuts();
    reopenKept();
    saveProblems_.report(this, keystroke.failures);
}

void KnockoutScreen::shootOutChanged(int m)
{
    // Ignored before a load and while the code itself sets the boxes.
    if (!loaded_ || settingShootOuts_)
        return;
    const ShootOut shootOut{shootOutBoxes_[at(2 * m)]->text(), shootOutBoxes_[at(2 * m + 1)]->text()};
    const FileFollower::OwnWrites ownWrites;
    const StageResult result = changeShootOut(m, shootOut);
    applyBoxes(result.change);
    reopenKept();
    saveProblems_.report(this, result.failures);
}

void KnockoutScreen::showShootOuts()
{
    // Set so the clears below do not reach changeShootOut through textChanged.
    settingShootOuts_ = true;
    for (std::size_t m = 0; m < shootOutCaptions_.size(); ++m) {
        const bool drawn = isDrawn(boxes_[2 * m]->text(), boxes_[2 * m + 1]->text());
        for (std::size_t side = 0; side < 2; ++side) {
            ShootOutBox *box = shootOutBoxes_[2 * m + side];
            // The rules drop the shoot-out of a match that is not drawn; the boxes follow.
            if (!drawn && !box->text().isEmpty())
                box->clear();
            box->setVisible(drawn);
        }
        shootOutCaptions_[m]->setVisible(drawn);
    }
    settingShootOuts_ = false;
}

void KnockoutScreen::unlockResults()
{
    // With no question the unlock runs without asking.
    if (const auto question = unlockQuestion(); question && !askYesNo(this, *question))
        return;
    const FileFollower::OwnWrites ownWrites;
    const StageResult result = unlockStage();
    applyBoxes(result.change);
    unlocked_ = true;
    reopenKept();
    saveProblems_.report(this, result.failures);
}

void KnockoutScreen::reopenKept()
{
    // The kept screens read everything afresh at each opening, behind this one: the keyboard stays
    // here. (Asked for after their opening it would come too late: a window takes the keyboard it
    // asks for only once it is on the screen.)
    for (const WindowName &name : design_.kept)
        context_.navigator.close(name);
    // The last one first: a screen opened may open those below it itself, behind it as well.
    for (const WindowName &name : std::views::reverse(design_.kept)) {
        if (!context_.navigator.isOpen(name))
            context_.navigator.showBehind(name);
    }
    // Brought back on top; activation is skipped for a window shown without activating.
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

void KnockoutScreen::backToGroupStage()
{
    // The kept screens close first; the group stage is set to group A before it is shown, then
    // this window closes through the navigator.
    for (const WindowName &name : design_.kept)
        context_.navigator.close(name);
    if (auto *groupStage = context_.navigator.window<GroupStageScreen>(Windows::GroupStage))
        groupStage->chooseStage(u"Group A"_s);
    context_.navigator.show(Windows::GroupStage);
    context_.navigator.close(design_.window);
}

void KnockoutScreen::closeWithKept()
{
    // The kept screens close with this one.
    for (const WindowName &name : design_.kept)
        context_.navigator.close(name);
    close();
}

void KnockoutScreen::launch(int m)
{
    // The launch takes the names shown, with no stadium and an empty kick-off.
    const Fixture shown{team(2 * m), team(2 * m + 1), QString(), KickOffText()};
    openMatchLauncher(context_, launchFixture(context_.folder, design_.stage, at(m), shown));
}

} // namespace trophalia
