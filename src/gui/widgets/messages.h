#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QMessageBox;

namespace trophalia {

// The program's message boxes: plain, without an icon, titled with the program's name. Tests
// answer them through a hook instead of a modal box.

// Shows `text` with an OK button and waits for it. The wait also ends when `parent` goes away
// meanwhile: a caller that may lose its window during the wait touches nothing of it afterwards.
void showMessage(QWidget *parent, const QString &text);
// Asks `text` with Yes and No buttons; true for Yes (false when `parent` went away meanwhile).
bool askYesNo(QWidget *parent, const QString &text);

// Tells the user about saves that failed: every failure, except the very one told last while it
// lasts. A save that goes through ends it, so the failure is told again when it comes back; a
// different failure is told at once.
class FailureNotice
{
public:
    // `failure` names what could not be saved; empty when the save went through. `message` is
    // what the user is told. Whether it was told.
    bool report(QWidget *parent, const QString &failure, const QString &message);

private:
    QString told_;
};

// A settings save that failed, told through `notice`: "Settings cannot be saved: could not save
// Options/Music in <file>." Nothing when `saved`.
void reportSettingsSave(QWidget *parent, FailureNotice &notice, bool saved, const QString &setting,
                        const QString &filePath);

// While set, every message goes to the hook instead of the screen: it gets the text and whether
// it is a question, and returns the answer (ignored for a plain message).
using MessageHook = std::function<bool(const QString &text, bool question)>;
void setMessageHook(MessageHook hook);

// The box showMessage and askYesNo show, not yet shown, in the desktop's own look (no window's
// style sheet reaches it), centred over `parent`'s window. It goes with `parent` and deletes
// itself once it has been answered.
QMessageBox *messageBox(QWidget *parent, const QString &text, bool question);

} // namespace trophalia
