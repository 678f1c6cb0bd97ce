#include "gui/shell/navigator.h"

namespace trophalia {

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator::~Navigator()
{
    closeAll();
}

void Navigator::registerWindow(const QString &name, Factory factory, WhenOpen whenOpen)
{
    Entry &entry = entries_[name];
    entry.factory = std::move(factory);
    entry.whenOpen = whenOpen;
}

QWidget *Navigator::show(const QString &name, const QVariantMap &properties)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->factory)
        return nullptr;
    Entry &entry = *it;
    // A hidden window has been closed and waits for its deletion: it is not open any more.
    if (entry.window && (entry.window->isHidden() || entry.whenOpen == WhenOpen::CloseAndReopen)) {
        QWidget *old = entry.window;
        entry.window.clear();
        old->close();
        old->deleteLater();
    }
    if (entry.window) {
        QWidget *open = entry.window;
        for (auto p = properties.constBegin(); p != properties.constEnd(); ++p)
            open->setProperty(p.key().toUtf8().constData(), p.value());
        if (open->isMinimized())
            open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget *created = entry.factory();
    if (created == nullptr)
        return nullptr;
    created->setAttribute(Qt::WA_DeleteOnClose);
    if (created->objectName().isEmpty())
        created->setObjectName(name);
    for (auto p = properties.constBegin(); p != properties.constEnd(); ++p)
        created->setProperty(p.key().toUtf8().constData(), p.value());
    entry.window = created;
    created->show();
    created->raise();
    Q_EMIT opened(name, created);
    return created;
}

QWidget *Navigator::window(const QString &name) const
{
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd() || !it->window || it->window->isHidden())
        return nullptr;
    return it->window.data();
}

void Navigator::close(const QString &name)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->window)
        return;
    QWidget *open = it->window;
    it->window.clear();
    open->close();
}

void Navigator::closeAll()
{
    for (Entry &entry : entries_) {
        if (QWidget *open = entry.window) {
            entry.window.clear();
            delete open;
        }
    }
}

} // namespace trophalia
