/*
 * Checks that one key press through the typing calls leaves the same state as the old two-step
 * path. The typing calls are typeGroupScore, typeSemifinalScore and typeFinalScore. The two-step
 * path first empties the box and then enters the character through changeGroupScores,
 * changeSemifinalScores or changeFinalScores. MemoryStore stands in for the tournament's files and
 * keys: it records every file write and counts key saves. Each case seeds two equal stores, runs
 * the same preparatory action on two Tournament objects, clears the records, and then compares
 * files, keys and lock changes. It also checks that the typing path writes each file once, with
 * its final bytes, and saves keys at most once.
 */
#include "support/isolatedtest.h"

#include "core/tournament/resultsfile.h"
#include "core/tournament/tournament.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The tournament's files and keys in memory, with every write to them recorded.
class MemoryStore : public TournamentStore
{
public:
    // MemoryStore lower-cases both file names and key names on every read and write, so a lookup
    // matches whatever case the caller uses.
    explicit MemoryStore(AppFolder folder) : folder_(std::move(folder)) {}

    const AppFolder &folder() const override { return folder_; }
    std::optional<QByteArray> readFile(const QString &fileName) const override
    {
        // Returns nullopt for a file that was never written or was erased by a test. Returning
        // nullopt is how "no file to follow" is simulated.
        const auto found = files.find(fileName.toLower());
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
    // Every call is appended to writes, even one that repeats the same bytes, so the test can
    // count writes per file. The call always reports success.
    bool writeFile(const QString &fileName, const QByteArray &bytes) override
    {
        files[fileName.toLower()] = bytes;
        writes.emplace_back(fileName.toLower(), bytes);
        return true;
    }
    std::optional<QString> value(const StageKey &key) const override
    {
        const auto found = keys.find(key.name().toLower());
        return found == keys.end() ? std::nullopt : std::optional(found->second);
    }
    // saves counts calls, not keys. A setValues call carrying several changes counts as one save,
    // which is what "the keys in one save" checks.
    bool setValue(const StageKey &key, const std::optional<QString> &value) override
    {
        ++saves;
        store(key, value);
        return true;
    }
    bool setValues(const std::vector<KeyChange> &changes) override
    {
        ++saves;
        for (const KeyChange &change : changes)
            store(change.key, change.value);
        return true;
    }

    // These members are public so the tests can seed the files and keys directly and inspect them
    // afterwards.
    std::map<QString, QByteArray> files;
    std::map<QString, QString> keys;
    std::vector<std::pair<QString, QByteArray>> writes;
    int saves = 0;

private:
    // A value of nullopt erases the key rather than storing an empty string.
    void store(const StageKey &key, const std::optional<QString> &value)
    {
        if (value)
            keys[key.name().toLower()] = *value;
        else
            keys.erase(key.name().toLower());
    }

    AppFolder folder_;
};

// Turns values, taken in pairs, into quoted CRLF lines, and drops an odd last value. For example,
// {"2","0"} gives "2","0" in quotes followed by CRLF. Twelve values give the six lines of a group
// file.
QByteArray lines(const QStringList &values)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        bytes += '"' + values[i].toLatin1() + "\",\"" + values[i + 1].toLatin1() + "\"\r\n";
    return bytes;
}

// All twelve boxes of a group are filled, giving six entered results.
const QStringList kGroupDone = {u"2"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s,
                                u"3"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s};

// Replacing the last value, for example with "-", leaves the group one box short of full.
QStringList withLast(QStringList values, const QString &last)
{
    values.last() = last;
    return values;
}

// Where a key press goes: a group's box, a semifinal box or a final box.
enum class Screen { GroupA, GroupB, Semifinals, Final };

// Each test starts from a copy of the tournament test data in "data". The ASSERT stops the test if
// that copy fails.
class KeystrokeTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
    }
};

