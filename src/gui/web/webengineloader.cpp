#include "gui/web/webengineloader.h"

#include "gui/widgets/programmodule.h"

#include <QLoggingCategory>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

using CreateView = QWidget *(*)(QWidget *);

// The module sits beside the program in the build tree and in the library folder once installed.
QStringList candidates()
{
    return programModuleCandidates(QStringLiteral(TROPHALIA_WEBENGINE_MODULE));
}

// Loaded after the application started, the engine finds no shared graphics context (that would
// cost every run a graphics context at start) and composes its pages in software. It says so in
// warnings that tell a program to set one up before it starts; those are expected here and left
// out. Its report of the graphics set-up would read the missing context and crash, so it is
// switched off.
QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;

void engineStartHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(u"Qt WebEngine seems to be initialized from a plugin"_s)
            || message.startsWith(u"WebEngineContext used before QtWebEngineCore::initialize()"_s)))
        return;
    previousHandler(type, context, message);
}

void engineCategoryFilter(QLoggingCategory *category)
{
    if (previousFilter != nullptr)
        previousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}

} // namespace

QString webEngineStartProblem()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return QString();
    const QStringList flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts);
    if (flags.contains(u"--no-sandbox"_s))
        return QString();
    return u"it does not run as root with its sandbox on; start the program as another user, or with "
           "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox"_s;
#else
    return QString();
#endif
}

QWidget *createWebEngineView(QWidget *parent, QString *error)
{
    // Loaded once and kept for the rest of the run: the engine cannot be unloaded.
    static CreateView create = nullptr;
    static QString failure;
    static bool started = false;
    if (!started) {
        if (const QString problem = webEngineStartProblem(); !problem.isEmpty()) {
            if (error != nullptr)
                *error = problem;
            return nullptr;
        }
    }
    if (create == nullptr && failure.isEmpty()) {
        previousFilter = QLoggingCategory::installFilter(engineCategoryFilter);
        QStringList tried;
        previousHandler = qInstallMessageHandler(engineStartHandler);
        create = reinterpret_cast<CreateView>(moduleEntry(candidates(), "trophalia_createWebView", tried));
        qInstallMessageHandler(previousHandler);
        if (create == nullptr)
            failure = u"its module could not be loaded ("_s + tried.join(u"; "_s) + u')';
    }
    if (create == nullptr) {
        if (error != nullptr)
            *error = failure;
        return nullptr;
    }
    if (started)
        return create(parent);
    // The engine starts with its first view.
    started = true;
    previousHandler = qInstallMessageHandler(engineStartHandler);
    QWidget *view = create(parent);
    qInstallMessageHandler(previousHandler);
    return view;
}

} // namespace trophalia
