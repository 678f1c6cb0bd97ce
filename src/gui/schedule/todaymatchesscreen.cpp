/*
 * Shows the two match slots of a day list from DayListing: each slot's stage, home and away teams,
 * and its kick-off hour in local time. take() keeps a pointer to the listing, and load, run on
 * first show, copies its list into the labels. Load also keeps the stored hours, so showHours can
 * redo them whenever the shared hour difference changes. The window is shaped on the menu's
 * picture and plays a movie beside its title. Closing through the close button clears the
 * listing's slots before the window closes.
 */
#include "gui/schedule/todaymatchesscreen.h"

#include "core/schedule/kickoffdisplay.h"
#include "gui/info/browserkit.h"
#include "gui/player/movieplayer.h"
#include "gui/schedule/daylisting.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QLabel>
#include <QStyle>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kRegionFile = u"FormShapefr.shp"_s;

} // namespace

TodayMatchesScreen::TodayMatchesScreen(ScreenContext &context, QWidget *parent)
    : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::TodayMatches.toString());
    setWindowTitle(u"Today Matches"_s);
    // The outline and the fixed size come from the built-in menu picture; the background is set
    // from the menu in load.
    setOutlinePicture(MainMenu::builtInPicture());
    setFixedSize(MainMenu::builtInPicture().size());
    setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 11px; font-weight: bold; }"
                  "QLabel#Label1 { font-size: 13px; color: #e8be54; }"
                  "QLabel[role=\"stage\"] { color: #d8e6d0; font-size: 10px; font-weight: normal; }"
                  "QLabel[role=\"team\"] { font-size: 13px; }"
                  "QLabel[role=\"hour\"] { font-size: 13px; border: 1px solid rgba(244, 241, 230, 160);"
                  " border-radius: 3px; background: rgba(18, 52, 30, 150); }"
                  "QLabel[role=\"hour\"][boxed=\"false\"] { border: none; background: transparent; }"_s);

    auto *title = new QLabel(this);
    title->setObjectName(u"Image9"_s);
    title->setPixmap(shellPicture(u"title"));
    title->setGeometry(18, 10, 300, 52);
    title->setAccessibleName(u"Trophalia"_s);
    // Clicks on the title pass through to the window beneath.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    animation_ = new MoviePlayer(this);
    animation_->setObjectName(u"flasha"_s);
    animation_->setGeometry(324, 12, 136, 48);

    auto *close = pictureButton(this, u"Image12", shellPicture(u"close"), u"Close"_s, QRect(466, 14, 18, 18));
    connect(close, &PictureButton::clicked, this, &TodayMatchesScreen::closeList);
    closeOnEscape(this, close);

    roundedShape(this, u"Shape1", QRect(14, 68, 472, 166), QColor(244, 241, 230, 90), 8);

    heading_ = caption(this, u"Label1", u"Today Matches"_s, QRect(28, 76, 444, 22), Qt::AlignLeft | Qt::AlignVCenter);

    // One row of design objectNames per slot, used as they stand; the second slot's names are
    // lower case.
    const QString names[2][4] = {{u"Partido1"_s, u"Homet1"_s, u"Awayt1"_s, u"Hourp1"_s},
                                 {u"partido2"_s, u"homet2"_s, u"awayt2"_s, u"hourp2"_s}};
    for (int slot = 0; slot < 2; ++slot) {
        // Slot 0 starts at y 106 and slot 1 at 168; the stage line sits at y and the team row 20
        // pixels below.
        const int y = 106 + slot * 62;
        SlotLabels &labels = slotLabels_[static_cast<std::size_t>(slot)];
        labels.stage = caption(this, names[slot][0], u"Today Matches"_s, QRect(28, y, 300, 18),
                               Qt::AlignLeft | Qt::AlignVCenter);
        labels.home = caption(this, names[slot][1], u"Today Matches"_s, QRect(28, y + 20, 170, 26),
                              Qt::AlignRight | Qt::AlignVCenter);
        labels.away = caption(this, names[slot][2], u"Today Matches"_s, QRect(226, y + 20, 170, 26),
                              Qt::AlignLeft | Qt::AlignVCenter);
        // The hour starts empty and is filled by showHours.
        labels.hour = caption(this, names[slot][3], QString(), QRect(408, y + 20, 62, 26), Qt::AlignCenter);
        styled(labels.stage, "stage");
        styled(labels.home, "team");
        styled(labels.away, "team");
        styled(labels.hour, "hour");
        // The dash between the teams has no objectName.
        labels.versus = caption(this, u"", u"-"_s, QRect(198, y + 20, 28, 26), Qt::AlignCenter);
        styled(labels.versus, "team");
    }

    auto *badge = new QLabel(this);
    badge->setObjectName(u"Image25"_s);
    badge->setPixmap(shellPicture(u"today"));
    badge->setGeometry(24, 240, 48, 48);
    badge->setScaledContents(true);
    badge->setAccessibleName(u"Today's matches"_s);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A change in hour difference redraws only the hours, from storedHours_, without reading the
    // day list again.
    connect(&context_.hourDifference, &HourDifference::changed, this, &TodayMatchesScreen::showHours);
}

