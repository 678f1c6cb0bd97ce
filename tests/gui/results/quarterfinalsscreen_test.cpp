/*
 * Drives the quarter-finals result screen through the navigator on a three-group tournament copied
 * into the test folder. It checks what the screen writes to the results files and settings keys
 * against what the semifinal and final screens show, and against what trophalia-cli reads. The
 * fixture registers the real group, quarter-final, semifinal and final screens, plus fake
 * launcher, stadium and report windows. Each test reaches the screen through openQuarterFinals.
 * playLaterStages seeds the later stages so that a cascade has something to clear, and files are
 * then compared byte for byte with lines of kCleared1.
 */
#include "resultwindowstest.h"
#include "support/clirun.h"

#include "gui/results/finalscreen.h"
#include "gui/results/groupstagescreen.h"
#include "gui/results/quarterfinalsscreen.h"
#include "gui/results/semifinalscreen.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One results line with both values taken back, in the files' quoted, comma-separated, CRLF-ended
// form. A stage of n matches is cleared to n of these lines, so the quarter-finals file clears to
// four and the final to one.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

// The result screens on a tournament of three groups (tests/data/tournament3), its groups
// complete: the quarter-finals are Japan v Brazil, Argentina v Mexico, Spain v Korea and Germany v
// Nigeria. The group stage screen opens first, as the chain has it (its placings name the teams),
// then the quarter-finals screen through the navigator; nothing in the program opens it.
class QuarterFinalsScreenTest : public ResultWindowsTest
{
protected:
    // The base setup runs first, and the copied data folder is what every screen and the
    // command-line tool read. Stadium detail and match report are registered with CloseAndReopen;
    // the other windows use the navigator's default.
    void SetUp() override
    {
        ResultWindowsTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a folder
        // without tournament data.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament3/data"_s, u"data"_s));
        navigator.registerWindow(Windows::GroupStage, [this] { return new GroupStageScreen(*context); });
        navigator.registerWindow(Windows::QuarterFinals, [this] { return new QuarterFinalsScreen(*context); });
        navigator.registerWindow(Windows::Semifinals, [this] { return new SemifinalScreen(*context); });
        navigator.registerWindow(Windows::Final, [this] { return new FinalScreen(*context); });
        navigator.registerWindow(Windows::MatchLauncher, [] { return new FakeLauncher; });
        navigator.registerWindow(Windows::StadiumDetail, [] { return new FakeStadium; }, Navigator::WhenOpen::CloseAndReopen);
        navigator.registerWindow(Windows::MatchReport, [] { return new FakeReportScreen; }, Navigator::WhenOpen::CloseAndReopen);
    }

    // The group stage screen is shown before the quarter-finals, because its placings supply the
    // team names the quarter-finals screen shows.
    void openQuarterFinals()
    {
        navigator.show(Windows::GroupStage);
        ASSERT_NE(navigator.show(Windows::QuarterFinals), nullptr);
    }

    // False both for a hidden control and for one that is not found, so a mistyped object name
    // reads as hidden.
    bool shown(WindowName name, const QString &objectName) const
    {
        const QWidget *found = control(name, objectName);
        return found && !found->isHidden();
    }
    // Types into box `n` of the quarter-finals screen.
    void type(int n, const QString &keys) { ResultWindowsTest::type(Windows::QuarterFinals, n, keys); }

    // Boxes 2k+1 and 2k+2 hold the home and away values of quarter-final k+1; eight boxes cover
    // the four matches.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= 8; ++n)
            texts << box(Windows::QuarterFinals, n)->text();
        return texts;
    }
    // Every box of the window takes input (true) or none does (false); anything else fails.
    void expectBoxesEnabled(WindowName name, int count, bool enabled) const
    {
        // Every box is checked, not just the first mismatch, and each failure names the window and
        // the box.
        for (int n = 1; n <= count; ++n)
            EXPECT_EQ(box(name, n)->isEnabled(), enabled) << name.toString().toStdString() << " Text" << n;
    }

    // The later stages played and their keys written, for a cascade to clear.
    void playLaterStages()
    {
        // Two semifinal lines, one third-place line and one final line. A cascade should leave
        // these as two, one and one lines of kCleared1.
        writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
        writeFile(u"data/3rd.res"_s, "\"1\",\"0\"\r\n");
        writeFile(u"data/fina.res"_s, "\"3\",\"1\"\r\n");
        // All four semifinal slots name the same team; the tests only check that the keys become
        // absent.
        SettingsStore s = store();
        for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
            s.save(u"semi"_s, QString::fromUtf16(name), u"Japan"_s);
        s.save(u"semi"_s, u"Complete"_s, u"Yes"_s);
    }

    // trophalia-cli's JSON answer on the same folder and settings.
    QJsonObject cli(const QStringList &arguments) const { return runCliJson(appPath(), arguments); }
};

