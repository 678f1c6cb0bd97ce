#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringView>

namespace trophalia {

// A result screen's score box: it keeps only the last character typed. A key press that types a
// character first empties the box and then lets the character enter, so each such key press is
// two changes (the emptying, unless the box is empty already, then the character). Backspace,
// Delete and Cut empty the box. Pasting is typing the pasted text's last character. A character
// the results file cannot hold (a double quote, a line break, one without a Windows-1252 byte)
// does not enter: the box then stays empty, as the file would. Keys that neither type nor delete
// (Enter, Escape, the arrows, Copy, Select All) leave the box as it is.
//
// Undo and drag and drop are off, and an input method's result is typed like a key's character,
// so the box only ever shows what a screen set or what the rules above allow. A screen follows the
// box through textChanged, which fires for every change, the screen's own setText included.
class ScoreBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScoreBox(QWidget *parent = nullptr);

    // What a key press typing `typed` does: empty the box, then enter what it keeps of `typed`.
    void type(QStringView typed);
    // Empty the box (one change, none when it is empty already).
    void clearScore();
    // Type the clipboard's text (nothing when the clipboard holds no text).
    void pasteFrom(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

} // namespace trophalia