// A key press used to be written as two changes, the box emptied and then its character, each
// evaluated and written at once. As one change it must leave exactly what those two left, with each
// file written once, straight to its final bytes, and the keys in one save.
TEST_F(KeystrokeTest, AKeyPressLeavesWhatItsTwoStepsLeftWithOneWriteOfEachFile)
{
    // One key press. Each case names the contents of the four results files and the starting keys,
    // the action taken beforehand, and the screen. It also gives the box index and the character
    // typed; an empty character is a deleting key.
    const struct
    {
        const char *what;
        QStringList groupA, groupB, semi, final;
        std::map<QString, QString> keys;
        std::function<void(Tournament &)> before; // what the user did first
        Screen screen;
        std::size_t box;
        QString typed;
    } cases[] = {
        {"a digit into an open group", QStringList(12, u"-"_s), QStringList(12, u"-"_s), QStringList(4, u"-"_s),
         QStringList(2, u"-"_s), {}, [](Tournament &t) { t.openGroupStage(); }, Screen::GroupA, 0, u"3"_s},
        {"the last group value locks", kGroupDone, withLast(kGroupDone, u"-"_s), QStringList(4, u"-"_s),
         QStringList(2, u"-"_s), {}, [](Tournament &t) { t.openGroupStage(); }, Screen::GroupB, 11, u"1"_s},
        {"the character the box shows, after an unlock, locks again", kGroupDone, kGroupDone,
         {u"2"_s, u"1"_s, u"0"_s, u"3"_s}, {u"1"_s, u"0"_s}, {{u"semi/p1w"_s, u"Mexico"_s}},
         [](Tournament &t) {
             t.openGroupStage();
             t.unlockGroupStage();
         },
         Screen::GroupA, 0, u"2"_s},
        {"\"-\" after an unlock opens the stage and clears the knockouts", kGroupDone, kGroupDone,
         {u"2"_s, u"1"_s, u"0"_s, u"3"_s}, {u"1"_s, u"0"_s},
         {{u"semi/p1w"_s, u"Mexico"_s}, {u"1/8/p1"_s, u"Mexico"_s}, {u"semi/complete"_s, u"Yes"_s}},
         [](Tournament &t) {
             t.openGroupStage();
             t.unlockGroupStage();
         },
         Screen::GroupA, 3, u"-"_s},
        {"a deleting key", kGroupDone, withLast(kGroupDone, u"-"_s), QStringList(4, u"-"_s), QStringList(2, u"-"_s),
         {}, [](Tournament &t) { t.openGroupStage(); }, Screen::GroupA, 0, QString()},
        {"the last semifinal value locks and names the winners", kGroupDone, kGroupDone,
         {u"2"_s, u"1"_s, u"0"_s, u"-"_s}, QStringList(2, u"-"_s), {},
         [](Tournament &t) { t.reachSemifinals(); }, Screen::Semifinals, 3, u"3"_s},
        {"a semifinal from 2-1 to 2-2 keeps its winner", kGroupDone, kGroupDone, {u"2"_s, u"1"_s, u"0"_s, u"3"_s},
         QStringList(2, u"-"_s), {{u"semi/p1w"_s, u"Mexico"_s}, {u"semi/p1l"_s, u"Germany"_s}},
         [](Tournament &t) {
             t.reachSemifinals();
             t.unlockSemifinals();
         },
         Screen::Semifinals, 1, u"2"_s},
        {"a final's winning goal names the champion", kGroupDone, kGroupDone, {u"2"_s, u"1"_s, u"0"_s, u"3"_s},
         {u"-"_s, u"1"_s}, {}, [](Tournament &t) { t.reachSemifinals(); }, Screen::Final, 0, u"3"_s},
    };
    for (const auto &c : cases) {
        // Each call builds a fresh store, so the two tournaments start from equal but separate
        // files and keys.
        const auto seeded = [&] {
            auto store = std::make_shared<MemoryStore>(appFolder());
            store->files = {{u"groupa.res"_s, lines(c.groupA)},
                            {u"groupb.res"_s, lines(c.groupB)},
                            {u"semi.res"_s, lines(c.semi)},
                            {u"fina.res"_s, lines(c.final)}};
            store->keys = c.keys;
            return store;
        };
        const auto twoSteps = seeded();
        const auto oneChange = seeded();
        Tournament stepwise(twoSteps);
        Tournament typed(oneChange);
        c.before(stepwise);
        c.before(typed);
        // The records are cleared after the preparatory action, so only the key press is measured.
        // Only the typing store's save count matters, so only that count is reset.
        twoSteps->writes.clear();
        oneChange->writes.clear();
        oneChange->saves = 0;

        // The two steps as they were: the emptying (unless the box is empty), then the character.
        std::vector<LockChange> stepChanges;
        // The emptying step runs only when the box holds something, and the character step only
        // when a character was typed. A delete on a filled box is therefore one step, and so is a
        // digit typed into an empty box.
        const auto stepsOf = [&](const ScoreText &current, auto change) {
            if (!current.isEmpty())
                change(QString());
            if (!c.typed.isEmpty())
                change(c.typed);
        };
        LockChange oneChangeLock = LockChange::None;
        if (c.screen == Screen::GroupA || c.screen == Screen::GroupB) {
            const QString letter = c.screen == Screen::GroupA ? u"a"_s : u"b"_s;
            const LoadedGroup group = stepwise.group(letter);
            GroupScores boxes = group.scores;
            stepsOf(boxes[c.box], [&](const QString &value) {
                boxes[c.box] = value;
                stepChanges.push_back(stepwise.changeGroupScores(letter, group.fixtures.teams, boxes).change);
            });
            // The shown boxes passed in are empty. The file's contents are expected to be what the
            // key press changes, as the second test shows.
            const GroupKeystroke keystroke =
                typed.typeGroupScore(letter, group.fixtures.teams, c.box, c.typed, GroupScores{});
            EXPECT_EQ(keystroke.scores, boxes) << c.what;
            EXPECT_TRUE(keystroke.failures.isEmpty()) << c.what;
            oneChangeLock = keystroke.change;
        } else if (c.screen == Screen::Semifinals) {
            SemifinalScores boxes;
            // The semifinal boxes are rebuilt from the two-step store's semi.res, which holds two
            // lines: home and away for each semifinal.
            const auto read = ResultsFile::read(*twoSteps, u"semi.res"_s, 2);
            boxes = {read[0].home, read[0].away, read[1].home, read[1].away};
            stepsOf(boxes[c.box], [&](const QString &value) {
                boxes[c.box] = value;
                stepChanges.push_back(stepwise.changeSemifinalScores(boxes).change);
            });
            const KnockoutKeystroke keystroke = typed.typeSemifinalScore(c.box, c.typed, {});
            EXPECT_EQ(keystroke.scores, std::vector<ScoreText>(boxes.begin(), boxes.end())) << c.what;
            oneChangeLock = keystroke.change;
        } else {
            // The final steps yield no lock change, so oneChangeLock stays None and stepChanges
            // stays empty for this screen.
            const FinalView view = stepwise.openFinal();
            FinalScores boxes = view.scores;
            stepsOf(boxes[c.box], [&](const QString &value) {
                boxes[c.box] = value;
                stepwise.changeFinalScores(view.finalists, boxes);
            });
            const KnockoutKeystroke keystroke = typed.typeFinalScore(typed.openFinal().finalists, c.box, c.typed, {});
            EXPECT_EQ(keystroke.scores, std::vector<ScoreText>(boxes.begin(), boxes.end())) << c.what;
        }

        EXPECT_EQ(oneChange->files, twoSteps->files) << c.what;
        EXPECT_EQ(oneChange->keys, twoSteps->keys) << c.what;
        // The two steps may report two lock changes, which are folded in order from default boxes.
        // The single change must reach the same box state when applied to default boxes.
        ScoreBoxes stepwiseBoxes;
        for (LockChange change : stepChanges)
            stepwiseBoxes = applied(stepwiseBoxes, change);
        EXPECT_EQ(applied(ScoreBoxes{}, oneChangeLock), stepwiseBoxes) << c.what;
        // Each file once, straight to what it holds in the end; the keys in at most one save.
        std::map<QString, int> writesOf;
        // A second write of any file fails. So does a write whose bytes differ from what the file
        // holds at the end.
        for (const auto &[name, bytes] : oneChange->writes) {
            EXPECT_EQ(++writesOf[name], 1) << c.what << ": " << name.toStdString() << " written again";
            EXPECT_EQ(bytes, oneChange->files[name]) << c.what << ": " << name.toStdString();
        }
        EXPECT_LE(oneChange->saves, 1) << c.what;
    }
}

