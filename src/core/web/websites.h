#pragma once

#include "core/settings/settingsstore.h"

#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace trophalia {

// The web sites the program links to: the maker's sites, its sister site and the tournament
// organiser's site.
enum class WebSite {
    Zindaro,       // the maker's main site
    DownloadZone,  // the maker's second site
    Sister,        // the maker's sister site
    FirstSubSite,  // the maker's first sub-site
    SecondSubSite, // the maker's second sub-site
    Forums,        // the maker's forum site
    Organiser,     // the tournament organiser's site
};

// One entry of the web links browser's preset lists: the list text, the address the view is sent
// to, and the text the address box shows.
struct WebPreset
{
    QString itemText;
    QString address;
    QString shown;
};

// Where the program's links lead. Every address has a built-in value; a distributor points it
// elsewhere in the settings file, section "Websites" (key per site: Zindaro, DownloadZone, Sister,
// FirstSubSite, SecondSubSite, Forums, Organiser; and the list names of the sister site and the
// sub-sites: SisterName, FirstSubSiteName, SecondSubSiteName). A value is used as written; an
// empty one counts as absent. The banner and the menu's links put "http://" before anything that
// does not start with exactly that, so an override is a host name or an http:// address.
//
// The built-in addresses keep the forms the windows expect: the main, second and sister sites as
// host names without "http://", the sub-sites, the forums and the organiser as full addresses.
class WebSites
{
public:
    static constexpr QLatin1StringView kSection{"Websites"};

    explicit WebSites(SettingsStore store);

    QString address(WebSite site) const;
    // Whether the settings file points the site elsewhere (a value that is not empty).
    bool overridden(WebSite site) const;
    // The name the browser's list shows for the site.
    QString name(WebSite site) const;

    static QString builtInAddress(WebSite site);
    static QString settingsKey(WebSite site);

    // The maker's sites in the order of the browser's "Zindaro Websites" list (positions 0 to 5),
    // each navigated to and shown exactly as stored.
    std::vector<WebPreset> makerPresets() const;
    // The "Trophalia Websites" list: the organiser's site, navigated to as stored and shown
    // without a leading "http://".
    std::vector<WebPreset> organiserPresets() const;

    // The site a banner (1 to kBanners) of the banner panel opens; the main site for any other
    // number.
    static constexpr int kBanners = 6;
    static WebSite bannerSite(int banner);

    // The address as the desktop is asked to open it: "http://" put in front unless its first seven
    // characters are exactly "http://" (letter case counts, so "HTTP://x" gets a second prefix).
    static QString openedAddress(const QString &address);

private:
    QString stored(const QString &key, const QString &fallback) const;

    SettingsStore store_;
};

} // namespace trophalia
