#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace trophalia {

// A top-level window without a frame whose background is a picture drawn at its top-left corner.
// Its outline is cut by WindowShape from a picture (usually the built-in one; a skin may replace
// the shown picture without changing the outline). The user moves it by dragging its background.
class ShapedWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ShapedWindow(QWidget *parent = nullptr);

    // The picture drawn as the background.
    const QPixmap &backgroundPicture() const { return background_; }
    void setBackgroundPicture(const QPixmap &picture);

    // The picture the window's outline is cut from: the built-in picture, even when a skin is
    // shown.
    const QPixmap &outlinePicture() const { return outline_; }
    void setOutlinePicture(const QPixmap &picture) { outline_ = picture; }

protected:
    // The controls Tab reaches first, in this order (none by default).
    virtual QList<QWidget *> firstTabStops() const { return {}; }
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap background_;
    QPixmap outline_;
    std::optional<QPoint> dragOffset_;
};

} // namespace trophalia
