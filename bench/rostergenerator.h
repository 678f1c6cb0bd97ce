/*
 * Builds a fixed list of roster records from a fixed-seed linear congruential generator, so each
 * run draws the same names, sizes and goals in the same order. generatedRoster makes the records;
 * rosterFileBytes takes any records and writes them as comma-separated lines encoded in CP1252.
 * Both are used on their own: the records feed the in-memory benchmarks, and the bytes stand in
 * for a rosters file on disk.
 */
#pragma once

// A generated rosters file far larger than a tournament's: 50,000 players of the eight teams with
// invented names, a few goals here and there, always the same from one run to the next.
#include "core/info/rosterfile.h"
#include "core/text/cp1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace trophalia::bench {

using namespace Qt::StringLiterals;

// players defaults to 50,000; any count works, since teams and shirt numbers come from the index
// alone.
inline std::vector<RosterRecord> generatedRoster(int players = 50000)
{
    static const QStringList first = {u"Martín"_s, u"Koji"_s,   u"Carlos"_s, u"Ryota"_s,  u"Jörg"_s,
                                      u"Nikos"_s,  u"Hatem"_s,  u"Callum"_s, u"Thiago"_s, u"Diego"_s,
                                      u"Lucas"_s,  u"Andreas"_s, u"Yuki"_s,  u"Fethi"_s,  u"Björn"_s};
    static const QStringList syllables = {u"ar"_s, u"be"_s, u"co"_s, u"da"_s, u"el"_s, u"fi"_s, u"go"_s,
                                          u"ha"_s, u"in"_s, u"jo"_s, u"ka"_s, u"lu"_s, u"mo"_s, u"ne"_s,
                                          u"or"_s, u"pa"_s, u"ri"_s, u"sa"_s, u"to"_s, u"zu"_s};
    static const char *const teams[] = {"ARG", "BRA", "AUS", "TUN", "GER", "JAP", "MEX", "GRE"};
    std::vector<RosterRecord> records;
    records.reserve(static_cast<std::size_t>(players));
    quint32 seed = 12345;
    // The unsigned multiply-add wraps modulo 2^32; the shift drops the low 8 bits, whose period is
    // short in such generators, and leaves 24-bit values.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < players; ++i) {
        RosterRecord r;
        // Teams cycle by index and shirts count up per cycle: i = 17 gives teams[1], "BRA", shirt
        // 17 / 8 + 1 = 3, so each team ends with shirts 1 to 6,250.
        r.TeamCode = QString::fromLatin1(teams[i % 8]);
        r.ShirtNumber = i / 8 + 1;
        QString surname;
        for (int s = 0; s < 3; ++s)
            surname += syllables[static_cast<qsizetype>(next() % syllables.size())];
        // Only the first letter is raised, so "arbeco" becomes "Arbeco".
        surname[0] = surname[0].toUpper();
        // Every next() call moves the shared seed, so reordering or adding a draw changes every
        // later player.
        r.PlayerName = first[static_cast<qsizetype>(next() % first.size())] + u' ' + surname;
        r.PositionCode = QStringLiteral("MD");
        r.BirthDate = QStringLiteral("01/01/1980");
        r.HeightCm = 170 + static_cast<int>(next() % 25);
        r.WeightKg = 65 + static_cast<int>(next() % 20);
        r.Club = QStringLiteral("Club");
        // About one player in ten scores, with 0 to 14 goals; the second draw happens only on a
        // hit, so it shifts the sequence too.
        r.Goals = next() % 10 == 0 ? static_cast<int>(next() % 15) : 0;
        records.push_back(std::move(r));
    }
    return records;
}

// The same players as data\rosters.txt bytes.
inline QByteArray rosterFileBytes(const std::vector<RosterRecord> &records)
{
    QString text;
    // Eighty characters a line is an estimate, to avoid regrowing the string.
    text.reserve(static_cast<qsizetype>(records.size()) * 80);
    for (const RosterRecord &r : records) {
        // Text fields are quoted and numbers bare; the three-string arg fills %3 to %5 in one
        // call. Caps and the later counts keep RosterRecord's defaults.
        text += QStringLiteral("\"%1\",%2,\"%3\",\"%4\",\"%5\",%6,%7,%8,\"%9\",")
                    .arg(r.TeamCode)
                    .arg(r.ShirtNumber)
                    .arg(r.PlayerName, r.PositionCode, r.BirthDate)
                    .arg(r.HeightCm)
                    .arg(r.WeightKg)
                    .arg(r.Caps)
                    .arg(r.Club);
        // Each record ends with a carriage return and line feed.
        text += QStringLiteral("%1,%2,%3,%4,%5\r\n").arg(r.Goals).arg(r.GamesPlayed).arg(r.YellowCards).arg(r.RedCards).arg(r.GoalsAgainst);
    }
    // CP1252 turns accented names such as "Jörg" into single bytes.
    return encodeCp1252(text);
}

} // namespace trophalia::bench
