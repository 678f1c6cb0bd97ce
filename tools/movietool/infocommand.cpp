/*
 * Implements the info subcommand. It loads a movie, takes its sound timing from MovieSound and
 * scans the video stream definition tags, then puts all of this into one JSON object. That object
 * feeds both outputs. With --json it is printed indented. Otherwise plain-text lines are built
 * from it and from the movie, and formatText reads the same sound fields back so both forms agree.
 * Durations are rounded milliseconds, and the overall duration is the longer of the timeline and
 * the mixed sound.
 */
#include "commands.h"

#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"
#include "movie/swfreader.h"
#include "movie/video/videodecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace trophalia::movietool {
namespace {

using namespace Qt::StringLiterals;
using namespace trophalia::movie;
using namespace trophalia::movie::sound;

// Sound format fields shared by the stream entry and the event entries. The rate is a parameter so
// that the stream entry can use MovieSound's stream rate instead of the format's own.
QJsonObject formatJson(const SoundFormat &format, double rate)
{
    return QJsonObject{{u"format"_s, QString::fromLatin1(format.codecName())},
                       {u"rate"_s, rate},
                       {u"channels"_s, format.stereo ? 2 : 1},
                       {u"bits"_s, format.sixteenBit ? 16 : 8}};
}

// Reads a formatJson object back into one phrase. A 16-bit stereo entry at 22050 Hz gives
// "<format> 22050 Hz stereo 16-bit". Any channel count other than 2 reads as mono.
QString formatText(const QJsonObject &f)
{
    return u"%1 %2 Hz %3 %4-bit"_s.arg(f[u"format"_s].toString())
        .arg(f[u"rate"_s].toDouble())
        .arg(f[u"channels"_s].toInt() == 2 ? u"stereo"_s : u"mono"_s)
        .arg(f[u"bits"_s].toInt());
}

// Names the codec byte of a video stream definition. A byte that matches none of the listed
// enumerators falls through to the final return and is reported as unknown.
QString codecName(int codec)
{
    switch (static_cast<video::VideoCodec>(codec)) {
    case video::VideoCodec::SorensonH263:
        return u"h263"_s;
    case video::VideoCodec::ScreenVideo:
        return u"screen"_s;
    case video::VideoCodec::Vp6:
        return u"vp6"_s;
    case video::VideoCodec::Vp6Alpha:
        return u"vp6-alpha"_s;
    case video::VideoCodec::ScreenVideo2:
        return u"screen2"_s;
    }
    return u"unknown"_s;
}

} // namespace

