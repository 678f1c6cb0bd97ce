/*
 * Builds and runs the group-stage window: a fixed-size screen whose painted background holds the
 * fixture and table panels, six fixture rows of paired score boxes, three command buttons and a
 * four-row standings table. Opening asks the tournament for the shown group and an evaluation.
 * Each keystroke in a score box goes to the tournament, which returns scores, table, lock change
 * and failures, and the screen only shows them. A FileFollower calls reload when the files change;
 * the screen's own writes run inside FileFollower::OwnWrites scopes. Choosing "Final Stage" hides
 * this window with its state kept and opens the semifinals; showEvent closes the knockout screens
 * when the user comes back another way.
 */
#include "gui/results/groupstagescreen.h"

#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "core/tournament/scenarios.h"
#include "core/tournament/tournamentview.h"
#include "gui/info/openers.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/tooltips.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/scorebox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <iterator>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kSize(780, 566);

// The fixture rows.
constexpr int kRowsTop = 88;
// Row pitch: fixture k's row starts at 88 + 40k, so the sixth row (k = 5) spans 288 to 328, inside
// the panel, whose bottom is 58 + 274 = 332.
constexpr int kRowHeight = 40;
// The fixtures' panel runs from y 58 to 332; the headings at y 62 sit in its top strip, above the
// first row at 88.
const QRect kFixturePanel(12, 58, 756, 274);

// The table.
const QRect kTablePanel(12, 380, 756, 176);
// Table slot s starts at 414 + 34s, so the fourth slot (s = 3) spans 516 to 550, inside the table
// panel, whose bottom is 380 + 176 = 556.
constexpr int kSlotsTop = 414;
constexpr int kSlotHeight = 34;
// Five columns 60 pixels apart, each 56 wide, leaving a 4-pixel gap; column c holds heading c and
// TableRow::figures[c] in the same order: points, goals for, goals against, difference, played.
constexpr std::array<int, 5> kFigureColumns = {420, 480, 540, 600, 660};
constexpr int kFigureWidth = 56;

// These three texts fill the stage list and are compared with its current text in chooseStage and
// showEvent, so the item texts and these constants must stay identical.
const QString kGroupA = u"Group A"_s;
const QString kGroupB = u"Group B"_s;
const QString kFinalStage = u"Final Stage"_s;

// The panels behind the fixtures and the table, striped, with the table's place numbers.
void drawPanels(QPainter &p)
{
    // Painted once into the background picture, so the panels and place numbers never move; only
    // the labels above them are moved by showTable.
    resultlook::drawPanel(p, kFixturePanel);
    // Only the odd rows are striped (k = 1, 3, 5); each stripe starts 3 pixels above its row, e.g.
    // k = 1 gives y = 88 + 40 - 3 = 125.
    for (int k = 1; k < 6; k += 2)
        resultlook::drawStripe(p, QRect(kFixturePanel.left() + 1, kRowsTop + k * kRowHeight - 3, kFixturePanel.width() - 2,
                                        kRowHeight));
    resultlook::drawPanel(p, kTablePanel);
    // Four slots, one per table place; slot s shows place number s + 1 in a 24-pixel box near the
    // band's left edge, under the labels showTable moves there.
    for (int slot = 0; slot < 4; ++slot) {
        const QRect band(kTablePanel.left() + 1, kSlotsTop + slot * kSlotHeight, kTablePanel.width() - 2, kSlotHeight);
        if (slot % 2 == 1)
            resultlook::drawStripe(p, band);
        // The first two places go on to the semifinals.
        if (slot < 2)
            p.fillRect(QRect(band.left() + 3, band.top() + 5, 3, band.height() - 10), resultlook::kGold);
        p.setPen(resultlook::kCream);
        QFont font = p.font();
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(band.left() + 10, band.top(), 24, band.height()), Qt::AlignCenter, QString::number(slot + 1));
    }
}

// The match text used in the accessible names of a fixture's boxes, report and launch buttons.
QString versus(const QString &home, const QString &away)
{
    return home + u" v "_s + away;
}

} // namespace

