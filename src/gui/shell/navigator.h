#pragma once

#include "gui/shell/windownames.h"
#include "gui/shell/windowrequests.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace trophalia {

// A factory of windows that take requests of type `Request`.
template <typename MakeWindow, typename Request>
concept MakesWindowTaking = std::invocable<MakeWindow &>
    && std::is_pointer_v<std::invoke_result_t<MakeWindow &>>
    && std::derived_from<std::remove_pointer_t<std::invoke_result_t<MakeWindow &>>, QWidget>
    && std::derived_from<std::remove_pointer_t<std::invoke_result_t<MakeWindow &>>, TakesRequest<Request>>;

// Opens the program's windows by their names. A window is shown without blocking its caller; one
// that is already open is only brought forward, except the windows registered to close and
// reopen, which show the item just requested.
//
// A window that opens on a request is registered only with a factory of windows that take it,
// and shown only with a request of its type (see windowrequests.h); both are checked when the
// program is built. A window that sets no position of its own opens in view beside the window it
// was opened from, clear of the control that opened it. A name nobody registered opens nothing
// and is reported on standard error, so a dead button shows up in the first run that presses it.
class Navigator : public QObject
{
    Q_OBJECT

public:
    enum class WhenOpen { BringForward, CloseAndReopen };
    using Factory = std::function<QWidget *()>;

    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    void registerWindow(WindowName name, Factory factory, WhenOpen whenOpen = WhenOpen::BringForward);
    template <typename Request, typename MakeWindow>
        requires MakesWindowTaking<MakeWindow, Request>
    void registerWindow(RequestWindowName<Request> name, MakeWindow makeWindow,
                        WhenOpen whenOpen = WhenOpen::BringForward)
    {
        registerWindow(static_cast<WindowName>(name), Factory(std::move(makeWindow)), whenOpen);
    }
    // A window that opens on a request cannot be registered with a factory of windows that do
    // not take it.
    template <typename Request>
    void registerWindow(RequestWindowName<Request> name, Factory factory, WhenOpen whenOpen = WhenOpen::BringForward) = delete;
    bool isRegistered(WindowName name) const { return entries_.contains(name.toString()); }

    // Shows the window, creating it when it is not open. Returns the window, or nullptr for a name
    // that is not registered.
    QWidget *show(WindowName name) { return open(name, {}); }
    // The same, but the window opens without taking the keyboard from the window that has it (a
    // result screen reopening the screens it keeps beside itself after a key press).
    QWidget *showBehind(WindowName name)
    {
        return open(name, [](QWidget *window) { window->setAttribute(Qt::WA_ShowWithoutActivating); });
    }
    // Hands the window the request just before it is shown: a window reads its request when it is
    // first shown, not in its constructor.
    template <typename Request>
    QWidget *show(RequestWindowName<Request> name, const Request &request)
    {
        return open(name, [&request](QWidget *window) {
            // Registration made sure the window takes the request.
            if (auto *taker = dynamic_cast<TakesRequest<Request> *>(window))
                taker->take(request);
        });
    }
    // A window that opens on a request is shown with one.
    template <typename Request>
    QWidget *show(RequestWindowName<Request> name) = delete;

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
    // Shows the window as show() says, handing it what `hand` hands just before.
    QWidget *open(WindowName name, const std::function<void(QWidget *)> &hand);
    static bool stillOpen(const Entry &entry);

    QHash<QString, Entry> entries_;
};

} // namespace trophalia
