// A second program on the same settings file, for the tests of concurrent use.
//   settings_tool FILE get SECTION KEY DEFAULT   prints the value
//   settings_tool FILE set SECTION KEY VALUE
//   settings_tool FILE race PREFIX COUNT          saves COUNT keys PREFIX<i>, and "last" each time
#include "core/settings/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    trophalia::SettingsStore store(args[1]);
    const QString &command = args[2];
    if (command == u"get" && args.size() == 6) {
        std::printf("%s", qPrintable(store.get(args[3], args[4], args[5])));
        return 0;
    }
    if (command == u"set" && args.size() == 6)
        return store.save(args[3], args[4], args[5]) ? 0 : 1;
    if (command == u"race" && args.size() == 5) {
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            if (!store.save(u"Race"_s, args[3] + QString::number(i), QString::number(i)))
                return 1;
            if (!store.save(u"Race"_s, u"last"_s, args[3]))
                return 1;
        }
        return 0;
    }
    return 2;
}
