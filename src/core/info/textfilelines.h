#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace trophalia {

// The lines of a content text file (Windows-1252), each ended by CR LF, a lone CR or a lone LF.
// A last line without an end still counts; an end at the very end of the file adds no empty line.
QStringList textFileLines(QByteArrayView bytes);

// The lines of the file the built name denotes; nothing when it is missing or cannot be read.
std::optional<QStringList> readTextFileLines(const AppFolder &folder, QStringView builtName);

// The file's lines joined without any separator, as the stadium, ball and tournament texts are
// shown (a paragraph may be split over several lines of the file); empty when the file is missing.
QString joinedTextFile(const AppFolder &folder, QStringView builtName);

// The file's lines, each after a CR LF, as the coach and referee texts are shown (the text starts
// with a line break); empty when the file is missing.
QString textFileAfterBreaks(const AppFolder &folder, QStringView builtName);

} // namespace trophalia
