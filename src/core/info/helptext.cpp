#include "core/info/helptext.h"

#include "core/text/cp1252.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QString HelpText::builtName(QStringView topic)
{
    return u"help\\"_s + topic.toString() + u".txt"_s;
}

QString HelpText::parse(QByteArrayView bytes)
{
    const QString all = decodeCp1252(bytes);
    QString text;
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        const QStringView line = QStringView(all).sliced(start, end - start);
        if (text.isEmpty()) {
            text = line.toString();
        } else {
            text += u"\r\n"_s;
            text += line;
        }
        // One line end: CR LF, CR or LF.
        if (end < all.size() && all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return text;
}

QString HelpText::read(const AppFolder &folder, QStringView topic)
{
    return parse(folder.readFile(builtName(topic)).value_or(QByteArray()));
}

} // namespace trophalia
