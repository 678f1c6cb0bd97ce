#pragma once

#include "gui/shell/windownames.h"

#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

namespace trophalia {

class DayListing;

// A field every request must be given: it has no default, so a request that leaves it out does
// not compile, and a misspelled field name does not either. It is the value itself otherwise (a
// Required<QString> is a QString).
template <typename T>
    requires std::is_class_v<T>
struct Required : T
{
    Required() = delete;
    // Not explicit, so that a request reads `.field = value`.
    template <typename From>
        requires std::constructible_from<T, From &&>
    Required(From &&value) : T(std::forward<From>(value))
    {
    }
};

// A window that opens on a request of type `Request`. The navigator hands it the request just
// before it shows the window; a window that is open already takes the new request and is only
// brought forward (or, registered to close and reopen, is replaced by a new window), so a window
// reads its request when it is first shown and decides itself what a later one changes.
template <typename Request>
class TakesRequest
{
public:
    virtual ~TakesRequest() = default;
    virtual void take(const Request &request) = 0;
};

// The match report (Windows::MatchReport) of one played match.
struct MatchReportRequest
{
    Required<QString> homeTeam;    // as the fixture row shows it
    Required<QString> awayTeam;
    Required<QString> stadiumCity; // the row's stadium
    Required<QString> reportFile;  // the report's file name in results\, without folder
};

// The stadium detail (Windows::StadiumDetail) of one stadium.
struct StadiumDetailRequest
{
    Required<QString> stadiumCity;
};

// The match launcher (Windows::MatchLauncher) on one fixture.
struct MatchLaunchRequest
{
    Required<QString> homeTeam;
    Required<QString> awayTeam;
    Required<QString> stadium;
    Required<QString> kickOffHour; // the hour of the stored kick-off, "20"
    // The game folder as the result screen hands it on; the start always takes the stored one.
    Required<QString> gameFolder;
};

// The help and credits viewer (Windows::HelpViewer): one text of help\ under a heading.
struct HelpRequest
{
    Required<QString> topic; // the text's file name without ".txt": "credits", "schedule"
    Required<QString> title;
};

// The web links browser (Windows::WebBrowser), opening on an address.
struct WebBrowserRequest
{
    Required<QString> address;
};

// The player card (Windows::PlayerCard) of the roster entry clicked on the teams screen.
struct PlayerCardRequest
{
    Required<QString> rosterEntry; // ShirtNumber.PlayerName, "7.Ramiro Vidal"
    Required<QString> teamCaption; // the teams screen's title: the team name in upper case
};

// Today's matches (Windows::TodayMatches): the main menu's day list, which the window shows and
// empties.
struct TodayMatchesRequest
{
    DayListing &dayList;
};

} // namespace trophalia