// Seven typed values leave Complete at No and every box open. The eighth locks all eight boxes,
// sets Complete to Yes and shows the unlock button with its label.
TEST_F(QuarterFinalsScreenTest, TypedScoresNameTheSemifinalistsAndTheEighthValueLocksAsTheCliSees)
{
    openQuarterFinals();
    QWidget *screen = navigator.window(Windows::QuarterFinals);
    EXPECT_EQ(screen->windowTitle(), u"Quarter-Finals"_s);
    EXPECT_EQ(label(Windows::QuarterFinals, u"Label17"_s), u"CUARTOS DE FINAL"_s);
    EXPECT_EQ(label(Windows::QuarterFinals, u"Label56"_s), u"Destrabar los resultados de Cuartos de Final"_s);
    auto *stages = control<QComboBox>(Windows::QuarterFinals, u"Combo1"_s);
    ASSERT_EQ(stages->count(), 2);
    EXPECT_EQ(stages->itemText(0), u"Grupos"_s);
    EXPECT_EQ(stages->currentText(), u"Etapa Final"_s);
    QStringList teams;
    for (int n = 1; n <= 8; ++n)
        teams << label(Windows::QuarterFinals, u"Label"_s + QString::number(n));
    EXPECT_EQ(teams, (QStringList{u"Japan"_s, u"Brazil"_s, u"Argentina"_s, u"Mexico"_s, u"Spain"_s, u"Korea"_s,
                                  u"Germany"_s, u"Nigeria"_s}));
    EXPECT_EQ(label(Windows::QuarterFinals, u"st3"_s), u"Wembley"_s);
    EXPECT_EQ(label(Windows::QuarterFinals, u"Tim4"_s), u"25/06 20:00"_s);
    // A five-hour difference moves the 20:00 kick-off past midnight, so 25/06 20:00 becomes 26/06
    // 01:00. It is set back to 0 so that later label checks see tournament time.
    hourDifference.setValue(5);
    EXPECT_EQ(label(Windows::QuarterFinals, u"Tim4"_s), u"26/06 01:00"_s);
    hourDifference.setValue(0);
    expectBoxesEnabled(Windows::QuarterFinals, 8, true);
    EXPECT_FALSE(shown(Windows::QuarterFinals, u"Command1"_s));
    EXPECT_FALSE(shown(Windows::QuarterFinals, u"Label56"_s));
    // The semifinals and the final are open beside it, closed while the quarter-finals are not
    // complete.
    ASSERT_TRUE(navigator.isOpen(Windows::Semifinals));
    ASSERT_TRUE(navigator.isOpen(Windows::Final));
    // With the quarter-finals incomplete, the semifinal boxes are closed and the final shows
    // placeholders instead of teams.
    expectBoxesEnabled(Windows::Semifinals, 4, false);
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), u"Winner Semifinal 1"_s);

    type(1, u"2"_s);
    type(2, u"1"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"Japan"_s);
    // The whole file is rewritten at each key press. After two boxes it holds match 1 as 2-1 and
    // three cleared lines.
    EXPECT_EQ(readFile(u"data/4tos.res"_s), "\"2\",\"1\"\r\n" + kCleared1 + kCleared1 + kCleared1);
    type(3, u"0"_s);
    type(4, u"1"_s);
    type(5, u"3"_s);
    type(6, u"2"_s);
    type(7, u"1"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    expectBoxesEnabled(Windows::QuarterFinals, 8, true);
    expectBoxesEnabled(Windows::Semifinals, 4, false);
    type(8, u"0"_s);

    EXPECT_EQ(boxTexts(), (QStringList{u"2"_s, u"1"_s, u"0"_s, u"1"_s, u"3"_s, u"2"_s, u"1"_s, u"0"_s}));
    // Winners traced from the typed scores: Japan 2-1 Brazil, Argentina 0-1 Mexico, Spain 3-2
    // Korea and Germany 1-0 Nigeria.
    EXPECT_EQ((QStringList{key(u"1/8"_s, u"P1"_s), key(u"1/8"_s, u"P2"_s), key(u"1/8"_s, u"P3"_s),
                           key(u"1/8"_s, u"P4"_s)}),
              (QStringList{u"Japan"_s, u"Mexico"_s, u"Spain"_s, u"Germany"_s}));
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
    expectBoxesEnabled(Windows::QuarterFinals, 8, false);
    EXPECT_TRUE(shown(Windows::QuarterFinals, u"Command1"_s));
    EXPECT_TRUE(shown(Windows::QuarterFinals, u"Label56"_s));
    // Reopened after the change, the semifinals take scores and the final names its candidates.
    expectBoxesEnabled(Windows::Semifinals, 4, true);
    // While the semifinals have no result, each finalist label joins the two teams of its
    // semifinal with " o ".
    EXPECT_EQ(label(Windows::Final, u"Label1"_s),
              label(Windows::Semifinals, u"Label1"_s) + u" o "_s + label(Windows::Semifinals, u"Label2"_s));
    // No message box was raised anywhere along the typing.
    EXPECT_EQ(messages, QStringList());

    // trophalia-cli reads the same folder and settings as the screen left them.
    const QJsonArray matches = cli({u"fixtures"_s, u"quarter"_s})[u"matches"].toArray();
    // Match k from the command-line tool is compared with row k's team labels, boxes 2k+1 and
    // 2k+2, and labels st(k+1) and Tim(k+1). hourDifference was set back to 0 above, so the
    // kick-off labels are compared at that difference.
    ASSERT_EQ(matches.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const QJsonObject match = matches[k].toObject();
        const QString row = u"quarter-final "_s + QString::number(k + 1);
        EXPECT_EQ(match[u"home"].toString(), teams[2 * k]) << row.toStdString();
        EXPECT_EQ(match[u"away"].toString(), teams[2 * k + 1]) << row.toStdString();
        EXPECT_EQ(match[u"homeScore"].toString(), box(Windows::QuarterFinals, 2 * k + 1)->text()) << row.toStdString();
        EXPECT_EQ(match[u"awayScore"].toString(), box(Windows::QuarterFinals, 2 * k + 2)->text()) << row.toStdString();
        EXPECT_EQ(match[u"stadium"].toString(), label(Windows::QuarterFinals, u"st"_s + QString::number(k + 1)));
        EXPECT_EQ(match[u"localKickOff"].toString(), label(Windows::QuarterFinals, u"Tim"_s + QString::number(k + 1)));
    }
    // Status keys are flattened as section/name, so 1/8/P1 must equal the store's P1 under section
    // 1/8.
    const QJsonObject keys = cli({u"status"_s})[u"keys"].toObject();
    for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4", u"Complete"}) {
        const QString slot = QString::fromUtf16(name);
        EXPECT_EQ(keys[u"1/8/"_s + slot].toString(), key(u"1/8"_s, slot)) << slot.toStdString();
    }
}

