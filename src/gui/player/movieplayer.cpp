#include "gui/player/movieplayer.h"

#include "core/content/contentfile.h"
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
    const auto bytes = ContentFile::bytes(path, ContentFile::Kind::Movie);
    movie_ = bytes ? movie::MovieData::fromBytes(*bytes) : std::nullopt;
    path_ = movie_ ? path : QString();
    clock_.clear();
    clock_.setLooping(wasLooping);
    picture_ = QImage();
    playedMs_ = 0;
    audio_.setMovie(movie_ ? &*movie_ : nullptr);
    if (movie_) {
        stage_ = std::make_unique<movie::MovieStage>(*movie_);
        clock_.start(movie_->frameCount() > 0, movie_->frameRate(), now());
        frameMs_ = audio_.frameDurationMs(0);
        clock_.restartBeat(now(), frameMs_);
        restartSound();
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
    return playedMs_ >= static_cast<double>(audio_.durationMs());
}

// How long a frame lasts that the main timeline holds (stopped, or at its end).
double MoviePlayer::heldFrameMs() const
{
    return clock_.frameMs();
}

void MoviePlayer::setLooping(bool on)
{
    clock_.setLooping(on);
    tick();
}

// The sound starts from the frame shown, sprites on stage included.
void MoviePlayer::restartSound()
{
    if (!stage_)
        return;
    stage_->takeEnteredFrames();
    audio_.start(currentFrame(), clock_.frameMs());
    audio_.spritesChanged(stage_->takeSpriteSoundEvents());
    if (!stage_->isPlaying())
        audio_.haltStream();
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
    const bool resuming = clock_.state() == movie::MovieClock::State::Paused;
    if (clock_.state() == movie::MovieClock::State::Ended) {
        stage_->gotoFrame(0);
        playedMs_ = 0;
    }
    stage_->setPlaying(true);
    clock_.play(now());
    if (clock_.isPlaying()) {
        if (!resuming) {
            frameMs_ = audio_.frameDurationMs(currentFrame());
            clock_.restartBeat(now(), frameMs_);
        }
        reportFrames(false);
        restartSound();
    }
    schedule();
}

void MoviePlayer::pause()
{
    tick();
    clock_.pause(now());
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
    playedMs_ = 0;
    if (clock_.state() == movie::MovieClock::State::Ended)
        clock_.stop();
    reportFrames(false);
    if (clock_.isPlaying()) {
        frameMs_ = audio_.frameDurationMs(0);
        clock_.restartBeat(now(), frameMs_);
        restartSound();
    } else {
        audio_.stop(); // the paused sound position is gone: the next play starts at the top
    }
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
    if (toAudio) {
        for (int frame : stage_->takeEnteredFrames())
            audio_.frameEntered(frame);
        audio_.spritesChanged(stage_->takeSpriteSoundEvents());
        if (!stage_->isPlaying())
            audio_.haltStream();
    } else {
        stage_->takeEnteredFrames();
    }
    if (stage_->revision() != pictureRevision_ && isVisible())
        update();
    if (currentFrame() != lastFrame_) {
        lastFrame_ = currentFrame();
        Q_EMIT frameChanged(lastFrame_);
    }
}

// The picture fell far behind the stream sound that leads it: it jumps to the frame the sound
// is in, and the sound is placed there.
void MoviePlayer::catchUpWithSound(qint64 nowMs)
{
    double late = clock_.msLate(nowMs); // past the end of the frame shown
    const int count = stage_->frameCount();
    int target = stage_->frame();
    double duration = frameMs_;
    for (int walked = 0; late >= 0 && walked < count; ++walked) {
        int next = target + 1;
        if (next >= count) {
            if (!clock_.looping())
                break;
            next = 0;
        }
        target = next;
        duration = audio_.frameDurationMs(target);
        playedMs_ += std::min(late, duration);
        if (late < duration)
            break;
        late -= duration;
    }
    stage_->gotoFrame(target);
    frameMs_ = duration;
    clock_.restartBeat(nowMs, std::max(0.0, duration - std::max(late, 0.0)));
}

void MoviePlayer::tick()
{
    if (!stage_ || !clock_.isPlaying()) {
        schedule();
        return;
    }
    const qint64 t = now();
    const bool led = audio_.streamLeads();
    bool ended = false;
    int steps = 0;
    while (clock_.stepDue(t)) {
        if (steps == (led ? kMaxStepsBehindSound : kMaxStepsPerTick)) {
            if (led && stage_->isPlaying())
                catchUpWithSound(t);
            else
                clock_.restartBeat(t, frameMs_); // the rest is let go
            break;
        }
        ++steps;
        playedMs_ += frameMs_;
        const int count = stage_->frameCount();
        const bool halted = !stage_->isPlaying() || (stage_->frame() >= count - 1 && !clock_.looping());
        if (halted && !clock_.looping() && soundDone()) {
            ended = true;
            break;
        }
        const int before = stage_->frame();
        stage_->step(clock_.looping());
        // A frame just entered lasts as its timing says (its stream sound leading); a frame the
        // timeline holds lasts one frame time.
        frameMs_ = stage_->frame() != before ? audio_.frameDurationMs(stage_->frame()) : heldFrameMs();
        clock_.stepTaken(frameMs_);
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
