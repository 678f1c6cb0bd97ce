#include "core/web/websites.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// One row per site; key is the settings key of the address, and key plus "Name" is the settings
// key of the list name when nameStored is set.
struct Entry
{
    WebSite site;
    QLatin1StringView key;
    QLatin1StringView address;
    QLatin1StringView name;
    bool nameStored; // the list name is the distributor's too
};

// The .example names resolve nowhere: a distributor points them at real sites.
constexpr Entry kEntries[] = {
    {WebSite::Zindaro, QLatin1StringView("Zindaro"), QLatin1StringView("www.zindaro.example"),
     QLatin1StringView("Zindaro"), false},
    {WebSite::DownloadZone, QLatin1StringView("DownloadZone"), QLatin1StringView("downloads.zindaro.example"),
     QLatin1StringView("Zindaro Download Zone"), false},
    {WebSite::Sister, QLatin1StringView("Sister"), QLatin1StringView("www.ririzo.example"),
     QLatin1StringView("Ririzo Games"), true},
    {WebSite::FirstSubSite, QLatin1StringView("FirstSubSite"), QLatin1StringView("http://skins.zindaro.example/"),
     QLatin1StringView("Zindaro Skins"), true},
    {WebSite::SecondSubSite, QLatin1StringView("SecondSubSite"), QLatin1StringView("http://patches.zindaro.example/"),
     QLatin1StringView("Zindaro Patches"), true},
    {WebSite::Forums, QLatin1StringView("Forums"), QLatin1StringView("http://forums.zindaro.example/"),
     QLatin1StringView("Forums"), false},
    {WebSite::Organiser, QLatin1StringView("Organiser"), QLatin1StringView("http://www.trophalia.example/"),
     QLatin1StringView("Fifa World Cup Website"), false},
};

const Entry &entry(WebSite site)
{
    for (const Entry &e : kEntries) {
        if (e.site == site)
            return e;
    }
    // A site missing from the table gets the first row, so the lookup always returns a row.
    return kEntries[0];
}

} // namespace

WebSites::WebSites(SettingsStore store) : store_(std::move(store)) {}

QString WebSites::stored(const QString &key, const QString &fallback) const
{
    const QString value = store_.get(QString(kSection), key);
    // An absent key and an empty value look the same here, so neither can blank out a built-in
    // value.
    return value.isEmpty() ? fallback : value;
}

bool WebSites::overridden(WebSite site) const
{
    return !store_.get(QString(kSection), settingsKey(site)).isEmpty();
}

QString WebSites::address(WebSite site) const
{
    return stored(settingsKey(site), builtInAddress(site));
}

QString WebSites::name(WebSite site) const
{
    const Entry &e = entry(site);
    if (!e.nameStored)
        return QString(e.name);
    // For example, Sister reads "SisterName" and falls back to "Ririzo Games"; Zindaro skips the
    // store and keeps its built-in name.
    return stored(QString(e.key) + u"Name"_s, QString(e.name));
}

QString WebSites::builtInAddress(WebSite site)
{
    return QString(entry(site).address);
}

QString WebSites::settingsKey(WebSite site)
{
    return QString(entry(site).key);
}

std::vector<WebPreset> WebSites::makerPresets() const
{
    std::vector<WebPreset> presets;
    for (WebSite site : {WebSite::Zindaro, WebSite::DownloadZone, WebSite::Sister, WebSite::FirstSubSite,
                         WebSite::SecondSubSite, WebSite::Forums}) {
        const QString at = address(site);
        // The maker's sites navigate to and show the same text.
        presets.push_back({name(site), at, at});
    }
    return presets;
}

std::vector<WebPreset> WebSites::organiserPresets() const
{
    const QString at = address(WebSite::Organiser);
    const QString shown = at.startsWith(u"http://"_s) ? at.mid(7) : at;
    return {{name(WebSite::Organiser), at, shown}};
}

WebSite WebSites::bannerSite(int banner)
{
    switch (banner) {
    case 2:
        return WebSite::FirstSubSite;
    case 3:
        return WebSite::SecondSubSite;
    case 4:
        return WebSite::Forums;
    case 5:
        return WebSite::DownloadZone;
    case 6:
        return WebSite::Sister;
    // Banner 1, and any number other than 2 to 6, opens the main site.
    default:
        return WebSite::Zindaro;
    }
}

QString WebSites::openedAddress(const QString &address)
{
    if (address.left(7) == u"http://"_s)
        return address;
    return u"http://"_s + address;
}

} // namespace trophalia
