/*
 * Checks RegionalSettings, which derives date, number, list and currency formats and the country
 * name from the locale in the environment. The first of LC_ALL, LC_TIME and LANG that is set and
 * not empty decides. The C and POSIX locales, their UTF-8 form and unknown names yield empty
 * texts.
 */
#include "core/schedule/regionalsettings.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Each test sets the locale environment it needs and gets the old one back afterwards.
class RegionalSettingsTest : public ::testing::Test
{
protected:
    // The variables in the order the settings consult them; TearDown uses the same indexes to
    // restore each one.
    static constexpr const char *kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};

    void SetUp() override
    {
        for (const char *name : kVariables) {
            // qgetenv returns a null array for an unset variable, which lets TearDown tell unset
            // apart from set to empty.
            saved_.push_back(qgetenv(name));
            qunsetenv(name);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            // A null saved value means the variable was unset before the test, so it is unset
            // again rather than set to an empty value.
            if (saved_[i].isNull())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], saved_[i]);
        }
    }

    std::vector<QByteArray> saved_;
};

TEST_F(RegionalSettingsTest, ShortDateFollowsTheLocale)
{
    RegionalSettings settings;
    qputenv("LANG", "en_US.UTF-8");
    EXPECT_TRUE(settings.shortDate().startsWith(u'M')) << settings.shortDate().toStdString();
    qputenv("LANG", "en_GB.UTF-8"); // read afresh: the same object sees the change
    EXPECT_TRUE(settings.shortDate().startsWith(u'd')) << settings.shortDate().toStdString();
}

TEST_F(RegionalSettingsTest, LcAllThenLcTimeThenLang)
{
    RegionalSettings settings;
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_TIME", "en_GB.UTF-8");
    // LC_TIME outranks LANG, and LC_ALL outranks both.
    EXPECT_TRUE(settings.shortDate().startsWith(u'd'));
    qputenv("LC_ALL", "en_US");
    EXPECT_TRUE(settings.shortDate().startsWith(u'M'));
    qputenv("LC_ALL", ""); // empty counts as unset
    EXPECT_TRUE(settings.shortDate().startsWith(u'd'));
}

TEST_F(RegionalSettingsTest, NoLocaleGivesEmptyTexts)
{
    RegionalSettings settings;
    for (const char *value : {"", "C", "POSIX", "C.UTF-8", "xx_YY"}) {
        qputenv("LANG", value);
        EXPECT_EQ(settings.shortDate(), QString()) << value;
        EXPECT_EQ(settings.decimalSymbol(), QString()) << value;
    }
}

TEST_F(RegionalSettingsTest, AllNinePropertiesOfAGermanLocale)
{
    // The codeset and @euro modifier after language and territory still resolve to the German
    // locale.
    qputenv("LC_ALL", "de_DE.UTF-8@euro");
    const RegionalSettings settings;
    EXPECT_EQ(settings.dateSeparator(), u"."_s);
    EXPECT_EQ(settings.decimalSymbol(), u","_s);
    EXPECT_EQ(settings.shortDate(), u"dd.MM.yy"_s);
    EXPECT_TRUE(settings.longDate().contains(u"MMMM"_s));
    EXPECT_EQ(settings.currencySymbol(), u"€"_s);
    EXPECT_EQ(settings.country(), u"Germany"_s);
    EXPECT_EQ(settings.thousandSeparator(), u"."_s);
    EXPECT_EQ(settings.timeSeparator(), u":"_s);
    EXPECT_EQ(settings.listSeparator(), u";"_s);

    // Even a const object follows the environment, so switching LC_ALL changes every later answer.
    qputenv("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(settings.dateSeparator(), u"/"_s);
    EXPECT_EQ(settings.listSeparator(), u","_s);
    EXPECT_EQ(settings.country(), u"United States"_s);
}

} // namespace
} // namespace trophalia::test
