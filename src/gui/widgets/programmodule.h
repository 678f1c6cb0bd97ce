#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace trophalia {

// The places a module of the program (a library it loads itself, such as the audio output or the
// web engine) is looked for: beside the executable (the build tree), then in the modules' folder
// relative to it (installed).
QStringList programModuleCandidates(const QString &fileName);

// The entry point `symbol` of the first of `candidates` that loads and has it; nullptr when none
// does, with what each candidate gave in `tried`. The module that gave the entry stays loaded.
QFunctionPointer moduleEntry(const QStringList &candidates, const char *symbol, QStringList &tried);

} // namespace trophalia
