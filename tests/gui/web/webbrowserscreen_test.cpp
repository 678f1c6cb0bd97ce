// The web links browser with the real browser engine, on pages the test serves itself.
#include "support/screentest.h"

#include "localsite.h"

#include "core/web/websites.h"
#include "gui/web/webbrowserscreen.h"
#include "gui/web/webengineloader.h"
#include "gui/widgets/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Bound in milliseconds for every wait on the real engine: page loads, load signals and server
// requests.
constexpr int kLoadTimeout = 30000;

// Stands in for the main menu: the browser takes its icon.
class FakeMenu : public QWidget, public MenuServices
{
public:
    FakeMenu()
    {
        // A distinct solid-colour icon, so the browser's icon can be compared pixel for pixel with
        // the menu's.
        QPixmap picture(16, 16);
        picture.fill(QColor(12, 200, 34));
        setWindowIcon(QIcon(picture));
    }
    // The remaining services are inert stubs; the browser tests only need the icon.
    QPixmap backgroundPicture() const override { return {}; }
    MoviePlayer *musicPlayer() const override { return nullptr; }
    QString music() const override { return u"Enabled"_s; }
    void setMusic(const QString &) override {}
    bool musicSwitchOn() const override { return true; }
    void refreshBanner() override {}
};

// The browser engine's processes started by this program.
int engineProcesses()
{
    // Counts, on Linux through /proc, the processes whose parent is this test and whose stat line
    // mentions QtWebEngine.
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QByteArray line = stat.readAll();
        // The command name is in parentheses and may hold spaces, so fields are split after the
        // last ')'. For example, in "42 (QtWebEngineProc) S 17 …", the text after ") " gives
        // fields[0] = "S" and fields[1] = "17", the parent pid.
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // Only direct children are counted, so engine processes of other programs are ignored.
        if (fields.value(1) == self.toLatin1() && line.contains("QtWebEngine"))
            ++count;
    }
    return count;
}

class WebBrowserTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(site.isListening());
        // The browser takes its icon from the context's menu, so the fake menu must be set before
        // any browser is built.
        context->menu = &menu;
        navigator.registerWindow(Windows::WebBrowser, [this] { return new WebBrowserScreen(*context); });
        answer = false;
    }

    WebBrowserScreen *openBrowser(const QString &address)
    {
        // The address travels in the request, which the browser takes when it opens.
        auto *browser = qobject_cast<WebBrowserScreen *>(navigator.show(Windows::WebBrowser, {.address = address}));
        EXPECT_NE(browser, nullptr);
        return browser;
    }

    // The engine's view is driven through its properties: the program does not link the engine.
    static QUrl url(const QWidget *view) { return view->property("url").toUrl(); }

    // Waits until the view shows the page of `path` (the page's title is the path's name).
    static bool showsPage(QWidget *view, const QString &path)
    {
        // LocalSite titles each page after its path, so a matching title means the served page has
        // arrived, not only that the URL changed.
        return QTest::qWaitFor(
            [&] { return url(view).path() == path && view->property("title").toString() == path.mid(1); },
            kLoadTimeout);
    }

    static void typeAddress(QLineEdit *box, const QString &address)
    {
        // Select-all plus Backspace empties the box, so the typed address replaces any previous
        // text, and Return submits it.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, address);
        QTest::keyClick(box, Qt::Key_Return);
    }

    LocalSite site;
    FakeMenu menu;
};

