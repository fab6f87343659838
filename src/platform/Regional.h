#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

// The regional formats every stored date and every shown amount goes through. They
// belong to the database file: the start-up reads them from it (UseFormats); until
// then they follow the machine's locale.
namespace Regional {

struct Formats {
    // The locale whose digits, grouping, names of days and months and AM/PM texts go
    // with the formats below ("en_US").
    QString region;
    // Qt format letters: "M/d/yyyy", "h:mm:ss AP".
    QString shortDate;
    QString longTime;
    QString decimalSeparator;
    // The positive and the negative currency form, separated by ';', with '#' where
    // the amount goes: "$#;($#)", "# €;-# €".
    QString currencyFormat;

    bool operator==(const Formats&) const = default;
};

// The formats of a locale (the C/POSIX locale counts as en_US): its short date with a
// two-digit year widened to four, its long time without the time zone.
Formats FormatsOf(const QLocale& locale);
// As versions before the formats were recorded derived them (the long time kept what
// stood around its time zone, "H:mm:ss ( )"): what the files they wrote hold.
Formats EarlierFormatsOf(const QLocale& locale);
// Those of the machine's locale (the default locale).
Formats MachineFormats();
// The distinct formats of every locale Qt knows, in both derivations above.
const std::vector<Formats>& KnownLocaleFormats();

// The region in words: "English (United States)", "Serbian (Latin, Serbia)".
QString RegionDisplayName(const QString& region);

// Why `formats` cannot serve, or an empty text when they can.
QString FormatsProblem(const Formats& formats);

// Everything uses `formats` from now on (usable ones; see FormatsProblem).
void UseFormats(const Formats& formats);
// Back to the machine's locale, as before a file was opened.
void FollowMachine();
// Whether UseFormats set the formats in use.
bool UsesFileFormats();
Formats CurrentFormats();

// The locale of the formats in use.
QLocale Locale();
QString ShortDateFormat();
QString LongTimeFormat();

QString FormatShortDate(const QDate& date);
QString FormatLongTime(const QTime& time);
// Short date, a blank, long time.
QString FormatDateTime(const QDateTime& moment);
// Planner form: the short date, then a blank and the long time unless the time is midnight.
QString FormatActivityDateTime(const QDateTime& moment);
QString FormatActivityDateTime(const QDateTime& moment, const Formats& formats);

// Invalid date when the text is not a short date.
QDate ParseShortDate(const QString& text);
QDate ParseShortDate(const QString& text, const Formats& formats);
// Accepts the short date alone (midnight) or followed by a blank and the long time.
// Stored date-time texts are wall-clock times without a zone: the result is that
// wall-clock time held in UTC, so a time inside a local daylight-saving gap still reads
// and days step without a zone shift. Compare it only with values made by WallClock().
QDateTime ParseDateTime(const QString& text);
QDateTime ParseDateTime(const QString& text, const Formats& formats);
// A wall-clock date and time as ParseDateTime gives it.
QDateTime WallClock(const QDate& date, const QTime& time = QTime(0, 0));

// Money: the amount in ten-thousandths, ties to the even neighbour.
qint64 ToTenThousandths(double amount);
// Money shown: four decimals (ties to even), then two decimals with a third decimal
// of 5 or more rounding the magnitude up.
qint64 ToCents(double amount);
double RoundForDisplay(double amount);
// Currency text in the currency form, with two decimals ("$1,234.50").
QString CurrencyText(double amount);
// Reads a currency text as CurrencyText writes it back into cents. Empty when the
// text is anything else (another symbol or form, other separators, more than two
// decimals, stray characters, beyond 64 bits of cents).
std::optional<qint64> ParseCurrencyCents(const QString& text);
std::optional<qint64> ParseCurrencyCents(const QString& text, const Formats& formats);

// The decimal separator of typed amounts.
QChar DecimalSeparator();
// Whether `c` is typed as a decimal separator: the regional one, a point or a comma.
// Amount fields hold no group separators, so either key means the decimal one.
bool IsDecimalKey(QChar c);

} // namespace Regional
