#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trophalia::cli {

// The command line split into the command's words and the options. Options may stand anywhere;
// "--" ends them. Words that begin with a single dash ("-", "-3") are words, not options, so a
// score of "-" and a negative hour difference need no quoting.
struct CliArguments
{
    QStringList words;
    std::optional<QString> appFolder;
    bool json = false;
    bool yes = false;
    bool unlock = false;
    // score: the match's shoot-out, "H-A".
    std::optional<QString> penalties;
    bool help = false;
    bool version = false;
    // play: what is started, and how.
    bool dryRun = false;
    std::optional<QString> side;
    std::optional<QString> homeKit;
    std::optional<QString> awayKit;
    // Options of the player commands, each with a value: --team NAME, --search TEXT, --name NAME.
    std::optional<QString> team;
    std::optional<QString> search;
    std::optional<QString> name;
    // Options of the schedule commands: --zone NAME, --now "YYYY-MM-DD hh:mm", --year YYYY,
    // -o/--output FILE.
    std::optional<QString> zone;
    std::optional<QString> now;
    std::optional<QString> year;
    std::optional<QString> output;
    QString error; // a usage error, when not empty

    static CliArguments parse(const QStringList &arguments);
};

} // namespace trophalia::cli
