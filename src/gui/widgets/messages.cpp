#include "gui/widgets/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace trophalia {

namespace {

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

void showMessage(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text, false);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (hook())
        return hook()(text, true);
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace trophalia
