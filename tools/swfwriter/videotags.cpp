/*
 * Builds the bodies of the two video tags. defineVideoStream writes a stream's id, frame count,
 * width, height, a flag byte and the codec. videoFrame prefixes one encoded frame with its stream
 * id and frame number, and both counts are cut to 16 bits.
 */
#include "swfwriter/videotags.h"

#include "swfwriter/bitwriter.h"

namespace trophalia::tools::videotag {

QByteArray defineVideoStream(std::uint16_t id, int frames, QSize size, int codec, bool smoothing)
{
    QByteArray out;
    appendU16(out, id);
    appendU16(out, std::uint16_t(frames));
    appendU16(out, std::uint16_t(size.width()));
    appendU16(out, std::uint16_t(size.height()));
    out.append(char(smoothing ? 1 : 0)); // deblocking left to the stream
    out.append(char(codec));
    return out;
}

QByteArray videoFrame(std::uint16_t stream, int frame, QByteArrayView data)
{
    QByteArray out;
    appendU16(out, stream);
    appendU16(out, std::uint16_t(frame));
    out.append(data);
    return out;
}

} // namespace trophalia::tools::videotag
