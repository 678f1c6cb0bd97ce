// The shoot-out boxes of the knockout screens and the third-place match on the final screen.
#include "resultwindowstest.h"

#include "gui/results/finalscreen.h"
#include "gui/results/groupstagescreen.h"
#include "gui/results/semifinalscreen.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

QByteArray pensLines(const QByteArray &semifinal2, const QByteArray &third = "\"-\",\"-\"")
{
    return "\"-\",\"-\"\r\n" + semifinal2 + "\r\n" + third + "\r\n" + QByteArray("\"-\",\"-\"\r\n").repeated(5);
}

// On the small tournament (tests/data/tournament) with the groups complete: semifinal 1 is Mexico
// v Germany, semifinal 2 Japan v Brazil; the third-place match is played at the Olympiastadion.
class ShootOutScreensTest : public ResultWindowsTest
{
protected:
    void SetUp() override
    {
        ResultWindowsTest::SetUp();
        // A failed copy is fatal in SetUp, so the test body does not run against a missing data
        // folder.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
        // Six result lines, each a home and away score, written to both groups so the group stage
        // is complete.
        const QByteArray group = "\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"1\",\"0\"\r\n\"3\",\"0\"\r\n\"0\",\"1\"\r\n\"1\",\"1\"\r\n";
        writeFile(u"data/groupa.res"_s, group);
        writeFile(u"data/groupb.res"_s, group);
        // One undecided "-","-" line per semifinal; the third-place match and the final get one
        // line each.
        writeFile(u"data/semi.res"_s, QByteArray("\"-\",\"-\"\r\n").repeated(2));
        writeFile(u"data/3rd.res"_s, "\"-\",\"-\"\r\n");
        writeFile(u"data/fina.res"_s, "\"-\",\"-\"\r\n");
        // Stadium and kick-off of the third-place match, later read back as st2, Tim2 and the
        // launcher's kick-off hour.
        writeFile(u"data/thrd.txt"_s, "\"Olympiastadion\",\"29/06 18:00\"\r\n");
        // Each factory captures this so the screen is built on the fixture's context when the
        // navigator opens it.
        navigator.registerWindow(Windows::GroupStage, [this] { return new GroupStageScreen(*context); });
        navigator.registerWindow(Windows::Semifinals, [this] { return new SemifinalScreen(*context); });
        navigator.registerWindow(Windows::Final, [this] { return new FinalScreen(*context); });
        navigator.registerWindow(Windows::MatchLauncher, [] { return new FakeLauncher; });
        navigator.show(Windows::GroupStage);
        // Choosing Final Stage on the group screen opens the semifinal and final screens that
        // every test reads.
        choose(Windows::GroupStage, u"Final Stage"_s);
    }

    // Shoot-out box n: on both screens Pen1 and Pen2 belong to the first match shown, and Pen3 and
    // Pen4 to the second.
    QLineEdit *pen(WindowName name, int n) const { return control<QLineEdit>(name, u"Pen"_s + QString::number(n)); }
    bool shown(WindowName name, const QString &objectName) const
    {
        const QWidget *found = control(name, objectName);
        // isVisibleTo the top-level window checks the screen's own hiding and showing, whether or
        // not that window is on screen.
        return found && found->isVisibleTo(found->window());
    }
    // Unlike type(), this takes the box itself, which the Pen boxes need since box() only finds
    // Text boxes.
    void typeInto(QLineEdit *box, const QString &keys) { QTest::keyClicks(box, keys); }
    // Semifinal 1 won by Mexico, semifinal 2 drawn `a`-`b`.
    void playSemifinals(const QString &a = u"1"_s, const QString &b = u"1"_s)
    {
        // Boxes 1 and 2 are semifinal 1 (2-1, Mexico through); boxes 3 and 4 are semifinal 2,
        // drawn 1-1 by default.
        type(Windows::Semifinals, 1, u"2"_s);
        type(Windows::Semifinals, 2, u"1"_s);
        type(Windows::Semifinals, 3, a);
        type(Windows::Semifinals, 4, b);
    }
};

