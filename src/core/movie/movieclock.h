#pragma once

#include <QtGlobal>

namespace trophalia::movie {

// The playing state of a movie and the beat of its frames, driven by a millisecond clock that
// the owner passes in. It knows nothing of timers or of what a frame holds: the owner asks when
// the next frame is due, then takes the steps due and moves the movie on by that many frames.
class MovieClock
{
public:
    enum class State { Empty, Playing, Paused, Stopped, Ended };

    // A new movie at `frameRate` frames a second, playing from its first frame at `nowMs`; a
    // movie without frames is empty.
    void start(bool hasFrames, double frameRate, qint64 nowMs);
    void clear();

    // Starts or resumes: the next frame is due one frame's time from `nowMs`.
    void play(qint64 nowMs);
    void pause();
    void stop();
    // The movie came to its end by itself.
    void end();
    void setLooping(bool on) { looping_ = on; }
    bool looping() const { return looping_; }

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    double frameMs() const { return frameMs_; }

    // How many frame steps are due at `nowMs`, at most `maxSteps`: a late timer catches up a
    // few frames and lets the rest go, so the movie runs slower instead of racing.
    int takeSteps(qint64 nowMs, int maxSteps);

    // Milliseconds from `nowMs` until a step is due; -1 when not playing.
    qint64 msUntilNextStep(qint64 nowMs) const;

private:
    State state_ = State::Empty;
    double frameMs_ = 1000.0 / 12.0;
    bool looping_ = true;
    double nextDueMs_ = 0;
};

} // namespace trophalia::movie
