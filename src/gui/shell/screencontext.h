#pragma once

#include "core/content/appfolder.h"
#include "core/schedule/hourdifference.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/tournament.h"

#include <QPixmap>
#include <QString>

namespace trophalia {

class MoviePlayer;
class Navigator;

namespace platform {
class GameSession;
}

// What the screens take from the main menu: the background picture most of them copy as their
// own, and its music (the teams screen silences it while an anthem plays; the match launcher
// resumes it after a game).
class MenuServices
{
public:
    virtual ~MenuServices() = default;

    virtual QPixmap backgroundPicture() const = 0;
    virtual MoviePlayer *musicPlayer() const = 0;
    // "Enabled" or "Disabled": whether background music may play now.
    virtual QString music() const = 0;
    virtual void setMusic(const QString &state) = 0;
    // Whether the menu's music switch (Check1) is on.
    virtual bool musicSwitchOn() const = 0;
    // Closes the banner panel when open and opens it again with a new banner.
    virtual void refreshBanner() = 0;
};

// Everything a screen needs from the rest of the program, handed to each screen when it is
// created. It lives for the whole run.
struct ScreenContext
{
    AppFolder folder;
    SettingsStore settings;
    Navigator &navigator;
    // The hour difference every kick-off display reads; screens follow its changed() signal.
    HourDifference &hourDifference;
    // The tournament's flow and what the result screens hand on to each other (the placings).
    Tournament &tournament;
    // The main menu, once it exists (it is the first window and lives for the whole run).
    MenuServices *menu = nullptr;
    // The football game played from the match launcher, for the whole run; the main menu asks it
    // whether a match is held.
    platform::GameSession *game = nullptr;
};

} // namespace trophalia
