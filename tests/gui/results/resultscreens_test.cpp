#include "resultwindowstest.h"

#include "gui/info/helpviewer.h"
#include "gui/results/finalscreen.h"
#include "gui/results/groupstagescreen.h"
#include "gui/results/semifinalscreen.h"
#include "gui/widgets/filefollower.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace trophalia::test {

// The result screens on a small tournament (tests/data/tournament): group A is Mexico, Japan,
// Greece, Argentina; group B is Brazil, Germany, Tunisia, Australia. The real screens are
// registered, the windows they open are stand-ins, and message boxes are answered by `answer`.
class ResultScreensTest : public ResultWindowsTest
{
protected:
    void SetUp() override;

    // Group results in which Mexico and Japan (A), Brazil and Germany (B) go through; the last
    // value of group B can be left out.
    void writeCompleteGroups(bool leaveLastOut = false);
    // A results file of the given values, two a line.
    void writeResults(const QString &fileName, const QStringList &values);

    // The screens' tournament over `store` instead of the files themselves; for windows created
    // after it.
    void useStore(std::shared_ptr<TournamentStore> store)
    {
        context.reset();
        tournament = std::make_unique<Tournament>(std::move(store));
        context = std::make_unique<ScreenContext>(ScreenContext{appFolder(), this->store(), navigator, hourDifference, *tournament});
        context->game = game.get();
    }

    QWidget *open(WindowName name) { return navigator.show(name); }
    QWidget *window(WindowName name) const { return navigator.window(name); }
};

void ResultScreensTest::SetUp()
{
    ResultWindowsTest::SetUp();
    ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
    for (const char *name : {"groupa.res", "groupb.res"})
        writeResults(QString::fromLatin1(name), QStringList(12, u"-"_s));
    writeResults(u"semi.res"_s, QStringList(4, u"-"_s));
    writeResults(u"fina.res"_s, QStringList(2, u"-"_s));

    navigator.registerWindow(Windows::GroupStage, [this] { return new GroupStageScreen(*context); });
    navigator.registerWindow(Windows::Semifinals, [this] { return new SemifinalScreen(*context); });
    navigator.registerWindow(Windows::Final, [this] { return new FinalScreen(*context); });
    navigator.registerWindow(Windows::HelpViewer, [this] { return new HelpViewer(*context); });
    navigator.registerWindow(Windows::MatchLauncher, [] { return new FakeLauncher; });
    navigator.registerWindow(Windows::StadiumDetail, [] { return new FakeStadium; }, Navigator::WhenOpen::CloseAndReopen);
}

void ResultScreensTest::writeCompleteGroups(bool leaveLastOut)
{
    // A: Mexico v Argentina, Greece v Japan, Japan v Argentina, Mexico v Greece, Japan v Mexico,
    // Argentina v Greece. B likewise with Brazil, Germany, Tunisia, Australia.
    const QStringList results = {u"2"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"0"_s,
                                 u"3"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s};
    writeResults(u"groupa.res"_s, results);
    QStringList b = results;
    if (leaveLastOut)
        b.last() = u"-"_s;
    writeResults(u"groupb.res"_s, b);
}

void ResultScreensTest::writeResults(const QString &fileName, const QStringList &values)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        bytes += '"' + values[i].toLatin1() + "\",\"" + values[i + 1].toLatin1() + "\"\r\n";
    writeFile(u"data/"_s + fileName, bytes);
}

namespace {

const QString kA = u"Group A"_s;

// The files themselves, with every results file's bytes recorded as they are written.
class RecordingStore : public FileTournamentStore
{
public:
    using FileTournamentStore::FileTournamentStore;

    bool writeFile(const QString &fileName, const QByteArray &bytes) override
    {
        written.emplace_back(fileName, bytes);
        return FileTournamentStore::writeFile(fileName, bytes);
    }

    std::vector<std::pair<QString, QByteArray>> written;
};

QByteArray clearedLines(int lines)
{
    return QByteArray("\"-\",\"-\"\r\n").repeated(lines);
}

// Where Tab goes from `widget`.
QWidget *nextTabStop(QWidget *widget)
{
    for (QWidget *next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(widget->window()))
            return next;
    }
    return nullptr;
}

QByteArray firstLine(const QByteArray &file)
{
    return file.left(file.indexOf("\r\n"));
}

