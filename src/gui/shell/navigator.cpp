/*
 * Keeps one entry per window name in a hash keyed by the name's text, each holding the factory,
 * the close-and-reopen choice, a guarded pointer to the live window and whether hide() put it
 * away. open() either brings a live window forward or creates one through the factory, names it,
 * hands it its request, places it beside its opener and shows it. Before that, it closes and
 * schedules for deletion a window that was hidden some other way, or one registered to close and
 * reopen. window(), hide() and open() all treat a window hidden other than by hide() as closed.
 * The destructor deletes every live window through closeAll().
 */
#include "gui/shell/navigator.h"

#include "gui/widgets/windowplacement.h"

#include <QtDebug>

namespace trophalia {

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator::~Navigator()
{
    closeAll();
}

void Navigator::registerWindow(WindowName name, Factory factory, WhenOpen whenOpen)
{
    // operator[] creates the entry on first registration; registering a name again replaces its
    // factory and choice but keeps any window already open.
    Entry &entry = entries_[name.toString()];
    entry.factory = std::move(factory);
    entry.whenOpen = whenOpen;
}

QWidget *Navigator::open(WindowName name, const std::function<void(QWidget *)> &hand)
{
    const auto it = entries_.find(name.toString());
    // An empty factory counts as unregistered, so nothing opens.
    if (it == entries_.end() || !it->factory) {
        qWarning().noquote() << u"trophalia: no window is registered as" << name.toString();
        return nullptr;
    }
    Entry &entry = *it;
    // The entry forgets the old window before it is closed, and deleteLater schedules its deletion
    // whether or not the close is accepted.
    if (entry.window && (!stillOpen(entry) || entry.whenOpen == WhenOpen::CloseAndReopen)) {
        QWidget *old = entry.window;
        entry.window.clear();
        old->close();
        old->deleteLater();
    }
    if (entry.window) {
        QWidget *shown = entry.window;
        // Shown again, the window no longer counts as kept hidden; the request is handed over
        // before it comes forward.
        entry.keptHidden = false;
        if (hand)
            hand(shown);
        if (shown->isMinimized())
            shown->showNormal();
        shown->show();
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    QWidget *created = entry.factory();
    // A factory that returns nullptr leaves the entry as it was.
    if (created == nullptr)
        return nullptr;
    // Closing the window deletes it, and the QPointer in the entry then clears itself.
    created->setAttribute(Qt::WA_DeleteOnClose);
    if (created->objectName().isEmpty())
        created->setObjectName(name.toString());
    if (hand)
        hand(created);
    // Recorded before it is placed and shown.
    entry.window = created;
    entry.keptHidden = false;
    // A window that sets no position of its own opens beside the window it was opened from.
    if (!created->testAttribute(Qt::WA_Moved)) {
        const Opener opener = currentOpener();
        placeBesideOpener(created, opener.window, opener.control);
    }
    created->show();
    created->raise();
    // The window just opened takes the keyboard, also on a desktop without a window manager;
    // not one that asks to open without it (the banner panel).
    if (!created->testAttribute(Qt::WA_ShowWithoutActivating))
        created->activateWindow();
    // Emitted only for a newly created window, never for one brought forward.
    Q_EMIT opened(name.toString(), created);
    return created;
}

bool Navigator::stillOpen(const Entry &entry)
{
    // A window hidden otherwise has been closed and waits for its deletion.
    return entry.window && (!entry.window->isHidden() || entry.keptHidden);
}

// Returns nullptr for an unregistered name as well as for a closed window.
QWidget *Navigator::window(WindowName name) const
{
    const auto it = entries_.constFind(name.toString());
    if (it == entries_.constEnd() || !stillOpen(*it))
        return nullptr;
    return it->window.data();
}

void Navigator::hide(WindowName name)
{
    const auto it = entries_.find(name.toString());
    // A window already hidden some other way counts as closed and is not marked as kept.
    if (it == entries_.end() || !stillOpen(*it))
        return;
    it->keptHidden = true;
    it->window->hide();
}

void Navigator::close(WindowName name)
{
    const auto it = entries_.find(name.toString());
    // Checks only the pointer, so this also closes a window hidden some other way; the entry
    // forgets it before close() runs.
    if (it == entries_.end() || !it->window)
        return;
    QWidget *closing = it->window;
    it->window.clear();
    it->keptHidden = false;
    closing->close();
}

void Navigator::closeAll()
{
    for (Entry &entry : entries_) {
        if (QWidget *closing = entry.window) {
            entry.window.clear();
            // Deleting directly sends no close event, so no window can refuse.
            delete closing;
        }
    }
}

} // namespace trophalia
