/*
 * Builds and drives the teams screen: the constructor lays out the controls in buildControls,
 * fills the selector and selects the first team. Each team selection loads that team's animation
 * and text, and its anthem when the switch is on, then shows the text view beside the large
 * animation. The Info, Roster and Coach buttons swap which view is shown and shrink the animation
 * back to its small size. makeLarge and makeSmall move the frame and the animation together and
 * then call placeViews, so the text area ends ten pixels short of the frame in either size.
 * Closing stops the anthem and gives the menu its music back when the menu's switch is on.
 */
#include "gui/info/teamsscreen.h"

#include "core/info/playerlists.h"
#include "core/info/rostersnapshot.h"
#include "core/info/teamcontent.h"
#include "gui/info/browserkit.h"
#include "gui/info/rosterwindows.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/navigator.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The small animation area; the large one grows from it (see makeLarge).
constexpr QRect kSmallFrame(469, 96, 170, 108);
// One pixel inside the frame's left, top and right edges, so Shape1's one-pixel border stays
// visible around the movie.
constexpr QRect kSmallAnimation(470, 97, 168, 105);
// Example: the 170x108 frame at x 469 becomes 330x211 at x 239, and the 168x105 movie at x 470
// becomes 328x208 at x 240; 170 and 330 are kSmallFrameWidth and kLargeFrameWidth.
constexpr int kGrowWidth = 160;
constexpr int kGrowHeight = 103;
constexpr int kMoveLeft = 230;
// The views beside the animation, from the left edge to the frame.
constexpr int kViewLeft = 24;
constexpr int kViewTop = 96;
// 211 equals the large frame's height (108 + 103), so the views and the large animation share
// their top and bottom.
constexpr int kViewHeight = 211;
constexpr int kViewGap = 10;
// Serves both as the roster's grid row height and as the row height given to fitColumnsToEntries.
constexpr int kRosterRowHeight = 18;

} // namespace

