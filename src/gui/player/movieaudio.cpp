#include "player/movieaudio.h"

namespace trophalia {

MovieAudio::MovieAudio(QObject *parent) : QObject(parent) {}

MovieAudio::~MovieAudio() = default;

void MovieAudio::setMovie(const movie::MovieData *) {}

void MovieAudio::start(int, double) {}

void MovieAudio::pause() {}

void MovieAudio::stop() {}

void MovieAudio::frameEntered(int) {}

qint64 MovieAudio::durationMs() const
{
    return 0;
}

} // namespace trophalia
