#pragma once

#include <QString>

#include <optional>

namespace trophalia {

// The desktop program's command line: trophalia [--app-folder DIR] [--help] [--version].

// Answers --help and --version, giving the program's exit code; nothing when neither is asked.
// Called before the application object exists, so both work in a terminal without a display.
std::optional<int> answerHelpOrVersion(int argc, char **argv);

// The content folder to run on: --app-folder, else the rule of ContentLocation (the user's own
// copy of the sample content, made at the first start, for an installed program).
struct StartFolder
{
    QString folder; // empty when the program cannot start
    int exitCode = 0;
};
// Reads the command line of the running application; when no folder can be had, tells the user
// why (a message box where the copy of the sample content failed, since a program started from the
// desktop's menu has no terminal) and gives the exit code.
StartFolder chooseStartFolder();

} // namespace trophalia
