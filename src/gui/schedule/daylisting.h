#pragma once

#include "core/schedule/matchdaysearch.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace trophalia {

struct ScreenContext;

// The main menu's day list and its two searches: a click on a calendar day and "Today". A search
// fills the day list, closes an open group stage screen and writes what that screen's opening
// writes (it takes the group stage as the opening would), and shows today's matches (Form8) with
// the list, or says that there are none.
class DayListing : public QObject
{
    Q_OBJECT

public:
    // `owner` is the window the message belongs to; `today` reads the clock (tests replace it).
    DayListing(ScreenContext &context, QWidget *owner, std::function<QDate()> today = {});

    DayList &list() { return list_; }

    void searchDay(const QDate &day);
    void searchToday();

private:
    // What a search leaves besides its list.
    void keepSearchEffects();
    void show();

    ScreenContext &context_;
    QPointer<QWidget> owner_;
    std::function<QDate()> today_;
    DayList list_;
};

} // namespace trophalia
