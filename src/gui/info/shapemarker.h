#pragma once

#include <QColor>
#include <QWidget>

namespace trophalia {

// A small filled rounded rectangle: the map's city markers, the match report's card markers. It
// lets clicks through to what lies below.
class ShapeMarker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)

public:
    explicit ShapeMarker(QWidget *parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_ = Qt::red;
};

} // namespace trophalia
