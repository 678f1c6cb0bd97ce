// Requests and registrations as the program writes them; the build compiles this file as it
// stands. With one of the faults switched on it must not compile: the tests WindowRequests.* build
// it so and look for the compiler's reason (tests/CMakeLists.txt).
#include "gui/shell/navigator.h"

namespace trophalia {

using namespace Qt::StringLiterals;

class DetailStandIn : public QWidget, public TakesRequest<StadiumDetailRequest>
{
public:
    void take(const StadiumDetailRequest &) override {}
};

MatchLaunchRequest fixtureOf(const QString &home, const QString &away)
{
#if defined(TROPHALIA_FAULT_MISSING_FIELD)
    return {.homeTeam = home, .awayTeam = away, .stadium = u"Luz"_s, .kickOffHour = u"20"_s};
#elif defined(TROPHALIA_FAULT_MISSPELT_FIELD)
    return {.homeTeam = home, .awayTeam = away, .stadium = u"Luz"_s, .kickOffHour = u"20"_s, .gameFoldr = QString()};
#else
    return {.homeTeam = home, .awayTeam = away, .stadium = u"Luz"_s, .kickOffHour = u"20"_s, .gameFolder = QString()};
#endif
}

void openWindows(Navigator &navigator)
{
#if defined(TROPHALIA_FAULT_WINDOW_NOT_TAKING_ITS_REQUEST)
    navigator.registerWindow(Windows::StadiumDetail, [] { return new QWidget; });
#else
    navigator.registerWindow(Windows::StadiumDetail, [] { return new DetailStandIn; });
#endif
#if defined(TROPHALIA_FAULT_SHOWN_WITHOUT_REQUEST)
    navigator.show(Windows::StadiumDetail);
#else
    navigator.show(Windows::StadiumDetail, {.stadiumCity = u"Leipzig"_s});
#endif
}

} // namespace trophalia
