// A keystroke in the player database's search box over a rosters file of 50,000 players, as the
// user sees it: the key typed, the list filtered and the window repainted.
#include "rostergenerator.h"

#include "core/schedule/hourdifference.h"
#include "core/tournament/tournament.h"
#include "gui/info/playerdatabase.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace trophalia;
using namespace Qt::StringLiterals;

void BM_DatabaseSearchKeystroke(benchmark::State &state)
{
    QTemporaryDir folder;
    // The settings of this run stay in the temporary folder too.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    QDir(folder.path()).mkpath(u"data"_s);
    QFile file(folder.path() + u"/data/rosters.txt"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(bench::rosterFileBytes(bench::generatedRoster())) < 0) {
        state.SkipWithError("cannot write the rosters file");
        return;
    }
    file.close();

    const AppFolder appFolder(folder.path());
    const SettingsStore settings;
    Navigator navigator;
    HourDifference hourDifference;
    Tournament tournament(appFolder, settings);
    ScreenContext context{appFolder, settings, navigator, hourDifference, tournament};
    PlayerDatabaseScreen screen(context, [](int) { return 0; });
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto *search = screen.findChild<QLineEdit *>(u"Text1"_s);
    auto *list = screen.findChild<QListView *>(u"List1"_s);
    // Typing "arko", then erasing it to the empty text that lists every player.
    const Qt::Key keys[] = {Qt::Key_A, Qt::Key_R, Qt::Key_K, Qt::Key_O,
                            Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    std::size_t key = 0;
    for (auto _ : state) {
        QTest::keyClick(search, keys[key++ % std::size(keys)]);
        list->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["players"] = 50000;
}
BENCHMARK(BM_DatabaseSearchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
