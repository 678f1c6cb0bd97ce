#pragma once

#include <QString>

class QWidget;

namespace trophalia {

// The web view of the browser engine module (trophalia_webengine), loaded on first use from
// beside the program or from its library folder. The program does not link the engine: it starts,
// with its libraries and processes, only when a view is first made.
//
// Returns nullptr when the engine cannot start, with the reason in `error`.
QWidget *createWebEngineView(QWidget *parent, QString *error = nullptr);

// Why the engine must not start in this environment, or nothing. Chromium's sandbox does not run
// as root, and the engine would then end the whole program: as root it starts only with its
// sandbox turned off (QTWEBENGINE_CHROMIUM_FLAGS holding --no-sandbox, or
// QTWEBENGINE_DISABLE_SANDBOX set), which is the run script's choice, not the program's.
QString webEngineStartProblem();

} // namespace trophalia
