#pragma once

#include <QtGlobal>

namespace trophalia::movie {

// The playing state of a movie's main timeline, driven by a millisecond clock that the owner
// passes in. It knows nothing of timers: the owner asks when the next frame is due and calls
// advance() then.
class MovieClock
{
public:
    enum class State { Empty, Playing, Paused, Stopped, Ended };

    // A new movie of `frameCount` frames at `frameRate` frames a second, playing from the first
    // frame at `nowMs`. A movie without frames is empty.
    void start(int frameCount, double frameRate, qint64 nowMs);
    void clear();

    void play(qint64 nowMs);
    void pause(qint64 nowMs);
    void stop(qint64 nowMs);
    void rewind(qint64 nowMs);
    void setLooping(bool on) { looping_ = on; }
    bool looping() const { return looping_; }

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    int frame() const { return frame_; }
    int frameCount() const { return frameCount_; }
    double frameMs() const { return frameMs_; }

    // Moves to the frame due at `nowMs`. Without looping the movie ends once its last frame has
    // been shown for one frame's time. Returns true when the frame or the state changed.
    bool advance(qint64 nowMs);

    // Milliseconds from `nowMs` until advance() has something to do; -1 when not playing.
    qint64 msUntilNextChange(qint64 nowMs) const;

private:
    State state_ = State::Empty;
    int frameCount_ = 0;
    double frameMs_ = 1000.0 / 12.0;
    bool looping_ = true;
    int frame_ = 0;
    // While playing: the clock time at which frame 0 would have started.
    double originMs_ = 0;
};

} // namespace trophalia::movie
