/*
 * Builds the player card window and fills it from the roster snapshot. The request stored by take
 * is applied once, at the first show: it titles the card, shows the requested player's values and
 * photo, and fills the selector with that team's players. After that, only choosing in the
 * selector changes what is shown. Values go to labels found by object name, so the names in the
 * row tables must match those used in showValues. Each change of player restarts the photo fade
 * from the picture currently shown.
 */
#include "gui/info/playercard.h"

#include "core/info/playerlists.h"
#include "core/info/rostersnapshot.h"
#include "gui/info/browserkit.h"
#include "gui/info/photofade.h"
#include "gui/info/rosterwindows.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QComboBox>
#include <QLabel>
#include <QShowEvent>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The photo box is in window coordinates, and PhotoFade scales its frames to device pixels.
constexpr QRect kPhotoBox(24, 70, 134, 170);
constexpr int kCardTickMs = 10;

// The value labels: caption label, its caption, value label.
struct ValueRow
{
    const char *label;
    const char *caption;
    const char *value;
};
// Each caption sits at x 176 and its value at x 262, 21 pixels below the row before, so the five
// rows take y 74, 95, 116, 137 and 158.
constexpr ValueRow kValueRows[] = {
    {"Label8", "Position :  ", "Label2"}, {"Label9", "Born :  ", "Label3"}, {"Label26", "Height :  ", "Label27"},
    {"Label25", "Weight :  ", "Label28"}, {"Label13", "Team :  ", "Label7"},
};
// The statistics, left to right: column head, its caption, value label.
constexpr ValueRow kStatColumns[] = {
    {"Label19", "Games", "Label15"}, {"Label20", "Goals", "Label16"}, {"Label23", "Goles/ag", "Label24"},
    {"Label21", "Yellow", "Label17"}, {"Label22", "Red", "Label18"},
};

} // namespace

PlayerCardScreen::PlayerCardScreen(ScreenContext &context, QWidget *parent)
    : ShapedWindow(parent), context_(context), snapshot_(context.folder)
{
    setObjectName(Windows::PlayerCard.toString());
    setWindowTitle(u"Form31"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    // The menu's picture, the photo boxes, the outline.
    dressLikeMenu(this, context_, shape_, kMenuPictureSize);
    centreOnScreen(this);
    buildControls();
}

void PlayerCardScreen::buildControls()
{
    setStyleSheet(rosterWindowStyle()
                  + u"QLabel#Label1 { color: #e8c76a; font-size: 22px; font-weight: bold; }"
                    "QLabel#Label14, QLabel#Label8, QLabel#Label9, QLabel#Label26, QLabel#Label25, QLabel#Label13"
                    " { font-size: 12px; font-weight: bold; color: #d8e6d0; }"
                    "QLabel#Label2, QLabel#Label3, QLabel#Label27, QLabel#Label28, QLabel#Label7 { font-size: 12px; }"
                    "QLabel#Label19, QLabel#Label20, QLabel#Label23, QLabel#Label21, QLabel#Label22"
                    " { font-size: 11px; font-weight: bold; color: #e8c76a; }"
                    "QLabel#Label15, QLabel#Label16, QLabel#Label24, QLabel#Label17, QLabel#Label18"
                    " { font-size: 16px; font-weight: bold; }"_s);

    // Label1 starts with its own name as text until open replaces it with the fitted entry text.
    entry_ = caption(this, u"Label1", u"Label1"_s, QRect(22, 10, 296, 44), Qt::AlignLeft | Qt::AlignVCenter);
    // The white background makes the first fade run from a white box to the photo.
    fade_ = new PhotoFade(this, kPhotoBox, kCardTickMs, Qt::white);
    fade_->setAccessibleName(u"Player photo"_s);

    int y = 74;
    for (const ValueRow &row : kValueRows) {
        caption(this, QLatin1StringView(row.label), QString::fromLatin1(row.caption), QRect(176, y, 84, 18),
                Qt::AlignLeft | Qt::AlignVCenter);
        // Each value label shows the text Label1 until showValues sets it.
        caption(this, QLatin1StringView(row.value), u"Label1"_s, QRect(262, y, 222, 18), Qt::AlignLeft | Qt::AlignVCenter);
        y += 21;
    }
    int x = 176;
    // The columns step 62 pixels from x 176, giving 176, 238, 300, 362 and 424, each 60 wide, with
    // the head at y 186 and the figure at y 204.
    for (const ValueRow &column : kStatColumns) {
        caption(this, QLatin1StringView(column.label), QString::fromLatin1(column.caption), QRect(x, 186, 60, 16));
        caption(this, QLatin1StringView(column.value), u"0"_s, QRect(x, 204, 60, 24));
        x += 62;
    }

    caption(this, u"Label14", u"Select Player"_s, QRect(24, 258, 96, 20), Qt::AlignLeft | Qt::AlignVCenter);
    selector_ = dropDown(this, u"Combo1", u"Select Player"_s, QRect(122, 256, 220, 24), true);
    selector_->setEditText(u"Combo1"_s);
    // activated is emitted only when the user chooses an item, so the items and the index set in
    // open do not call choosePlayer.
    connect(selector_, &QComboBox::activated, this, [this](int index) { choosePlayer(selector_->itemText(index)); });

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);
}

