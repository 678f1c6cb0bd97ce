#pragma once

#include <QString>

namespace trophalia {

// Tool tips that show names and content texts as they are written. A tool tip that looks like
// markup is shown as markup by Qt, so a name from content such as "<img src=...>" would show a
// picture; these escape the text into markup that shows it as written.

// `text` as written, on one line.
QString plainToolTip(const QString &text);

// `text` as written, its lines wrapped at a readable width (markup tool tips wrap, plain ones
// make one line as wide as the text).
QString wrappedToolTip(const QString &text);

} // namespace trophalia
