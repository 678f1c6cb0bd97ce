#pragma once

#include "core/tournament/knockoutstage.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/tournamentstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <optional>

namespace trophalia {

// A knockout match's penalty shoot-out as its two small boxes hold it: each side empty (none
// typed) or one or two digits.
struct ShootOut
{
    QString home;
    QString away;

    bool isEmpty() const { return home.isEmpty() && away.isEmpty(); }
    // The side the shoot-out sends through: 0 home, 1 away. Nothing while a side is empty or both
    // are equal.
    std::optional<std::size_t> winner() const;
    // "6-5"; empty while a side is empty.
    QString text() const;

    bool operator==(const ShootOut &) const = default;
};

// Whether `text` is a value a shoot-out box can hold: one or two ASCII digits.
bool isShootOutValue(QStringView text);

// What a shoot-out box holds after a key press: a digit is appended to fewer than two digits and
// replaces two; anything else leaves the box as it is.
QString shootOutAfterKey(const QString &current, QStringView typed);
// Backspace: the last digit removed.
QString shootOutAfterBackspace(const QString &current);
// A paste is taken when it is one or two digits once blanks are trimmed; else nothing.
std::optional<QString> shootOutPasted(QStringView pasted);

// "H-A" as trophalia-cli takes it, each side one or two digits ("6-5"); nothing otherwise.
std::optional<ShootOut> parseShootOut(QStringView text);

// The shoot-outs of every knockout match, kept in data\pens.res beside the results files: one line
// per match in the order semifinal 1, semifinal 2, third place, final, quarter-finals 1 to 4, each
// two quoted values ("-" for none) like the results files. The file is new to this tournament's
// files: a missing file, a short one or values that are not one or two digits read as no
// shoot-out, and nothing else changes without it.
class ShootOutFile
{
public:
    static constexpr int kLines = 8;
    using Lines = std::array<ShootOut, kLines>;

    static QString fileName();

    // The line of match `match` (from 0) of `stage`; nothing for a stage without shoot-outs.
    static std::optional<std::size_t> lineOf(KnockoutStage stage, std::size_t match);

    static Lines parse(QByteArrayView bytes);
    static QByteArray format(const Lines &lines);

    static Lines read(const TournamentStore &store);
    static ShootOut read(const TournamentStore &store, KnockoutStage stage, std::size_t match);
    // Writes the file whole when `lines` differ from what it reads as (a missing file reads as no
    // shoot-outs, so nothing is created while no match has one).
    static void write(TournamentStore &store, const Lines &lines, QStringList &failures);
    // One match's line set, every other line kept.
    static void set(TournamentStore &store, KnockoutStage stage, std::size_t match, const ShootOut &shootOut,
                    QStringList &failures);
    // The lines of every match of `stages` back to none, every other line kept.
    static void clear(TournamentStore &store, std::initializer_list<KnockoutStage> stages, QStringList &failures);
};

} // namespace trophalia
