#include "platform/Regional.h"

#include "platform/RegionalState.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>

// Money amounts as the totals round them and as the user reads them. An amount can be
// far beyond what a 64-bit count of cents holds (a price field takes ten characters),
// so the text is built from the exact decimal digits of the rounded amount.
namespace Regional {

namespace {

// Ties to even, whatever rounding mode the caller left behind.
double nearestEven(double value)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

// The exact decimal digits of a non-negative double rounded to `decimals` places
// (ties to even), without the decimal point.
QByteArray decimalDigits(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    QByteArray digits(buffer, int(result.ptr - buffer));
    digits.replace('.', QByteArray());
    return digits;
}

// Adds one to a string of decimal digits.
void incrementDigits(QByteArray& digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

// The magnitude rounded to cents, as decimal digits (at least three: "005" is 5 cents).
QByteArray centDigits(double amount)
{
    const double magnitude = std::fabs(amount);
    // Below 2^53 ten-thousandths the scaled amount is held to the unit, and rounding it
    // is the rule the totals have always used (0.00495 scales to the tie 49.5). Above,
    // the product would be off by more than a ten-thousandth: round the exact value.
    constexpr double exactScaledLimit = 9007199254740992.0; // 2^53
    const double scaled = magnitude * 10000.0;
    QByteArray digits = scaled < exactScaledLimit ? decimalDigits(nearestEven(scaled), 0)
                                                  : decimalDigits(magnitude, 4);
    while (digits.size() < 5)
        digits.prepend('0');
    // Two decimals from four: a third decimal of 5 or more rounds the magnitude up.
    const bool up = digits.at(digits.size() - 2) >= '5';
    digits.chop(2);
    if (up)
        incrementDigits(digits);
    return digits;
}

// The whole part in the locale's digits and grouping.
QString wholeText(const QLocale& locale, const QByteArray& digits)
{
    bool fits = false;
    const qulonglong value = digits.toULongLong(&fits);
    if (fits)
        return locale.toString(value);
    // Beyond 64 bits: groups of three, as every locale groups that far out.
    const QString plain = QString::fromLatin1(digits);
    QString text;
    const qsizetype lead = plain.size() % 3 == 0 ? 3 : plain.size() % 3;
    text += plain.left(lead);
    for (qsizetype i = lead; i < plain.size(); i += 3)
        text += locale.groupSeparator() + plain.mid(i, 3);
    return text;
}

} // namespace

qint64 ToTenThousandths(double amount)
{
    if (std::isnan(amount))
        return 0;
    const double scaled = nearestEven(amount * 10000.0);
    // Saturate instead of casting out of range (undefined behaviour).
    constexpr double limit = 9223372036854774784.0; // largest double below 2^63
    if (scaled >= limit)
        return std::numeric_limits<qint64>::max();
    if (scaled <= -limit)
        return -std::numeric_limits<qint64>::max();
    return static_cast<qint64>(scaled);
}

qint64 ToCents(double amount)
{
    const qint64 fixed = ToTenThousandths(amount);
    const qint64 magnitude = fixed < 0 ? -fixed : fixed;
    qint64 cents = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++cents;
    return fixed < 0 ? -cents : cents;
}

double RoundForDisplay(double amount)
{
    return double(ToCents(amount)) / 100.0;
}

namespace {

// The positive or the negative currency form, '#' standing for the amount.
QString currencyForm(const Formats& formats, bool negative)
{
    const QStringList forms = formats.currencyFormat.split(QLatin1Char(';'));
    if (forms.size() != 2)
        return negative ? QStringLiteral("-#") : QStringLiteral("#");
    return forms.at(negative ? 1 : 0);
}

// The currency text of a magnitude given as whole digits and two cent digits.
QString currencyTextOf(const Formats& formats, const QLocale& locale, bool negative,
                       const QByteArray& whole, const QByteArray& cents)
{
    // The zero digit may take two UTF-16 units, so it pads as a text.
    const int centValue = cents.toInt();
    const QString number = wholeText(locale, whole) + formats.decimalSeparator
        + (centValue < 10 ? locale.zeroDigit() : QString()) + locale.toString(centValue);
    QString text = currencyForm(formats, negative);
    return text.replace(text.indexOf(QLatin1Char('#')), 1, number);
}

QString currencyText(double amount, const Formats& formats, const QLocale& locale)
{
    if (!std::isfinite(amount))
        return locale.toCurrencyString(amount, locale.currencySymbol(), 2);
    QByteArray digits = centDigits(amount);
    const QByteArray cents = digits.right(2);
    digits.chop(2);
    const bool negative = amount < 0 && (digits.count('0') != digits.size() || cents != "00");
    return currencyTextOf(formats, locale, negative, digits, cents);
}

QString withoutSpaces(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

// The cents of `number` (digits, group separators, one decimal separator and at most two
// decimals), when `written` (without blanks) is exactly what CurrencyText writes for them.
std::optional<qint64> centsIn(const QString& number, const Formats& formats, const QLocale& locale,
                              bool negative, const QString& written)
{
    QByteArray whole;
    QByteArray cents;
    bool inCents = false;
    const QString separator = withoutSpaces(formats.decimalSeparator);
    const QString group = withoutSpaces(locale.groupSeparator());
    for (qsizetype i = 0; i < number.size();) {
        const QStringView rest = QStringView(number).mid(i);
        if (!inCents && !separator.isEmpty() && rest.startsWith(separator)) {
            inCents = true;
            i += separator.size();
            continue;
        }
        if (!inCents && !group.isEmpty() && rest.startsWith(group)) {
            i += group.size();
            continue;
        }
        char32_t code = number.at(i).unicode();
        qsizetype width = 1;
        if (number.at(i).isHighSurrogate() && i + 1 < number.size()) {
            code = QChar::surrogateToUcs4(number.at(i), number.at(i + 1));
            width = 2;
        }
        const int digit = QChar::digitValue(code);
        if (digit < 0)
            return std::nullopt;
        (inCents ? cents : whole) += char('0' + digit);
        i += width;
    }
    // Beyond 64 bits of cents is not an amount the program reads back.
    if (whole.isEmpty() || whole.size() > 17 || (inCents && (cents.isEmpty() || cents.size() > 2)))
        return std::nullopt;
    while (cents.size() < 2)
        cents += '0';
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    const bool zero = whole == "0" && cents == "00";
    // Strict: grouping, digits and form must be what CurrencyText writes for the amount.
    if (withoutSpaces(currencyTextOf(formats, locale, negative && !zero, whole, cents)) != written)
        return std::nullopt;
    const qint64 value = (whole + cents).toLongLong();
    return negative ? -value : value;
}

std::optional<qint64> parseCurrency(const QString& text, const Formats& formats, const QLocale& locale)
{
    const QString plain = withoutSpaces(text);
    // The amount inside a form ('#' its place), when the text has that form.
    const auto numberIn = [&](const QString& form) -> std::optional<QString> {
        const QString bare = withoutSpaces(form);
        const qsizetype hash = bare.indexOf(QLatin1Char('#'));
        const QString prefix = bare.left(hash);
        const QString suffix = bare.mid(hash + 1);
        if (plain.size() <= prefix.size() + suffix.size() || !plain.startsWith(prefix) || !plain.endsWith(suffix))
            return std::nullopt;
        return plain.mid(prefix.size(), plain.size() - prefix.size() - suffix.size());
    };
    const QString positive = currencyForm(formats, false);
    if (const auto number = numberIn(currencyForm(formats, true))) {
        if (const auto cents = centsIn(*number, formats, locale, true, plain))
            return cents;
    }
    if (const auto number = numberIn(positive)) {
        if (const auto cents = centsIn(*number, formats, locale, false, plain))
            return cents;
    }
    // A minus sign before or after the positive form, or brackets around it: how texts
    // written with other negative forms carry a negative amount.
    const QString sign = withoutSpaces(locale.negativeSign());
    const QString barePositive = withoutSpaces(positive);
    const qsizetype hash = barePositive.indexOf(QLatin1Char('#'));
    for (const QString& wrapped : {QStringLiteral("-") + positive, sign + positive, positive + QStringLiteral("-"),
                                   QStringLiteral("(") + positive + QStringLiteral(")")}) {
        const auto number = numberIn(wrapped);
        if (!number)
            continue;
        if (const auto cents = centsIn(*number, formats, locale, false, QString(barePositive).replace(hash, 1, *number)))
            return -*cents;
    }
    return std::nullopt;
}

} // namespace

QString CurrencyText(double amount)
{
    const ActiveFormats& active = Active();
    return currencyText(amount, active.formats, active.locale);
}

std::optional<qint64> ParseCurrencyCents(const QString& text)
{
    const ActiveFormats& active = Active();
    return parseCurrency(text, active.formats, active.locale);
}

std::optional<qint64> ParseCurrencyCents(const QString& text, const Formats& formats)
{
    return parseCurrency(text, formats, QLocale(formats.region));
}

} // namespace Regional
