#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace trophalia {

// A topic the program shows in the help and credits viewer: the viewer's `text` and `title`, as
// its caller sets them.
struct HelpTopic
{
    QStringView topic;  // help\<topic>.txt
    QStringView title;  // the heading above the text
    QStringView caller; // who opens it
};

// The topics in use: the main menu's credits and the group stage screen's help.
inline constexpr std::array<HelpTopic, 2> kHelpTopics = {{
    {u"credits", u"Trophalia Ririzo Credits", u"main menu, Credits"},
    {u"schedule", u"Ayuda del Fixture", u"group stage screen, Help"},
}};

// The texts of help\ that the help and credits viewer shows: "credits", "schedule".
class HelpText
{
public:
    // "help\<topic>.txt"
    static QString builtName(QStringView topic);

    // The text as the viewer shows it: the file's lines (Windows-1252, ended by CR LF, a lone CR or
    // a lone LF) joined by CR LF, without one at the end. Empty lines before the first line with
    // text are left out; later empty lines are kept.
    static QString parse(QByteArrayView bytes);

    // The topic's text; empty when the file is missing or unreadable.
    static QString read(const AppFolder &folder, QStringView topic);
};

} // namespace trophalia