void PlayerCardScreen::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    // opened_ makes the request apply only once, so showing the card again after hiding it does
    // not add the team's players a second time. Without a request, nothing is loaded.
    if (!opened_ && request_) {
        opened_ = true;
        open(*request_);
    }
}

void PlayerCardScreen::open(const PlayerCardRequest &request)
{
    setFittedTitle(entry_, request.rosterEntry, 22, 12);
    // The player shown (the last record of that entry text) and the team's players.
    const auto roster = snapshot_.current();
    // lastWithEntry picks the last record with that entry text. With none, the values and the
    // photo stay as built.
    if (const RosterRecord *record = lastWithEntry(roster->records, request.rosterEntry)) {
        showValues(*record);
        fade_->loadPlayerPhoto(context_.folder, *record);
    }
    // playersOfTeamCode gives row indexes into the records, and the items are added in the order
    // it returns them.
    for (int row : playersOfTeamCode(roster->records, request.teamCaption))
        selector_->addItem(rosterEntryText(roster->records[static_cast<std::size_t>(row)]));
    // The lookup is exact and case-sensitive. When the entry is not among the team's items, the
    // index is -1, no item is selected, and the edit text still shows the entry.
    const int shown = selector_->findText(request.rosterEntry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    selector_->setCurrentIndex(shown);
    selector_->setEditText(request.rosterEntry);
    // The timer runs from the start: the fade goes from the white box to the photo.
    fade_->start();
}

void PlayerCardScreen::choosePlayer(const QString &entry)
{
    // The previous photo becomes the starting image.
    fade_->takeSourceAsShown();
    setFittedTitle(entry_, entry, 22, 12);
    // The snapshot is asked again on each choice rather than keeping the roster read in open.
    const auto roster = snapshot_.current();
    // When no record has that entry, the title changes but the values and photo stay, and the fade
    // is not restarted.
    if (const RosterRecord *record = lastWithEntry(roster->records, entry)) {
        showValues(*record);
        fade_->loadPlayerPhoto(context_.folder, *record);
        fade_->start();
    }
}

void PlayerCardScreen::showValues(const RosterRecord &record)
{
    // Labels are looked up by object name among the card's children, and a name with no label is
    // skipped silently.
    const auto set = [this](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QLatin1StringView(name)))
            label->setText(text);
    };
    set("Label2", positionNameOf(record.PositionCode));
    set("Label3", record.BirthDate);
    set("Label27", QString::number(record.HeightCm));
    set("Label28", QString::number(record.WeightKg));
    set("Label7", record.Club);
    set("Label15", QString::number(record.GamesPlayed));
    set("Label16", QString::number(record.Goals));
    set("Label24", QString::number(record.GoalsAgainst));
    set("Label17", QString::number(record.YellowCards));
    set("Label18", QString::number(record.RedCards));
    // The screen reader name follows the player shown; before any player it stays Player photo.
    fade_->setAccessibleName(u"Photo of "_s + record.PlayerName);
}

} // namespace trophalia
