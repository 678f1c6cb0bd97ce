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
        if (digits < kMaxDigits) {
            value = value * 10 + (text[i].unicode() - u'0');
            if (value != 0)
                ++digits;
        }
    }
    return negative ? -value : value;
}

} // namespace trophalia
