#pragma once

#include <QString>

namespace trophalia {

// The user's regional settings as text values, in the Windows pattern style the program's date
// rules were written for (a short date such as "M/d/yy" or "dd/MM/yyyy"). Every read looks afresh
// at the current locale environment: LC_ALL, then LC_TIME, then LANG, the first that is set and
// not empty. Without a locale there (unset, "C", "POSIX", or a name no locale data knows) every
// property is the empty text.
class RegionalSettings
{
public:
    QString dateSeparator() const;
    QString decimalSymbol() const;
    QString shortDate() const;
    QString longDate() const;
    QString currencySymbol() const;
    QString country() const;
    QString thousandSeparator() const;
    QString timeSeparator() const;
    QString listSeparator() const;

    // The locale name the environment gives now ("en_GB.UTF-8"), or empty.
    static QString localeName();

private:
    // The value of one key of the regional settings ("sShortDate", "sDecimal", ...); empty when
    // there is none.
    QString lookup(const QString &key) const;
};

} // namespace trophalia
