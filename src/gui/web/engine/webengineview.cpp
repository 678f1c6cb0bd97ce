// The browser engine's part of the web links browser, built as a module of its own that the
// program loads only when the browser first opens: linking Qt WebEngine into the program would
// load the engine's libraries and a graphics context at every start.
//
// The module hands out one thing: a web view (a QWebEngineView) that browses in a private profile,
// with cookies, cache and history in memory only. The program drives it through the view's
// properties and slots ("url", "title", back(), forward(), stop(), loadFinished(bool)).
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

class PrivateWebView : public QWebEngineView
{
public:
    explicit PrivateWebView(QWidget *parent) : QWebEngineView(parent), profile_(new QWebEngineProfile(this))
    {
        setPage(new QWebEnginePage(profile_, this));
    }

    ~PrivateWebView() override
    {
        // A page must go before the profile it was made in.
        delete page();
    }

private:
    QWebEngineProfile *profile_;
};

} // namespace

extern "C" Q_DECL_EXPORT QWidget *trophalia_createWebView(QWidget *parent)
{
    // Loaded after the application started, the engine has no shared graphics context to draw
    // with: its pages are composed in software, and so is the view that shows them.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(software);
    return new PrivateWebView(parent);
}
