#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QSize>

#include <cstdint>

namespace trophalia::tools {

// Writes movie files tag by tag, for the content generators and for tests.
class SwfWriter
{
public:
    SwfWriter(int version, QSize frameSizePixels, double frameRate);

    // Overrides the frame count the header declares (by default the ShowFrame tags written).
    void setDeclaredFrameCount(int count) { declaredFrames_ = count; }

    void tag(std::uint16_t code, QByteArrayView body);
    void setBackgroundColor(QColor color);
    void showFrame(int count = 1);

    int framesWritten() const { return frames_; }

    // The whole file, ended with an End tag; zlib-compressed when `compressed`.
    QByteArray finish(bool compressed = false) const;
    // The whole file LZMA-compressed (a ZWS file).
    QByteArray finishLzma() const;

private:
    int version_;
    QSize size_;
    double rate_;
    int frames_ = 0;
    int declaredFrames_ = -1;
    QByteArray tags_;
};

} // namespace trophalia::tools
