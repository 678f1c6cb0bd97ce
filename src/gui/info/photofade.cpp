/*
 * Builds a two-box photo fade on a given window. A hidden label holds the newly loaded photo, a
 * private PhotoBox paints whatever the frames object currently shows, and a window-owned timer
 * steps the frames. Callers use the order takeSourceAsShown, then load or loadPlayerPhoto, then
 * start. Each tick steps the blend and repaints the box, and the timer stops once a step reports
 * no more frames.
 */
#include "gui/info/photofade.h"

#include "core/content/contentfile.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace trophalia {

using namespace Qt::StringLiterals;

// The visible photo box: draws the fade's shown picture, nothing else.
class PhotoBox : public QWidget
{
public:
    PhotoBox(PhotoFade *fade, QWidget *parent) : QWidget(parent), fade_(fade)
    {
        // The box paints its whole rect from the image, so Qt need not clear the background before
        // each paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // QPointer becomes null if the fade object is destroyed before the box, and a late paint
        // then draws nothing.
        if (!fade_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), fade_->frames().shown());
    }

private:
    QPointer<PhotoFade> fade_;
};

namespace {

// The pixel size of the box on its screen, so the photo stays sharp on a dense screen.
QSize pixelSize(QWidget *window, const QRect &box)
{
    // Example: a 134 by 170 box on a screen with ratio 2 gives frames of 268 by 340 pixels.
    return (QSizeF(box.size()) * window->devicePixelRatioF()).toSize();
}

} // namespace

PhotoFade::PhotoFade(QWidget *window, const QRect &box, int interval, const QColor &background)
    : QObject(window), frames_(pixelSize(window, box), background)
{
    source_ = new QLabel(window);
    source_->setObjectName(u"Picture1"_s);
    source_->setGeometry(box);
    source_->setScaledContents(true);
    source_->hide();

    shown_ = new PhotoBox(this, window);
    shown_->setObjectName(u"Picture2"_s);
    shown_->setGeometry(box);

    timer_ = new QTimer(window);
    timer_->setObjectName(u"Timer1"_s);
    timer_->setInterval(interval);
    connect(timer_, &QTimer::timeout, this, &PhotoFade::tick);
}

bool PhotoFade::load(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QImage picture = ContentFile::picture(path, ContentFile::Orientation::Upright);
    // When the frames reject the picture, the label and sourcePath_ keep their previous values.
    if (!frames_.setSourcePicture(picture))
        return false;
    source_->setPixmap(QPixmap::fromImage(frames_.source()));
    sourcePath_ = path;
    return true;
}

void PhotoFade::loadPlayerPhoto(const AppFolder &folder, const RosterRecord &record)
{
    const QString photo = playerPhotoPath(folder, record, true);
    if (!load(photo)) {
        const QString nobody = folder.path(kNobodyPhotoName);
        // This comparison skips a second attempt at the same file when the player's photo path
        // already is the nobody photo.
        if (nobody != photo)
            load(nobody);
    }
}

void PhotoFade::takeSourceAsShown()
{
    frames_.takeSourceAsShown();
    shown_->update();
}

void PhotoFade::start()
{
    frames_.restart();
    timer_->start();
}

void PhotoFade::tick()
{
    // The box is repainted even on the last step, so the final frame is drawn before the timer
    // stops.
    const bool more = frames_.step();
    shown_->update();
    if (!more)
        timer_->stop();
}

bool PhotoFade::isRunning() const
{
    return timer_->isActive();
}

void PhotoFade::setAccessibleName(const QString &name)
{
    shown_->setAccessibleName(name);
}

} // namespace trophalia
