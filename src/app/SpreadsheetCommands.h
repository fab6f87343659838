#pragma once

#include <QDate>
#include <QString>

class QTextStream;

// The spreadsheet commands of the command line, without a window.

// The lists velmar --export writes.
enum class ExportList { Report, Documents, Customers };

// velmar --export report|documents|customers FILE: the sales and tax report (sales and
// tax, itemised: labour and material rows with every tax, for the months from `from` to
// `to`), every saved document as the maintenance window lists them, or every customer,
// as a workbook or CSV as FILE's extension says. Only reads the database. Returns 0, or
// kCommandFailedStatus with the reason on `errors`.
int RunExportCommand(ExportList list, const QString& path, const QDate& from, const QDate& to,
                     QTextStream& errors);

// velmar --import-customers FILE: the CSV file's rows as customers, columns mapped by
// their headings, the rows that match a customer by name and phone (or an earlier row)
// and those without a name left out, all in one transaction. Takes the program's
// instance lock, so it never runs beside the open program. Says on `out` what it
// imported; returns 0, or kCommandFailedStatus with the reason (and the line) on
// `errors` and nothing stored.
int RunImportCustomersCommand(const QString& path, QTextStream& out, QTextStream& errors);
