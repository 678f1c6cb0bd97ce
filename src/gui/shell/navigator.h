#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace trophalia {

// Opens the program's windows by their names ("Form1", "Form32" ...). A window is shown without
// blocking its caller; one that is already open is only brought forward, except the windows
// registered to close and reopen, which show the item just requested. A name nobody registered
// opens nothing.
class Navigator : public QObject
{
    Q_OBJECT

public:
    enum class WhenOpen { BringForward, CloseAndReopen };
    using Factory = std::function<QWidget *()>;

    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    void registerWindow(const QString &name, Factory factory, WhenOpen whenOpen = WhenOpen::BringForward);
    bool isRegistered(const QString &name) const { return entries_.contains(name); }

    // Shows the window, creating it when it is not open. `properties` are set on the window just
    // before it is shown (the public variables a caller hands over: a window reads them when it
    // is first shown, not in its constructor). Returns the window, or nullptr for a name that is
    // not registered.
    QWidget *show(const QString &name, const QVariantMap &properties = {});
    // The open window of that name, or nullptr.
    QWidget *window(const QString &name) const;
    bool isOpen(const QString &name) const { return window(name) != nullptr; }
    void close(const QString &name);
    void closeAll();

Q_SIGNALS:
    void opened(const QString &name, QWidget *window);

private:
    struct Entry
    {
        Factory factory;
        WhenOpen whenOpen = WhenOpen::BringForward;
        QPointer<QWidget> window;
    };
    QHash<QString, Entry> entries_;
};

} // namespace trophalia
