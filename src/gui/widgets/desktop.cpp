#include "gui/widgets/desktop.h"

#include "core/web/websites.h"

#include <QDesktopServices>
#include <QUrl>

namespace trophalia {

void setAlwaysOnTop(QWidget *window, bool on)
{
    if (window == nullptr)
        return;
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flags hides the window; put it back where it was.
    window->setGeometry(geometry);
    if (visible)
        window->show();
}

QString webAddressFor(const QString &address)
{
    return WebSites::openedAddress(address);
}

void openWebAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(webAddressFor(address), QUrl::TolerantMode));
}

} // namespace trophalia
