/*
 * Keeps the box to what the shoot-out rules allow. Every key, input method commit and paste is
 * turned into the next text by shootOutAfterKey, shootOutAfterBackspace or shootOutPasted. The
 * result is set only when it differs from what is shown.
 */
#include "gui/widgets/shootoutbox.h"

#include "core/tournament/shootouts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trophalia {

namespace {

void setIfChanged(QLineEdit *box, const QString &text)
{
    // A key that changes nothing leaves the box's cursor and selection alone.
    if (box->text() != text)
        box->setText(text);
}

} // namespace

ShootOutBox::ShootOutBox(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(2);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ShootOutBox::paste()
{
    if (const auto pasted = shootOutPasted(QGuiApplication::clipboard()->text()))
        setIfChanged(this, *pasted);
}

void ShootOutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // Backspace and Delete act alike, wherever the cursor is.
        setIfChanged(this, shootOutAfterBackspace(text()));
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    } else if (!event->text().isEmpty() && event->text().front().isPrint()
               && !(event->modifiers() & Qt::ControlModifier)) {
        setIfChanged(this, shootOutAfterKey(text(), event->text()));
    } else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape
               || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored so the parent gets them: Tab moves the focus, and Return and Escape reach the
        // window.
        event->ignore();
        return;
    } else if (event->modifiers() & Qt::ControlModifier) {
        // No cut, undo or other editing shortcut: the rules above are the only changes.
    } else {
        // Moving the cursor and the like.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ShootOutBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    // Each committed character counts as a separate key. A commit of "12" into an empty box
    // applies the rules twice, the second time on the first's result.
    for (const QChar ch : committed)
        setIfChanged(this, shootOutAfterKey(text(), QStringView(&ch, 1)));
    event->accept();
}

void ShootOutBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (const auto pasted = shootOutPasted(QGuiApplication::clipboard()->text(QClipboard::Selection)))
            setIfChanged(this, *pasted);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace trophalia
