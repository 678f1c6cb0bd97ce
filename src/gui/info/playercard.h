#pragma once

#include "core/info/rostersnapshot.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/clstransform.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

class QComboBox;
class QLabel;

namespace trophalia {

class PhotoFade;
struct RosterRecord;

// The player card (Form31): one player's record with a photo that fades in, and a selector of the
// other players of the same team. The teams screen opens it for the roster entry just clicked,
// handing over that entry (rosterEntry, ShirtNumber.PlayerName) and its own title (teamCaption,
// the team name in upper case); a card already open is closed first. After opening it does not
// depend on the teams screen.
class PlayerCardScreen : public ShapedWindow
{
    Q_OBJECT
    Q_PROPERTY(QString rosterEntry MEMBER rosterEntry_)
    Q_PROPERTY(QString teamCaption MEMBER teamCaption_)

public:
    explicit PlayerCardScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Choosing a player in the selector, by its entry text.
    void choosePlayer(const QString &entry);

    PhotoFade &photoFade() const { return *fade_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void open();
    void showValues(const RosterRecord &record);
    // Picture1 takes the player's photo, else players\NOBODY.jpg; when neither can be loaded it
    // keeps the picture it has.

    ScreenContext &context_;
    RosterSnapshot snapshot_; // data\rosters.txt, read again only when it changed
    clsTransForm shape_;
    QString rosterEntry_;
    QString teamCaption_;
    bool opened_ = false;

    QComboBox *selector_ = nullptr; // Combo1
    QLabel *entry_ = nullptr;       // Label1
    PhotoFade *fade_ = nullptr;     // Picture1, Picture2, Timer1
};

} // namespace trophalia