// The file is written with four played matches before opening, so the screen opens locked. The
// winners are saved after the opening, and these are what the unlock must keep.
TEST_F(QuarterFinalsScreenTest, UnlockLastsUntilTheNextChangeAndATakenBackValueClearsTheLaterStages)
{
    writeFile(u"data/4tos.res"_s, "\"2\",\"1\"\r\n\"0\",\"1\"\r\n\"3\",\"2\"\r\n\"1\",\"0\"\r\n");
    const QByteArray played = readFile(u"data/4tos.res"_s);
    openQuarterFinals();
    // Eight values open locked.
    expectBoxesEnabled(Windows::QuarterFinals, 8, false);
    ASSERT_TRUE(shown(Windows::QuarterFinals, u"Command1"_s));
    const QStringList winners = {u"Japan"_s, u"Mexico"_s, u"Spain"_s, u"Germany"_s};
    for (int k = 0; k < 4; ++k)
        store().save(u"1/8"_s, u"P"_s + QString::number(k + 1), winners[k]);

    // The unlock asks nothing and keeps the results and the winners.
    click(Windows::QuarterFinals, u"Command1"_s);
    // Unlocking sets Complete to No. It leaves the file's bytes and the stored P2 as they were,
    // and the semifinals close again.
    expectBoxesEnabled(Windows::QuarterFinals, 8, true);
    EXPECT_FALSE(shown(Windows::QuarterFinals, u"Command1"_s));
    EXPECT_FALSE(shown(Windows::QuarterFinals, u"Label56"_s));
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"Mexico"_s);
    EXPECT_EQ(readFile(u"data/4tos.res"_s), played);
    expectBoxesEnabled(Windows::Semifinals, 4, false);
    EXPECT_EQ(messages, QStringList());

    // The next key press empties its box, which still counts eight values: locked again at once,
    // while the character enters and renames the winner.
    type(3, u"3"_s);
    // Box 3 was the home value of Argentina 0-1 Mexico. With 3 it reads 3-1, so P2 turns to
    // Argentina; eight values are still present, so Complete returns to Yes.
    EXPECT_EQ(box(Windows::QuarterFinals, 3)->text(), u"3"_s);
    expectBoxesEnabled(Windows::QuarterFinals, 8, false);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"Argentina"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);

    // "-" typed after another unlock takes a value back: the boxes stay open, that match's winner
    // and everything after the quarter-finals are cleared.
    playLaterStages();
    // After a second unlock, "-" in box 8 takes back Nigeria's value. Seven values keep the boxes
    // open and P4 is removed while P3 stays. The semifinal, third-place and final files and keys
    // are cleared.
    click(Windows::QuarterFinals, u"Command1"_s);
    type(8, u"-"_s);
    expectBoxesEnabled(Windows::QuarterFinals, 8, true);
    EXPECT_FALSE(shown(Windows::QuarterFinals, u"Command1"_s));
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"Spain"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
    // The final screen that is already open shows the cleared value too.
    EXPECT_EQ(box(Windows::Final, 1)->text(), u"-"_s);
}

