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
    QString text;
    const QStringList lines = readTextFileLines(folder, u"referees\\"_s + name.toString() + u"\\texto.txt"_s)
                                  .value_or(QStringList());
    for (const QString &line : lines)
        text += u"\r\n"_s + line;
    return text;
}

QString RefereePage::photoName(QStringView name)
{
    return u"referees\\"_s + name.toString() + u"\\photo.jpg"_s;
}

} // namespace trophalia
