/*
 * Exercises penalty shoot-outs from the file up to the screens. ShootOutFile reads and writes
 * pens.res as fixed lines of "H","A" pairs, and lineOf maps each knockout match to its line. Free
 * functions turn key presses, backspaces, pastes and "H-A" text into box values of at most two
 * digits. The ShootOutTest fixture writes a two-group tournament into an isolated folder, and each
 * Tournament test then drives the semifinals, the third place and the final through their change
 * and type methods. It checks pens.res, the semi and fina keys, the views and the calendar; SetUp
 * never writes pens.res, so its absence shows no shoot-out was ever kept.
 */
#include "support/isolatedtest.h"

#include "core/schedule/matchdaysearch.h"
#include "core/schedule/schedulecalendar.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"
#include "core/tournament/tournament.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One results line with neither side entered; the knockout .res files and pens.res use it for
// every empty line, and clearing leaves lines in this form.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

// pens.res with `lines` (each "H","A") and the rest of its eight lines none.
QByteArray pensFile(const QList<QByteArray> &lines)
{
    // Lines past the given ones are padded with kCleared1 up to ShootOutFile::kLines, so
    // pensFile({}) is a whole file of cleared lines, the form a cleared pens.res takes.
    QByteArray bytes;
    for (int k = 0; k < ShootOutFile::kLines; ++k)
        bytes += k < lines.size() ? lines[k] + "\r\n" : kCleared1;
    return bytes;
}

// Parsing never fails: a short file leaves its missing lines empty, and a side that is not one or
// two ASCII digits reads as nothing.
TEST(ShootOutFileTest, MissingShortOrGarbageFilesReadAsNoShootOuts)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        ShootOut semifinal2;
        ShootOut final;
    };
    const Case cases[] = {
        {"empty", QByteArray(), {}, {}},
        {"cut after semifinal 2", "\"-\",\"-\"\r\n\"6\",\"5\"\r\n", {u"6"_s, u"5"_s}, {}},
        {"cut inside a line", "\"-\",\"-\"\r\n\"6\"", {u"6"_s, QString()}, {}},
        {"two digits", pensFile({"\"-\",\"-\"", "\"10\",\"11\"", "\"-\",\"-\"", "\"4\",\"3\""}), {u"10"_s, u"11"_s}, {u"4"_s, u"3"_s}},
        {"garbage", pensFile({"\"x\",\"7a\"", "\"123\",\"-5\"", "\"\",\" 4\"", "\"4\",\"3\""}), {}, {u"4"_s, u"3"_s}},
        {"binary", QByteArray("\0\xff\"\r\n,,,\"", 9), {}, {}},
    };
    for (const Case &c : cases) {
        const ShootOutFile::Lines lines = ShootOutFile::parse(c.bytes);
        EXPECT_EQ(lines[1], c.semifinal2) << c.what;
        EXPECT_EQ(lines[3], c.final) << c.what;
        EXPECT_TRUE(lines[0].isEmpty()) << c.what;
    }
}

TEST(ShootOutFileTest, EachKnockoutMatchHasItsLineInOrder)
{
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::Semifinals, 0), 0u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::Semifinals, 1), 1u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::ThirdPlace, 0), 2u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::Final, 0), 3u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::QuarterFinals, 0), 4u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::QuarterFinals, 3), 7u);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::Semifinals, 2), std::nullopt);
    EXPECT_EQ(ShootOutFile::lineOf(KnockoutStage::LastSixteen, 0), std::nullopt);

    // format writes a missing side as "-" and every unset line as cleared, and parse reads "-"
    // back as an empty value, so the round trip returns the same Lines.
    ShootOutFile::Lines lines;
    lines[1] = {u"6"_s, u"5"_s};
    lines[6] = {u"3"_s, QString()};
    EXPECT_EQ(ShootOutFile::format(lines),
              pensFile({"\"-\",\"-\"", "\"6\",\"5\"", "\"-\",\"-\"", "\"-\",\"-\"", "\"-\",\"-\"", "\"-\",\"-\"",
                        "\"3\",\"-\""}));
    EXPECT_EQ(ShootOutFile::parse(ShootOutFile::format(lines)), lines);
}

