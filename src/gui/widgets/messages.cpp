#include "gui/widgets/messages.h"

#include "gui/widgets/windowplacement.h"

#include <QApplication>
#include <QMessageBox>

namespace trophalia {

namespace {

using namespace Qt::StringLiterals;

MessageHook &hook()
{
    static MessageHook installed;
    return installed;
}

} // namespace

bool FailureNotice::report(QWidget *parent, const QString &failure, const QString &message)
{
    if (failure.isEmpty()) {
        told_.clear();
        return false;
    }
    if (failure == told_)
        return false;
    told_ = failure;
    showMessage(parent, message);
    return true;
}

void reportSettingsSave(QWidget *parent, FailureNotice &notice, bool saved, const QString &setting,
                        const QString &filePath)
{
    const QString failure = saved ? QString() : u"save "_s + setting;
    notice.report(parent, failure,
                  u"Settings cannot be saved: could not save "_s + setting + u" in "_s + filePath
                      + u".\nThe change holds until the program ends, but it is not kept."_s);
}

void setMessageHook(MessageHook newHook)
{
    hook() = std::move(newHook);
}

QMessageBox *messageBox(QWidget *parent, const QString &text, bool question)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                                question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // The box deletes itself once answered, and goes with `parent` as a child would: a window
    // closed while its box is open (by a timer) takes the box along, and the wait ends as if the
    // box were cancelled. It is no child of the window, though: the program's windows dress their
    // labels and buttons (light text on dark pictures), and a box keeps the desktop's own look.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Names and paths in a message are shown as they are written.
    box->setTextFormat(Qt::PlainText);
    keepDesktopLook(box, parent);
    return box;
}

void showMessage(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text, false);
        return;
    }
    messageBox(parent, text, false)->exec();
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (hook())
        return hook()(text, true);
    return messageBox(parent, text, true)->exec() == QMessageBox::Yes;
}

} // namespace trophalia
