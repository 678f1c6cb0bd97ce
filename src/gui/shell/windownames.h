#pragma once

#include <QLatin1StringView>
#include <QString>

namespace trophalia {

// The name of one of the program's windows: its objectName and the name it is opened by. Only the
// constants below exist, so a misspelled window name does not compile.
class WindowName
{
public:
    QString toString() const { return QString(name_); }
    QLatin1StringView view() const { return name_; }
    bool operator==(const WindowName &other) const { return name_ == other.name_; }

private:
    friend struct Windows;
    constexpr explicit WindowName(const char *name) : name_(name) {}
    QLatin1StringView name_;
};

// Every window of the program by its name.
struct Windows
{
    static constexpr WindowName Form1{"Form1"};   // group stage
    static constexpr WindowName Form3{"Form3"};   // quarter-finals
    static constexpr WindowName Form4{"Form4"};   // semifinals
    static constexpr WindowName Form6{"Form6"};   // final
    static constexpr WindowName Form7{"Form7"};   // main menu
    static constexpr WindowName Form8{"Form8"};   // today's matches
    static constexpr WindowName Form9{"Form9"};   // stadium detail
    static constexpr WindowName Form10{"Form10"}; // stadium map
    static constexpr WindowName Form11{"Form11"}; // teams
    static constexpr WindowName Form12{"Form12"}; // time-zone converter
    static constexpr WindowName Form15{"Form15"}; // history
    static constexpr WindowName Form16{"Form16"}; // match report
    static constexpr WindowName Form17{"Form17"}; // official ball
    static constexpr WindowName Form18{"Form18"}; // match launcher
    static constexpr WindowName Form20{"Form20"}; // web links browser
    static constexpr WindowName Form23{"Form23"}; // player database
    static constexpr WindowName Form26{"Form26"}; // help and credits viewer
    static constexpr WindowName Form27{"Form27"}; // game options
    static constexpr WindowName Form30{"Form30"}; // referees
    static constexpr WindowName Form31{"Form31"}; // player card
    static constexpr WindowName Form32{"Form32"}; // banner panel
    static constexpr WindowName Form33{"Form33"}; // top scorers
};

// A variable one window hands to another just before showing it: a Q_PROPERTY of the target
// window of the same name. Only the constants below exist.
class HandedOver
{
public:
    const char *name() const { return name_; }

private:
    friend struct HandOver;
    constexpr explicit HandedOver(const char *name) : name_(name) {}
    const char *name_;
};

struct HandOver
{
    // Match report (Form16).
    static constexpr HandedOver teamaso1{"teamaso1"};
    static constexpr HandedOver teamaso2{"teamaso2"};
    static constexpr HandedOver stad1{"stad1"};
    static constexpr HandedOver match{"match"};
    // Stadium detail (Form9).
    static constexpr HandedOver stadium{"stadium"};
    // Match launcher (Form18).
    static constexpr HandedOver WCEQUIPO1{"WCEQUIPO1"};
    static constexpr HandedOver WCEQUIPO2{"WCEQUIPO2"};
    static constexpr HandedOver WCStadium{"WCStadium"};
    static constexpr HandedOver WCTime{"WCTime"};
    static constexpr HandedOver WCPath{"WCPath"};
    // Help and credits viewer (Form26).
    static constexpr HandedOver text{"text"};
    static constexpr HandedOver title{"title"};
    // Web links browser (Form20).
    static constexpr HandedOver greaturl{"greaturl"};
    // Player card (Form31): the roster entry clicked on the teams screen, ShirtNumber.PlayerName,
    // and that screen's title, the team name in upper case.
    static constexpr HandedOver rosterEntry{"rosterEntry"};
    static constexpr HandedOver teamCaption{"teamCaption"};
    // Today's matches (Form8): the main menu's day list it shows and empties (a DayListing).
    static constexpr HandedOver dayList{"dayList"};
};

} // namespace trophalia
