/*
 * Lays out rows as text in two passes: the first records each column's widest cell, the second
 * pads each cell to that width. A cell is right-justified where rightAligned is true and
 * left-justified otherwise. Cells are joined by two spaces, trailing blanks are dropped and every
 * row ends with a newline. Rows may differ in length.
 */
#include "cli/columns.h"

#include <algorithm>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

QString columns(const QList<QStringList> &rows, const QList<bool> &rightAligned)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths << 0;
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool right = c < rightAligned.size() && rightAligned[c];
            const QString cell = right ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]);
            line += (c ? u"  "_s : QString()) + cell;
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

} // namespace trophalia::cli