TEST_F(ShootOutScreensTest, ShootOutBoxesShowWhileDrawnAndTakeDigitsOnALockedStage)
{
    // Before any score, no shoot-out box shows.
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(shown(Windows::Semifinals, u"Pen"_s + QString::number(n))) << n;
    type(Windows::Semifinals, 3, u"1"_s);
    // Only one side of semifinal 2 is typed, so it is not yet a draw.
    EXPECT_FALSE(shown(Windows::Semifinals, u"Pen3"_s)) << "one side is no draw";
    playSemifinals();
    // 1-1 locks the semifinals at their fourth value; its shoot-out boxes still take digits.
    EXPECT_FALSE(box(Windows::Semifinals, 3)->isEnabled());
    // Semifinal 1 ended 2-1, so its shoot-out boxes stay hidden.
    EXPECT_FALSE(shown(Windows::Semifinals, u"Pen1"_s));
    ASSERT_TRUE(shown(Windows::Semifinals, u"Pen3"_s));
    ASSERT_TRUE(shown(Windows::Semifinals, u"Pen4"_s));
    EXPECT_TRUE(shown(Windows::Semifinals, u"LabelPen2"_s));
    EXPECT_TRUE(pen(Windows::Semifinals, 3)->isEnabled());
    // While semifinal 2 is undecided, the final names both of its teams joined by " o ".
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Japan o Brazil"_s);
    EXPECT_FALSE(box(Windows::Final, 1)->isEnabled()) << "no scores against an undecided pair";
    // The final screen, reopened at each key press, opens behind: the keyboard stays with the
    // semifinals, also where a window takes the keyboard only once it is on the screen (X11).
    ASSERT_NE(navigator.window(Windows::Final), nullptr);
    EXPECT_TRUE(navigator.window(Windows::Final)->testAttribute(Qt::WA_ShowWithoutActivating));

    // Digits only, up to two; a third replaces them; Backspace takes the last.
    QLineEdit *home = pen(Windows::Semifinals, 3);
    QLineEdit *away = pen(Windows::Semifinals, 4);
    struct Step
    {
        const char *keys;
        QString shown;
    };
    // Each step gives the keys and the text the box must then show: "x- " is refused, "1" then "0"
    // make "10", "a" is refused, "4" as a third digit replaces "10", Backspace empties, and "6"
    // remains.
    for (const Step &step : {Step{"x- ", QString()}, Step{"1", u"1"_s}, Step{"0", u"10"_s}, Step{"a", u"10"_s},
                             Step{"4", u"4"_s}, Step{"\b", QString()}, Step{"6", u"6"_s}}) {
        // "\b" is sent as a Backspace key press, not typed as text.
        if (QByteArrayView(step.keys) == "\b")
            QTest::keyClick(home, Qt::Key_Backspace);
        else
            typeInto(home, QString::fromLatin1(step.keys));
        EXPECT_EQ(home->text(), step.shown) << step.keys;
    }
    // With one side filled, the line is saved as "6","-" and no winner key is written.
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"6\",\"-\""));
    EXPECT_EQ(store().get(u"semi"_s, u"P2W"_s, u"<absent>"_s), u"<absent>"_s);

    // A paste is taken when it is one or two digits once trimmed.
    QApplication::clipboard()->setText(u"123"_s);
    // "123" is three digits, so the paste is refused and the box stays empty.
    QTest::keyClick(away, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(away->text(), QString());
    // " 5 " trims to one digit and is taken.
    QApplication::clipboard()->setText(u" 5 "_s);
    QTest::keyClick(away, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(away->text(), u"5"_s);

    // Saved at once, the winner goes through to the final and the third-place match.
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"6\",\"5\""));
    // Japan wins the shoot-out 6-5, so Japan is stored as winner and Brazil as loser.
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Japan"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"Brazil"_s);
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Japan"_s);
    EXPECT_TRUE(box(Windows::Final, 1)->isEnabled());
    // The third-place pair is the two semifinal losers: Germany from semifinal 1, Brazil from
    // semifinal 2.
    EXPECT_EQ(label(Windows::Final, u"Label4"_s), u"Germany"_s);
    EXPECT_EQ(label(Windows::Final, u"Label5"_s), u"Brazil"_s);

    // Reopened, the screen shows the stored shoot-out.
    navigator.close(Windows::Semifinals);
    navigator.close(Windows::Final);
    // Closing both screens and choosing Final Stage again rebuilds them from the saved files.
    choose(Windows::GroupStage, u"Final Stage"_s);
    EXPECT_EQ(pen(Windows::Semifinals, 3)->text(), u"6"_s);
    EXPECT_EQ(pen(Windows::Semifinals, 4)->text(), u"5"_s);
}

