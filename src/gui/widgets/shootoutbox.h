#pragma once

#include <QLineEdit>
#include <QString>

namespace trophalia {

// A small box for one side of a penalty shoot-out: it holds up to two digits. A digit typed into a
// box holding fewer than two is appended, else it replaces the content; Backspace (and Delete)
// removes the last digit; a paste is taken when it is one or two digits once blanks are trimmed.
// Anything else leaves the box as it is. Undo, drag and drop and the context menu are off, so the
// box only ever shows what these rules or its screen set. A screen follows it through textChanged.
class ShootOutBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ShootOutBox(QWidget *parent = nullptr);

    // Takes the clipboard's text as a paste.
    void paste();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace trophalia
