#pragma once

#include "core/tournament/scoretext.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace trophalia {

// A score box keeps only the last character typed: a key press empties the box before its
// character enters. These are the values a box showing `current` passes through until it shows
// `wanted` (one character, or empty for a deleted one), each a change of its own: the emptying
// (unless the box is empty already) and then the character. Nothing when it shows `wanted`.
QList<ScoreText> typedValues(const ScoreText &current, const ScoreText &wanted);

// The values a box holding `current` passes through for one key press that types `typed` (its
// character, or empty for a deleting key): the emptying, unless the box is empty already, then the
// character, each a change of its own. Unlike typedValues, a key press that types the character
// the box shows still passes through the emptying.
QList<ScoreText> keyPressValues(const ScoreText &current, const ScoreText &typed);

// What a paste into a score box types: the pasted text without the blanks around it (as copied
// from a web page), when that is one character; nothing (the box stays as it is) when it is
// empty or longer. The character is then typed as a key's (typedScore).
std::optional<ScoreText> pastedScore(QStringView pasted);

// What a score box holds once `typed` (a key's character, or a pasted text) has entered it after
// the emptying: the last character the results file can hold. A double quote, a line break, a
// control character or a character without a Windows-1252 byte is left out, as the file would
// lose it, so the box never shows what the file does not keep; when nothing is left the box stays
// empty.
ScoreText typedScore(QStringView typed);

} // namespace trophalia
