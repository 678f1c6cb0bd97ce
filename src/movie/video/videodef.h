#pragma once

#include <QSize>
#include <QtGlobal>

#include <map>

namespace trophalia::movie::video {

// Where the picture data of one video frame lies in the movie's body.
struct FrameBytes
{
    qsizetype offset = 0;
    qsizetype length = 0;
};

// A video stream a movie defines: its frames' data, shown by placements whose ratio is the frame
// number.
struct VideoDef
{
    int codec = 0;
    QSize size; // pixels, as declared
    bool smoothing = false;
    std::map<int, FrameBytes> frames; // the VideoFrame data by frame number
};

} // namespace trophalia::movie::video
