#pragma once

#include "core/web/websites.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

#include <array>
#include <functional>

class QLabel;

namespace trophalia {

class PictureButton;
struct ScreenContext;

// The banner panel (Form32): a small plate under the main menu showing one of six banners, drawn
// at random when the panel opens; a click on the banner opens its site in the desktop's web
// browser. It is a picture, never a web page: the browser engine does not start for it.
class BannerPanel : public ShapedWindow
{
    Q_OBJECT

public:
    // A uniform random number in [0, 1).
    using Random = std::function<double()>;

    // Places itself under the main menu and draws its banner. `random` defaults to a generator
    // seeded from the clock.
    explicit BannerPanel(ScreenContext &context, Random random = {}, QWidget *parent = nullptr);

    // The banner for the random number r: the integer part of r x 7, where 0 counts as 1, so
    // banner 1 comes twice as often as each of 2 to 6.
    static int bannerNumberFor(double r);

    // The banner drawn at opening, kept as decimal text for the panel's lifetime.
    const QString &banner() const { return banner_; }
    // The address a click on the banner opens.
    QString bannerAddress() const;

private:
    void place();
    void openBannerSite();

    ScreenContext &context_;
    WebSites sites_;
    QString banner_;
    PictureButton *bannerButton_ = nullptr;
    std::array<QLabel *, WebSites::kBanners> store_{}; // Picture2 to Picture7: the six banners, never shown
};

} // namespace trophalia