// Controls are built before open() so the opening can fill them, and the follower is made only
// after the opening.
GroupStageScreen::GroupStageScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::GroupStage.toString());
    setWindowTitle(u"Matches"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kSize);
    setStyleSheet(resultlook::styleSheet(Windows::GroupStage));
    setBackgroundPicture(resultlook::background(context_, kSize, &drawPanels));
    buildControls();
    // Centred on the available area of the primary screen; std::max keeps the window's top-left
    // inside that area when the window is larger than it. With no primary screen the window keeps
    // its default place.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.left() + std::max(0, (available.width() - width()) / 2),
             available.top() + std::max(0, (available.height() - height()) / 2));
    }
    {
        // The opening evaluates the stage and can report save failures, so it runs inside its own
        // OwnWrites scope.
        const FileFollower::OwnWrites ownWrites;
        open();
    }
    // Reloads from now on follow changes to the tournament's files.
    follower_ = resultlook::followTournament(this, context_);
    connect(follower_, &FileFollower::changed, this, &GroupStageScreen::reload);
}

void GroupStageScreen::buildControls()
{
    buildHeader();
    buildFixtureRows();
    buildCommands();
    buildTable();
    // A change of hour difference redraws only the kick-off labels, from fixtures_ as last shown.
    connect(&context_.hourDifference, &HourDifference::changed, this, &GroupStageScreen::showKickOffs);
}

void GroupStageScreen::buildHeader()
{
    title_ = styled(caption(this, u"Label13", u"Group"_s, QRect(24, 10, 260, 42), Qt::AlignLeft | Qt::AlignVCenter),
                    "title");
    styled(caption(this, u"Label58", u"Choose Stage"_s, QRect(420, 20, 118, 26), Qt::AlignRight | Qt::AlignVCenter),
           "small");
    stages_ = new resultlook::StageList(this);
    // QComboBox::activated comes only from the user's choice, so the setCurrentText calls made in
    // chooseStage and open do not re-enter here.
    connect(stages_, &QComboBox::activated, this, [this](int index) { chooseStage(stages_->itemText(index)); });
    auto *close = pictureButton(this, u"Image32", resultlook::closePicture(), u"Close"_s, QRect(742, 14, 24, 24));
    // Closing here closes the quarter-finals window too, before this one.
    connect(close, &PictureButton::clicked, this, [this] {
        context_.navigator.close(Windows::QuarterFinals);
        this->close();
    });
    closeOnEscape(this, close);

    styled(caption(this, u"HeadingKickOff", u"Kick-off"_s, QRect(492, 62, 96, 20), Qt::AlignCenter), "heading");
    styled(caption(this, u"HeadingStadium", u"Stadium"_s, QRect(592, 62, 116, 20), Qt::AlignCenter), "heading");
}

void GroupStageScreen::buildFixtureRows()
{
    // Fixture k's teams are numbered 2k + 1 (home) and 2k + 2 (away) in their controls' names.
    for (int k = 0; k < 6; ++k) {
        const int y = kRowsTop + k * kRowHeight;
        const auto number = [](int n) { return QString::number(n); };
        const int home = 2 * k;
        const int away = 2 * k + 1;
        const resultlook::FixtureRow row = resultlook::buildFixtureRow(
            this, context_, y,
            {.teams = {u"Label"_s + number(home + 1), u"Label"_s + number(away + 1)},
             .flags = {u"Image"_s + number(home + 1), u"Image"_s + number(away + 1)},
             .boxes = {u"Text"_s + number(home + 1), u"Text"_s + number(away + 1)},
             .teamTexts = {u"Equipo "_s + number(home + 1), u"Equipo "_s + number(away + 1)},
             .boxTexts = {u"0"_s, u"0"_s},
             .kickOff = u"Label"_s + number(14 + k),
             .stadium = u"Label"_s + number(20 + k),
             .report = u"Image"_s + number(13 + k),
             .launch = u"Image"_s + number(19 + k)});
        // `side` is the overall index 0 to 11 into names_, flags_ and boxes_; `s` picks the row's
        // own side 0 or 1. The lambda captures the overall index, so scoreTyped gets box 0 to 11.
        for (int side : {home, away}) {
            const std::size_t s = side == home ? 0 : 1;
            names_[side] = row.teams[s];
            flags_[side] = row.flags[s];
            boxes_[side] = row.boxes[s];
            connect(row.boxes[s], &ScoreBox::keyPressed, this,
                    [this, side](const QString &typed) { scoreTyped(static_cast<std::size_t>(side), typed); });
        }
        kickOffs_[k] = row.kickOff;
        stadiums_[k] = row.stadium;
        reports_[k] = row.report;
        connect(reports_[k], &PictureButton::clicked, this, [this, k] { openReport(k); });
        launches_[k] = row.launch;
        connect(launches_[k], &PictureButton::clicked, this, [this, k] { launch(k); });
    }
    // Tab runs through the twelve boxes in fixture order, home then away.
    for (int i = 1; i < 12; ++i)
        setTabOrder(boxes_[i - 1], boxes_[i]);
}