TEST_F(ResultScreensTest, TypingAScoreWritesTheFileOnceAndTheTableFollowsAtOnce)
{
    const auto recording = std::make_shared<RecordingStore>(appFolder(), store());
    useStore(recording);
    open(Windows::GroupStage);
    ASSERT_EQ(label(Windows::GroupStage, u"Label1"_s), u"Mexico"_s);
    ASSERT_EQ(label(Windows::GroupStage, u"Label2"_s), u"Argentina"_s);
    QLineEdit *home = box(Windows::GroupStage, 1);
    ASSERT_EQ(home->text(), u"-"_s);
    for (int n = 1; n < 12; ++n)
        EXPECT_EQ(nextTabStop(box(Windows::GroupStage, n)), box(Windows::GroupStage, n + 1)) << "tab order at Text" << n;

    // Every state of the file that reached the disk: the key press goes from "-" straight to 3,
    // with no empty value in between that a kill could leave behind.
    const int topSlot = control<QLabel>(Windows::GroupStage, u"Label27"_s)->y();
    recording->written.clear();
    type(Windows::GroupStage, 1, u"3"_s);
    QList<QByteArray> written;
    for (const auto &[name, bytes] : recording->written) {
        if (name == u"groupa.res"_s)
            written << firstLine(bytes);
    }
    EXPECT_EQ(written, (QList<QByteArray>{"\"3\",\"-\""}));
    // Mexico (position 1) won against Argentina (position 4), whose away value is still "-".
    EXPECT_EQ(label(Windows::GroupStage, u"Label31"_s), u"3"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label51"_s), u"1"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label34"_s), u"0"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label54"_s), u"1"_s);

    type(Windows::GroupStage, 2, u"5"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label34"_s), u"3"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label46"_s), u"2"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label43"_s), u"-2"_s);
    // Argentina's row moves into the first slot, Mexico's below.
    EXPECT_EQ(control<QLabel>(Windows::GroupStage, u"Label30"_s)->y(), topSlot);
    EXPECT_EQ(control<QLabel>(Windows::GroupStage, u"Label34"_s)->y(), topSlot);
    EXPECT_GT(control<QLabel>(Windows::GroupStage, u"Label27"_s)->y(), topSlot);

    // A double quote cannot be kept by the file: the box stays empty, like the file.
    type(Windows::GroupStage, 1, u"\""_s);
    EXPECT_EQ(home->text(), QString());
    EXPECT_EQ(firstLine(readFile(u"data/groupa.res"_s)), "\"\",\"5\"");
}

TEST_F(ResultScreensTest, EachTableRowSaysWhatItsTeamNeedsAndFollowsEveryScore)
{
    // Group A after four matches: Mexico 3 points, Japan 4, Argentina 4, Greece 0; left are
    // 5 Japan v Mexico and 6 Argentina v Greece.
    writeResults(u"groupa.res"_s, {u"0"_s, u"2"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"0"_s, u"-"_s, u"-"_s,
                                   u"-"_s, u"-"_s});
    open(Windows::GroupStage);
    // The tool tips are markup (so that they wrap); what they show is their plain text.
    auto tip = [this](const QString &objectName) {
        return QTextDocumentFragment::fromHtml(control<QLabel>(Windows::GroupStage, objectName)->toolTip()).toPlainText();
    };
    // Mexico is position 1: its row is Image27, Label27, Label31 ...
    const QString mexico = u"Mexico: Needs a win against Japan; goals decide with a draw against Japan if Greece "
                           "beat Argentina"_s;
    EXPECT_EQ(tip(u"Label27"_s), mexico);
    EXPECT_EQ(tip(u"Label31"_s), mexico);
    EXPECT_EQ(tip(u"Image27"_s), mexico);
    EXPECT_EQ(tip(u"Label29"_s), u"Greece: Out whatever happens"_s);

    // Mexico win in Japan: 6 points, in the top two whatever Argentina and Greece do; Japan stay
    // on 4 with every goal in, and can only tie with Argentina if Greece win.
    type(Windows::GroupStage, 9, u"0"_s);
    type(Windows::GroupStage, 10, u"1"_s);
    EXPECT_EQ(tip(u"Label27"_s), u"Mexico: Through whatever happens"_s);
    EXPECT_EQ(tip(u"Label28"_s), u"Japan: Through on goals only, with Greece to beat Argentina"_s);
}

// A row's tool tip wraps at a readable width, and a team named like markup shows as written in
// it, as a stadium's name does in its tool tip.
TEST_F(ResultScreensTest, TableRowToolTipsWrapAtAReadableWidthAndShowNamesAsWritten)
{
    QByteArray group = readFile(u"data/groupa.txt"_s);
    group.replace("\"Mexico\"", "\"<b>Mexico</b>\"");
    group.replace("\"Estadio Azteca\"", "\"<img src=x.png>Azteca\"");
    writeFile(u"data/groupa.txt"_s, group);
    writeResults(u"groupa.res"_s, {u"0"_s, u"2"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"0"_s, u"-"_s, u"-"_s,
                                   u"-"_s, u"-"_s});
    QWidget *screen = open(Windows::GroupStage);
    ASSERT_NE(screen, nullptr);
    auto *row = control<QLabel>(Windows::GroupStage, u"Label27"_s);
    ASSERT_EQ(row->text(), u"<b>Mexico</b>"_s);
    const QString shown = QTextDocumentFragment::fromHtml(row->toolTip()).toPlainText();
    EXPECT_TRUE(shown.startsWith(u"<b>Mexico</b>: Needs a win against Japan"_s)) << shown.toStdString();

    QToolTip::showText(row->mapToGlobal(QPoint(4, 4)), row->toolTip(), row);
    QWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    }
    ASSERT_NE(tip, nullptr);
    const QFontMetrics metrics(tip->font());
    EXPECT_LE(tip->width(), 60 * metrics.averageCharWidth()) << "a tool tip " << tip->width() << " pixels wide";
    EXPECT_GE(tip->height(), 2 * metrics.lineSpacing()) << "the tool tip is not wrapped";
    QToolTip::hideText();

    // The stadium's tool tip shows the name as written too.
    const QString stadium = control<QLabel>(Windows::GroupStage, u"Label20"_s)->toolTip();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(stadium).toPlainText(), u"<img src=x.png>Azteca"_s) << stadium.toStdString();
}