TEST_F(ShootOutScreensTest, AScoreThatStopsBeingDrawnLosesItsShootOut)
{
    playSemifinals();
    typeInto(pen(Windows::Semifinals, 3), u"4"_s);
    typeInto(pen(Windows::Semifinals, 4), u"2"_s);
    // The 4-2 shoot-out must have decided the semifinal before the unlock is tried.
    ASSERT_EQ(key(u"semi"_s, u"P2W"_s), u"Japan"_s);
    // With the confirmation answered yes, Command1 unlocks the semifinals.
    answer = true;
    click(Windows::Semifinals, u"Command1"_s);
    // Typing the value the box shows keeps the shoot-out (and locks again at four values).
    type(Windows::Semifinals, 4, u"1"_s);
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"4\",\"2\""));
    EXPECT_EQ(pen(Windows::Semifinals, 3)->text(), u"4"_s);
    EXPECT_TRUE(shown(Windows::Semifinals, u"Pen3"_s));
    click(Windows::Semifinals, u"Command1"_s);
    // 1-3 is no draw: the shoot-out boxes hide and empty, its line resets, and Brazil goes through
    // on the score.
    type(Windows::Semifinals, 4, u"3"_s);
    EXPECT_FALSE(shown(Windows::Semifinals, u"Pen3"_s));
    EXPECT_EQ(pen(Windows::Semifinals, 3)->text(), QString());
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"-\",\"-\""));
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Brazil"_s);
    // Drawn again (the stage unlocked once more): empty boxes, and nobody through until they decide.
    click(Windows::Semifinals, u"Command1"_s);
    type(Windows::Semifinals, 4, u"1"_s);
    EXPECT_TRUE(shown(Windows::Semifinals, u"Pen3"_s));
    EXPECT_EQ(pen(Windows::Semifinals, 3)->text(), QString());
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
}

