#pragma once

#include "platform/SpreadsheetTable.h"

#include <QStringList>
#include <optional>
#include <vector>

// CSV files, read and written with libcsv.

// Writes the table as RFC 4180 CSV: UTF-8 with a byte order mark (so spreadsheet
// programs read accents), a heading row, CR LF line ends, a field quoted when it holds a
// comma, a quote, a line break or blanks at its ends. Amounts and dates as CellText
// gives them. Replaces a file of that name in one step; raises VelmarError when it
// cannot be written.
void WriteCsvFile(const QString& path, const SpreadsheetTable& table);

// What reading a CSV file gives: its rows (the first one normally the headings), or
// why it cannot be read and at which line.
struct CsvContent {
    std::vector<QStringList> rows;
    QString error; // empty when the rows were read
    int errorLine = 0;
    bool ok() const { return error.isEmpty(); }
};

// Limits that keep a hostile file from taking the program's memory or time.
inline constexpr qint64 kCsvMaxFileBytes = 256LL * 1024 * 1024;
inline constexpr int kCsvMaxColumns = 200;
inline constexpr int kCsvMaxFieldCharacters = 65536;

// Reads CSV text in UTF-8 with or without a byte order mark, UTF-16 with its byte order
// mark, or Windows-1252; fields separated by commas (or by semicolons or tabs when the
// first line holds more of those), quoted fields with commas, quotes and line breaks in
// them. Refuses, with the line: an empty file, a binary file, a NUL character, a quote
// left open or standing inside a field, a field beyond kCsvMaxFieldCharacters, a row
// beyond kCsvMaxColumns.
CsvContent ParseCsv(const QByteArray& bytes);
// Reads the file and parses it; a file that cannot be opened or is beyond
// kCsvMaxFileBytes gives its error.
CsvContent ReadCsvFile(const QString& path);

// The text of the bytes as ParseCsv decodes it.
QString DecodeCsvText(const QByteArray& bytes);
