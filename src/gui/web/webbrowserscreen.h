#pragma once

#include "core/web/websites.h"
#include "gui/shell/windowrequests.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;

namespace trophalia {

struct ScreenContext;

// The web links browser (Form20), "TROPHALIA CENTER": a web view with two lists of preset sites,
// an address box and back, forward and stop. Opening it starts the browser engine (its module is
// loaded then, see webengineloader.h); nothing starts it before. Pages load in the background: an
// unreachable site shows the view's own error page and nothing waits for it.
//
// The view browses in a private profile of its own: cookies, cache and history live in memory
// and go with the window. When the engine cannot be loaded, the view's place says why.
class WebBrowserScreen : public QWidget, public TakesRequest<WebBrowserRequest>
{
    Q_OBJECT

public:
    explicit WebBrowserScreen(ScreenContext &context, QWidget *parent = nullptr);

    // The address shown when the window opens; a request taken while it is open changes nothing.
    void take(const WebBrowserRequest &request) override { request_ = request; }

    // The engine's web view (a QWebEngineView), or a notice when the engine is missing.
    QWidget *view() const { return view_; }
    bool hasEngine() const { return engine_; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void open(const QString &address);
    // Sends the view to the address text as it stands; the view's engine makes a URL of it.
    void navigate(const QString &address);
    void presetChosen(const std::vector<WebPreset> &presets, int position);
    // Back, forward or stop; without a page to go to, nothing happens.
    void command(const char *slot);
    void layOut();

    ScreenContext &context_;
    WebSites sites_;
    std::optional<WebBrowserRequest> request_;
    bool opened_ = false;
    std::vector<WebPreset> makerPresets_;
    std::vector<WebPreset> organiserPresets_;

    QComboBox *makerSites_ = nullptr;     // Combo1
    QComboBox *organiserSites_ = nullptr; // Combo2
    QLineEdit *address_ = nullptr;        // Text1
    QFrame *frame_ = nullptr;             // Shape1
    QWidget *view_ = nullptr;             // wb1
    bool engine_ = false;
};

} // namespace trophalia
