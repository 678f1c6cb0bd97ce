#pragma once

#include "core/web/websites.h"

#include <QString>
#include <QWidget>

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
class WebBrowserScreen : public QWidget
{
    Q_OBJECT
    // The address shown when the window opens, as the main menu hands it over.
    Q_PROPERTY(QString greaturl MEMBER greaturl_)

public:
    explicit WebBrowserScreen(ScreenContext &context, QWidget *parent = nullptr);

    // wb1: the engine's web view (a QWebEngineView), or a notice when the engine is missing.
    QWidget *view() const { return wb1_; }
    bool hasEngine() const { return engine_; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void open();
    // Sends the view to the address text as it stands; the view's engine makes a URL of it.
    void navigate(const QString &address);
    void presetChosen(const std::vector<WebPreset> &presets, int position);
    // Back, forward or stop; without a page to go to, nothing happens.
    void command(const char *slot);
    void layOut();

    ScreenContext &context_;
    WebSites sites_;
    QString greaturl_;
    bool opened_ = false;
    std::vector<WebPreset> makerPresets_;
    std::vector<WebPreset> organiserPresets_;

    QComboBox *combo1_ = nullptr;
    QComboBox *combo2_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QFrame *shape1_ = nullptr;
    QWidget *wb1_ = nullptr;
    bool engine_ = false;
};

} // namespace trophalia
