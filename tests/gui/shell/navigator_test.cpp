#include "gui/shell/navigator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using trophalia::Navigator;

namespace {

struct Counting
{
    int created = 0;
    Navigator::Factory factory()
    {
        return [this] {
            ++created;
            return new QWidget;
        };
    }
};

TEST(Navigator, AnOpenWindowIsBroughtForwardNotCreatedAgain)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(u"Form11"_s, counting.factory());
    QWidget *first = navigator.show(u"Form11"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), u"Form11"_s);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(navigator.show(u"Form11"_s), first);
    EXPECT_EQ(counting.created, 1);
}

TEST(Navigator, SomeWindowsCloseAndReopenForTheNewItem)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(u"Form16"_s, counting.factory(), Navigator::WhenOpen::CloseAndReopen);
    QPointer<QWidget> first = navigator.show(u"Form16"_s, {{u"match"_s, 1}});
    QWidget *second = navigator.show(u"Form16"_s, {{u"match"_s, 2}});
    EXPECT_EQ(counting.created, 2);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->property("match").toInt(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(Navigator, AClosedWindowIsCreatedAfreshAndUnknownNamesOpenNothing)
{
    Navigator navigator;
    Counting counting;
    navigator.registerWindow(u"Form32"_s, counting.factory());
    QWidget *first = navigator.show(u"Form32"_s);
    first->close(); // the user closes it; it is deleted later
    EXPECT_FALSE(navigator.isOpen(u"Form32"_s));
    QWidget *again = navigator.show(u"Form32"_s);
    EXPECT_EQ(counting.created, 2);
    EXPECT_TRUE(again->isVisible());
    navigator.close(u"Form32"_s);
    EXPECT_EQ(navigator.window(u"Form32"_s), nullptr);
    EXPECT_EQ(navigator.show(u"Form99"_s), nullptr);
}

} // namespace
