/*
 * Builds the web links window: two drop-downs of preset sites, back, forward and stop buttons, an
 * address box, and a view. The view comes from the separately loaded engine module, or is a label
 * telling why the engine could not start. engine_ decides whether navigation and commands reach
 * the view at all. On the first show that the program itself makes, open() reads the request's
 * address, navigates to it and fills both lists from WebSites. Each resize stretches the address
 * box, the frame and the view to the window's outer size, less fixed margins.
 */
#include "gui/web/webbrowserscreen.h"

#include "gui/shell/windownames.h"
#include "gui/web/webengineloader.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QUrl>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The address box, the frame and the view keep this much of the window's outer width free, and
// the view this much of its outer height.
constexpr int kWidthMarginTwips = 350;
constexpr int kHeightMarginTwips = 1800;

// Pixel positions: the address box at 56 sits just below the frame, which ends at 4 + 48 = 52, and
// the view at 84 sits below the box, which ends at 56 + 24 = 80.
constexpr int kLeft = 8;
constexpr int kTextTop = 56;
constexpr int kViewTop = 84;

QPixmap webPicture(const QString &name)
{
    // Pictures come from the web folder of the resources.
    return QPixmap(u":/web/"_s + name + u".png"_s);
}

} // namespace

WebBrowserScreen::WebBrowserScreen(ScreenContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), sites_(context.settings)
{
    setObjectName(Windows::WebBrowser.toString());
    setWindowTitle(u"TROPHALIA CENTER"_s);
    buildControls();
    // buildControls runs first because layOut, run on resize, uses the controls it creates.
    resize(820, 620);
    setMinimumSize(480, 240);
    // Escape does what the title bar's close button does.
    onEscape(this, [this] { close(); });
}

void WebBrowserScreen::buildControls()
{
    frame_ = new QFrame(this);
    frame_->setObjectName(u"Shape1"_s);
    frame_->setFrameShape(QFrame::StyledPanel);
    frame_->setGeometry(kLeft, 4, 400, 48);

    caption(this, u"Label1", u"Trophalia Websites"_s, QRect(16, 7, 190, 16), Qt::AlignLeft | Qt::AlignVCenter);
    organiserSites_ = dropDown(this, u"Combo2", u"Trophalia Websites"_s, QRect(16, 24, 190, 24));
    // The lists stay empty, showing only the placeholder, until open() fills them.
    organiserSites_->setPlaceholderText(u"Choose Site"_s);

    caption(this, u"Label5", u"Zindaro Websites"_s, QRect(216, 7, 190, 16), Qt::AlignLeft | Qt::AlignVCenter);
    makerSites_ = dropDown(this, u"Combo1", u"Zindaro Websites"_s, QRect(216, 24, 190, 24));
    makerSites_->setPlaceholderText(u"Choose Site"_s);

    auto *back = pictureButton(this, u"Image68", webPicture(u"back"_s), u"Go back"_s, QRect(418, 20, 28, 28));
    auto *forward = pictureButton(this, u"Image69", webPicture(u"forward"_s), u"Go forward"_s, QRect(450, 20, 28, 28));
    auto *stop = pictureButton(this, u"Image80", webPicture(u"stop"_s), u"Stop"_s, QRect(482, 20, 28, 28));

    address_ = new QLineEdit(this);
    address_->setObjectName(u"Text1"_s);
    address_->setAccessibleName(u"Address"_s);
    address_->setGeometry(kLeft, kTextTop, 400, 24);

    QString failure;
    // On failure this returns nullptr and writes the reason into `failure`.
    view_ = createWebEngineView(this, &failure);
    // The fallback label has no url property and no back, forward or stop slots, so every later
    // call to the view checks this flag first.
    engine_ = view_ != nullptr;
    if (!engine_) {
        auto *notice = new QLabel(this);
        // Plain text, so the failure message is never read as markup.
        notice->setTextFormat(Qt::PlainText);
        notice->setText(u"The web browser cannot start: "_s + failure);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        view_ = notice;
    }
    // Named and placed the same way, whether it is the web view or the notice.
    view_->setObjectName(u"wb1"_s);
    view_->setAccessibleName(u"Web page"_s);
    view_->setGeometry(kLeft, kViewTop, 400, 300);

    // The keyboard order, as the controls read: the lists, back, forward and stop, the address box,
    // the page.
    setTabOrder(organiserSites_, makerSites_);
    setTabOrder(makerSites_, back);
    setTabOrder(back, forward);
    setTabOrder(forward, stop);
    setTabOrder(stop, address_);
    setTabOrder(address_, view_);

    // Back, forward and stop without a page to go to do nothing.
    connect(back, &PictureButton::clicked, this, [this] { command("back"); });
    connect(forward, &PictureButton::clicked, this, [this] { command("forward"); });
    connect(stop, &PictureButton::clicked, this, [this] { command("stop"); });
    // Enter in the address box goes to whatever has been typed there.
    connect(address_, &QLineEdit::returnPressed, this, [this] { navigate(address_->text()); });
    // The list positions match the presets vectors, which open() fills in the same order.
    connect(makerSites_, &QComboBox::activated, this, [this](int position) { presetChosen(makerPresets_, position); });
    connect(organiserSites_, &QComboBox::activated, this,
            [this](int position) { presetChosen(organiserPresets_, position); });
}

void WebBrowserScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as restoring from minimised, do not count; opened_ keeps the lists
    // from being filled twice. Without a request, the address is empty.
    if (!event->spontaneous() && !opened_) {
        opened_ = true;
        open(request_ ? QString(request_->address) : QString());
    }
}

void WebBrowserScreen::open(const QString &address)
{
    // The icon is the menu's own when a menu exists, otherwise the shell's icon picture.
    if (const auto *menu = dynamic_cast<const QWidget *>(context_.menu))
        setWindowIcon(menu->windowIcon());
    else
        setWindowIcon(shellPicture(u"icon"));

    navigate(address);
    address_->setText(address);

    // The presets are kept in members so that a later list position can be mapped back to its
    // address.
    makerPresets_ = sites_.makerPresets();
    organiserPresets_ = sites_.organiserPresets();
    for (const WebPreset &preset : makerPresets_)
        makerSites_->addItem(preset.itemText);
    for (const WebPreset &preset : organiserPresets_)
        organiserSites_->addItem(preset.itemText);
}

void WebBrowserScreen::navigate(const QString &address)
{
    if (engine_)
        view_->setProperty("url", QUrl::fromUserInput(address));
}

void WebBrowserScreen::command(const char *slot)
{
    if (engine_)
        QMetaObject::invokeMethod(view_, slot);
}

void WebBrowserScreen::presetChosen(const std::vector<WebPreset> &presets, int position)
{
    // Positions outside the list, including -1 for no selection, do nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= presets.size())
        return;
    const WebPreset &preset = presets[static_cast<std::size_t>(position)];
    navigate(preset.address);
    // The box shows the preset's display text, which may differ from the address actually loaded.
    address_->setText(preset.shown);
}

void WebBrowserScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void WebBrowserScreen::layOut()
{
    // The margins are measured against the outer frame, title bar included; max(0, …) keeps a
    // window smaller than the margins from giving negative sizes.
    const QRect outer = frameGeometry();
    const int width = std::max(0, outer.width() - twipsToPixels(kWidthMarginTwips));
    const int height = std::max(0, outer.height() - twipsToPixels(kHeightMarginTwips));
    // The address box and the frame change only their width; the view changes both width and
    // height.
    address_->resize(width, address_->height());
    frame_->resize(width, frame_->height());
    view_->resize(width, height);
}

} // namespace trophalia
