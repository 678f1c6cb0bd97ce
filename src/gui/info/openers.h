#pragma once

#include "core/info/matchreport.h"
#include "core/tournament/fixture.h"

#include <QString>

class QWidget;

namespace trophalia {

struct ScreenContext;

// Opens the match report (Form16) of the match `home` against `away` at the stadium city `city`,
// for the stage's report part ("gr", "se", "fi", "qu"). When the report file is missing the user
// gets the message "You don´t have info of this match" with the maker's address, and nothing else
// happens. A report already on screen is closed first. Returns whether the report was opened.
bool openMatchReport(ScreenContext &context, QWidget *parent, const QString &home, const QString &away,
                     const QString &city, ReportStage stage);

// Opens the stadium detail (Form9) of the stadium city `city`; one already open is closed first.
void openStadiumDetail(ScreenContext &context, const QString &city);

// Opens the match launcher (Form18) on `fixture`, asking it with the teams, the stadium, the
// kick-off hour and the game folder the settings hold, as the result screens' launch buttons do.
void openMatchLauncher(ScreenContext &context, const Fixture &fixture);

} // namespace trophalia
