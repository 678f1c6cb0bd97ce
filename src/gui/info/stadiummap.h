#pragma once

#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QColor>
#include <QList>
#include <QTimer>

namespace trophalia {

class PictureButton;
class ShapeMarker;
struct ScreenContext;

// The stadium map (Form10): the host country with a button and a marker for each of the five host
// cities. A city click opens that stadium's detail (Form9) beside the map, turns the city's marker
// green and hides the map's close button: from then on the map closes with the detail. Timer1
// blinks the chosen marker between green and light yellow every 300 ms. The map shows the banner
// panel (Form32) again when it closes; the main menu closed it when opening the map.
class StadiumMap : public ShapedWindow
{
    Q_OBJECT

public:
    static const QColor kRed;
    static const QColor kGreen;
    static const QColor kLightYellow;

    explicit StadiumMap(ScreenContext &context, QWidget *parent = nullptr);

    // The markers in the map's control order (Shape3, Shape9, Shape1, Shape5, Shape6).
    const QList<ShapeMarker *> &markers() const { return markers_; }

    // A click on the city button of hostCities()[index].
    void clickCity(int index);
    // One tick of Timer1.
    void blink();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ScreenContext &context_;
    WindowShape shape_;
    QList<ShapeMarker *> markers_;
    PictureButton *closeButton_ = nullptr; // Image12
    QTimer *blinkTimer_ = nullptr;         // Timer1
};

} // namespace trophalia
