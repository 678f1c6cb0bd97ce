// Every window from the keyboard and for a screen reader: what Tab reaches, what Escape does and
// what the accessibility bridge (AT-SPI on Linux) is told about each control.
#include "support/screentest.h"

#include "gui/game/gameoptionsscreen.h"
#include "gui/game/matchlauncher.h"
#include "gui/info/ballscreen.h"
#include "gui/info/helpviewer.h"
#include "gui/info/historyscreen.h"
#include "gui/info/matchreportscreen.h"
#include "gui/info/playercard.h"
#include "gui/info/playerdatabase.h"
#include "gui/info/refereesscreen.h"
#include "gui/info/stadiumdetail.h"
#include "gui/info/stadiummap.h"
#include "gui/info/teamsscreen.h"
#include "gui/info/topscorers.h"
#include "gui/results/finalscreen.h"
#include "gui/results/groupstagescreen.h"
#include "gui/results/semifinalscreen.h"
#include "gui/schedule/daylisting.h"
#include "gui/schedule/timezonescreen.h"
#include "gui/schedule/todaymatchesscreen.h"
#include "gui/shell/mainmenu.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QAccessible>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTextDocument>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The program's windows on the sample content tree, opened by the navigator as the program opens
// them.
class KeyboardAccessTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s, u"."_s));
        useFolder(appFolder());
        dayListing = std::make_unique<DayListing>(*context, nullptr, [] { return QDate(2026, 6, 9); });
        ScreenContext &c = *context;
        navigator.registerWindow(Windows::GroupStage, [&c] { return new GroupStageScreen(c); });
        navigator.registerWindow(Windows::Semifinals, [&c] { return new SemifinalScreen(c); });
        navigator.registerWindow(Windows::Final, [&c] { return new FinalScreen(c); });
        navigator.registerWindow(Windows::HelpViewer, [&c] { return new HelpViewer(c); });
        navigator.registerWindow(Windows::TimeZones, [&c] { return new TimeZoneScreen(c, ZoneSystem::current(), [] {}); });
        navigator.registerWindow(Windows::TodayMatches, [&c] { return new TodayMatchesScreen(c); });
        navigator.registerWindow(Windows::Teams, [&c] { return new TeamsScreen(c); });
        navigator.registerWindow(Windows::PlayerCard, [&c] { return new PlayerCardScreen(c); });
        navigator.registerWindow(Windows::PlayerDatabase, [&c] { return new PlayerDatabaseScreen(c); });
        navigator.registerWindow(Windows::TopScorers, [&c] { return new TopScorersScreen(c); });
        navigator.registerWindow(Windows::MatchReport, [&c] { return new MatchReportScreen(c); });
        navigator.registerWindow(Windows::StadiumDetail, [&c] { return new StadiumDetail(c); });
        navigator.registerWindow(Windows::StadiumMap, [&c] { return new StadiumMap(c); });
        navigator.registerWindow(Windows::Referees, [&c] { return new RefereesScreen(c); });
        navigator.registerWindow(Windows::History, [&c] { return new HistoryScreen(c); });
        navigator.registerWindow(Windows::OfficialBall, [&c] { return new BallScreen(c); });
        navigator.registerWindow(Windows::MatchLauncher, [&c] { return new MatchLauncher(c); });
        navigator.registerWindow(Windows::GameOptions, [&c] { return new GameOptionsScreen(c); });
    }

    QWidget *openWindow(const std::function<QWidget *(KeyboardAccessTest &)> &open)
    {
        QWidget *window = open(*this);
        if (window == nullptr)
            return nullptr;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        return window;
    }

    std::unique_ptr<DayListing> dayListing;

public:
    Navigator &nav() { return navigator; }
    DayListing &days() { return *dayListing; }
};

// A key pressed and released where the keyboard focus is, as the user presses it: the release goes
// where the press moved the focus.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    const auto focused = [window] { return QApplication::focusWidget() ? QApplication::focusWidget() : window; };
    QTest::keyPress(focused(), key, modifiers);
    QTest::keyRelease(focused(), key, modifiers);
}

