#pragma once

#include "core/content/appfolder.h"
#include "core/tournament/kickofftext.h"
#include "core/tournament/scoreboxes.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/filefollower.h"
#include "gui/widgets/messages.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QComboBox>
#include <QFrame>

#include <array>
#include <functional>
#include <span>

class QLabel;
class QPainter;
class QWidget;

namespace trophalia {

class ClickableLabel;
class PictureButton;
class ScoreBox;
struct ScreenContext;

// What the result screens share of their look: the background (the main menu's picture, so a skin
// carries over), the panels that keep text readable on it, the flags, the built-in button
// pictures, the style of labels and score boxes.
namespace resultlook {

inline const QColor kGold(232, 190, 84);
inline const QColor kCream(244, 241, 230);

// The main menu's current picture stretched to cover `size` (its rim cut away), or a pitch of the
// program's own when there is no menu; darkened a little and framed with a gold rim. `decorate`
// then draws the screen's panels on it.
QPixmap background(const ScreenContext &context, QSize size, const std::function<void(QPainter &)> &decorate = {});

// A translucent dark panel with rounded corners, for a block of text on the background; without
// `outline`, a panel whose outline is a control of its own (panelOutline).
void drawPanel(QPainter &painter, const QRect &rect, bool outline = true);
// The panel's outline as a control: the design's decorative Shape named `name`.
QFrame *panelOutline(QWidget *parent, QAnyStringView name, const QRect &rect);
// A faint band across a panel, for every other row of a table.
void drawStripe(QPainter &painter, const QRect &rect);

// The style sheet of the result screens: cream labels, light score boxes that stay readable when
// locked, the stage list and the small round buttons.
QString styleSheet(WindowName window);

// The flag banderas\<team>.gif at `size`; a null picture when there is none.
QPixmap flag(const AppFolder &folder, const QString &team, QSize size);
// Shows the team's flag in `label` (empty when it has none) and names it for screen readers.
void showFlag(QLabel *label, const AppFolder &folder, const QString &team);

// Built-in pictures of the fixture rows' buttons.
QPixmap reportPicture();
QPixmap launchPicture();
QPixmap unlockPicture();

// One fixture row of a result screen at height `y`: the two teams with their flags, the two score
// boxes, the local kick-off, the stadium (a click opens its detail), the match report and the
// game launch (hidden). The names are the design's objectNames, side by side where there are two.
struct FixtureRowNames
{
    std::array<QString, 2> teams, flags, boxes, teamTexts, boxTexts;
    QString kickOff, stadium, report, launch;
};
struct FixtureRow
{
    std::array<QLabel *, 2> teams{};
    std::array<QLabel *, 2> flags{};
    std::array<ScoreBox *, 2> boxes{};
    QLabel *kickOff = nullptr;
    ClickableLabel *stadium = nullptr;
    PictureButton *report = nullptr;
    PictureButton *launch = nullptr;
};
FixtureRow buildFixtureRow(QWidget *parent, ScreenContext &context, int y, const FixtureRowNames &names);

// A screen's score boxes after `change`: the boxes enabled or not, the unlock button and its label
// shown or not, as the state that comes back says.
ScoreBoxes showBoxes(ScoreBoxes state, LockChange change, std::span<ScoreBox *const> boxes, QWidget *unlockButton,
                     QWidget *unlockLabel);
QPixmap closePicture();

// The kick-off as the "Day/Hour" labels show it: local time through the hour difference, in the
// current year and the user's regional date order; empty when the stored text does not parse.
QString localKickOff(const KickOffText &kickOff, qint16 difference);

// A follower of what the result screens show: the data folder's results files and the settings
// file (the stage keys), so a screen reloads when another program (trophalia-cli, a second copy)
// changes them.
FileFollower *followTournament(QObject *parent, const ScreenContext &context);

// The stage list of the result screens: a drop-down in the screens' colours with its own arrow.
// The screens' stage list (Combo1, "Choose Stage") in its place at the top right.
class StageList : public QComboBox
{
    Q_OBJECT

public:
    explicit StageList(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace resultlook

// Tells the user that results cannot be saved, every time it happens: a failure is not repeated
// while it lasts (the same steps failing key press after key press), but it is told again once a
// save has gone through in between, and a different failure is told at once. The screen keeps
// showing what was typed; the message names what could not be written, so nothing is lost without
// the user knowing.
class SaveProblems
{
public:
    // `failures` empty: the save went through. The same failures as told last: nothing.
    void report(QWidget *parent, const QStringList &failures);

    // The message for `failures` (the steps core reports, such as "write data\groupa.res").
    static QString message(const QStringList &failures);

private:
    FailureNotice notice_;
};

} // namespace trophalia
