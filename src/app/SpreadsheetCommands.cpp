/*
 * Runs the command-line export and import of spreadsheets without a window. Each command first
 * checks that the database file exists. It then does its work inside Guard, which turns any error
 * raised into a message on the error stream and the failure status. Fail puts the program's name
 * in front of each message.
 */
#include "app/SpreadsheetCommands.h"

#include "app/CommandLine.h"
#include "catalogs/CustomerExport.h"
#include "catalogs/CustomerImport.h"
#include "catalogs/CustomerStore.h"
#include "data/CompanySettings.h"
#include "data/DatabaseAdditions.h"
#include "data/DatabaseError.h"
#include "maintenance/MaintenanceExport.h"
#include "platform/AppPaths.h"
#include "platform/CsvFile.h"
#include "platform/InstanceLock.h"
#include "platform/SpreadsheetFiles.h"
#include "reports/MonthlyTotals.h"
#include "reports/ReportColumns.h"
#include "reports/ReportExport.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

int Fail(QTextStream& errors, const QString& message)
{
    // Qt::endl flushes the stream, so the message shows even if the process ends straight after.
    errors << "velmar: " << message << Qt::endl;
    return kCommandFailedStatus;
}

// Runs `act`, turning what it raises into the command's failure.
template <typename Act>
int Guard(QTextStream& errors, Act&& act)
{
    try {
        return act();
    } catch (const VelmarError& error) {
        return Fail(errors, error.text());
    } catch (const std::exception& error) {
        return Fail(errors, QString::fromLocal8Bit(error.what()));
    }
}

bool HaveDatabase(QTextStream& errors)
{
    // Checked before anything opens the database, so a missing file is reported by its path.
    if (QFileInfo(DatabasePath()).isFile())
        return true;
    Fail(errors, QStringLiteral("There is no database at %1.").arg(DatabasePath()));
    return false;
}

} // namespace

int RunExportCommand(ExportList list, const QString& path, const QDate& from, const QDate& to, QTextStream& errors)
{
    if (!HaveDatabase(errors))
        return kCommandFailedStatus;
    return Guard(errors, [&] {
        // Filled by exactly one case; the switch covers all three ExportList values.
        SpreadsheetTable table;
        switch (list) {
        case ExportList::Report: {
            CompanySettings settings;
            LoadCompanySettings(settings);
            // The tax column titles come from the company settings' tax names, so the settings are
            // loaded before the table is built.
            table = ReportExportTable(ReportKind::SalesAndTax, false,
                                      BuildReportRows(QueryMonthlyTotals(from, to), ReportKind::SalesAndTax, false),
                                      TaxColumnTitles(settings.InvData.TaxNames));
            break;
        }
        case ExportList::Documents:
            table = Maintenance::DocumentListTable(Maintenance::QuerySavedInvoices(Maintenance::ViewAll, 0, QString()));
            break;
        case ExportList::Customers:
            table = CustomerListTable(QueryCustomerIds(CustomerSearch::AllCustomers, QString()));
            break;
        }
        WriteSpreadsheet(path, table);
        return 0;
    });
}

int RunImportCustomersCommand(const QString& path, QTextStream& out, QTextStream& errors)
{
    if (!HaveDatabase(errors))
        return kCommandFailedStatus;
    // The open program may be showing or changing customers, or replacing the file.
    InstanceLock instance;
    // Any result other than Taken, a lock already held by the open program among them, ends the
    // command before the file is read.
    if (instance.acquire() != InstanceLock::Result::Taken)
        return Fail(errors, QStringLiteral("%1 is running; close it before importing customers.").arg(ProductName()));
    return Guard(errors, [&] {
        const CsvContent content = ReadCsvFile(path);
        if (!content.ok())
            return Fail(errors, QStringLiteral("%1 cannot be imported. %2 Nothing was imported.")
                                    .arg(QFileInfo(path).fileName(), content.error));
        // The first row holds the headings, so at least two rows are needed for one customer.
        if (content.rows.size() < 2)
            return Fail(errors, QStringLiteral("%1 holds no customers under its headings. Nothing was imported.")
                                    .arg(QFileInfo(path).fileName()));
        // A file the program has not started on yet gains the e-mail addresses' table first.
        UpgradeDatabase(DatabasePath());
        const std::vector<CustomerField> mapping = MapHeadings(content.rows.front());
        if (!NamesACustomer(mapping))
            return Fail(errors, QStringLiteral("No heading of %1 names a first name, last name, full name or "
                                               "company column. Nothing was imported.")
                                    .arg(QFileInfo(path).fileName()));
        // Every row after the headings, each mapped by the same heading list.
        const std::vector<QStringList> dataRows(content.rows.begin() + 1, content.rows.end());
        const CustomerImportResult result = ImportCustomers(BuildImportedCustomers(dataRows, mapping), true);
        out << ImportSummary(result) << Qt::endl;
        return 0;
    });
}
