#include "gui/widgets/messages.h"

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

void setMessageHook(MessageHook newHook)
{
    hook() = std::move(newHook);
}

QMessageBox *messageBox(QWidget *parent, const QString &text, bool question)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                                question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // The parent owns the box, which deletes itself once answered; nothing else deletes it. A
    // window closed while its box is open (by a timer) takes the box along, and the wait ends as
    // if the box were cancelled.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The program's windows dress their own labels and buttons (light text on dark pictures); a
    // box over them keeps the desktop's own readable look.
    box->setStyleSheet(u"QMessageBox { background: palette(window); }"
                       "QLabel { color: palette(window-text); background: transparent; }"
                       "QPushButton { color: palette(button-text); }"_s);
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