// The tab stop of `window` that holds the keyboard focus (a compound control counts as one).
QWidget *focusedStop(QWidget *window)
{
    const QList<QWidget *> stops = tabStops(window);
    for (QWidget *w = QApplication::focusWidget(); w != nullptr && w != window; w = w->parentWidget()) {
        if (stops.contains(w))
            return w;
        for (QWidget *stop : stops) {
            if (stop->focusProxy() == w)
                return stop;
        }
    }
    return nullptr;
}

// The tab stops a user can reach: shown and enabled.
QList<QWidget *> usableStops(QWidget *window)
{
    QList<QWidget *> usable;
    for (QWidget *stop : tabStops(window)) {
        if (stop->isVisibleTo(window) && stop->isEnabled())
            usable.append(stop);
    }
    return usable;
}

QString describe(const QWidget *w)
{
    return w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u")"_s;
}

struct WindowCase
{
    const char *name;
    std::function<QWidget *(KeyboardAccessTest &)> open;
};

void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.name;
}

WindowName windowNamed(const char *name)
{
    for (const WindowName &w : std::initializer_list<WindowName>{Windows::GroupStage, Windows::Semifinals, Windows::Final, Windows::HelpViewer,
                                Windows::TimeZones, Windows::TodayMatches, Windows::Teams, Windows::PlayerCard,
                                Windows::PlayerDatabase, Windows::TopScorers, Windows::MatchReport,
                                Windows::StadiumDetail, Windows::StadiumMap, Windows::Referees, Windows::History,
                                Windows::OfficialBall, Windows::MatchLauncher, Windows::GameOptions}) {
        if (w.view() == QLatin1StringView(name))
            return w;
    }
    return Windows::MainMenu;
}

class EveryWindow : public KeyboardAccessTest, public ::testing::WithParamInterface<WindowCase>
{
};

// What a screen reader finds on every control a user can reach: a role it knows how to use and a
// name that says what the control is for.
TEST_P(EveryWindow, EveryControlThatActsHasARoleAndAName)
{
    QWidget *window = openWindow(GetParam().open);
    ASSERT_NE(window, nullptr);
    const QSet<QAccessible::Role> acting = {QAccessible::Button,      QAccessible::CheckBox, QAccessible::RadioButton,
                                            QAccessible::EditableText, QAccessible::ComboBox, QAccessible::List,
                                            QAccessible::Table,        QAccessible::SpinBox,  QAccessible::StaticText};
    const QList<QWidget *> stops = usableStops(window);
    ASSERT_FALSE(stops.isEmpty());
    for (QWidget *stop : stops) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stop);
        ASSERT_NE(accessible, nullptr) << describe(stop).toStdString();
        // A scrolled text is reached too, so that the arrow keys scroll it.
        const bool scrolledText = qobject_cast<QAbstractScrollArea *>(stop) && accessible->role() == QAccessible::Client;
        EXPECT_TRUE(acting.contains(accessible->role()) || scrolledText)
            << describe(stop).toStdString() << " has role " << accessible->role();
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << describe(stop).toStdString();
        // A text shown only as text is there for what it tells: the table rows' needs.
        if (accessible->role() == QAccessible::StaticText) {
            EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << describe(stop).toStdString();
        }
    }
    // Picture buttons are push buttons that can be pressed, not pictures.
    for (PictureButton *button : window->findChildren<PictureButton *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(accessible->role(), QAccessible::Button) << describe(button).toStdString();
        ASSERT_NE(accessible->actionInterface(), nullptr);
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

// Tab goes round every control a mouse can use, each once, and Shift+Tab goes back.
TEST_P(EveryWindow, TabReachesEveryControlAMouseCanUse)
{
    QWidget *window = openWindow(GetParam().open);
    ASSERT_NE(window, nullptr);
    const QList<QWidget *> stops = usableStops(window);
    QList<QWidget *> visited;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        press(window, Qt::Key_Tab);
        QWidget *stop = focusedStop(window);
        ASSERT_NE(stop, nullptr) << "the focus left the window after " << i << " Tabs";
        EXPECT_FALSE(visited.contains(stop)) << describe(stop).toStdString() << " reached twice";
        visited.append(stop);
    }
    for (QWidget *stop : stops)
        EXPECT_TRUE(visited.contains(stop)) << describe(stop).toStdString() << " not reached";
    press(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedStop(window), visited.size() > 1 ? visited[visited.size() - 2] : visited.last());
}

