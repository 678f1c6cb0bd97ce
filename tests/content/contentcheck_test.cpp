// The sample content tree the program ships with: every path a screen reads is there, found the
// way the program finds it, and every file reads with the program's own readers.
#include "core/content/appfolder.h"
#include "core/info/matchreport.h"
#include "core/info/rosterfile.h"
#include "core/shape/regionfile.h"
#include "core/tournament/datafile.h"
#include "core/tournament/fieldreader.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/resultsfile.h"
#include "movie/moviedata.h"
#include "movie/moviestage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Root of the content tree in the source folder, fixed at build time through TROPHALIA_SOURCE_DIR,
// so the tests check the files that ship.
QString contentRoot()
{
    return QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
}

// A fresh AppFolder on that root, so every lookup resolves names the way the program's own lookups
// do.
AppFolder content()
{
    return AppFolder(contentRoot());
}

// gtest's failure messages take std::string, not QString.
std::string show(const QString &text)
{
    return text.toStdString();
}

// The eight teams, in the order of the two group fixture files.
QStringList fixtureTeams()
{
    QStringList teams;
    // If either group file fails to read, the whole list comes back empty, so a caller's check for
    // 8 teams fails instead of working on half of them.
    for (const auto *letter : {u"a", u"b"}) {
        const auto group = FixtureFile::readGroup(content(), letter);
        if (!group)
            return {};
        for (const QString &team : group->teams)
            teams << team;
    }
    return teams;
}

// Every stadium text of every fixture file, and the five cities of the stadium map.
std::set<QString> stadiumCities()
{
    // The set drops duplicates, so a city named both by the stadium map and by fixture slots is
    // checked once. A fixture file that fails to read adds no cities here; the other tests report
    // that failure.
    std::set<QString> cities = {u"Hanover"_s, u"Leipzig"_s, u"Nuremberg"_s, u"Cologne"_s, u"Frankfurt"_s};
    for (const auto *letter : {u"a", u"b"}) {
        if (const auto group = FixtureFile::readGroup(content(), letter)) {
            for (const FixtureSlot &slot : group->matches)
                cities.insert(slot.stadium);
        }
    }
    for (auto stage : {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                       KnockoutStage::ThirdPlace, KnockoutStage::Final}) {
        if (const auto stageSlots = FixtureFile::readKnockout(content(), stage)) {
            for (const FixtureSlot &slot : *stageSlots)
                cities.insert(slot.stadium);
        }
    }
    return cities;
}

// Names of a content folder's entries as a listing gives them, longer than three characters (the
// rule of the referees and history lists).
QStringList listedNames(const QString &builtFolder, bool foldersOnly)
{
    // An absent folder gives an empty list, which the callers' minimum counts then catch. Entries
    // come sorted by name, and any name of three characters or fewer is dropped: a four-letter
    // entry is kept, a three-letter one is not.
    const auto folder = content().find(builtFolder);
    if (!folder)
        return {};
    QStringList names;
    const auto filters = foldersOnly ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::AllEntries | QDir::NoDotAndDotDot;
    for (const QString &name : QDir(*folder).entryList(filters, QDir::Name)) {
        if (name.size() > 3)
            names << name;
    }
    return names;
}

