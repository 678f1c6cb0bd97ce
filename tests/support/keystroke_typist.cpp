// Types into the first ten score boxes of group A through the program's own key press
// (Tournament::typeGroupScore, as the group stage screen makes it), box after box, until it is
// killed, and prints each key press once it is complete, as "box value" on a line of its own. The
// value of key press i is the digit (seed + i / 10) mod 10, so a test knows the one in progress.
//   keystroke_typist APP_FOLDER SEED
#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/tournament.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 3)
        return 2;
    const trophalia::AppFolder folder(app.arguments()[1]);
    const int seed = app.arguments()[2].toInt();
    trophalia::Tournament tournament(folder, trophalia::SettingsStore());
    const trophalia::LoadedGroup group = tournament.loadGroup(u"a");
    for (int i = 0;; ++i) {
        const std::size_t box = static_cast<std::size_t>(i % 10);
        const QString value = QString::number((seed + i / 10) % 10);
        const trophalia::GroupKeystroke keystroke =
            tournament.typeGroupScore(u"a", group.fixtures.teams, box, value, group.scores);
        if (!keystroke.failures.isEmpty())
            return 1;
        std::printf("%zu %s\n", box, qPrintable(value));
        std::fflush(stdout);
    }
}