// A box holds at most two ASCII digits: a digit after one digit appends, a digit after two digits
// starts over ("10" then "4" gives "4"), and a letter, a minus, a space or a non-ASCII digit
// leaves the box as it was.
TEST(ShootOutTypingTest, BoxesHoldUpToTwoDigits)
{
    struct Key
    {
        QString before;
        QString typed;
        QString after;
    };
    const Key keys[] = {
        {QString(), u"6"_s, u"6"_s},   {u"1"_s, u"0"_s, u"10"_s}, {u"10"_s, u"4"_s, u"4"_s},
        {u"6"_s, u"a"_s, u"6"_s},      {u"6"_s, u"-"_s, u"6"_s},  {u"6"_s, u" "_s, u"6"_s},
        {u"6"_s, u"\u0663"_s, u"6"_s}, {QString(), u"x"_s, QString()},
    };
    for (const Key &k : keys)
        EXPECT_EQ(shootOutAfterKey(k.before, k.typed), k.after) << k.before.toStdString() << " + " << k.typed.toStdString();
    // Backspace drops the last digit; on an empty box it returns empty.
    EXPECT_EQ(shootOutAfterBackspace(u"65"_s), u"6"_s);
    EXPECT_EQ(shootOutAfterBackspace(u"6"_s), QString());
    EXPECT_EQ(shootOutAfterBackspace(QString()), QString());

    // A paste is trimmed first and must then be one or two digits; anything else, including an
    // empty paste or a sign, gives nullopt.
    EXPECT_EQ(shootOutPasted(u" 12 \n"_s), u"12"_s);
    EXPECT_EQ(shootOutPasted(u"7"_s), u"7"_s);
    for (const QString &refused : {u"123"_s, u"1 2"_s, u"1a"_s, QString(), u"-1"_s})
        EXPECT_EQ(shootOutPasted(refused), std::nullopt) << refused.toStdString();

    // parseShootOut takes "H-A" with one or two digits on each side; a missing side, another
    // separator, letters or a three-digit side are refused.
    EXPECT_EQ(parseShootOut(u"6-5"), (ShootOut{u"6"_s, u"5"_s}));
    EXPECT_EQ(parseShootOut(u"10-11"), (ShootOut{u"10"_s, u"11"_s}));
    for (QStringView refused : {u"6", u"6-", u"-5", u"6:5", u"123-1", u"a-b"})
        EXPECT_EQ(parseShootOut(refused), std::nullopt) << refused.toString().toStdString();
}

// The knockout stages of a tournament of two groups on files: the group stage complete with
// Germany and Argentina first in group A, Mexico and Brazil in group B, as in 2005.
class ShootOutTest : public IsolatedTest
{
protected:
    // SetUp writes each group as a title line, four team names and six fixture lines, plus six
    // results per group. It then writes the slots of both semifinals, the third place and the
    // final, with cleared results for those three stages.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        writeFile(u"data/groupa.txt"_s, "\"Grupo A\"\r\n\"Germany\",\"Tunisia\",\"Argentina\",\"Australia\"\r\n"
                                        + QByteArray("\"F\",\"09/06 18:00\"\r\n").repeated(6));
        writeFile(u"data/groupb.txt"_s, "\"Grupo B\"\r\n\"Brazil\",\"Japan\",\"Mexico\",\"Greece\"\r\n"
                                        + QByteArray("\"L\",\"10/06 15:00\"\r\n").repeated(6));
        // Each .res line is one match's home and away goals, in the order of the group's fixtures.
        writeFile(u"data/groupa.res"_s, "\"4\",\"3\"\r\n\"2\",\"1\"\r\n\"2\",\"0\"\r\n\"2\",\"2\"\r\n\"0\",\"3\"\r\n\"2\",\"4\"\r\n");
        writeFile(u"data/groupb.res"_s, "\"3\",\"0\"\r\n\"2\",\"1\"\r\n\"0\",\"0\"\r\n\"0\",\"1\"\r\n\"2\",\"2\"\r\n\"0\",\"1\"\r\n");
        writeFile(u"data/semi.txt"_s, "\"Hanover\",\"20/06 21:00\"\r\n\"Leipzig\",\"21/06 21:00\"\r\n");
        writeFile(u"data/thrd.txt"_s, "\"Nuremberg\",\"22/06 17:00\"\r\n");
        writeFile(u"data/fina.txt"_s, "\"Frankfurt\",\"22/06 20:45\"\r\n");
        // semi.res gets two cleared lines, one per semifinal; 3rd.res and fina.res get one each.
        for (const char *name : {"semi.res"})
            writeFile(u"data/"_s + QLatin1StringView(name), kCleared1 + kCleared1);
        writeFile(u"data/3rd.res"_s, kCleared1);
        writeFile(u"data/fina.res"_s, kCleared1);
    }

    // The group stage screen, then its "Final Stage".
    Tournament reached() const
    {
        // Each call builds a new Tournament over the same folder and store, so its state comes
        // only from what the files and keys hold.
        Tournament tournament(appFolder(), store());
        tournament.reachSemifinals();
        return tournament;
    }
    // Gives "<absent>" when the key holds no value, so a removed winner is told apart from any
    // stored name.
    QString key(const QString &section, const QString &name) const { return store().get(section, name, u"<absent>"_s); }
    // Checks the file itself, since parse reads a missing pens.res the same as an all-cleared one.
    bool pensExists() const { return QFile::exists(appPath() + u"/data/pens.res"_s); }
};

