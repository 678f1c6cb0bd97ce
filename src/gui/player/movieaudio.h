#pragma once

#include "movie/moviedata.h"

#include <QObject>

namespace trophalia {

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
    void start(int frame, double frameMs);
    // Stops sending sound; start() resumes at the frame it is given.
    void pause();
    void stop();
    // The timeline entered `frame` (after a step or a jump): event sounds of that frame start.
    void frameEntered(int frame);
    // How long the main timeline's sound lasts from its first frame, in milliseconds (0 when it
    // has none); a movie does not end before its sound has played.
    qint64 durationMs() const;
};

} // namespace trophalia
