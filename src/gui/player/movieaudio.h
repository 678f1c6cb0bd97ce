#pragma once

#include "gui/player/audiooutput.h"
#include "movie/moviedata.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <memory>
#include <vector>

namespace trophalia {

namespace movie {
struct SpriteSoundEvent;
namespace sound {
class MovieSound;
class SoundMixer;
} // namespace sound
} // namespace movie

// The sound of the movie a MoviePlayer shows: its streaming and event sounds, decoded, mixed and
// sent to the default audio output in step with the timeline. A machine without an audio device
// plays nothing and reports no error; the timeline runs the same.
class MovieAudio : public QObject
{
    Q_OBJECT

public:
    explicit MovieAudio(QObject *parent = nullptr);
    ~MovieAudio() override;

    // The movie whose sound plays, or nullptr for none; it stays valid until the next call.
    // Whatever was playing stops.
    void setMovie(const movie::MovieData *movie);
    // Plays the sound from `frame` of the main timeline on, at `frameMs` milliseconds a frame.
    // After pause() at the same frame the sound resumes exactly where it was.
    void start(int frame, double frameMs);
    // Stops sending sound; start() resumes at the frame it is given.
    void pause();
    void stop();
    // The timeline entered `frame` (after a step or a jump): event sounds of that frame start.
    void frameEntered(int frame);
    // The main timeline stopped itself: its stream ends with the frame it stopped in.
    void haltStream();
    // What sprites with sound did on stage.
    void spritesChanged(const std::vector<movie::SpriteSoundEvent> &events);
    // How long the main timeline's sound lasts from its first frame, in milliseconds (0 when it
    // has none); a movie does not end before its sound has played.
    qint64 durationMs() const;
    // How long `frame` of the main timeline lasts: its stream's sound where it has one (the
    // stream leads), else one frame time.
    double frameDurationMs(int frame) const;
    // Whether a stream sound sets the pace of the main timeline.
    bool streamLeads() const;

    // Audio outputs open only once a window of the program has been shown: starting the sound
    // system takes a while, and the first picture does not need it. Until then the sound moves
    // on unheard with its timeline. True once that moment has come.
    static bool outputsAllowed();

    // Whether sound goes to an audio device (false on machines without one).
    bool hasOutput() const { return output_ != nullptr; }
    // How outputs are opened; empty restores the default (the audio module). For tests.
    static void setOutputOpener(AudioOutputOpener opener);
    // The next `frames` frames of sound (44.1 kHz stereo 16-bit) as the audio output would take
    // them; empty when no sound is playing. For machines without a device and for tests.
    QByteArray pull(qint64 frames);

private:
    class Source;
    friend class OutputGate;
    qint64 readMixed(char *data, qint64 maxBytes);
    void openOutput(bool late = false);
    void openLateOutput();

    std::unique_ptr<movie::sound::MovieSound> sound_;
    std::unique_ptr<movie::sound::SoundMixer> mixer_;
    QMutex mutex_; // the mixer is read by the audio output, maybe from its own thread
    double frameMs_ = 1000.0 / 12.0;
    QElapsedTimer sinceStart_; // since the sound last started or resumed
    bool playing_ = false;
    bool paused_ = false;
    std::unique_ptr<Source> source_;
    std::unique_ptr<AudioOutput> output_; // after source_: deleted before it
};

} // namespace trophalia
