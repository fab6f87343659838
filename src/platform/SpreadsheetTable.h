#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// A list as the spreadsheet files carry it: a sheet name, headed columns and rows.
// Written as an Excel workbook (XlsxFile.h) or as CSV (CsvFile.h).

enum class CellKind {
    Text,    // QString
    Integer, // qint64
    Amount,  // double, money: a number with the currency format in a workbook
    Date,    // QDate: a date in a workbook, yyyy-MM-dd in CSV
};

struct SpreadsheetColumn {
    QString heading;
    CellKind kind = CellKind::Text;
};

struct SpreadsheetTable {
    QString sheetName;
    std::vector<SpreadsheetColumn> columns;
    // One value per column; a null QVariant leaves the cell empty, and a QString is text
    // whatever the column's kind.
    std::vector<std::vector<QVariant>> rows;
    // How a workbook shows amounts and dates ("$", "m/d/yyyy").
    QString currencySymbol = QStringLiteral("$");
    QString dateFormat = QStringLiteral("m/d/yyyy");
};

// A cell as text (a QString as it stands): amounts with two decimals and a point, dates as yyyy-MM-dd, so any
// program reads them whatever its language.
QString CellText(const QVariant& value, CellKind kind);

// The width a column needs for its heading and its longest value, in characters, kept
// between 8 and 60.
int ColumnWidth(const SpreadsheetTable& table, int column);
