#pragma once

#include <QString>

#include <optional>

namespace trophalia {

// Where a front end (the desktop program, trophalia-cli) finds the content tree it runs on. One
// rule for all of them, in this order:
//  1. the folder given on the command line (--app-folder), which must be an existing folder;
//  2. the executable's own folder when it holds a content tree (a program unpacked together with
//     its content);
//  3. for an installed program, whose sample content lies in share/trophalia/content beside its
//     bin folder: the user's own copy in $XDG_DATA_HOME/trophalia (~/.local/share/trophalia),
//     because results are written into the content folder and the installed one is not the
//     user's. The copy is made at the first start: whole, into a temporary folder beside it that
//     is then renamed into place, so a failed or interrupted copy leaves nothing half made;
//  4. otherwise the executable's own folder (a program run from its build folder).
struct ContentLocation
{
    enum class Failure {
        None,
        NotAFolder, // the folder given on the command line does not exist
        CopyFailed, // the user's copy could not be made
    };

    // The folders the rule looks at.
    struct Places
    {
        QString executableFolder;
        QString installedContent; // the sample content of an installed program
        QString userContent;      // the user's own copy
    };

    QString folder; // the content folder, when found
    Failure failure = Failure::None;
    QString error; // what failed, for the user
    bool madeCopy = false; // the user's copy was made by this call

    bool found() const { return failure == Failure::None; }

    // The places of the running program: its folder, the installed content relative to it, and
    // the user's data folder from the environment.
    static Places places();
    static ContentLocation choose(const std::optional<QString> &appFolderOption);
    static ContentLocation choose(const std::optional<QString> &appFolderOption, const Places &places);

    // Whether `folder` holds a content tree: the first group's fixture file data\groupa.txt.
    static bool holdsContent(const QString &folder);
};

} // namespace trophalia
