/*
 * Tests ContentLocation::choose, which picks the content folder from an optional command-line
 * folder and three places: the executable's folder, the installed content and the user's copy. On
 * first use of the user's copy, choose copies the installed content into it. The fixture lays
 * these out inside the test's folder. installContent fills the installed tree, and tree snapshots
 * a folder's entries with their bytes so that copies can be compared. besideUserFolder lists
 * leftovers next to the user's copy. Each test arranges files, calls choose, and checks folder,
 * found, failure, error and madeCopy.
 */
#include "support/fifowatch.h"
#include "support/isolatedtest.h"

#include "core/content/contentlocation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// An installed program's layout in the test's folder: prefix/bin, the sample content in
// prefix/share/trophalia/content, and the user's data folder home/.local/share.
class ContentLocationTest : public IsolatedTest
{
protected:
    QString bin() const { return appPath() + u"/prefix/bin"_s; }
    QString installed() const { return appPath() + u"/prefix/share/trophalia/content"_s; }
    QString dataHome() const { return appPath() + u"/home/.local/share"_s; }
    QString user() const { return dataHome() + u"/trophalia"_s; }
    // The aggregate order is executable folder, installed content, user copy.
    // ContentLocation::places() fills the same fields, userContent among them, from the
    // environment.
    ContentLocation::Places places() const { return {bin(), installed(), user()}; }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        QDir().mkpath(bin());
        QDir().mkpath(dataHome());
    }

    // A small content tree: fixture and results files, a nested folder, a hidden file and a
    // read-only one.
    void installContent() const
    {
        writeFile(u"prefix/share/trophalia/content/data/groupa.txt"_s, "\"Group A\"\r\n");
        writeFile(u"prefix/share/trophalia/content/data/groupa.res"_s, "\"-\",\"-\"\r\n");
        writeFile(u"prefix/share/trophalia/content/history/Los Inicios/text.txt"_s, "Texto\r\n");
        writeFile(u"prefix/share/trophalia/content/.hidden"_s, "h");
        const QString readOnly = writeFile(u"prefix/share/trophalia/content/FormShapefr.shp"_s, "shape");
        // The file is read-only for everyone, so the first-start test can check that its copy
        // becomes writable for the owner.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    // Every file below `root` with its bytes, and every folder (with an empty value).
    static QMap<QString, QByteArray> tree(const QString &root)
    {
        QMap<QString, QByteArray> entries;
        // Hidden and system entries are included, so a copy that drops .hidden fails the
        // comparison. Folders map to "<folder>", so an empty folder still shows as an entry, and a
        // file that cannot be opened maps to "<unreadable>".
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // Keys are relative to root, so trees under different roots compare equal when their
            // layout and bytes match.
            entries.insert(QDir(root).relativeFilePath(path),
                           it.fileInfo().isDir() ? QByteArray("<folder>") : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>")));
        }
        return entries;
    }

    // What the data folder holds besides the user's copy: leftovers of a copy.
    QStringList besideUserFolder() const
    {
        QStringList names = QDir(dataHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Anything left besides the user's copy is debris from a copy, such as a temporary or
        // partial folder.
        names.removeAll(u"trophalia"_s);
        return names;
    }
};

TEST_F(ContentLocationTest, ChoosesTheFolderByTheRuleInOrder)
{
    // Where indexes the expected array below, so Nowhere maps to an empty folder path.
    enum Where { Option, Executable, User, Nowhere };
    const struct {
        const char *name;
        std::optional<QString> option;
        bool executableHoldsContent;
        bool installedContent;
        Where expected;
    } cases[] = {
        {"the command line overrides the rest", u"chosen"_s, true, true, Option},
        {"a missing folder on the command line", u"missing"_s, false, true, Nowhere},
        {"content beside the executable", std::nullopt, true, true, Executable},
        {"a build folder without installed content", std::nullopt, false, false, Executable},
        {"an installed program", std::nullopt, false, true, User},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied test folder and rebuilds bin, the data home and the
        // chosen folder, so no case sees another case's files.
        QDir(appPath()).removeRecursively();
        QDir().mkpath(bin());
        QDir().mkpath(dataHome());
        QDir().mkpath(appPath() + u"/chosen"_s);
        if (c.executableHoldsContent)
            writeFile(u"prefix/bin/data/groupa.txt"_s, "x");
        if (c.installedContent)
            installContent();
        // The option is made absolute under the test folder. "missing" names a folder that is
        // never created.
        const std::optional<QString> option =
            c.option ? std::optional(appPath() + u'/' + *c.option) : std::nullopt;

        const ContentLocation location = ContentLocation::choose(option, places());

        const QString expected[] = {appPath() + u"/chosen"_s, bin(), user(), QString()};
        EXPECT_EQ(location.folder, expected[c.expected]);
        EXPECT_EQ(location.found(), c.expected != Nowhere) << location.error.toStdString();
        // Only a missing command-line folder fails. Its message must contain the exact path given.
        if (c.expected == Nowhere) {
            EXPECT_EQ(location.failure, ContentLocation::Failure::NotAFolder);
            EXPECT_TRUE(location.error.contains(*option)) << location.error.toStdString();
        }
        // This is checked in every case: the user's copy exists only when choose returned it, so
        // picking the option or executable folder never copies.
        EXPECT_EQ(QFileInfo::exists(user()), c.expected == User) << "the user's copy is made only when it is used";
    }
}

TEST_F(ContentLocationTest, FirstStartCopiesTheInstalledContentWholeAndLaterStartsKeepTheUsersFiles)
{
    installContent();
    // The test runs once with no user folder and once with an empty one. An empty folder must
    // still count as not yet copied.
    for (const bool emptyFolderBefore : {false, true}) {
        SCOPED_TRACE(emptyFolderBefore ? "an empty folder was there" : "nothing was there");
        QDir(user()).removeRecursively();
        if (emptyFolderBefore)
            QDir().mkpath(user());

        const ContentLocation first = ContentLocation::choose(std::nullopt, places());
        ASSERT_TRUE(first.found()) << first.error.toStdString();
        EXPECT_EQ(first.folder, user());
        EXPECT_TRUE(first.madeCopy);
        // The copy must hold data/groupa.txt, data/groupa.res, history/Los Inicios/text.txt,
        // .hidden and FormShapefr.shp with the same bytes, plus their folders.
        EXPECT_EQ(tree(user()), tree(installed()));
        EXPECT_TRUE(besideUserFolder().isEmpty()) << besideUserFolder().join(u", "_s).toStdString();
        // Files that are read-only where installed take results in the user's copy.
        EXPECT_TRUE(QFile::permissions(user() + u"/FormShapefr.shp"_s) & QFile::WriteOwner);

        // The user's results stay; nothing is copied again.
        QFile results(user() + u"/data/groupa.res"_s);
        ASSERT_TRUE(results.open(QIODevice::WriteOnly));
        results.write("\"2\",\"1\"\r\n");
        results.close();
        // A second choose finds the user folder already filled and keeps it. madeCopy is false and
        // the results written above survive.
        const ContentLocation second = ContentLocation::choose(std::nullopt, places());
        EXPECT_EQ(second.folder, user());
        EXPECT_FALSE(second.madeCopy);
        EXPECT_EQ(tree(user()).value(u"data/groupa.res"_s), "\"2\",\"1\"\r\n");
    }
}

TEST_F(ContentLocationTest, AFailedCopySaysWhatFailedAndLeavesNothingHalfMade)
{
    installContent();
    // The FIFO is held in an optional so the FIFO case can create it inside its lambda and the
    // loop can drop it before the next case.
    std::optional<FifoWatch> fifo;
    // The copy fails in four ways: a dangling link among the installed files, a FIFO there, a file
    // where the user folder goes, and a file at home/.local so the data folder cannot be made.
    const struct {
        const char *name;
        std::function<void()> arrange;
        QString named; // what the message names
    } cases[] = {
        {"an installed file cannot be read",
         [&] { QFile::link(installed() + u"/gone.txt"_s, installed() + u"/teams/broken.txt"_s); },
         installed() + u"/teams/broken.txt"_s},
        {"a FIFO stands among the installed files",
         [&] {
             fifo.emplace(installed() + u"/teams/anthem.mus"_s);
             ASSERT_TRUE(fifo->made());
         },
         installed() + u"/teams/anthem.mus"_s},
        {"a file stands where the copy goes",
         [&] { writeFile(u"home/.local/share/trophalia"_s, "mine"); },
         user() + u" is in the way"_s},
        {"the data folder cannot be made",
         [&] {
             QDir(appPath() + u"/home/.local"_s).removeRecursively();
             writeFile(u"home/.local"_s, "not a folder");
         },
         u"the folder "_s + dataHome()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(installed() + u"/teams"_s);
        c.arrange();

        const ContentLocation location = ContentLocation::choose(std::nullopt, places());

        // Every failure reports CopyFailed with an empty folder, and no user folder may remain.
        EXPECT_EQ(location.failure, ContentLocation::Failure::CopyFailed);
        EXPECT_TRUE(location.folder.isEmpty());
        EXPECT_TRUE(location.error.contains(c.named)) << location.error.toStdString();
        EXPECT_FALSE(QFileInfo(user()).isDir());
        // In the last case the data home cannot exist, so leftovers are looked for only when it is
        // a folder.
        if (QFileInfo(dataHome()).isDir()) {
            EXPECT_TRUE(besideUserFolder().isEmpty()) << besideUserFolder().join(u", "_s).toStdString();
        }

        // Set the scene back for the next case.
        if (fifo) {
            // Opening a FIFO for reading waits for a writer, so the copy must never open it.
            EXPECT_FALSE(fifo->opened());
            fifo.reset();
            QFile::remove(installed() + u"/teams/anthem.mus"_s);
        }
        // These removals undo every case's arrangement, including the files placed at home/.local
        // and at the user folder. Removing an entry that is absent does no harm.
        QFile::remove(installed() + u"/teams/broken.txt"_s);
        QFile::remove(appPath() + u"/home/.local"_s);
        QFile::remove(user());
        QDir().mkpath(dataHome());
    }
}

TEST_F(ContentLocationTest, TheUsersCopyFollowsTheDataFolderOfTheEnvironment)
{
    // Both variables are saved so they can be restored after the cases.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(appPath() + u"/home"_s));
    // An absolute XDG_DATA_HOME is used as it is. An empty or relative one falls back to
    // HOME/.local/share. trophalia is appended in either case.
    const struct {
        QByteArray dataHome;
        QString expected;
    } cases[] = {
        {QFile::encodeName(appPath() + u"/data"_s), appPath() + u"/data/trophalia"_s},
        {"", appPath() + u"/home/.local/share/trophalia"_s},
        {"relative/data", appPath() + u"/home/.local/share/trophalia"_s}, // not absolute: ignored
    };
    for (const auto &c : cases) {
        qputenv("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(ContentLocation::places().userContent, c.expected) << c.dataHome.toStdString();
    }
    qputenv("HOME", oldHome);
    // isNull tells an unset variable from one set to empty, so the original state comes back
    // exactly.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}

} // namespace
} // namespace trophalia::test
