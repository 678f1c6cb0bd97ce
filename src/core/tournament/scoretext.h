#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace trophalia {

// One side's score as typed and stored: normally one character, "-" when not entered, empty when
// the user deleted the character.
using ScoreText = QString;

inline constexpr QStringView kNotEntered = u"-";

// Every text other than exactly "-" is an entered value, the empty text included.
inline bool isEntered(QStringView text)
{
    return text != kNotEntered;
}

// A side a knockout result can be decided on: entered and not empty. A key press empties its box
// before its character enters; deciding a winner or a champion on that passing empty value
// would leave the wrong team behind whenever the character then makes the match level (equal
// values keep the earlier decision).
inline bool holdsValue(QStringView text)
{
    return isEntered(text) && !text.isEmpty();
}

// The whole number the text begins with (leading blanks ignored, an optional sign), else 0: "-",
// an empty text and a letter are all 0. Digits beyond the fifteenth are ignored, so sums of
// hand-edited values stay exact in 64 bits.
qint64 scoreValue(QStringView text);

// The side a knockout match's two boxes (or its shoot-out's) make the winner: 0 the home side, 1
// the away side. Nothing while a box holds no value, nor on a draw: there is no tie-break, and
// what the match decided before stays.
std::optional<std::size_t> knockoutWinner(QStringView home, QStringView away);

// A match is drawn when both boxes hold a value (neither "-" nor empty) with equal numbers; only
// then can a shoot-out decide it.
bool isDrawn(QStringView home, QStringView away);

} // namespace trophalia