TEST_F(ShootOutScreensTest, TheFinalScreenShowsTheThirdPlaceMatchBetweenTheLosers)
{
    // The option is saved before both screens are closed and reopened below.
    store().save(u"Options"_s, u"WCpath"_s, u"/games/euro2004/installed"_s);
    navigator.close(Windows::Semifinals);
    navigator.close(Windows::Final);
    choose(Windows::GroupStage, u"Final Stage"_s);
    // Before the semifinals are decided, the third-place labels show placeholders, with stadium
    // and time from thrd.txt.
    EXPECT_EQ(label(Windows::Final, u"Label18"_s), u"3rd Place"_s);
    EXPECT_EQ(label(Windows::Final, u"Label4"_s), u"Loser Semifinal 1"_s);
    EXPECT_EQ(label(Windows::Final, u"Label5"_s), u"Loser Semifinal 2"_s);
    EXPECT_EQ(label(Windows::Final, u"st2"_s), u"Olympiastadion"_s);
    EXPECT_EQ(label(Windows::Final, u"Tim2"_s), u"29/06 18:00"_s);
    // The third-place score box and Image26 stay unavailable until both losers are known.
    EXPECT_FALSE(box(Windows::Final, 3)->isEnabled());
    EXPECT_FALSE(shown(Windows::Final, u"Image26"_s));

    // Semifinal 2 goes 0-3 to Brazil, so the third-place match is Germany v Japan.
    playSemifinals(u"0"_s, u"3"_s);
    EXPECT_EQ(label(Windows::Final, u"Label4"_s), u"Germany"_s);
    EXPECT_EQ(label(Windows::Final, u"Label5"_s), u"Japan"_s);
    ASSERT_TRUE(box(Windows::Final, 3)->isEnabled());
    EXPECT_TRUE(shown(Windows::Final, u"Image26"_s));
    type(Windows::Final, 3, u"2"_s);
    type(Windows::Final, 4, u"2"_s);
    // The third-place score is saved to 3rd.res at once.
    EXPECT_EQ(readFile(u"data/3rd.res"_s), "\"2\",\"2\"\r\n");
    ASSERT_TRUE(shown(Windows::Final, u"Pen3"_s));
    EXPECT_FALSE(shown(Windows::Final, u"Pen1"_s));
    typeInto(pen(Windows::Final, 3), u"5"_s);
    typeInto(pen(Windows::Final, 4), u"4"_s);
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"-\",\"-\"", "\"5\",\"4\""));
    // A score that is no longer drawn hides the shoot-out and resets its line.
    type(Windows::Final, 4, u"1"_s);
    EXPECT_FALSE(shown(Windows::Final, u"Pen3"_s));
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensLines("\"-\",\"-\""));

    // The report (named with "tp"), the launch and the final's own shoot-out.
    click(Windows::Final, u"Image14"_s);
    // Clicking Image14 shows this single message for the third-place match report.
    EXPECT_EQ(messages, QStringList{u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example"_s});
    click(Windows::Final, u"Image26"_s);
    // Image26 opens the match launcher with the third-place fixture; its kick-off hour "18" comes
    // from "29/06 18:00".
    auto *launcher = navigator.window<FakeLauncher>(Windows::MatchLauncher);
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(launcher->fixture);
    EXPECT_EQ(launcher->fixture->homeTeam, u"Germany"_s);
    EXPECT_EQ(launcher->fixture->awayTeam, u"Japan"_s);
    EXPECT_EQ(launcher->fixture->stadium, u"Olympiastadion"_s);
    EXPECT_EQ(launcher->fixture->kickOffHour, u"18"_s);

    type(Windows::Final, 1, u"1"_s);
    type(Windows::Final, 2, u"1"_s);
    // A drawn final names no champion until its shoot-out decides it.
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), QString());
    typeInto(pen(Windows::Final, 1), u"3"_s);
    typeInto(pen(Windows::Final, 2), u"2"_s);
    // Mexico wins the final's shoot-out 3-2, so the champion label shows and fina P1 is stored.
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), u"Congratulations Mexico, Trophalia Champions."_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"Mexico"_s);
}

TEST_F(ShootOutScreensTest, UnlocksSayWhichTypedResultsTheyClear)
{
    playSemifinals(u"0"_s, u"3"_s);
    // Nothing typed after the semifinals: their unlock asks nothing, as it always did.
    click(Windows::Semifinals, u"Command1"_s);
    EXPECT_EQ(messages, QStringList());
    // Semifinal 2 goes back to 0-3, then the final is typed as 2-0.
    type(Windows::Semifinals, 4, u"3"_s);
    type(Windows::Final, 1, u"2"_s);
    type(Windows::Final, 2, u"0"_s);

    // Answering no to the question leaves every result and lock as they were.
    answer = false;
    click(Windows::Semifinals, u"Command1"_s);
    // The question names the typed results an unlock would clear: the third-place match and the
    // final.
    EXPECT_EQ(messages, QStringList{u"Estas seguro que quieres destrabar los resultados de semifinales? Se borraran los "
                                    "resultados de tercer puesto y final."_s});
    EXPECT_EQ(readFile(u"data/fina.res"_s), "\"2\",\"0\"\r\n") << "No changes nothing";
    EXPECT_FALSE(box(Windows::Semifinals, 1)->isEnabled());

    // Messages are cleared so only the group stage's own question is compared.
    choose(Windows::Semifinals, u"Group Stage"_s);
    messages.clear();
    click(Windows::GroupStage, u"Command1"_s);
    EXPECT_EQ(messages, QStringList{u"Estas seguro que quieres destrabar los resultados?\nSe borraran los resultados de "
                                    "semifinales y final."_s});
}

} // namespace
} // namespace trophalia::test