TEST_F(WebBrowserTest, OpensOnTheHandedAddressAndBrowsesWithTheAddressBoxBackForwardAndStop)
{
    // The engine starts with the browser, not before.
    EXPECT_EQ(engineProcesses(), 0);
    const QString start = site.host() + u"/start"_s;
    WebBrowserScreen *browser = openBrowser(start);
    ASSERT_NE(browser, nullptr);
    QWidget *view = control<QWidget>(browser, "wb1");
    QLineEdit *addressBox = control<QLineEdit>(browser, "Text1");
    ASSERT_TRUE(view && addressBox);
    // Asserted before any view checks; without an engine, the property-based checks below would be
    // meaningless.
    ASSERT_TRUE(browser->hasEngine());
    EXPECT_TRUE(view->inherits("QWebEngineView"));
    EXPECT_EQ(browser->windowTitle(), u"TROPHALIA CENTER"_s);
    EXPECT_EQ(browser->windowIcon().pixmap(16).toImage(), menu.windowIcon().pixmap(16).toImage());
    EXPECT_EQ(addressBox->text(), start);
    ASSERT_TRUE(showsPage(view, u"/start"_s));
    EXPECT_GT(engineProcesses(), 0);

    // Back and forward with nothing to go to do nothing.
    QTest::mouseClick(control<PictureButton>(browser, "Image68"), Qt::LeftButton);
    QTest::mouseClick(control<PictureButton>(browser, "Image69"), Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_EQ(url(view).path(), u"/start"_s);

    // Enter sends the view to the address as typed; the box keeps it as typed.
    const QString two = site.host() + u"/two"_s;
    // The address is typed without a scheme, and the box keeps it in that form.
    typeAddress(addressBox, two);
    ASSERT_TRUE(showsPage(view, u"/two"_s));
    EXPECT_EQ(addressBox->text(), two);

    QTest::mouseClick(control<PictureButton>(browser, "Image68"), Qt::LeftButton);
    EXPECT_TRUE(showsPage(view, u"/start"_s));
    QTest::mouseClick(control<PictureButton>(browser, "Image69"), Qt::LeftButton);
    EXPECT_TRUE(showsPage(view, u"/two"_s));

    // A page that never finishes loading stops on Stop.
    QSignalSpy finished(view, SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(finished.isValid());
    typeAddress(addressBox, site.host() + u"/slow"_s);
    // Waits until the server has seen /slow, then gives the view 300 ms to prove it has not
    // finished loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.requests().contains(u"/slow"_s); }, kLoadTimeout));
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 0) << "the slow page is still loading";
    // Image80 ends the load, and loadFinished then reports false.
    QTest::mouseClick(control<PictureButton>(browser, "Image80"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kLoadTimeout));
    EXPECT_FALSE(finished.last().at(0).toBool());

    // An address nobody answers shows the view's own error page, and no message.
    QTcpServer closed;
    // Listening and then closing yields a local port that now refuses connections.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = u"127.0.0.1:"_s + QString::number(closed.serverPort()) + u"/gone"_s;
    closed.close();
    finished.clear();
    typeAddress(addressBox, refused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, kLoadTimeout));
    EXPECT_FALSE(finished.last().at(0).toBool());
    EXPECT_EQ(addressBox->text(), refused);
    // messages is the fixture's record of shown messages; a refused address must add none.
    EXPECT_TRUE(messages.isEmpty());
}

// Tab goes through the lists, back, forward, stop, the address and the page, each named for a
// screen reader; Escape does what the title bar's close does.
TEST_F(WebBrowserTest, TabGoesThroughNamedControlsAndEscapeCloses)
{
    WebBrowserScreen *browser = openBrowser(site.host() + u"/start"_s);
    ASSERT_NE(browser, nullptr);
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    QWidget *at = control<QWidget>(browser, "Combo2");
    at->setFocus(Qt::TabFocusReason);
    QStringList order;
    // Records six stops, starting at Combo2. Focus may land inside a control's child, so the loop
    // climbs to the browser's direct child before recording it.
    for (int i = 0; i < 6; ++i) {
        order << at->objectName();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(at);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << at->objectName().toStdString();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        while (at != nullptr && at->parentWidget() != browser)
            at = at->parentWidget();
        ASSERT_NE(at, nullptr);
    }
    EXPECT_EQ(order, (QStringList{u"Combo2"_s, u"Combo1"_s, u"Image68"_s, u"Image69"_s, u"Image80"_s, u"Text1"_s}));
    // Escape is sent to whatever holds focus, and must close the browser through the navigator.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(navigator.isOpen(Windows::WebBrowser));
}

