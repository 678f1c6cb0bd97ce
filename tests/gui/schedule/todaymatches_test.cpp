/*
 * Tests the day listing and its Today Matches window on a copy of the sample tournament data, then
 * the main menu's calendar. The calendar turns day clicks into listings and exports the schedule
 * as an iCalendar file. DayListing::searchDay fills a day list, then shows the window for a day
 * with matches or a message for a day without. The window reads its labels from that list and
 * follows hourDifference live. The calendar tests go through the real MainMenu and replace the
 * save dialog with setScheduleFileHook, whose lambda returns the chosen path, or an empty string
 * for a cancel.
 */
#include "support/screentest.h"

#include "gui/schedule/daylisting.h"
#include "gui/schedule/scheduleexport.h"
#include "gui/schedule/todaymatchesscreen.h"
#include "gui/shell/mainmenu.h"
#include "gui/widgets/picturebutton.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QScreen>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A: Mexico, Japan, Greece, Argentina. Group B: Brazil, Germany, Tunisia, Australia.
class TodayMatchesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // searchDay reads the fixtures from the copied data folder; without it every later check
        // would fail for an unrelated reason, so the test stops at once.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
        navigator.registerWindow(Windows::TodayMatches, [this] { return new TodayMatchesScreen(*context); });
        // A bare widget is enough: the first test only checks that a listing closes an open group
        // stage window.
        navigator.registerWindow(Windows::GroupStage, [] { return new QWidget; });
    }

    void TearDown() override
    {
        // Hooks installed by the export tests capture locals by reference, so the default is put
        // back before those locals go out of scope.
        setScheduleFileHook({});
        ScreenTest::TearDown();
    }

    // Reads a label of the open Today Matches window by object name. A missing window or label is
    // a non-fatal failure naming the label and yields an empty string, so one bad lookup does not
    // end the test.
    QString text(const char *name) const
    {
        QWidget *screen = navigator.window(Windows::TodayMatches);
        const QLabel *label = screen ? screen->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
};

TEST_F(TodayMatchesTest, ADayWithMatchesListsTheFirstTwoWithLocalHours)
{
    hourDifference.setValue(5);
    navigator.show(Windows::GroupStage);
    DayListing listing(*context, nullptr);
    // The window shows the first two matches of 12 June, each with its hour moved by
    // hourDifference.
    listing.searchDay(QDate(2026, 6, 12));

    EXPECT_FALSE(navigator.isOpen(Windows::GroupStage)) << "an open group stage screen is closed";
    QWidget *screen = navigator.window(Windows::TodayMatches);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    EXPECT_EQ(screen->windowTitle(), u"Today Matches"_s);
    // The window is shaped by a mask, and a FormShapefr.shp file is left in the application
    // folder.
    EXPECT_FALSE(screen->mask().isEmpty());
    EXPECT_TRUE(QFile::exists(appPath() + u"/FormShapefr.shp"_s));
    EXPECT_EQ(text("Label1"), u"Matches to be played on 12/06"_s);
    EXPECT_EQ(text("Partido1"), u"Group Stage"_s);
    EXPECT_EQ(text("Homet1"), u"Mexico"_s);
    EXPECT_EQ(text("Awayt1"), u"Argentina"_s);
    // 20:00 and 17:00 tournament time, five hours on; the day is not shown.
    EXPECT_EQ(text("Hourp1"), u"01:00"_s);
    EXPECT_EQ(text("partido2"), u"Group Stage"_s);
    EXPECT_EQ(text("homet2"), u"Brazil"_s);
    EXPECT_EQ(text("awayt2"), u"Australia"_s);
    // 17:00 plus five hours gives 22:00 on the same day.
    EXPECT_EQ(text("hourp2"), u"22:00"_s);

    // A new hour difference shows at once.
    hourDifference.setValue(-7);
    // With -7, 20:00 becomes 13:00 and 17:00 becomes 10:00, without reopening the window.
    EXPECT_EQ(text("Hourp1"), u"13:00"_s);
    EXPECT_EQ(text("hourp2"), u"10:00"_s);

    // Another day while the window is open: the window keeps the earlier day.
    listing.searchDay(QDate(2026, 6, 21));
    EXPECT_EQ(text("Label1"), u"Matches to be played on 12/06"_s);
    // The list itself was refilled for 21/06, even though the window kept showing 12/06.
    EXPECT_EQ(listing.list().day, u"21/06"_s);

    // Its close button empties the whole day list; the next click shows the new day.
    listing.list().entries[3] = {u"x"_s, u"y"_s, u"z"_s, u"10:00"_s};
    // Slot 3 was filled by hand just before the close, so the check below proves that every entry
    // is cleared, not only the slots the window shows.
    QTest::mouseClick(screen->findChild<PictureButton *>(u"Image12"_s), Qt::LeftButton);
    EXPECT_FALSE(navigator.isOpen(Windows::TodayMatches));
    for (const DaySlot &slot : listing.list().entries)
        EXPECT_EQ(slot, DaySlot{});
    // With the window closed, the same search now opens it on 21/06.
    listing.searchDay(QDate(2026, 6, 21));
    EXPECT_EQ(text("Label1"), u"Matches to be played on 21/06"_s);
    EXPECT_EQ(text("Homet1"), u"Argentina"_s);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TodayMatchesTest, TheFinalsDayShowsOneBoxAndAnEmptyDaySaysSo)
{
    DayListing listing(*context, nullptr);
    // 1 July has no matches: a single message and no window.
    listing.searchDay(QDate(2026, 7, 1));
    EXPECT_EQ(messages, QStringList{u"No matches on 01/07"_s});
    EXPECT_FALSE(navigator.isOpen(Windows::TodayMatches));

    // 30 June holds only the final, whose teams are still placeholders. The second box stays blank
    // with its boxed property false, while the first box's property is anything but false.
    listing.searchDay(QDate(2026, 6, 30));
    QWidget *screen = navigator.window(Windows::TodayMatches);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text("Partido1"), u"Final"_s);
    EXPECT_EQ(text("Homet1"), u"Ganador Semi P1"_s);
    EXPECT_EQ(text("Awayt1"), u"Ganador Semi P2"_s);
    EXPECT_EQ(text("Hourp1"), u"22:00"_s);
    EXPECT_EQ(text("partido2"), QString());
    EXPECT_EQ(text("hourp2"), QString());
    EXPECT_EQ(screen->findChild<QLabel *>(u"hourp2"_s)->property("boxed"), QVariant(false));
    EXPECT_NE(screen->findChild<QLabel *>(u"Hourp1"_s)->property("boxed"), QVariant(false));
}

