#pragma once

#include "gui/player/movieaudio.h"
#include "movie/movieclock.h"
#include "movie/moviedata.h"
#include "movie/moviestage.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace trophalia {

// The animation player every window uses for its movies, songs and anthems. A movie that cannot
// be loaded leaves the player empty and silent; no operation ever reports an error. Frames follow
// the movie's frame rate, except where a stream sound plays: there the frames keep pace with the
// sound (a frame lasts as long as its part of the stream), as the original player had them.
class MoviePlayer : public QWidget
{
    Q_OBJECT

public:
    explicit MoviePlayer(QWidget *parent = nullptr);
    ~MoviePlayer() override;

    // Replaces the current movie with the file at `path` and starts playing it from its first
    // frame. A missing or unreadable file leaves the player empty.
    void loadMovie(const QString &path);
    // With looping off the movie plays once, then stops and isPlaying() turns false.
    void setLooping(bool on);
    bool looping() const { return clock_.looping(); }
    // Starts the loaded movie, or resumes it where it was paused or stopped.
    void play();
    // Stops at the current frame; play() resumes from there.
    void pause();
    void stop();
    // Back to the first frame, without changing whether it plays.
    void rewind();
    // True while the movie plays: false when paused, stopped, ended, or stopped by its own frame
    // actions once its sound is done.
    bool isPlaying() const;
    // The colour behind the movie, as a colour or as red + 256 * green + 65536 * blue.
    void setBackgroundColor(const QColor &color);
    void setBackgroundColor(quint32 colorValue);
    QColor backgroundColor() const;

    bool hasMovie() const { return movie_.has_value(); }
    int currentFrame() const { return stage_ ? std::max(stage_->frame(), 0) : 0; }
    QString moviePath() const { return path_; }

    // The millisecond clock the timeline runs on; tests pass a fake one.
    void setClock(std::function<qint64()> now);
    // Moves the timeline on to the clock's present (the player's timer does this by itself).
    void catchUp() { tick(); }
    // The movie's sound; tests read what it would send to the audio output.
    MovieAudio &audio() { return audio_; }
    // Whether the player's timer runs: an idle player costs nothing.
    bool isTicking() const { return timer_.isActive(); }
    // How many times the current movie's picture was drawn (a frame is drawn only when it changed).
    int picturesDrawn() const { return picturesDrawn_; }

Q_SIGNALS:
    void frameChanged(int frame);
    // The movie reached its end with looping off.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void schedule();
    void tick();
    qint64 now() const;
    bool soundDone() const;
    void reportFrames(bool toAudio);
    void restartSound();
    double heldFrameMs() const;
    void catchUpWithSound(qint64 nowMs);

    // A late timer catches up at most this many frames; the rest is let go, so the movie runs
    // slower instead of racing.
    static constexpr int kMaxStepsPerTick = 4;
    // While a stream sound leads, the picture keeps up with it: beyond this many frames a tick,
    // it jumps to where the sound is.
    static constexpr int kMaxStepsBehindSound = 16;

    std::optional<movie::MovieData> movie_;
    std::unique_ptr<movie::MovieStage> stage_;
    movie::MovieClock clock_;
    double playedMs_ = 0;     // time played since the first frame, for the sound's length
    double frameMs_ = 0;      // how long the frame shown lasts
    int lastFrame_ = 0;
    QImage picture_;
    quint64 pictureRevision_ = 0;
    QColor pictureBackground_;
    int picturesDrawn_ = 0;
    QString path_;
    std::optional<QColor> backgroundOverride_;
    QTimer timer_;
    std::function<qint64()> now_;
    MovieAudio audio_;
};

} // namespace trophalia
