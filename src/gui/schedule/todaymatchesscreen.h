#pragma once

#include "gui/shell/windowrequests.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QPointer>
#include <QString>

#include <array>

class QLabel;

namespace trophalia {

class DayListing;
class MoviePlayer;
struct ScreenContext;

// Today's matches (Form8): the day list the main menu found for a day, its first two matches with
// their stage, teams and kick-off hour on the user's clock (the day is not shown; the hours follow
// a new hour difference at once). Shaped like the main menu and dressed in its picture. Its close
// button empties the menu's day list.
class TodayMatchesScreen : public ShapedWindow, public TakesRequest<TodayMatchesRequest>
{
    Q_OBJECT

public:
    explicit TodayMatchesScreen(ScreenContext &context, QWidget *parent = nullptr);

    // The menu's day list, read when the window is first shown.
    void take(const TodayMatchesRequest &request) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void showHours();
    void closeList();

    ScreenContext &context_;
    QPointer<DayListing> dayList_;
    WindowShape shape_;
    bool loaded_ = false;
    // The stored tournament hours of the two shown slots.
    std::array<QString, 2> storedHours_;

    QLabel *heading_ = nullptr; // Label1
    struct SlotLabels
    {
        QLabel *stage = nullptr;
        QLabel *home = nullptr;
        QLabel *away = nullptr;
        QLabel *hour = nullptr;
        QLabel *versus = nullptr;
    };
    std::array<SlotLabels, 2> slotLabels_;
    MoviePlayer *animation_ = nullptr; // flasha
};

} // namespace trophalia
