/*
 * Writes the tournament's schedule to an .ics file. It first finds the tournament's time zone,
 * then suggests a path in the documents folder (or home), and lets a dialog or a test hook choose
 * the file. From the matches in the store it builds the calendar text, writes it whole and reports
 * the number of events and any matches left out. The hook is a function-local static set through
 * setScheduleFileHook; while it holds a function, no dialog is created.
 */
#include "gui/schedule/scheduleexport.h"

#include "platform/wholefile.h"
#include "core/schedule/schedulecalendar.h"
#include "core/schedule/zoneconverter.h"
#include "core/schedule/zonelist.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/windowplacement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// A function-local static, so the hook exists on first use; an empty function means the dialog is
// used.
ScheduleFileHook &fileHook()
{
    static ScheduleFileHook hook;
    return hook;
}

QString chooseFile(QWidget *parent, const QString &suggested)
{
    if (fileHook())
        return fileHook()(suggested);
    // Deleted with its opener, or here once answered.
    QPointer<QFileDialog> dialog = scheduleFileDialog(parent, suggested);
    // exec runs a nested event loop, and the dialog can be destroyed while it is open; the
    // QPointer turns null when that happens.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A dialog destroyed while open counts as a cancel.
    if (dialog.isNull())
        return QString();
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    // Only an accepted dialog with a selection gives a path, and then its first selected file.
    return accepted && !chosen.isEmpty() ? chosen.constFirst() : QString();
}

} // namespace

QFileDialog *scheduleFileDialog(QWidget *opener, const QString &suggested)
{
    // The dialog has no parent and opens in the folder of the suggested path, with the suggested
    // file name preselected.
    auto *dialog = new QFileDialog(nullptr, u"Export schedule"_s, QFileInfo(suggested).path(),
                                   u"Calendar files (*.ics)"_s);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".ics" appended.
    dialog->setDefaultSuffix(u"ics"_s);
    dialog->selectFile(suggested);
    keepDesktopLook(dialog, opener);
    placeBesideOpener(dialog, opener);
    return dialog;
}

void setScheduleFileHook(ScheduleFileHook hook)
{
    fileHook() = std::move(hook);
}

bool exportSchedule(QWidget *parent, const ScreenContext &context, int year)
{
    const ZoneSystem system = ZoneSystem::current();
    const QDateTime now = system.clock();
    const QTimeZone tournamentZone = ZonePresets::tournamentTimeZone(system.zones(now));
    // Without a tournament zone the user is told before any file dialog opens, and nothing is
    // written.
    if (!tournamentZone.isValid()) {
        showMessage(parent, noZoneDataMessage(system.location()));
        return false;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when the documents location is empty or does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = chooseFile(parent, folder + u"/Trophalia "_s + QString::number(year) + u".ics"_s);
    // An empty path (cancel, or an empty answer from the hook) writes nothing and returns false.
    if (path.isEmpty())
        return false;

    const ScheduleCalendar calendar =
        scheduleCalendar(scheduledMatches(context.tournament.store()), tournamentZone, year, now.toUTC());
    // Any result other than NoError is reported with the path in native separators, and the export
    // counts as failed.
    if (platform::writeWholeFile(path, calendar.text) != QFileDevice::NoError) {
        showMessage(parent, u"Could not write "_s + QDir::toNativeSeparators(path));
        return false;
    }
    QString done = u"Exported %1 matches to %2."_s.arg(calendar.events).arg(QDir::toNativeSeparators(path));
    // Matches without a readable date are listed one per line after the count.
    if (!calendar.skipped.isEmpty())
        done += u"\n\nLeft out, without a date that can be read:\n"_s + calendar.skipped.join(u'\n');
    showMessage(parent, done);
    return true;
}

} // namespace trophalia
