#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QPainter;

namespace trophalia {

// A picture that acts as a button: it shows its picture centred, takes the program's hand pointer
// and reports a click when pressed and released inside it with the left button, or when Space or
// Return is pressed while it has the keyboard focus. To the accessibility bridge it is a push
// button named by its accessible name. A hovered picture glows, a pressed one sinks by a pixel,
// a disabled one is greyed, and keyboard focus draws a rounded gold outline around it.
//
// The picture is drawn by its device-independent size, so a picture made for a scale factor of 2
// (device pixel ratio 2) fills the same place as at scale 1.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &picture);
    const QPixmap &pixmap() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap picture_;
    bool hovered_ = false;
};

// The program's hand-shaped pointer for everything clickable.
QCursor handCursor();

// The outline that marks the control with the keyboard focus, in the program's colours: a gold
// rounded line inside `rect`, on a dark halo so that it shows on light pictures too.
void drawFocusMark(QPainter &painter, const QRectF &rect);

} // namespace trophalia
