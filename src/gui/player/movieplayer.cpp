#include "gui/player/movieplayer.h"

#include "core/shape/regiondata.h"

#include <QElapsedTimer>
#include <QPainter>

namespace trophalia {
namespace {

qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

MoviePlayer::MoviePlayer(QWidget *parent) : QWidget(parent), now_(&monotonicMs)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MoviePlayer::tick);
}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::setClock(std::function<qint64()> now)
{
    now_ = now ? std::move(now) : std::function<qint64()>(&monotonicMs);
}

qint64 MoviePlayer::now() const
{
    return now_();
}

void MoviePlayer::loadMovie(const QString &path)
{
    const bool wasLooping = clock_.looping();
    stage_.reset();
    movie_ = movie::MovieData::fromFile(path);
    path_ = movie_ ? path : QString();
    clock_.clear();
    clock_.setLooping(wasLooping);
    picture_ = QImage();
    framesPlayed_ = 0;
    audio_.setMovie(movie_ ? &*movie_ : nullptr);
    if (movie_) {
        stage_ = std::make_unique<movie::MovieStage>(*movie_);
        stage_->takeEnteredFrames();
        clock_.start(movie_->frameCount() > 0, movie_->frameRate(), now());
        audio_.start(0, clock_.frameMs());
    }
    lastFrame_ = currentFrame();
    schedule();
    update();
    Q_EMIT frameChanged(currentFrame());
}

bool MoviePlayer::isPlaying() const
{
    return clock_.isPlaying() && (stage_->isPlaying() || !soundDone());
}

bool MoviePlayer::soundDone() const
{
    return static_cast<double>(framesPlayed_) * clock_.frameMs() >= static_cast<double>(audio_.durationMs());
}

void MoviePlayer::setLooping(bool on)
{
    clock_.setLooping(on);
    tick();
}

void MoviePlayer::play()
{
    if (!stage_)
        return;
    if (clock_.isPlaying()) {
        // Playing, but the movie may have stopped itself: it moves on again.
        stage_->setPlaying(true);
        schedule();
        return;
    }
    if (clock_.state() == movie::MovieClock::State::Ended) {
        stage_->gotoFrame(0);
        framesPlayed_ = 0;
    }
    stage_->setPlaying(true);
    clock_.play(now());
    if (clock_.isPlaying()) {
        reportFrames(false);
        audio_.start(currentFrame(), clock_.frameMs());
    }
    schedule();
}

void MoviePlayer::pause()
{
    tick();
    clock_.pause();
    audio_.pause();
    schedule();
}

void MoviePlayer::stop()
{
    tick();
    clock_.stop();
    audio_.stop();
    schedule();
}

void MoviePlayer::rewind()
{
    if (!stage_ || clock_.state() == movie::MovieClock::State::Empty)
        return;
    stage_->gotoFrame(0);
    framesPlayed_ = 0;
    if (clock_.state() == movie::MovieClock::State::Ended)
        clock_.stop();
    reportFrames(false);
    if (clock_.isPlaying())
        audio_.start(currentFrame(), clock_.frameMs());
    else
        audio_.stop(); // the paused sound position is gone: the next play starts at the top
    schedule();
}

void MoviePlayer::setBackgroundColor(const QColor &color)
{
    backgroundOverride_ = color;
    update();
}

void MoviePlayer::setBackgroundColor(quint32 colorValue)
{
    setBackgroundColor(QColor::fromRgb(rgbFromColorValue(colorValue)));
}

QColor MoviePlayer::backgroundColor() const
{
    if (backgroundOverride_)
        return *backgroundOverride_;
    if (movie_) {
        for (const movie::Tag &tag : movie_->tags()) {
            if (tag.code == movie::kTagSetBackgroundColor && tag.length >= 3) {
                const QByteArrayView rgb = movie_->tagBody(tag);
                return QColor(static_cast<quint8>(rgb[0]), static_cast<quint8>(rgb[1]), static_cast<quint8>(rgb[2]));
            }
        }
    }
    return Qt::white;
}

void MoviePlayer::schedule()
{
    const qint64 wait = clock_.msUntilNextStep(now());
    // A movie that stopped itself with nothing left moving and its sound done needs no timer
    // until it is told to play again.
    if (wait < 0 || (clock_.looping() && stage_ && stage_->isStill() && soundDone()))
        timer_.stop();
    else
        timer_.start(static_cast<int>(std::min<qint64>(wait, 60 * 60 * 1000)));
}

// Tells listeners about the frames the main timeline entered; the sound hears of them only
// when the timeline moved on by itself (steps, loops and its own jumps).
void MoviePlayer::reportFrames(bool toAudio)
{
    if (!stage_)
        return;
    for (int frame : stage_->takeEnteredFrames()) {
        if (toAudio)
            audio_.frameEntered(frame);
    }
    if (stage_->revision() != pictureRevision_ && isVisible())
        update();
    if (currentFrame() != lastFrame_) {
        lastFrame_ = currentFrame();
        Q_EMIT frameChanged(lastFrame_);
    }
}

void MoviePlayer::tick()
{
    if (!stage_ || !clock_.isPlaying()) {
        schedule();
        return;
    }
    const int steps = clock_.takeSteps(now(), kMaxStepsPerTick);
    bool ended = false;
    for (int i = 0; i < steps && !ended; ++i) {
        const int count = stage_->frameCount();
        const bool halted = !stage_->isPlaying() || (stage_->frame() >= count - 1 && !clock_.looping());
        if (halted && !clock_.looping() && soundDone()) {
            ended = true;
            break;
        }
        stage_->step(clock_.looping());
        ++framesPlayed_;
    }
    reportFrames(true);
    if (ended) {
        clock_.end();
        audio_.stop();
        schedule();
        Q_EMIT finished();
        return;
    }
    schedule();
}

void MoviePlayer::paintEvent(QPaintEvent *)
{
    if (!movie_)
        return; // an empty player shows what lies behind it
    QPainter painter(this);
    const QColor background = backgroundColor();
    if (!stage_ || stage_->objectCount() == 0) {
        painter.fillRect(rect(), background);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (picture_.size() != size || pictureRevision_ != stage_->revision() || pictureBackground_ != background) {
        picture_ = stage_->renderImage(size, background);
        picture_.setDevicePixelRatio(ratio);
        pictureRevision_ = stage_->revision();
        pictureBackground_ = background;
        ++picturesDrawn_;
    }
    painter.drawImage(QPointF(0, 0), picture_);
}

} // namespace trophalia
