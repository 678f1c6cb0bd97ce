/*
 * Drawing and building helpers that every result screen uses alike. `background` lays the menu's
 * picture, or a drawn pitch when there is none, under a dark tint and a gold border. `drawPanel`
 * and `panelOutline` share one edge colour and radius. `buildFixtureRow` places one match row at
 * fixed x positions for a given y, and `showBoxes` applies a lock change to score boxes and the
 * unlock controls. `followTournament` watches the data folder and the settings for changes, and
 * `SaveProblems` turns a list of failed steps into one notice without repeats.
 */
#include "gui/results/resultlook.h"

#include "core/content/contentfile.h"

#include "core/info/teamcontent.h"
#include "core/schedule/regionalsettings.h"
#include "core/schedule/kickoffdisplay.h"
#include "gui/info/openers.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/scorebox.h"
#include "gui/widgets/messages.h"

#include <QFileInfo>
#include <QDir>
#include <QDate>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace resultlook {

namespace {

// The program's own pitch, for a screen opened without the main menu.
QPixmap ownPicture(QSize size)
{
    // A new pixmap holds undefined pixels; the gradient fill that follows covers all of them.
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grass(0, 0, 0, size.height());
    grass.setColorAt(0, QColor(30, 86, 44));
    grass.setColorAt(1, QColor(20, 60, 32));
    p.fillRect(picture.rect(), grass);
    // A stripe's top edge lies height/2 to the right of its bottom, so starting at −height lets
    // stripes rooted left of the picture still slant into its upper part; each stripe is 28 px
    // wide and repeats every 56 px.
    for (int x = -size.height(); x < size.width(); x += 56) {
        QPainterPath stripe;
        stripe.moveTo(x, size.height());
        stripe.lineTo(x + 28, size.height());
        stripe.lineTo(x + 28 + size.height() / 2, 0);
        stripe.lineTo(x + size.height() / 2, 0);
        stripe.closeSubpath();
        p.fillPath(stripe, QColor(255, 255, 255, 10));
    }
    return picture;
}

// The menu's picture without its rim, scaled to cover `size` and centred.
void drawCovering(QPainter &p, const QPixmap &picture, QSize size)
{
    // For a 1000×600 picture the inner area runs from (32, 60) to (968, 584), which is 936×524.
    const QRectF inner = QRectF(picture.rect()).adjusted(picture.width() * 0.032, picture.height() * 0.1,
                                                         -picture.width() * 0.032, -picture.height() * 0.027);
    // Taking the larger ratio covers the target. For 800×500 against that 936×524 area, the ratios
    // are 0.855 and 0.954, so the scale is 0.954 and the source is about 838×524: the height fits
    // and the width is cropped evenly on both sides.
    const double scale = std::max(size.width() / inner.width(), size.height() / inner.height());
    const QSizeF shown(size.width() / scale, size.height() / scale);
    const QRectF source(inner.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size)), picture, source);
}

} // namespace

QPixmap background(const ScreenContext &context, QSize size, const std::function<void(QPainter &)> &decorate)
{
    // Without a main menu in the context, the drawn pitch is used.
    const QPixmap menuPicture = context.menu ? context.menu->backgroundPicture() : QPixmap();
    QPixmap picture(size);
    picture.fill(Qt::black);
    QPainter p(&picture);
    if (menuPicture.isNull())
        p.drawPixmap(0, 0, ownPicture(size));
    else
        drawCovering(p, menuPicture, size);
    // A translucent dark green over either picture, so text stays readable on both.
    p.fillRect(picture.rect(), QColor(4, 20, 10, 70));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    // The 1 px inset keeps the whole 2 px pen inside the pixmap.
    p.drawRect(QRectF(picture.rect()).adjusted(1, 1, -1, -1));
    // Called last so decorations sit above the tint and the border.
    if (decorate)
        decorate(p);
    return picture;
}

namespace {
// Shared by `drawPanel` and `panelOutline`, so a painted panel and a frame outline match.
const QColor kPanelEdge(232, 190, 84, 110);
constexpr int kPanelRadius = 8;
} // namespace

