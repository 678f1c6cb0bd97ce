#include "support/isolatedtest.h"

#include "core/web/websites.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class WebSitesTest : public IsolatedTest
{
};

TEST_F(WebSitesTest, BuiltInPresetsKeepTheFormsTheBrowserShows)
{
    const WebSites sites(store());
    const std::vector<WebPreset> maker = sites.makerPresets();
    ASSERT_EQ(maker.size(), 6u);
    // An empty entry marks a position whose item text is only checked to be non-empty.
    const QStringList fixedNames = {u"Zindaro"_s, u"Zindaro Download Zone"_s, QString(), QString(), QString(),
                                    u"Forums"_s};
    for (std::size_t p = 0; p < maker.size(); ++p) {
        const WebPreset &preset = maker[p];
        // Positions 0 to 2 are host names, 3 to 5 full addresses; each shown as it is navigated.
        EXPECT_EQ(preset.address.startsWith(u"http://"_s), p >= 3) << p;
        EXPECT_EQ(preset.shown, preset.address) << p;
        EXPECT_FALSE(preset.itemText.isEmpty()) << p;
        if (!fixedNames[static_cast<qsizetype>(p)].isEmpty()) {
            EXPECT_EQ(preset.itemText, fixedNames[static_cast<qsizetype>(p)]);
        }
    }
    const std::vector<WebPreset> organiser = sites.organiserPresets();
    ASSERT_EQ(organiser.size(), 1u);
    EXPECT_EQ(organiser[0].itemText, u"Fifa World Cup Website"_s);
    EXPECT_TRUE(organiser[0].address.startsWith(u"http://"_s));
    EXPECT_EQ(u"http://"_s + organiser[0].shown, organiser[0].address);
}

TEST_F(WebSitesTest, TheSettingsFilePointsSitesElsewhere)
{
    SettingsStore settings = store();
    // Section names are compared without regard to case; an empty value counts as absent.
    settings.save(u"WEBSITES"_s, u"zindaro"_s, u"www.mirror.example"_s);
    settings.save(u"Websites"_s, u"Organiser"_s, u"http://football.example/cup"_s);
    settings.save(u"Websites"_s, u"Forums"_s, QString());
    settings.save(u"Websites"_s, u"SisterName"_s, u"Partner Site"_s);
    // Zindaro's name is not one that can be replaced, so this entry is saved but has no effect.
    settings.save(u"Websites"_s, u"ZindaroName"_s, u"Not a list name anyone may change"_s);

    const WebSites sites(store());
    EXPECT_EQ(sites.address(WebSite::Zindaro), u"www.mirror.example"_s);
    // Forums was saved empty, so it falls back to the built-in address.
    EXPECT_EQ(sites.address(WebSite::Forums), WebSites::builtInAddress(WebSite::Forums));
    EXPECT_EQ(sites.name(WebSite::Sister), u"Partner Site"_s);
    EXPECT_EQ(sites.name(WebSite::Zindaro), u"Zindaro"_s);
    EXPECT_EQ(sites.makerPresets()[0].address, u"www.mirror.example"_s);
    // The third maker preset takes the Sister site's replaced name.
    EXPECT_EQ(sites.makerPresets()[2].itemText, u"Partner Site"_s);
    EXPECT_EQ(sites.organiserPresets()[0].address, u"http://football.example/cup"_s);
    EXPECT_EQ(sites.organiserPresets()[0].shown, u"football.example/cup"_s);
}

} // namespace
} // namespace trophalia::test
