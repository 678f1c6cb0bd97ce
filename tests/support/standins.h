#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace trophalia::test {

// Stand-ins for what the screens under test open: windows, holding the variables they are
// handed, and the desktop's web browser.

// The match launcher (Form18).
class FakeLauncher : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString WCEQUIPO1 MEMBER WCEQUIPO1)
    Q_PROPERTY(QString WCEQUIPO2 MEMBER WCEQUIPO2)
    Q_PROPERTY(QString WCStadium MEMBER WCStadium)
    Q_PROPERTY(QString WCTime MEMBER WCTime)
    Q_PROPERTY(QString WCPath MEMBER WCPath)

public:
    QString WCEQUIPO1, WCEQUIPO2, WCStadium, WCTime, WCPath;
};

// The stadium page (Form9).
class FakeStadium : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString stadium MEMBER stadium)

public:
    QString stadium;
};

// The match report (Form16).
class FakeReportScreen : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString teamaso1 MEMBER teamaso1)
    Q_PROPERTY(QString teamaso2 MEMBER teamaso2)
    Q_PROPERTY(QString stad1 MEMBER stad1)
    Q_PROPERTY(QString match MEMBER match)

public:
    QString teamaso1, teamaso2, stad1, match;
};

// The desktop's web browser: while it lives, the web addresses the program asks the desktop to
// open are kept here instead.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace trophalia::test
