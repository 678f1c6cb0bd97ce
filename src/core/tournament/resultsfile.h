#pragma once

#include "core/content/appfolder.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/tournamentstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace trophalia {

// One match's two score texts, home first.
struct ScoreLine
{
    ScoreText home = kNotEntered.toString();
    ScoreText away = kNotEntered.toString();

    bool operator==(const ScoreLine &) const = default;
};

// The twelve score texts of a group in file order: home and away of fixtures 1 to 6.
using GroupScores = std::array<ScoreText, 12>;

// The results files in data\: one line per match, each value in double quotes, lines ended by
// CR LF. A file is always rewritten whole.
class ResultsFile
{
public:
    // "group<letter>.res"
    static QString groupFileName(QStringView letter);

    // The file's text. The format cannot hold a double quote or a line break inside a value, so
    // those characters are left out: the file always reads back with the same fields.
    static QByteArray format(const std::vector<ScoreLine> &lines);
    // `lines` lines of two fields each; what the data lacks reads as "-".
    static std::vector<ScoreLine> parse(QByteArrayView bytes, int lines);
    // Every field up to the end of the data that is not exactly "-"; extra lines count too.
    static qint64 countEntered(QByteArrayView bytes);

    // A missing or unreadable file reads as all "-".
    static std::vector<ScoreLine> read(const AppFolder &folder, QStringView fileName, int lines);
    static GroupScores readGroup(const AppFolder &folder, QStringView letter);
    // Nothing when the file is missing or unreadable.
    static std::optional<qint64> countEntered(const AppFolder &folder, QStringView fileName);

    // Whole and atomic; creates a missing file. False when the file could not be written.
    static bool write(const AppFolder &folder, QStringView fileName, const std::vector<ScoreLine> &lines);
    static bool writeGroup(const AppFolder &folder, QStringView letter, const GroupScores &scores);
    // Rewrites the file with `lines` lines of "-","-".
    static bool clear(const AppFolder &folder, QStringView fileName, int lines);

    // The same through the tournament's store, as its rules read and write the files; a failed
    // write is added to `failures`.
    static std::vector<ScoreLine> read(const TournamentStore &store, const QString &fileName, int lines);
    static GroupScores readGroup(const TournamentStore &store, QStringView letter);
    static std::optional<qint64> countEntered(const TournamentStore &store, const QString &fileName);
    static void write(TournamentStore &store, const QString &fileName, const std::vector<ScoreLine> &lines,
                      QStringList &failures);
    static void writeGroup(TournamentStore &store, QStringView letter, const GroupScores &scores,
                           QStringList &failures);
    static void clear(TournamentStore &store, const QString &fileName, int lines, QStringList &failures);

    static std::vector<ScoreLine> toLines(const GroupScores &scores);
    static GroupScores toGroupScores(const std::vector<ScoreLine> &lines);
};

} // namespace trophalia
