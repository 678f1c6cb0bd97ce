/*
 * Implements the sound subcommand. renderTimeline mixes the movie's timeline into interleaved
 * 16-bit stereo samples, which are written little-endian after the 44-byte WAV header from
 * wavHeader. The output goes through QSaveFile, so an existing file is replaced only after the
 * header and all samples have been written and committed.
 */
#include "commands.h"

#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace trophalia::movietool {
namespace {

using namespace Qt::StringLiterals;
using namespace trophalia::movie;
using namespace trophalia::movie::sound;

// frames counts stereo sample pairs of 4 bytes each. 1000 frames give a data size of 4000 and a
// RIFF size of 4036.
QByteArray wavHeader(qint64 frames)
{
    QByteArray h(44, '\0');
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, h.data() + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, h.data() + at); };
    const quint32 bytes = quint32(frames * 4);
    h.replace(0, 4, "RIFF");
    put32(4, 36 + bytes);
    h.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 2);
    put32(24, kOutputRate);
    put32(28, kOutputRate * 4);
    put16(32, 4);
    put16(34, 16);
    h.replace(36, 4, "data");
    put32(40, bytes);
    return h;
}

} // namespace

int runSound(const QStringList &args)
{
    QString input, output;
    // Any argument that fits neither case clears both names and ends the loop, so the usage check
    // below fires. This covers a second file, a trailing -o and an unknown option.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"-o"_s && i + 1 < args.size())
            output = args[++i];
        else if (input.isEmpty() && !args[i].startsWith(u'-'))
            input = args[i];
        else
            input.clear(), output.clear(), i = int(args.size());
    }
    if (input.isEmpty() || output.isEmpty()) {
        std::fputs("usage: trophalia-movie sound FILE -o OUT.wav\n", stderr);
        return 2;
    }
    QString error;
    const auto movie = MovieData::fromFile(input, &error);
    if (!movie) {
        std::fprintf(stderr, "trophalia-movie: %s: %s\n", qPrintable(input), qPrintable(error));
        return 1;
    }
    const MovieSound sound(*movie);
    const StereoSamples samples = renderTimeline(*movie, sound);
    // samples holds left and right interleaved, so the frame count is half its length.
    const qint64 total = qint64(samples.size() / 2);
    QByteArray pcm(qsizetype(samples.size()) * 2, Qt::Uninitialized);
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], pcm.data() + 2 * i);

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(wavHeader(total)) != 44 || out.write(pcm) != pcm.size()
        || !out.commit()) {
        std::fprintf(stderr, "trophalia-movie: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace trophalia::movietool