void drawPanel(QPainter &painter, const QRect &rect, bool outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline ? QPen(kPanelEdge, 1) : QPen(Qt::NoPen));
    painter.setBrush(QColor(6, 26, 14, 175));
    // Half-pixel insets put the 1 px edge on whole pixels inside `rect`.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius, kPanelRadius);
    // The painter's pen, brush and hints go back to how the caller set them.
    painter.restore();
}

QFrame *panelOutline(QWidget *parent, QAnyStringView name, const QRect &rect)
{
    return roundedShape(parent, name, rect, kPanelEdge, kPanelRadius);
}

void drawStripe(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, QColor(255, 255, 255, 16));
}

QString styleSheet(WindowName window)
{
    // Only the window's own controls: a message box opened over the window keeps its usual look.
    QString sheet = uR"(
@ > QLabel { color: #f4f1e6; font-size: 13px; }
@ > QLabel[role="title"] { color: #e8be54; font-size: 24px; font-weight: bold; }
@ > QLabel[role="section"] { color: #e8be54; font-size: 16px; font-weight: bold; }
@ > QLabel[role="team"] { font-size: 14px; font-weight: bold; }
@ > QLabel[role="small"] { color: #d8e6d0; font-size: 12px; }
@ > QLabel[role="heading"] { color: #e8be54; font-size: 12px; font-weight: bold; }
@ > QLabel[role="figure"] { font-size: 14px; }
@ > QLabel[role="champion"] { color: #ffe79a; font-size: 20px; font-weight: bold; }
@ > QLabel[role="stadium"] { color: #d8e6d0; font-size: 12px; text-decoration: underline; }
@ > QLabel[role="stadium"]:hover { color: #ffe79a; }
@ > QLineEdit { background: #f4f1e6; color: #13261a; border: 1px solid #e8be54; border-radius: 4px;
                font-size: 16px; font-weight: bold; padding: 0px; selection-background-color: #2c7a3c; }
@ > QLineEdit:focus { border: 2px solid #ffe79a; }
@ > QLineEdit[role="shootout"] { font-size: 11px; border-radius: 3px; }
@ > QLabel[role="penalties"] { color: #d8e6d0; font-size: 11px; font-style: italic; }
@ > QLineEdit:disabled { background: #c9d3c4; color: #13261a; border: 1px solid #6f8a6f; }
@ > QComboBox { background: #f4f1e6; color: #13261a; border: 1px solid #e8be54; border-radius: 4px;
                padding: 2px 8px; font-size: 13px; }
@ > QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 20px;
                           border: none; }
@ > QComboBox QAbstractItemView { background: #f4f1e6; color: #13261a; selection-background-color: #2c7a3c;
                                  selection-color: white; }
@ > QPushButton { background: #2c5a34; color: #f4f1e6; border: 1px solid #e8be54; border-radius: 12px;
                  font-size: 12px; font-weight: bold; }
@ > QPushButton:hover { background: #3a7444; }
@ > QPushButton:pressed { background: #1d3f24; }
@ > QPushButton:focus, @ > QComboBox:focus { border: 2px solid #ffe79a; }
@ > QLabel[role="team"]:focus { border: 1px solid #ffe79a; border-radius: 3px; }
QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; }
)"_s;
    // Each `@` becomes `#` plus the window name, giving selectors such as `#Form3 > QLabel`.
    // Because of the child combinator, they match only the window's direct children, so a widget
    // inside a child container keeps its default look. The `QToolTip` rule has no `@` and is not
    // tied to the window.
    return sheet.replace(u'@', u'#' + window.toString());
}

QPixmap flag(const AppFolder &folder, const QString &team, QSize size)
{
    // An empty team gives a null pixmap, which clears the label.
    if (team.isEmpty())
        return QPixmap();
    const QPixmap picture = QPixmap::fromImage(folder.readPicture(flagName(team)));
    // A flag that cannot be read also clears the label.
    if (picture.isNull())
        return QPixmap();
    // With the aspect ratio kept, a flag may fill the label in only one direction.
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void showFlag(QLabel *label, const AppFolder &folder, const QString &team)
{
    // A team without a flag shows none, never the flag of the team shown before.
    label->setPixmap(flag(folder, team, label->size()));
    // A label without a flag also loses its accessible name.
    label->setAccessibleName(team.isEmpty() ? QString() : u"Flag of "_s + team);
}

QPixmap reportPicture()
{
    // 22×22, the size of the report, launch and unlock buttons.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 70, 30), 1));
    p.setBrush(kCream);
    p.drawRoundedRect(QRectF(4.5, 2.5, 13, 17), 2, 2);
    p.setPen(QPen(QColor(44, 90, 52), 1.4));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(7, 7 + line * 3.2), QPointF(line == 3 ? 12 : 15, 7 + line * 3.2));
    return picture;
}

QPixmap launchPicture()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 70, 30), 1));
    p.setBrush(kGold);
    p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
    QPainterPath play;
    play.moveTo(8.5, 6.5);
    play.lineTo(16, 11);
    play.lineTo(8.5, 15.5);
    play.closeSubpath();
    p.fillPath(play, QColor(20, 52, 30));
    return picture;
}

QPixmap unlockPicture()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // An open padlock: the shackle lifted off to the right.
    p.setPen(QPen(kCream, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(11, 10);
    shackle.lineTo(11, 6.5);
    // The arc starts at the left (180°) and sweeps −180° over the top to the right. The right leg
    // then stops at y = 7.5, above the body at 9.5, while the left leg reaches 10: this is the
    // lifted shackle.
    shackle.arcTo(QRectF(11, 2, 8, 8), 180, -180);
    shackle.lineTo(19, 7.5);
    p.drawPath(shackle);
    p.setPen(QPen(QColor(90, 70, 30), 1));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(2.5, 9.5, 13, 11), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 52, 30));
    // Keyhole: a round head with a narrow slot under it.
    p.drawEllipse(QRectF(7.5, 12.5, 3, 3));
    p.drawRect(QRectF(8.4, 14.5, 1.2, 3.5));
    return picture;
}

FixtureRow buildFixtureRow(QWidget *parent, ScreenContext &context, int y, const FixtureRowNames &names)
{
    FixtureRow row;
    for (std::size_t side = 0; side < 2; ++side) {
        const bool home = side == 0;
        // The row reads from left to right: home team (20–170), flag 176, boxes 216 and 256, flag
        // 296, away team (336–486), kick-off 492, stadium 592, report 712, launch 740. Side 0 is
        // always home.
        row.teams[side] = styled(caption(parent, names.teams[side], names.teamTexts[side],
                                         home ? QRect(20, y, 150, 34) : QRect(336, y, 150, 34),
                                         (home ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                                 "team");
        row.flags[side] = caption(parent, names.flags[side], QString(),
                                  home ? QRect(176, y + 5, 32, 24) : QRect(296, y + 5, 32, 24), Qt::AlignCenter);
        auto *box = new ScoreBox(parent);
        box->setObjectName(names.boxes[side]);
        box->setText(names.boxTexts[side]);
        box->setGeometry(home ? 216 : 256, y + 3, 32, 28);
        row.boxes[side] = box;
    }
    row.kickOff = styled(caption(parent, names.kickOff, u"Day/Hour"_s, QRect(492, y, 96, 34), Qt::AlignCenter), "small");
    ClickableLabel *stadium = clickableCaption(parent, names.stadium, u"Stadium"_s, QRect(592, y, 116, 34));
    styled(stadium, "stadium");
    stadium->setWordWrap(true);
    // The stadium's text is read when clicked, so a name set after the build is the one opened.
    // `context` is held by reference and must outlive the row.
    QObject::connect(stadium, &ClickableLabel::clicked, parent,
                     [&context, stadium] { openStadiumDetail(context, stadium->text()); });
    row.stadium = stadium;
    row.report = pictureButton(parent, names.report, reportPicture(), u"Match Report"_s, QRect(712, y + 6, 22, 22));
    row.launch = pictureButton(parent, names.launch, launchPicture(), u"Play this match in the game"_s,
                               QRect(740, y + 6, 22, 22));
    // Hidden until the screen offers a launch for that match.
    row.launch->hide();
    return row;
}

ScoreBoxes showBoxes(ScoreBoxes state, LockChange change, std::span<ScoreBox *const> boxes, QWidget *unlockButton,
                     QWidget *unlockLabel)
{
    // The caller must keep the returned state, because the next change is applied to it.
    state = applied(state, change);
    for (ScoreBox *box : boxes)
        box->setEnabled(state.enabled);
    unlockButton->setVisible(state.unlockShown);
    unlockLabel->setVisible(state.unlockShown);
    return state;
}

FileFollower *followTournament(QObject *parent, const ScreenContext &context)
{
    // Falls back to `data` under the program's root when the folder is not found.
    const QString data = context.folder.find(u"data").value_or(context.folder.root() + u"/data"_s);
    const QString settingsFile = context.settings.filePath();
    // Watches the data folder and the folder that holds the settings file; the lambda builds a
    // snapshot of both.
    return new FileFollower({data, QFileInfo(settingsFile).absolutePath()},
                            [data, settingsFile] {
                                QByteArray state;
                                // Sorting by name makes the same files always give the same bytes.
                                const QFileInfoList files =
                                    QDir(data).entryInfoList({u"*.res"_s}, QDir::Files, QDir::Name);
                                for (const QFileInfo &file : files) {
                                    // The NUL separators keep one file's name and content from
                                    // running into the next file.
                                    state += file.fileName().toUtf8() + '\0';
                                    // An unreadable file adds `?` in place of its content.
                                    state += ContentFile::bytes(file.filePath(), ContentFile::Kind::Text).value_or("?");
                                    state += '\0';
                                }
                                state += ContentFile::bytes(settingsFile, ContentFile::Kind::Text).value_or("?");
                                return state;
                            },
                            parent);
}

StageList::StageList(QWidget *parent) : QComboBox(parent)
{
    setObjectName(u"Combo1"_s);
    setAccessibleName(u"Choose Stage"_s);
    setGeometry(546, 18, 150, 30);
    setCursor(handCursor());
}

void StageList::paintEvent(QPaintEvent *event)
{
    // The base painting comes first; then a green chevron is drawn 12 px from the right edge and
    // centred in height.
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(44, 90, 52), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre(width() - 12.0, height() / 2.0);
    p.drawPolyline(QList<QPointF>{centre + QPointF(-4, -2), centre + QPointF(0, 2), centre + QPointF(4, -2)});
}

QPixmap closePicture()
{
    return shellPicture(u"close");
}

QString localKickOff(const KickOffText &kickOff, qint16 difference)
{
    // The current year and the regional short date format are passed to `kickOffDisplay` together
    // with the time difference.
    return kickOffDisplay(kickOff, difference, QDate::currentDate().year(), RegionalSettings().shortDate());
}

} // namespace resultlook

QString SaveProblems::message(const QStringList &failures)
{
    // Repeated failures are dropped while the first order is kept: "write a", "write b", "write a"
    // gives "could not write a, write b.".
    QStringList steps;
    for (const QString &failure : failures) {
        if (!steps.contains(failure))
            steps << failure;
    }
    return u"Results cannot be saved: could not "_s + steps.join(u", "_s)
        + u".\nWhat you type stays on screen, but it is not kept until the program's data folder and "
          "settings can be written."_s;
}

void SaveProblems::report(QWidget *parent, const QStringList &failures)
{
    // The same first-order removal of repeats, joined with commas, is passed along with the full
    // message built by `message`.
    QStringList steps = failures;
    steps.removeDuplicates();
    notice_.report(parent, steps.join(u", "_s), message(failures));
}

} // namespace trophalia