TEST_F(TodayMatchesTest, TodayListsTheClocksDay)
{
    // The injected clock fixes today at 13 June 2027, so the result does not depend on when the
    // test runs.
    DayListing listing(*context, nullptr, [] { return QDate(2027, 6, 13); });
    listing.searchToday();
    ASSERT_TRUE(navigator.isOpen(Windows::TodayMatches));
    EXPECT_EQ(text("Label1"), u"Matches to be played on 13/06"_s);
    EXPECT_EQ(text("Homet1"), u"Greece"_s);
    EXPECT_EQ(text("homet2"), u"Tunisia"_s);
}

class CalendarTest : public TodayMatchesTest
{
protected:
    // Builds the real main menu with no game folder and a random source fixed at 0.0, then waits
    // until it is exposed so that clicks reach it.
    std::unique_ptr<MainMenu> openMenu()
    {
        MainMenu::Machine machine;
        machine.gameFolder = [] { return QString(); };
        machine.random = [] { return 0.0; };
        auto menu = std::make_unique<MainMenu>(*context, machine);
        menu->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
        return menu;
    }
};

// Every day column of the menu's calendar lies inside it and takes a click; a Monday lists its
// matches.
TEST_F(CalendarTest, EveryWeekdayOfTheMenusCalendarCanBeClicked)
{
    auto menu = openMenu();
    auto *calendar = menu->findChild<QCalendarWidget *>(u"Mview"_s);
    ASSERT_NE(calendar, nullptr);
    // The page is set to June 2026, the month searched in the tests above.
    calendar->setCurrentPage(2026, 6);
    auto *view = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_s);
    ASSERT_NE(view, nullptr);
    QSignalSpy clicked(menu.get(), &MainMenu::dayClicked);

    std::set<int> weekdays;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        // Row 3 is a full week inside the month view, so each shown column gives one day; row 0
        // holds the weekday headers, which the search below skips.
        const QRect cell = view->visualRect(view->model()->index(3, column));
        EXPECT_TRUE(view->viewport()->rect().contains(cell)) << "column " << column << " is cut off";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_FALSE(clicked.isEmpty()) << "column " << column;
        // Taking the signal out leaves the spy empty again for the next column's check.
        weekdays.insert(clicked.takeLast().at(0).toDate().dayOfWeek());
        // An open window keeps the day it was opened with, so it is closed before the next click
        // to let that click open its own day.
        navigator.close(Windows::TodayMatches);
    }
    // Seven distinct days of the week show that no clickable column is missing or repeated.
    EXPECT_EQ(weekdays.size(), 7u);

    // Monday 22 June: Australia against Tunisia at 22:00.
    messages.clear();
    // Finds the first cell, in reading order, that reads 22, skipping header row 0 and hidden
    // columns.
    const QModelIndex monday = [&] {
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (!view->isColumnHidden(column) && index.data().toString() == u"22"_s)
                    return index;
            }
        }
        return QModelIndex();
    }();
    ASSERT_TRUE(monday.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(monday).center());
    ASSERT_FALSE(clicked.isEmpty());
    EXPECT_EQ(clicked.last().at(0).toDate(), QDate(2026, 6, 22));
    // Any messages are joined into the failure text to show why no window opened.
    ASSERT_TRUE(navigator.isOpen(Windows::TodayMatches)) << messages.join(u'|').toStdString();
    EXPECT_EQ(text("Label1"), u"Matches to be played on 22/06"_s);
    EXPECT_EQ(text("Homet1"), u"Australia"_s);
    EXPECT_EQ(text("Awayt1"), u"Tunisia"_s);

    // From the keyboard: a day chosen with the arrows and Enter lists its matches too.
    navigator.close(Windows::TodayMatches);
    clicked.clear();
    view->setFocus();
    // The selection is still 22 June after the click, so two Left presses land on 20 June and
    // Return emits dayClicked once.
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.last().at(0).toDate(), QDate(2026, 6, 20));
    ASSERT_TRUE(navigator.isOpen(Windows::TodayMatches));
    EXPECT_EQ(text("Label1"), u"Matches to be played on 20/06"_s);
}