QStringList filesUnder(const QStringList &patterns)
{
    QStringList files;
    // Only regular files, searched through every subfolder; sorting keeps the order of failures
    // the same between runs.
    QDirIterator it(contentRoot(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The sixteen teams of the football game's team table, whose flags the match launcher shows.
const char *const kGameTeams[] = {"England", "Bulgaria", "France",   "Germany",     "Italy",          "Portugal",
                                  "Russia",  "Spain",    "Sweden",   "Croatia",     "Denmark",        "Greece",
                                  "Latvia",  "Netherlands", "Czech Republic", "Switzerland"};

// Every relative path a screen opens is built with backslash separators, then must resolve through
// AppFolder::find to a regular file.
TEST(ShippedContentTest, EveryPathTheScreensReadIsFound)
{
    const AppFolder folder = content();
    QStringList wanted;

    const QStringList teams = fixtureTeams();
    ASSERT_EQ(teams.size(), 8);
    for (const QString &team : teams) {
        // Each fixture team needs a text, a coach text, an animation, a music movie, a coach photo
        // named by its three-character code, and a flag.
        wanted << u"teams\\"_s + team + u"\\texto.txt"_s << u"teams\\"_s + team + u"\\coach.txt"_s
               << u"teams\\"_s + team + u".swf"_s << u"teams\\"_s + team + u"-him.mus"_s
               << u"coaches\\"_s + teamCodeOf(team) + u".jpg"_s << u"banderas\\"_s + team + u".gif"_s;
    }
    // The game's sixteen teams need their flags too, beside the flags of the fixture teams.
    for (const char *team : kGameTeams)
        wanted << u"banderas\\"_s + QString::fromLatin1(team) + u".gif"_s;
    wanted << kNobodyPhotoName.toString();

    // Each stadium city needs four files: its match list, its text, its movie and its poster.
    for (const QString &city : stadiumCities()) {
        for (const auto *file : {u"matches.txt", u"texto.txt", u"movie.swf", u"poster.gif"})
            wanted << u"stadiums\\"_s + city + u'\\' + QString::fromUtf16(file);
    }

    // Referee and history names come from listings filtered by the same rule as the program's
    // lists, so each listed entry must hold the files its screen opens.
    const QStringList referees = listedNames(u"referees"_s, false);
    EXPECT_GE(referees.size(), 4);
    for (const QString &referee : referees)
        wanted << u"referees\\"_s + referee + u"\\texto.txt "_s << u"referees\\"_s + referee + u"\\photo.jpg"_s;

    const QStringList subjects = listedNames(u"history"_s, true);
    EXPECT_GE(subjects.size(), 3);
    for (const QString &subject : subjects) {
        wanted << u"history\\"_s + subject + u"\\p.jpg"_s << u"history\\"_s + subject + u"\\text.txt "_s
               << u"history\\"_s + subject + u"\\games.txt"_s;
    }
    wanted << u"history\\america.jpg"_s;

    // Fixed files for menus, help, songs and the title animation, the three region files, and the
    // rosters file under its built name.
    wanted << u"stuff\\roteiro.swf"_s << u"stuff\\roteiro.txt"_s << u"stuff\\kinas.swf"_s << u"stuff\\kinas.txt"_s
           << u"help\\schedule.txt"_s << u"help\\credits.txt"_s << u"song\\song1.swf"_s << u"song\\song2.swf"_s
           << u"song\\song3.swf"_s << u"euro.swf"_s << u"FormShapefr.shp"_s << u"FormShapema.shp"_s
           << u"FormShapest.shp"_s << RosterFile::builtName();
    // Data files go through DataFile::builtName: two group fixture files, eight group results
    // files for letters a to h, and one fixture and one results file for each of the five knockout
    // stages.
    for (const auto *letter : {u"a", u"b"})
        wanted << DataFile::builtName(FixtureFile::groupFileName(letter));
    for (const auto *letter : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"})
        wanted << DataFile::builtName(ResultsFile::groupFileName(letter));
    for (auto stage : {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                       KnockoutStage::ThirdPlace, KnockoutStage::Final}) {
        wanted << DataFile::builtName(knockoutFiles(stage).fixtureFile)
               << DataFile::builtName(knockoutFiles(stage).resultsFile);
    }

    const QStringList skins = listedNames(u"skins"_s, false);
    EXPECT_GE(skins.size(), 2);
    // A skin must be a .jpg file; its path is rebuilt from the base name plus .jpg, so a skin
    // found this way is found the same way from the stored bare name.
    for (const QString &skin : skins) {
        EXPECT_TRUE(skin.endsWith(u".jpg"_s)) << show(skin);
        // OPTIONS/SKIN holds the name without its extension.
        wanted << u"skins\\"_s + QFileInfo(skin).completeBaseName() + u".jpg"_s;
    }

    // ASSERT stops the test at the first path that does not resolve; a path that resolves to a
    // folder is reported and checking goes on.
    for (const QString &name : wanted) {
        const auto path = folder.find(name);
        ASSERT_TRUE(path.has_value()) << "missing: " << show(name);
        EXPECT_TRUE(QFileInfo(*path).isFile()) << "not a file: " << show(name);
    }
}

TEST(ShippedContentTest, DataFilesReadAsAFreshTournament)
{
    const AppFolder folder = content();
    const QStringList teams = fixtureTeams();
    ASSERT_EQ(teams.size(), 8);
    // The eight teams must differ both as names and as three-character codes.
    EXPECT_EQ(QSet<QString>(teams.begin(), teams.end()).size(), 8);
    // Report names and team codes take three characters of a name: they must tell the teams apart.
    std::set<QString> prefixes;
    for (const QString &team : teams)
        prefixes.insert(teamCodeOf(team));
    EXPECT_EQ(prefixes.size(), 8u);

    // Every group slot must have a stadium and a June date; day() of at least 1 rejects a date
    // that did not parse to a real day.
    for (const auto *letter : {u"a", u"b"}) {
        const auto group = FixtureFile::readGroup(folder, letter);
        ASSERT_TRUE(group.has_value());
        for (const FixtureSlot &slot : group->matches) {
            EXPECT_FALSE(slot.stadium.isEmpty());
            // Group matches are played in June.
            EXPECT_EQ(slot.kickOff.month(), 6) << show(slot.kickOff.text());
            EXPECT_GE(slot.kickOff.day(), 1) << show(slot.kickOff.text());
        }
    }
    for (auto stage : {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                       KnockoutStage::ThirdPlace, KnockoutStage::Final}) {
        // Each knockout fixture file must hold exactly the match count its KnockoutFiles entry
        // gives, and its results file must hold no entered result, as in a tournament not yet
        // begun.
        const KnockoutFiles files = knockoutFiles(stage);
        const auto stageSlots = FixtureFile::readKnockout(folder, stage);
        ASSERT_TRUE(stageSlots.has_value()) << show(files.fixtureFile);
        ASSERT_EQ(stageSlots->size(), static_cast<std::size_t>(files.matches));
        for (const FixtureSlot &slot : *stageSlots)
            EXPECT_FALSE(slot.stadium.isEmpty()) << show(files.fixtureFile);
        EXPECT_EQ(ResultsFile::countEntered(folder, files.resultsFile), 0) << show(files.resultsFile);
    }
    // All eight group results files, a to h, must be empty too, though only groups a and b have
    // fixture files here.
    for (const auto *letter : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"})
        EXPECT_EQ(ResultsFile::countEntered(folder, ResultsFile::groupFileName(letter)), 0);

    for (const QString &city : stadiumCities()) {
        const auto path = folder.find(u"stadiums\\"_s + city + u"\\matches.txt"_s);
        ASSERT_TRUE(path.has_value()) << show(city);
        QFile file(*path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Stadium match lists are split with the rosters' field syntax and must give exactly eight
        // fields; field 5, the sixth, is the stadium name and must not be empty.
        FieldReader reader(bytes, FieldSyntax::Rosters);
        QStringList fields;
        while (const auto field = reader.next())
            fields << *field;
        ASSERT_EQ(fields.size(), 8) << show(city); // five match lines, name, capacity, home team
        EXPECT_FALSE(fields[5].isEmpty()) << show(city);
    }
}

TEST(ShippedContentTest, RostersHoldTwentyThreePlayersOfEachTeam)
{
    const auto records = RosterFile::read(content());
    std::map<QString, int> perTeam;
    std::set<std::pair<QString, int>> shirts;
    std::set<QString> names;
    // Shirt numbers must be unique within a team and player names across all teams; positionNameOf
    // must give something other than the code itself, and shirts start at 1.
    for (const RosterRecord &record : records) {
        ++perTeam[record.TeamCode];
        EXPECT_TRUE(shirts.insert({record.TeamCode, record.ShirtNumber}).second)
            << show(record.TeamCode) << " " << record.ShirtNumber;
        EXPECT_TRUE(names.insert(record.PlayerName).second) << show(record.PlayerName);
        EXPECT_NE(positionNameOf(record.PositionCode), record.PositionCode) << show(record.PlayerName);
        EXPECT_GT(record.ShirtNumber, 0);
    }
    // Each fixture team expects exactly 23 records. Comparing whole maps also fails on any roster
    // code outside the fixtures, and each code must map back to its full team name.
    std::map<QString, int> expected;
    for (const QString &team : fixtureTeams()) {
        expected[teamCodeOf(team)] = 23;
        EXPECT_EQ(teamNameOf(teamCodeOf(team)), team);
    }
    EXPECT_EQ(perTeam, expected);
}

// Every report is named after a fixture of its stage, and every shirt number it holds (line-ups,
// cards, goals, substitutions) is a player of its team in the rosters file; the rosters' goal
// counts are the goals of the reports.
TEST(ShippedContentTest, ReportsAgreeWithFixturesRostersAndReferees)
{
    const AppFolder folder = content();
    const auto records = RosterFile::read(folder);
    // (team code, shirt number) pairs against which every number in a report is checked.
    std::set<std::pair<QString, int>> players;
    for (const RosterRecord &record : records)
        players.insert({record.TeamCode, record.ShirtNumber});

    // The report name of every match this tournament can play.
    std::map<QString, std::pair<QString, QString>> reportNames;
    // Each group's teams in fixture-file order, used to build the knockout report names.
    QStringList groupA, groupB;
    for (const auto *letter : {u"a", u"b"}) {
        const auto group = FixtureFile::readGroup(folder, letter);
        ASSERT_TRUE(group.has_value());
        (*letter == u'a' ? groupA : groupB) = QStringList(group->teams.begin(), group->teams.end());
        // Group reports are named home first, as each fixture orders its sides.
        for (const Fixture &fixture : group->fixtures())
            reportNames[matchReportFileName(fixture.home, fixture.away, ReportStage::Group)] = {fixture.home, fixture.away};
    }
    // Semifinal names are built only with the group A team first, while final names are built in
    // both orders, so either side may be home in the final.
    for (const QString &a : groupA) {
        for (const QString &b : groupB) {
            reportNames[matchReportFileName(a, b, ReportStage::SemiFinal)] = {a, b};
            reportNames[matchReportFileName(a, b, ReportStage::Final)] = {a, b};
            reportNames[matchReportFileName(b, a, ReportStage::Final)] = {b, a};
        }
    }

    // Every file in the results folder must carry one of these names; a stray name fails before
    // its contents are read.
    const QStringList reports = QDir(*folder.find(u"results"_s)).entryList(QDir::Files, QDir::Name);
    EXPECT_GE(reports.size(), 4);
    std::map<std::pair<QString, int>, int> goals;
    for (const QString &name : reports) {
        SCOPED_TRACE(show(name));
        const auto match = reportNames.find(name);
        ASSERT_NE(match, reportNames.end()) << "no fixture has this report name";
        // Codes of the two sides, the form used by rosters and report events.
        const QString home = teamCodeOf(match->second.first);
        const QString away = teamCodeOf(match->second.second);

        const auto report = MatchReport::read(folder, name);
        ASSERT_TRUE(report.has_value());
        EXPECT_FALSE(report->summary.isEmpty());
        // The referee named in the report must have a photo in the content tree.
        EXPECT_TRUE(folder.find(u"referees\\"_s + report->referee + u"\\photo.jpg"_s))
            << "referee " << show(report->referee);

        // True only when that team's roster has that shirt number.
        const auto isPlayer = [&](const QString &team, int number) { return players.count({team, number}) == 1; };
        // Both line-ups hold eleven numbers, each a rostered player of its own side.
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(isPlayer(home, report->homeEleven[i])) << "home eleven " << report->homeEleven[i];
            EXPECT_TRUE(isPlayer(away, report->awayEleven[i])) << "away eleven " << report->awayEleven[i];
        }
        // A card list may hold 0 as an empty entry; any other number must be a player of the side
        // the list belongs to.
        for (const auto &[team, group] : {std::pair{home, &report->homeYellow}, std::pair{away, &report->awayYellow},
                                          std::pair{home, &report->homeRed}, std::pair{away, &report->awayRed}}) {
            for (int number : *group)
                EXPECT_TRUE(number == 0 || isPlayer(team, number)) << "card " << show(team) << " " << number;
        }
        EXPECT_FALSE(report->events.empty());
        for (const MatchEvent &event : report->events) {
            // Every event belongs to one of the two sides of this report.
            EXPECT_TRUE(event.team == home || event.team == away) << show(event.team);
            if (event.isGoal()) {
                // An ordinary goal or an own goal, never both.
                EXPECT_NE(event.first == 0, event.second == 0) << "goal at " << event.minute;
                // first holds an ordinary goal's scorer and second the number for an own goal;
                // whichever is set must be a player of event.team.
                const int scorer = event.first != 0 ? event.first : event.second;
                EXPECT_TRUE(isPlayer(event.team, scorer)) << "goal " << show(event.team) << " " << scorer;
                // Only ordinary goals are counted toward the rosters' goal totals.
                if (event.first != 0)
                    ++goals[{event.team, event.first}];
            } else {
                // Every other event is a substitution: first leaves, second comes on, both of the
                // same side.
                EXPECT_TRUE(isPlayer(event.team, event.first)) << "leaving " << event.first;
                EXPECT_TRUE(isPlayer(event.team, event.second)) << "coming on " << event.second;
            }
        }
    }
    // A player with no counted goal must have Goals 0; otherwise Goals must equal the count, so
    // two goal events by one player require 2.
    for (const RosterRecord &record : records) {
        const auto counted = goals.find({record.TeamCode, record.ShirtNumber});
        EXPECT_EQ(record.Goals, counted == goals.end() ? 0 : counted->second) << show(record.PlayerName);
    }
}

// Every animation plays in the program's own engine: its frames draw a picture that is not one
// flat colour, and the picture moves as the timeline runs.
TEST(ShippedContentTest, EveryAnimationDrawsAndMoves)
{
    // Samples every third pixel in each direction and stops at 16 distinct colours, which is
    // enough to tell a drawn picture from a flat fill.
    const auto colours = [](const QImage &image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height() && seen.size() < 16; y += 3)
            for (int x = 0; x < image.width() && seen.size() < 16; x += 3)
                seen.insert(image.pixel(x, y));
        return seen.size();
    };
    // The negative lookahead drops every path containing /song/. The 16 left match the path list:
    // 8 team, 5 stadium, 2 stuff and 1 title animation.
    const QStringList animations = filesUnder({u"*.swf"_s}).filter(QRegularExpression(u"^(?!.*/song/)"_s));
    EXPECT_EQ(animations.size(), 8 + 5 + 2 + 1);
    for (const QString &path : animations) {
        const auto movie = movie::MovieData::fromFile(path);
        ASSERT_TRUE(movie.has_value()) << show(path);
        movie::MovieStage stage(*movie);
        const QSize size = movie->frameSizePixels().toSize();
        // The first frame, drawn at the movie's own size on black, must show at least 8 sampled
        // colours.
        const QImage first = stage.renderImage(size, Qt::black);
        EXPECT_GE(colours(first), 8u) << show(path);
        bool moved = false;
        // Steps through the remaining frameCount minus 1 frames, rendering on every sixth step;
        // any such render that differs from the first frame counts as movement.
        for (int i = 1; i < movie->frameCount(); ++i) {
            stage.step(true);
            if (i % 6 == 0 && stage.renderImage(size, Qt::black) != first)
                moved = true;
        }
        EXPECT_TRUE(moved) << show(path);
        // After those frameCount minus 1 steps, one more step must wrap the timeline back to frame
        // 0.
        stage.step(true);
        EXPECT_EQ(stage.frame(), 0) << show(path) << ": an animation loops to its first frame";
    }
}

TEST(ShippedContentTest, EveryPictureMovieAndRegionFileLoads)
{
    // Every picture must decode; QImage gives a null image for a file it cannot read.
    const QStringList pictures = filesUnder({u"*.jpg"_s, u"*.gif"_s, u"*.png"_s});
    EXPECT_GT(pictures.size(), 100);
    for (const QString &path : pictures)
        EXPECT_FALSE(QImage(path).isNull()) << show(path);

    const QStringList movies = filesUnder({u"*.swf"_s, u"*.mus"_s});
    // At least 27: 8 team animations, 8 team music movies, 5 stadium movies, 3 songs, 2 stuff
    // animations and the title. More files are allowed.
    EXPECT_GE(movies.size(), 8 + 8 + 5 + 3 + 2 + 1);
    for (const QString &path : movies) {
        QString error;
        const auto movie = movie::MovieData::fromFile(path, &error);
        // The parser's error text goes into the failure message.
        ASSERT_TRUE(movie.has_value()) << show(path) << ": " << show(error);
        EXPECT_GT(movie->frameCount(), 0) << show(path);
        EXPECT_GT(movie->frameRate(), 0) << show(path);
    }

    // The vector animations loop at a calm rate; the main menu's title area is 136 x 48.
    for (const QString &path : filesUnder({u"*.swf"_s})) {
        if (path.contains(u"/song/"_s))
            continue; // the songs are sound movies
        const auto movie = movie::MovieData::fromFile(path);
        ASSERT_TRUE(movie.has_value()) << show(path);
        // A rate of at most 25 with at least 24 frames means each loop lasts at least 24/25 = 0.96
        // seconds.
        EXPECT_GE(movie->frameRate(), 12) << show(path);
        EXPECT_LE(movie->frameRate(), 25) << show(path);
        EXPECT_GE(movie->frameCount(), 24) << show(path);
    }
    const auto title = movie::MovieData::fromFile(*content().find(u"euro.swf"_s));
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->frameSizePixels(), QSizeF(136, 48));

    for (const auto *name : {u"FormShapefr.shp", u"FormShapema.shp", u"FormShapest.shp"}) {
        // Each region file must load with the program's own loader, raise no error, and give more
        // than one rectangle.
        const RegionFileLoad load = loadRegionDataFromFile(contentRoot() + u'/' + QString::fromUtf16(name), u"test"_s);
        EXPECT_FALSE(load.error.has_value()) << show(QString::fromUtf16(name));
        ASSERT_TRUE(load.rects.has_value()) << show(QString::fromUtf16(name));
        EXPECT_GT(load.rects->size(), 1u);
    }
}

TEST(ShippedContentTest, TextFilesEndTheirLinesWithCrLf)
{
    // Every text and HTML file, LICENSE files aside, must be non-empty and end each line with CR
    // LF.
    for (const QString &path : filesUnder({u"*.txt"_s, u"*.html"_s})) {
        if (QFileInfo(path).fileName().startsWith(u"LICENSE"_s))
            continue; // a licence kept as its authors wrote it; the program never reads it
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << show(path);
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.isEmpty()) << show(path);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // A byte is lone when it is LF without a CR before it (byte 0 included) or CR without
            // an LF after it (the last byte included): "a\r\nb" passes, "a\nb" fails at byte 1.
            const bool lone = (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
                           || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
            ASSERT_FALSE(lone) << show(path) << " at byte " << i;
        }
    }
}

} // namespace
} // namespace trophalia::test
