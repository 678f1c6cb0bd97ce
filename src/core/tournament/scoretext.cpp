/*
 * Reads the number a score box holds and decides a knockout match from two boxes; a side decides
 * nothing until holdsValue accepts it.
 */
#include "core/tournament/scoretext.h"

namespace trophalia {

qint64 scoreValue(QStringView text)
{
    constexpr int kMaxDigits = 15;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Digits count only from the first nonzero one, so leading zeros use none of the fifteen:
        // "0000123" keeps all three digits. Digits past the limit are read and dropped.
        if (digits < kMaxDigits) {
            value = value * 10 + (text[i].unicode() - u'0');
            if (value != 0)
                ++digits;
        }
    }
    return negative ? -value : value;
}

std::optional<std::size_t> knockoutWinner(QStringView home, QStringView away)
{
    if (!holdsValue(home) || !holdsValue(away))
        return std::nullopt;
    const qint64 first = scoreValue(home);
    const qint64 second = scoreValue(away);
    if (first == second)
        return std::nullopt;
    return first > second ? 0 : 1;
}

bool isDrawn(QStringView home, QStringView away)
{
    return holdsValue(home) && holdsValue(away) && scoreValue(home) == scoreValue(away);
}

} // namespace trophalia
