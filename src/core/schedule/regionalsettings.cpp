/*
 * Answers regional-settings keys from the locale the environment names, using Qt's locale data.
 * Each public getter is one lookup of a fixed key. On every call lookup resolves the locale anew
 * through currentLocale and localeName, so a change in the environment shows at once. When no
 * usable locale is found, or the key is not known, the result is an empty text.
 */
#include "core/schedule/regionalsettings.h"

#include <QLocale>

#include <optional>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

std::optional<QLocale> currentLocale()
{
    const QString name = RegionalSettings::localeName();
    if (name.isEmpty())
        return std::nullopt;
    // "en_GB.UTF-8@euro" names the locale "en_GB".
    QString base = name;
    // The name is cut at the first '.', then at the first '@', so a name with only a modifier also
    // works: "de_DE@euro" gives "de_DE".
    base.truncate(base.indexOf(u'.') >= 0 ? base.indexOf(u'.') : base.size());
    base.truncate(base.indexOf(u'@') >= 0 ? base.indexOf(u'@') : base.size());
    if (base.isEmpty() || base == u"C" || base == u"POSIX")
        return std::nullopt;
    const QLocale locale(base);
    if (locale.language() == QLocale::C)
        return std::nullopt; // unknown to the locale data
    return locale;
}

bool isPatternLetter(QChar ch)
{
    return ch.isLetter();
}

// The first character of a pattern that is neither a pattern letter nor a blank.
QString firstSeparator(const QString &pattern)
{
    // Text between single quotes is literal in a pattern, so each quote toggles a state in which
    // every character is passed over. Any letter counts as a pattern letter, so "dd/MM/yyyy" gives
    // "/" and "yyyy-MM-dd" gives "-". A pattern of only letters, blanks and quoted text gives the
    // empty text.
    bool quoted = false;
    for (QChar ch : pattern) {
        if (ch == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !isPatternLetter(ch) && !ch.isSpace())
            return QString(ch);
    }
    return QString();
}

} // namespace

QString RegionalSettings::localeName()
{
    // The precedence is LC_ALL, then LC_TIME, then LANG. A variable that is set but empty is
    // passed over as if unset.
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString RegionalSettings::lookup(const QString &key) const
{
    const auto locale = currentLocale();
    if (!locale)
        return QString();
    // Each key maps to one QLocale property; the date and time separators are taken out of the
    // short format patterns.
    if (key == u"sDate")
        return firstSeparator(locale->dateFormat(QLocale::ShortFormat));
    if (key == u"sDecimal")
        return locale->decimalPoint();
    if (key == u"sShortDate")
        return locale->dateFormat(QLocale::ShortFormat);
    if (key == u"sLongDate")
        return locale->dateFormat(QLocale::LongFormat);
    if (key == u"sCurrency")
        return locale->currencySymbol(QLocale::CurrencySymbol);
    // Qt gives the territory's name in English, whatever the locale's language.
    if (key == u"sCountry")
        return QLocale::territoryToString(locale->territory());
    if (key == u"sThousand")
        return locale->groupSeparator();
    if (key == u"sTime")
        return firstSeparator(locale->timeFormat(QLocale::ShortFormat));
    if (key == u"sList")
        // Lists are separated by a semicolon where the comma is the decimal symbol.
        return locale->decimalPoint() == u"," ? u";"_s : u","_s;
    return QString();
}

QString RegionalSettings::dateSeparator() const
{
    return lookup(u"sDate"_s);
}

QString RegionalSettings::decimalSymbol() const
{
    return lookup(u"sDecimal"_s);
}

QString RegionalSettings::shortDate() const
{
    return lookup(u"sShortDate"_s);
}

QString RegionalSettings::longDate() const
{
    return lookup(u"sLongDate"_s);
}

QString RegionalSettings::currencySymbol() const
{
    return lookup(u"sCurrency"_s);
}

QString RegionalSettings::country() const
{
    return lookup(u"sCountry"_s);
}

QString RegionalSettings::thousandSeparator() const
{
    return lookup(u"sThousand"_s);
}

QString RegionalSettings::timeSeparator() const
{
    return lookup(u"sTime"_s);
}

QString RegionalSettings::listSeparator() const
{
    return lookup(u"sList"_s);
}

} // namespace trophalia
