/*
 * Chooses the file kind from the path's extension. ".csv" in any case goes to WriteCsvFile and
 * every other path to WriteXlsxFile, so WithSpreadsheetExtension settles the kind before a write.
 */
#include "platform/SpreadsheetFiles.h"

#include "platform/CsvFile.h"
#include "platform/XlsxFile.h"

QString SpreadsheetFilter()
{
    return QStringLiteral("Excel Workbook (*.xlsx);;CSV (*.csv)");
}

bool IsCsvPath(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

QString WithSpreadsheetExtension(const QString& path)
{
    if (IsCsvPath(path) || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xlsx");
}

void WriteSpreadsheet(const QString& path, const SpreadsheetTable& table)
{
    if (IsCsvPath(path))
        WriteCsvFile(path, table);
    else
        WriteXlsxFile(path, table);
}