TEST_F(CalendarTest, TheCalendarOffersTheScheduleAsACalendarFile)
{
    auto menu = openMenu();
    auto *calendar = menu->findChild<QCalendarWidget *>(u"Mview"_s);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *exportAction = nullptr;
    for (QAction *action : calendar->actions()) {
        if (action->text() == u"Export schedule..."_s)
            exportAction = action;
    }
    ASSERT_NE(exportAction, nullptr);

    // Cancelled: nothing written.
    QString suggested;
    // A hook returning an empty string acts as a cancelled save dialog, and it records the
    // suggested path.
    setScheduleFileHook([&](const QString &path) {
        suggested = path;
        return QString();
    });
    exportAction->trigger();
    EXPECT_TRUE(suggested.endsWith(u".ics"_s)) << suggested.toStdString();

    const QString target = appPath() + u"/out/schedule.ics"_s;
    QDir().mkpath(appPath() + u"/out"_s);
    setScheduleFileHook([&](const QString &) { return target; });
    exportAction->trigger();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR")) << ics.left(40).constData();
    // The sample data holds 15 matches, written as one VEVENT each; the success message gives that
    // count and the path.
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 15);
    EXPECT_EQ(messages, QStringList{u"Exported 15 matches to "_s + target + u"."_s});
    messages.clear();

    // A folder that cannot be written: the user is told.
    setScheduleFileHook([&](const QString &) { return appPath() + u"/missing/schedule.ics"_s; });
    // Nothing creates the missing folder, so the write fails and the single message starts with
    // "Could not write".
    exportAction->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Could not write "_s)) << messages[0].toStdString();
}

// The export writes the year the calendar shows (in December, the next year's page), and the
// file dialog wears the desktop's look, not the menu's, beside the menu.
TEST_F(CalendarTest, TheExportTakesTheYearTheCalendarShowsInADialogOfTheDesktop)
{
    auto menu = openMenu();
    // Moved to the top-left so the dialog can fit beside the menu; the overlap check below applies
    // only when that room is there.
    menu->move(10, 10);
    auto *calendar = menu->findChild<QCalendarWidget *>(u"Mview"_s);
    ASSERT_NE(calendar, nullptr);
    QAction *exportAction = calendar->findChild<QAction *>(u"exportSchedule"_s);
    ASSERT_NE(exportAction, nullptr);

    const QString target = appPath() + u"/schedule.ics"_s;
    // One year far ahead and one behind the current year, each on its March page, show that the
    // page's year is written, not today's.
    for (const int year : {2031, QDate::currentDate().year() - 1}) {
        calendar->setCurrentPage(year, 3);
        QString suggested;
        setScheduleFileHook([&](const QString &path) {
            suggested = path;
            return target;
        });
        exportAction->trigger();
        EXPECT_TRUE(suggested.endsWith(u"Trophalia "_s + QString::number(year) + u".ics"_s)) << suggested.toStdString();
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray ics = file.readAll();
        const QByteArray start = "DTSTART:" + QByteArray::number(year);
        // Every DTSTART must begin with the page's year, and there must be 15 of them.
        EXPECT_EQ(ics.count(start), ics.count("DTSTART")) << year << "\n" << ics.left(600).constData();
        EXPECT_EQ(ics.count(start), 15) << year;
    }

    std::unique_ptr<QFileDialog> dialog(scheduleFileDialog(menu.get(), target));
    EXPECT_EQ(dialog->parentWidget(), nullptr) << "no window style sheet reaches a dialog of the desktop";
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QRect available = menu->screen()->availableGeometry();
    const QRect placed(dialog->pos(), dialog->size());
    EXPECT_TRUE(available.contains(placed)) << placed.x() << "," << placed.y();
    // Only when the screen has room to the right of the menu frame for the whole dialog is a
    // placement clear of the menu required.
    if (available.width() - menu->frameGeometry().right() > dialog->width()) {
        EXPECT_FALSE(placed.intersects(menu->frameGeometry()));
    }
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        label->ensurePolished();
        // No dialog label may take the menu's pale label colour, the colour compared here.
        EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(0xf4, 0xf1, 0xe6))
            << label->objectName().toStdString() << " wears the menu's pale label colour";
    }
    // The first dialog is handed over rather than deleted here; the check below shows that a
    // dialog is destroyed with the menu that opened it.
    dialog.release();
    // The dialog goes with the window that opened it.
    QPointer<QFileDialog> left = scheduleFileDialog(menu.get(), target);
    menu.reset();
    EXPECT_TRUE(left.isNull());
}

} // namespace
} // namespace trophalia::test
