/*
 * Builds the banner plate as a tool window that does not take the focus. The plate picture gives
 * its background, outline, fixed size and mask. Six labels hold the banner pictures hidden, as a
 * store. The constructor draws a banner number, builds the clickable button from that stored
 * picture and the site's name, and moves the plate under the main menu's outer frame. A click
 * opens the banner's site address, read from WebSites, in the desktop browser.
 */
#include "gui/web/bannerpanel.h"

#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/clockseededrandom.h"
#include "gui/widgets/desktop.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/twips.h"

#include <QBitmap>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Below the main menu's bottom edge and in from its left edge.
constexpr int kGapTwips = 20;
constexpr int kIndentTwips = 900;
// The banner button's place on the plate.
constexpr QRect kBannerRect(10, 8, 360, 48);

} // namespace

BannerPanel::BannerPanel(ScreenContext &context, Random random, QWidget *parent)
    : ShapedWindow(parent), context_(context), sites_(context.settings)
{
    setObjectName(Windows::BannerPanel.toString());
    setWindowTitle(u"Trophalia"_s);
    // A plate that belongs to the menu: no task bar entry, and opening it leaves the focus where
    // it was.
    setWindowFlag(Qt::Tool);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QPixmap plate(u":/web/bannerpanel.png"_s);
    setBackgroundPicture(plate);
    setOutlinePicture(plate);
    setFixedSize(plate.size());
    setMask(plate.createMaskFromColor(Qt::black, Qt::MaskInColor));

    // Label i holds banner i + 1 and is named Picture(i + 2), which leaves the name Picture1 to
    // the banner button.
    for (std::size_t i = 0; i < store_.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto *stored = new QLabel(this);
        stored->setObjectName(u"Picture"_s + QString::number(number + 1));
        stored->setPixmap(QPixmap(u":/web/banner"_s + QString::number(number) + u".png"_s));
        stored->setAccessibleName(u"Banner "_s + QString::number(number));
        stored->hide();
        store_[i] = stored;
    }

    place();
    // A supplied generator makes the draw repeatable; without one, the clock seeds it.
    const int number = bannerNumberFor(random ? random() : clockSeededRandom());
    banner_ = QString::number(number);
    const QString site = sites_.name(WebSites::bannerSite(number));
    // The number is 1 to 6, so the store index is 0 to 5.
    bannerButton_ = pictureButton(this, u"Picture1", store_[static_cast<std::size_t>(number - 1)]->pixmap(),
                                   webAddressFor(bannerAddress()), kBannerRect, u"Banner: "_s + site);
    connect(bannerButton_, &PictureButton::clicked, this, &BannerPanel::openBannerSite);
    // The plate has no close button; Escape closes it as the desktop would.
    onEscape(this, [this] { close(); });
}

int BannerPanel::bannerNumberFor(double r)
{
    // Example: r = 0.1 gives 0, which becomes 1; r = 0.5 gives 3; r = 0.99 gives 6. The clamp
    // keeps r of 1 or more at 6, and negative r at 0, so at 1.
    const int n = std::clamp(static_cast<int>(r * 7), 0, 6);
    return n == 0 ? 1 : n;
}

QString BannerPanel::bannerAddress() const
{
    // The number is read back from its decimal text.
    return sites_.address(WebSites::bannerSite(banner_.toInt()));
}

void BannerPanel::place()
{
    const auto *menu = dynamic_cast<const QWidget *>(context_.menu);
    // Without a main menu, the plate stays where it is.
    if (menu == nullptr)
        return;
    // The outer frame includes the title bar, so the plate sits below the menu's whole window.
    // Example: a top of 100 and an outer height of 500 put the plate at 600 plus the gap in
    // pixels.
    const QRect outer = menu->frameGeometry();
    move(outer.left() + twipsToPixels(kIndentTwips), outer.top() + outer.height() + twipsToPixels(kGapTwips));
}

void BannerPanel::openBannerSite()
{
    // Opens the address in the desktop's browser, not in the program's web browser.
    openWebAddress(bannerAddress());
}

} // namespace trophalia
