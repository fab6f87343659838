/*
 * Derives Formats from QLocale objects, and formats and parses dates and times with the formats in
 * effect. derive builds each Formats from a locale's short date (year widened), its long time
 * (zone dropped in one of two ways) and a currency pattern probed from QLocale's own output;
 * KnownLocaleFormats collects every distinct result. UseFormats and FollowMachine set or clear the
 * file formats in RegionalState, and the formatting and parsing functions read the active locale,
 * formats and reader from Active(). Parsing with explicitly given formats goes through a reader
 * cached for the last formats asked for.
 */
#include "platform/Regional.h"

#include "platform/DateTimeText.h"
#include "platform/RegionalState.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace Regional {

namespace {

QLocale unitedStates()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale withoutC(const QLocale& locale)
{
    // The C language becomes en_US, so every derived region names a real language.
    return locale.language() == QLocale::C ? unitedStates() : locale;
}

// "en_US"; the script too where the name alone would give another one ("sr_Latn_RS").
QString regionName(const QLocale& locale)
{
    const QString name = locale.name();
    const QLocale back(name);
    // When QLocale built from the name comes back with another language, script or territory, the
    // name alone is ambiguous, and the full language_Script_Territory code is built instead.
    if (back.language() == locale.language() && back.script() == locale.script()
        && back.territory() == locale.territory())
        return name;
    return QLocale::languageToCode(locale.language()) + QLatin1Char('_')
           + QLocale::scriptToCode(locale.script()) + QLatin1Char('_')
           + QLocale::territoryToCode(locale.territory());
}

QString widenedYear(QString format)
{
    // Only a two-letter year is widened: "M/d/yy" becomes "M/d/yyyy". A format already holding
    // "yyyy" is skipped, since replacing its "yy" pairs would give eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Replaces the flexible day period "B", which QLocale does not know and would print as
// a letter, by AM/PM; quoted text stays as it is.
QString withDayPeriod(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote toggles before the check, so the quote character itself is copied. "h:mm B"
        // becomes "h:mm AP", and a 'B' right after an "AP" adds no second one.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'B') {
            if (!result.endsWith(QLatin1String("AP")))
                result += QLatin1String("AP");
            continue;
        }
        result += c;
    }
    return result;
}

