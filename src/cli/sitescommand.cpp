// trophalia-cli sites: where the program's links lead, with the settings file's overrides: the
// web links browser's preset lists and the banner panel's banners.
#include "cli/cli.h"

#include "cli/columns.h"
#include "core/web/websites.h"

#include <QJsonArray>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// These are the sites, in this order, for both the JSON "sites" array and the text table; banners
// find their sites through WebSites::bannerSite instead.
constexpr WebSite kSites[] = {WebSite::Zindaro,       WebSite::DownloadZone, WebSite::Sister, WebSite::FirstSubSite,
                              WebSite::SecondSubSite, WebSite::Forums,       WebSite::Organiser};

// Numbers each preset from 0 by its place in the vector, so "position" follows the list order.
QJsonArray presetsJson(const std::vector<WebPreset> &presets)
{
    QJsonArray list;
    int position = 0;
    for (const WebPreset &preset : presets) {
        list.append(QJsonObject{{u"position"_s, position++},
                                {u"itemText"_s, preset.itemText},
                                {u"address"_s, preset.address},
                                {u"shown"_s, preset.shown}});
    }
    return list;
}

// This is the text form of presetsJson, with the same 0-based numbering; the last column stays
// blank unless the address box shows something other than the address.
QString presetsText(const std::vector<WebPreset> &presets)
{
    QList<QStringList> lines;
    int position = 0;
    for (const WebPreset &preset : presets) {
        lines << QStringList{u"  "_s + QString::number(position++), preset.itemText, preset.address,
                             preset.shown == preset.address ? QString() : u"(address box: "_s + preset.shown + u")"_s};
    }
    return columns(lines);
}

} // namespace

int Cli::sites()
{
    // Takes no words after the command and no player options; anything else prints the usage line
    // and touches no settings.
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || playerOptionsGiven())
        return usage(u"usage: sites [--json]"_s);
    // The addresses already carry the settings file's overrides, and the section is printed so
    // people know where those overrides live.
    const WebSites sites(store_);
    const QString section(WebSites::kSection);
    // The browser's first page: the main menu hands it the main site's address.
    const QString opensOn = sites.address(WebSite::Zindaro);

    if (args_.json) {
        QJsonArray list;
        for (WebSite site : kSites) {
            list.append(QJsonObject{{u"key"_s, WebSites::settingsKey(site)},
                                    {u"name"_s, sites.name(site)},
                                    {u"address"_s, sites.address(site)},
                                    {u"builtInAddress"_s, WebSites::builtInAddress(site)},
                                    {u"fromSettings"_s, sites.overridden(site)}});
        }
        QJsonArray banners;
        // Banners count from 1 to WebSites::kBanners, but each picture name is one ahead: banner 1
        // is Picture2, banner 3 is Picture4.
        for (int number = 1; number <= WebSites::kBanners; ++number) {
            const WebSite site = WebSites::bannerSite(number);
            // "address" is the site's configured address, and "opened" is what
            // WebSites::openedAddress turns it into, which is what the banner really opens.
            banners.append(QJsonObject{{u"number"_s, number},
                                       {u"picture"_s, u"Picture"_s + QString::number(number + 1)},
                                       {u"site"_s, WebSites::settingsKey(site)},
                                       {u"address"_s, sites.address(site)},
                                       {u"opened"_s, WebSites::openedAddress(sites.address(site))}});
        }
        printJson({{u"section"_s, section},
                   {u"sites"_s, list},
                   {u"browser"_s,
                    QJsonObject{{u"opensOn"_s, opensOn},
                                {u"makerList"_s, presetsJson(sites.makerPresets())},
                                {u"organiserList"_s, presetsJson(sites.organiserPresets())}}},
                   {u"banners"_s, banners}});
        // Returns before any text is written, so the JSON output is the one object alone.
        return Done;
    }

    // The header row goes through columns() with the rows below it, so every column lines up with
    // its title.
    QList<QStringList> lines = {{u"Key"_s, u"Name"_s, u"Address"_s, u"From"_s}};
    for (WebSite site : kSites) {
        lines << QStringList{WebSites::settingsKey(site), sites.name(site), sites.address(site),
                             sites.overridden(site) ? u"settings ["_s + section + u"]"_s : u"built-in"_s};
    }
    // The banner odds line is fixed text; it is not worked out from kBanners.
    out_ << columns(lines) << "\n"
         << "Web browser (TROPHALIA CENTER) opens on: " << opensOn << "\n"
         << "\"Zindaro Websites\" list:\n"
         << presetsText(sites.makerPresets()) << "\"Trophalia Websites\" list:\n"
         << presetsText(sites.organiserPresets()) << "\n"
         << "Banners (banner 1 shows in 2 of 7 openings, each other in 1 of 7):\n";
    QList<QStringList> banners;
    // The text rows show only the opened address, while the JSON also gives the configured one.
    for (int number = 1; number <= WebSites::kBanners; ++number) {
        const WebSite site = WebSites::bannerSite(number);
        banners << QStringList{u"  "_s + QString::number(number), WebSites::settingsKey(site),
                               u"opens "_s + WebSites::openedAddress(sites.address(site))};
    }
    out_ << columns(banners);
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
