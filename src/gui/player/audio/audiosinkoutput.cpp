// The audio module (trophalia_audio): the program's audio output over Qt Multimedia, built as a
// module of its own that the program loads when the first sound plays. Linked into the program,
// Qt Multimedia and the sound server's client libraries (some twenty of them) would load before
// the program starts, at every start.
#include "gui/player/audiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

class AudioSinkOutput : public trophalia::AudioOutput
{
public:
    AudioSinkOutput(const QAudioDevice &device, const QAudioFormat &format, int bufferBytes) : sink_(device, format)
    {
        sink_.setBufferSize(bufferBytes);
    }

    ~AudioSinkOutput() override { sink_.stop(); }

    void play(QIODevice *source) override
    {
        if (sink_.state() == QAudio::SuspendedState)
            sink_.resume();
        else if (sink_.state() != QAudio::ActiveState)
            sink_.start(source);
    }

    void suspend() override { sink_.suspend(); }
    void stop() override { sink_.stop(); }

private:
    QAudioSink sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT trophalia::AudioOutput *trophalia_openAudioOutput(int sampleRate, int bufferBytes,
                                                                            QString *error)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        *error = u"no audio output device"_s;
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        *error = device.description() + u" does not play 16-bit stereo at "_s + QString::number(sampleRate) + u" Hz"_s;
        return nullptr;
    }
    return new AudioSinkOutput(device, format, bufferBytes);
}
