#pragma once

// What the tests of the teams, player card, player database and top scorers windows share: a
// screen context over the test's own AppFolder, a stand-in for the main menu's music, and writers
// for the rosters file, photos and movies.
#include "support/screentest.h"

#include "gui/player/movieplayer.h"
#include "core/text/cp1252.h"
#include "swfwriter/swfwriter.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace trophalia::test {

// The main menu as the screens see it: its music player, its music state and its switch.
class FakeMenu : public MenuServices
{
public:
    FakeMenu() : player(new MoviePlayer) {}
    QPixmap backgroundPicture() const override { return {}; }
    MoviePlayer *musicPlayer() const override { return player.get(); }
    QString music() const override { return musicState; }
    void setMusic(const QString &state) override { musicState = state; }
    bool musicSwitchOn() const override { return switchOn; }
    void refreshBanner() override {}

    std::unique_ptr<MoviePlayer> player;
    QString musicState = QStringLiteral("Enabled");
    bool switchOn = true;
};

// One record of data\rosters.txt as the content writes it: text in quotes, numbers bare, CR LF.
struct Player
{
    const char *team;
    int number;
    const char *name; // UTF-8, written as Windows-1252
    const char *position = "DF";
    int height = 180;
    int weight = 75;
    const char *club = "Club";
    int goals = 0;
    int games = 0;
    int yellow = 0;
    int red = 0;
    int against = 0;
    const char *born = "01/01/1980";
};

class RosterWindowTest : public ScreenTest
{
protected:
    void writeRoster(const std::vector<Player> &players) const;
    // A photo of one colour (players\<name>.jpg and the like).
    void writePicture(const QString &relative, QColor color, QSize size = QSize(30, 38)) const;
    // A silent movie of `frames` frames at 20 frames a second.
    void writeMovie(const QString &relative, int frames = 200) const;

    static QString text(QWidget &window, const char *name);
    // The texts of a list view's rows, in order.
    static QStringList rows(QWidget &window, const char *name);
};

inline void RosterWindowTest::writeRoster(const std::vector<Player> &players) const
{
    QString text;
    for (const Player &p : players) {
        text += QStringLiteral("\"%1\",%2,\"%3\",\"%4\",\"%5\",%6,%7,10,\"%8\",%9,%10,%11,%12,%13\r\n")
                    .arg(QString::fromLatin1(p.team))
                    .arg(p.number)
                    .arg(QString::fromUtf8(p.name), QString::fromLatin1(p.position), QString::fromLatin1(p.born))
                    .arg(p.height)
                    .arg(p.weight)
                    .arg(QString::fromUtf8(p.club))
                    .arg(p.goals)
                    .arg(p.games)
                    .arg(p.yellow)
                    .arg(p.red)
                    .arg(p.against);
    }
    writeFile(QStringLiteral("data/rosters.txt"), encodeCp1252(text));
}

inline void RosterWindowTest::writePicture(const QString &relative, QColor color, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, relative.endsWith(QStringLiteral(".gif")) ? "PNG" : "JPG", 100);
    writeFile(relative, bytes);
}

inline void RosterWindowTest::writeMovie(const QString &relative, int frames) const
{
    tools::SwfWriter writer(8, QSize(40, 25), 20);
    writer.showFrame(frames);
    writeFile(relative, writer.finish(true));
}

inline QString RosterWindowTest::text(QWidget &window, const char *name)
{
    if (auto *label = window.findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    if (auto *box = window.findChild<QLineEdit *>(QString::fromLatin1(name)))
        return box->text();
    ADD_FAILURE() << "no label or box " << name;
    return QString();
}

inline QStringList RosterWindowTest::rows(QWidget &window, const char *name)
{
    QStringList list;
    auto *view = window.findChild<QAbstractItemView *>(QString::fromLatin1(name));
    if (view == nullptr || view->model() == nullptr) {
        ADD_FAILURE() << "no list " << name;
        return list;
    }
    for (int row = 0; row < view->model()->rowCount(); ++row)
        list << view->model()->index(row, 0).data().toString();
    return list;
}

} // namespace trophalia::test