TEST_F(ShootOutTest, ADrawnSemifinalIsDecidedOnPenaltiesAndOnlyWhileDrawn)
{
    Tournament tournament = reached();
    ASSERT_EQ(tournament.semifinalTeams(),
              (SemifinalTeams{u"Germany"_s, u"Brazil"_s, u"Argentina"_s, u"Mexico"_s}));
    // A shoot-out of a match that is not drawn is not taken.
    tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"-"_s});
    // The scores are home and away of semifinal 1, then of semifinal 2. Brazil win 3-2, but
    // Argentina's 1 faces an unentered Mexico score, so this shoot-out is refused and pens.res is
    // not created.
    tournament.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    EXPECT_FALSE(pensExists());

    // 1-1 locks the semifinals at their fourth value; nobody goes through yet.
    EXPECT_EQ(tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"1"_s}).change, LockChange::Lock);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
    // Until semifinal 2 has a winner, the final shows a combined name for that side, and neither
    // the final nor the third place takes scores.
    EXPECT_EQ(tournament.openFinal().finalists, (Finalists{u"Brazil"_s, u"Argentina o Mexico"_s}));
    EXPECT_FALSE(tournament.openFinal().boxesEnabled) << "no scores against an undecided pair";
    EXPECT_FALSE(tournament.openThirdPlace().boxesEnabled);

    // Typed on the locked stage, side by side; equal values decide nothing.
    EXPECT_EQ(tournament.changeSemifinalShootOut(1, {u"6"_s, QString()}).change, LockChange::None);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
    tournament.changeSemifinalShootOut(1, {u"5"_s, u"5"_s});
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
    tournament.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({"\"-\",\"-\"", "\"6\",\"5\""}));
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Argentina"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"Mexico"_s);

    const FinalView final = tournament.openFinal();
    EXPECT_EQ(final.finalists, (Finalists{u"Brazil"_s, u"Argentina"_s}));
    EXPECT_TRUE(final.boxesEnabled);
    // The third place pairs the two losers, Germany and Mexico, in the slot read from thrd.txt.
    const ThirdPlaceView third = tournament.openThirdPlace();
    EXPECT_EQ(third.teams, (ThirdPlaceTeams{u"Germany"_s, u"Mexico"_s}));
    EXPECT_EQ(third.slot.stadium, u"Nuremberg"_s);
    EXPECT_TRUE(third.boxesEnabled);
    // matches carries each semifinal's shoot-out and winner; semifinal 1's winner comes from goals
    // alone.
    const auto semifinals = tournament.matches(Stage::Semifinals);
    ASSERT_TRUE(semifinals);
    EXPECT_EQ((*semifinals)[1].shootOut, (ShootOut{u"6"_s, u"5"_s}));
    EXPECT_EQ((*semifinals)[1].winner, u"Argentina"_s);
    EXPECT_EQ((*semifinals)[0].winner, u"Brazil"_s);

    // A key press that types the value a box shows passes through an emptied box, and keeps the
    // shoot-out: only what the key press leaves counts.
    EXPECT_TRUE(tournament.typeSemifinalScore(3, u"1"_s, {}).failures.isEmpty());
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({"\"-\",\"-\"", "\"6\",\"5\""}));
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Argentina"_s);
    // A score that stops being drawn loses the shoot-out; goals decide again.
    tournament.typeSemifinalScore(2, u"2"_s, {});
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({}));
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Argentina"_s);
    // A decided semifinal that becomes drawn keeps no winner of before.
    tournament.typeSemifinalScore(3, u"2"_s, {});
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"<absent>"_s);
    EXPECT_EQ(tournament.openThirdPlace().teams, (ThirdPlaceTeams{u"Loser Semifinal 1"_s, u"Loser Semifinal 2"_s}));
}

