/*
 * The final's results window: the two finalists with their animations, names, score boxes and
 * penalty boxes, the kick-off, stadium and champion line, and below them the third-place match in
 * a panel of its own. The constructor builds the widgets, fills them once through load(), then
 * lets a file follower call reload() whenever the tournament changes on disk. Typed scores and
 * penalties go to the tournament, and the boxes show back what it returns. The flags loaded_ and
 * settingShootOuts_ stop the screen's own filling of boxes from being taken as edits.
 */
#include "gui/results/finalscreen.h"

#include "core/info/teamcontent.h"
#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "core/tournament/tournamentview.h"
#include "gui/info/openers.h"
#include "gui/player/movieplayer.h"
#include "gui/results/knockoutscreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/scorebox.h"
#include "gui/widgets/shootoutbox.h"
#include "core/tournament/knockoutsteps.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Fixed window size, also the size of the painted background picture.
constexpr QSize kSize(780, 380);
// Final's panel, both painted into the background and outlined as Shape1.
const QRect kPanel(12, 58, 756, 150);
constexpr int kRowTop = 70;
// The scores' frame between the finalists' names, and the room kept free on each side of it.
const QRect kScoreFrame(352, kRowTop + 25, 76, 40);
// Name labels keep this gap from the score frame: the left one spans 154..339, ending 12 pixels
// before 352; the right one starts at kScoreFrame.right() + 1 + 12 = 440.
constexpr int kNameGap = 12;
constexpr int kNameWidth = 186;
// The third-place match: its heading, then its panel with one fixture row.
constexpr int kThirdHeadingTop = 256;
// The third-place row (kThirdRowTop 298) sits 10 pixels inside this panel's top at 288.
const QRect kThirdPanel(12, 288, 756, 80);
constexpr int kThirdRowTop = 298;

} // namespace

// Widgets are built before load() because showFinal() writes into all of them; the follower is
// connected only after that first fill.
FinalScreen::FinalScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::Final.toString());
    setWindowTitle(u"The Final"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kSize);
    setStyleSheet(resultlook::styleSheet(Windows::Final));
    // Both panels are painted once into the background picture; the outlines come from
    // panelOutline in buildControls and buildThirdPlace.
    setBackgroundPicture(resultlook::background(context_, kSize, [](QPainter &p) {
        resultlook::drawPanel(p, kPanel, false);
        resultlook::drawPanel(p, kThirdPanel, false);
    }));
    buildControls();
    // Directly below the semifinals screen.
    if (const QWidget *semifinals = context_.navigator.window(Windows::Semifinals))
        move(semifinals->x(), semifinals->y() + semifinals->height());
    // Fills the screen from the context's tournament, which also sets loaded_ so later reloads are
    // allowed.
    load();
    follower_ = resultlook::followTournament(this, context_);
    connect(follower_, &FileFollower::changed, this, &FinalScreen::reload);
}

void FinalScreen::buildControls()
{
    // Draws the frame, line and title, then the finalists, match details and third-place rows in
    // turn.
    resultlook::panelOutline(this, u"Shape1", kPanel);
    // The scores' frame, and the line between the finalists and the match's details.
    roundedShape(this, u"Shape4", kScoreFrame, QColor(232, 190, 84, 90), 6);
    straightLine(this, u"Line1", QRect(168, 160, 444, 1), QColor(232, 190, 84, 70));
    styled(caption(this, u"Label17", u"Final"_s, QRect(24, 10, 260, 42), Qt::AlignLeft | Qt::AlignVCenter), "title");
    buildFinalists();
    buildMatchDetails();
    buildThirdPlace();
    // A changed hour difference rewrites both kick-off times through showKickOff().
    connect(&context_.hourDifference, &HourDifference::changed, this, &FinalScreen::showKickOff);
}

// Tab order: the final's two score boxes, its penalties, then the third-place scores and
// penalties.
QList<QWidget *> FinalScreen::firstTabStops() const
{
    QList<QWidget *> stops(boxes_.begin(), boxes_.end());
    stops << shootOut_[0] << shootOut_[1] << third_.boxes[0] << third_.boxes[1] << thirdShootOut_[0]
          << thirdShootOut_[1];
    return stops;
}

