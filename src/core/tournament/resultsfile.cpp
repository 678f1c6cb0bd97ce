/*
 * Reads, writes and counts the results files, where each match is one line of two double-quoted
 * CP1252 fields ended by CR LF. format builds the whole text and parse reads a fixed number of
 * lines back through FieldReader. Every operation exists twice: once on an AppFolder, returning
 * whether the write worked, and once on a TournamentStore, which adds a failed write to the
 * caller's failures list. Group files turn their twelve scores into six lines and back with
 * toLines and toGroupScores.
 */
#include "core/tournament/resultsfile.h"

#include "core/text/cp1252.h"
#include "core/tournament/datafile.h"
#include "core/tournament/fieldreader.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The three characters are dropped rather than escaped. A score typed as 2"1 is written as "21",
// so a stray quote can never end the field early.
QByteArray quoted(const ScoreText &value)
{
    QString text = value;
    text.remove(u'"');
    text.remove(u'\r');
    text.remove(u'\n');
    return '"' + encodeCp1252(text) + '"';
}

} // namespace

QString ResultsFile::groupFileName(QStringView letter)
{
    return u"group"_s + letter.toString() + u".res"_s;
}

QByteArray ResultsFile::format(const std::vector<ScoreLine> &lines)
{
    QByteArray out;
    for (const ScoreLine &line : lines)
        out += quoted(line.home) + ',' + quoted(line.away) + "\r\n";
    return out;
}

std::vector<ScoreLine> ResultsFile::parse(QByteArrayView bytes, int lines)
{
    FieldReader reader(bytes);
    // A negative count gives an empty result. Each ScoreLine starts as "-","-", so fields the data
    // lacks keep that value.
    std::vector<ScoreLine> out(static_cast<std::size_t>(std::max(lines, 0)));
    for (ScoreLine &line : out) {
        // Fields beyond the requested number of lines are never read here.
        if (auto home = reader.next())
            line.home = std::move(*home);
        if (auto away = reader.next())
            line.away = std::move(*away);
    }
    return out;
}

qint64 ResultsFile::countEntered(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    qint64 count = 0;
    while (const auto field = reader.next()) {
        if (isEntered(*field))
            ++count;
    }
    return count;
}

std::vector<ScoreLine> ResultsFile::read(const AppFolder &folder, QStringView fileName, int lines)
{
    return parse(DataFile::read(folder, fileName).value_or(QByteArray()), lines);
}

GroupScores ResultsFile::readGroup(const AppFolder &folder, QStringView letter)
{
    // Six lines, one per group fixture.
    return toGroupScores(read(folder, groupFileName(letter), 6));
}

std::optional<qint64> ResultsFile::countEntered(const AppFolder &folder, QStringView fileName)
{
    // A missing file gives nothing, while an existing file with no entered values gives 0, so
    // callers can tell the two apart.
    const auto bytes = DataFile::read(folder, fileName);
    if (!bytes)
        return std::nullopt;
    return countEntered(QByteArrayView(*bytes));
}

bool ResultsFile::write(const AppFolder &folder, QStringView fileName, const std::vector<ScoreLine> &lines)
{
    return DataFile::write(folder, fileName, format(lines));
}

bool ResultsFile::writeGroup(const AppFolder &folder, QStringView letter, const GroupScores &scores)
{
    return write(folder, groupFileName(letter), toLines(scores));
}

bool ResultsFile::clear(const AppFolder &folder, QStringView fileName, int lines)
{
    // Default ScoreLines are "-","-". A negative count writes an empty file.
    return write(folder, fileName, std::vector<ScoreLine>(static_cast<std::size_t>(std::max(lines, 0))));
}

std::vector<ScoreLine> ResultsFile::read(const TournamentStore &store, const QString &fileName, int lines)
{
    return parse(store.readFile(fileName).value_or(QByteArray()), lines);
}

GroupScores ResultsFile::readGroup(const TournamentStore &store, QStringView letter)
{
    return toGroupScores(read(store, groupFileName(letter), 6));
}

std::optional<qint64> ResultsFile::countEntered(const TournamentStore &store, const QString &fileName)
{
    const auto bytes = store.readFile(fileName);
    if (!bytes)
        return std::nullopt;
    return countEntered(QByteArrayView(*bytes));
}

void ResultsFile::write(TournamentStore &store, const QString &fileName, const std::vector<ScoreLine> &lines,
                        QStringList &failures)
{
    store.write(fileName, format(lines), failures);
}

void ResultsFile::writeGroup(TournamentStore &store, QStringView letter, const GroupScores &scores,
                             QStringList &failures)
{
    write(store, groupFileName(letter), toLines(scores), failures);
}

void ResultsFile::clear(TournamentStore &store, const QString &fileName, int lines, QStringList &failures)
{
    write(store, fileName, std::vector<ScoreLine>(static_cast<std::size_t>(std::max(lines, 0))), failures);
}

std::vector<ScoreLine> ResultsFile::toLines(const GroupScores &scores)
{
    std::vector<ScoreLine> lines(6);
    // Fixture k takes indices 2k and 2k+1; for example, k = 2 pairs scores[4] with scores[5].
    for (std::size_t k = 0; k < 6; ++k)
        lines[k] = {scores[2 * k], scores[2 * k + 1]};
    return lines;
}

GroupScores ResultsFile::toGroupScores(const std::vector<ScoreLine> &lines)
{
    GroupScores scores;
    // Prefilling keeps the result whole when fewer than six lines arrive. Four lines fill indices
    // 0 to 7, and 8 to 11 stay "-".
    scores.fill(kNotEntered.toString());
    for (std::size_t k = 0; k < 6 && k < lines.size(); ++k) {
        scores[2 * k] = lines[k].home;
        scores[2 * k + 1] = lines[k].away;
    }
    return scores;
}

} // namespace trophalia
