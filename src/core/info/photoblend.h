#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace trophalia {

// A photo box's fade from the photo it shows to a newly loaded one (PhotoFade): 240 steps, each
// drawing the new photo over what is shown with a uniform opacity of step/255. Since every step
// blends over the previous result, the new photo dominates after a few dozen steps.
inline constexpr int kPhotoFadeSteps = 240;

// Draws `source` over `destination` (both the same size) with the uniform opacity alpha/255, the
// source without an alpha channel of its own: each channel becomes
// source * alpha/255 + destination * (1 - alpha/255), rounded to the nearest value.
void blendOver(QImage &destination, const QImage &source, int alpha);

// The two pictures of a fading photo box and the step counter. The shown picture is what the box
// displays (Picture2); the source is the newly loaded photo (Picture1), stretched to the box.
// Before any photo is loaded both are the box's background colour.
class PhotoFadeFrames
{
public:
    PhotoFadeFrames(QSize size, QColor background);

    QSize size() const { return shown_.size(); }
    const QImage &shown() const { return shown_; }
    const QImage &source() const { return source_; }
    int counter() const { return counter_; }
    bool finished() const { return counter_ >= kPhotoFadeSteps; }

    // Loads a picture into the source, stretched to the box. A null picture changes nothing and
    // gives false.
    bool setSourcePicture(const QImage &picture);
    // The shown picture takes the source's picture: the previous photo becomes the starting image.
    void takeSourceAsShown() { shown_ = source_; }
    // The counter back to 0: the next step begins a new fade.
    void restart() { counter_ = 0; }
    // One step: a counter above 240 is held at 240, then increased by one, and the source is
    // blended over the shown picture at counter/255. Returns whether more steps remain.
    bool step();

private:
    QColor background_;
    QImage shown_;
    QImage source_;
    int counter_ = 0;
};

} // namespace trophalia
