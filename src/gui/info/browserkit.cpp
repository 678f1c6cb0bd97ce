/*
 * Collects helpers the information windows share: picking the menu picture; sizing, shaping and
 * centring a shaped window; loading pictures; normalising line breaks; and building scrolled or
 * size-fitted labels under a common style sheet. A window should be dressed before it is centred,
 * because centring reads the size that dressing fixes.
 */
#include "gui/info/browserkit.h"

#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

namespace trophalia {

using namespace Qt::StringLiterals;

QPixmap menuBackground(const ScreenContext &context)
{
    // Without a menu, or when the menu's picture is null, the built-in picture is used instead.
    if (context.menu != nullptr) {
        const QPixmap picture = context.menu->backgroundPicture();
        if (!picture.isNull())
            return picture;
    }
    return MainMenu::builtInPicture();
}

void dressShapedWindow(ShapedWindow *window, WindowShape &shape, const ScreenContext &context,
                       const QPixmap &background, const QPixmap &outline, QStringView regionFile)
{
    // The device-independent size is used, so a 1000 by 600 pixmap with a device pixel ratio of 2
    // gives a 500 by 300 window.
    window->setFixedSize(outline.deviceIndependentSize().toSize());
    window->setOutlinePicture(outline);
    window->setBackgroundPicture(background);
    // Whether the region file exists decides if apply reads it or builds the outline; the file's
    // path is passed in either case.
    const bool haveFile = context.folder.find(regionFile).has_value();
    (void)shape.apply(window, 0, haveFile, context.folder.path(regionFile));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it was.
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    // Example: an available area of 1920 by 1040 at the origin has centre (959, 519), so a 500 by
    // 300 window moves to (709, 369).
    window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
}

QPixmap windowPicture(QStringView name)
{
    // A missing resource gives a null pixmap rather than an error.
    return QPixmap(u":/windows/"_s + name.toString() + u".png"_s);
}

QString labelText(const QString &text)
{
    QString shown = text;
    // CR LF is replaced first, because otherwise each of its CRs would become a second line break;
    // for example a CR LF b CR c ends up as a, b and c on three lines.
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

void showContentPicture(QLabel *label, const ScreenContext &context, QStringView builtName)
{
    const QPixmap picture = QPixmap::fromImage(context.folder.readPicture(builtName));
    // Scaling is switched on even when the picture is missing, so a later picture still fills the
    // box.
    label->setScaledContents(true);
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(picture);
}

QLabel *scrolledLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name + u"Area"_s);
    // Tab stops here so that the arrow keys scroll the text.
    area->setAccessibleName(u"Text"_s);
    area->setGeometry(geometry);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the area's width, and the horizontal bar is off, so long text wraps and
    // scrolls only vertically.
    area->setWidgetResizable(true);
    area->setStyleSheet(u"QScrollArea, QScrollArea > QWidget, QScrollArea QLabel { background: transparent; }"_s);
    // The label has no parent until setWidget hands it to the area, which belongs to the parent
    // window; the caller gets the label, not the area.
    auto *label = new QLabel;
    // Content texts are shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(label);
    area->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    return label;
}

void setFittedTitle(QLabel *label, const QString &text, int largestPx, int smallestPx)
{
    QFont font = label->font();
    font.setBold(true);
    int size = largestPx;
    // Sizes are tried from largestPx downwards, stopping at the first whose text fits the label's
    // width less 2 pixels; if none above smallestPx fits, the loop ends at smallestPx without
    // checking it. Example: with sizes 20 to 11 on a 200 pixel label whose text first fits at 16,
    // the result is 16.
    for (; size > smallestPx; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= label->width() - 2)
            break;
    }
    label->setStyleSheet(u"font-size: %1px;"_s.arg(size));
    label->setText(text);
}

QString shapedWindowStyle()
{
    // Callers append their own rules to this string, so theirs come later and add to these.
    return u"QLabel { color: #f4f1e6; font-size: 11px; }"
           "QLabel[role=\"title\"] { color: #f2d27a; font-size: 20px; font-weight: bold; }"
           "QLabel[role=\"heading\"] { color: #f2d27a; font-size: 11px; font-weight: bold; }"
           "QComboBox { font-size: 11px; }"
           "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
           "QScrollBar::handle:vertical { background: rgba(244, 241, 230, 120); border-radius: 3px; min-height: 20px; }"
           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"
           "QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; }"_s;
}

} // namespace trophalia
