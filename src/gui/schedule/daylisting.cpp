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
    context_.navigator.close(Windows::GroupStage);
    MatchDaySearch(context_.tournament).calendar(day, list_);
    show();
}

void DayListing::searchToday()
{
    context_.navigator.close(Windows::GroupStage);
    MatchDaySearch(context_.tournament).today(today_(), list_);
    show();
}

void DayListing::show()
{
    if (list_.found())
        context_.navigator.show(Windows::TodayMatches, TodayMatchesRequest{.dayList = *this});
    else
        showMessage(owner_, u"No matches on "_s + list_.diadehoy);
}

} // namespace trophalia
