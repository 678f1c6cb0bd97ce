/*
 * Turns a match as the launcher sets it up, together with the stored game options, into the game's
 * command line. Team and stadium names go through fixed lookup tables and the stored camera
 * position through a position table; the other options are pasted in as they are stored.
 * gameCommand gathers these into one argument per part, and windowsCommandLine quotes such a list
 * into the single text a Windows program splits again.
 */
#include "core/game/gamecommand.h"

#include "core/tournament/scoretext.h"

#include <QStringView>

#include <array>
#include <utility>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The teams of the game's own tournament.
constexpr std::array<std::pair<QStringView, QStringView>, 16> kTeams = {{
    {u"England", u"1318"},
    {u"Bulgaria", u"1327"},
    {u"France", u"1335"},
    {u"Germany", u"1337"},
    {u"Italy", u"1343"},
    {u"Portugal", u"1354"},
    {u"Russia", u"1357"},
    {u"Spain", u"1362"},
    {u"Sweden", u"1363"},
    {u"Croatia", u"1328"},
    {u"Denmark", u"1331"},
    {u"Greece", u"1338"},
    {u"Latvia", u"1344"},
    {u"Netherlands", u"105035"},
    {u"Czech Republic", u"1330"},
    {u"Switzerland", u"1364"},
}};

// The stadiums of the game's own tournament and their base models.
constexpr std::array<std::pair<QStringView, int>, 10> kStadiums = {{
    {u"Aveiro", 370},
    {u"Braga", 374},
    {u"Coimbra", 378},
    {u"Faro-Loul\u00e9", 382},
    {u"Guimaraes", 386},
    {u"Leiria", 390},
    {u"Alvalade", 394},
    {u"Luz", 398},
    {u"Dragao", 402},
    {u"Bessa", 406},
}};

// The camera list's positions to the game's camera numbers.
constexpr std::array<int, 5> kCameras = {1, 2, 5, 7, 8};

// The hour from which the game shows its evening stadium.
constexpr int kEveningHour = 18;

// The match situation every game starts from.
constexpr std::array<QStringView, 9> kMatchSituation = {
    u"SITUATION/AWAY_SCORE=2",  u"SITUATION/HOME_SCORE=0", u"SITUATION/TIME_LEFT=10",
    u"SITUATION/HALF=1",        u"SITUATION/TIEMODE=1",    u"SITUATION/AWAY_RED=0",
    u"SITUATION/HOME_RED=0",    u"SITUATION/AWAY_YELLOW=0", u"SITUATION/HOME_YELLOW=0",
};

} // namespace

// A linear search of the sixteen teams; a name that differs in any letter, case or blank gives an
// empty text.
QString gameTeamIdentifier(const QString &team)
{
    for (const auto &[name, identifier] : kTeams) {
        if (team == name)
            return identifier.toString();
    }
    return {};
}

// Braga at "15" gives 374 − 2 = 372, at "20" gives 375, and at "18" keeps its base "374"; an
// unknown stadium at "18" stays empty, and at "20" becomes "1" because its empty model counts as
// 0.
QString stadiumModel(const QString &stadium, const QString &hour)
{
    QString model;
    for (const auto &[name, base] : kStadiums) {
        if (stadium == name) {
            model = QString::number(base);
            break;
        }
    }
    const qint64 h = scoreValue(hour);
    if (h == kEveningHour)
        return model;
    const qint64 value = model.isEmpty() ? 0 : model.toLongLong();
    return QString::number(h < kEveningHour ? value - 2 : value + 1);
}

// The text is trimmed and read as a number that indexes the five-entry table: "2" gives "5", " 3 "
// gives "7", and "5" or "-1" gives an empty text.
QString cameraNumber(const QString &storedPosition)
{
    bool ok = false;
    const int position = storedPosition.trimmed().toInt(&ok);
    if (!ok || position < 0 || position >= static_cast<int>(kCameras.size()))
        return {};
    return QString::number(kCameras[static_cast<std::size_t>(position)]);
}

// Each of the six settings is taken as its stored text, unchecked, for gameCommand to paste in.
GameOptions GameOptions::read(const SettingsStore &store)
{
    GameOptions options;
    options.camera = store.get(Settings::Camera);
    options.resolution = store.get(Settings::Resolution);
    options.detail = store.get(Settings::Detail);
    options.level = store.get(Settings::DifficultyLevel);
    options.half = store.get(Settings::HalfLength);
    options.windowed = store.get(Settings::Windowed);
    return options;
}

// The parts go in unquoted; windowsCommandLine gives the form that a Windows program splits back
// into the same parts.
QString GameCommand::text() const
{
    return programAndArguments().join(u' ');
}

QStringList GameCommand::programAndArguments() const
{
    return QStringList{program} + arguments;
}

// The order of the parts is fixed, and the match situation always follows them. A kit of -1 is
// passed as "-1", and an unknown team leaves its part ending in "=".
GameCommand gameCommand(const QString &gameFolder, const MatchSetup &match, const GameOptions &options)
{
    GameCommand command;
    command.program = gameFolder + u'\\' + kGameProgram;
    command.arguments = {
        u"-"_s,
        u"SIDE_SELECT="_s + (match.userControlsHome ? u"-h"_s : u"-a"_s),
        u"skip_fe=1"_s,
        u"windowed="_s + options.windowed,
        u"EURO_SKIP_INTRO=1"_s,
        u"HOME_TEAM="_s + gameTeamIdentifier(match.home),
        u"AWAY_TEAM="_s + gameTeamIdentifier(match.away),
        u"STADIUM_MODEL="_s + stadiumModel(match.stadium, match.hour),
        u"RESOLUTION="_s + options.resolution,
        u"RENDER_QUALITY="_s + options.detail,
        u"OPTIONS/HALF_LENGTH="_s + options.half,
        u"OPTIONS/CAMERA="_s + cameraNumber(options.camera),
        u"OPTIONS/DIFFICULTY_LEVEL="_s + options.level,
        u"HOME_KIT="_s + QString::number(match.homeKit),
        u"AWAY_KIT="_s + QString::number(match.awayKit),
    };
    // Every game starts from the same score, time and cards, whatever the match setup holds.
    for (QStringView part : kMatchSituation)
        command.arguments << part.toString();
    return command;
}

QString windowsCommandLine(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        const bool needsQuotes = argument.isEmpty() || argument.contains(u' ') || argument.contains(u'\t')
            || argument.contains(u'"');
        if (!needsQuotes) {
            quoted << argument;
            continue;
        }
        QString out = u"\""_s;
        qsizetype backslashes = 0;
        // Backslashes are only counted here, because whether they must be doubled depends on the
        // character that follows them.
        for (const QChar ch : argument) {
            if (ch == u'\\') {
                ++backslashes;
                continue;
            }
            if (ch == u'"') {
                // Backslashes before a quote are escapes: double them, then escape the quote.
                out += QString(backslashes * 2 + 1, u'\\');
                out += u'"';
            } else {
                // Backslashes before any other character are literal when Windows splits the line,
                // so they go out as they were.
                out += QString(backslashes, u'\\');
                out += ch;
            }
            backslashes = 0;
        }
        // Backslashes before the closing quote would escape it.
        out += QString(backslashes * 2, u'\\');
        out += u'"';
        quoted << out;
    }
    return quoted.join(u' ');
}

} // namespace trophalia
