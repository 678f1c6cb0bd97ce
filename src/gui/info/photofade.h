#pragma once

#include "core/content/appfolder.h"
#include "core/info/photoblend.h"
#include "core/info/rosterfile.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QTimer;

namespace trophalia {

class PhotoBox;

// A photo box that fades from the photo it shows to a newly loaded one, as the player card and the
// player database show their players (PhotoFade). It places on its window the visible box
// Picture2, the hidden box Picture1 of the same place and size, which holds the newly loaded photo,
// and the window's own timer Timer1, which drives the fade. Each tick blends the new photo over
// what is shown and repaints only the photo box; a finished fade stops the timer, so it costs
// nothing.
class PhotoFade : public QObject
{
    Q_OBJECT

public:
    // `interval` is the tick in milliseconds (10 on the card, 20 in the database).
    PhotoFade(QWidget *window, const QRect &box, int interval, const QColor &background);

    QTimer *timer() const { return timer_; }       // Timer1

    // Picture1 loads the picture at `path`. A file that is missing or cannot be read changes
    // nothing and gives false.
    bool load(const QString &path);
    // Picture1 loads the player's photo; one that is missing or cannot be read gives the
    // photo of nobody.
    void loadPlayerPhoto(const AppFolder &folder, const RosterRecord &record);
    // Picture2 takes Picture1's current picture: the previous photo becomes the starting image.
    void takeSourceAsShown();
    // The counter back to 0 and the timer started: a new fade begins with the next tick.
    void start();
    // One tick of the timer.
    void tick();

    const PhotoFadeFrames &frames() const { return frames_; }
    bool isRunning() const;
    // The file Picture1 was last loaded from (empty before the first load).
    QString sourcePath() const { return sourcePath_; }

    // The name a screen reader gives the photo.
    void setAccessibleName(const QString &name);

private:
    PhotoFadeFrames frames_;
    PhotoBox *shown_ = nullptr;
    QLabel *source_ = nullptr;
    QTimer *timer_ = nullptr;
    QString sourcePath_;
};

} // namespace trophalia
