/*
 * Keeps the file's regional formats, and how they were chosen, in the single row of
 * tblRegionalFormats whose id is 1. EnsureRegionalRecord returns a readable stored row if there is
 * one. Otherwise it gathers the stored date, date-time and total texts, lets ChooseFormats pick
 * formats and writes the result. ChooseFormats keeps the machine's formats when they read every
 * date. Failing that, it checks whether all known locales that read every date agree on the
 * values, and ranks those locales by closeness to the machine's locale.
 */
#include "data/RegionalRecord.h"

#include "data/Database.h"

#include <QHash>
#include <algorithm>

namespace {

// The number of FormatsSource values; a stored source is clamped to 0..3, so 7 is read as 3 and -1
// as 0.
constexpr int kSources = 4;

bool tablePresent(Connection& db)
{
    Statement& found = db.exec(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'tblRegionalFormats';"));
    const bool present = found.columnInt(0) > 0;
    found.reset();
    return present;
}

// Collects column 0 of every row; the callers' UNION or DISTINCT removes repeats.
QStringList distinctTexts(Connection& db, const QString& sql)
{
    QStringList texts;
    Statement& rows = db.prepare(sql);
    while (rows.next())
        texts << rows.columnText(0);
    rows.reset();
    return texts;
}

// How a set of formats reads the stored dates: one value per text, or none when a
// text does not read.
std::optional<std::vector<qint64>> readingOf(const Regional::Formats& formats, const StoredTexts& texts)
{
    // Dates become Julian day numbers and date-times milliseconds since the epoch, dates first, so
    // two format sets that read the texts alike give equal vectors. One unreadable text gives no
    // reading at all; empty lists give an empty vector, which still counts as a reading.
    std::vector<qint64> values;
    values.reserve(size_t(texts.dates.size() + texts.dateTimes.size()));
    for (const QString& text : texts.dates) {
        const QDate date = Regional::ParseShortDate(text, formats);
        if (!date.isValid())
            return std::nullopt;
        values.push_back(date.toJulianDay());
    }
    for (const QString& text : texts.dateTimes) {
        const QDateTime moment = Regional::ParseDateTime(text, formats);
        if (!moment.isValid())
            return std::nullopt;
        values.push_back(moment.toMSecsSinceEpoch());
    }
    return values;
}

bool readsEveryTotal(const Regional::Formats& formats, const StoredTexts& texts)
{
    // True when there are no totals.
    return std::all_of(texts.totals.cbegin(), texts.totals.cend(), [&](const QString& total) {
        return Regional::ParseCurrencyCents(total, formats).has_value();
    });
}

// Formats that read every text alike: the same fields, digits and AM/PM texts.
QString readingKey(const Regional::Formats& formats)
{
    // The short date and long time patterns, the AM/PM texts and the zero digit decide how a text
    // parses. Month or weekday names (MMM, ddd) come from the region's language, so the region
    // joins the key only then. QChar(0) separates the parts so two different lists cannot run
    // together into one key.
    const QLocale locale(formats.region);
    QStringList key{formats.shortDate, formats.longTime, locale.amText(), locale.pmText(), locale.zeroDigit()};
    if (formats.shortDate.contains(QLatin1String("MMM")) || formats.shortDate.contains(QLatin1String("ddd")))
        key << formats.region;
    return key.join(QChar(0));
}

bool isMainLocaleOfItsLanguage(const QLocale& locale)
{
    // A QLocale built from a language alone takes that language's default territory, so fr_FR
    // counts as main and fr_CA does not.
    return QLocale(locale.language()).territory() == locale.territory();
}

// Lower is preferred among locales that read the dates alike.
int preference(const Regional::Formats& formats, const Regional::Formats& machine)
{
    if (formats.region == machine.region)
        return 0;
    const QLocale locale(formats.region);
    const QLocale machineLocale(machine.region);
    const bool machineLanguage = locale.language() == machineLocale.language();
    if (machineLanguage && isMainLocaleOfItsLanguage(locale))
        return 1;
    if (machineLanguage)
        return 2;
    if (locale.territory() == machineLocale.territory())
        return 3;
    // What the C locale means, and the program's own home.
    if (formats.region == QLatin1String("en_US"))
        return 4;
    return isMainLocaleOfItsLanguage(locale) ? 5 : 6;
}

} // namespace

std::optional<RegionalRecord> ReadRegionalRecord(Connection& db)
{
    if (!tablePresent(db))
        return std::nullopt;
    Statement& row = db.exec(QStringLiteral(
        "SELECT strRegion,strShortDateFormat,strLongTimeFormat,strDecimalSeparator,strCurrencyFormat,"
        "intFormatsSource,intRegionalFormatsID FROM tblRegionalFormats WHERE intRegionalFormatsID = 1;"));
    // An id other than 1 in column 6 is taken as no record.
    if (row.columnInt(6) != 1) {
        row.reset();
        return std::nullopt;
    }
    RegionalRecord record{{row.columnText(0), row.columnText(1), row.columnText(2), row.columnText(3),
                           row.columnText(4)},
                          FormatsSource(std::clamp<qint64>(row.columnInt(5), 0, kSources - 1))};
    row.reset();
    // Formats that FormatsProblem objects to also count as no record, so EnsureRegionalRecord
    // chooses again.
    if (!Regional::FormatsProblem(record.formats).isEmpty())
        return std::nullopt;
    return record;
}

void WriteRegionalRecord(Connection& db, const RegionalRecord& record)
{
    const Regional::Formats& f = record.formats;
    // INSERT OR REPLACE on id 1 keeps one row, overwriting any earlier record.
    db.exec(QStringLiteral("INSERT OR REPLACE INTO tblRegionalFormats(intRegionalFormatsID,strRegion,"
                           "strShortDateFormat,strLongTimeFormat,strDecimalSeparator,strCurrencyFormat,"
                           "intFormatsSource) VALUES (1,?,?,?,?,?,?);"),
            {f.region, f.shortDate, f.longTime, f.decimalSeparator, f.currencyFormat, int(record.source)});
}

StoredTexts ReadStoredTexts(Connection& db)
{
    StoredTexts texts;
    texts.dates = distinctTexts(db, QStringLiteral(
        "SELECT strInvDate FROM tblInvHeader WHERE strInvDate <> '' UNION "
        "SELECT strLastPrintedDate FROM tblRecurring WHERE strLastPrintedDate <> '';"));
    texts.dateTimes = distinctTexts(db, QStringLiteral(
        "SELECT strActStartDateTime FROM tblPlanner WHERE strActStartDateTime <> '' UNION "
        "SELECT strActEndDateTime FROM tblPlanner WHERE strActEndDateTime <> '';"));
    texts.totals = distinctTexts(db, QStringLiteral(
        "SELECT DISTINCT strInvTotal FROM tblInvHeader WHERE strInvTotal <> '';"));
    return texts;
}

RegionalRecord ChooseFormats(const StoredTexts& texts, const Regional::Formats& machine)
{
    // With no stored dates the machine's formats read everything, so a file without dates always
    // takes this branch.
    if (readingOf(machine, texts))
        return {machine, FormatsSource::MachineReadsAll};

    // Each way of reading is tried once, however many locales share it.
    QHash<QString, size_t> readingOfKey;
    // readingOfKey maps a reading key to its slot in readings, which is computed once per key;
    // readers lists each candidate whose reading exists, together with that slot.
    std::vector<std::optional<std::vector<qint64>>> readings;
    std::vector<std::pair<const Regional::Formats*, size_t>> readers;
    for (const Regional::Formats& candidate : Regional::KnownLocaleFormats()) {
        const QString key = readingKey(candidate);
        auto found = readingOfKey.constFind(key);
        if (found == readingOfKey.cend()) {
            found = readingOfKey.insert(key, readings.size());
            readings.push_back(readingOf(candidate, texts));
        }
        if (readings[found.value()])
            readers.emplace_back(&candidate, found.value());
    }
    // Fails when no locale reads every date, or when two disagree: "3/4/2011" is day 4 of March
    // under M/d/yyyy and day 3 of April under d/M/yyyy, giving different Julian days.
    const bool oneReading = !readers.empty()
        && std::all_of(readers.cbegin(), readers.cend(), [&](const auto& reader) {
               return *readings[reader.second] == *readings[readers.front().second];
           });
    if (!oneReading)
        return {machine, FormatsSource::MachineUnsure};

    // The preferred locale that also reads every total; the preferred one when none does.
    std::stable_sort(readers.begin(), readers.end(), [&](const auto& a, const auto& b) {
        // The sort is stable, so locales of equal rank keep the order KnownLocaleFormats gives
        // them.
        return preference(*a.first, machine) < preference(*b.first, machine);
    });
    const auto readsTotals = std::find_if(readers.cbegin(), readers.cend(), [&](const auto& reader) {
        return readsEveryTotal(*reader.first, texts);
    });
    const Regional::Formats* best = (readsTotals != readers.cend() ? *readsTotals : readers.front()).first;
    return {*best, FormatsSource::FoundFromDates};
}

RegionalRecord EnsureRegionalRecord(Connection& db, const Regional::Formats& machine)
{
    if (const std::optional<RegionalRecord> record = ReadRegionalRecord(db))
        return *record;
    const RegionalRecord chosen = ChooseFormats(ReadStoredTexts(db), machine);
    WriteRegionalRecord(db, chosen);
    return chosen;
}
