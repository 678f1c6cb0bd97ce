#include "gui/info/stadiummap.h"

#include "core/info/stadiumpage.h"
#include "gui/info/browserkit.h"
#include "gui/info/openers.h"
#include "gui/info/shapemarker.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Where each host city is drawn on the map picture, in hostCities() order: the ring the marker
// covers (its centre) and the name that is the city's button.
struct CityDrawing
{
    QPoint ring;
    QRect name;
};
constexpr CityDrawing kDrawings[] = {
    {{148, 200}, {160, 190, 90, 20}}, // Hanover
    {{230, 251}, {242, 241, 90, 20}}, // Leipzig
    {{190, 344}, {202, 334, 90, 20}}, // Nuremberg
    {{62, 270}, {74, 260, 90, 20}},   // Cologne
    {{115, 311}, {127, 301, 90, 20}}, // Frankfurt
};
constexpr int kMarkerSize = 12;

// The detail window's offset to the left when a city is chosen, and the map's overlap of it.
constexpr int kDetailShift = 90;
constexpr int kOverlap = 6;

} // namespace

const QColor StadiumMap::kRed(255, 0, 0);
const QColor StadiumMap::kGreen(0, 128, 0);
const QColor StadiumMap::kLightYellow(255, 255, 192);

StadiumMap::StadiumMap(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::StadiumMap.toString());
    setWindowTitle(u"Stadiums"_s);
    const QPixmap map = windowPicture(u"stadiummap");
    dressShapedWindow(this, shape_, context_, map, map, u"FormShapema.shp");
    centreOnScreen(this);

    const auto &cities = hostCities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const CityDrawing &drawing = kDrawings[i];
        const QString city = cities[i].city.toString();
        // The button is the city's name as the map draws it, so it lights up under the pointer.
        auto *button = pictureButton(this, cities[i].button, map.copy(drawing.name), city, drawing.name,
                                     u"Stadium of "_s + city);
        const int index = static_cast<int>(i);
        connect(button, &PictureButton::clicked, this, [this, index] { clickCity(index); });

        auto *marker = new ShapeMarker(this);
        marker->setObjectName(cities[i].marker.toString());
        marker->setAccessibleName(city + u" marker"_s);
        marker->setGeometry(QRect(drawing.ring - QPoint(kMarkerSize / 2, kMarkerSize / 2), QSize(kMarkerSize, kMarkerSize)));
        marker->setFillColor(kRed);
        // The marker acts as its city's name does.
        marker->setClickable(true);
        marker->setToolTip(city);
        connect(marker, &ShapeMarker::clicked, this, [this, index] { clickCity(index); });
        markers_.append(marker);
    }

    closeButton_ = pictureButton(this, u"Image12", shellPicture(u"close"), u"Close"_s, QRect(300, 14, 18, 18));
    connect(closeButton_, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, closeButton_);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName(u"Timer1"_s);
    blinkTimer_->setInterval(300);
    connect(blinkTimer_, &QTimer::timeout, this, &StadiumMap::blink);
    blinkTimer_->start();
}

void StadiumMap::clickCity(int index)
{
    openStadiumDetail(context_, hostCities()[static_cast<std::size_t>(index)].city.toString());

    // The two windows side by side: the detail a little to the left, the map over its right edge.
    if (QWidget *detail = context_.navigator.window(Windows::StadiumDetail)) {
        QPoint at = detail->pos() - QPoint(kDetailShift, 0);
        if (const QScreen *screen = detail->screen()) {
            // Keep the pair on the screen where it can be.
            const QRect available = screen->availableGeometry();
            const int pairWidth = detail->width() + width() - kOverlap;
            at.setX(std::max(std::min(at.x(), available.right() + 1 - pairWidth), available.left()));
        }
        detail->move(at);
        move(detail->x() + detail->width() - kOverlap, y());
        raise();
    }

    for (ShapeMarker *marker : markers_)
        marker->setFillColor(kRed);
    closeButton_->hide();
    markers_[index]->setFillColor(kGreen);
}

void StadiumMap::blink()
{
    for (ShapeMarker *marker : markers_) {
        if (marker->fillColor() == kGreen) {
            marker->setFillColor(kLightYellow);
            return;
        }
        if (marker->fillColor() == kLightYellow)
            marker->setFillColor(kGreen);
    }
}

void StadiumMap::closeEvent(QCloseEvent *event)
{
    blinkTimer_->stop();
    event->accept();
    context_.navigator.show(Windows::BannerPanel);
}

} // namespace trophalia