// Escape does what the window's close button does: here, closing the window.
TEST_P(EveryWindow, EscapeClosesTheWindow)
{
    QWidget *window = openWindow(GetParam().open);
    ASSERT_NE(window, nullptr);
    const QString name = window->objectName();
    press(window, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(navigator.isOpen(windowNamed(name.toLatin1().constData())));
}

#define PLAIN(name) WindowCase{name, [](KeyboardAccessTest &test) { return test.nav().show(windowNamed(name)); }}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindow,
    ::testing::Values(
        PLAIN("Form1"), PLAIN("Form4"), PLAIN("Form10"), PLAIN("Form11"), PLAIN("Form12"), PLAIN("Form15"),
        PLAIN("Form17"), PLAIN("Form23"), PLAIN("Form27"), PLAIN("Form30"), PLAIN("Form33"),
        WindowCase{"Form8",
                   [](KeyboardAccessTest &test) {
                       test.days().searchDay(QDate(2026, 6, 9));
                       return test.nav().window(Windows::TodayMatches)
                                  ? test.nav().window(Windows::TodayMatches)
                                  : test.nav().show(Windows::TodayMatches, {.dayList = test.days()});
                   }},
        WindowCase{"Form9",
                   [](KeyboardAccessTest &test) {
                       return test.nav().show(Windows::StadiumDetail, {.stadiumCity = u"Cologne"_s});
                   }},
        WindowCase{"Form16",
                   [](KeyboardAccessTest &test) {
                       return test.nav().show(Windows::MatchReport, {.homeTeam = u"Argentina"_s,
                                                                      .awayTeam = u"Tunisia"_s,
                                                                      .stadiumCity = u"Cologne"_s,
                                                                      .reportFile = u"Arg-Tun-gr.html"_s});
                   }},
        WindowCase{"Form18",
                   [](KeyboardAccessTest &test) {
                       return test.nav().show(Windows::MatchLauncher, {.homeTeam = u"Argentina"_s,
                                                                        .awayTeam = u"Tunisia"_s,
                                                                        .stadium = u"Cologne"_s,
                                                                        .kickOffHour = u"20"_s,
                                                                        .gameFolder = QString()});
                   }},
        WindowCase{"Form26",
                   [](KeyboardAccessTest &test) {
                       return test.nav().show(Windows::HelpViewer,
                                               {.topic = u"credits"_s, .title = u"Trophalia Ririzo Credits"_s});
                   }},
        WindowCase{"Form31", [](KeyboardAccessTest &test) {
                       return test.nav().show(Windows::PlayerCard,
                                               {.rosterEntry = u"3.Ramiro Ferreyra"_s, .teamCaption = u"ARGENTINA"_s});
                   }}),
    [](const ::testing::TestParamInfo<WindowCase> &param) { return std::string(param.param.name); });

