#include "cli/cliarguments.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CliArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u"--"_s)) {
            if (!optionsEnded && argument == u"-h")
                parsed.help = true;
            else
                parsed.words << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--json") {
            parsed.json = true;
        } else if (argument == u"--yes") {
            parsed.yes = true;
        } else if (argument == u"--unlock") {
            parsed.unlock = true;
        } else if (argument == u"--help") {
            parsed.help = true;
        } else if (argument == u"--version") {
            parsed.version = true;
        } else if (argument == u"--app-folder") {
            if (i + 1 >= arguments.size()) {
                parsed.error = u"--app-folder needs a folder"_s;
                return parsed;
            }
            parsed.appFolder = arguments[++i];
        } else if (argument.startsWith(u"--app-folder="_s)) {
            parsed.appFolder = argument.mid(13);
        } else {
            parsed.error = u"unknown option "_s + argument;
            return parsed;
        }
    }
    if (parsed.appFolder && parsed.appFolder->isEmpty())
        parsed.error = u"--app-folder needs a folder"_s;
    return parsed;
}

} // namespace trophalia::cli
