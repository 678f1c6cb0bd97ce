#pragma once

#include <QtGlobal>

namespace trophalia::movie {

// How long a frame lasts at `frameRate` frames a second; a rate of 0 (or nonsense) plays at a
// modest default speed.
double frameMsForRate(double frameRate);

// The playing state of a movie and the beat of its frames, driven by a millisecond clock that
// the owner passes in. It knows nothing of timers or of what a frame holds: the owner asks whether
// a step is due, moves the movie on a frame and tells how long the new frame lasts.
class MovieClock
{
public:
    enum class State { Empty, Playing, Paused, Stopped, Ended };

    // A new movie at `frameRate` frames a second, playing from its first frame at `nowMs`; a
    // movie without frames is empty.
    void start(bool hasFrames, double frameRate, qint64 nowMs);
    void clear();

    // Starts or resumes: the next frame is due one frame's time from `nowMs`; after a pause,
    // what was left of the paused frame's time.
    void play(qint64 nowMs);
    void pause(qint64 nowMs);
    void pause();
    void stop();
    // The movie came to its end by itself.
    void end();
    void setLooping(bool on) { looping_ = on; }
    bool looping() const { return looping_; }

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    double frameMs() const { return frameMs_; }

    // Whether the current frame's time is over at `nowMs`; once the movie moved on, how long the
    // frame it entered lasts (one frame time, or as long as its stream sound).
    bool stepDue(qint64 nowMs) const;
    void stepTaken(double nextFrameMs);
    // How long ago the current frame's time ran out at `nowMs` (negative while it lasts).
    double msLate(qint64 nowMs) const { return static_cast<double>(nowMs) - nextDueMs_; }
    // The next step is due `frameMs` from `nowMs`: what was late is let go.
    void restartBeat(qint64 nowMs, double frameMs);

    // Milliseconds from `nowMs` until a step is due; -1 when not playing.
    qint64 msUntilNextStep(qint64 nowMs) const;

private:
    State state_ = State::Empty;
    double frameMs_ = 1000.0 / 12.0;
    bool looping_ = true;
    double nextDueMs_ = 0;
    double pausedLeftMs_ = -1; // of the frame paused in
};

} // namespace trophalia::movie
