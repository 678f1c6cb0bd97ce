#pragma once

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QAnyStringView>

namespace trophalia {

class PictureButton;

// The small builders every window uses for its designed controls. Each control gets its
// documented name as objectName, its design geometry in pixels, and an accessible name a person
// understands (its text or its tool tip).

// A text label that lets clicks through to the window (so the window can still be dragged by it).
// Its text is plain text, shown as written.
QLabel *caption(QWidget *parent, QAnyStringView name, const QString &text, const QRect &geometry,
                Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);

// `label`, given the role by which its window's style sheet dresses it (QLabel[role="title"]).
QLabel *styled(QLabel *label, const char *role);

// A label that reports clicks: the stadium labels of the result screens, for instance. It acts as
// a button: Tab reaches it, Space or Return presses it, the focus is marked, and to the
// accessibility bridge it is a push button named by its accessible name, else by its text.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // Does what a click does.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

ClickableLabel *clickableCaption(QWidget *parent, QAnyStringView name, const QString &text, const QRect &geometry,
                                 Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter);

// A drop-down list. An editable one takes typed text but never adds it to the list.
QComboBox *dropDown(QWidget *parent, QAnyStringView name, const QString &accessibleName, const QRect &geometry,
                    bool editable = false);

// A rounded outline (a design's Shape control) of `colour`, drawn by itself rather than by a style
// sheet, and letting clicks through.
QFrame *roundedShape(QWidget *parent, QAnyStringView name, const QRect &geometry, const QColor &colour, int radius);

// A straight line (a design's Line control) filling `geometry` with `colour`, letting clicks through.
QFrame *straightLine(QWidget *parent, QAnyStringView name, const QRect &geometry, const QColor &colour);

// A picture that acts as a button. `accessibleName` defaults to the tool tip.
PictureButton *pictureButton(QWidget *parent, QAnyStringView name, const QPixmap &picture, const QString &toolTip,
                             const QRect &geometry, const QString &accessibleName = {});

// One of the program's built-in pictures (":/shell/<name>.png"), from the copy the build keeps
// ready to show (":/shell-raw/<name>").
QPixmap shellPicture(QAnyStringView name);

} // namespace trophalia
