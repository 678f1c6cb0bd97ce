/*
 * Names and parses the report files of results\. parse splits off the first line as the summary
 * and hands the rest to the field reader. read loads a file by name before parsing. Numbers go
 * through contentInt and contentInt16, so unreadable or oversized values become 0.
 */
#include "core/info/matchreport.h"

#include "core/info/contentnumber.h"
#include "core/text/cp1252.h"
#include "core/tournament/fieldreader.h"


namespace trophalia {

using namespace Qt::StringLiterals;

QStringView reportStageText(ReportStage stage)
{
    switch (stage) {
    case ReportStage::Group:
        return u"gr";
    case ReportStage::QuarterFinal:
        return u"qu";
    case ReportStage::SemiFinal:
        return u"se";
    case ReportStage::ThirdPlace:
        return u"tp";
    case ReportStage::Final:
        return u"fi";
    }
    // Reached only by a value outside the enumerators, which then reads as the group stage.
    return u"gr";
}

QString matchReportFileName(QStringView home, QStringView away, ReportStage stage)
{
    return home.left(3).toString() + u'-' + away.left(3).toString() + u'-' + reportStageText(stage).toString()
         + u".html"_s;
}

MatchReport MatchReport::parse(QByteArrayView bytes)
{
    MatchReport report;

    // The summary is the whole first line, commas and quotes included.
    qsizetype lineEnd = 0;
    // Stops at the first CR or LF, or at the end when the file has a single line.
    while (lineEnd < bytes.size() && bytes[lineEnd] != '\r' && bytes[lineEnd] != '\n')
        ++lineEnd;
    report.summary = decodeCp1252(bytes.first(lineEnd));
    qsizetype rest = lineEnd;
    // Skips one line end (CR LF, a lone CR or a lone LF), so the field reader starts on the second
    // line.
    if (rest < bytes.size() && bytes[rest] == '\r')
        ++rest;
    if (rest < bytes.size() && bytes[rest] == '\n')
        ++rest;

    FieldReader reader(bytes.sliced(rest), FieldSyntax::Rosters);
    report.referee = reader.nextOrEmpty();
    // The groups are read in this order, 66 numbers in all, and every place is filled even when
    // the file runs short.
    for (ShirtGroup *group : {&report.homeEleven, &report.awayEleven, &report.homeYellow, &report.awayYellow,
                              &report.homeRed, &report.awayRed}) {
        for (int &number : *group)
            number = contentInt(reader.nextOrEmpty());
    }
    // All six fields are read for every event, kept or not, so the next event starts at its own
    // first field.
    for (int place = 0; place < kEventPlaces && !reader.atEnd(); ++place) {
        MatchEvent event;
        event.team = reader.nextOrEmpty();
        event.kind = reader.nextOrEmpty();
        event.first = contentInt16(reader.nextOrEmpty());
        event.second = contentInt16(reader.nextOrEmpty());
        event.minute = contentInt16(reader.nextOrEmpty());
        event.note = reader.nextOrEmpty();
        if (event.isGoal() || event.isSubstitution())
            report.events.push_back(std::move(event));
    }
    return report;
}

QString MatchReport::builtName(QStringView fileName)
{
    return u"results\\"_s + fileName.toString();
}

std::optional<MatchReport> MatchReport::read(const AppFolder &folder, QStringView fileName)
{
    const auto bytes = folder.readFile(builtName(fileName));
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

} // namespace trophalia
