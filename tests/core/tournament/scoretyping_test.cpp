#include "core/tournament/resultsfile.h"
#include "core/tournament/scoretyping.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(ScoreTypingTest, ABoxKeepsTheLastCharacterTheResultsFileCanHold)
{
    const struct
    {
        QString typed;
        QString kept;
    } cases[] = {
        {u"3"_s, u"3"_s},
        {u"-"_s, u"-"_s},
        {u"x"_s, u"x"_s},
        {u" "_s, u" "_s},
        {u"\u00e9"_s, u"\u00e9"_s},          // é has a Windows-1252 byte
        {u"\u20ac"_s, u"\u20ac"_s},          // so has the euro sign
        {u"?"_s, u"?"_s},
        {u"12"_s, u"2"_s},                   // a pasted text: the last character, as if typed
        {u"\""_s, QString()},                // the file cannot hold a double quote
        {u"4\""_s, u"4"_s},
        {u"5\r\n"_s, u"5"_s},
        {u"\t"_s, QString()},
        {u"\u0436"_s, QString()},            // no Windows-1252 byte: the file would keep "?"
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QString()}, // a character outside the BMP
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        const ScoreText kept = typedScore(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed.toStdString();
        // Whatever the box keeps, the results file gives back unchanged.
        const auto lines = ResultsFile::parse(ResultsFile::format({{kept, u"-"_s}}), 1);
        EXPECT_EQ(lines[0].home, kept) << c.typed.toStdString();
    }
}

} // namespace
} // namespace trophalia::test
