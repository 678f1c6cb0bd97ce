/*
 * Locates and reads one host city's stadium content under stadiums\<city>\. The city name is
 * trimmed of trailing blanks to build the folder name and is checked to name a single folder
 * before the folder is looked up. read then fills the match lines, stadium name, capacity and home
 * team from matches.txt, and the text from texto.txt.
 */
#include "core/info/stadiumpage.h"

#include "core/info/textfilelines.h"
#include "core/tournament/fieldreader.h"

namespace trophalia {

using namespace Qt::StringLiterals;

const std::array<HostCity, 5> &hostCities()
{
    static const std::array<HostCity, 5> cities = {{
        {u"Hanover", u"Image1", u"Shape3"},
        {u"Leipzig", u"Image10", u"Shape9"},
        {u"Nuremberg", u"Image2", u"Shape1"},
        {u"Cologne", u"Image6", u"Shape5"},
        {u"Frankfurt", u"Image7", u"Shape6"},
    }};
    return cities;
}

QString StadiumPage::folderName(QStringView city)
{
    QStringView name = city;
    // Only trailing spaces and tabs are removed: "Leipzig  " gives "stadiums\Leipzig", while
    // leading blanks stay.
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'\t'))
        name.chop(1);
    return u"stadiums\\"_s + name.toString();
}

QString StadiumPage::fileName(QStringView city, QStringView file)
{
    return folderName(city) + u'\\' + file.toString();
}

void StadiumPage::parseMatches(QByteArrayView bytes)
{
    // The pointers give the order of the fields in matches.txt. index cycles through them, so a
    // ninth field overwrites the first match line again.
    std::array<QString *, kFields> fields = {&matches[0], &matches[1], &matches[2], &matches[3],
                                             &matches[4], &name,       &capacity,   &team};
    FieldReader reader(bytes, FieldSyntax::Rosters);
    int index = 0;
    while (auto field = reader.next()) {
        *fields[index] = std::move(*field);
        index = (index + 1) % kFields;
    }
}

bool StadiumPage::namesOneFolder(QStringView city)
{
    // mid(9) drops the nine characters of "stadiums\", leaving the trimmed city name to check.
    const QString name = folderName(city).mid(9);
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') && !name.contains(u'/');
}

QString StadiumPage::movieName(QStringView city)
{
    return namesOneFolder(city) ? fileName(city, u"movie.swf") : QString();
}

StadiumPage StadiumPage::read(const AppFolder &folder, QStringView city)
{
    StadiumPage page;
    page.city = city.toString();
    // The name check runs first, so a city such as ".." or one holding a separator is never looked
    // up on disk.
    page.found = namesOneFolder(city) && folder.find(folderName(city)).has_value();
    if (!page.found)
        return page;
    // A missing matches.txt leaves the match fields empty, but the text is still read.
    if (const auto bytes = folder.readFile(fileName(city, u"matches.txt")))
        page.parseMatches(*bytes);
    page.text = joinedTextFile(folder, fileName(city, u"texto.txt"));
    return page;
}

} // namespace trophalia
