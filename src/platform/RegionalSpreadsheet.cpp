#include "platform/RegionalSpreadsheet.h"

#include "platform/Regional.h"

SpreadsheetTable RegionalSpreadsheetTable(const QString& sheetName)
{
    SpreadsheetTable table;
    table.sheetName = sheetName;
    table.currencySymbol = Regional::Locale().currencySymbol();
    // Qt's date letters in Excel's: the month is "m" there.
    table.dateFormat = Regional::ShortDateFormat().replace(QLatin1Char('M'), QLatin1Char('m'));
    return table;
}

QVariant AmountOfCurrencyText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<qint64> cents = Regional::ParseCurrencyCents(text.trimmed());
    // A text that is no amount here (another locale's) is kept as it stands.
    return cents ? QVariant(double(*cents) / 100.0) : QVariant(text);
}
