/*
 * Decodes movie video frames with libavcodec and libswscale, which are opened with dlopen at the
 * first call to library() rather than linked. library() resolves the needed functions once into a
 * shared Library of pointers; VideoDecoder::reset builds a State holding the codec context,
 * packet, frame and scaler, and decode sends one packet, takes one frame and converts it into a
 * QImage. videoPayload and isKeyFrame read the codecs' picture headers directly, without the
 * library.
 */
#include "movie/video/videodecoder.h"

#include <QSysInfo>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/avutil.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

#include <dlfcn.h>

#include <cstring>
#include <mutex>

namespace trophalia::movie::video {
namespace {

// Builds a name such as "libavcodec.so." followed by the major version of the headers compiled
// against, so the library opened has the major version the code was built for.
#define TROPHALIA_SONAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major)

// libavcodec, libavutil and libswscale, opened at the first video frame. Linking them would
// load them and the hundred libraries they need at every start of the program.
struct Library
{
    decltype(&avcodec_find_decoder) findDecoder = nullptr;
    decltype(&avcodec_alloc_context3) allocContext = nullptr;
    decltype(&avcodec_open2) open = nullptr;
    decltype(&avcodec_free_context) freeContext = nullptr;
    decltype(&avcodec_send_packet) sendPacket = nullptr;
    decltype(&avcodec_receive_frame) receiveFrame = nullptr;
    decltype(&avcodec_flush_buffers) flush = nullptr;
    decltype(&av_packet_alloc) packetAlloc = nullptr;
    decltype(&av_packet_free) packetFree = nullptr;
    decltype(&av_frame_alloc) frameAlloc = nullptr;
    decltype(&av_frame_free) frameFree = nullptr;
    decltype(&av_log_set_level) setLogLevel = nullptr;
    decltype(&sws_getCachedContext) scaler = nullptr;
    decltype(&sws_scale) scale = nullptr;
    decltype(&sws_freeContext) freeScaler = nullptr;
    bool ok = false;
};

template <typename T>
bool resolve(void *handle, const char *name, T &out)
{
    // dlsym gives null for a missing symbol, which makes resolve false.
    out = reinterpret_cast<T>(dlsym(handle, name));
    return out != nullptr;
}

const Library &library()
{
    static Library lib;
    static std::once_flag once;
    // call_once makes concurrent first calls load and resolve the libraries only once; later calls
    // return the same lib.
    std::call_once(once, [] {
        void *util = dlopen(TROPHALIA_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void *codec = dlopen(TROPHALIA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void *scale = dlopen(TROPHALIA_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        // Any library missing leaves ok false, and every decoder then stays unusable.
        if (!util || !codec || !scale)
            return;
        // The && chain stops at the first missing symbol, so ok is true only when all fifteen
        // pointers are set.
        lib.ok = resolve(codec, "avcodec_find_decoder", lib.findDecoder)
            && resolve(codec, "avcodec_alloc_context3", lib.allocContext) && resolve(codec, "avcodec_open2", lib.open)
            && resolve(codec, "avcodec_free_context", lib.freeContext)
            && resolve(codec, "avcodec_send_packet", lib.sendPacket)
            && resolve(codec, "avcodec_receive_frame", lib.receiveFrame)
            && resolve(codec, "avcodec_flush_buffers", lib.flush) && resolve(codec, "av_packet_alloc", lib.packetAlloc)
            && resolve(codec, "av_packet_free", lib.packetFree) && resolve(util, "av_frame_alloc", lib.frameAlloc)
            && resolve(util, "av_frame_free", lib.frameFree) && resolve(util, "av_log_set_level", lib.setLogLevel)
            && resolve(scale, "sws_getCachedContext", lib.scaler) && resolve(scale, "sws_scale", lib.scale)
            && resolve(scale, "sws_freeContext", lib.freeScaler);
        if (lib.ok)
            lib.setLogLevel(AV_LOG_QUIET); // damaged frames are expected, not reported
    });
    return lib;
}

AVCodecID codecId(int codec)
{
    switch (VideoCodec(codec)) {
    case VideoCodec::SorensonH263:
        return AV_CODEC_ID_FLV1;
    case VideoCodec::ScreenVideo:
        return AV_CODEC_ID_FLASHSV;
    case VideoCodec::Vp6:
        return AV_CODEC_ID_VP6F; // the flipped VP6 of Flash
    case VideoCodec::Vp6Alpha:
        return AV_CODEC_ID_VP6A;
    case VideoCodec::ScreenVideo2:
        return AV_CODEC_ID_FLASHSV2;
    }
    // Any other codec number has no decoder: reset then leaves the decoder unusable.
    return AV_CODEC_ID_NONE;
}

} // namespace

bool decodingAvailable()
{
    return library().ok;
}

QByteArrayView videoPayload(int codec, QSize size, QByteArrayView data)
{
    if (codec != int(VideoCodec::ScreenVideo) && codec != int(VideoCodec::ScreenVideo2))
        return data;
    const auto pictureSize = [](QByteArrayView d) {
        if (d.size() < 4)
            return QSize();
        const auto b = [&](int i) { return static_cast<std::uint8_t>(d[i]); };
        return QSize(((b(0) & 0x0F) << 8) | b(1), ((b(2) & 0x0F) << 8) | b(3));
    };
    // Example: for a stream declared 320 by 240, picture bytes 31 40 30 F0 read 320 and 240 from
    // the low 12 bits of each pair, the top nibbles being block sizes; if the size matches only
    // when read from the second byte, the first byte is dropped.
    if (pictureSize(data) != size && data.size() > 1 && pictureSize(data.sliced(1)) == size)
        return data.sliced(1);
    return data;
}

bool isKeyFrame(int codec, QByteArrayView data)
{
    const auto byte = [&](qsizetype i) { return i < data.size() ? static_cast<std::uint8_t>(data[i]) : 0u; };
    switch (VideoCodec(codec)) {
    case VideoCodec::SorensonH263: {
        // Start code (17 bits), version (5), temporal reference (8), size (3), then the picture
        // type (2): 0 is an intra picture. Sizes 0 and 1 carry a custom width and height.
        if (data.size() < 5)
            return false;
        const auto bits = [&](int from, int count) {
            unsigned value = 0;
            for (int i = from; i < from + count; ++i)
                value = (value << 1) | ((byte(i / 8) >> (7 - i % 8)) & 1u);
            return value;
        };
        // Bits are counted MSB-first from the start of data, and bytes past the end read as 0;
        // size 0 adds an 8-bit width and height, size 1 16-bit ones, before the picture type.
        const unsigned size = bits(30, 3);
        const int skip = size == 0 ? 16 : size == 1 ? 32 : 0;
        return bits(33 + skip, 2) == 0;
    }
    case VideoCodec::Vp6:
        // A first byte with the top bit clear marks a key frame; VP6 with alpha tests the same bit
        // in its fourth byte.
        return !data.isEmpty() && (byte(0) & 0x80) == 0;
    case VideoCodec::Vp6Alpha:
        return data.size() > 3 && (byte(3) & 0x80) == 0;
    case VideoCodec::ScreenVideo: {
        // Every block of the picture present: nothing is kept from the frame before.
        if (data.size() < 4)
            return false;
        const int blockWidth = ((byte(0) >> 4) + 1) * 16;
        const int width = ((byte(0) & 0x0F) << 8) | byte(1);
        const int blockHeight = ((byte(2) >> 4) + 1) * 16;
        const int height = ((byte(2) & 0x0F) << 8) | byte(3);
        // Example: 320 by 240 pixels in 64 by 64 blocks is 5 columns by 4 rows, 20 blocks, each
        // led by a big-endian 16-bit size.
        const int blocks = ((width + blockWidth - 1) / blockWidth) * ((height + blockHeight - 1) / blockHeight);
        qsizetype pos = 4;
        for (int i = 0; i < blocks; ++i) {
            if (pos + 2 > data.size())
                return false;
            const int size = qFromBigEndian<quint16>(data.data() + pos);
            // An empty block takes nothing from this frame's data, so the frame cannot stand
            // alone.
            if (size == 0)
                return false;
            pos += 2 + size;
        }
        return true;
    }
    case VideoCodec::ScreenVideo2:
        // Never reported as key, so VideoPlayback decodes such a stream from its first frame.
        return false;
    }
    return false;
}

struct VideoDecoder::State
{
    const Library &lib;
    AVCodecContext *context = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    SwsContext *scaler = nullptr;
    QByteArray padded;

    explicit State(const Library &l) : lib(l) {}
    // Frees only what was allocated, so a half-built State from a failed reset is released too.
    ~State()
    {
        if (scaler)
            lib.freeScaler(scaler);
        if (frame)
            lib.frameFree(&frame);
        if (packet)
            lib.packetFree(&packet);
        if (context)
            lib.freeContext(&context);
    }
};

VideoDecoder::VideoDecoder(int codec) : codec_(codec)
{
    reset();
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isUsable() const
{
    return state_ != nullptr;
}

void VideoDecoder::reset()
{
    // The old context goes first, so a failed rebuild leaves the decoder unusable rather than
    // holding stale frames.
    state_.reset();
    const Library &lib = library();
    const AVCodecID id = codecId(codec_);
    if (!lib.ok || id == AV_CODEC_ID_NONE)
        return;
    const AVCodec *codec = lib.findDecoder(id);
    if (!codec)
        return;
    auto state = std::make_unique<State>(lib);
    state->context = lib.allocContext(codec);
    state->packet = lib.packetAlloc();
    state->frame = lib.frameAlloc();
    // On any failure here the local state's destructor frees whatever was allocated.
    if (!state->context || !state->packet || !state->frame)
        return;
    state->context->max_pixels = kMaxPixels;
    // One thread keeps frame threading from holding frames back, as decode takes one frame per
    // packet.
    state->context->thread_count = 1;
    if (lib.open(state->context, codec, nullptr) < 0)
        return;
    // Stored only after open succeeds, so a non-null state_ always holds an opened context.
    state_ = std::move(state);
}

QImage VideoDecoder::decode(QByteArrayView data)
{
    // The 64 MiB bound keeps the size within the int that AVPacket::size holds.
    if (!state_ || data.isEmpty() || data.size() > 64 * 1024 * 1024)
        return {};
    State &s = *state_;
    // libavcodec needs AV_INPUT_BUFFER_PADDING_SIZE zeroed bytes after the input, so the data is
    // copied into padded, which is reused between calls.
    s.padded.resize(data.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(s.padded.data(), data.data(), std::size_t(data.size()));
    std::memset(s.padded.data() + data.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
    s.packet->data = reinterpret_cast<uint8_t *>(s.padded.data());
    s.packet->size = int(data.size());
    if (s.lib.sendPacket(s.context, s.packet) < 0)
        return {};
    // Only one frame is taken per packet; a packet that yields none gives a null picture.
    if (s.lib.receiveFrame(s.context, s.frame) < 0)
        return {};
    const int width = s.frame->width;
    const int height = s.frame->height;
    // The frame's own size comes from the data, not the declared size, so it is bounded again
    // here.
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxPixels)
        return {};
    // QImage's ARGB32 is a 32-bit value per pixel: BGRA bytes on little-endian machines.
    const AVPixelFormat argb = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
    // Source and target sizes match, so the scaler only converts the pixel format;
    // sws_getCachedContext reuses the previous context when nothing changed.
    s.scaler = s.lib.scaler(s.scaler, width, height, AVPixelFormat(s.frame->format), width, height, argb,
                            SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!s.scaler)
        return {};
    // The alpha of VP6 with alpha comes along; every other codec gives opaque pixels.
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    // sws_scale returns the rows written; anything short of the whole height counts as a failure.
    if (s.lib.scale(s.scaler, s.frame->data, s.frame->linesize, 0, height, planes, strides) != height)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace trophalia::movie::video