void GroupStageScreen::buildCommands()
{
    // The small round buttons below the fixtures, each with its caption on the right.
    struct Command
    {
        const char *name;
        QString text;
        QString meaning; // the accessible name, and the caption
        QRect geometry;
        const char *captionName;
        QRect captionGeometry;
    };
    const Command commands[] = {
        {"Command3", u"?"_s, u"Help"_s, QRect(24, 346, 26, 26), "Label60", QRect(56, 346, 60, 26)},
        {"Command2", u"X"_s, u"Reset Results"_s, QRect(128, 346, 26, 26), "Label59", QRect(160, 346, 120, 26)},
        {"Command1", u"<>"_s, u"Unlock 1st Round Results"_s, QRect(292, 346, 34, 26), "Label56", QRect(332, 346, 240, 26)},
    };
    // Sized from `commands`, so the three-name structured binding below matches only while there
    // are exactly three commands, in the order help, reset, unlock.
    std::array<QPushButton *, std::size(commands)> buttons{};
    std::array<QLabel *, std::size(commands)> captions{};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        const Command &c = commands[i];
        buttons[i] = new QPushButton(c.text, this);
        buttons[i]->setObjectName(QLatin1StringView(c.name));
        buttons[i]->setAccessibleName(c.meaning);
        buttons[i]->setGeometry(c.geometry);
        buttons[i]->setCursor(handCursor());
        // Return presses the focused button too, as Space does.
        buttons[i]->setAutoDefault(true);
        captions[i] = styled(caption(this, QLatin1StringView(c.captionName), c.meaning, c.captionGeometry,
                                     Qt::AlignLeft | Qt::AlignVCenter),
                             "small");
    }
    const auto [help, reset, unlock] = buttons;
    connect(help, &QPushButton::clicked, this, [this] {
        // The help viewer opens on its "schedule" topic.
        context_.navigator.show(Windows::HelpViewer, {.topic = u"schedule"_s, .title = u"Ayuda del Fixture"_s});
    });
    connect(reset, &QPushButton::clicked, this, &GroupStageScreen::resetResults);
    // The unlock button shows only while the results are locked.
    unlockButton_ = unlock;
    unlockLabel_ = captions[2];
    unlockButton_->hide();
    unlockLabel_->hide();
    connect(unlockButton_, &QPushButton::clicked, this, &GroupStageScreen::unlockResults);
}

