/*
 * Keeps the knockout shoot-outs in pens.res, one line per match in a fixed order: semifinals,
 * third place, final, quarterfinals. The last sixteen has no lines. Each side is one or two digits
 * or empty; an empty side is written as "-" and read back as empty, so a half-entered shoot-out
 * survives the round trip. set and clear read the whole file, change their lines and write it
 * back, and the write is skipped when nothing changed.
 */
#include "core/tournament/shootouts.h"

#include "core/tournament/resultsfile.h"

#include <algorithm>
#include <vector>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// The first line of each stage's matches in pens.res, and how many it has.
struct StageLines
{
    std::size_t first = 0;
    std::size_t count = 0;
};

std::optional<StageLines> stageLines(KnockoutStage stage)
{
    switch (stage) {
    case KnockoutStage::Semifinals:
        return StageLines{0, 2};
    case KnockoutStage::ThirdPlace:
        return StageLines{2, 1};
    case KnockoutStage::Final:
        return StageLines{3, 1};
    case KnockoutStage::QuarterFinals:
        return StageLines{4, 4};
    case KnockoutStage::LastSixteen:
        break;
    }
    return std::nullopt;
}

QString storedValue(const QString &side)
{
    // parse turns this "-" back into an empty side, since "-" is no shoot-out value.
    return side.isEmpty() ? kNotEntered.toString() : side;
}

} // namespace

std::optional<std::size_t> ShootOut::winner() const
{
    // A side is empty or one or two digits, so only an empty side holds no value.
    return knockoutWinner(home, away);
}

QString ShootOut::text() const
{
    // A line reads as "4-3" only when both sides are filled.
    if (home.isEmpty() || away.isEmpty())
        return QString();
    return home + u'-' + away;
}

bool isShootOutValue(QStringView text)
{
    // "7" and "12" pass; "", "123", "-" and "1a" do not.
    return (text.size() == 1 || text.size() == 2) && std::all_of(text.begin(), text.end(), isDigit);
}

QString shootOutAfterKey(const QString &current, QStringView typed)
{
    if (typed.size() != 1 || !isDigit(typed.front()))
        return current;
    // A third digit starts the box again: "12" then "3" gives "3". A key that is not one digit
    // leaves the box as it is.
    return current.size() < 2 ? current + typed.front() : typed.toString();
}

QString shootOutAfterBackspace(const QString &current)
{
    return current.left(current.size() - 1);
}

std::optional<QString> shootOutPasted(QStringView pasted)
{
    const QStringView trimmed = pasted.trimmed();
    if (!isShootOutValue(trimmed))
        return std::nullopt;
    return trimmed.toString();
}

std::optional<ShootOut> parseShootOut(QStringView text)
{
    // The first dash splits the sides, so "4-3" gives 4 and 3; a text with no dash, or with a bad
    // side, gives nothing.
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const QStringView home = text.left(dash);
    const QStringView away = text.mid(dash + 1);
    if (!isShootOutValue(home) || !isShootOutValue(away))
        return std::nullopt;
    return ShootOut{home.toString(), away.toString()};
}

QString ShootOutFile::fileName()
{
    return u"pens.res"_s;
}

std::optional<std::size_t> ShootOutFile::lineOf(KnockoutStage stage, std::size_t match)
{
    const auto lines = stageLines(stage);
    if (!lines || match >= lines->count)
        return std::nullopt;
    return lines->first + match;
}

ShootOutFile::Lines ShootOutFile::parse(QByteArrayView bytes)
{
    Lines lines;
    const std::vector<ScoreLine> read = ResultsFile::parse(bytes, kLines);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A value that is no shoot-out ("-", garbage, a line cut short) is none; a shoot-out
        // with one side only is kept, as its boxes showed it.
        if (isShootOutValue(read[k].home))
            lines[k].home = read[k].home;
        if (isShootOutValue(read[k].away))
            lines[k].away = read[k].away;
    }
    return lines;
}

QByteArray ShootOutFile::format(const Lines &lines)
{
    std::vector<ScoreLine> out;
    for (const ShootOut &line : lines)
        out.push_back({storedValue(line.home), storedValue(line.away)});
    return ResultsFile::format(out);
}

ShootOutFile::Lines ShootOutFile::read(const TournamentStore &store)
{
    return parse(store.readFile(fileName()).value_or(QByteArray()));
}

ShootOut ShootOutFile::read(const TournamentStore &store, KnockoutStage stage, std::size_t match)
{
    const auto line = lineOf(stage, match);
    return line ? read(store)[*line] : ShootOut();
}

void ShootOutFile::write(TournamentStore &store, const Lines &lines, QStringList &failures)
{
    // An unchanged file is not rewritten, so nothing is written and no failure is added.
    if (lines == read(store))
        return;
    store.write(fileName(), format(lines), failures);
}

void ShootOutFile::set(TournamentStore &store, KnockoutStage stage, std::size_t match, const ShootOut &shootOut,
                       QStringList &failures)
{
    const auto line = lineOf(stage, match);
    // A stage or match without a line is ignored, leaving the file as it is.
    if (!line)
        return;
    Lines lines = read(store);
    lines[*line] = shootOut;
    write(store, lines, failures);
}

void ShootOutFile::clear(TournamentStore &store, std::initializer_list<KnockoutStage> stages, QStringList &failures)
{
    Lines lines = read(store);
    for (KnockoutStage stage : stages) {
        if (const auto range = stageLines(stage)) {
            for (std::size_t k = range->first; k < range->first + range->count; ++k)
                lines[k] = ShootOut();
        }
    }
    write(store, lines, failures);
}

} // namespace trophalia
