#pragma once

#include "gui/shell/windowrequests.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace trophalia::test {

// Stand-ins for what the screens under test open: windows, keeping the requests they take, and
// the desktop's web browser.

// The match launcher.
class FakeLauncher : public QWidget, public TakesRequest<MatchLaunchRequest>
{
    Q_OBJECT

public:
    void take(const MatchLaunchRequest &request) override { fixture = request; }
    std::optional<MatchLaunchRequest> fixture;
};

// The stadium detail.
class FakeStadium : public QWidget, public TakesRequest<StadiumDetailRequest>
{
    Q_OBJECT

public:
    void take(const StadiumDetailRequest &request) override { stadium = request; }
    std::optional<StadiumDetailRequest> stadium;
};

// The match report.
class FakeReportScreen : public QWidget, public TakesRequest<MatchReportRequest>
{
    Q_OBJECT

public:
    void take(const MatchReportRequest &request) override { match = request; }
    std::optional<MatchReportRequest> match;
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
