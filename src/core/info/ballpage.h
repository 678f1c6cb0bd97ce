#pragma once

#include "core/content/appfolder.h"

#include <QString>
#include <QStringView>

#include <array>

namespace trophalia {

// The official ball screen's two subjects, each an animation and a text of stuff\.
struct BallSubject
{
    QStringView title; // the list text
    QStringView stem;  // stuff\<stem>.swf, stuff\<stem>.txt

    QString movieName() const;
    // The text file's lines joined without separators; empty when it is missing.
    QString text(const AppFolder &folder) const;
};

// "Official Match Ball" (roteiro) and "Trophalia" (kinas), in list order.
const std::array<BallSubject, 2> &ballSubjects();

} // namespace trophalia
