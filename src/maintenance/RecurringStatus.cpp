/*
 * Reads what the recurring-invoice status shows: the stored date of the last run and how many
 * recurring invoice templates exist. Each reader opens its own connection.
 */
#include "maintenance/RecurringStatus.h"

#include "data/Database.h"
#include "maintenance/MaintenanceSearch.h"

QString ReadRecurringLastPrinted()
{
    Connection db = OpenDatabase();
    Statement& row = db.prepare(
        QStringLiteral("SELECT strLastPrintedDate FROM tblRecurring WHERE intRecurringID = 1;"));
    const QString date = row.next() ? row.columnText(0) : QString();
    // A missing row and an empty date both read as " Never", with its leading blank.
    return date.isEmpty() ? QStringLiteral(" Never") : date;
}

int CountRecurringInvoices()
{
    Connection db = OpenDatabase();
    Statement& rows = db.prepare(QStringLiteral("SELECT intInvNumber FROM tblInvHeader WHERE ")
                                 + Maintenance::NotZeroFlag("strRecurring")
                                 + QStringLiteral(" AND BEGINS_UPPER(strInvName, ?);"));
    rows.bind(1, QStringLiteral("INVOICE"));
    int count = 0;
    while (rows.next())
        ++count;
    return count;
}
