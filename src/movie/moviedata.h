#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace trophalia::movie {

// Tag codes the engine looks at.
enum TagCode : std::uint16_t {
    kTagEnd = 0,
    kTagShowFrame = 1,
    kTagDefineShape = 2,
    kTagPlaceObject = 4,
    kTagRemoveObject = 5,
    kTagDefineBits = 6,
    kTagJpegTables = 8,
    kTagSetBackgroundColor = 9,
    kTagDefineFont = 10,
    kTagDefineText = 11,
    kTagDoAction = 12,
    kTagDefineSound = 14,
    kTagStartSound = 15,
    kTagSoundStreamHead = 18,
    kTagSoundStreamBlock = 19,
    kTagDefineBitsLossless = 20,
    kTagDefineBitsJpeg2 = 21,
    kTagDefineShape2 = 22,
    kTagPlaceObject2 = 26,
    kTagRemoveObject2 = 28,
    kTagDefineShape3 = 32,
    kTagDefineText2 = 33,
    kTagDefineBitsJpeg3 = 35,
    kTagDefineBitsLossless2 = 36,
    kTagDefineSprite = 39,
    kTagFrameLabel = 43,
    kTagSoundStreamHead2 = 45,
    kTagDefineMorphShape = 46,
    kTagDefineFont2 = 48,
    kTagExportAssets = 56,
    kTagDefineVideoStream = 60,
    kTagVideoFrame = 61,
    kTagPlaceObject3 = 70,
    kTagDefineFont3 = 75,
    kTagSymbolClass = 76,
    kTagDefineShape4 = 83,
    kTagDefineMorphShape2 = 84,
    kTagStartSound2 = 89,
    kTagDefineBitsJpeg4 = 90,
};

// Whether a tag of `code` is part of a timeline's sound: its stream (head and blocks) or the start
// of an event sound.
constexpr bool isSoundTag(std::uint16_t code)
{
    return code == kTagSoundStreamHead || code == kTagSoundStreamHead2 || code == kTagSoundStreamBlock
        || code == kTagStartSound || code == kTagStartSound2;
}

struct Tag
{
    std::uint16_t code = 0;
    qsizetype offset = 0; // of the tag's body in MovieData::body()
    qsizetype length = 0;
};

// A movie file read into memory: its header and its top-level tags. Compressed movies are
// inflated. Only what the file actually holds is trusted: the header's file length and frame
// count are kept for information, but the frame count used for playing is the number of
// ShowFrame tags found.
class MovieData
{
public:
    // Movies larger than this once inflated are refused.
    static constexpr qsizetype kMaxBytes = 256 * 1024 * 1024;

    static std::optional<MovieData> fromBytes(QByteArrayView file, QString *error = nullptr);
    static std::optional<MovieData> fromFile(const QString &path, QString *error = nullptr);

    char signature() const { return signature_; } // 'F' plain, 'C' zlib, 'Z' LZMA
    int version() const { return version_; }
    std::uint32_t declaredLength() const { return declaredLength_; }
    int declaredFrameCount() const { return declaredFrameCount_; }
    QRectF frameRectTwips() const { return frameRect_; }
    QSizeF frameSizePixels() const { return frameRect_.size() / 20.0; }
    double frameRate() const { return frameRate_; }
    // The frames the timeline really has: ShowFrame tags at the top level.
    int frameCount() const { return frameCount_; }

    const QByteArray &body() const { return body_; }
    const std::vector<Tag> &tags() const { return tags_; }
    QByteArrayView tagBody(const Tag &tag) const { return QByteArrayView(body_).sliced(tag.offset, tag.length); }

    // Reads the tag list of the bytes `data` (a movie body or a sprite's tags), stopping at an End
    // tag or at the first tag that runs past the end. Offsets are relative to `base`.
    static std::vector<Tag> readTags(QByteArrayView data, qsizetype base);

private:
    char signature_ = 'F';
    int version_ = 0;
    std::uint32_t declaredLength_ = 0;
    int declaredFrameCount_ = 0;
    QRectF frameRect_;
    double frameRate_ = 0;
    int frameCount_ = 0;
    QByteArray body_; // everything after the 8-byte file header, inflated
    std::vector<Tag> tags_;
};

} // namespace trophalia::movie
