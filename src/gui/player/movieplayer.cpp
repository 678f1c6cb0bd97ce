#include "player/movieplayer.h"

#include "shape/regiondata.h"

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
    movie_ = movie::MovieData::fromFile(path);
    path_ = movie_ ? path : QString();
    clock_.clear();
    clock_.setLooping(wasLooping);
    audio_.setMovie(movie_ ? &*movie_ : nullptr);
    if (movie_) {
        clock_.start(std::max(movie_->frameCount(), audio_.soundFrames()), movie_->frameRate(), now());
        audio_.start(0, clock_.frameMs());
    }
    schedule();
    update();
    Q_EMIT frameChanged(clock_.frame());
}

void MoviePlayer::setLooping(bool on)
{
    clock_.setLooping(on);
    tick();
}

void MoviePlayer::play()
{
    const bool wasPlaying = clock_.isPlaying();
    clock_.play(now());
    if (clock_.isPlaying() && !wasPlaying)
        audio_.start(clock_.frame(), clock_.frameMs());
    schedule();
}

void MoviePlayer::pause()
{
    clock_.pause(now());
    audio_.pause();
    schedule();
}

void MoviePlayer::stop()
{
    clock_.stop(now());
    audio_.stop();
    schedule();
}

void MoviePlayer::rewind()
{
    const int before = clock_.frame();
    clock_.rewind(now());
    if (clock_.isPlaying())
        audio_.start(clock_.frame(), clock_.frameMs());
    schedule();
    if (clock_.frame() != before) {
        update();
        Q_EMIT frameChanged(clock_.frame());
    }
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
    const qint64 wait = clock_.msUntilNextChange(now());
    if (wait < 0)
        timer_.stop();
    else
        timer_.start(static_cast<int>(std::min<qint64>(wait, 60 * 60 * 1000)));
}

void MoviePlayer::tick()
{
    const bool wasPlaying = clock_.isPlaying();
    const int before = clock_.frame();
    clock_.advance(now());
    schedule();
    if (clock_.frame() != before) {
        audio_.frameEntered(clock_.frame());
        if (isVisible())
            update();
        Q_EMIT frameChanged(clock_.frame());
    }
    if (wasPlaying && clock_.state() == movie::MovieClock::State::Ended) {
        audio_.stop();
        Q_EMIT finished();
    }
}

void MoviePlayer::paintEvent(QPaintEvent *)
{
    if (!movie_)
        return; // an empty player shows what lies behind it
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
}

} // namespace trophalia
