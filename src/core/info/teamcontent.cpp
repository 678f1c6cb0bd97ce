#include "core/info/teamcontent.h"

#include "core/info/rosterfile.h"
#include "core/text/cp1252.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QStringList contentLines(QByteArrayView bytes)
{
    const QString text = decodeCp1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines << text.mid(start, i - start);
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString teamText(const AppFolder &folder, QStringView teamName)
{
    const auto bytes = folder.readFile(u"teams\\"_s + teamName.toString() + u"\\texto.txt"_s);
    return bytes ? contentLines(*bytes).join(QString()) : QString();
}

QString coachText(const AppFolder &folder, QStringView teamName)
{
    const auto bytes = folder.readFile(u"teams\\"_s + teamName.toString() + u"\\coach.txt"_s);
    QString text;
    if (bytes) {
        for (const QString &line : contentLines(*bytes))
            text += u"\r\n"_s + line;
    }
    return text;
}

QString teamAnimationName(QStringView teamName)
{
    return u"teams\\"_s + teamName.toString() + u".swf"_s;
}

QString anthemName(QStringView teamName)
{
    return u"teams\\"_s + teamName.toString() + u"-him.mus"_s;
}

QString coachPhotoName(QStringView teamCaption)
{
    return u"coaches\\"_s + TeamCode(teamCaption) + u".jpg"_s;
}

QString flagName(QStringView teamName)
{
    return u"banderas\\"_s + teamName.toString() + u".gif"_s;
}

} // namespace trophalia
