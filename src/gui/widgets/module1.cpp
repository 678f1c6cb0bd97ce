#include "gui/widgets/module1.h"

#include "core/web/websites.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>

namespace trophalia {

using namespace Qt::StringLiterals;

void SetTopMost(QWidget *window, bool on)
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

double clockSeededRandom()
{
    static QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return generator.generateDouble();
}

QString webAddressFor(const QString &address)
{
    return WebSites::openedAddress(address);
}

void OpenWebAddress(QWidget *window, const QString &address)
{
    Q_UNUSED(window); // the desktop's handler opens its own window
    QDesktopServices::openUrl(QUrl(webAddressFor(address), QUrl::TolerantMode));
}

} // namespace trophalia
