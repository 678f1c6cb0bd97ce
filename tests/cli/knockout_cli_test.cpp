// The 2005 tournament recorded as it happened with trophalia-cli, on a copy of the shipped content
// (its teams and venues are that tournament's): a semifinal decided on penalties, the match for
// third place and the final, in every listing.
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A: Germany, Tunisia, Argentina, Australia; group B: Brazil, Japan, Mexico, Greece. The
// published results, fixture by fixture: Germany and Argentina top group A, Mexico and Brazil
// group B.
const QList<QStringList> kGroups2005 = {
    {u"a"_s, u"1"_s, u"4"_s, u"3"_s}, {u"a"_s, u"2"_s, u"2"_s, u"1"_s}, {u"a"_s, u"3"_s, u"2"_s, u"0"_s},
    {u"a"_s, u"4"_s, u"2"_s, u"2"_s}, {u"a"_s, u"5"_s, u"0"_s, u"3"_s}, {u"a"_s, u"6"_s, u"2"_s, u"4"_s},
    {u"b"_s, u"1"_s, u"3"_s, u"0"_s}, {u"b"_s, u"2"_s, u"2"_s, u"1"_s}, {u"b"_s, u"3"_s, u"0"_s, u"0"_s},
    {u"b"_s, u"4"_s, u"0"_s, u"1"_s}, {u"b"_s, u"5"_s, u"2"_s, u"2"_s}, {u"b"_s, u"6"_s, u"0"_s, u"1"_s},
};

class KnockoutCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content/data"_s, u"data"_s));
        QFile::remove(appPath() + u"/data/pens.res"_s);
        environment[u"TZ"_s] = u"Etc/UTC"_s;
    }

    // Every file of the data folder and the settings file.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(appPath() + u"/data"_s).entryList(QDir::Files))
            files.insert(name, readFile(u"data/"_s + name));
        QFile settings(store().filePath());
        if (settings.open(QIODevice::ReadOnly))
            files.insert(u"settings"_s, settings.readAll());
        return files;
    }

    // A command that must be refused (exit 1, a reason given) and write nothing.
    void refused(const QStringList &arguments, const QString &reason) const
    {
        const auto before = snapshot();
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.code, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
        EXPECT_EQ(snapshot(), before) << arguments.join(u' ').toStdString();
    }
};

QJsonObject matchOf(const QJsonObject &fixtures, int index)
{
    return fixtures[u"matches"].toArray()[index].toObject();
}

