/*
 * Maps a referee's name to content paths under referees\. The folder listing gives the names, and
 * each name selects that folder's texto.txt for the text and photo.jpg for the photo.
 */
#include "core/info/refereepage.h"

#include "core/info/folderlisting.h"
#include "core/info/textfilelines.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QStringList RefereePage::names(const AppFolder &folder)
{
    return contentFolderEntries(folder, u"referees", ListedEntries::All);
}

QString RefereePage::text(const AppFolder &folder, QStringView name)
{
    return textFileAfterBreaks(folder, u"referees\\"_s + name.toString() + u"\\texto.txt"_s);
}

QString RefereePage::photoName(QStringView name)
{
    return u"referees\\"_s + name.toString() + u"\\photo.jpg"_s;
}

} // namespace trophalia
