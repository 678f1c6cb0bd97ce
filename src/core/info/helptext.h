#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace trophalia {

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
