/*
 * Maps each knockout stage to its fixture file, its results file and its match count; the
 * third-place results file is named unlike its fixture file.
 */
#include "core/tournament/knockoutstage.h"

namespace trophalia {

using namespace Qt::StringLiterals;

KnockoutFiles knockoutFiles(KnockoutStage stage)
{
    switch (stage) {
    case KnockoutStage::LastSixteen:
        return {u"8vos.txt"_s, u"8vos.res"_s, 8};
    case KnockoutStage::QuarterFinals:
        return {u"4tos.txt"_s, u"4tos.res"_s, 4};
    case KnockoutStage::Semifinals:
        return {u"semi.txt"_s, u"semi.res"_s, 2};
    case KnockoutStage::ThirdPlace:
        return {u"thrd.txt"_s, u"3rd.res"_s, 1};
    case KnockoutStage::Final:
        return {u"fina.txt"_s, u"fina.res"_s, 1};
    }
    // Reached only with a value outside the enum: empty names and 0 matches.
    return {};
}

} // namespace trophalia
