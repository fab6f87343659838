#pragma once

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

// Reads a spreadsheet file back with a reader that is not ours: Python's csv module or
// openpyxl. `script` gets the path as sys.argv[1] and prints JSON.
inline QJsonDocument ReadWithPython(const QString& script, const QString& path)
{
    // Debian's own Python, where python3-openpyxl installs, not a python3 that comes
    // first on PATH.
    const QString system = QStringLiteral("/usr/bin/python3");
    QProcess python;
    python.start(QFileInfo::exists(system) ? system : QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("python3: %s", python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

// Every row of a CSV file as Python's csv module reads it (utf-8-sig: the byte order
// mark is taken off), and whether the file began with the mark.
inline const char* const kCsvReadBack = R"(
import csv, json, sys
raw = open(sys.argv[1], 'rb').read()
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, strict=True))
print(json.dumps({'bom': raw.startswith(b'\xef\xbb\xbf'), 'crlf': b'\r\n' in raw, 'rows': rows}))
)";

// The first sheet of a workbook as openpyxl reads it: its title, each cell's value and
// Python type, the number formats of the second row, the widths and the frozen cell.
inline const char* const kXlsxReadBack = R"(
import json, sys, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
def cell(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        v = v.date().isoformat()
    return [v, type(c.value).__name__]
rows = [[cell(c) for c in row] for row in sheet.iter_rows()]
widths = {k: v.width for k, v in sheet.column_dimensions.items()}
formats = [c.number_format for c in sheet[2]] if sheet.max_row >= 2 else []
print(json.dumps({'title': sheet.title, 'rows': rows, 'formats': formats, 'widths': widths,
                  'freeze': sheet.freeze_panes, 'bold': sheet['A1'].font.b, 'sheets': len(book.worksheets)}))
)";
