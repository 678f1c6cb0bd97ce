/*
 * Splits content text files into lines decoded from Windows-1252 and offers the two ways the
 * screens join them. readTextFileLines loads a file through the AppFolder and splits it with
 * textFileLines. The joining helpers treat a missing file as having no lines.
 */
#include "core/info/textfilelines.h"

#include "core/text/cp1252.h"

namespace trophalia {

QStringList textFileLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        lines.append(decodeCp1252(bytes.sliced(start, at - start)));
        ++at;
        // A CR directly followed by LF is one break, so "a\r\nb" gives two lines, while "a\n\rb"
        // gives three, the middle one empty.
        if (c == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
        start = at;
    }
    // Only a non-empty tail is added, so a file ending in a break adds no empty last line, and an
    // empty file gives no lines.
    if (start < bytes.size())
        lines.append(decodeCp1252(bytes.sliced(start)));
    return lines;
}

std::optional<QStringList> readTextFileLines(const AppFolder &folder, QStringView builtName)
{
    const auto bytes = folder.readFile(builtName);
    if (!bytes)
        return std::nullopt;
    return textFileLines(*bytes);
}

QString joinedTextFile(const AppFolder &folder, QStringView builtName)
{
    return readTextFileLines(folder, builtName).value_or(QStringList()).join(QString());
}

QString textFileAfterBreaks(const AppFolder &folder, QStringView builtName)
{
    QString text;
    for (const QString &line : readTextFileLines(folder, builtName).value_or(QStringList()))
        text += QStringLiteral("\r\n") + line;
    return text;
}

} // namespace trophalia