TEST_F(ResultScreensTest, ChangingGroupsReloadsTheirFilesAndWritesNothing)
{
    writeCompleteGroups(true);
    const QByteArray groupA = readFile(u"data/groupa.res"_s);
    const QByteArray groupB = readFile(u"data/groupb.res"_s);
    // Only Mexico has a flag.
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    QImage(32, 24, QImage::Format_RGB32).save(&buffer, "PNG");
    writeFile(u"banderas/Mexico.gif"_s, picture);
    open(Windows::GroupStage);
    EXPECT_FALSE(control<QLabel>(Windows::GroupStage, u"Image1"_s)->pixmap().isNull());
    choose(Windows::GroupStage, u"Group B"_s);
    EXPECT_TRUE(control<QLabel>(Windows::GroupStage, u"Image1"_s)->pixmap().isNull()) << "Brazil has no flag: none is shown";
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group B"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label1"_s), u"Brazil"_s);
    EXPECT_EQ(box(Windows::GroupStage, 12)->text(), u"-"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label27"_s), u"Brazil"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label31"_s), u"9"_s);
    choose(Windows::GroupStage, kA);
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group A"_s);
    EXPECT_EQ(box(Windows::GroupStage, 7)->text(), u"3"_s);
    EXPECT_EQ(readFile(u"data/groupa.res"_s), groupA);
    EXPECT_EQ(readFile(u"data/groupb.res"_s), groupB);
}

TEST_F(ResultScreensTest, TheLastValueLocksAndAnUnlockLastsUntilTheNextChange)
{
    writeCompleteGroups(true);
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Group B"_s);
    auto *unlock = control<QWidget>(Windows::GroupStage, u"Command1"_s);
    EXPECT_TRUE(box(Windows::GroupStage, 12)->isEnabled());
    EXPECT_TRUE(unlock->isHidden());

    type(Windows::GroupStage, 12, u"1"_s);
    for (int n = 1; n <= 12; ++n)
        EXPECT_FALSE(box(Windows::GroupStage, n)->isEnabled()) << "Text" << n;
    EXPECT_FALSE(unlock->isHidden());
    EXPECT_FALSE(control<QWidget>(Windows::GroupStage, u"Label56"_s)->isHidden());
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);

    writeResults(u"semi.res"_s, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    answer = false;
    click(Windows::GroupStage, u"Command1"_s);
    ASSERT_EQ(messages.size(), 1);
    // It says that the typed semifinal results go.
    EXPECT_EQ(messages[0], u"Estas seguro que quieres destrabar los resultados?\nSe borraran los resultados de "
                           "semifinales."_s);
    EXPECT_FALSE(box(Windows::GroupStage, 1)->isEnabled());
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_NE(readFile(u"data/semi.res"_s), clearedLines(2));

    answer = true;
    click(Windows::GroupStage, u"Command1"_s);
    EXPECT_TRUE(box(Windows::GroupStage, 1)->isEnabled());
    EXPECT_TRUE(unlock->isHidden());
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), clearedLines(2));

    // The emptying of the next key press counts 24 again and locks; its character still enters.
    type(Windows::GroupStage, 3, u"2"_s);
    EXPECT_FALSE(box(Windows::GroupStage, 3)->isEnabled());
    EXPECT_EQ(box(Windows::GroupStage, 3)->text(), u"2"_s);
    EXPECT_EQ(readFile(u"data/groupb.res"_s).split('\n').value(1), "\"2\",\"1\"\r");
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
}

TEST_F(ResultScreensTest, ResetAsksAndOnYesClearsEveryResultAndWhatTheyDecided)
{
    writeCompleteGroups();
    writeResults(u"semi.res"_s, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    store().save(u"semi"_s, u"P1W"_s, u"Mexico"_s);
    store().save(u"fina"_s, u"P1"_s, u"Brazil"_s);
    open(Windows::GroupStage);
    // Complete results open locked.
    EXPECT_FALSE(box(Windows::GroupStage, 1)->isEnabled());
    EXPECT_FALSE(control<QWidget>(Windows::GroupStage, u"Command1"_s)->isHidden());

    answer = false;
    click(Windows::GroupStage, u"Command2"_s);
    EXPECT_EQ(messages, QStringList{u"Estas seguro que quieres resetear los resultados?"_s});
    EXPECT_TRUE(navigator.isOpen(Windows::GroupStage));
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_NE(readFile(u"data/groupa.res"_s), clearedLines(6));

    answer = true;
    click(Windows::GroupStage, u"Command2"_s);
    EXPECT_EQ(messages.value(2), u"Resultados Reseteados"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::GroupStage));
    for (const char *name : {"groupa.res", "groupb.res", "groupc.res", "grouph.res"})
        EXPECT_EQ(readFile(u"data/"_s + QLatin1StringView(name)), clearedLines(6)) << name;
    EXPECT_EQ(readFile(u"data/semi.res"_s), clearedLines(2));
    EXPECT_EQ(readFile(u"data/8vos.res"_s), clearedLines(8));
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"No"_s);
    // Nobody of the last run stays named.
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
}

