#pragma once

#include "core/tournament/scoretext.h"

#include <QList>

namespace trophalia {

// A score box keeps only the last character typed: a key press empties the box before its
// character enters. These are the values a box showing `current` passes through until it shows
// `wanted` (one character, or empty for a deleted one), each a change of its own: the emptying
// (unless the box is empty already) and then the character. Nothing when it shows `wanted`.
QList<ScoreText> typedValues(const ScoreText &current, const ScoreText &wanted);

} // namespace trophalia
