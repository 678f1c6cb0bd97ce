// The audio output: the module it comes from, and how a movie's sound reaches it.
#include "support/isolatedtest.h"

#include "gui/player/audiooutput.h"
#include "gui/player/movieaudio.h"
#include "gui/player/movieplayer.h"
#include "movie/moviedata.h"
#include "swfwriter/soundtags.h"
#include "swfwriter/swfwriter.h"

#include <QFile>
#include <QIODevice>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

namespace st = tools::soundtag;

// A movie of one frame whose event sound is `ms` milliseconds (up to 743) of the rising values 1, 2,
// 3 ...
QByteArray rampMovie(int ms)
{
    tools::SwfWriter writer(8, QSize(20, 20), 10);
    const int samples = ms * 441 / 10;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        char b[2];
        qToLittleEndian(qint16(1 + i), b);
        pcm.append(b, 2);
    }
    writer.tag(st::kDefineSound, st::defineSound(1, {st::PcmLittle, st::Rate44k, true, false}, quint32(samples), pcm));
    writer.tag(st::kStartSound, st::startSound(1));
    writer.showFrame();
    return writer.finish(true);
}

// The left channel of the first sample frame `source` gives.
qint16 firstLeft(QIODevice *source)
{
    char frame[4] = {};
    if (source->read(frame, 4) != 4)
        return -1;
    return qFromLittleEndian<qint16>(frame);
}

// Stands in for the sound card: records what is asked of it.
struct OutputLog
{
    int opened = 0;
    int sampleRate = 0;
    int bufferBytes = 0;
    QStringList calls;
    QIODevice *source = nullptr;
};

class FakeOutput : public AudioOutput
{
public:
    explicit FakeOutput(OutputLog &log) : log_(log) {}
    ~FakeOutput() override { log_.calls << u"deleted"_s; }
    void play(QIODevice *source) override
    {
        log_.calls << u"play"_s;
        log_.source = source;
    }
    void suspend() override { log_.calls << u"suspend"_s; }
    void stop() override { log_.calls << u"stop"_s; }

private:
    OutputLog &log_;
};

class AudioOutputTest : public IsolatedTest
{
protected:
    void TearDown() override
    {
        MovieAudio::setOutputOpener({});
        IsolatedTest::TearDown();
    }

    // Outputs open from the fake sound card; with `available` false the machine has none.
    void useFakeOutput(bool available = true)
    {
        MovieAudio::setOutputOpener([this, available](int sampleRate, int bufferBytes) -> std::unique_ptr<AudioOutput> {
            ++log.opened;
            log.sampleRate = sampleRate;
            log.bufferBytes = bufferBytes;
            if (!available)
                return nullptr;
            return std::make_unique<FakeOutput>(log);
        });
    }

    // Shows a window, after which audio outputs may open.
    static void showAWindow()
    {
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(10);
        ASSERT_TRUE(MovieAudio::outputsAllowed());
    }

    OutputLog log;
};

// The path of a library this process has loaded, from its memory map.
QString loadedLibrary(const QByteArray &name)
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains(name))
            return QString::fromUtf8(line.mid(slash));
    }
    return {};
}