TEST_F(ResultScreensTest, TheKnockoutScreensFollowTheGroupsToTheChampionAndAgreeWithAFreshTournament)
{
    writeCompleteGroups();
    store().save(u"Options"_s, u"WCpath"_s, u"/games/euro2004/installed"_s);
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Final Stage"_s);
    // The group stage screen stays open behind the knockout screens.
    EXPECT_TRUE(navigator.isOpen(Windows::GroupStage));
    EXPECT_TRUE(window(Windows::GroupStage)->isHidden());
    ASSERT_TRUE(navigator.isOpen(Windows::Semifinals));
    ASSERT_TRUE(navigator.isOpen(Windows::Final));
    EXPECT_EQ((QStringList{label(Windows::Semifinals, u"Label1"_s), label(Windows::Semifinals, u"Label2"_s),
                           label(Windows::Semifinals, u"Label3"_s), label(Windows::Semifinals, u"Label4"_s)}),
              (QStringList{u"Mexico"_s, u"Germany"_s, u"Japan"_s, u"Brazil"_s}));
    EXPECT_TRUE(box(Windows::Semifinals, 1)->isEnabled());
    EXPECT_FALSE(control<QWidget>(Windows::Semifinals, u"Image25"_s)->isHidden());
    EXPECT_FALSE(control<QWidget>(Windows::Semifinals, u"Image26"_s)->isHidden());
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), u"Mexico o Germany"_s);
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Japan o Brazil"_s);
    EXPECT_FALSE(box(Windows::Final, 1)->isEnabled());
    EXPECT_TRUE(control<QWidget>(Windows::Final, u"Image25"_s)->isHidden());

    type(Windows::Semifinals, 1, u"2"_s);
    type(Windows::Semifinals, 2, u"1"_s);
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"Mexico"_s);
    EXPECT_EQ(key(u"semi"_s, u"P1L"_s), u"Germany"_s);
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), u"Mexico"_s) << "the final is reopened after each change";
    type(Windows::Semifinals, 3, u"0"_s);
    type(Windows::Semifinals, 4, u"3"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Brazil"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"Japan"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_FALSE(box(Windows::Semifinals, 1)->isEnabled());
    EXPECT_FALSE(control<QWidget>(Windows::Semifinals, u"Command1"_s)->isHidden());
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Brazil"_s);
    EXPECT_TRUE(box(Windows::Final, 1)->isEnabled());
    EXPECT_FALSE(control<QWidget>(Windows::Final, u"Image25"_s)->isHidden());

    type(Windows::Final, 1, u"3"_s);
    type(Windows::Final, 2, u"1"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"Mexico"_s);
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), u"Congratulations Mexico, Trophalia Champions."_s);
    EXPECT_EQ(readFile(u"data/fina.res"_s), "\"3\",\"1\"\r\n");

    // What a fresh tournament on the same files and keys (as trophalia-cli opens it) shows.
    Tournament fresh(appFolder(), store());
    fresh.openGroupStage();
    fresh.openFinalStage();
    const SemifinalView semifinals = fresh.openSemifinals();
    const FinalView final = fresh.openFinal();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(label(Windows::Semifinals, u"Label"_s + QString::number(n)), semifinals.teams[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(box(Windows::Semifinals, n)->text(), semifinals.scores[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(semifinals.boxes, (ScoreBoxes{false, true}));
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), final.finalists[0]);
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), final.finalists[1]);
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), final.championLine);
    EXPECT_EQ(label(Windows::Final, u"st1"_s), final.slot.stadium);

    // The semifinals' unlock asks first (the final holds a result), keeps the semifinal results
    // and clears the final.
    click(Windows::Semifinals, u"Command1"_s);
    EXPECT_TRUE(box(Windows::Semifinals, 1)->isEnabled());
    EXPECT_EQ(readFile(u"data/fina.res"_s), clearedLines(1));
    EXPECT_EQ(box(Windows::Final, 1)->text(), u"-"_s);
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), QString());
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"Mexico"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_EQ(messages, QStringList{u"Estas seguro que quieres destrabar los resultados de semifinales? Se borraran los "
                                    "resultados de tercer puesto y final."_s});

    // "Group Stage" brings the kept screen back on group A and closes the knockout screens.
    choose(Windows::Semifinals, u"Group Stage"_s);
    EXPECT_FALSE(window(Windows::GroupStage)->isHidden());
    EXPECT_EQ(control<QComboBox>(Windows::GroupStage, u"Combo1"_s)->currentText(), kA);
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group A"_s);
    EXPECT_FALSE(navigator.isOpen(Windows::Semifinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Final));
}

