#pragma once

#include <QString>

#include <optional>

namespace trophalia {

// The desktop program's command line: trophalia [--app-folder DIR] [--help] [--version], beside
// the toolkit's own options (-platform, -style, -geometry, ...) that the application object takes.

// What the command line asks for: the content folder to run on (--app-folder, else the rule of
// ContentLocation: the user's own copy of the sample content, made at the first start, for an
// installed program), or an end at once.
struct StartRequest
{
    std::optional<int> exitCode; // end at once with this code: help or version shown, or refused
    QString folder;              // else the content folder; empty when it could not be had
    QString failure;             // why not, for the user
};

// Reads the command line before the application object exists, so that --help, --version and a
// mistake on the command line (an unknown option, a missing folder) are answered in a terminal
// with or without a display: the answer on standard output, a mistake on standard error.
StartRequest readCommandLine(int argc, char **argv);

// Tells the user why no content folder could be had, in a message box, since a program started
// from the desktop's menu has no terminal. Needs the application object; gives the exit code.
int tellStartFailure(const QString &failure);

} // namespace trophalia
