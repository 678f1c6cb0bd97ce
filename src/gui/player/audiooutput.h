#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

namespace trophalia {

// The sound card end of a movie's sound: the default audio output of the machine, pulling 16-bit
// stereo sound from a source. It comes from the audio module (trophalia_audio), the only library
// that links Qt Multimedia, so that the sound system's libraries load with the first output, once
// the first window is on screen, and not with the program.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // Starts pulling from `source`, or resumes after suspend().
    virtual void play(QIODevice *source) = 0;
    // Stops pulling and keeps what was buffered; play() resumes.
    virtual void suspend() = 0;
    // Stops pulling and lets the buffer go.
    virtual void stop() = 0;
};

// Opens an output of `sampleRate` Hz with a buffer of `bufferBytes`; nullptr when there is none.
using AudioOutputOpener = std::function<std::unique_ptr<AudioOutput>(int sampleRate, int bufferBytes)>;

// The audio module, loaded on first use from the first of its candidate paths that exists, and
// kept for the rest of the run.
class AudioModule
{
public:
    explicit AudioModule(QStringList candidates) : candidates_(std::move(candidates)) {}

    // The program's module: beside the program (the build tree), else in its library folder
    // (installed).
    static AudioModule &program();
    static QStringList programCandidates();

    // The default output; nullptr, with the reason in `error`, when the module cannot be loaded,
    // the machine has no audio device, or the device does not take the format. A module that
    // failed to load is not tried again.
    std::unique_ptr<AudioOutput> open(int sampleRate, int bufferBytes, QString *error = nullptr);

    // The module's one entry point (see audio/audiosinkoutput.cpp).
    using Entry = AudioOutput *(*)(int sampleRate, int bufferBytes, QString *error);
    static constexpr const char *kEntryName = "trophalia_openAudioOutput";

private:
    QStringList candidates_;
    bool tried_ = false;
    Entry entry_ = nullptr;
    QString failure_;
};

} // namespace trophalia
