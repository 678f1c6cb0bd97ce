#pragma once

#include "core/content/appfolder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace trophalia {

// A host city as the stadium map shows it: its city button and its marker.
struct HostCity
{
    QStringView city;   // the StadiumCity, which names the folder stadiums\<city>\ (Image1, ...)
    QStringView button; // objectName of the city button
    QStringView marker; // objectName of its marker
};

// The map's five cities, in the map's control order (the order the markers blink in).
const std::array<HostCity, 5> &hostCities();

// One stadium's page, from its folder stadiums\<StadiumCity>\ (matches.txt, texto.txt).
//
// matches.txt holds eight fields: five match lines, the stadium's name, its capacity and its home
// team. A file with more fields is read eight at a time to its end, each further group replacing
// the previous one; a last group cut short replaces only the fields it holds. Fields the file
// does not give (a missing folder or file included) are empty.
struct StadiumPage
{
    static constexpr int kFields = 8;

    QString city;
    std::array<QString, 5> matches;
    QString name;
    QString capacity;
    QString team;
    QString text; // texto.txt, its lines joined without separators
    bool found = false; // whether the city has a folder

    // The built name of the city's folder, "stadiums\<city>". Letter case does not matter, and
    // trailing blanks of the city are dropped, as the content's names are matched on disk.
    static QString folderName(QStringView city);
    // The built name of a file of the city's folder: "movie.swf", "matches.txt", ...
    static QString fileName(QStringView city, QStringView file);
    // Whether the city names one folder of stadiums\ (not empty, no separator, not "." or "..");
    // any other city has no folder.
    static bool namesOneFolder(QStringView city);
    // The built name of the city's animation, movie.swf; empty for a city without a folder name.
    static QString movieName(QStringView city);

    // Fills the matches, name, capacity and team from the bytes of matches.txt.
    void parseMatches(QByteArrayView bytes);

    static StadiumPage read(const AppFolder &folder, QStringView city);
};

} // namespace trophalia
