#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace trophalia {

// One subject of the history screen, from its folder history\<subject>\ (p.jpg, text.txt,
// games.txt).
struct HistoryPage
{
    enum class Alignment { Left, Centred };

    QString text;  // text.txt without its alignment lines, every line followed by CR LF
    // The last alignment line of text.txt ("L" or "C", exactly); none when it has none, and the
    // text then keeps the alignment it had.
    std::optional<Alignment> alignment;
    QString games; // games.txt, every line followed by CR LF
    QString pictureName; // history\<subject>\p.jpg, or history\america.jpg when that is missing

    // The entries of history\ longer than three characters that are folders (or hold 0 bytes),
    // in order of name.
    static QStringList subjects(const AppFolder &folder);

    // Splits text.txt into its text and its alignment.
    static HistoryPage parseText(QByteArrayView bytes);

    // Missing files leave their part empty.
    static HistoryPage read(const AppFolder &folder, QStringView subject);
};

} // namespace trophalia
