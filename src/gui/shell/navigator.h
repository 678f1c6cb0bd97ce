#pragma once

#include "gui/shell/windownames.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>

namespace trophalia {

// The variables a caller hands to a window, set just before it is shown.
using Handovers = QList<std::pair<HandedOver, QVariant>>;

// Opens the program's windows by their names. A window is shown without blocking its caller; one
// that is already open is only brought forward, except the windows registered to close and
// reopen, which show the item just requested.
//
// A name nobody registered opens nothing, and a handed-over variable that the window does not
// declare as a property is not set; both are reported on standard error, so a dead button shows up
// in the first run that presses it.
class Navigator : public QObject
{
    Q_OBJECT

public:
    enum class WhenOpen { BringForward, CloseAndReopen };
    using Factory = std::function<QWidget *()>;

    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    void registerWindow(WindowName name, Factory factory, WhenOpen whenOpen = WhenOpen::BringForward);
    bool isRegistered(WindowName name) const { return entries_.contains(name.toString()); }

    // Shows the window, creating it when it is not open. The handed-over variables are set on the
    // window just before it is shown (a window reads them when it is first shown, not in its
    // constructor). Returns the window, or nullptr for a name that is not registered.
    QWidget *show(WindowName name, const Handovers &handovers = {});
    // The open window of that name, or nullptr.
    QWidget *window(WindowName name) const;
    template <typename T>
    T *window(WindowName name) const
    {
        return qobject_cast<T *>(window(name));
    }
    bool isOpen(WindowName name) const { return window(name) != nullptr; }
    // Hides an open window without closing it: it stays open, with its state, until it is shown
    // again or closed. (A window hidden any other way counts as closed.)
    void hide(WindowName name);
    void close(WindowName name);
    void closeAll();

Q_SIGNALS:
    void opened(const QString &name, QWidget *window);

private:
    struct Entry
    {
        Factory factory;
        WhenOpen whenOpen = WhenOpen::BringForward;
        QPointer<QWidget> window;
        bool keptHidden = false;
    };
    static bool stillOpen(const Entry &entry);
    static void hand(QWidget *window, const Handovers &handovers);

    QHash<QString, Entry> entries_;
};

} // namespace trophalia