QString timeWithoutZone(QString format)
{
    // The zone field with what only went with it: "(t)", "[t]", ", t".
    static const QRegularExpression zone(QStringLiteral("\\s*,?\\s*[(\\[]?\\bt+\\b[)\\]]?\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return withDayPeriod(format.trimmed());
}

QString earlierTimeWithoutZone(QString format)
{
    // Only the 't' run and its blanks go, so brackets stay: "H:mm:ss (t)" becomes "H:mm:ss ( )".
    // 'B' is not mapped here.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

QString currencyFormatOf(const QLocale& locale)
{
    const QString symbol = locale.currencySymbol();
    // The locale's own currency texts for 1 and -1 are probed, with the text of 1.00 swapped for
    // '#'. For example, a text "$1.00" gives "$#" and "-$1.00" gives "-$#".
    const QString one = locale.toString(1.0, 'f', 2);
    const auto form = [&](double value) {
        QString pattern = locale.toCurrencyString(value, symbol, 2);
        const qsizetype at = pattern.indexOf(one);
        return at < 0 ? QString() : pattern.replace(at, one.size(), QStringLiteral("#"));
    };
    QString positive = form(1.0);
    QString negative = form(-1.0);
    const auto usable = [](const QString& text) {
        return text.count(QLatin1Char('#')) == 1 && !text.contains(QLatin1Char(';'));
    };
    // A form without exactly one '#', or with a ';' that would break the split in FormatsProblem,
    // falls back to the symbol before the amount with a leading minus.
    if (!usable(positive) || !usable(negative)) {
        positive = symbol + QLatin1Char('#');
        negative = QLatin1Char('-') + symbol + QLatin1Char('#');
    }
    return positive + QLatin1Char(';') + negative;
}

Formats derive(const QLocale& given, bool earlier)
{
    const QLocale locale = withoutC(given);
    const QString time = locale.timeFormat(QLocale::LongFormat);
    // Fields in declaration order: region, short date, long time, decimal separator, currency
    // format.
    return {regionName(locale), widenedYear(locale.dateFormat(QLocale::ShortFormat)),
            earlier ? earlierTimeWithoutZone(time) : timeWithoutZone(time), locale.decimalPoint(),
            currencyFormatOf(locale)};
}

int countOf(const std::vector<DateTimeText::Token>& tokens, std::initializer_list<DateTimeText::Token::Kind> kinds,
            int width = 0)
{
    // Counts tokens of any of `kinds`; a non-zero width keeps only tokens that wide, so width 4
    // asks for a four-letter year.
    return int(std::count_if(tokens.cbegin(), tokens.cend(), [&](const DateTimeText::Token& token) {
        return std::find(kinds.begin(), kinds.end(), token.kind) != kinds.end()
               && (width == 0 || token.width == width);
    }));
}

} // namespace

Formats FormatsOf(const QLocale& locale)
{
    return derive(locale, false);
}

Formats EarlierFormatsOf(const QLocale& locale)
{
    return derive(locale, true);
}

Formats MachineFormats()
{
    return FormatsOf(QLocale());
}

const std::vector<Formats>& KnownLocaleFormats()
{
    // Built once, on the first call, for every later caller.
    static const std::vector<Formats> all = [] {
        std::vector<Formats> formats;
        QSet<QString> seen;
        QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : std::as_const(locales)) {
            if (locale.language() == QLocale::C)
                continue;
            for (const bool earlier : {false, true}) {
                Formats candidate = derive(locale, earlier);
                // The five fields joined with a NUL form the key, so locales or derivations that
                // agree in every field appear once.
                const QString key = QStringList{candidate.region, candidate.shortDate, candidate.longTime,
                                                candidate.decimalSeparator, candidate.currencyFormat}
                                        .join(QChar(0));
                if (!seen.contains(key)) {
                    seen.insert(key);
                    formats.push_back(std::move(candidate));
                }
            }
        }
        // The stable sort keeps insertion order within a region, so its current derivation stays
        // before its earlier one.
        std::stable_sort(formats.begin(), formats.end(),
                         [](const Formats& a, const Formats& b) { return a.region < b.region; });
        return formats;
    }();
    return all;
}

QString RegionDisplayName(const QString& region)
{
    const QLocale locale(region);
    QStringList details;
    // The script only where the region names one of several.
    if (QLocale(locale.language(), locale.territory()).script() != locale.script())
        details << QLocale::scriptToString(locale.script());
    details << QLocale::territoryToString(locale.territory());
    return QLocale::languageToString(locale.language()) + QStringLiteral(" (") + details.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

QString FormatsProblem(const Formats& formats)
{
    using Kind = DateTimeText::Token::Kind;
    // QLocale falls back to C for a name it cannot read, which is what this tests.
    if (QLocale(formats.region).language() == QLocale::C)
        return QStringLiteral("the region \"%1\" is not known").arg(formats.region);
    const auto date = DateTimeText::Tokenize(formats.shortDate, DateTimeText::Part::Date);
    // One day, one month as a number or a name, and one year of four letters: "d/M/yy" fails on
    // the year's width.
    if (countOf(date, {Kind::Day}) != 1 || countOf(date, {Kind::Month, Kind::MonthName}) != 1
        || countOf(date, {Kind::Year}, 4) != 1 || countOf(date, {Kind::Year}) != 1)
        return QStringLiteral("the short date \"%1\" has no day, month and four-digit year").arg(formats.shortDate);
    const auto time = DateTimeText::Tokenize(formats.longTime, DateTimeText::Part::Time);
    // Exactly one hour of either clock, one minute and one second, and no zone or millisecond
    // field.
    if (countOf(time, {Kind::Hour12, Kind::Hour24}) != 1 || countOf(time, {Kind::Minute}) != 1
        || countOf(time, {Kind::Second}) != 1 || countOf(time, {Kind::Zone, Kind::Millisecond}) != 0)
        return QStringLiteral("the long time \"%1\" has no hour, minute and second").arg(formats.longTime);
    const QString& separator = formats.decimalSeparator;
    // The separator must be one character that cannot be read as part of the number: not a digit,
    // a blank or a minus.
    if (separator.size() != 1 || separator.at(0).isDigit() || separator.at(0).isSpace()
        || separator.at(0) == u'-')
        return QStringLiteral("the decimal separator \"%1\" is not one sign").arg(separator);
    const QStringList forms = formats.currencyFormat.split(QLatin1Char(';'));
    // The shape currencyFormatOf produces: two forms, each with one '#'.
    if (forms.size() != 2 || forms.at(0).count(QLatin1Char('#')) != 1 || forms.at(1).count(QLatin1Char('#')) != 1)
        return QStringLiteral("the currency format \"%1\" is not a positive and a negative form")
            .arg(formats.currencyFormat);
    return QString();
}

void UseFormats(const Formats& formats)
{
    SetFileFormats(formats);
}

void FollowMachine()
{
    SetFileFormats(std::nullopt);
}

bool UsesFileFormats()
{
    return HasFileFormats();
}

Formats CurrentFormats()
{
    return Active().formats;
}

QLocale Locale()
{
    return Active().locale;
}

QString ShortDateFormat()
{
    return Active().formats.shortDate;
}

QString LongTimeFormat()
{
    return Active().formats.longTime;
}

QString FormatShortDate(const QDate& date)
{
    const ActiveFormats& active = Active();
    return active.locale.toString(date, active.formats.shortDate);
}

QString FormatLongTime(const QTime& time)
{
    const ActiveFormats& active = Active();
    return active.locale.toString(time, active.formats.longTime);
}

QString FormatDateTime(const QDateTime& moment)
{
    return FormatShortDate(moment.date()) + QLatin1Char(' ') + FormatLongTime(moment.time());
}

QString FormatActivityDateTime(const QDateTime& moment)
{
    // Midnight counts as no time, so an entry at 00:00 shows only its date.
    if (moment.time() == QTime(0, 0))
        return FormatShortDate(moment.date());
    return FormatDateTime(moment);
}

QString FormatActivityDateTime(const QDateTime& moment, const Formats& formats)
{
    // Uses the locale of the given region rather than the active one, so texts can be written in
    // formats other than those in use.
    const QLocale locale(formats.region);
    QString text = locale.toString(moment.date(), formats.shortDate);
    if (moment.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(moment.time(), formats.longTime);
    return text;
}

namespace {

QDate shortDateOf(const DateTimeText::Reader& reader, const QString& text)
{
    return reader.date(text).value_or(QDate());
}

QDateTime dateTimeOf(const DateTimeText::Reader& reader, const QString& text)
{
    // Date and time first: most stored texts have both.
    if (const auto both = reader.dateAndTime(text))
        return WallClock(both->first, both->second);
    // Otherwise the whole text must be a short date, read as midnight wall-clock time.
    const QDate dateOnly = shortDateOf(reader, text);
    return dateOnly.isValid() ? WallClock(dateOnly) : QDateTime();
}

// The reader of the formats last asked for: a caller going through many texts in one
// set of formats (the choice of a file's formats) builds it once.
const DateTimeText::Reader& readerOf(const Formats& formats)
{
    // One cached pair for the process: formats different from the last ones rebuild it, so the
    // returned reference holds only until a call with other formats.
    static std::optional<std::pair<Formats, DateTimeText::Reader>> last;
    if (!last || last->first != formats)
        last.emplace(formats, DateTimeText::Reader(QLocale(formats.region), formats.shortDate, formats.longTime));
    return last->second;
}

} // namespace

QDate ParseShortDate(const QString& text)
{
    return shortDateOf(Active().reader, text);
}

QDate ParseShortDate(const QString& text, const Formats& formats)
{
    return shortDateOf(readerOf(formats), text);
}

QDateTime ParseDateTime(const QString& text)
{
    return dateTimeOf(Active().reader, text);
}

QDateTime ParseDateTime(const QString& text, const Formats& formats)
{
    return dateTimeOf(readerOf(formats), text);
}

QDateTime WallClock(const QDate& date, const QTime& time)
{
    // UTC has no gaps: midnight in a zone that changes at midnight, or 2:30 AM on a
    // spring-forward day, is still a valid value.
    return QDateTime(date, time, Qt::UTC);
}

QChar DecimalSeparator()
{
    const QString& separator = Active().formats.decimalSeparator;
    // An empty separator falls back to '.'.
    return separator.isEmpty() ? QLatin1Char('.') : separator.at(0);
}

bool IsDecimalKey(QChar c)
{
    // With ',' as the separator the keys are '.' and ','; with any other sign, that sign is a
    // third key.
    return c == u'.' || c == u',' || c == DecimalSeparator();
}

} // namespace Regional
