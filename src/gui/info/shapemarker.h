#pragma once

#include <QColor>
#include <QWidget>

namespace trophalia {

// A small filled rounded rectangle: the map's city markers, the match report's card markers. It
// lets clicks through to what lies below, unless it is made clickable (the map's markers, which
// users aim at as they aim at the cities' names).
class ShapeMarker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)

public:
    explicit ShapeMarker(QWidget *parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &color);

    // Takes clicks and reports them, showing a pointing hand.
    void setClickable(bool clickable);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor fill_ = Qt::red;
};

} // namespace trophalia