TEST_F(ShootOutTest, TheFinalAndTheThirdPlaceMatchTakePenaltiesAndTheChampionFollowsTheResult)
{
    Tournament tournament = reached();
    // Semifinal 1 goes to Brazil on goals and semifinal 2 to Argentina on penalties, so the
    // finalists are Brazil and Argentina.
    tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"1"_s});
    tournament.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    const Finalists finalists = tournament.openFinal().finalists;

    // 3rd.res holds the single line written, and Germany, the home side, win 4-3.
    tournament.changeThirdPlaceScores({u"4"_s, u"3"_s});
    EXPECT_EQ(readFile(u"data/3rd.res"_s), "\"4\",\"3\"\r\n");
    EXPECT_EQ(tournament.openThirdPlace().winner, u"Germany"_s);
    tournament.changeThirdPlaceScores({u"3"_s, u"3"_s});
    EXPECT_EQ(tournament.openThirdPlace().winner, std::nullopt);
    tournament.changeThirdPlaceShootOut({u"4"_s, u"5"_s});
    EXPECT_EQ(tournament.openThirdPlace().winner, u"Mexico"_s);
    EXPECT_EQ(ShootOutFile::read(tournament.store())[2], (ShootOut{u"4"_s, u"5"_s}));

    // A drawn final stores no champion until its shoot-out; then 3-4 gives the away side,
    // Argentina, the P1 key and the champion line.
    tournament.changeFinalScores(finalists, {u"1"_s, u"1"_s});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_TRUE(tournament.openFinal().championLine.isEmpty());
    tournament.changeFinalShootOut(finalists, {u"3"_s, u"4"_s});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"Argentina"_s);
    EXPECT_EQ(tournament.openFinal().championLine, u"Congratulations Argentina, Trophalia Champions."_s);

    // 4-1: the shoot-out goes, Brazil are champions; 1-1 again crowns nobody.
    tournament.typeFinalScore(finalists, 0, u"4"_s, {});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"Brazil"_s);
    EXPECT_TRUE(ShootOutFile::read(tournament.store())[3].isEmpty());
    EXPECT_EQ(ShootOutFile::read(tournament.store())[2], (ShootOut{u"4"_s, u"5"_s})) << "other lines stay";
    tournament.changeFinalScores(finalists, {u"1"_s, u"1"_s});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    // championLine is static; a 1-1 score with an empty shoot-out gives no line.
    EXPECT_TRUE(FinalStage::championLine(finalists, {u"1"_s, u"1"_s}, {}).isEmpty());
}

TEST_F(ShootOutTest, UnlocksAndTheResetClearTheLinesOfWhatTheyClearAndSayWhatGoes)
{
    Tournament tournament = reached();
    // With no knockout results the unlock question has only its first sentence; each stage with
    // results adds its name to the list.
    EXPECT_EQ(StageState::unlockQuestion(tournament.store()), u"Estas seguro que quieres destrabar los resultados?"_s);
    tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"1"_s});
    tournament.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    // The semifinal question is nullopt while neither the third place nor the final has results,
    // since it would clear nothing.
    EXPECT_EQ(StageState::semifinalUnlockQuestion(tournament.store()), std::nullopt);
    EXPECT_EQ(StageState::unlockQuestion(tournament.store()),
              u"Estas seguro que quieres destrabar los resultados?\nSe borraran los resultados de semifinales."_s);
    const Finalists finalists = tournament.openFinal().finalists;
    tournament.changeFinalScores(finalists, {u"1"_s, u"1"_s});
    tournament.changeFinalShootOut(finalists, {u"3"_s, u"2"_s});
    // Final results add "y final"; third-place results then make a list of three stages.
    EXPECT_EQ(StageState::unlockQuestion(tournament.store()),
              u"Estas seguro que quieres destrabar los resultados?\nSe borraran los resultados de semifinales y final."_s);
    tournament.changeThirdPlaceScores({u"2"_s, u"2"_s});
    tournament.changeThirdPlaceShootOut({u"5"_s, u"4"_s});
    EXPECT_EQ(StageState::unlockQuestion(tournament.store()),
              u"Estas seguro que quieres destrabar los resultados?\nSe borraran los resultados de semifinales, tercer "
              "puesto y final."_s);
    EXPECT_EQ(StageState::semifinalUnlockQuestion(tournament.store()),
              u"Estas seguro que quieres destrabar los resultados de semifinales? Se borraran los resultados de "
              "tercer puesto y final."_s);

    // The semifinals' unlock clears the third place and the final with their shoot-outs, and
    // keeps its own.
    EXPECT_TRUE(tournament.unlockSemifinals().ok());
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({"\"-\",\"-\"", "\"6\",\"5\""}));
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Argentina"_s);

    // The group stage's unlock clears the semifinals' too, and the reset removes what they
    // decided: after it nobody sees last run's names.
    EXPECT_TRUE(tournament.unlockGroupStage().ok());
    // After the group-stage unlock, pens.res is all cleared lines and P2W is gone.
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({}));
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s);
    // A fresh run makes Brazil champions, 4-1, so the reset has a shoot-out, winner keys and a
    // champion to remove.
    Tournament again = reached();
    again.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"1"_s});
    again.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    again.changeFinalScores(again.openFinal().finalists, {u"4"_s, u"1"_s});
    ASSERT_EQ(key(u"fina"_s, u"P1"_s), u"Brazil"_s);
    // resetResults clears every pens.res line and removes all four semifinal winner and loser
    // keys, and fina/P1.
    EXPECT_TRUE(again.resetResults().ok());
    EXPECT_EQ(readFile(u"data/pens.res"_s), pensFile({}));
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
}