// In each case the groups are incomplete. Opening the screen must then blank all eight boxes,
// clear every later-stage file and remove every winner key, whatever was stored before.
TEST_F(QuarterFinalsScreenTest, OpeningWipesAndClosesTheStageUnlessTheThreeGroupsAreComplete)
{
    // The first case writes group C with its last away value "-"; the second removes group C's
    // results file entirely.
    const struct
    {
        const char *name;
        QByteArray groupC; // empty: no results file for group C
    } cases[] = {
        {"group C one value short (35)",
         "\"2\",\"0\"\r\n\"1\",\"1\"\r\n\"2\",\"1\"\r\n\"1\",\"0\"\r\n\"0\",\"0\"\r\n\"1\",\"-\"\r\n"},
        {"no results of group C, as with two groups (24)", QByteArray()},
    };
    // closeAll makes each case open fresh screens. The quarter-final file and keys are reseeded
    // each time because the previous case cleared them.
    for (const auto &c : cases) {
        navigator.closeAll();
        if (c.groupC.isEmpty())
            QFile::remove(appPath() + u"/data/groupc.res"_s);
        else
            writeFile(u"data/groupc.res"_s, c.groupC);
        writeFile(u"data/4tos.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n\"1\",\"1\"\r\n\"-\",\"4\"\r\n");
        playLaterStages();
        for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4"})
            store().save(u"1/8"_s, QString::fromUtf16(name), u"Japan"_s);

        openQuarterFinals();
        // QStringList(8, "-") is eight dashes, the cleared file as the boxes show it.
        EXPECT_EQ(boxTexts(), QStringList(8, u"-"_s)) << c.name;
        expectBoxesEnabled(Windows::QuarterFinals, 8, false);
        EXPECT_FALSE(shown(Windows::QuarterFinals, u"Command1"_s)) << c.name;
        EXPECT_EQ(readFile(u"data/4tos.res"_s), kCleared1 + kCleared1 + kCleared1 + kCleared1) << c.name;
        EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1) << c.name;
        EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1) << c.name;
        EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1) << c.name;
        for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4"})
            EXPECT_EQ(key(u"1/8"_s, QString::fromUtf16(name)), u"<absent>"_s) << c.name;
        for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
            EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s) << c.name;
        EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s) << c.name;
        EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s) << c.name;
    }
    // The wipe on opening raised no message box in either case.
    EXPECT_EQ(messages, QStringList());
}

// The group stage screen is hidden and set to group B first. Seeing it come back on group A
// therefore shows that choosing "Grupos" reset its combo.
TEST_F(QuarterFinalsScreenTest, GruposGoesBackToGroupAAndTheCloseButtonClosesTheKnockoutScreens)
{
    openQuarterFinals();
    navigator.hide(Windows::GroupStage);
    navigator.window<GroupStageScreen>(Windows::GroupStage)->chooseStage(u"Group B"_s);
    choose(Windows::QuarterFinals, u"Grupos"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::QuarterFinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Semifinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Final));
    ASSERT_TRUE(navigator.isOpen(Windows::GroupStage));
    EXPECT_FALSE(navigator.window(Windows::GroupStage)->isHidden());
    EXPECT_EQ(control<QComboBox>(Windows::GroupStage, u"Combo1"_s)->currentText(), u"Group A"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group A"_s);

    // "Etapa Final", the stage on view, does nothing.
    navigator.show(Windows::QuarterFinals);
    // Choosing the stage already on view leaves the knockout screens open.
    choose(Windows::QuarterFinals, u"Etapa Final"_s);
    EXPECT_TRUE(navigator.isOpen(Windows::QuarterFinals));
    EXPECT_TRUE(navigator.isOpen(Windows::Semifinals));

    // Image32 is the close button: it closes the quarter-finals, semifinals and final but leaves
    // the group stage open.
    click(Windows::QuarterFinals, u"Image32"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::QuarterFinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Semifinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Final));
    EXPECT_TRUE(navigator.isOpen(Windows::GroupStage));
}

