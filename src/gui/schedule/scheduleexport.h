#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QFileDialog;

namespace trophalia {

struct ScreenContext;

// "Export schedule...": asks where to save the tournament's schedule as a calendar file and writes
// it for `year`, the year the calendar shows (every match as an event in UTC, the teams as the
// screens show them). Says so when the file cannot be written or there is no zone data. Returns
// whether a file was written.
bool exportSchedule(QWidget *parent, const ScreenContext &context, int year);

// The dialog that asks where to save, not yet shown: the desktop's own look, in view beside the
// window of `opener`, with `suggested` chosen.
QFileDialog *scheduleFileDialog(QWidget *opener, const QString &suggested);

// While set, the file is chosen by the hook instead of a dialog: it gets the suggested path and
// returns the chosen one, empty for cancel.
using ScheduleFileHook = std::function<QString(const QString &suggested)>;
void setScheduleFileHook(ScheduleFileHook hook);

} // namespace trophalia
