#pragma once

#include "core/info/rostersnapshot.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windowrequests.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;

namespace trophalia {

class PhotoFade;
struct RosterRecord;

// The player card (Form31): one player's record with a photo that fades in, and a selector of the
// other players of the same team. The teams screen opens it for the roster entry just clicked,
// asking with that entry and its own title; a card already open is closed first. After opening
// it does not depend on the teams screen.
class PlayerCardScreen : public ShapedWindow, public TakesRequest<PlayerCardRequest>
{
    Q_OBJECT

public:
    explicit PlayerCardScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Read when the window is first shown.
    void take(const PlayerCardRequest &request) override { request_ = request; }

    // Choosing a player in the selector, by its entry text.
    void choosePlayer(const QString &entry);

    PhotoFade &photoFade() const { return *fade_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void open(const PlayerCardRequest &request);
    void showValues(const RosterRecord &record);
    // Picture1 takes the player's photo, else players\NOBODY.jpg; when neither can be loaded it
    // keeps the picture it has.

    ScreenContext &context_;
    RosterSnapshot snapshot_; // data\rosters.txt, read again only when it changed
    WindowShape shape_;
    std::optional<PlayerCardRequest> request_;
    bool opened_ = false;

    QComboBox *selector_ = nullptr; // Combo1
    QLabel *entry_ = nullptr;       // Label1
    PhotoFade *fade_ = nullptr;     // Picture1, Picture2, Timer1
};

} // namespace trophalia
