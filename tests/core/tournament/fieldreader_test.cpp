/*
 * Checks how FieldReader splits a byte buffer into text fields under both FieldSyntax values.
 * Every case drains next() into a list and compares the whole list, so a missing or extra field
 * fails the test. The first test covers rules the two syntaxes share. The second shows that they
 * differ only on tabs around fields.
 */
#include "core/tournament/fieldreader.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Pulls fields until next() yields an empty optional. The list therefore holds exactly the fields
// the reader produced, trailing empty ones included.
QStringList allFields(const QByteArray &bytes, FieldSyntax syntax)
{
    FieldReader reader(bytes, syntax);
    QStringList fields;
    while (const auto field = reader.next())
        fields << *field;
    return fields;
}

TEST(FieldReaderTest, ReadsFieldsAsBothDialectsAgree)
{
    // QString() in an expected list stands for an empty field. The bytes are streamed into the
    // failure message, so the failing case can be identified.
    const struct {
        QByteArray bytes;
        QStringList fields;
    } cases[] = {
        {"\"a\",\"b\"\r\n", {u"a"_s, u"b"_s}},
        {"  a b , c  \r\nd", {u"a b"_s, u"c"_s, u"d"_s}},                // blanks around unquoted fields
        {"\"x, y\",z", {u"x, y"_s, u"z"_s}},                              // commas inside quotes
        {"  \"q\" junk ,r", {u"q"_s, u"r"_s}},                            // text after the quote skipped
        {"\"q\"junk\r\nr", {u"q"_s, u"r"_s}},                             // ... up to a line end too
        {"\"unterminated, still", {u"unterminated, still"_s}},
        {"a\nb\rc\r\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},              // lone LF and CR end lines
        {"a,,b", {u"a"_s, QString(), u"b"_s}},
        {"\"\",\"\"\r\n", {QString(), QString()}},
        {"\r\n", {QString()}},                                             // a blank line is one empty field
        {"a,", {u"a"_s}},                                                  // nothing after the last comma
        {"a,  ", {u"a"_s, QString()}},
        {"", {}},
        {"Est\xe1" "dio,\x80", {u"Estádio"_s, u"€"_s}},                    // Windows-1252
    };
    for (const auto &c : cases) {
        // Each case runs under both syntaxes, so every entry above pins behaviour that Results and
        // Rosters must share.
        for (FieldSyntax syntax : {FieldSyntax::Results, FieldSyntax::Rosters})
            EXPECT_EQ(allFields(c.bytes, syntax), c.fields) << c.bytes.toStdString();
    }
}

TEST(FieldReaderTest, OnlyTheRostersDialectSkipsTabs)
{
    // Tabs surround both quoted and unquoted fields here. Rosters drops them. Results keeps them
    // as field text, including the quotes around ARG, because a tab comes before the opening
    // quote.
    const QByteArray bytes = "\t\"ARG\",\t7\t,\"Name, Second\"\r\n\"FW\"";
    EXPECT_EQ(allFields(bytes, FieldSyntax::Rosters),
              (QStringList{u"ARG"_s, u"7"_s, u"Name, Second"_s, u"FW"_s}));
    EXPECT_EQ(allFields(bytes, FieldSyntax::Results),
              (QStringList{u"\t\"ARG\""_s, u"\t7\t"_s, u"Name, Second"_s, u"FW"_s}));
}

} // namespace
} // namespace trophalia::test