// The menu: its twelve screen buttons in reading order, Matches first and focused at the start, then
// the music switch, the calendar and the close button; Return opens, Escape closes nothing.
TEST_F(KeyboardAccessTest, TheMenuOpensOnMatchesAndTabsInReadingOrder)
{
    int groupStagesOpened = 0;
    navigator.registerWindow(Windows::GroupStage, [&groupStagesOpened] {
        ++groupStagesOpened;
        return new QWidget;
    });
    navigator.registerWindow(Windows::BannerPanel, [] {
        auto *plate = new QWidget;
        plate->setAttribute(Qt::WA_ShowWithoutActivating);
        return plate;
    });
    MainMenu::Machine machine;
    machine.gameFolder = [] { return u"/games/euro2004"_s; };
    machine.random = [] { return 0.0; };
    auto menu = std::make_unique<MainMenu>(*context, machine);
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    QApplication::processEvents();
    // (The banner panel's stand-in took the activation.)
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));

    ASSERT_EQ(focusedStop(menu.get()), menu->findChild<QWidget *>(u"Image4"_s));
    QStringList order{focusedStop(menu.get())->objectName()};
    for (int i = 0; i < 19; ++i) {
        press(menu.get(), Qt::Key_Tab);
        ASSERT_NE(focusedStop(menu.get()), nullptr) << order.join(u' ').toStdString();
        order << focusedStop(menu.get())->objectName();
    }
    EXPECT_EQ(order, (QStringList{u"Image4"_s, u"Image2"_s, u"Image12"_s, u"Image1"_s, u"Image3"_s, u"Image5"_s,
                                  u"Image8"_s, u"Image10"_s, u"Image14"_s, u"Image7"_s, u"Image6"_s, u"Image17"_s,
                                  u"Check1"_s, u"Image15"_s, u"qt_calendar_prevmonth"_s, u"qt_calendar_monthbutton"_s,
                                  u"qt_calendar_yearbutton"_s, u"qt_calendar_nextmonth"_s, u"Mview"_s, u"Image16"_s}));
    press(menu.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedStop(menu.get())->objectName(), u"Image4"_s) << "round again";

    press(menu.get(), Qt::Key_Return);
    QTRY_COMPARE(groupStagesOpened, 1);
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    press(menu.get(), Qt::Key_Tab);
    press(menu.get(), Qt::Key_Space);
    QTRY_VERIFY(navigator.isOpen(Windows::Teams));
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));

    // Space on the music switch turns the music off, as a click does.
    auto *music = menu->findChild<QWidget *>(u"Check1"_s);
    music->setFocus(Qt::TabFocusReason);
    press(menu.get(), Qt::Key_Space);
    EXPECT_EQ(store().get(u"Options"_s, u"Music"_s, QString()), u"Disabled"_s);

    press(menu.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << "Escape does not end the program";

    // The calendar's month arrows are named; the days answer the arrow keys.
    auto *calendar = menu->findChild<QCalendarWidget *>(u"Mview"_s);
    for (const auto &[part, name] : {std::pair{u"qt_calendar_prevmonth"_s, u"Previous month"_s},
                                     std::pair{u"qt_calendar_nextmonth"_s, u"Next month"_s}}) {
        auto *arrow = calendar->findChild<QToolButton *>(part);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name), name);
    }
    // The month arrows and the year answer Return and Space as a click; the year box gives the
    // keyboard back to the year when its year is taken.
    calendar->setCurrentPage(2026, 6);
    calendar->findChild<QWidget *>(u"qt_calendar_nextmonth"_s)->setFocus(Qt::TabFocusReason);
    press(menu.get(), Qt::Key_Return);
    EXPECT_EQ(calendar->monthShown(), 7);
    press(menu.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    press(menu.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    press(menu.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"qt_calendar_prevmonth"_s);
    press(menu.get(), Qt::Key_Space);
    press(menu.get(), Qt::Key_Return);
    EXPECT_EQ(calendar->monthShown(), 5);
    auto *year = calendar->findChild<QWidget *>(u"qt_calendar_yearbutton"_s);
    year->setFocus(Qt::TabFocusReason);
    press(menu.get(), Qt::Key_Return);
    auto *yearBox = calendar->findChild<QWidget *>(u"qt_calendar_yearedit"_s);
    ASSERT_TRUE(yearBox->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), u"2027"_s);
    press(menu.get(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(calendar->yearShown(), 2027);
    EXPECT_FALSE(yearBox->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), year);

    calendar->setSelectedDate(QDate(2026, 6, 9));
    calendar->setFocus(Qt::TabFocusReason);
    press(menu.get(), Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 6, 10));
    press(menu.get(), Qt::Key_Down);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 6, 17));
}