TEST_F(KeystrokeTest, AKeyPressChangesOnlyItsBoxOnTopOfWhatTheFileHoldsNow)
{
    // Both group files start with every box at "-", and the shown boxes are read from them.
    auto store = std::make_shared<MemoryStore>(appFolder());
    store->files = {{u"groupa.res"_s, lines(QStringList(12, u"-"_s))}, {u"groupb.res"_s, lines(QStringList(12, u"-"_s))}};
    Tournament tournament(store);
    const LoadedGroup group = tournament.openGroupStage().shown;
    // Another program writes fixture 2's result while the boxes still show "-".
    store->files[u"groupa.res"_s] = lines({u"-"_s, u"-"_s, u"4"_s, u"4"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s,
                                           u"-"_s, u"-"_s, u"-"_s});
    // The boxes passed in still show "-" everywhere. Only box 0 takes the typed "1"; the other
    // boxes follow the file, so fixture 2 keeps its 4-4.
    const GroupKeystroke keystroke =
        tournament.typeGroupScore(u"a", group.fixtures.teams, 0, u"1"_s, group.scores);
    EXPECT_EQ(store->files[u"groupa.res"_s], lines({u"1"_s, u"-"_s, u"4"_s, u"4"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s,
                                                    u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
    EXPECT_EQ(keystroke.scores[2], u"4"_s);
    EXPECT_EQ(keystroke.table.standings()[2].points, 1) << "Greece drew 4-4";

    // With no file to follow, the boxes on screen are what the key press changes.
    store->files.erase(u"groupa.res"_s);
    // Once the file is erased, the shown boxes stand in for it, and only box 1 changes.
    GroupScores shown = keystroke.scores;
    const GroupKeystroke unreadable = tournament.typeGroupScore(u"a", group.fixtures.teams, 1, u"0"_s, shown);
    shown[1] = u"0"_s;
    EXPECT_EQ(unreadable.scores, shown);
}

} // namespace
} // namespace trophalia::test
