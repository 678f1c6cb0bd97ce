/*
 * Gathers one history subject from its folder. The subject list comes from the folder listing,
 * parseText separates the alignment lines from text.txt, and read adds games.txt and the picture
 * path, each part independent of the others.
 */
#include "core/info/historypage.h"

#include "core/info/folderlisting.h"
#include "core/info/textfilelines.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

QString linesEnded(const QStringList &lines)
{
    QString text;
    // An empty list gives an empty string; otherwise the last line ends with CR LF too.
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

QString subjectFile(QStringView subject, QStringView file)
{
    return u"history\\"_s + subject.toString() + u'\\' + file.toString();
}

} // namespace

QStringList HistoryPage::subjects(const AppFolder &folder)
{
    return contentFolderEntries(folder, u"history", ListedEntries::FoldersOnly);
}

HistoryPage HistoryPage::parseText(QByteArrayView bytes)
{
    HistoryPage page;
    QStringList lines;
    for (const QString &line : textFileLines(bytes)) {
        // Each alignment line overwrites the one before, so the last wins. The match is exact, so
        // " L" or "l" stays as text.
        if (line == u"L")
            page.alignment = Alignment::Left;
        else if (line == u"C")
            page.alignment = Alignment::Centred;
        else
            lines.append(line);
    }
    page.text = linesEnded(lines);
    return page;
}

HistoryPage HistoryPage::read(const AppFolder &folder, QStringView subject)
{
    HistoryPage page;
    if (const auto bytes = folder.readFile(subjectFile(subject, u"text.txt")))
        page = parseText(*bytes);
    page.games = linesEnded(readTextFileLines(folder, subjectFile(subject, u"games.txt")).value_or(QStringList()));
    const QString picture = subjectFile(subject, u"p.jpg");
    // Only the subject's own p.jpg is looked up; without it the shared history\america.jpg is
    // named.
    page.pictureName = folder.find(picture) ? picture : u"history\\america.jpg"_s;
    return page;
}

} // namespace trophalia
