#include "support/standins.h"

#include "gui/widgets/desktop.h"

#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WebAddress, HttpPrefixIsAddedUnlessTheFirstSevenCharactersAreExactlyIt)
{
    const struct {
        QString given;
        QString opened;
    } cases[] = {
        {u"www.zindaro.example"_s, u"http://www.zindaro.example"_s},
        {u"http://forum.zindaro.example"_s, u"http://forum.zindaro.example"_s},
        {u"HTTP://shop.example"_s, u"http://HTTP://shop.example"_s},
        {u"https://secure.example"_s, u"http://https://secure.example"_s},
        {u""_s, u"http://"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trophalia::webAddressFor(c.given), c.opened) << c.given.toStdString();
}

TEST(WebAddress, OpensThroughTheDesktopsDefaultHandler)
{
    trophalia::test::UrlCatcher catcher;
    trophalia::openWebAddress(u"www.zindaro.example/news"_s);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(u"http://www.zindaro.example/news"_s));
}

TEST(AlwaysOnTop, ChangesOnlyTheStackingOrder)
{
    QWidget window;
    window.setGeometry(120, 80, 300, 200);
    window.show();
    // Changing a shown widget's window flags can hide it, so visibility and geometry are checked
    // after each switch.
    trophalia::setAlwaysOnTop(&window, true);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(120, 80, 300, 200));
    trophalia::setAlwaysOnTop(&window, false);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(120, 80, 300, 200));
}

} // namespace