int runInfo(const QStringList &argsIn)
{
    QStringList args = argsIn;
    // --json may stand anywhere and is removed before the count check. "info a.swf --json" leaves
    // exactly ["a.swf"]. A second file or any other dash argument is a usage error.
    const bool json = args.removeAll(u"--json"_s) > 0;
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        std::fputs("usage: trophalia-movie info FILE [--json]\n", stderr);
        return 2;
    }
    QString error;
    const auto movie = MovieData::fromFile(args.first(), &error);
    if (!movie) {
        std::fprintf(stderr, "trophalia-movie: %s: %s\n", qPrintable(args.first()), qPrintable(error));
        return 1;
    }
    const MovieSound sound(*movie);
    // The timeline as the player plays it once: a stream sound leads the frames it is in.
    const qint64 timelineMs = sound.timelineMs();
    const qint64 soundMs = sound.durationMs();

    // compression is zlib only for the 'C' signature; every other signature is reported as none.
    // durationMs is the longer of the timeline and the sound, so a song whose sound outlasts its
    // frames is measured by its sound.
    QJsonObject info{
        {u"version"_s, movie->version()},
        {u"compression"_s, movie->signature() == 'C' ? u"zlib"_s : u"none"_s},
        {u"width"_s, movie->frameSizePixels().width()},
        {u"height"_s, movie->frameSizePixels().height()},
        {u"frameRate"_s, movie->frameRate()},
        {u"frames"_s, movie->frameCount()},
        {u"declaredFrames"_s, movie->declaredFrameCount()},
        {u"declaredLength"_s, qint64(movie->declaredLength())},
        {u"timelineMs"_s, timelineMs},
        {u"soundMs"_s, soundMs},
        {u"durationMs"_s, std::max(timelineMs, soundMs)},
    };
    if (const auto &head = sound.streamHead()) {
        QJsonObject stream = formatJson(head->stream, sound.streamRate());
        stream[u"samplesPerFrame"_s] = head->samplesPerFrame;
        stream[u"blocks"_s] = qint64(sound.blocks().size());
        stream[u"samples"_s] = sound.streamSamples();
        // Rounded to the nearest millisecond: 44100 samples at a 22050 Hz stream rate give 2000
        // ms.
        stream[u"durationMs"_s] = qint64(double(sound.streamSamples()) * 1000.0 / sound.streamRate() + 0.5);
        info[u"stream"_s] = stream;
    }
    QJsonArray events;
    for (const auto &[id, defined] : sound.definedSounds()) {
        QJsonObject e = formatJson(defined.format, defined.format.rate());
        e[u"id"_s] = id;
        // Event lengths are counted in output-rate frames with a default SoundInfo, then converted
        // in the same way. At an output rate of 44100, 11025 frames give 250 ms.
        e[u"durationMs"_s] = qint64(double(sound.eventFrames(defined, SoundInfo{})) * 1000.0 / kOutputRate + 0.5);
        // Counts the start records for this id, leaving out those whose info has syncStop set.
        e[u"starts"_s] = qint64(std::count_if(sound.starts().begin(), sound.starts().end(),
                                              [id](const MovieSound::Start &s) { return s.start.id == id && !s.start.info.syncStop; }));
        events.append(e);
    }
    info[u"eventSounds"_s] = events;
    QJsonArray videos;
    for (const Tag &tag : movie->tags()) {
        // The fields read below take 10 bytes: id, frame count, width, height, the smoothing byte
        // and the codec byte. Shorter tags are skipped instead of being read past their end.
        if (tag.code != kTagDefineVideoStream || tag.length < 10)
            continue;
        SwfReader r(movie->tagBody(tag));
        const int id = r.u16();
        const int declaredFrames = r.u16();
        const int width = r.u16();
        const int height = r.u16();
        r.u8(); // smoothing
        videos.append(QJsonObject{{u"id"_s, id},
                                  {u"codec"_s, codecName(r.u8())},
                                  {u"width"_s, width},
                                  {u"height"_s, height},
                                  {u"declaredFrames"_s, declaredFrames}});
    }
    info[u"videoStreams"_s] = videos;

    // The JSON form ends here. The text below reuses the JSON's compression, stream, event and
    // video entries.
    if (json) {
        std::fputs(QJsonDocument(info).toJson(QJsonDocument::Indented).constData(), stdout);
        return 0;
    }
    QString text;
    text += u"version: %1\n"_s.arg(movie->version());
    text += u"compression: %1\n"_s.arg(info[u"compression"_s].toString());
    text += u"frame size: %1 x %2\n"_s.arg(movie->frameSizePixels().width()).arg(movie->frameSizePixels().height());
    text += u"frame rate: %1\n"_s.arg(movie->frameRate());
    text += u"frames: %1 (declared %2)\n"_s.arg(movie->frameCount()).arg(movie->declaredFrameCount());
    text += u"duration: %1 ms (timeline %2 ms, sound %3 ms)\n"_s.arg(std::max(timelineMs, soundMs)).arg(timelineMs).arg(soundMs);
    // The stream line appears only when the movie has a stream head, matching the optional
    // "stream" key.
    if (info.contains(u"stream"_s)) {
        const QJsonObject s = info[u"stream"_s].toObject();
        text += u"sound stream: %1, %2 blocks, %3 ms\n"_s.arg(formatText(s))
                    .arg(s[u"blocks"_s].toInteger())
                    .arg(s[u"durationMs"_s].toInteger());
    }
    for (const auto &value : events) {
        const QJsonObject e = value.toObject();
        text += u"event sound %1: %2, %3 ms, started %4 times\n"_s.arg(e[u"id"_s].toInt())
                    .arg(formatText(e))
                    .arg(e[u"durationMs"_s].toInteger())
                    .arg(e[u"starts"_s].toInteger());
    }
    for (const auto &value : videos) {
        const QJsonObject v = value.toObject();
        text += u"video stream %1: %2 %3 x %4, %5 frames declared\n"_s.arg(v[u"id"_s].toInt())
                    .arg(v[u"codec"_s].toString())
                    .arg(v[u"width"_s].toInt())
                    .arg(v[u"height"_s].toInt())
                    .arg(v[u"declaredFrames"_s].toInt());
    }
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}

} // namespace trophalia::movietool
