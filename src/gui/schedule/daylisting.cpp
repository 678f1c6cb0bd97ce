#include "gui/schedule/daylisting.h"

#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"

namespace trophalia {

using namespace Qt::StringLiterals;

DayListing::DayListing(ScreenContext &context, QWidget *owner, std::function<QDate()> today)
    : QObject(owner), context_(context), owner_(owner), today_(std::move(today))
{
    if (!today_)
        today_ = [] { return QDate::currentDate(); };
}

void DayListing::searchDay(const QDate &day)
{
    MatchDaySearch(context_.tournament.store()).calendar(day, list_);
    keepSearchEffects();
    show();
}

void DayListing::searchToday()
{
    MatchDaySearch(context_.tournament.store()).today(today_(), list_);
    keepSearchEffects();
    show();
}

void DayListing::keepSearchEffects()
{
    // The search took the group stage as its screen's opening does: an open group stage screen
    // closes, and the opening's stage keys and cleared results are written.
    context_.navigator.close(Windows::GroupStage);
    context_.tournament.openGroupStage();
}

void DayListing::show()
{
    if (list_.found())
        context_.navigator.show(Windows::TodayMatches, TodayMatchesRequest{.dayList = *this});
    else
        showMessage(owner_, u"No matches on "_s + list_.day);
}

} // namespace trophalia
