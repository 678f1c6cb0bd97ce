/*
 * Text Qt would not take for markup is returned unchanged. Other text is escaped into a paragraph,
 * either kept on one line or wrapped.
 */
#include "gui/widgets/tooltips.h"

#include <QTextDocument>

namespace trophalia {

using namespace Qt::StringLiterals;

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return u"<p style=\"white-space:pre\">"_s + text.toHtmlEscaped() + u"</p>"_s;
}

QString wrappedToolTip(const QString &text)
{
    return u"<p>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

} // namespace trophalia
