/*
 * Turns the raw arguments into `CliArguments` in one pass, from left to right, and stops at the
 * first error, whose text `run` reports as a usage error. Arguments that are not options become
 * `words` in order, the first being the command. After "--", every argument is a word.
 */
#include "cli/cliarguments.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// The options that take a value, as "--side away" or "--side=away": those of play, of the
// player commands and of the schedule commands.
std::optional<QString> *valuedOption(CliArguments &parsed, const QString &argument)
{
    // Only the part before the first '=' is compared, so "--side=away" and "--side" both match.
    // The return value is the field to fill, or null when the option takes no value.
    const QString name = argument.section(u'=', 0, 0);
    if (name == u"--side")
        return &parsed.side;
    if (name == u"--penalties")
        return &parsed.penalties;
    if (name == u"--home-kit")
        return &parsed.homeKit;
    if (name == u"--away-kit")
        return &parsed.awayKit;
    if (name == u"--team")
        return &parsed.team;
    if (name == u"--search")
        return &parsed.search;
    if (name == u"--name")
        return &parsed.name;
    if (name == u"--zone")
        return &parsed.zone;
    if (name == u"--now")
        return &parsed.now;
    if (name == u"--year")
        return &parsed.year;
    if (name == u"--output")
        return &parsed.output;
    return nullptr;
}

} // namespace

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CliArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // -o has a single dash, so it is tested before the "--" prefix check. It always takes the
        // next argument and has no "=" form.
        if (!optionsEnded && argument == u"-o") {
            if (i + 1 >= arguments.size()) {
                parsed.error = u"-o needs a file"_s;
                return parsed;
            }
            parsed.output = arguments[++i];
            continue;
        }
        // Arguments with a single dash other than -o and -h, such as "-x", become words.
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
            // 13 is the length of "--app-folder=", so only the folder remains.
            parsed.appFolder = argument.mid(13);
        } else if (argument == u"--dry-run") {
            parsed.dryRun = true;
        } else if (std::optional<QString> *value = valuedOption(parsed, argument)) {
            if (argument.contains(u'=')) {
                *value = argument.section(u'=', 1);
            } else if (i + 1 < arguments.size()) {
                *value = arguments[++i];
            } else {
                parsed.error = argument + u" needs a value"_s;
                return parsed;
            }
        } else {
            parsed.error = u"unknown option "_s + argument;
            return parsed;
        }
    }
    // An empty folder given with "--app-folder=" or as an empty next argument is refused here,
    // after the loop.
    if (parsed.appFolder && parsed.appFolder->isEmpty())
        parsed.error = u"--app-folder needs a folder"_s;
    return parsed;
}

} // namespace trophalia::cli