TEST_F(ResultScreensTest, TheGroupStageShownAgainFromTheMenuClosesTheKnockoutScreens)
{
    writeCompleteGroups();
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Group B"_s);
    choose(Windows::GroupStage, u"Final Stage"_s);
    ASSERT_TRUE(navigator.isOpen(Windows::Semifinals));
    open(Windows::GroupStage);
    EXPECT_FALSE(window(Windows::GroupStage)->isHidden());
    EXPECT_FALSE(navigator.isOpen(Windows::Semifinals));
    EXPECT_FALSE(navigator.isOpen(Windows::Final));
    EXPECT_EQ(control<QComboBox>(Windows::GroupStage, u"Combo1"_s)->currentText(), kA);
    EXPECT_EQ(label(Windows::GroupStage, u"Label1"_s), u"Mexico"_s);
    EXPECT_EQ(static_cast<GroupStageScreen *>(window(Windows::GroupStage))->groupLetter(), u"a"_s);
}

TEST_F(ResultScreensTest, ALevelOrHalfEnteredFinalNamesNoChampion)
{
    writeCompleteGroups();
    writeResults(u"semi.res"_s, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    for (const auto &[name, value] : {std::pair{u"P1W"_s, u"Mexico"_s}, std::pair{u"P2W"_s, u"Brazil"_s},
                                      std::pair{u"Complete"_s, u"Yes"_s}})
        store().save(u"semi"_s, name, value);
    store().save(u"fina"_s, u"P1"_s, u"Uruguay"_s);
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Final Stage"_s);
    ASSERT_TRUE(box(Windows::Final, 1)->isEnabled());

    type(Windows::Final, 1, u"1"_s);
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), QString());
    type(Windows::Final, 2, u"1"_s);
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), QString());
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s) << "a level final crowns nobody";
    EXPECT_EQ(readFile(u"data/fina.res"_s), "\"1\",\"1\"\r\n");
}

// The finalists' names keep a clear space from the scores' frame between them, also at their
// longest.
TEST_F(ResultScreensTest, TheFinalistsNamesKeepClearOfTheScoreFrame)
{
    store().save(u"semi"_s, u"P1W"_s, u"Bosnia and Herzegovina"_s);
    store().save(u"semi"_s, u"P2W"_s, u"Trinidad and Tobago"_s);
    QWidget *final = open(Windows::Final);
    ASSERT_NE(final, nullptr);
    const QRect frame = control<QWidget>(Windows::Final, u"Shape4"_s)->geometry();
    const QRect first = control<QLabel>(Windows::Final, u"Label1"_s)->geometry();
    const QRect second = control<QLabel>(Windows::Final, u"Label2"_s)->geometry();
    EXPECT_GE(frame.left() - first.right() - 1, 8) << "first finalist at " << first.right();
    EXPECT_GE(second.left() - frame.right() - 1, 8) << "second finalist at " << second.left();
    EXPECT_EQ(first.top(), second.top());
    for (const char *box : {"Text1", "Text2"})
        EXPECT_TRUE(frame.contains(control<QWidget>(Windows::Final, QString::fromLatin1(box))->geometry())) << box;
}

// Every label of `window` that shows a text shows it as written, never as markup.
void expectPlainTextLabels(QWidget *window)
{
    ASSERT_NE(window, nullptr);
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << window->objectName().toStdString() << " " << label->objectName().toStdString();
        }
    }
}

// A name from content that looks like markup shows as written once it is a stored finalist: no
// picture from an <img> on the final screen, nor anywhere else.
TEST_F(ResultScreensTest, StoredNamesThatLookLikeMarkupShowAsWritten)
{
    const QString picture = u"<img src=x.png>"_s;
    QByteArray group = readFile(u"data/groupa.txt"_s);
    group.replace("\"Mexico\"", "\"" + picture.toLatin1() + "\"");
    writeFile(u"data/groupa.txt"_s, group);
    writeCompleteGroups();
    writeResults(u"semi.res"_s, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Final Stage"_s);
    ASSERT_NE(window(Windows::Final), nullptr);
    // The final names the first semifinal's pair until its winner is known: the name as written.
    EXPECT_TRUE(label(Windows::Final, u"Label1"_s).startsWith(picture)) << label(Windows::Final, u"Label1"_s).toStdString();
    for (const WindowName name : {Windows::GroupStage, Windows::Semifinals, Windows::Final})
        expectPlainTextLabels(window(name));
}

TEST_F(ResultScreensTest, AnIncompleteGroupStageClosesTheSemifinalsAndTheFinal)
{
    writeCompleteGroups(true);
    writeResults(u"semi.res"_s, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    writeResults(u"fina.res"_s, {u"3"_s, u"1"_s});
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        store().save(u"semi"_s, QString::fromUtf16(name), u"Mexico"_s);
    store().save(u"Options"_s, u"WCpath"_s, u"/games/euro2004/installed"_s);
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Final Stage"_s);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(box(Windows::Semifinals, n)->text(), u"-"_s) << "Text" << n;
        EXPECT_FALSE(box(Windows::Semifinals, n)->isEnabled()) << "Text" << n;
    }
    EXPECT_TRUE(control<QWidget>(Windows::Semifinals, u"Command1"_s)->isHidden());
    EXPECT_EQ(readFile(u"data/semi.res"_s), clearedLines(2));
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"<absent>"_s);
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), u"Winner Semifinal 1"_s);
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Winner Semifinal 2"_s);
    EXPECT_EQ(box(Windows::Final, 1)->text(), u"-"_s);
    EXPECT_FALSE(box(Windows::Final, 1)->isEnabled());
    EXPECT_TRUE(control<QWidget>(Windows::Final, u"Image25"_s)->isHidden());
}

