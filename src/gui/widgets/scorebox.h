#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringView>

namespace trophalia {

// A result screen's score box: it keeps only the last character typed. A key press that types a
// character replaces what the box holds with that character in one change (the box never shows
// itself emptied in between). Backspace, Delete and Cut empty the box. Pasting types the pasted
// text when, without the blanks around it, it is one character ("3 " from a web page types 3);
// any other paste leaves the box as it is. A character the results file cannot hold (a double
// quote, a line break, one without a Windows-1252 byte) does not enter: the box then is emptied,
// as the file would be. Keys that neither type nor delete (Enter, Escape, the arrows, Copy,
// Select All) leave the box as it is.
//
// Undo and drag and drop are off, and an input method's result is typed like a key's character,
// so the box only ever shows what a screen set or what the rules above allow. A screen follows
// the user through keyPressed, once for every key press that types or deletes, also one that
// types the character the box already shows (the key press still counts); the screen's own
// setText does not emit it.
class ScoreBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScoreBox(QWidget *parent = nullptr);

    // What a key press typing `typed` does: the box holds what it keeps of `typed`.
    void type(QStringView typed);
    // Empty the box (nothing when it is empty already).
    void clearScore();
    // Type the clipboard's text, when it is one character without the blanks around it.
    void pasteFrom(QClipboard::Mode mode = QClipboard::Clipboard);

Q_SIGNALS:
    // A key press (or paste, cut, deletion) left the box holding `score`.
    void keyPressed(const QString &score);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

} // namespace trophalia
