/*
 * Lets the user choose their own time zone against the tournament's fixed one and derives the hour
 * difference that kick-off displays read. Two combo boxes list the same zones; the first is
 * disabled and preset to the tournament's zone, the second to the machine's zone. The zones are
 * read on first show rather than in the constructor. Presets and later choices both go through
 * selectZone and recompute. recompute converts the clock between the two selected zones, fills
 * hidden labels, sets the shared hour difference and saves it to settings. With no zone data the
 * window shows a message, closes and calls endProgram_.
 */
#include "gui/schedule/timezonescreen.h"

#include "core/schedule/zoneconverter.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/desktop.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/keyboard.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The fixed window size, also the size of the patch cut from the centre of the menu picture in
// paintEvent.
constexpr int kWidth = 460;
constexpr int kHeight = 132;

// The default for endProgram_ when none is given.
void quitProgram()
{
    // After the handler that found no zone data has returned.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

TimeZoneScreen::TimeZoneScreen(ScreenContext &context, QWidget *parent)
    : TimeZoneScreen(context, ZoneSystem::current(), {}, parent)
{
}

TimeZoneScreen::TimeZoneScreen(ScreenContext &context, ZoneSystem system, std::function<void()> endProgram,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), system_(std::move(system)), endProgram_(std::move(endProgram))
{
    if (!endProgram_)
        endProgram_ = &quitProgram;
    setObjectName(Windows::TimeZones.toString());
    setWindowTitle(u"Trophalia 2005"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 11px; font-weight: bold; }"
                  "QComboBox { font-size: 11px; }"_s);

    caption(this, u"Label4", u"Germnay Local Time"_s, QRect(16, 12, kWidth - 32, 18), Qt::AlignLeft | Qt::AlignVCenter);
    caption(this, u"Label5", u"Your Local Time"_s, QRect(16, 68, kWidth - 32, 18), Qt::AlignLeft | Qt::AlignVCenter);
    const QString accessible[2] = {u"Germany's time zone"_s, u"Your time zone"_s};
    for (int index = 0; index < 2; ++index) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(u"Combo1"_s);
        // Both lists share the objectName Combo1, so this property tells them apart.
        combo->setProperty("index", index);
        combo->setAccessibleName(accessible[index]);
        combo->setGeometry(16, 32 + index * 56, kWidth - 32, 26);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, index](int listIndex) {
            // Adding the first items and setting the presets emit currentIndexChanged before both
            // lists are filled; load sets presetting_ so those signals are ignored and makes its
            // own selections afterwards.
            if (!presetting_)
                selectZone(index, listIndex);
        });
        combos_[static_cast<std::size_t>(index)] = combo;
    }
    // The tournament's zone cannot be changed; only the second list answers the user.
    combos_[0]->setEnabled(false);
    // The fixed zone stays readable.
    QPalette readable = combos_[0]->palette();
    // The disabled colour group takes the active text colours, so the disabled list does not look
    // greyed out.
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    readable.setColor(QPalette::Disabled, QPalette::ButtonText, readable.color(QPalette::Active, QPalette::ButtonText));
    combos_[0]->setPalette(readable);

    // Work fields, never seen.
    converted_ = caption(this, u"Label1", u"Label1"_s, QRect(-400, 0, 120, 16));
    caption(this, u"Label2", u"Label1"_s, QRect(-400, 20, 120, 16))->hide();
    current_ = caption(this, u"Label3", u"Label3"_s, QRect(-400, 40, 120, 16));
    converted_->hide();
    current_->hide();

    setAlwaysOnTop(this, true);
    // Escape does what the title bar's close button does.
    onEscape(this, [this] { close(); });
}

void TimeZoneScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // loaded_ makes load run on the first show only; a later show does not fill the lists a second
    // time.
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void TimeZoneScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(22, 64, 34));
    // The pitch of the menu's picture (or of its skin), without its outline.
    const QPixmap picture = context_.menu != nullptr ? context_.menu->backgroundPicture() : MainMenu::builtInPicture();
    if (!picture.isNull()) {
        // Takes a kWidth by kHeight patch from the centre of the picture; for a 600 by 400 picture
        // the source is (70, 134, 460, 132).
        const QRect source(picture.width() / 2 - kWidth / 2, picture.height() / 2 - kHeight / 2, kWidth, kHeight);
        painter.drawPixmap(rect(), picture, source);
    }
}

void TimeZoneScreen::load()
{
    zones_ = system_.zones(system_.clock());
    // With no zones, the message is shown first, then the window closes, then endProgram_ runs;
    // load does nothing further.
    if (zones_.empty()) {
        showMessage(this, noZoneDataMessage(system_.location()));
        close();
        endProgram_();
        return;
    }
    const QString machineZone = system_.machineZone();

    presetting_ = true;
    for (QComboBox *combo : combos_) {
        for (const ZoneRecord &zone : zones_)
            combo->addItem(zone.displayName);
        // The open list shows whole names.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    }
    const int tournament = ZonePresets::tournamentZone(zones_);
    const int user = ZonePresets::userZone(zones_, machineZone);
    combos_[0]->setCurrentIndex(tournament);
    combos_[1]->setCurrentIndex(user);
    presetting_ = false;

    // The tournament zone is chosen first (the user's still empty), then the user's.
    selectZone(0, tournament);
    selectZone(1, user);
}

void TimeZoneScreen::selectZone(int slot, int listIndex)
{
    // A preset or signal index of -1 (no item) or past the end of the list is ignored, and the
    // previous selection stays.
    if (listIndex < 0 || listIndex >= static_cast<int>(zones_.size()))
        return;
    selected_[static_cast<std::size_t>(slot)] = zones_[static_cast<std::size_t>(listIndex)];
    recompute();
}

void TimeZoneScreen::recompute()
{
    // If the conversion yields nothing, the labels, the hour difference and the settings are all
    // left unchanged.
    const auto conversion = convertClock(system_.clock(), selected_[0], selected_[1]);
    if (!conversion)
        return;
    converted_->setText(convertedTimeText(conversion->converted));
    current_->setText(currentTimeText(conversion->current));
    // Screens connected to the shared hour difference, such as today's matches, redraw their hours
    // from this value.
    context_.hourDifference.setValue(conversion->hourDifference);
    const FileFollower::OwnWrites ownWrites;
    const bool saved = context_.settings.save(u"Options"_s, u"timedif"_s, QString::number(conversion->hourDifference));
    // Every recompute saves, so a failing save recurs on each change; settingsNotice_ carries the
    // notice's state from one call to the next.
    reportSettingsSave(this, settingsNotice_, saved, u"Options/timedif"_s, context_.settings.filePath());
}

} // namespace trophalia
