/*
 * Checks how a help file becomes shown text and how a topic is found. HelpText::parse drops only
 * the empty lines before the first text, joins every line with CR LF whatever end it had, and
 * takes each byte above 127 as the character of the same code. HelpText::read looks under help
 * with letter case ignored and gives an empty string for a missing topic.
 */
#include "support/isolatedtest.h"

#include "core/info/helptext.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(HelpTextTest, LeadingEmptyLinesVanishAndLaterOnesStay)
{
    const struct
    {
        QByteArray file;
        QString shown;
    } cases[] = {
        {"\r\n\r\nA\r\n\r\nB", u"A\r\n\r\nB"_s},
        {"\r\n\r\nA\r\n\r\nB\r\n", u"A\r\n\r\nB"_s},
        {"A\r\nB\r\n\r\n", u"A\r\nB\r\n"_s}, // a trailing empty line is a line
        {"A\nB\rC", u"A\r\nB\r\nC"_s},
        {"Ayuda\r\nM\xe1s informaci\xf3n", u"Ayuda\r\nM\u00e1s informaci\u00f3n"_s},
        {"\r\n\r\n", QString()},
        {"", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpText::parse(c.file), c.shown) << c.file.toStdString();
}

class HelpTextFileTest : public IsolatedTest
{
};

TEST_F(HelpTextFileTest, ATopicIsReadFromHelpAndAMissingOneIsEmpty)
{
    writeFile(u"help/Schedule.txt"_s, "Ayuda del Fixture\r\n");
    EXPECT_EQ(HelpText::read(appFolder(), u"schedule"), u"Ayuda del Fixture"_s);
    EXPECT_EQ(HelpText::read(appFolder(), u"credits"), QString());
    // A name that climbs out of the help folder reads as empty too.
    EXPECT_EQ(HelpText::read(appFolder(), u"..\\..\\etc\\passwd"), QString());
}

} // namespace
} // namespace trophalia::test
