/*
 * Builds the shaped game options window over the menu's current background. It fills five
 * drop-down lists and a check box from the settings store and saves each user choice at once
 * through saveOption. Camera, detail and difficulty store a list position, while resolution and
 * half length store the item's text. The constructor builds the controls before showStoredOptions
 * runs, because that method uses the control pointers and saves through them. Some stored
 * positions are written back while the window opens.
 */
#include "gui/game/gameoptionsscreen.h"

#include "gui/shell/mainmenu.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/filefollower.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

// Looked up in the folder and handed to the window shape with its path.
const QString kRegionFile = u"FormShapefr.shp"_s;

QComboBox *optionList(QWidget *parent, const char *name, const QString &accessibleName, const QStringList &items,
                      const QRect &geometry)
{
    // A typed text is shown, never added to the list, and never saved.
    QComboBox *combo = dropDown(parent, QLatin1StringView(name), accessibleName, geometry, true);
    combo->addItems(items);
    // Leaves the list without a selection until showStoredOptions picks the stored one.
    combo->setCurrentIndex(-1);
    return combo;
}

// Image25: a ball in front of a goal's net.
QPixmap decorationPicture()
{
    // The same 118 by 66 size as the label at its placement, so the picture is shown unscaled.
    QImage image(118, 66, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(244, 241, 230, 220), 3));
    p.drawLine(QPointF(8, 62), QPointF(8, 8));
    p.drawLine(QPointF(8, 8), QPointF(110, 8));
    p.drawLine(QPointF(110, 8), QPointF(110, 62));
    p.setPen(QPen(QColor(244, 241, 230, 70), 1));
    // Net lines every 8 pixels inside the frame: verticals at x 16 to 104, horizontals at y 16 to
    // 56.
    for (int x = 16; x < 110; x += 8)
        p.drawLine(QPointF(x, 10), QPointF(x, 62));
    for (int y = 16; y < 62; y += 8)
        p.drawLine(QPointF(10, y), QPointF(108, y));
    QRadialGradient shine(QPointF(54, 38), 18);
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(1, QColor(206, 206, 198));
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(shine);
    p.drawEllipse(QPointF(58, 42), 16, 16);
    QPolygonF patch;
    for (int i = 0; i < 5; ++i) {
        // Five points 72 degrees apart, starting at the top (-90 degrees), give a pentagon of
        // radius 6.5 around the ball's centre (58, 42).
        const double angle = (-90 + i * 72) * M_PI / 180.0;
        patch << QPointF(58 + 6.5 * std::cos(angle), 42 + 6.5 * std::sin(angle));
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(patch);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

GameOptionsScreen::GameOptionsScreen(ScreenContext &context, QWidget *parent)
    : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::GameOptions.toString());
    setWindowTitle(u"Euro 2004 Game Options"_s);
    setWindowIcon(shellPicture(u"icon"));
    const QPixmap builtIn = MainMenu::builtInPicture();
    setFixedSize(builtIn.size());
    // The menu's current background (a skin, maybe), cut to the menu's outline: the outline is
    // always that of the built-in picture, so a region file built here fits the menu too.
    setBackgroundPicture(context_.menu != nullptr ? context_.menu->backgroundPicture() : builtIn);
    setOutlinePicture(builtIn);
    const bool haveFile = context_.folder.find(kRegionFile).has_value();
    (void)shape_.apply(this, 0, haveFile, context_.folder.path(kRegionFile));
    // Must come before showStoredOptions, which reads and saves through the control pointers that
    // are null until built.
    buildControls();
    showStoredOptions();
}

