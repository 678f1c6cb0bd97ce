/*
 * Lists the values a score box passes through on a key press, and filters what is typed or pasted
 * down to characters the results file keeps.
 */
#include "core/tournament/scoretyping.h"

#include "core/text/cp1252.h"

namespace trophalia {

namespace {

bool fileCanHold(QChar ch)
{
    if (ch == u'"' || !ch.isPrint())
        return false;
    // An encoding of "?" is taken as no byte, so the question mark itself is let through before
    // that test.
    return ch == u'?' || encodeCp1252(QStringView(&ch, 1)) != "?";
}

} // namespace

QList<ScoreText> typedValues(const ScoreText &current, const ScoreText &wanted)
{
    return current == wanted ? QList<ScoreText>() : keyPressValues(current, wanted);
}

QList<ScoreText> keyPressValues(const ScoreText &current, const ScoreText &typed)
{
    QList<ScoreText> values;
    if (!current.isEmpty())
        values << ScoreText();
    if (!typed.isEmpty())
        values << typed;
    return values;
}

std::optional<ScoreText> pastedScore(QStringView pasted)
{
    const QStringView kept = pasted.trimmed();
    if (kept.size() != 1)
        return std::nullopt;
    return typedScore(kept);
}

ScoreText typedScore(QStringView typed)
{
    // Scanning from the end keeps the last character the file can hold: "12" gives "2".
    for (qsizetype i = typed.size() - 1; i >= 0; --i) {
        if (fileCanHold(typed[i]))
            return ScoreText(typed[i]);
    }
    return ScoreText();
}

} // namespace trophalia
