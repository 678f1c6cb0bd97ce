#include "gui/player/movieaudio.h"

#include "movie/moviestage.h"
#include "movie/sound/moviesound.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIODevice>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trophalia {

using namespace movie::sound;

namespace {

AudioOutputOpener &outputOpener()
{
    static AudioOutputOpener opener;
    return opener;
}

// The default output through the audio module. Where there is none, the sound moves on unheard;
// a module that cannot be loaded is said once, as it means a broken installation.
std::unique_ptr<AudioOutput> openDefaultOutput(int sampleRate, int bufferBytes)
{
    if (const AudioOutputOpener &opener = outputOpener())
        return opener(sampleRate, bufferBytes);
    QString error;
    std::unique_ptr<AudioOutput> output = AudioModule::program().open(sampleRate, bufferBytes, &error);
    static bool told = false;
    if (!output && !told && error.startsWith(u"the audio module")) {
        told = true;
        qWarning("No sound: %s", qPrintable(error));
    }
    return output;
}

} // namespace

// Holds back the opening of audio outputs until a window of the program has been exposed, then
// opens those that asked, once the window has been drawn.
class OutputGate : public QObject
{
public:
    static OutputGate &instance()
    {
        static OutputGate *gate = new OutputGate(QCoreApplication::instance());
        return *gate;
    }
    // Open once a window has been exposed, whether or not a sound was waiting for it then.
    bool isOpen()
    {
        if (!open_ && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            if (std::any_of(windows.begin(), windows.end(), [](const QWindow *w) { return w->isExposed(); }))
                open();
        }
        return open_;
    }
    void wait(MovieAudio *audio)
    {
        waiting_.push_back(audio);
        if (!watching_ && QCoreApplication::instance()) {
            watching_ = true;
            QCoreApplication::instance()->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !open_) {
            const auto *window = qobject_cast<QWindow *>(object);
            if (window && window->isExposed())
                open();
        }
        return false;
    }

private:
    using QObject::QObject;

    void open()
    {
        open_ = true;
        if (watching_)
            QCoreApplication::instance()->removeEventFilter(this);
        // The exposed window draws first: the outputs that waited open on the next turn of the loop.
        QTimer::singleShot(0, this, [this] {
            const auto waiting = std::move(waiting_);
            for (const QPointer<MovieAudio> &audio : waiting) {
                if (audio)
                    audio->openLateOutput();
            }
        });
    }

    bool open_ = false;
    bool watching_ = false;
    std::vector<QPointer<MovieAudio>> waiting_;
};

// What the audio output pulls: the mixer's sound, endlessly (silence where nothing plays).
class MovieAudio::Source : public QIODevice
{
public:
    // Unbuffered: sound read ahead into a buffer would still be heard after a stop or a jump.
    explicit Source(MovieAudio *owner) : owner_(owner) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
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
    output_.reset(); // never outlive the source it reads
}

void MovieAudio::setOutputOpener(AudioOutputOpener opener)
{
    outputOpener() = std::move(opener);
}

bool MovieAudio::outputsAllowed()
{
    return QCoreApplication::instance() && OutputGate::instance().isOpen();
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
    sound_ = std::make_unique<MovieSound>(*movie);
    if (!sound_->isEmpty())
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
        sinceStart_.start();
    }
    openOutput();
}

void MovieAudio::openOutput(bool late)
{
    if (output_) {
        output_->play(source_.get());
        return;
    }
    if (!outputsAllowed()) {
        OutputGate::instance().wait(this);
        return;
    }
    auto output = openDefaultOutput(kOutputRate, kOutputRate * 4 / 5); // 200 ms
    if (!output)
        return; // no device: the sound is simply not heard
    if (late && mixer_ && sinceStart_.isValid()) {
        // The sound that played unheard until now is let go: what is heard is where the
        // timeline is.
        QMutexLocker lock(&mutex_);
        qint64 skip = sinceStart_.elapsed() * kOutputRate / 1000;
        std::vector<qint16> scratch(2 * 4096);
        while (skip > 0) {
            const qint64 n = std::min<qint64>(skip, 4096);
            mixer_->render(scratch.data(), qsizetype(n));
            skip -= n;
        }
    }
    output_ = std::move(output);
    output_->play(source_.get());
}

// The first window is up; a sound that started before waited for it.
void MovieAudio::openLateOutput()
{
    if (playing_ && mixer_)
        openOutput(true);
}

void MovieAudio::pause()
{
    if (!playing_)
        return;
    playing_ = false;
    paused_ = true;
    if (output_)
        output_->suspend();
}

void MovieAudio::stop()
{
    playing_ = false;
    paused_ = false;
    if (output_)
        output_->stop();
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

void MovieAudio::haltStream()
{
    QMutexLocker lock(&mutex_);
    if (mixer_ && playing_)
        mixer_->haltStream();
}

void MovieAudio::spritesChanged(const std::vector<movie::SpriteSoundEvent> &events)
{
    QMutexLocker lock(&mutex_);
    if (!mixer_ || !playing_)
        return;
    using Kind = movie::SpriteSoundEvent::Kind;
    for (const movie::SpriteSoundEvent &e : events) {
        if (e.kind == Kind::Entered)
            mixer_->spriteEntered(e.instance, e.spriteId, e.frame);
        else if (e.kind == Kind::Stopped)
            mixer_->spriteStopped(e.instance);
        else
            mixer_->spriteRemoved(e.instance);
    }
}

qint64 MovieAudio::durationMs() const
{
    return mixer_ ? sound_->durationMs() : 0;
}

double MovieAudio::frameDurationMs(int frame) const
{
    return sound_ ? sound_->main().frameDurationMs(frame) : frameMs_;
}

bool MovieAudio::streamLeads() const
{
    return sound_ && sound_->main().lastStreamFrame() >= 0;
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
