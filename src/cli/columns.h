#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace trophalia::cli {

// Rows as aligned columns for people (scripts use --json); trailing blanks dropped.
QString columns(const QList<QStringList> &rows, const QList<bool> &rightAligned = {});

} // namespace trophalia::cli
