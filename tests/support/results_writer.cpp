// Rewrites data\semi.res of the given content folder over and over, alternating two results, until
// it is killed. The tests kill it at random moments and check that the file is always whole.
//   results_writer APP_FOLDER
#include "core/content/appfolder.h"
#include "core/tournament/resultsfile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    const trophalia::AppFolder folder(app.arguments()[1]);
    // Long lines make each write take a while, so kills land inside writes too.
    const QString padding(4096, u'7');
    const std::vector<std::vector<trophalia::ScoreLine>> contents = {
        {{u"1"_s, u"0"_s}, {padding, u"2"_s}},
        {{u"3"_s, u"3"_s}, {u"4"_s, padding}},
    };
    for (std::size_t i = 0;; ++i) {
        if (!trophalia::ResultsFile::write(folder, u"semi.res", contents[i % 2]))
            return 1;
    }
}
