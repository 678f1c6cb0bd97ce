/*
 * Routes every way text enters or leaves the box through type and clearScore, which set the text
 * and emit keyPressed: keys, input method commits, middle-click and menu pastes, cut and delete.
 * Typed text goes through typedScore, and pasted text first goes through pastedScore. Keys not
 * handled here fall back to QLineEdit, for cursor moves, copy and selection.
 */
#include "gui/widgets/scorebox.h"

#include "core/tournament/scoretyping.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// A key whose text has a printable character types it, unless it is a Ctrl shortcut (Ctrl with
// Alt is AltGr on some keyboards, which types).
bool typesACharacter(QKeyEvent *event)
{
    // The keypad flag is dropped so a keypad digit counts like a main-row one. Only Ctrl or
    // Ctrl+Shift marks a shortcut; Ctrl+Alt still types.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString text = event->text();
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint(); });
}

bool deletes(QKeyEvent *event)
{
    // Any platform binding that deletes, including to a word or line end, empties the whole box.
    return event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete)
        || event->matches(QKeySequence::Backspace) || event->matches(QKeySequence::DeleteStartOfWord)
        || event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteEndOfLine)
        || event->matches(QKeySequence::DeleteCompleteLine);
}

} // namespace

ScoreBox::ScoreBox(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setAlignment(Qt::AlignCenter);
}

void ScoreBox::type(QStringView typed)
{
    const ScoreText kept = typedScore(typed);
    // An empty result on an empty box emits nothing. A non-empty result emits even when it equals
    // the shown text: with "3" shown, typing 3 emits "3" again.
    if (kept.isEmpty() && text().isEmpty())
        return;
    setText(kept);
    Q_EMIT keyPressed(kept);
}

void ScoreBox::clearScore()
{
    if (text().isEmpty())
        return;
    setText(QString());
    Q_EMIT keyPressed(QString());
}

void ScoreBox::pasteFrom(QClipboard::Mode mode)
{
    if (const auto pasted = pastedScore(QGuiApplication::clipboard()->text(mode)))
        type(*pasted);
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom();
    } else if (event->matches(QKeySequence::Cut)) {
        // Cut without a selection does nothing here, unlike the menu's Cut, which selects all
        // first.
        if (hasSelectedText()) {
            copy();
            clearScore();
        }
    } else if (deletes(event)) {
        clearScore();
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // Nothing to undo: the box holds one character and every change is already saved.
    } else if (typesACharacter(event)) {
        type(event->text());
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each branch that reaches this line handled the key itself, so QLineEdit never edits the text
    // on its own.
    event->accept();
}

void ScoreBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends; what it produced is typed like a key's character.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    // The preedit is passed on so the composition shown so far is kept, but the commit string is
    // left out and goes through type instead.
    QLineEdit::inputMethodEvent(&composing);
    type(committed);
    event->accept();
}

void ScoreBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on desktops that have one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ScoreBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // Cut, Paste and Delete are off in a disabled or read-only box; Copy stays on whenever there
    // is text.
    const bool editable = isEnabled() && !isReadOnly();
    QAction *cut = menu.addAction(tr("Cu&t"), this, [this] {
        if (!hasSelectedText())
            selectAll();
        copy();
        clearScore();
    });
    cut->setShortcut(QKeySequence::Cut);
    cut->setEnabled(editable && !text().isEmpty());
    QAction *copyAction = menu.addAction(tr("&Copy"), this, [this] {
        if (!hasSelectedText())
            selectAll();
        copy();
    });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!text().isEmpty());
    QAction *paste = menu.addAction(tr("&Paste"), this, [this] { pasteFrom(); });
    paste->setShortcut(QKeySequence::Paste);
    paste->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    QAction *remove = menu.addAction(tr("Delete"), this, [this] { clearScore(); });
    remove->setEnabled(editable && !text().isEmpty());
    menu.exec(event->globalPos());
    event->accept();
}

} // namespace trophalia