TEST_F(QuarterFinalsScreenTest, TheGroupStageScreenClosesAnOpenQuarterFinalsScreen)
{
    // At its opening.
    openQuarterFinals();
    // Closing the group stage through the navigator leaves the quarter-finals open; showing the
    // group stage again closes them.
    navigator.close(Windows::GroupStage);
    ASSERT_TRUE(navigator.isOpen(Windows::QuarterFinals));
    navigator.show(Windows::GroupStage);
    EXPECT_FALSE(navigator.isOpen(Windows::QuarterFinals));

    // With its close button.
    navigator.show(Windows::QuarterFinals);
    ASSERT_TRUE(navigator.isOpen(Windows::QuarterFinals));
    // The group stage's own close button closes both screens.
    click(Windows::GroupStage, u"Image32"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::GroupStage));
    EXPECT_FALSE(navigator.isOpen(Windows::QuarterFinals));
}

// Image25 to Image28 are the launch pictures of the four rows, hidden while no game folder is
// stored.
TEST_F(QuarterFinalsScreenTest, RowsOpenTheirReportTheirStadiumAndTheGame)
{
    openQuarterFinals();
    for (int n = 25; n <= 28; ++n)
        EXPECT_FALSE(shown(Windows::QuarterFinals, u"Image"_s + QString::number(n))) << "no game folder stored: Image" << n;

    // Quarter-final 2's report, Argentina v Mexico: missing, then present.
    click(Windows::QuarterFinals, u"Image9"_s);
    // With no report file under results, the click raises only a message and opens no report
    // window.
    EXPECT_EQ(messages, QStringList{u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example"_s});
    EXPECT_FALSE(navigator.isOpen(Windows::MatchReport));
    // The report name is formed from the first three letters of each team plus "qu", so Argentina
    // v Mexico gives Arg-Mex-qu.html.
    writeFile(u"results/Arg-Mex-qu.html"_s, "<p>Argentina v Mexico</p>");
    click(Windows::QuarterFinals, u"Image9"_s);
    auto *report = navigator.window<FakeReportScreen>(Windows::MatchReport);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->match);
    EXPECT_EQ(report->match->reportFile, u"Arg-Mex-qu.html"_s);
    EXPECT_EQ(report->match->homeTeam, u"Argentina"_s);
    EXPECT_EQ(report->match->awayTeam, u"Mexico"_s);
    // The report carries its own row's stadium, Olympiastadion, which differs from row 3's Wembley
    // checked below.
    EXPECT_EQ(report->match->stadiumCity, u"Olympiastadion"_s);

    click(Windows::QuarterFinals, u"st3"_s);
    auto *stadium = navigator.window<FakeStadium>(Windows::StadiumDetail);
    ASSERT_NE(stadium, nullptr);
    ASSERT_TRUE(stadium->stadium);
    EXPECT_EQ(stadium->stadium->stadiumCity, u"Wembley"_s);

    // With a game folder every launch picture shows, and each hands the launcher its match.
    store().save(u"Options"_s, u"WCpath"_s, u"/home/ana/.wine/drive_c/EURO 2004/installed"_s);
    // The screen is closed and shown again so that it opens with the stored game folder.
    navigator.close(Windows::QuarterFinals);
    navigator.show(Windows::QuarterFinals);
    for (int n = 25; n <= 28; ++n)
        EXPECT_TRUE(shown(Windows::QuarterFinals, u"Image"_s + QString::number(n))) << "Image" << n;
    click(Windows::QuarterFinals, u"Image28"_s);
    auto *launcher = navigator.window<FakeLauncher>(Windows::MatchLauncher);
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(launcher->fixture);
    EXPECT_EQ(launcher->fixture->homeTeam, u"Germany"_s);
    EXPECT_EQ(launcher->fixture->awayTeam, u"Nigeria"_s);
    EXPECT_EQ(launcher->fixture->stadium, u"Estadio Azteca"_s);
    EXPECT_EQ(launcher->fixture->kickOffHour, u"20"_s);
    // The launcher receives the stored folder without its last component, "installed".
    EXPECT_EQ(launcher->fixture->gameFolder, u"/home/ana/.wine/drive_c/EURO 2004"_s);
}

} // namespace
} // namespace trophalia::test