TEST_F(AudioOutputTest, AMissingOrBrokenModuleGivesNoOutputAndSaysWhy)
{
    const QString missing = appPath() + u"/nowhere/trophalia_audio.so"_s;
    const QString notALibrary = writeFile(u"broken/trophalia_audio.so"_s, "not a library");
    const QString withoutEntry = loadedLibrary("libQt6Core");
    ASSERT_FALSE(withoutEntry.isEmpty());
    const QString real = AudioModule::programCandidates().value(0);
    ASSERT_TRUE(QFile::exists(real)) << real.toStdString();

    const struct {
        const char *name;
        QStringList candidates;
        QString mentions; // in the reason, empty: the module loaded
    } cases[] = {
        {"missing", {missing}, missing + u": not found"_s},
        {"not a library", {notALibrary}, notALibrary},
        {"a library without the entry point", {withoutEntry}, u"trophalia_openAudioOutput"_s},
        {"the first one that loads", {missing, notALibrary, real}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AudioModule module(c.candidates);
        for (int attempt = 0; attempt < 2; ++attempt) { // a failed load says the same again
            QString error;
            const std::unique_ptr<AudioOutput> output = module.open(44100, 35280, &error);
            if (!c.mentions.isEmpty()) {
                EXPECT_EQ(output, nullptr);
                EXPECT_TRUE(error.startsWith(u"the audio module could not be loaded"_s)) << error.toStdString();
                EXPECT_TRUE(error.contains(c.mentions)) << error.toStdString();
            } else if (!output) {
                // Loaded, and this machine has no sound card, or none that takes the format.
                EXPECT_FALSE(error.isEmpty());
                EXPECT_FALSE(error.startsWith(u"the audio module"_s)) << error.toStdString();
            }
        }
    }
}

TEST_F(AudioOutputTest, ASoundStartedBeforeTheFirstWindowIsHeardFromWhereItHasGot)
{
    if (MovieAudio::outputsAllowed())
        GTEST_SKIP() << "a window of this process was shown before; run this test alone (ctest does)";
    useFakeOutput();
    const auto movie = movie::MovieData::fromBytes(rampMovie(700)); // values up to 30870
    ASSERT_TRUE(movie);
    MovieAudio audio;
    audio.setMovie(&*movie);
    audio.start(0, 100);
    QTest::qWait(100);
    EXPECT_EQ(log.opened, 0) << "no output before a window is on screen";

    showAWindow();
    QTRY_COMPARE_WITH_TIMEOUT(log.opened, 1, 2000);
    EXPECT_EQ(log.calls, QStringList{u"play"_s});
    ASSERT_NE(log.source, nullptr);
    // The unheard part is let go: at least the 100 ms waited, about 4410 sample frames.
    EXPECT_GT(firstLeft(log.source), 4000);
}

TEST_F(AudioOutputTest, TheOutputPlaysTheMixedSoundAndFollowsPauseAndStop)
{
    showAWindow();
    useFakeOutput();
    const auto movie = movie::MovieData::fromBytes(rampMovie(500));
    ASSERT_TRUE(movie);
    {
        MovieAudio audio;
        audio.setMovie(&*movie);
        EXPECT_FALSE(audio.hasOutput());
        audio.start(0, 100);
        EXPECT_TRUE(audio.hasOutput());
        EXPECT_EQ(log.opened, 1);
        EXPECT_EQ(log.sampleRate, 44100);
        EXPECT_EQ(log.bufferBytes, 44100 * 4 / 5); // 200 ms of 16-bit stereo
        ASSERT_NE(log.source, nullptr);
        EXPECT_EQ(firstLeft(log.source), 1);
        EXPECT_EQ(firstLeft(log.source), 2);

        audio.pause();
        audio.start(0, 100);
        audio.stop();
        audio.start(0, 100);
        EXPECT_EQ(log.opened, 1) << "one output for the whole run";
        EXPECT_EQ(firstLeft(log.source), 1) << "after a stop the sound starts again";
        EXPECT_EQ(log.calls, (QStringList{u"play"_s, u"suspend"_s, u"play"_s, u"stop"_s, u"play"_s}));
    }
    EXPECT_EQ(log.calls.last(), u"deleted"_s);
}

TEST_F(AudioOutputTest, WithoutAnOutputTheSoundMovesOnUnheard)
{
    showAWindow();
    useFakeOutput(false);
    MoviePlayer player;
    QSignalSpy finished(&player, &MoviePlayer::finished);
    player.setLooping(false);
    player.loadMovie(writeFile(u"ramp.swf"_s, rampMovie(300)));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(log.opened, 1);
    EXPECT_FALSE(player.audio().hasOutput());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
} // namespace trophalia::test