TEST_F(ResultScreensTest, LaunchButtonsFollowTheStoredGameFolderAndHandTheMatchOn)
{
    const struct
    {
        QString stored;
        bool shown;
        QString handed;
    } cases[] = {
        {u"/home/ana/.wine/drive_c/EURO 2004/installed"_s, true, u"/home/ana/.wine/drive_c/EURO 2004"_s},
        {u"C:\\G"_s, true, u"C:\\G"_s},
        {QString(), false, QString()},
    };
    for (const auto &c : cases) {
        store().save(u"Options"_s, u"WCpath"_s, c.stored);
        navigator.close(Windows::GroupStage);
        navigator.close(Windows::MatchLauncher);
        open(Windows::GroupStage);
        for (int n = 19; n <= 24; ++n)
            EXPECT_EQ(!control<QWidget>(Windows::GroupStage, u"Image"_s + QString::number(n))->isHidden(), c.shown) << n;
        if (!c.shown)
            continue;
        click(Windows::GroupStage, u"Image22"_s);
        auto *launcher = navigator.window<FakeLauncher>(Windows::MatchLauncher);
        ASSERT_NE(launcher, nullptr);
        ASSERT_TRUE(launcher->fixture);
        // Fixture 4: Mexico v Greece at the Olympiastadion, 17/06 15:30 in tournament time.
        EXPECT_EQ(launcher->fixture->homeTeam, u"Mexico"_s);
        EXPECT_EQ(launcher->fixture->awayTeam, u"Greece"_s);
        EXPECT_EQ(launcher->fixture->stadium, u"Olympiastadion"_s);
        EXPECT_EQ(launcher->fixture->kickOffHour, u"15"_s);
        EXPECT_EQ(launcher->fixture->gameFolder, c.handed);
    }
}

TEST_F(ResultScreensTest, AFixtureRowOpensItsReportAndItsStadium)
{
    open(Windows::GroupStage);
    click(Windows::GroupStage, u"Image13"_s);
    EXPECT_EQ(messages, QStringList{u"You don\u00b4t have info of this match\nDownload it from www.zindaro.example"_s});
    click(Windows::GroupStage, u"Label21"_s);
    auto *stadium = navigator.window<FakeStadium>(Windows::StadiumDetail);
    ASSERT_NE(stadium, nullptr);
    ASSERT_TRUE(stadium->stadium);
    EXPECT_EQ(stadium->stadium->stadiumCity, u"Est\u00e1dio do Maracan\u00e3"_s);
}

TEST_F(ResultScreensTest, KickOffsAreShownInLocalTimeAndFollowTheHourDifference)
{
    open(Windows::GroupStage);
    // Fixture 1 kicks off on 12/06 at 20:00, fixture 6 on 21/06 at 23:00.
    EXPECT_EQ(label(Windows::GroupStage, u"Label14"_s), u"12/06 20:00"_s);
    hourDifference.setValue(5);
    EXPECT_EQ(label(Windows::GroupStage, u"Label14"_s), u"13/06 01:00"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label19"_s), u"22/06 04:00"_s);
    hourDifference.setValue(-3);
    EXPECT_EQ(label(Windows::GroupStage, u"Label14"_s), u"12/06 17:00"_s);
}

TEST_F(ResultScreensTest, MissingOrMalformedFilesLeaveUsableScreens)
{
    QFile::remove(appPath() + u"/data/groupa.txt"_s);
    QFile::remove(appPath() + u"/data/groupa.res"_s);
    writeFile(u"data/groupb.txt"_s, QByteArray("\"only a caption\"\r\n\0\xff,,\"", 22));
    QFile::remove(appPath() + u"/data/semi.txt"_s);
    QFile::remove(appPath() + u"/data/fina.txt"_s);
    open(Windows::GroupStage);
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group "_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label1"_s), QString());
    EXPECT_EQ(label(Windows::GroupStage, u"Label14"_s), QString());
    EXPECT_EQ(box(Windows::GroupStage, 1)->text(), u"-"_s);
    type(Windows::GroupStage, 1, u"1"_s);
    EXPECT_EQ(firstLine(readFile(u"data/groupa.res"_s)), "\"1\",\"-\"");
    choose(Windows::GroupStage, u"Group B"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label13"_s), u"Group n"_s);
    choose(Windows::GroupStage, u"Final Stage"_s);
    ASSERT_TRUE(navigator.isOpen(Windows::Semifinals));
    EXPECT_EQ(label(Windows::Semifinals, u"st1"_s), QString());
    EXPECT_EQ(label(Windows::Semifinals, u"Tim2"_s), QString());
    ASSERT_TRUE(navigator.isOpen(Windows::Final));
    EXPECT_EQ(label(Windows::Final, u"Tim1"_s), QString());
    EXPECT_EQ(messages, QStringList());
}

