/*
 * Keeps a movie's play state and the time on the owner's millisecond clock at which the next frame
 * is due. start sets the frame length and the first due time. The owner polls stepDue or
 * msUntilNextStep, moves the movie on a frame, then calls stepTaken to push the due time on, or
 * restartBeat to let lateness go. A timed pause keeps what was left of the current frame so that
 * play can resume it.
 */
#include "movie/movieclock.h"

#include <algorithm>
#include <cmath>

namespace trophalia::movie {

double frameMsForRate(double frameRate)
{
    // Rates outside (0.01, 1000] fall back to 12 frames a second. For example, 24 gives 41.67 ms
    // and 0 gives 83.33 ms.
    return (frameRate > 0.01 && frameRate <= 1000.0) ? 1000.0 / frameRate : 1000.0 / 12.0;
}

void MovieClock::start(bool hasFrames, double frameRate, qint64 nowMs)
{
    frameMs_ = frameMsForRate(frameRate);
    nextDueMs_ = static_cast<double>(nowMs) + frameMs_;
    state_ = hasFrames ? State::Playing : State::Empty;
}

void MovieClock::clear()
{
    *this = MovieClock{};
}

void MovieClock::play(qint64 nowMs)
{
    if (state_ == State::Empty || state_ == State::Playing)
        return;
    // Only the timed pause leaves pausedLeftMs_ at 0 or more. After stop, end or the untimed
    // pause, the next frame waits a whole frame.
    const double left = state_ == State::Paused && pausedLeftMs_ >= 0 ? pausedLeftMs_ : frameMs_;
    nextDueMs_ = static_cast<double>(nowMs) + left;
    pausedLeftMs_ = -1;
    state_ = State::Playing;
}

void MovieClock::pause()
{
    if (state_ == State::Playing)
        state_ = State::Paused;
    pausedLeftMs_ = -1;
}

void MovieClock::pause(qint64 nowMs)
{
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    pausedLeftMs_ = std::max(0.0, nextDueMs_ - static_cast<double>(nowMs));
}

bool MovieClock::stepDue(qint64 nowMs) const
{
    return state_ == State::Playing && static_cast<double>(nowMs) >= nextDueMs_;
}

void MovieClock::stepTaken(double nextFrameMs)
{
    // Adding to the old due time rather than to now keeps the beat steady. With 83.33 ms frames, a
    // step taken late at 90 ms still puts the next one at 166.67 ms.
    nextDueMs_ += std::max(0.0, nextFrameMs);
}

void MovieClock::restartBeat(qint64 nowMs, double frameMs)
{
    nextDueMs_ = static_cast<double>(nowMs) + std::max(0.0, frameMs);
}

void MovieClock::stop()
{
    if (state_ == State::Playing || state_ == State::Paused)
        state_ = State::Stopped;
    pausedLeftMs_ = -1;
}

void MovieClock::end()
{
    if (state_ != State::Empty)
        state_ = State::Ended;
}

qint64 MovieClock::msUntilNextStep(qint64 nowMs) const
{
    if (state_ != State::Playing)
        return -1;
    return std::max<qint64>(0, static_cast<qint64>(std::ceil(nextDueMs_ - static_cast<double>(nowMs))));
}

} // namespace trophalia::movie