void GroupStageScreen::buildTable()
{
    styled(caption(this, u"Label26", u"Standings"_s, QRect(28, 384, 240, 26), Qt::AlignLeft | Qt::AlignVCenter),
           "section");
    // Pairs of objectName and text; heading c sits above column kFigureColumns[c].
    const std::array<std::pair<const char16_t *, const char16_t *>, 5> headings = {
        {{u"Label47", u"PTS"}, {u"Label48", u"GF"}, {u"Label49", u"GA"}, {u"Label50", u"DIF"}, {u"Label55", u"PLY"}}};
    for (std::size_t c = 0; c < headings.size(); ++c) {
        styled(caption(this, QStringView(headings[c].first), QString::fromUtf16(headings[c].second),
                       QRect(kFigureColumns[c], 388, kFigureWidth, 22), Qt::AlignCenter),
               "heading");
    }
    // Each team position owns a row: flag Image(26+p), name Label(26+p), then points, goals for,
    // goals against, difference and played.
    constexpr std::array<int, 5> kFigureLabels = {30, 34, 38, 42, 50};
    for (int p = 1; p <= 4; ++p) {
        TableRow &row = rows_[static_cast<std::size_t>(p - 1)];
        // Rows are built at y 0; showTable moves each label to the slot of its team's rank.
        row.flag = caption(this, u"Image"_s + QString::number(26 + p), QString(), QRect(52, 0, 32, 24), Qt::AlignCenter);
        row.name = styled(caption(this, u"Label"_s + QString::number(26 + p), QString(), QRect(94, 0, 300, kSlotHeight),
                                  Qt::AlignLeft | Qt::AlignVCenter),
                          "team");
        for (std::size_t c = 0; c < kFigureLabels.size(); ++c) {
            row.figures[c] = styled(caption(this, u"Label"_s + QString::number(kFigureLabels[c] + p), QString(),
                                            QRect(kFigureColumns[c], 0, kFigureWidth, kSlotHeight), Qt::AlignCenter),
                                    "figure");
        }
        // The row's controls take the mouse so that the row's tool tip shows; the team's name
        // takes the keyboard focus, and shows the tool tip then.
        row.flag->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        row.name->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        showToolTipOnFocus(row.name);
        for (QLabel *figure : row.figures)
            figure->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

QList<QWidget *> GroupStageScreen::firstTabStops() const
{
    // The twelve score boxes in fixture order.
    return QList<QWidget *>(boxes_.begin(), boxes_.end());
}

// Runs once, from the constructor; the three stage items are added here, so a second call would
// add them again.
void GroupStageScreen::open()
{
    context_.navigator.close(Windows::QuarterFinals);
    // Launch buttons show only when the game folder setting allows a launch.
    const bool launchable = launchOffered(context_.settings.get(Settings::GameFolder));
    for (PictureButton *button : launches_)
        button->setVisible(launchable);

    const GroupStageOpening opening = context_.tournament.openGroupStage();
    showGroup(opening.shown);
    // The box state starts from its default before the opening's lock change is applied to it.
    boxState_ = ScoreBoxes{};
    applyBoxes(opening.evaluation.change);
    stages_->addItems({kGroupA, kGroupB, kFinalStage});
    stages_->setCurrentIndex(0);
    // Kept until showEvent, so the failures are reported over a window that is on view.
    pendingFailures_ = opening.evaluation.failures;
}

void GroupStageScreen::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    if (hiddenForFinalStage_) {
        // Back from the final stage by another way than its "Group Stage": the knockout screens
        // close, so a group result and the semifinals are never typed side by side.
        hiddenForFinalStage_ = false;
        context_.navigator.close(Windows::Final);
        context_.navigator.close(Windows::Semifinals);
        // If the list still shows "Final Stage", group A is loaded and the list's text set to
        // match.
        if (stages_->currentText() == kFinalStage)
            chooseStage(kGroupA);
    }
    if (!pendingFailures_.isEmpty()) {
        // std::exchange empties the list, so each set of failures is reported once.
        const QStringList failures = std::exchange(pendingFailures_, {});
        saveProblems_.report(this, failures);
    }
}

void GroupStageScreen::chooseStage(const QString &stage)
{
    // The blocker keeps the list's change signals quiet while its text follows the call; a text
    // other than the three stages loads nothing.
    if (stages_->currentText() != stage) {
        const QSignalBlocker blocker(stages_);
        stages_->setCurrentText(stage);
    }
    if (stage == kGroupA) {
        showGroup(context_.tournament.loadGroup(u"a"));
    } else if (stage == kGroupB) {
        showGroup(context_.tournament.loadGroup(u"b"));
    } else if (stage == kFinalStage) {
        goToFinalStage();
    }
}

void GroupStageScreen::showGroup(const LoadedGroup &group)
{
    // While loading_ is set, scoreTyped ignores box signals, so filling the boxes is never taken
    // as typing.
    loading_ = true;
    letter_ = group.letter;
    fixtures_ = group.fixtures;
    title_->setText(fixtures_.title());
    for (int k = 0; k < 6; ++k) {
        // Fixtures are numbered from 1, so row k shows fixture k + 1.
        const Fixture fixture = fixtures_.fixture(k + 1);
        QLabel *home = names_[static_cast<std::size_t>(2 * k)];
        QLabel *away = names_[static_cast<std::size_t>(2 * k + 1)];
        home->setText(fixture.home);
        away->setText(fixture.away);
        stadiums_[k]->setText(fixture.stadium);
        stadiums_[k]->setAccessibleName(u"Stadium: "_s + fixture.stadium);
        stadiums_[k]->setToolTip(plainToolTip(fixture.stadium));
        const QString match = versus(fixture.home, fixture.away);
        boxes_[static_cast<std::size_t>(2 * k)]->setAccessibleName(u"Home score, "_s + match);
        boxes_[static_cast<std::size_t>(2 * k + 1)]->setAccessibleName(u"Away score, "_s + match);
        reports_[k]->setAccessibleName(u"Match report, "_s + match);
        launches_[k]->setAccessibleName(u"Play "_s + match + u" in the game"_s);
    }
    // Kick-offs read fixtures_, which must already hold the new group.
    showKickOffs();
    showScores(group.scores);
    showTable(group.table);
    showNeeds(group.scores);
    for (std::size_t p = 0; p < rows_.size(); ++p)
        resultlook::showFlag(rows_[p].flag, context_.folder, group.table.standings()[p].team);
    loading_ = false;
    // Fixture flags are picked from the team names just set, after the guard is off.
    showFixtureFlags();
}

void GroupStageScreen::showFixtureFlags()
{
    for (std::size_t k = 0; k < flags_.size(); ++k)
        resultlook::showFlag(flags_[k], context_.folder, names_[k]->text());
}

void GroupStageScreen::showKickOffs()
{
    // Each stored kick-off is shifted by the current hour difference into local time.
    for (std::size_t k = 0; k < kickOffs_.size(); ++k)
        kickOffs_[k]->setText(resultlook::localKickOff(fixtures_.matches[k].kickOff, context_.hourDifference.value()));
}

void GroupStageScreen::showTable(const GroupTable &table)
{
    for (std::size_t p = 0; p < rows_.size(); ++p) {
        const GroupStanding &standing = table.standings()[p];
        TableRow &row = rows_[p];
        row.name->setText(standing.team);
        const std::array<qint64, 5> figures = {standing.points, standing.goalsFor, standing.goalsAgainst,
                                               standing.difference(), standing.played};
        for (std::size_t c = 0; c < figures.size(); ++c)
            row.figures[c]->setText(QString::number(figures[c]));
        // The row moves into the slot of its rank.
        const int top = kSlotsTop + (standing.rank() - 1) * kSlotHeight;
        // The 24-pixel flag is offset 5 pixels so it sits centred in the 34-pixel slot (5 + 24 + 5
        // = 34); e.g. rank 3 gives top 414 + 68 = 482 and the flag at 487.
        row.flag->move(row.flag->x(), top + 5);
        row.name->move(row.name->x(), top);
        for (QLabel *figure : row.figures)
            figure->move(figure->x(), top);
    }
    // Tab goes down the table in its new order.
    setReadingTabOrder(this, firstTabStops());
}

void GroupStageScreen::showNeeds(const GroupScores &scores)
{
    // Scenarios come from the fixtures and the scores as they stand; each tip starts with the
    // scenario's own team name.
    const GroupScenarios scenarios = GroupScenarios::compute(fixtures_, scores);
    for (std::size_t p = 0; p < rows_.size(); ++p) {
        const TeamScenario &team = scenarios.teams[p];
        const QString tip = wrappedToolTip(team.team + u": "_s + team.summary);
        TableRow &row = rows_[p];
        row.flag->setToolTip(tip);
        row.name->setToolTip(tip);
        row.name->setAccessibleDescription(team.summary);
        for (QLabel *figure : row.figures)
            figure->setToolTip(tip);
    }
}

void GroupStageScreen::applyBoxes(LockChange change)
{
    // showBoxes takes the old state and the change and returns the new state, and shows or hides
    // the unlock button and caption with it.
    boxState_ = resultlook::showBoxes(boxState_, change, boxes_, unlockButton_, unlockLabel_);
}

void GroupStageScreen::showScores(const GroupScores &scores)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Boxes whose text already matches are left untouched.
        if (boxes_[i]->text() != scores[i])
            boxes_[i]->setText(scores[i]);
    }
}