// Makes one match's penalties caption and two penalty boxes; the caption comes back through
// `caption`. Boxes are named Pen + first + side, so the final (first 1) gets Pen1 and Pen2 and the
// third place (first 3) Pen3 and Pen4.
std::array<ShootOutBox *, 2> FinalScreen::buildShootOut(int match, int first, std::array<int, 2> x, int y,
                                                       QLabel *&caption, void (FinalScreen::*changed)())
{
    // Right-aligned caption ending 8 pixels before the first box: for the final's box at 363 it
    // spans 263..354.
    caption = styled(trophalia::caption(this, u"LabelPen"_s + QString::number(match), u"penalties"_s,
                                        QRect(x[0] - 100, y, 92, 18), Qt::AlignRight | Qt::AlignVCenter),
                     "penalties");
    std::array<ShootOutBox *, 2> boxes{};
    for (int side = 0; side < 2; ++side) {
        auto *box = new ShootOutBox(this);
        box->setObjectName(u"Pen"_s + QString::number(first + side));
        box->setProperty("role", "shootout");
        box->setGeometry(x[static_cast<std::size_t>(side)], y, 22, 18);
        // textChanged also fires on the screen's own setText and clear, so each `changed` slot
        // checks settingShootOuts_.
        connect(box, &QLineEdit::textChanged, this, changed);
        boxes[static_cast<std::size_t>(side)] = box;
    }
    return boxes;
}

void FinalScreen::buildThirdPlace()
{
    styled(caption(this, u"Label18"_s, u"3rd Place"_s, QRect(24, kThirdHeadingTop, 300, 28), Qt::AlignLeft | Qt::AlignVCenter),
           "section");
    resultlook::panelOutline(this, u"Shape2", kThirdPanel);
    third_ = resultlook::buildFixtureRow(
        this, context_, kThirdRowTop,
        {.teams = {u"Label4"_s, u"Label5"_s},
         .flags = {u"Image1"_s, u"Image2"_s},
         .boxes = {u"Text3"_s, u"Text4"_s},
         .teamTexts = {u"Label1"_s, u"Label1"_s},
         .boxTexts = {u"Text3"_s, u"Text4"_s},
         .kickOff = u"Tim2"_s,
         .stadium = u"st2"_s,
         .report = u"Image14"_s,
         .launch = u"Image26"_s});
    // Score boxes start disabled; showThirdPlace() enables them as the view says.
    for (std::size_t side = 0; side < 2; ++side) {
        third_.boxes[side]->setEnabled(false);
        connect(third_.boxes[side], &ScoreBox::keyPressed, this,
                [this, side](const QString &typed) { thirdPlaceTyped(side, typed); });
    }
    // Third-place penalties at x 221 and 261, 34 pixels below the row top (y 332).
    thirdShootOut_ = buildShootOut(2, 3, {221, 261}, kThirdRowTop + 34, thirdShootOutCaption_,
                                   &FinalScreen::thirdPlaceShootOutChanged);
    // Reads the labels at click time, so the report follows the teams shown then.
    connect(third_.report, &PictureButton::clicked, this, [this] {
        openMatchReport(context_, this, third_.teams[0]->text(), third_.teams[1]->text(), third_.stadium->text(),
                        ReportStage::ThirdPlace);
    });
    connect(third_.launch, &PictureButton::clicked, this, &FinalScreen::launchThirdPlace);
}