TEST_F(ResultScreensTest, AResultsFileThatCannotBeWrittenKeepsTheBoxAndIsToldOnce)
{
    // Something that is not a file stands where the results file should be written.
    QFile::remove(appPath() + u"/data/groupa.res"_s);
    ASSERT_TRUE(QDir().mkpath(appPath() + u"/data/groupa.res"_s));
    open(Windows::GroupStage);
    EXPECT_EQ(messages, QStringList());
    type(Windows::GroupStage, 1, u"3"_s);
    EXPECT_EQ(box(Windows::GroupStage, 1)->text(), u"3"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Results cannot be saved: could not write data\\groupa.res"_s)) << messages[0].toStdString();
    type(Windows::GroupStage, 2, u"1"_s);
    EXPECT_EQ(box(Windows::GroupStage, 2)->text(), u"1"_s);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(label(Windows::GroupStage, u"Label31"_s), u"3"_s) << "the table still follows the boxes";
}

// Another program (trophalia-cli, a second copy) writing while the screens are open.

// A second program on the same folder and settings, typing as the program does.
GroupKeystroke typedElsewhere(const AppFolder &folder, QStringView letter, std::size_t box, const QString &typed)
{
    Tournament other(folder, SettingsStore());
    const LoadedGroup group = other.loadGroup(letter);
    return other.typeGroupScore(letter, group.fixtures.teams, box, typed, group.scores);
}

// The reloads a screen's file follower tells.
std::unique_ptr<QSignalSpy> reloadsOf(QWidget *window)
{
    auto *follower = window ? window->findChild<FileFollower *>() : nullptr;
    EXPECT_NE(follower, nullptr) << "the screen follows no files";
    return follower ? std::make_unique<QSignalSpy>(follower, &FileFollower::changed) : nullptr;
}

TEST_F(ResultScreensTest, AResultTypedElsewhereAppearsWithinASecondAndTheNextKeyPressKeepsIt)
{
    open(Windows::GroupStage);
    ASSERT_EQ(box(Windows::GroupStage, 3)->text(), u"-"_s);
    // Fixture 2, Greece v Japan, 4-4 typed by another program.
    typedElsewhere(appFolder(), u"a", 2, u"4"_s);
    typedElsewhere(appFolder(), u"a", 3, u"4"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box(Windows::GroupStage, 4)->text() == u"4"_s; }, 1000));
    EXPECT_EQ(box(Windows::GroupStage, 3)->text(), u"4"_s);
    // The table and its tool tips follow: Greece (position 3) and Japan have a point each.
    EXPECT_EQ(label(Windows::GroupStage, u"Label33"_s), u"1"_s);
    EXPECT_EQ(label(Windows::GroupStage, u"Label32"_s), u"1"_s);

    // A result written while the screen has not looked yet is kept too: the key press reads the
    // file first and changes only its own box.
    typedElsewhere(appFolder(), u"a", 4, u"2"_s);
    type(Windows::GroupStage, 1, u"3"_s);
    const GroupScores stored = ResultsFile::readGroup(appFolder(), u"a");
    EXPECT_EQ(stored[0], u"3"_s);
    EXPECT_EQ(stored[2], u"4"_s);
    EXPECT_EQ(stored[3], u"4"_s);
    EXPECT_EQ(stored[4], u"2"_s);
    EXPECT_EQ(box(Windows::GroupStage, 5)->text(), u"2"_s) << "the key press shows what the file held";
}

TEST_F(ResultScreensTest, TheScreensOwnWritesCauseNoReloadAndAnUnlockLasts)
{
    writeCompleteGroups();
    open(Windows::GroupStage);
    const auto reloads = reloadsOf(window(Windows::GroupStage));
    ASSERT_TRUE(reloads);
    ASSERT_FALSE(box(Windows::GroupStage, 1)->isEnabled());
    click(Windows::GroupStage, u"Command1"_s);
    ASSERT_TRUE(box(Windows::GroupStage, 1)->isEnabled());
    QTest::qWait(2 * FileFollower::kSettleMs + 200);
    EXPECT_EQ(reloads->count(), 0) << "the unlock's own writes";
    EXPECT_TRUE(box(Windows::GroupStage, 1)->isEnabled()) << "the unlock lasts";

    // Another program's change is followed, and the unlock still lasts: the count is still 24.
    writeResults(u"fina.res"_s, {u"1"_s, u"0"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return reloads->count() > 0; }, 1000));
    EXPECT_TRUE(box(Windows::GroupStage, 1)->isEnabled());
    EXPECT_TRUE(control<QWidget>(Windows::GroupStage, u"Command1"_s)->isHidden());

    // The next key press locks again; its own writes reload nothing.
    const int before = static_cast<int>(reloads->count());
    type(Windows::GroupStage, 1, u"2"_s);
    EXPECT_FALSE(box(Windows::GroupStage, 1)->isEnabled());
    QTest::qWait(2 * FileFollower::kSettleMs + 200);
    EXPECT_EQ(reloads->count(), before);

    // Another program bringing the count below 24 opens the boxes.
    typedElsewhere(appFolder(), u"b", 0, u"-"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box(Windows::GroupStage, 1)->isEnabled(); }, 1000));
    EXPECT_TRUE(control<QWidget>(Windows::GroupStage, u"Command1"_s)->isHidden());
    EXPECT_EQ(messages, QStringList{u"Estas seguro que quieres destrabar los resultados?"_s});
}