void GameOptionsScreen::buildControls()
{
    setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 12px; }"
                  "QLabel#Label17 { color: #f3d27a; font-size: 20px; font-weight: bold; }"
                  "QLabel#Label15, QLabel#Label1, QLabel#Label12 { color: #f3d27a; font-size: 13px; font-weight: bold; }"
                  "QComboBox { font-size: 12px; }"
                  "QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; }"_s);

    caption(this, u"Label17", u"Euro 2004 Game Options"_s, QRect(26, 20, 290, 32), Qt::AlignLeft | Qt::AlignVCenter);
    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18),
                                u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);

    // Video options.
    caption(this, u"Label15", u"Video Options"_s, QRect(24, 80, 150, 20), Qt::AlignLeft | Qt::AlignVCenter);
    caption(this, u"Label2", u"Resolution"_s, QRect(24, 104, 150, 18), Qt::AlignLeft | Qt::AlignVCenter);
    resolution_ = optionList(this, "Combo2", u"Resolution"_s,
                             {u"640x480x16"_s, u"640x480x32"_s, u"800x600x16"_s, u"800x600x32"_s, u"1024x768x16"_s,
                              u"1024x768x32"_s, u"1280x1024x16"_s, u"1280x1024x32"_s, u"1600x1200x16"_s,
                              u"1600x1200x32"_s},
                             QRect(24, 122, 140, 24));
    caption(this, u"Label3", u"Detail"_s, QRect(24, 152, 150, 18), Qt::AlignLeft | Qt::AlignVCenter);
    detail_ = optionList(this, "Combo3", u"Detail"_s, {u"Low"_s, u"Medium"_s, u"High"_s}, QRect(24, 170, 140, 24));
    windowed_ = new QCheckBox(this);
    windowed_->setObjectName(u"Check1"_s);
    windowed_->setAccessibleName(u"Windowed"_s);
    windowed_->setCursor(handCursor());
    windowed_->setGeometry(24, 204, 18, 18);
    caption(this, u"Label11", u"Windowed"_s, QRect(46, 204, 110, 18), Qt::AlignLeft | Qt::AlignVCenter);

    // Camera options.
    caption(this, u"Label1", u"Camera Options"_s, QRect(188, 80, 150, 20), Qt::AlignLeft | Qt::AlignVCenter);
    caption(this, u"Label13", u"Select Camera"_s, QRect(188, 104, 150, 18), Qt::AlignLeft | Qt::AlignVCenter);
    camera_ = optionList(this, "Combo1", u"Select Camera"_s,
                         {u"BROADCAST"_s, u"ENDZONE"_s, u"ACTION"_s, u"TELEVISION"_s, u"TELEVISION 2"_s},
                         QRect(188, 122, 136, 24));
    auto *decoration = new QLabel(this);
    decoration->setObjectName(u"Image25"_s);
    decoration->setPixmap(decorationPicture());
    decoration->setAccessibleName(u"A ball in front of a goal"_s);
    decoration->setGeometry(196, 158, 118, 66);
    decoration->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Game options.
    caption(this, u"Label12", u"Game Options"_s, QRect(344, 80, 150, 20), Qt::AlignLeft | Qt::AlignVCenter);
    caption(this, u"Label5", u"Difficulty"_s, QRect(344, 104, 140, 18), Qt::AlignLeft | Qt::AlignVCenter);
    level_ = optionList(this, "Combo5", u"Difficulty"_s, {u"Amateur"_s, u"Semi-Pro"_s, u"Professional"_s, u"World Class"_s},
                        QRect(344, 122, 136, 24));
    caption(this, u"Label6", u"Half Time (minutes)"_s, QRect(344, 152, 146, 18), Qt::AlignLeft | Qt::AlignVCenter);
    half_ = optionList(this, "Combo6", u"Half Time (minutes)"_s, {u"2"_s, u"4"_s, u"6"_s, u"10"_s, u"20"_s, u"45"_s},
                       QRect(344, 170, 136, 24));

    // A choice, by mouse or keyboard, is saved at once. Typed text is not a choice.
    connect(camera_, &QComboBox::activated, this,
            [this](int position) { saveOption(Settings::Camera, QString::number(position)); });
    // Saves the text, not the position, so showStoredText can find it again by exact match.
    connect(resolution_, &QComboBox::activated, this, [this] { saveOption(Settings::Resolution, resolution_->currentText()); });
    // The position is saved as a number; for example, choosing "High" saves "2".
    connect(detail_, &QComboBox::activated, this,
            [this](int position) { saveOption(Settings::Detail, QString::number(position)); });
    connect(level_, &QComboBox::activated, this,
            [this](int position) { saveOption(Settings::DifficultyLevel, QString::number(position)); });
    connect(half_, &QComboBox::activated, this, [this] { saveOption(Settings::HalfLength, half_->currentText()); });
    // toggled also fires on changes made in code, so the setChecked call in showStoredOptions
    // saves too.
    connect(windowed_, &QCheckBox::toggled, this,
            [this](bool checked) { saveOption(Settings::Windowed, checked ? u"1"_s : u"0"_s); });
}

void GameOptionsScreen::saveOption(const Setting &setting, const QString &value)
{
    // Held for the whole save, until the function returns.
    const FileFollower::OwnWrites ownWrites;
    // The save's result goes to reportSettingsSave with the setting's name and the file path, and
    // settingsNotice_ is kept across calls.
    reportSettingsSave(this, settingsNotice_, context_.settings.save(setting, value), settingName(setting),
                       context_.settings.filePath());
}

int GameOptionsScreen::selectStoredPosition(QComboBox *combo, const QString &stored)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 2 " gives 2. A value that is not a number, or one
    // outside the list (for example "5" for the three detail items), gives -1.
    const int position = stored.trimmed().toInt(&ok);
    if (!ok || position < 0 || position >= combo->count()) {
        combo->setCurrentIndex(-1);
        return -1;
    }
    combo->setCurrentIndex(position);
    return position;
}

void GameOptionsScreen::showStoredText(QComboBox *combo, const QString &stored)
{
    // Case counts: for example, "800x600x32" selects item 3, while "720x400x32" only fills the
    // edit text and is not added as an item.
    const int item = combo->findText(stored, Qt::MatchExactly);
    if (item >= 0)
        combo->setCurrentIndex(item);
    else
        combo->setEditText(stored); // shown as it is stored
}

// The opening: each list shows its stored option. Selecting a stored position counts as a choice
// and saves it again; showing a stored text does not.
void GameOptionsScreen::showStoredOptions()
{
    SettingsStore &settings = context_.settings;
    // The position is written back as a plain number, so a stored " 2 " is saved as "2".
    if (const int camera = selectStoredPosition(camera_, settings.get(Settings::Camera)); camera >= 0)
        saveOption(Settings::Camera, QString::number(camera));
    // Text lists are only shown and never saved here.
    showStoredText(resolution_, settings.get(Settings::Resolution));
    if (const int detail = selectStoredPosition(detail_, settings.get(Settings::Detail)); detail >= 0)
        saveOption(Settings::Detail, QString::number(detail));
    if (const int level = selectStoredPosition(level_, settings.get(Settings::DifficultyLevel)); level >= 0)
        saveOption(Settings::DifficultyLevel, QString::number(level));
    showStoredText(half_, settings.get(Settings::HalfLength));
    const QString windowed = settings.get(Settings::Windowed);
    // Only exactly "1" checks the box. Since it starts unchecked, any other value causes no toggle
    // and no save.
    if (windowed == u"1"_s)
        windowed_->setChecked(true); // a change: saved again
}

} // namespace trophalia
