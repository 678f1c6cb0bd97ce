#pragma once

#include "core/content/appfolder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace trophalia {

// The referees of the content: one entry of referees\ per referee, named as displayed, holding
// texto.txt and photo.jpg.
struct RefereePage
{
    // Every entry of referees\ whose name is longer than three characters, folders and files
    // alike, in order of name.
    static QStringList names(const AppFolder &folder);

    // The referee's text: CR LF and the line for every line of texto.txt, so it begins with a
    // line break; empty when the file is missing.
    static QString text(const AppFolder &folder, QStringView name);

    // "referees\<name>\photo.jpg"
    static QString photoName(QStringView name);
};

} // namespace trophalia