// Semifinal 2 is decided 2-1, so no draw ever needs pens.res, and neither the unlock nor the reset
// creates it; semi.res ends as two cleared lines.
TEST_F(ShootOutTest, AFolderWithoutPensResWorksAsBeforeAndGetsNone)
{
    Tournament tournament = reached();
    tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"2"_s, u"1"_s});
    tournament.unlockSemifinals();
    tournament.resetResults();
    EXPECT_FALSE(pensExists()) << "no match had a shoot-out";
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
}

TEST_F(ShootOutTest, TheCalendarNamesWinnersAndLosersOnlyWhileBothSemifinalsAreDecided)
{
    // Each call builds a new MatchDaySearch over the current files and store, so it sees every
    // change made in between.
    const auto listed = [this](const QDate &day) {
        DayList list;
        MatchDaySearch(FileTournamentStore(appFolder(), store())).calendar(day, list);
        return list;
    };
    // The final and the third-place match share 22/06 here: neither overwrites the other.
    DayList day = listed(QDate(2026, 6, 22));
    // Before any knockout result, the final and the third place show placeholder names, each at
    // its own time.
    EXPECT_EQ(day.entries[0], (DaySlot{u"Final"_s, u"Ganador Semi P1"_s, u"Ganador Semi P2"_s, u"20:45"_s}));
    EXPECT_EQ(day.entries[1], (DaySlot{u"3rd Place"_s, u"Looser Semifinal P1"_s, u"Looser Semifinal P2"_s, u"17:00"_s}));

    Tournament tournament = reached();
    // Semifinal 1 is decided 2-3, but semifinal 2 is drawn 1-1 with no shoot-out yet.
    tournament.changeSemifinalScores({u"2"_s, u"3"_s, u"1"_s, u"1"_s});
    // Semifinal 1 alone decides nothing shown: the stage is not decided yet.
    EXPECT_EQ(listed(QDate(2026, 6, 22)).entries[0].home, u"Ganador Semi P1"_s);
    tournament.changeSemifinalShootOut(1, {u"6"_s, u"5"_s});
    day = listed(QDate(2026, 6, 22));
    EXPECT_EQ(day.entries[0], (DaySlot{u"Final"_s, u"Brazil"_s, u"Argentina"_s, u"20:45"_s}));
    EXPECT_EQ(day.entries[1], (DaySlot{u"3rd Place"_s, u"Germany"_s, u"Mexico"_s, u"17:00"_s}));

    // There are 16 matches: six for each of the two groups, two semifinals, the third place and
    // the final. The last two sit at 14 and 15 with the decided teams.
    const std::vector<ScheduledMatch> schedule = scheduledMatches(FileTournamentStore(appFolder(), store()));
    ASSERT_EQ(schedule.size(), 16u);
    EXPECT_EQ(schedule[14].id, u"third-1"_s);
    EXPECT_EQ(schedule[14].stage, u"3rd Place"_s);
    EXPECT_EQ(schedule[14].home, u"Germany"_s);
    EXPECT_EQ(schedule[14].away, u"Mexico"_s);
    EXPECT_EQ(schedule[15].id, u"final-1"_s);

    // The semifinals' "Complete" key stays "Yes" after an unlock of the group stage; the
    // results it cleared decide.
    tournament.unlockGroupStage();
    // P1W is saved by hand after the unlock, yet the calendar keeps placeholders, since it goes by
    // the cleared results rather than by the stored key.
    store().save(u"semi"_s, u"P1W"_s, u"Brazil"_s);
    day = listed(QDate(2026, 6, 22));
    EXPECT_EQ(day.entries[0].home, u"Ganador Semi P1"_s);
    EXPECT_EQ(day.entries[1].home, u"Looser Semifinal P1"_s);
}

} // namespace
} // namespace trophalia::test
