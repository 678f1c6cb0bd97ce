#pragma once

#include <QLabel>

namespace trophalia {

// A picture that acts as a button: it shows its picture, takes the program's hand pointer and
// reports a click when pressed and released inside it with the left button.
class PictureButton : public QLabel
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

// The program's hand-shaped pointer for everything clickable.
QCursor handCursor();

} // namespace trophalia