TEST_F(KnockoutCliTest, The2005TournamentIsRecordedAsItHappened)
{
    for (const QStringList &result : kGroups2005)
        score(result);
    refused({u"score"_s, u"final"_s, u"1"_s, u"0"_s}, u"semifinals are not complete"_s);

    score({u"semi"_s, u"1"_s, u"2"_s, u"3"_s});
    score({u"semi"_s, u"2"_s, u"1"_s, u"1"_s});
    // Drawn and locked: the finalists are not decided, so neither match after it can be typed.
    refused({u"score"_s, u"final"_s, u"4"_s, u"1"_s}, u"Argentina o Mexico"_s);
    refused({u"score"_s, u"third"_s, u"4"_s, u"3"_s}, u"not decided"_s);
    refused({u"score"_s, u"semi"_s, u"1"_s, u"2"_s, u"3"_s, u"--penalties"_s, u"4-2"_s}, u"not drawn"_s);
    EXPECT_EQ(cli({u"score"_s, u"semi"_s, u"2"_s, u"1"_s, u"1"_s, u"--penalties"_s, u"6:5"_s}).code, 2);
    EXPECT_EQ(cli({u"score"_s, u"a"_s, u"1"_s, u"4"_s, u"3"_s, u"--penalties"_s, u"6-5"_s}).code, 2);

    const CliRun penalties = cli({u"score"_s, u"semi"_s, u"2"_s, u"1"_s, u"1"_s, u"--penalties"_s, u"6-5"_s});
    ASSERT_EQ(penalties.code, 0) << penalties.err.toStdString();
    EXPECT_TRUE(penalties.out.contains(u"Semifinal 2: Argentina 1 - 1 Mexico, 6-5 on penalties"_s))
        << penalties.out.toStdString();
    score({u"third"_s, u"4"_s, u"3"_s});
    const CliRun final = cli({u"score"_s, u"final"_s, u"4"_s, u"1"_s});
    ASSERT_EQ(final.code, 0) << final.err.toStdString();
    EXPECT_TRUE(final.out.contains(u"Congratulations Brazil, Trophalia Champions."_s)) << final.out.toStdString();

    // fixtures --json: the shoot-out and who went through.
    const QJsonObject semis = json({u"fixtures"_s, u"semi"_s});
    EXPECT_EQ(matchOf(semis, 0)[u"home"].toString(), u"Germany"_s);
    EXPECT_EQ(matchOf(semis, 0)[u"winner"].toString(), u"Brazil"_s);
    EXPECT_TRUE(matchOf(semis, 0)[u"penalties"].isNull());
    EXPECT_EQ(matchOf(semis, 1)[u"penalties"].toObject(), (QJsonObject{{u"home"_s, 6}, {u"away"_s, 5}}));
    EXPECT_EQ(matchOf(semis, 1)[u"winner"].toString(), u"Argentina"_s);
    const QJsonObject third = matchOf(json({u"fixtures"_s, u"third"_s}), 0);
    EXPECT_EQ(third[u"home"].toString(), u"Germany"_s);
    EXPECT_EQ(third[u"away"].toString(), u"Mexico"_s);
    EXPECT_EQ(third[u"homeScore"].toString(), u"4"_s);
    EXPECT_EQ(third[u"awayScore"].toString(), u"3"_s);
    EXPECT_EQ(third[u"winner"].toString(), u"Germany"_s);
    EXPECT_EQ(third[u"stadium"].toString(), u"Nuremberg"_s);
    const QJsonObject finals = json({u"fixtures"_s, u"final"_s});
    EXPECT_EQ(matchOf(finals, 0)[u"home"].toString(), u"Brazil"_s);
    EXPECT_EQ(matchOf(finals, 0)[u"away"].toString(), u"Argentina"_s);
    EXPECT_EQ(matchOf(finals, 0)[u"winner"].toString(), u"Brazil"_s);
    EXPECT_EQ(finals[u"championLine"].toString(), u"Congratulations Brazil, Trophalia Champions."_s);
    const CliRun semiText = cli({u"fixtures"_s, u"semi"_s});
    EXPECT_TRUE(semiText.out.contains(u"1:1, 6-5 on penalties"_s)) << semiText.out.toStdString();
    EXPECT_TRUE(cli({u"fixtures"_s, u"final"_s}).out.contains(u"Congratulations Brazil, Trophalia Champions."_s));

    // status shows the shoot-out and the keys the results decided.
    const QJsonObject status = json({u"status"_s});
    EXPECT_EQ(status[u"penalties"][u"semi-2"].toObject(), (QJsonObject{{u"home"_s, 6}, {u"away"_s, 5}}));
    EXPECT_TRUE(status[u"penalties"][u"final"].isNull());
    const QJsonObject keys = status[u"keys"].toObject();
    EXPECT_EQ(keys[u"semi/P1W"].toString(), u"Brazil"_s);
    EXPECT_EQ(keys[u"semi/P2W"].toString(), u"Argentina"_s);
    EXPECT_EQ(keys[u"semi/P1L"].toString(), u"Germany"_s);
    EXPECT_EQ(keys[u"semi/P2L"].toString(), u"Mexico"_s);
    EXPECT_EQ(keys[u"fina/P1"].toString(), u"Brazil"_s);
    EXPECT_TRUE(cli({u"status"_s}).out.contains(u"penalties semi-2"_s));

    // The day list and today: the third-place match and the final with their teams.
    const QJsonArray thirdDay = json({u"day"_s, u"22/06"_s})[u"matches"].toArray();
    ASSERT_EQ(thirdDay.size(), 1);
    EXPECT_EQ(thirdDay[0].toObject(), (QJsonObject{{u"slot"_s, 1}, {u"stage"_s, u"3rd Place"_s}, {u"home"_s, u"Germany"_s},
                                                  {u"away"_s, u"Mexico"_s}, {u"hour"_s, u"17:00"_s},
                                                  {u"localHour"_s, u"17:00"_s}}));
    const QJsonArray finalDay = json({u"today"_s, u"--now"_s, u"2026-06-23 09:00"_s})[u"matches"].toArray();
    ASSERT_EQ(finalDay.size(), 1);
    EXPECT_EQ(finalDay[0][u"stage"].toString(), u"Final"_s);
    EXPECT_EQ(finalDay[0][u"home"].toString(), u"Brazil"_s);
    EXPECT_EQ(finalDay[0][u"away"].toString(), u"Argentina"_s);

    // The calendar file: all 16 matches.
    const CliRun ics = cli({u"ics"_s, u"--now"_s, u"2026-03-01 10:00"_s});
    ASSERT_EQ(ics.code, 0) << ics.err.toStdString();
    EXPECT_EQ(ics.out.count(u"BEGIN:VEVENT"_s), 16);
    EXPECT_TRUE(ics.out.contains(u"SUMMARY:Germany - Mexico"_s));
    EXPECT_TRUE(ics.out.contains(u"UID:third-1-2026@trophalia"_s));
    EXPECT_TRUE(ics.out.contains(u"SUMMARY:Brazil - Argentina"_s));

    // The third-place match can be played and has its report name.
    const CliRun report = cli({u"report"_s, u"third"_s});
    EXPECT_EQ(report.code, 1);
    EXPECT_TRUE(report.err.contains(u"You don\u00b4t have info of this match"_s)) << report.err.toStdString();

    // A reset clears the shoot-outs and what the results decided: nobody of this run is named.
    ASSERT_EQ(cli({u"reset"_s, u"--yes"_s}).code, 0);
    EXPECT_EQ(readFile(u"data/pens.res"_s), QByteArray("\"-\",\"-\"\r\n").repeated(8));
    const QJsonArray afterReset = json({u"day"_s, u"22/06"_s})[u"matches"].toArray();
    ASSERT_EQ(afterReset.size(), 1);
    EXPECT_EQ(afterReset[0][u"home"].toString(), u"Looser Semifinal P1"_s);
    EXPECT_EQ(afterReset[0][u"away"].toString(), u"Looser Semifinal P2"_s);
    EXPECT_EQ(json({u"day"_s, u"23/06"_s})[u"matches"].toArray()[0][u"home"].toString(), u"Ganador Semi P1"_s);
    EXPECT_TRUE(json({u"status"_s})[u"penalties"][u"semi-2"].isNull());
}

TEST_F(KnockoutCliTest, ALockedDrawnSemifinalTakesItsShootOutAndAChangedScoreDropsIt)
{
    for (const QStringList &result : kGroups2005)
        score(result);
    score({u"semi"_s, u"1"_s, u"2"_s, u"3"_s});
    score({u"semi"_s, u"2"_s, u"1"_s, u"1"_s, u"--penalties"_s, u"5-6"_s});
    EXPECT_EQ(matchOf(json({u"fixtures"_s, u"semi"_s}), 1)[u"winner"].toString(), u"Mexico"_s);
    EXPECT_EQ(matchOf(json({u"fixtures"_s, u"third"_s}), 0)[u"away"].toString(), u"Argentina"_s);
    // A score typed over it (the stage unlocked for it) loses the shoot-out.
    score({u"semi"_s, u"2"_s, u"2"_s, u"1"_s, u"--unlock"_s});
    const QJsonObject semifinal2 = matchOf(json({u"fixtures"_s, u"semi"_s}), 1);
    EXPECT_TRUE(semifinal2[u"penalties"].isNull());
    EXPECT_EQ(semifinal2[u"winner"].toString(), u"Argentina"_s);
}

} // namespace
} // namespace trophalia::test
