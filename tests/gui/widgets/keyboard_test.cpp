#include "gui/widgets/keyboard.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia {
namespace {

struct Placed
{
    const char *name;
    QRect geometry;
};

struct ReadingCase
{
    const char *what;
    std::vector<Placed> controls; // in the order they are made
    QStringList expected;
};

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (const QWidget *w : widgets)
        list << w->objectName();
    return list;
}

// Reading order: rows from the top, each from the left; a control a few pixels lower is still in
// the row, a tall control spans the rows beside it only down to its middle.
TEST(ReadingOrder, RowsFromTheTopEachFromTheLeft)
{
    const ReadingCase cases[] = {
        {"made right to left", {{"c", {200, 10, 20, 20}}, {"b", {100, 10, 20, 20}}, {"a", {0, 10, 20, 20}}},
         {u"a"_s, u"b"_s, u"c"_s}},
        {"a row a few pixels apart",
         {{"switch", {24, 272, 18, 16}}, {"options", {122, 270, 20, 20}}, {"credits", {22, 246, 20, 20}}},
         {u"credits"_s, u"switch"_s, u"options"_s}},
        {"two rows, the lower made first",
         {{"d", {60, 100, 20, 20}}, {"c", {0, 100, 20, 20}}, {"b", {60, 0, 20, 20}}, {"a", {0, 0, 20, 20}}},
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {"a tall control beside two rows",
         {{"lower", {50, 60, 10, 10}}, {"upper", {50, 10, 10, 10}}, {"tall", {0, 0, 10, 100}}},
         {u"tall"_s, u"upper"_s, u"lower"_s}},
    };
    for (const ReadingCase &c : cases) {
        QWidget window;
        QList<QWidget *> made;
        for (const Placed &p : c.controls) {
            auto *button = new QPushButton(&window);
            button->setObjectName(QLatin1StringView(p.name));
            button->setGeometry(p.geometry);
            made << button;
        }
        EXPECT_EQ(names(inReadingOrder(made)), c.expected) << c.what;
        // The window's Tab order follows it, after the controls named first.
        setReadingTabOrder(&window, {made.first()});
        QStringList chain{made.first()->objectName()};
        for (QWidget *w = made.first()->nextInFocusChain(); w != made.first(); w = w->nextInFocusChain()) {
            if (made.contains(w))
                chain << w->objectName();
        }
        QStringList expected = c.expected;
        expected.removeAll(made.first()->objectName());
        expected.prepend(made.first()->objectName());
        EXPECT_EQ(chain, expected) << c.what;
    }
}

// A compound control is one tab stop, listed before those of its own parts that take Tab apart
// from it (a calendar's year box); a plain container is looked into.
TEST(ReadingOrder, TabStopsCountACompoundControlOnceAndLookIntoContainers)
{
    QWidget window;
    auto *calendar = new QCalendarWidget(&window);
    calendar->setObjectName(u"calendar"_s);
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setObjectName(u"combo"_s);
    auto *frame = new QFrame(&window);
    auto *inside = new QLineEdit(frame);
    inside->setObjectName(u"inside"_s);
    auto *label = new QWidget(&window); // takes no focus
    label->setObjectName(u"label"_s);
    EXPECT_EQ(names(tabStops(&window)),
              (QStringList{u"calendar"_s, u"qt_calendar_yearedit"_s, u"combo"_s, u"inside"_s}));
}

} // namespace
} // namespace trophalia
