#pragma once

#include <QLatin1StringView>
#include <QString>

namespace trophalia {

// One setting the program reads or writes: its section, its key and the default its readers give.
// Names are compared without regard to letter case, so "Options" and "OPTIONS" are one section.
struct Setting
{
    QLatin1StringView section;
    QLatin1StringView key;
    QLatin1StringView defaultValue;
};

// "Options/Music": how messages name a setting.
inline QString settingName(const Setting &setting)
{
    return QString(setting.section) + u'/' + QString(setting.key);
}

// The program's settings outside the stage state (whose keys live with StageKeys).
struct Settings
{
    // The football game's installation folder, refreshed at every start; empty when not installed.
    static constexpr Setting GameFolder{QLatin1StringView("Options"), QLatin1StringView("WCpath"),
                                        QLatin1StringView("")};
    // The content folder, refreshed at every start; nothing reads it.
    static constexpr Setting ProgramFolder{QLatin1StringView("Options"), QLatin1StringView("Appath"),
                                           QLatin1StringView("")};
    // The hour difference as signed decimal text (the time-zone converter writes it as "timedif").
    static constexpr Setting TimeDifference{QLatin1StringView("Options"), QLatin1StringView("TimeDif"),
                                            QLatin1StringView("0")};
    // The main menu's music switch: "Enabled" or "Disabled".
    static constexpr Setting Music{QLatin1StringView("Options"), QLatin1StringView("Music"),
                                   QLatin1StringView("Enabled")};
    // "ORIGINAL", or the name of a picture in skins\ without its extension.
    static constexpr Setting Skin{QLatin1StringView("OPTIONS"), QLatin1StringView("SKIN"),
                                  QLatin1StringView("ORIGINAL")};

    // The football game's options, kept by the game options screen for the match launcher.
    static constexpr Setting Camera{QLatin1StringView("OPTIONS"), QLatin1StringView("CAMERA"),
                                    QLatin1StringView("0")};
    static constexpr Setting Resolution{QLatin1StringView("OPTIONS"), QLatin1StringView("RESOLUTION"),
                                        QLatin1StringView("640x480x16")};
    static constexpr Setting Detail{QLatin1StringView("OPTIONS"), QLatin1StringView("DETAIL"),
                                    QLatin1StringView("0")};
    static constexpr Setting DifficultyLevel{QLatin1StringView("OPTIONS"), QLatin1StringView("LEVEL"),
                                             QLatin1StringView("0")};
    static constexpr Setting HalfLength{QLatin1StringView("OPTIONS"), QLatin1StringView("HALF"),
                                        QLatin1StringView("2")};
    static constexpr Setting Windowed{QLatin1StringView("OPTIONS"), QLatin1StringView("WINDOWED"),
                                      QLatin1StringView("0")};
};

} // namespace trophalia