void TodayMatchesScreen::take(const TodayMatchesRequest &request)
{
    // The address of the listing is kept, not a copy of its list; load reads the list once, so
    // take must come before the first show.
    dayList_ = &request.dayList;
}

void TodayMatchesScreen::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void TodayMatchesScreen::load()
{
    // The menu's picture, and the menu's outline.
    setBackgroundPicture(menuBackground(context_));
    const AppFolder &folder = context_.folder;
    (void)shape_.apply(this, 0, folder.find(kRegionFile).has_value(), folder.path(kRegionFile));

    // Without a listing an empty DayList is shown, so the heading ends with an empty day and both
    // slots stay blank.
    const DayList list = dayList_ ? dayList_->list() : DayList{};
    heading_->setText(u"Matches to be played on "_s + list.day);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const DaySlot &found = list.entries[slot];
        SlotLabels &labels = slotLabels_[slot];
        // The raw hour is kept so that showHours can convert it again after a later
        // hour-difference change.
        storedHours_[slot] = found.hour;
        labels.stage->setText(found.stage);
        labels.home->setText(found.home);
        labels.away->setText(found.away);
        labels.home->setAccessibleName(found.home);
        labels.away->setAccessibleName(found.away);
        // The dash appears only in slots that have a stage.
        labels.versus->setVisible(!found.stage.isEmpty());
    }
    showHours();
    // An empty second slot shows no box.
    if (list.entries[1].stage.isEmpty()) {
        // A changed dynamic property does not restyle the label by itself; unpolish and polish
        // make the boxed="false" rule take effect.
        slotLabels_[1].hour->setProperty("boxed", false);
        slotLabels_[1].hour->style()->unpolish(slotLabels_[1].hour);
        slotLabels_[1].hour->style()->polish(slotLabels_[1].hour);
    }
    // The movie is looked up in the application folder through existingPath.
    animation_->loadMovie(folder.existingPath(u"euro.swf"_s));
}

void TodayMatchesScreen::showHours()
{
    for (std::size_t slot = 0; slot < 2; ++slot) {
        // A slot without a time keeps its empty hour.
        const QString shown = hourOnlyDisplay(storedHours_[slot], context_.hourDifference);
        // An empty result leaves the label's previous text and accessible name as they were.
        if (!shown.isEmpty()) {
            slotLabels_[slot].hour->setText(shown);
            slotLabels_[slot].hour->setAccessibleName(u"Kick-off "_s + shown);
        }
    }
}

void TodayMatchesScreen::closeList()
{
    // This clears the list held by the DayListing itself, not a copy, so the listing's slots are
    // emptied before the window closes.
    if (dayList_)
        dayList_->list().clearSlots();
    close();
}

} // namespace trophalia
