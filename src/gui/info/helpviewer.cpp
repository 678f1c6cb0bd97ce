/*
 * Builds the help viewer in the main menu's shape and fills its heading and read-only text from
 * the HelpRequest taken before showing. The constructor lays out the controls and centres the
 * window. showEvent reads the topic only once, so a request taken after the first filled show
 * changes nothing on screen.
 */
#include "gui/info/helpviewer.h"

#include "core/info/helptext.h"
#include "gui/info/browserkit.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// This is the same region file the history screen uses, since both take the menu's built-in
// picture as their outline.
const QString kRegionFile = u"FormShapefr.shp"_s;

} // namespace

HelpViewer::HelpViewer(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::HelpViewer.toString());
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    // The current menu picture is the background, while the built-in menu picture gives the size
    // and outline, so a chosen skin changes the look but not the shape.
    dressShapedWindow(this, shape_, context_, menuBackground(context_), MainMenu::builtInPicture(), kRegionFile);
    setStyleSheet(u"QLabel#Label1 { color: #e8be54; font-size: 20px; font-weight: bold; }"
                  "QPlainTextEdit { background: #f4f1e6; color: #1b2a1b; border: none; font-size: 13px; }"_s);

    roundedShape(this, u"Shape1", QRect(16, 78, 468, 206), QColor(232, 190, 84, 160), 6);
    heading_ = caption(this, u"Label1", QString(), QRect(24, 16, 296, 44), Qt::AlignLeft | Qt::AlignVCenter);
    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(u"Text1"_s);
    textBox_->setReadOnly(true);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setGeometry(22, 84, 456, 194);
    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);
    // The window is centred by its own rect, after dressShapedWindow has fixed its size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void HelpViewer::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    // A show without a request leaves filled_ false, so a later show after take() still fills the
    // viewer.
    if (filled_ || !request_)
        return;
    // The topic and heading are read once, when the viewer first appears.
    filled_ = true;
    // The heading also serves as the window title and as the text box's accessible name.
    setWindowTitle(request_->title);
    heading_->setText(request_->title);
    textBox_->setAccessibleName(request_->title);
    // The text box shows line breaks; the help text separates its lines with CR LF.
    textBox_->setPlainText(HelpText::read(context_.folder, request_->topic).replace(u"\r\n"_s, u"\n"_s));
}

} // namespace trophalia