GroupScores GroupStageScreen::shownScores() const
{
    // Read before the keystroke's result is shown, so the tournament sees the boxes as they stood.
    GroupScores scores;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        scores[i] = boxes_[i]->text();
    return scores;
}

void GroupStageScreen::scoreTyped(std::size_t box, const ScoreText &typed)
{
    // Box changes made while a group is being shown are not typing.
    if (loading_)
        return;
    const FileFollower::OwnWrites ownWrites;
    // A typed score ends the unlocked state that reload keeps.
    unlocked_ = false;
    const GroupKeystroke keystroke =
        context_.tournament.typeGroupScore(letter_, fixtures_.teams, box, typed, shownScores());
    showScores(keystroke.scores);
    showTable(keystroke.table);
    showNeeds(keystroke.scores);
    applyBoxes(keystroke.change);
    saveProblems_.report(this, keystroke.failures);
}

void GroupStageScreen::reload()
{
    // A change on disk while a group is being filled in is skipped.
    if (loading_)
        return;
    const TournamentView view(context_.tournament.store(), TournamentView::Reach::GroupStage);
    // As a load of the group on screen, which reads only: its placings are published again.
    showGroup(context_.tournament.loadGroup(letter_));
    // The lock state comes from the store; after an unlock made here, while the store still reads
    // locked, the boxes stay enabled with the unlock button hidden, otherwise the flag is cleared.
    ScoreBoxes boxes = view.groupStage().boxes;
    if (unlocked_ && !boxes.enabled)
        boxes = ScoreBoxes{true, false};
    else
        unlocked_ = false;
    boxState_ = boxes;
    applyBoxes(LockChange::None);
}

