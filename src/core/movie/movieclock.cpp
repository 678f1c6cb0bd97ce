/*
 * Tracks a movie's playing state and its current frame from millisecond times passed in by the
 * caller. Time is kept as an origin: while playing, the frame due is the floor of the elapsed time
 * divided by the frame length. play, rewind and start reset the origin so this arithmetic picks up
 * at the right frame. pause and stop first advance, so the frame matches the moment they were
 * called.
 */
#include "movie/movieclock.h"

#include <algorithm>
#include <cmath>

namespace trophalia::movie {

void MovieClock::start(int frameCount, double frameRate, qint64 nowMs)
{
    frameCount_ = std::max(frameCount, 0);
    // A rate of 0 (or nonsense) plays at a modest default speed.
    frameMs_ = (frameRate > 0.01 && frameRate <= 1000.0) ? 1000.0 / frameRate : 1000.0 / 12.0;
    frame_ = 0;
    originMs_ = static_cast<double>(nowMs);
    state_ = frameCount_ > 0 ? State::Playing : State::Empty;
}

void MovieClock::clear()
{
    *this = MovieClock{};
}

void MovieClock::play(qint64 nowMs)
{
    if (state_ == State::Empty || state_ == State::Playing)
        return;
    if (state_ == State::Ended)
        frame_ = 0;
    // Moving the origin back by the frames already shown resumes from the current frame: frame 5
    // with 100 ms frames, resumed at 2000, sets the origin to 1500.
    originMs_ = static_cast<double>(nowMs) - frame_ * frameMs_;
    state_ = State::Playing;
}

void MovieClock::pause(qint64 nowMs)
{
    if (state_ != State::Playing)
        return;
    advance(nowMs);
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void MovieClock::stop(qint64 nowMs)
{
    if (state_ == State::Empty)
        return;
    if (state_ == State::Playing)
        advance(nowMs);
    if (state_ != State::Ended)
        state_ = State::Stopped;
}

void MovieClock::rewind(qint64 nowMs)
{
    if (state_ == State::Empty)
        return;
    frame_ = 0;
    originMs_ = static_cast<double>(nowMs);
    if (state_ == State::Ended)
        state_ = State::Stopped;
}

bool MovieClock::advance(qint64 nowMs)
{
    if (state_ != State::Playing)
        return false;
    const double elapsed = static_cast<double>(nowMs) - originMs_;
    const auto due = static_cast<qint64>(std::floor(elapsed / frameMs_));
    // Without looping, reaching the frame count holds the last frame and ends the movie: 10 frames
    // of 100 ms at 1050 ms elapsed gives due 10 and frame 9.
    if (due >= frameCount_ && !looping_) {
        frame_ = frameCount_ - 1;
        state_ = State::Ended;
        return true;
    }
    // A time before the origin yields frame 0. Otherwise the count wraps, so due 23 over 10 frames
    // gives frame 3.
    const int target = static_cast<int>(due < 0 ? 0 : due % frameCount_);
    if (looping_ && due >= frameCount_) {
        // Keep the origin near the present so the arithmetic stays small over long runs.
        originMs_ += static_cast<double>(due / frameCount_) * frameCount_ * frameMs_;
    }
    if (target == frame_)
        return false;
    frame_ = target;
    return true;
}

qint64 MovieClock::msUntilNextChange(qint64 nowMs) const
{
    if (state_ != State::Playing || (looping_ && frameCount_ == 1))
        return -1;
    // The next change comes when the following frame begins, measured from the origin. A time
    // already past it gives 0.
    const double nextAt = originMs_ + (frame_ + 1) * frameMs_;
    return std::max<qint64>(0, static_cast<qint64>(std::ceil(nextAt - static_cast<double>(nowMs))));
}

} // namespace trophalia::movie
