#include "core/info/helptext.h"

#include "core/info/textfilelines.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QString HelpText::builtName(QStringView topic)
{
    return u"help\\"_s + topic.toString() + u".txt"_s;
}

QString HelpText::parse(QByteArrayView bytes)
{
    // Empty lines before the first line with text are dropped.
    QStringList lines = textFileLines(bytes);
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines.join(u"\r\n"_s);
}

QString HelpText::read(const AppFolder &folder, QStringView topic)
{
    // A missing file becomes empty bytes, so it goes through parse the same way and gives empty
    // text.
    return parse(folder.readFile(builtName(topic)).value_or(QByteArray()));
}

} // namespace trophalia