// The group stage: Text1 to Text12 first, the other controls in reading order after them; a table
// row tells its needs to the keyboard (tool tip) and to a screen reader (description).
TEST_F(KeyboardAccessTest, TheGroupStageTabsThroughItsScoresFirstAndTellsEachRowsNeeds)
{
    QWidget *window = openWindow([](KeyboardAccessTest &test) { return test.nav().show(Windows::GroupStage); });
    ASSERT_NE(window, nullptr);
    ASSERT_NE(focusedStop(window), nullptr);
    EXPECT_EQ(focusedStop(window)->objectName(), u"Text1"_s);
    QStringList order{focusedStop(window)->objectName()};
    for (int i = 0; i < 11; ++i) {
        press(window, Qt::Key_Tab);
        ASSERT_NE(focusedStop(window), nullptr);
        order << focusedStop(window)->objectName();
    }
    QStringList boxes;
    for (int n = 1; n <= 12; ++n)
        boxes << u"Text"_s + QString::number(n);
    EXPECT_EQ(order, boxes);
    // Then the header (stage list, close), and the first fixture row's stadium and report.
    QStringList next;
    for (int i = 0; i < 4; ++i) {
        press(window, Qt::Key_Tab);
        ASSERT_NE(focusedStop(window), nullptr);
        next << focusedStop(window)->objectName();
    }
    EXPECT_EQ(next, (QStringList{u"Combo1"_s, u"Image32"_s, u"Label20"_s, u"Image13"_s}));

    // Return on the help button shows the help, as a click does.
    auto *help = window->findChild<QWidget *>(u"Command3"_s);
    help->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Return);
    EXPECT_TRUE(navigator.isOpen(Windows::HelpViewer));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QWidget *>(u"Image13"_s)->setFocus(Qt::TabFocusReason);

    // The table's first row, reached by Tab, shows what its team needs.
    auto *leader = window->findChild<QLabel *>(u"Label27"_s);
    ASSERT_NE(leader, nullptr);
    for (int i = 0; i < 60 && focusedStop(window) != leader; ++i)
        press(window, Qt::Key_Tab);
    ASSERT_EQ(focusedStop(window), leader);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), leader->toolTip());
    // The tool tip is formatted text so that it wraps; what it says is the row's description.
    QTextDocument shown;
    shown.setHtml(leader->toolTip());
    const QString said = shown.toPlainText();
    EXPECT_TRUE(said.startsWith(leader->text() + u": "_s)) << said.toStdString();
    const QString description = QAccessible::queryAccessibleInterface(leader)->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty());
    EXPECT_TRUE(said.endsWith(description)) << said.toStdString() << " / " << description.toStdString();
}

// A stadium label acts as a button: Return opens the stadium, and a screen reader can press it.
TEST_F(KeyboardAccessTest, AStadiumLabelIsAButtonForKeysAndScreenReaders)
{
    QWidget *window = openWindow([](KeyboardAccessTest &test) { return test.nav().show(Windows::GroupStage); });
    auto *stadium = window->findChild<QLabel *>(u"Label20"_s);
    ASSERT_NE(stadium, nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stadium);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Stadium: "_s + stadium->text());
    stadium->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Return);
    QWidget *detail = navigator.window(Windows::StadiumDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->windowTitle(), stadium->text());
    navigator.close(Windows::StadiumDetail);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(navigator.isOpen(Windows::StadiumDetail));
}