TEST_F(ResultScreensTest, TheKnockoutScreensFollowResultsTypedElsewhere)
{
    writeCompleteGroups();
    open(Windows::GroupStage);
    choose(Windows::GroupStage, u"Final Stage"_s);
    ASSERT_TRUE(navigator.isOpen(Windows::Final));
    const QByteArray groupsBefore = readFile(u"data/groupa.res"_s) + readFile(u"data/groupb.res"_s);

    // The semifinals typed by another program: the semifinals screen locks, the final opens.
    {
        Tournament other(appFolder(), SettingsStore());
        other.reachSemifinals();
        const SemifinalScores scores = {u"2"_s, u"1"_s, u"0"_s, u"3"_s};
        for (std::size_t b = 0; b < scores.size(); ++b)
            other.typeSemifinalScore(b, scores[b], {});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box(Windows::Semifinals, 1)->isEnabled(); }, 1000));
    EXPECT_EQ(box(Windows::Semifinals, 4)->text(), u"3"_s);
    EXPECT_FALSE(control<QWidget>(Windows::Semifinals, u"Command1"_s)->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box(Windows::Final, 1)->isEnabled(); }, 1000));
    EXPECT_EQ(label(Windows::Final, u"Label1"_s), u"Mexico"_s);
    EXPECT_EQ(label(Windows::Final, u"Label2"_s), u"Brazil"_s);

    // The final typed elsewhere names the champion on screen.
    {
        Tournament other(appFolder(), SettingsStore());
        other.reachSemifinals();
        const Finalists finalists = other.openFinal().finalists;
        other.typeFinalScore(finalists, 0, u"3"_s, {});
        other.typeFinalScore(finalists, 1, u"1"_s, {});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !label(Windows::Final, u"Label3"_s).isEmpty(); }, 1000));
    EXPECT_EQ(label(Windows::Final, u"Label3"_s), u"Congratulations Mexico, Trophalia Champions."_s);
    EXPECT_EQ(box(Windows::Final, 2)->text(), u"1"_s);
    // Reloads write nothing.
    EXPECT_EQ(readFile(u"data/fina.res"_s), "\"3\",\"1\"\r\n");
    EXPECT_EQ(readFile(u"data/groupa.res"_s) + readFile(u"data/groupb.res"_s), groupsBefore);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(ResultScreensTest, EveryDifferentSaveFailureIsToldAndOneThatComesBackToo)
{
    open(Windows::GroupStage);
    // Something that is not a file stands where a results file is written.
    const auto block = [&](const QString &name) {
        QFile::remove(appPath() + u"/data/"_s + name);
        ASSERT_TRUE(QDir().mkpath(appPath() + u"/data/"_s + name));
    };
    const auto unblock = [&](const QString &name) { ASSERT_TRUE(QDir().rmdir(appPath() + u"/data/"_s + name)); };
    block(u"groupa.res"_s);
    type(Windows::GroupStage, 1, u"3"_s);
    ASSERT_EQ(messages.size(), 1);
    type(Windows::GroupStage, 2, u"1"_s);
    EXPECT_EQ(messages.size(), 1) << "the same failure, while it lasts, is told once";

    // The semifinals' file too, which the open stage clears at every key press: a different
    // failure, told at once.
    block(u"semi.res"_s);
    type(Windows::GroupStage, 3, u"2"_s);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(u"data\\semi.res"_s)) << messages[1].toStdString();

    // Both mended, a key press is saved; the failure coming back afterwards is told again.
    unblock(u"groupa.res"_s);
    unblock(u"semi.res"_s);
    type(Windows::GroupStage, 4, u"0"_s);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(ResultsFile::readGroup(appFolder(), u"a")[3], u"0"_s);
    block(u"groupa.res"_s);
    type(Windows::GroupStage, 5, u"1"_s);
    EXPECT_EQ(messages.size(), 3);
}

TEST_F(ResultScreensTest, TheHelpButtonShowsTheScheduleHelpUnlessTheViewerIsOpen)
{
    writeFile(u"help/schedule.txt"_s, "\r\n\r\nA\r\n\r\nB\r\n");
    writeFile(u"help/credits.txt"_s, "Made here\r\n");
    open(Windows::GroupStage);
    click(Windows::GroupStage, u"Command3"_s);
    ASSERT_TRUE(navigator.isOpen(Windows::HelpViewer));
    EXPECT_EQ(label(Windows::HelpViewer, u"Label1"_s), u"Ayuda del Fixture"_s);
    EXPECT_EQ(control<QPlainTextEdit>(Windows::HelpViewer, u"Text1"_s)->toPlainText(), u"A\n\nB"_s);

    // With the credits open, the help button only brings them forward.
    navigator.close(Windows::HelpViewer);
    navigator.show(Windows::HelpViewer, {.topic = u"credits"_s, .title = u"Trophalia Ririzo Credits"_s});
    click(Windows::GroupStage, u"Command3"_s);
    EXPECT_EQ(label(Windows::HelpViewer, u"Label1"_s), u"Trophalia Ririzo Credits"_s);
    EXPECT_EQ(control<QPlainTextEdit>(Windows::HelpViewer, u"Text1"_s)->toPlainText(), u"Made here"_s);
}

} // namespace

} // namespace trophalia::test
