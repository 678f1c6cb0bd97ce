#include "gui/web/webbrowserscreen.h"

#include "gui/web/webengineloader.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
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

constexpr int kLeft = 8;
constexpr int kTextTop = 56;
constexpr int kViewTop = 84;

QPixmap webPicture(const QString &name)
{
    return QPixmap(u":/web/"_s + name + u".png"_s);
}

} // namespace

WebBrowserScreen::WebBrowserScreen(ScreenContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), sites_(context.settings)
{
    setObjectName(u"Form20"_s);
    setWindowTitle(u"TROPHALIA CENTER"_s);
    buildControls();
    resize(820, 620);
    setMinimumSize(480, 240);
}

void WebBrowserScreen::buildControls()
{
    shape1_ = new QFrame(this);
    shape1_->setObjectName(u"Shape1"_s);
    shape1_->setFrameShape(QFrame::StyledPanel);
    shape1_->setGeometry(kLeft, 4, 400, 48);

    caption(this, u"Label1", u"Trophalia Websites"_s, QRect(16, 7, 190, 16), Qt::AlignLeft | Qt::AlignVCenter);
    combo2_ = dropDown(this, u"Combo2", u"Trophalia Websites"_s, QRect(16, 24, 190, 24));
    combo2_->setPlaceholderText(u"Choose Site"_s);

    caption(this, u"Label5", u"Zindaro Websites"_s, QRect(216, 7, 190, 16), Qt::AlignLeft | Qt::AlignVCenter);
    combo1_ = dropDown(this, u"Combo1", u"Zindaro Websites"_s, QRect(216, 24, 190, 24));
    combo1_->setPlaceholderText(u"Choose Site"_s);

    auto *back = pictureButton(this, u"Image68", webPicture(u"back"_s), u"Go back"_s, QRect(418, 20, 28, 28));
    auto *forward = pictureButton(this, u"Image69", webPicture(u"forward"_s), u"Go forward"_s, QRect(450, 20, 28, 28));
    auto *stop = pictureButton(this, u"Image80", webPicture(u"stop"_s), u"Stop"_s, QRect(482, 20, 28, 28));

    text1_ = new QLineEdit(this);
    text1_->setObjectName(u"Text1"_s);
    text1_->setAccessibleName(u"Address"_s);
    text1_->setGeometry(kLeft, kTextTop, 400, 24);

    QString failure;
    wb1_ = createWebEngineView(this, &failure);
    engine_ = wb1_ != nullptr;
    if (!engine_) {
        auto *notice = new QLabel(u"The web browser cannot start: "_s + failure, this);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        wb1_ = notice;
    }
    wb1_->setObjectName(u"wb1"_s);
    wb1_->setAccessibleName(u"Web page"_s);
    wb1_->setGeometry(kLeft, kViewTop, 400, 300);

    // The keyboard order: the lists, the address box, the page.
    setTabOrder(combo2_, combo1_);
    setTabOrder(combo1_, text1_);
    setTabOrder(text1_, wb1_);

    // Back, forward and stop without a page to go to do nothing.
    connect(back, &PictureButton::clicked, this, [this] { command("back"); });
    connect(forward, &PictureButton::clicked, this, [this] { command("forward"); });
    connect(stop, &PictureButton::clicked, this, [this] { command("stop"); });
    connect(text1_, &QLineEdit::returnPressed, this, [this] { navigate(text1_->text()); });
    connect(combo1_, &QComboBox::activated, this, [this](int position) { presetChosen(makerPresets_, position); });
    connect(combo2_, &QComboBox::activated, this,
            [this](int position) { presetChosen(organiserPresets_, position); });
}

void WebBrowserScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !opened_) {
        opened_ = true;
        open();
    }
}

void WebBrowserScreen::open()
{
    if (const auto *menu = dynamic_cast<const QWidget *>(context_.menu))
        setWindowIcon(menu->windowIcon());
    else
        setWindowIcon(shellPicture(u"icon"));

    navigate(greaturl_);
    text1_->setText(greaturl_);

    makerPresets_ = sites_.makerPresets();
    organiserPresets_ = sites_.organiserPresets();
    for (const WebPreset &preset : makerPresets_)
        combo1_->addItem(preset.itemText);
    for (const WebPreset &preset : organiserPresets_)
        combo2_->addItem(preset.itemText);
}

void WebBrowserScreen::navigate(const QString &address)
{
    if (engine_)
        wb1_->setProperty("url", QUrl::fromUserInput(address));
}

void WebBrowserScreen::command(const char *slot)
{
    if (engine_)
        QMetaObject::invokeMethod(wb1_, slot);
}

void WebBrowserScreen::presetChosen(const std::vector<WebPreset> &presets, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= presets.size())
        return;
    const WebPreset &preset = presets[static_cast<std::size_t>(position)];
    navigate(preset.address);
    text1_->setText(preset.shown);
}

void WebBrowserScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void WebBrowserScreen::layOut()
{
    const QRect outer = frameGeometry();
    const int width = std::max(0, outer.width() - twipsToPixels(kWidthMarginTwips));
    const int height = std::max(0, outer.height() - twipsToPixels(kHeightMarginTwips));
    text1_->resize(width, text1_->height());
    shape1_->resize(width, shape1_->height());
    wb1_->resize(width, height);
}

} // namespace trophalia
