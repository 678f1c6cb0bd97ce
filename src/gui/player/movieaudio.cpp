#include "gui/player/movieaudio.h"

#include "core/movie/sound/moviesound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cmath>
#include <cstring>

namespace trophalia {

using namespace movie::sound;

// What the audio output pulls: the mixer's sound, endlessly (silence where nothing plays).
class MovieAudio::Source : public QIODevice
{
public:
    explicit Source(MovieAudio *owner) : owner_(owner) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 4 * 4096 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return owner_->readMixed(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    MovieAudio *owner_;
};

MovieAudio::MovieAudio(QObject *parent) : QObject(parent), source_(std::make_unique<Source>(this)) {}

MovieAudio::~MovieAudio()
{
    if (sink_)
        sink_->stop();
    sink_.reset(); // never outlive the source it reads
}

void MovieAudio::setMovie(const movie::MovieData *movie)
{
    stop();
    QMutexLocker lock(&mutex_);
    mixer_.reset();
    sound_.reset();
    if (!movie)
        return;
    frameMs_ = frameMsOf(*movie);
    auto sound = std::make_unique<MovieSound>(*movie);
    if (sound->isEmpty())
        return;
    sound_ = std::move(sound);
    mixer_ = std::make_unique<SoundMixer>(*sound_);
}

void MovieAudio::start(int frame, double frameMs)
{
    if (!mixer_)
        return;
    {
        QMutexLocker lock(&mutex_);
        if (frameMs > 0)
            frameMs_ = frameMs;
        // A pause keeps the exact position; anything else places the sound at the frame.
        if (!(paused_ && frame == mixer_->lastFrame()))
            mixer_->start(frame);
        paused_ = false;
        playing_ = true;
    }
    openOutput();
}

void MovieAudio::openOutput()
{
    if (sink_) {
        if (sink_->state() == QAudio::SuspendedState)
            sink_->resume();
        else if (sink_->state() != QAudio::ActiveState)
            sink_->start(source_.get());
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no device: the sound is simply not heard
    QAudioFormat format;
    format.setSampleRate(kOutputRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(kOutputRate * 4 / 5); // 200 ms
    sink_->start(source_.get());
}

void MovieAudio::pause()
{
    if (!playing_)
        return;
    playing_ = false;
    paused_ = true;
    if (sink_)
        sink_->suspend();
}

void MovieAudio::stop()
{
    playing_ = false;
    paused_ = false;
    if (sink_)
        sink_->stop();
    QMutexLocker lock(&mutex_);
    if (mixer_)
        mixer_->stopAll();
}

void MovieAudio::frameEntered(int frame)
{
    QMutexLocker lock(&mutex_);
    if (mixer_ && playing_)
        mixer_->enterFrame(frame);
}

qint64 MovieAudio::durationMs() const
{
    return sound_ ? sound_->durationMs(frameMs_) : 0;
}

qint64 MovieAudio::readMixed(char *data, qint64 maxBytes)
{
    const qint64 frames = std::min<qint64>(maxBytes / 4, 1 << 16);
    if (frames <= 0)
        return 0;
    std::vector<qint16> buffer(std::size_t(frames) * 2, 0);
    {
        QMutexLocker lock(&mutex_);
        if (mixer_ && playing_)
            mixer_->render(buffer.data(), qsizetype(frames));
    }
    std::memcpy(data, buffer.data(), std::size_t(frames) * 4);
    return frames * 4;
}

QByteArray MovieAudio::pull(qint64 frames)
{
    if (!playing_ || frames <= 0)
        return {};
    QByteArray out(qsizetype(frames) * 4, Qt::Uninitialized);
    out.resize(qsizetype(readMixed(out.data(), out.size())));
    return out;
}

} // namespace trophalia
