/*
 * Pins every stage key name, each a section and a name joined by a slash, in the order
 * StageKeys::all() gives them. It also checks that the three completion keys below read "No" by
 * default, while kYes is "Yes".
 */
#include "core/tournament/stagekeys.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The settings file keeps these names across versions and trophalia-cli prints them: a misspelt
// declaration must not pass unnoticed.
TEST(StageKeysTest, EveryKeyKeepsItsStoredNameAndTheCompletionKeysReadNoWhileAbsent)
{
    QStringList names;
    // The order is part of the check: all() must list the keys in exactly this sequence.
    for (const StageKey &key : StageKeys::all())
        names << key.name();
    EXPECT_EQ(names, (QStringList{u"1/16/Complete"_s, u"1/16/P1"_s, u"1/16/P2"_s, u"1/16/P3"_s, u"1/16/P4"_s,
                                  u"1/16/P5"_s,       u"1/16/P6"_s, u"1/16/P7"_s, u"1/16/P8"_s, u"1/8/Complete"_s,
                                  u"1/8/P1"_s,        u"1/8/P2"_s,  u"1/8/P3"_s,  u"1/8/P4"_s,  u"semi/Complete"_s,
                                  u"semi/P1W"_s,      u"semi/P1L"_s, u"semi/P2W"_s, u"semi/P2L"_s, u"semi/P1"_s,
                                  u"semi/P2"_s,       u"fina/P1"_s}));
    for (const StageKey &key : {StageKeys::GroupStageComplete, StageKeys::SemifinalsOpen, StageKeys::FinalOpen})
        EXPECT_EQ(QString(key.defaultValue), u"No"_s) << key.name().toStdString();
    EXPECT_EQ(QString(StageKeys::kYes), u"Yes"_s);
}

} // namespace
} // namespace trophalia::test