void FinalScreen::buildFinalists()
{
    // Each side's animation, name and score box: the first finalist on the left.
    for (int side = 0; side < 2; ++side) {
        // One player for each finalist, on the far left (x 28) or far right (x 632) of the row.
        auto *movie = new MoviePlayer(this);
        movie->setObjectName(u"movie"_s + QString::number(side + 1));
        movie->setGeometry(side == 0 ? 28 : 632, kRowTop, 120, 90);
        movies_[static_cast<std::size_t>(side)] = movie;
        names_[static_cast<std::size_t>(side)] = styled(
            caption(this, u"Label"_s + QString::number(side + 1), u"Label1"_s,
                    side == 0 ? QRect(kScoreFrame.left() - kNameGap - kNameWidth, kRowTop + 28, kNameWidth, 34)
                              : QRect(kScoreFrame.right() + 1 + kNameGap, kRowTop + 28, kNameWidth, 34),
                    (side == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
            "team");
        names_[static_cast<std::size_t>(side)]->setWordWrap(true);
        auto *box = new ScoreBox(this);
        box->setObjectName(u"Text"_s + QString::number(side + 1));
        // Placeholder text until showFinal() writes the score.
        box->setText(u"Text"_s + QString::number(side + 1));
        // Both boxes sit inside the score frame (352..427), at 358 and 390.
        box->setGeometry(side == 0 ? 358 : 390, kRowTop + 31, 32, 28);
        box->setEnabled(false);
        connect(box, &ScoreBox::keyPressed, this,
                [this, side](const QString &typed) { scoreTyped(static_cast<std::size_t>(side), typed); });
        boxes_[static_cast<std::size_t>(side)] = box;
    }
    // Final's penalty boxes at x 363 and 395, y kRowTop + 68 = 138, just below the score frame.
    shootOut_ = buildShootOut(1, 1, {363, 395}, kRowTop + 68, shootOutCaption_, &FinalScreen::shootOutChanged);
}

void FinalScreen::buildMatchDetails()
{
    kickOff_ = styled(caption(this, u"Tim1", u"Day/Hour"_s, QRect(228, 166, 110, 30), Qt::AlignCenter), "small");
    stadium_ = clickableCaption(this, u"st1", u"Stadium"_s, QRect(342, 166, 150, 30));
    styled(stadium_, "stadium");
    connect(stadium_, &ClickableLabel::clicked, this, [this] { openStadiumDetail(context_, stadium_->text()); });
    report_ = pictureButton(this, u"Image13", resultlook::reportPicture(), u"Match Report"_s, QRect(498, 170, 22, 22));
    connect(report_, &PictureButton::clicked, this, [this] {
        openMatchReport(context_, this, names_[0]->text(), names_[1]->text(), stadium_->text(), ReportStage::Final);
    });
    launch_ = pictureButton(this, u"Image25", resultlook::launchPicture(), u"Play the final in the game"_s,
                            QRect(526, 170, 22, 22));
    // Hidden until showFinal() finds the final can be launched.
    launch_->hide();
    connect(launch_, &PictureButton::clicked, this, &FinalScreen::launch);
    champion_ = styled(caption(this, u"Label3", QString(), QRect(20, 212, 740, 36), Qt::AlignCenter), "champion");

    // The final has no close button of its own: Escape does what the semifinals' close does.
    onEscape(this, [this] {
        // Closes through the semifinals window when it is open, otherwise only this window.
        if (auto *semifinals = context_.navigator.window<KnockoutScreen>(Windows::Semifinals))
            semifinals->closeWithKept();
        else
            close();
    });
}

void FinalScreen::load()
{
    const FinalView final = context_.tournament.openFinal();
    showFinal(final, context_.tournament.openThirdPlace());
}

// Skips changes that arrive before the first fill; otherwise reads a fresh view of the store,
// reaching as far as the semifinals.
void FinalScreen::reload()
{
    if (!loaded_)
        return;
    const TournamentView view(context_.tournament.store(), TournamentView::Reach::Semifinals);
    const FinalView final = view.tournament().openFinal();
    showFinal(final, view.tournament().openThirdPlace());
}

void FinalScreen::showFinal(const FinalView &view, const ThirdPlaceView &thirdPlace)
{
    // Kept false while filling, so score and penalty handlers ignore what happens meanwhile.
    loaded_ = false;
    finalists_ = view.finalists;
    slot_ = view.slot;
    for (std::size_t side = 0; side < 2; ++side) {
        names_[side]->setText(finalists_[side]);
        boxes_[side]->setAccessibleName(u"Score of "_s + finalists_[side] + u" in the final"_s);
    }
    stadium_->setText(slot_.stadium);
    stadium_->setAccessibleName(u"Stadium: "_s + slot_.stadium);
    showKickOff();
    for (std::size_t side = 0; side < 2; ++side) {
        if (boxes_[side]->text() != view.scores[side])
            boxes_[side]->setText(view.scores[side]);
    }
    for (ScoreBox *box : boxes_)
        box->setEnabled(view.boxesEnabled);
    // Guards the penalty boxes' textChanged against saving these values back.
    settingShootOuts_ = true;
    shootOut_[0]->setText(view.shootOut.home);
    shootOut_[1]->setText(view.shootOut.away);
    for (std::size_t side = 0; side < 2; ++side)
        shootOut_[side]->setAccessibleName(u"Penalties of "_s + finalists_[side] + u" in the final"_s);
    settingShootOuts_ = false;
    champion_->setText(view.championLine);
    // Third place comes before showShootOuts(), which reads both matches' score boxes.
    showThirdPlace(thirdPlace);
    showShootOuts();
    loaded_ = true;

    // Launch button follows the game folder setting and the two finalists.
    launch_->setVisible(finalLaunchOffered(context_.settings.get(Settings::GameFolder), finalists_[0], finalists_[1]));
    report_->setAccessibleName(u"Match report, "_s + finalists_[0] + u" v "_s + finalists_[1]);
    launch_->setAccessibleName(u"Play "_s + finalists_[0] + u" v "_s + finalists_[1] + u" in the game"_s);

    // A finalist still undecided shows the placeholder animation.
    for (std::size_t side = 0; side < 2; ++side) {
        // An undecided finalist gets the placeholder animation instead of its team's.
        const QString movie = FinalStage::isDecided(finalists_[side]) ? teamAnimationName(finalists_[side])
                                                                      : u"stuff\\kinas.swf"_s;
        const QString path = context_.folder.existingPath(movie);
        // A reload that keeps the finalist keeps its animation running.
        if (path != moviePaths_[side] || path.isEmpty()) {
            moviePaths_[side] = path;
            movies_[side]->loadMovie(path);
        }
        movies_[side]->setAccessibleName(u"Animation of "_s + finalists_[side]);
    }
}

// Fills the third-place row; a team not yet decided shows no flag, since showFlag gets an empty
// name.
void FinalScreen::showThirdPlace(const ThirdPlaceView &view)
{
    const ThirdPlaceTeams &thirdTeams = view.teams;
    thirdSlot_ = view.slot;
    const QString match = thirdTeams[0] + u" v "_s + thirdTeams[1];
    for (std::size_t side = 0; side < 2; ++side) {
        third_.teams[side]->setText(thirdTeams[side]);
        const bool known = ThirdPlaceStage::isDecided(thirdTeams[side]);
        resultlook::showFlag(third_.flags[side], context_.folder, known ? thirdTeams[side] : QString());
        third_.boxes[side]->setText(view.scores[side]);
        third_.boxes[side]->setEnabled(view.boxesEnabled);
        third_.boxes[side]->setAccessibleName(u"Score of "_s + thirdTeams[side] + u", third place, "_s + match);
        thirdShootOut_[side]->setAccessibleName(u"Penalties of "_s + thirdTeams[side] + u", third place, "_s + match);
    }
    // Same guard as in showFinal() for the third-place penalty boxes.
    settingShootOuts_ = true;
    thirdShootOut_[0]->setText(view.shootOut.home);
    thirdShootOut_[1]->setText(view.shootOut.away);
    settingShootOuts_ = false;
    third_.stadium->setText(thirdSlot_.stadium);
    third_.stadium->setToolTip(thirdSlot_.stadium);
    third_.stadium->setAccessibleName(u"Stadium: "_s + thirdSlot_.stadium);
    third_.report->setAccessibleName(u"Match report, third place, "_s + match);
    third_.launch->setAccessibleName(u"Play "_s + match + u" for third place in the game"_s);
    third_.launch->setVisible(
        thirdPlaceLaunchOffered(context_.settings.get(Settings::GameFolder), thirdTeams[0], thirdTeams[1]));
    // Called again here because showFinal() rewrote the kick-offs before thirdSlot_ was updated.
    showKickOff();
}

void FinalScreen::showKickOff()
{
    // Both kick-offs, shifted by the current hour difference.
    kickOff_->setText(resultlook::localKickOff(slot_.kickOff, context_.hourDifference.value()));
    third_.kickOff->setText(resultlook::localKickOff(thirdSlot_.kickOff, context_.hourDifference.value()));
}

// The final's penalties, home box first.
ShootOut FinalScreen::finalShootOut() const
{
    return {shootOut_[0]->text(), shootOut_[1]->text()};
}

// A match's penalty boxes and caption show only while its two scores count as drawn; once not
// drawn, filled boxes are cleared and hidden. Scores 2 and 1 hide them, 1 and 1 show them. The
// guard keeps the clearing from being saved.
void FinalScreen::showShootOuts()
{
    settingShootOuts_ = true;
    const auto follow = [](const std::array<ScoreBox *, 2> &scores, const std::array<ShootOutBox *, 2> &shootOut,
                           QLabel *caption) {
        const bool drawn = isDrawn(scores[0]->text(), scores[1]->text());
        for (ShootOutBox *box : shootOut) {
            if (!drawn && !box->text().isEmpty())
                box->clear();
            box->setVisible(drawn);
        }
        caption->setVisible(drawn);
    };
    follow(boxes_, shootOut_, shootOutCaption_);
    follow(third_.boxes, thirdShootOut_, thirdShootOutCaption_);
    settingShootOuts_ = false;
}

// Ignored until loaded. The tournament gets the typed text with both shown scores and returns the
// scores to show plus any failures; the boxes take those, then the penalties' visibility and the
// champion line follow the new scores.
void FinalScreen::scoreTyped(std::size_t box, const ScoreText &typed)
{
    if (!loaded_)
        return;
    const FileFollower::OwnWrites ownWrites;
    const FinalScores shown = {boxes_[0]->text(), boxes_[1]->text()};
    const KnockoutKeystroke keystroke = context_.tournament.typeFinalScore(finalists_, box, typed, shown);
    FinalScores scores = shown;
    // Copies at most as many scores as both arrays hold.
    for (std::size_t side = 0; side < scores.size() && side < keystroke.scores.size(); ++side) {
        scores[side] = keystroke.scores[side];
        if (boxes_[side]->text() != scores[side])
            boxes_[side]->setText(scores[side]);
    }
    showShootOuts();
    champion_->setText(FinalStage::championLine(finalists_, scores, finalShootOut()));
    saveProblems_.report(this, keystroke.failures);
}

// Saves the final's penalties as shown and recomputes the champion line from the current scores
// and penalties.
void FinalScreen::shootOutChanged()
{
    if (!loaded_ || settingShootOuts_)
        return;
    const FileFollower::OwnWrites ownWrites;
    const QStringList failures = context_.tournament.changeFinalShootOut(finalists_, finalShootOut());
    champion_->setText(FinalStage::championLine(finalists_, {boxes_[0]->text(), boxes_[1]->text()}, finalShootOut()));
    saveProblems_.report(this, failures);
}

// As scoreTyped() for the third-place match, which has no champion line.
void FinalScreen::thirdPlaceTyped(std::size_t box, const ScoreText &typed)
{
    if (!loaded_)
        return;
    const FileFollower::OwnWrites ownWrites;
    const ThirdPlaceScores shown = {third_.boxes[0]->text(), third_.boxes[1]->text()};
    const KnockoutKeystroke keystroke = context_.tournament.typeThirdPlaceScore(box, typed, shown);
    for (std::size_t side = 0; side < 2 && side < keystroke.scores.size(); ++side) {
        if (third_.boxes[side]->text() != keystroke.scores[side])
            third_.boxes[side]->setText(keystroke.scores[side]);
    }
    showShootOuts();
    saveProblems_.report(this, keystroke.failures);
}

void FinalScreen::thirdPlaceShootOutChanged()
{
    if (!loaded_ || settingShootOuts_)
        return;
    const FileFollower::OwnWrites ownWrites;
    const QStringList failures =
        context_.tournament.changeThirdPlaceShootOut({thirdShootOut_[0]->text(), thirdShootOut_[1]->text()});
    saveProblems_.report(this, failures);
}

// Launches from the teams shown and the third-place slot's stadium and kick-off.
void FinalScreen::launchThirdPlace()
{
    const Fixture shown{third_.teams[0]->text(), third_.teams[1]->text(), thirdSlot_.stadium, thirdSlot_.kickOff};
    openMatchLauncher(context_, launchFixture(context_.folder, KnockoutStage::ThirdPlace, 0, shown));
}

void FinalScreen::launch()
{
    // Same for the final, from the finalists' labels and the final's slot.
    const Fixture shown{names_[0]->text(), names_[1]->text(), slot_.stadium, slot_.kickOff};
    openMatchLauncher(context_, launchFixture(context_.folder, KnockoutStage::Final, 0, shown));
}

} // namespace trophalia
