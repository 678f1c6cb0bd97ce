#include "cli/cliarguments.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// An option of the schedule commands that takes a value, as "--now TEXT" or "--now=TEXT" ("-o FILE"
// for the output). Returns false when `argument` is none of them; sets `error` when its value is
// missing.
bool takeScheduleOption(const QStringList &arguments, qsizetype &i, CliArguments &parsed)
{
    const QString &argument = arguments[i];
    const std::pair<QString, std::optional<QString> CliArguments::*> options[] = {
        {u"--zone"_s, &CliArguments::zone},
        {u"--now"_s, &CliArguments::now},
        {u"--year"_s, &CliArguments::year},
        {u"--output"_s, &CliArguments::output},
        {u"-o"_s, &CliArguments::output},
    };
    for (const auto &[name, field] : options) {
        if (argument == name) {
            if (i + 1 >= arguments.size()) {
                parsed.error = name + u" needs a value"_s;
                return true;
            }
            parsed.*field = arguments[++i];
            return true;
        }
        if (name.startsWith(u"--"_s) && argument.startsWith(name + u'=')) {
            parsed.*field = argument.mid(name.size() + 1);
            return true;
        }
    }
    return false;
}

} // namespace

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CliArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!optionsEnded && takeScheduleOption(arguments, i, parsed)) {
            if (!parsed.error.isEmpty())
                return parsed;
            continue;
        }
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
