#pragma once

#include <QLatin1StringView>
#include <QString>

namespace trophalia {

// The name of one of the program's windows: its objectName and the name it is opened by. Only the
// constants of Windows exist, so a misspelled window name does not compile.
class WindowName
{
public:
    QString toString() const { return QString(name_); }
    QLatin1StringView view() const { return name_; }
    bool operator==(const WindowName &other) const { return name_ == other.name_; }

protected:
    constexpr explicit WindowName(const char *name) : name_(name) {}

private:
    friend struct Windows;
    QLatin1StringView name_;
};

// The name of a window that opens on a request of type `Request` (gui/shell/windowrequests.h):
// the navigator registers it only with windows that take that request, and shows it only with one.
template <typename Request>
class RequestWindowName : public WindowName
{
private:
    friend struct Windows;
    constexpr explicit RequestWindowName(const char *name) : WindowName(name) {}
};

struct MatchReportRequest;
struct StadiumDetailRequest;
struct MatchLaunchRequest;
struct HelpRequest;
struct WebBrowserRequest;
struct PlayerCardRequest;
struct TodayMatchesRequest;

// Every window of the program by its name.
struct Windows
{
    static constexpr WindowName GroupStage{"Form1"};
    static constexpr WindowName QuarterFinals{"Form3"};
    static constexpr WindowName Semifinals{"Form4"};
    static constexpr WindowName Final{"Form6"};
    static constexpr WindowName MainMenu{"Form7"};
    static constexpr RequestWindowName<TodayMatchesRequest> TodayMatches{"Form8"};
    static constexpr RequestWindowName<StadiumDetailRequest> StadiumDetail{"Form9"};
    static constexpr WindowName StadiumMap{"Form10"};
    static constexpr WindowName Teams{"Form11"};
    static constexpr WindowName TimeZones{"Form12"};
    static constexpr WindowName History{"Form15"};
    static constexpr RequestWindowName<MatchReportRequest> MatchReport{"Form16"};
    static constexpr WindowName OfficialBall{"Form17"};
    static constexpr RequestWindowName<MatchLaunchRequest> MatchLauncher{"Form18"};
    static constexpr RequestWindowName<WebBrowserRequest> WebBrowser{"Form20"};
    static constexpr WindowName PlayerDatabase{"Form23"};
    static constexpr RequestWindowName<HelpRequest> HelpViewer{"Form26"};
    static constexpr WindowName GameOptions{"Form27"};
    static constexpr WindowName Referees{"Form30"};
    static constexpr RequestWindowName<PlayerCardRequest> PlayerCard{"Form31"};
    static constexpr WindowName BannerPanel{"Form32"};
    static constexpr WindowName TopScorers{"Form33"};
};

} // namespace trophalia
