#pragma once

#include "core/content/appfolder.h"

#include <QString>
#include <QStringView>

namespace trophalia {

// A team's text, teams\<TeamName>\texto.txt: its lines joined without separators. Empty when the
// file is missing.
QString teamText(const AppFolder &folder, QStringView teamName);

// A coach's text, teams\<TeamName>\coach.txt: each line preceded by CR LF, so the text begins
// with a line break. Empty when the file is missing.
QString coachText(const AppFolder &folder, QStringView teamName);

// Built names of a team's content.
QString teamAnimationName(QStringView teamName);   // teams\<TeamName>.swf
QString anthemName(QStringView teamName);          // teams\<TeamName>-him.mus
QString coachPhotoName(QStringView teamCaption);   // coaches\<TeamCode>.jpg
QString flagName(QStringView teamName);            // banderas\<TeamName>.gif

} // namespace trophalia