void GroupStageScreen::goToFinalStage()
{
    // Both the stage evaluation and the hide run inside one OwnWrites scope.
    const FileFollower::OwnWrites ownWrites;
    // This screen stays open, with its state, while the knockout screens are shown.
    hiddenForFinalStage_ = true;
    context_.navigator.hide(Windows::GroupStage);
    hide();
    // The final stage's evaluation gives the lock change and failures; group A is shown again so a
    // later return lands on it.
    const GroupStageEvaluation evaluation = context_.tournament.openFinalStage();
    showGroup(context_.tournament.loadGroup(u"a"));
    applyBoxes(evaluation.change);
    saveProblems_.report(this, evaluation.failures);
    // Closed then shown, so the semifinals open afresh and read the files again.
    context_.navigator.close(Windows::Semifinals);
    context_.navigator.show(Windows::Semifinals);
}

void GroupStageScreen::unlockResults()
{
    // It says which typed knockout results the unlock clears.
    if (!askYesNo(this, StageState::unlockQuestion(context_.tournament.store())))
        return;
    const FileFollower::OwnWrites ownWrites;
    const StageResult result = context_.tournament.unlockGroupStage();
    applyBoxes(result.change);
    // Set after the unlock, so later reloads keep the boxes open.
    unlocked_ = true;
    saveProblems_.report(this, result.failures);
}

void GroupStageScreen::resetResults()
{
    // Nothing changes unless the user answers yes; the window closes after the outcome message.
    if (!askYesNo(this, u"Estas seguro que quieres resetear los resultados?"_s))
        return;
    const FileFollower::OwnWrites ownWrites;
    unlocked_ = false;
    const StageResult result = context_.tournament.resetResults();
    applyBoxes(result.change);
    // On failure the message lists each failed step, joined with commas.
    if (result.ok())
        showMessage(this, u"Resultados Reseteados"_s);
    else
        showMessage(this, u"Not all results could be reset: could not "_s + result.failures.join(u", "_s) + u"."_s);
    close();
}

void GroupStageScreen::openReport(int fixture)
{
    // `fixture` is 0 to 5; the report takes the names and stadium as shown.
    openMatchReport(context_, this, names_[static_cast<std::size_t>(2 * fixture)]->text(),
                    names_[static_cast<std::size_t>(2 * fixture + 1)]->text(), stadiums_[fixture]->text(),
                    ReportStage::Group);
}

void GroupStageScreen::launch(int fixture)
{
    // The stored fixture, with its team names replaced by those on screen; e.g. fixture 0 uses
    // names_[0] and names_[1].
    Fixture shown = fixtures_.fixture(fixture + 1);
    shown.home = names_[static_cast<std::size_t>(2 * fixture)]->text();
    shown.away = names_[static_cast<std::size_t>(2 * fixture + 1)]->text();
    openMatchLauncher(context_, launchFixture(context_.folder, letter_, static_cast<std::size_t>(fixture), shown));
}

} // namespace trophalia