// Escape on the final does what the semifinals' close does: both close. Escape on the semifinals
// closes the final with them.
TEST_F(KeyboardAccessTest, EscapeOnTheFinalOrTheSemifinalsClosesBoth)
{
    for (const WindowName &pressedOn : {Windows::Final, Windows::Semifinals}) {
        navigator.show(Windows::Semifinals);
        ASSERT_TRUE(navigator.isOpen(Windows::Final));
        QWidget *window = openWindow([&pressedOn](KeyboardAccessTest &test) { return test.nav().window(pressedOn); });
        press(window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(navigator.isOpen(Windows::Final)) << pressedOn.toString().toStdString();
        EXPECT_FALSE(navigator.isOpen(Windows::Semifinals)) << pressedOn.toString().toStdString();
    }
}

// A score typed on the semifinals reopens the final; the keyboard stays in the box typed in.
TEST_F(KeyboardAccessTest, AfterASemifinalScoreTheFocusComesBackToItsBox)
{
    const QByteArray complete = QByteArray("\"2\",\"0\"\r\n").repeated(6);
    writeFile(u"data/groupa.res"_s, complete);
    writeFile(u"data/groupb.res"_s, complete);
    auto *groupStage = qobject_cast<GroupStageScreen *>(navigator.show(Windows::GroupStage));
    ASSERT_NE(groupStage, nullptr);
    groupStage->chooseStage(u"Final Stage"_s);
    QWidget *semifinals = navigator.window(Windows::Semifinals);
    ASSERT_NE(semifinals, nullptr);
    ASSERT_TRUE(navigator.isOpen(Windows::Final));
    semifinals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(semifinals));
    auto *box = semifinals->findChild<QLineEdit *>(u"Text2"_s);
    ASSERT_TRUE(box->isEnabled());
    box->setFocus(Qt::TabFocusReason);
    QWidget *finalBefore = navigator.window(Windows::Final);
    press(semifinals, Qt::Key_3);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), u"3"_s);
    ASSERT_NE(navigator.window(Windows::Final), nullptr);
    EXPECT_NE(navigator.window(Windows::Final), finalBefore) << "the final is reopened";
    EXPECT_TRUE(QTest::qWaitForWindowActive(semifinals));
    EXPECT_EQ(QApplication::focusWidget(), box);
    press(semifinals, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), semifinals->findChild<QLineEdit *>(u"Text3"_s));
}

// The calendar's month arrows light up under the mouse; they never turn into black squares.
TEST_F(KeyboardAccessTest, TheCalendarsMonthArrowsLightUpUnderTheMouse)
{
    navigator.registerWindow(Windows::BannerPanel, [] { return new QWidget; });
    MainMenu::Machine machine;
    machine.gameFolder = [] { return QString(); };
    machine.random = [] { return 0.0; };
    auto menu = std::make_unique<MainMenu>(*context, machine);
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    QApplication::processEvents(); // the style sheets follow the first picture
    for (const QString &part : {u"qt_calendar_prevmonth"_s, u"qt_calendar_nextmonth"_s}) {
        auto *arrow = menu->findChild<QToolButton *>(part);
        ASSERT_NE(arrow, nullptr);
        arrow->setAttribute(Qt::WA_UnderMouse, true);
        const QImage hovered = arrow->grab().toImage();
        arrow->setAttribute(Qt::WA_UnderMouse, false);
        int dark = 0;
        for (int y = 0; y < hovered.height(); ++y) {
            for (int x = 0; x < hovered.width(); ++x)
                dark += qGray(hovered.pixel(x, y)) < 24;
        }
        EXPECT_LT(dark, hovered.width() * hovered.height() / 4) << part.toStdString();
    }
}

// Escape on today's matches does what its close does: the day list is emptied too.
TEST_F(KeyboardAccessTest, EscapeOnTodaysMatchesEmptiesTheDayList)
{
    dayListing->searchDay(QDate(2026, 6, 9));
    QWidget *window = navigator.window(Windows::TodayMatches);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dayListing->list().found());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    press(window, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(navigator.isOpen(Windows::TodayMatches));
    for (const DaySlot &slot : dayListing->list().entries)
        EXPECT_EQ(slot, DaySlot{});
}

// Tab through the player database's statistics reads them; a click into a box still empties it.
TEST_F(KeyboardAccessTest, TabThroughThePlayersStatisticsLeavesThem)
{
    QWidget *window = openWindow([](KeyboardAccessTest &test) { return test.nav().show(Windows::PlayerDatabase); });
    const QStringList names = {u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s};
    for (const QString &name : names)
        window->findChild<QLineEdit *>(name)->setText(u"7"_s);
    window->findChild<QWidget *>(u"Text1"_s)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 8; ++i)
        press(window, Qt::Key_Tab);
    for (const QString &name : names)
        EXPECT_EQ(window->findChild<QLineEdit *>(name)->text(), u"7"_s) << name.toStdString();
    auto *played = window->findChild<QLineEdit *>(u"Text2"_s);
    window->findChild<QWidget *>(u"Text1"_s)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(played, Qt::LeftButton, {}, played->rect().center());
    EXPECT_TRUE(played->text().isEmpty());
}

} // namespace
} // namespace trophalia::test
