#include "gui/shell/navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {

// A window that takes one handed-over variable.
class FakeReport : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString match MEMBER match)

public:
    QString match;
};

namespace {

struct Counting
{
    int created = 0;
    Navigator::Factory factory()
    {
        return [this] {
            ++created;
            return new FakeReport;
        };
    }
};

// Collects the program's warnings written while it lives.
class WarningCatcher
{
public:
    WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only the program's own reports; the platform plugin has its own remarks.
        if (type == QtWarningMsg && message.startsWith(u"trophalia:"))
            warnings() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

TEST(Navigator, AnOpenWindowIsBroughtForwardNotCreatedAgain)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::Form11, counting.factory());
    QWidget *first = navigator.show(Windows::Form11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), u"Form11"_s);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(navigator.show(Windows::Form11), first);
    EXPECT_EQ(counting.created, 1);
}

TEST(Navigator, SomeWindowsCloseAndReopenForTheNewItem)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::Form16, counting.factory(), Navigator::WhenOpen::CloseAndReopen);
    QPointer<QWidget> first = navigator.show(Windows::Form16, {{HandOver::match, u"Mex-Jap-gr.html"_s}});
    QWidget *second = navigator.show(Windows::Form16, {{HandOver::match, u"Bra-Gre-gr.html"_s}});
    EXPECT_EQ(counting.created, 2);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->property("match").toString(), u"Bra-Gre-gr.html"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(Navigator, AClosedWindowIsCreatedAfreshAndAHiddenOneStaysOpen)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(Windows::Form32, counting.factory());
    QWidget *first = navigator.show(Windows::Form32);
    first->close(); // the user closes it; it is deleted later
    EXPECT_FALSE(navigator.isOpen(Windows::Form32));
    QWidget *again = navigator.show(Windows::Form32);
    EXPECT_EQ(counting.created, 2);
    EXPECT_TRUE(again->isVisible());
    navigator.close(Windows::Form32);
    EXPECT_EQ(navigator.window(Windows::Form32), nullptr);

    // Hidden through the navigator (the group stage screen's "Final Stage"), a window keeps its
    // state and comes back as it was.
    navigator.registerWindow(Windows::Form1, counting.factory());
    auto *groups = qobject_cast<FakeReport *>(navigator.show(Windows::Form1));
    groups->match = u"kept"_s;
    navigator.hide(Windows::Form1);
    EXPECT_FALSE(groups->isVisible());
    EXPECT_EQ(navigator.window<FakeReport>(Windows::Form1), groups);
    EXPECT_EQ(navigator.show(Windows::Form1), groups);
    EXPECT_EQ(groups->match, u"kept"_s);
}

TEST(Navigator, UnknownNamesAndUndeclaredVariablesAreReported)
{
    WarningCatcher catcher;
    Navigator navigator;
    EXPECT_EQ(navigator.show(Windows::Form20), nullptr);
    ASSERT_EQ(WarningCatcher::warnings().size(), 1);
    EXPECT_TRUE(WarningCatcher::warnings()[0].contains(u"Form20"_s)) << WarningCatcher::warnings()[0].toStdString();

    // A report window takes "match" but not "stadium": the stray variable is not set.
    Counting counting;
    navigator.registerWindow(Windows::Form16, counting.factory());
    QWidget *report = navigator.show(Windows::Form16, {{HandOver::match, u"x"_s}, {HandOver::stadium, u"Azteca"_s}});
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->property("match").toString(), u"x"_s);
    EXPECT_FALSE(report->property("stadium").isValid());
    ASSERT_EQ(WarningCatcher::warnings().size(), 2);
    EXPECT_TRUE(WarningCatcher::warnings()[1].contains(u"Form16"_s) && WarningCatcher::warnings()[1].contains(u"stadium"_s))
        << WarningCatcher::warnings()[1].toStdString();
}

} // namespace
} // namespace trophalia::test

#include "navigator_test.moc"