TEST_F(WebBrowserTest, PresetListsPutTheirAddressesInTheBoxAndOpenThem)
{
    // Every site pointed at the local server, in the forms of the built-in addresses.
    SettingsStore settings = store();
    const QString host = site.host();
    const struct
    {
        WebSite site;
        QString stored;
    } sites[] = {
        {WebSite::Zindaro, host + u"/zindaro"_s},
        {WebSite::DownloadZone, host + u"/downloads"_s},
        {WebSite::Sister, host + u"/sister"_s},
        {WebSite::FirstSubSite, u"http://"_s + host + u"/skins"_s},
        {WebSite::SecondSubSite, u"http://"_s + host + u"/patches"_s},
        {WebSite::Forums, u"http://"_s + host + u"/forums"_s},
        {WebSite::Organiser, u"http://"_s + host + u"/organiser"_s},
    };
    for (const auto &s : sites)
        ASSERT_TRUE(settings.save(QString(WebSites::kSection), WebSites::settingsKey(s.site), s.stored));
    // This setting renames the sister entry, which then appears third in the maker's list.
    settings.save(QString(WebSites::kSection), u"SisterName"_s, u"Sister Site"_s);

    WebBrowserScreen *browser = openBrowser(host + u"/start"_s);
    ASSERT_NE(browser, nullptr);
    QWidget *view = control<QWidget>(browser, "wb1");
    QLineEdit *addressBox = control<QLineEdit>(browser, "Text1");
    QComboBox *makerSites = control<QComboBox>(browser, "Combo1");
    QComboBox *organiserSites = control<QComboBox>(browser, "Combo2");
    ASSERT_TRUE(view && addressBox && makerSites && organiserSites);
    EXPECT_EQ(makerSites->placeholderText(), u"Choose Site"_s);
    EXPECT_EQ(organiserSites->placeholderText(), u"Choose Site"_s);
    // Six maker sites go into Combo1; the organiser's site is alone in Combo2.
    ASSERT_EQ(makerSites->count(), 6);
    ASSERT_EQ(organiserSites->count(), 1);
    const QStringList names = {u"Zindaro"_s,       u"Zindaro Download Zone"_s, u"Sister Site"_s,
                               u"Zindaro Skins"_s, u"Zindaro Patches"_s,       u"Forums"_s};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(makerSites->itemText(i), names[i]);
    EXPECT_EQ(organiserSites->itemText(0), u"Fifa World Cup Website"_s);

    // Each choice of the maker's list shows its address as stored and opens it.
    makerSites->setFocus();
    for (int i = 0; i < 6; ++i) {
        // Down moves one entry further from no choice, so pass i selects entry i and the box shows
        // its address exactly as stored.
        QTest::keyClick(makerSites, Qt::Key_Down);
        EXPECT_EQ(addressBox->text(), sites[i].stored);
        const QString path = QUrl(u"http://"_s + sites[i].stored.section(u"://"_s, -1)).path();
        EXPECT_TRUE(showsPage(view, path)) << path.toStdString();
    }
    // The organiser's site opens by its full address and shows without "http://".
    organiserSites->setFocus();
    QTest::keyClick(organiserSites, Qt::Key_Down);
    EXPECT_EQ(addressBox->text(), host + u"/organiser"_s);
    EXPECT_TRUE(showsPage(view, u"/organiser"_s));
}

TEST_F(WebBrowserTest, ResizingKeepsTheBoxFrameAndViewInsideTheWindow)
{
    WebBrowserScreen *browser = openBrowser(site.host() + u"/start"_s);
    ASSERT_NE(browser, nullptr);
    // 350 twips of the outer width and 1800 of the outer height stay free.
    for (const QSize size : {QSize(900, 700), QSize(520, 300)}) {
        browser->resize(size);
        QTest::qWait(50);
        const QRect outer = browser->frameGeometry();
        for (const char *name : {"Text1", "Shape1", "wb1"})
            EXPECT_EQ(control<QWidget>(browser, name)->width(), outer.width() - 23) << name;
        QWidget *view = control<QWidget>(browser, "wb1");
        EXPECT_EQ(view->height(), outer.height() - 120);
        // The view's bottom edge must not run past the window's client area.
        EXPECT_LE(view->geometry().bottom(), browser->height());
    }
}

TEST_F(WebBrowserTest, AsRootTheEngineStartsOnlyWithItsSandboxTurnedOff)
{
    // Run only as root, where the engine's sandbox blocks start-up unless it is turned off.
    if (geteuid() != 0)
        GTEST_SKIP() << "the sandbox runs for other users";
    // Saved so the variables can be put back after the cases change them.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray disable = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const struct
    {
        QByteArray flags;
        QByteArray disable;
        bool starts;
    } cases[] = {
        {"--no-sandbox", {}, true},
        {"--disable-gpu --no-sandbox", {}, true},
        {{}, "1", true},
        {{}, {}, false},
        {"--no-sandboxes", {}, false},
    };
    for (const auto &c : cases) {
        // A null QByteArray means unset rather than empty, so the variable is removed instead of
        // set to "".
        c.flags.isNull() ? qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS") : qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flags);
        c.disable.isNull() ? qunsetenv("QTWEBENGINE_DISABLE_SANDBOX") : qputenv("QTWEBENGINE_DISABLE_SANDBOX", c.disable);
        const QString problem = webEngineStartProblem();
        EXPECT_EQ(problem.isEmpty(), c.starts) << c.flags.toStdString() << " / " << c.disable.toStdString();
        if (!c.starts) {
            EXPECT_TRUE(problem.contains(u"--no-sandbox"_s)) << problem.toStdString();
        }
    }
    // Restores the saved values so later tests start with the environment they began with.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    disable.isNull() ? qunsetenv("QTWEBENGINE_DISABLE_SANDBOX") : qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
}

} // namespace
} // namespace trophalia::test