TeamsScreen::TeamsScreen(ScreenContext &context, QWidget *parent)
    : ShapedWindow(parent), context_(context), snapshot_(context.folder)
{
    setObjectName(Windows::Teams.toString());
    setWindowTitle(u"Teams"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    // The menu's picture and outline.
    dressLikeMenu(this, context_, shape_, kSize);
    centreOnScreen(this);
    buildControls();

    // The eight teams; the first one is selected at once.
    for (QStringView team : kTeamsScreenTeams)
        teamSelector_->addItem(team.toString());
    // setCurrentIndex does not emit activated, so the first team is selected by the direct call
    // below.
    teamSelector_->setCurrentIndex(0);
    selectTeam(teamSelector_->itemText(0));
}

void TeamsScreen::buildControls()
{
    setStyleSheet(rosterWindowStyle()
                  + u"QLabel#Label1 { color: #e8c76a; font-size: 26px; font-weight: bold; }"
                    "QLabel#Label2, QLabel#Label3, QLabel#Label5, QLabel#Label9, QLabel#Label7"
                    " { font-size: 12px; font-weight: bold; }"
                    "QLabel#Label4, QLabel#Label8 { font-size: 12px; }"
                    "QFrame#Shape1 { border: 1px solid #e8c76a; background: black; }"_s);

    title_ = caption(this, u"Label1", u"Team"_s, QRect(26, 14, 390, 44), Qt::AlignLeft | Qt::AlignVCenter);
    caption(this, u"Label2", u"Select a Team"_s, QRect(438, 32, 156, 16), Qt::AlignLeft | Qt::AlignVCenter);
    teamSelector_ = dropDown(this, u"Combo2", u"Select a Team"_s, QRect(438, 50, 156, 24), true);
    teamSelector_->setEditText(u"Europe"_s);
    // activated fires on a user choice even when the same team is chosen again, so choosing it
    // again reloads it and returns to the text view.
    connect(teamSelector_, &QComboBox::activated, this,
            [this](int index) { selectTeam(teamSelector_->itemText(index)); });

    frame_ = new QFrame(this);
    frame_->setObjectName(u"Shape1"_s);
    frame_->setGeometry(kSmallFrame);
    // The frame is created before the animation, so it lies beneath it, and it ignores the mouse
    // so it never takes clicks.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_ = new MoviePlayer(this);
    animation_->setObjectName(u"flash1"_s);
    animation_->setAccessibleName(u"Team animation"_s);
    animation_->setGeometry(kSmallAnimation);

    textArea_ = new QScrollArea(this);
    textArea_->setObjectName(u"TeamTextArea"_s);
    textArea_->setAccessibleName(u"Team text"_s);
    textArea_->setWidgetResizable(true);
    // With a resizable widget and no horizontal bar, the word-wrapped label takes the viewport's
    // width and scrolls only vertically.
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget below makes the scroll area its owner.
    text_ = new QLabel(u"Label4"_s);
    text_->setObjectName(u"Label4"_s);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setContentsMargins(0, 0, 6, 0);
    textArea_->setWidget(text_);

    roster_ = new ChoiceList(false, this);
    roster_->setObjectName(u"List1"_s);
    roster_->setAccessibleName(u"Roster"_s);
    // Entries fill 143x18 cells top to bottom and wrap into a new column; the horizontal bar
    // appears once the columns overflow.
    roster_->setFlow(QListView::TopToBottom);
    roster_->setWrapping(true);
    roster_->setResizeMode(QListView::Adjust);
    roster_->setGridSize(QSize(143, kRosterRowHeight));
    roster_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rosterModel_ = new PlayerListModel(PlayerListModel::Shows::EntryText, this);
    roster_->setModel(rosterModel_);
    // Hidden until showRoster fills and shows it.
    roster_->hide();
    connect(roster_, &ChoiceList::chosen, this, &TeamsScreen::openCard);

    coachPhoto_ = new QLabel(this);
    coachPhoto_->setObjectName(u"Image1"_s);
    coachPhoto_->setAccessibleName(u"Coach photo"_s);
    coachPhoto_->setScaledContents(true);
    coachPhoto_->setGeometry(kViewLeft, kViewTop + 8, 150, 190);
    coachPhoto_->hide();
    coachText_ = caption(this, u"Label8", u"Coach"_s, QRect(188, kViewTop, 271, kViewHeight),
                         Qt::AlignLeft | Qt::AlignTop);
    coachText_->setWordWrap(true);
    coachText_->setTextFormat(Qt::PlainText);
    coachText_->hide();

    // The view buttons and the anthem switch, in the lower band.
    struct ViewButton
    {
        const char *button;
        const char *picture;
        const char *label;
        const char *text;
        // Connected straight to the button's clicked signal, so each button calls its view method
        // with no lambda.
        void (TeamsScreen::*action)();
    };
    const ViewButton buttons[] = {
        {"Command2", "credits", "Label3", "Info", &TeamsScreen::showInfo},
        {"Command3", "teams", "Label5", "Roster", &TeamsScreen::showRoster},
        {"Command4", "players", "Label9", "Coach", &TeamsScreen::showCoach},
    };
    // The buttons land at x 30, 134 and 238; the loop leaves x at 342, so the anthem switch sits
    // at 346 and its label at 372.
    int x = 30;
    for (const ViewButton &b : buttons) {
        const QString text = QString::fromLatin1(b.text);
        auto *button = pictureButton(this, QLatin1StringView(b.button), shellIcon(QString::fromLatin1(b.picture), QSize(24, 24)),
                                     text, QRect(x, 332, 24, 24));
        caption(this, QLatin1StringView(b.label), text, QRect(x + 30, 336, 64, 16), Qt::AlignLeft | Qt::AlignVCenter);
        connect(button, &PictureButton::clicked, this, b.action);
        x += 104;
    }
    anthemSwitch_ = new QCheckBox(this);
    anthemSwitch_->setObjectName(u"Check1"_s);
    anthemSwitch_->setAccessibleName(u"Anthems"_s);
    anthemSwitch_->setCursor(handCursor());
    anthemSwitch_->setGeometry(x + 4, 336, 18, 16);
    caption(this, u"Label7", u"Anthems"_s, QRect(x + 30, 336, 80, 16), Qt::AlignLeft | Qt::AlignVCenter);
    connect(anthemSwitch_, &QCheckBox::toggled, this, &TeamsScreen::anthemSwitchClicked);

    anthem_ = new MoviePlayer(this);
    anthem_->setObjectName(u"flash2"_s);
    // Kept off-screen, one pixel square and hidden; only its loading, playing and stopping are
    // used.
    anthem_->setGeometry(-40, -40, 1, 1);
    anthem_->hide();

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(608, 19, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);

    // Sizes the text area and the roster for the small frame before the first team is selected.
    placeViews();
}

void TeamsScreen::makeLarge()
{
    // The width test makes a second call a no-op, so repeated selections do not keep moving the
    // frame left.
    if (frame_->width() != kSmallFrameWidth)
        return;
    const QRect frame = frame_->geometry();
    const QRect movie = animation_->geometry();
    frame_->setGeometry(frame.x() - kMoveLeft, frame.y(), frame.width() + kGrowWidth, frame.height() + kGrowHeight);
    animation_->setGeometry(movie.x() - kMoveLeft, movie.y(), movie.width() + kGrowWidth, movie.height() + kGrowHeight);
    animation_->setBackgroundColor(0u);
    placeViews();
}

void TeamsScreen::makeSmall()
{
    // Mirrors makeLarge; a no-op when already small, as when Info is clicked twice.
    if (frame_->width() != kLargeFrameWidth)
        return;
    const QRect frame = frame_->geometry();
    const QRect movie = animation_->geometry();
    frame_->setGeometry(frame.x() + kMoveLeft, frame.y(), frame.width() - kGrowWidth, frame.height() - kGrowHeight);
    animation_->setGeometry(movie.x() + kMoveLeft, movie.y(), movie.width() - kGrowWidth, movie.height() - kGrowHeight);
    animation_->setBackgroundColor(0u);
    placeViews();
}

void TeamsScreen::placeViews()
{
    // The team text takes the room the animation leaves on its left.
    const int right = std::min(frame_->x(), kSmallFrame.x()) - kViewGap;
    // right is min(frame x, 469) - 10: with the large frame at 239 it is 229 and the text is 205
    // wide; with the small frame it is 459 and 435 wide.
    textArea_->setGeometry(kViewLeft, kViewTop, right - kViewLeft, kViewHeight);
    // The roster's width does not depend on the frame: 469 - 10 - 24 = 435.
    roster_->setGeometry(kViewLeft, kViewTop, kSmallFrame.x() - kViewGap - kViewLeft, kViewHeight);
}

void TeamsScreen::selectTeam(const QString &teamName)
{
    teamName_ = teamName;
    // A new team always starts on the text view, whichever view was shown before.
    coachPhoto_->hide();
    coachText_->hide();
    roster_->hide();
    textArea_->show();
    animation_->setLooping(true);
    animation_->loadMovie(context_.folder.existingPath(teamAnimationName(teamName)));
    setFittedTitle(title_, teamName.toUpper(), 26, 14);
    // The text is read here but set only after the anthem step, just before the animation grows.
    const QString text = teamText(context_.folder, teamName);
    // The anthem, in place of the menu's music.
    if (anthemSwitch_->isChecked()) {
        // The anthem plays once, unlike the looping team animation.
        anthem_->setLooping(false);
        anthem_->loadMovie(context_.folder.existingPath(anthemName(teamName)));
        // There may be no menu; when there is one, its music is stopped and marked disabled so the
        // two do not play together.
        if (MenuServices *menu = context_.menu) {
            if (MoviePlayer *music = menu->musicPlayer())
                music->stop();
            menu->setMusic(u"Disabled"_s);
        }
        anthem_->play();
    }
    text_->setText(text);
    // Last, so the text area is narrowed by placeViews after it has its new text.
    makeLarge();
}

void TeamsScreen::showInfo()
{
    coachPhoto_->hide();
    coachText_->hide();
    roster_->hide();
    textArea_->show();
    makeSmall();
}

void TeamsScreen::showRoster()
{
    coachPhoto_->hide();
    coachText_->hide();
    textArea_->hide();
    roster_->show();
    // Emptied first, so no rows from the previous team remain.
    rosterModel_->clear();
    const auto roster = snapshot_.current();
    // The rows are filtered by the title's text, which is the upper-cased team name.
    rosterModel_->setRows(roster, playersOfTeamCode(roster->records, title_->text()));
    makeSmall();
    // Columns are fitted once the new rows are in place.
    roster_->fitColumnsToEntries(kRosterRowHeight);
}

void TeamsScreen::showCoach()
{
    makeSmall();
    coachPhoto_->show();
    coachText_->show();
    roster_->hide();
    textArea_->hide();
    // The coach text is looked up by the stored team name, while the photo below is named from the
    // title's upper-cased text.
    coachText_->setText(coachText(context_.folder, teamName_));
    // A missing or unreadable photo shows no photo rather than another team's coach.
    const QPixmap photo = QPixmap::fromImage(context_.folder.readPicture(coachPhotoName(title_->text())));
    if (photo.isNull())
        coachPhoto_->clear();
    else
        coachPhoto_->setPixmap(photo);
}

// Connected to toggled, so this runs when the switch is turned off as well as on.
void TeamsScreen::anthemSwitchClicked()
{
    // The switch only replaces what the anthem player plays; the anthem itself starts with the
    // next team selection.
    anthem_->loadMovie(context_.folder.existingPath(teamAnimationName(teamName_)));
}

void TeamsScreen::openCard(const QModelIndex &index)
{
    // An invalid index opens no card.
    if (!index.isValid())
        return;
    // The card gets the clicked entry's text and the title's text.
    context_.navigator.show(Windows::PlayerCard,
                            {.rosterEntry = rosterModel_->text(index.row()), .teamCaption = title_->text()});
}

void TeamsScreen::closeEvent(QCloseEvent *event)
{
    // The menu's music comes back only when its switch is on.
    if (MenuServices *menu = context_.menu; menu && menu->musicSwitchOn()) {
        if (MoviePlayer *music = menu->musicPlayer())
            music->play();
        menu->setMusic(u"Enabled"_s);
    }
    // The anthem stops whether or not the menu's music is restored.
    anthem_->stop();
    ShapedWindow::closeEvent(event);
}

} // namespace trophalia
