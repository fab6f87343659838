/*
 * Prices every work sheet of the current document into document totals and the printed amount
 * texts, and keeps the monthly report table in step with paid invoices and credits. ComputeTotals
 * runs PriceWorkSheet per sheet, taxes labour and material by the company's tax basis and the
 * header's effective rates, then writes the header total and the print texts.
 * FoldIntoMonthlyTotals compares the saved state with the current header and adds or takes back
 * amounts per month through AddToMonthlyReport, which updates that month's tblReport row or
 * inserts one. The overloads without a connection open their own through OpenDatabase.
 */
#include "documents/Totals.h"

#include "platform/Regional.h"
#include "data/CompanySettings.h"
#include "data/Database.h"
#include "data/StoredReal.h"

EffectiveRates ComputeEffectiveRates(const TrecInvHeader& header)
{
    EffectiveRates rates;
    // A tax-exempt customer gets the rates as default-constructed; otherwise each rate counts only
    // when its Use flag is set.
    if (header.CustTaxExempt)
        return rates;
    rates.Rate1 = header.UseTax1 ? header.TaxRate1 : 0.0;
    rates.Rate2 = header.UseTax2 ? header.TaxRate2 : 0.0;
    rates.Rate3 = header.UseTax3 ? header.TaxRate3 : 0.0;
    return rates;
}

void ComputeTotals(CurrentDocument& document, const CompanySettings& settings)
{
    TrecInvHeader& header = document.Header;
    DocumentTotals totals; // 1. all zero
    const EffectiveRates r = ComputeEffectiveRates(header); // 2.
    // TaxOn 0 taxes labour and material, 1 labour only, 2 material only; any other value taxes
    // neither.
    const int basis = settings.InvData.TaxOn;
    const bool taxLabor = basis == 0 || basis == 1;
    const bool taxMaterial = basis == 0 || basis == 2;

    // 3.
    for (WorkSheet& sheet : document.WorkSheets) {
        // PriceWorkSheet also writes SquareFeet and SheetTotal back into each sheet, which is why
        // the loop takes sheets by reference.
        const SheetPrice price = PriceWorkSheet(sheet, document.Prices, header.CustDiscountPercent);
        totals.DiscountTotal += price.LaborDiscount;
        totals.DiscountTotal += price.MaterialDiscount;
        const double A = price.Labor;
        const double B = price.Material;
        // Example: labour 100, material 50, Rate1 0.05 and TaxOn 1 add 5 to LaborTax1 and nothing
        // to the material taxes.
        if (taxLabor) {
            totals.LaborTax1 += A * r.Rate1;
            totals.LaborTax2 += A * r.Rate2;
            totals.LaborTax3 += A * r.Rate3;
        }
        if (taxMaterial) {
            totals.MaterialTax1 += B * r.Rate1;
            totals.MaterialTax2 += B * r.Rate2;
            totals.MaterialTax3 += B * r.Rate3;
        }
        totals.LaborTotal += A;
        totals.MaterialTotal += B;
    }
    // The totals are stored before the texts are built; FoldIntoMonthlyTotals later reads them
    // from here.
    document.Totals = totals;

    // Deposit kinds show the deposit amount, others the paid amount; the sub-total adds the
    // discounts back onto the discounted labour and material, and the total subtracts what is
    // already paid.
    TrecPrintData& print = document.PrintData;
    // 4.
    print.Discount = Regional::CurrencyText(totals.DiscountTotal);
    // 5.
    print.DepositOrPaid = Regional::CurrencyText(
        DocumentType::IsDepositKind(header.InvName) ? header.DepositAmount : header.PaidAmount);
    // 6.
    print.TaxTotal = Regional::CurrencyText(totals.LaborTax1 + totals.LaborTax2 + totals.LaborTax3
                                            + totals.MaterialTax1 + totals.MaterialTax2
                                            + totals.MaterialTax3);
    // 7.
    print.SubTotal = Regional::CurrencyText(totals.LaborTotal + totals.MaterialTotal
                                            + totals.DiscountTotal);
    // 8.
    header.TotalAmount = totals.LaborTotal + totals.MaterialTotal + totals.LaborTax1
        + totals.LaborTax2 + totals.LaborTax3 + totals.MaterialTax1 + totals.MaterialTax2
        + totals.MaterialTax3 - header.PaidAmount;
    // 9.
    print.Total = Regional::CurrencyText(header.TotalAmount);
    // InvTotal takes the currency text before the paid-in-full branch replaces print.Total, so the
    // header keeps the amount.
    header.InvTotal = print.Total;
    // 10.
    if (header.PaidInFull) {
        // When paid in full, the amount moves to the deposit-or-paid line and the total line shows
        // kPaidInFullText instead.
        print.DepositOrPaid = print.Total;
        print.Total = QString::fromLatin1(kPaidInFullText);
    }
}

void AddToMonthlyReport(Connection& db, const QString& date, const MonthlyAmounts& a)
{
    // A date the regional short form cannot parse aborts with ConversionError before the database
    // is touched.
    const QDate day = Regional::ParseShortDate(date);
    if (!day.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(date));
    const int year = day.year();
    const int month = day.month();

    Statement& row = db.exec(
        QStringLiteral("SELECT intReportID,intReportYear,intReportMonth,dbLbrTax1Total,"
                       "dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                       "dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport "
                       "WHERE intReportYear = ? AND intReportMonth = ?;"),
        {year, month});
    // An id of 0 is taken to mean the month has no row yet.
    const qint64 id = row.columnInt(0);
    if (id != 0) {
        // Each new column value is the stored amount plus the addition, passed through StoredReal;
        // columns 3 to 10 follow the order of the SET list, and the id goes last for the WHERE.
        const auto sum = [&row](int column, double amount) {
            return StoredReal(row.columnReal(column) + amount);
        };
        const std::vector<QVariant> values{
            sum(3, a.LaborTax1),    sum(4, a.LaborTax2),    sum(5, a.LaborTax3),
            sum(6, a.MaterialTax1), sum(7, a.MaterialTax2), sum(8, a.MaterialTax3),
            sum(9, a.LaborTotal),   sum(10, a.MaterialTotal), id,
        };
        // The values are built before the SELECT is reset, because sum reads its columns from that
        // statement.
        row.reset();
        db.exec(QStringLiteral("UPDATE tblReport SET dbLbrTax1Total = ?,dbLbrTax2Total = ?,"
                               "dbLbrTax3Total = ?,dbMatTax1Total = ?,dbMatTax2Total = ?,"
                               "dbMatTax3Total = ?,dbLbrTotal = ?,dbMatTotal = ? "
                               "WHERE intReportID = ?;"),
                values);
    } else {
        // The first amounts of a month are inserted with year and month leading, in the INSERT's
        // column order.
        row.reset();
        db.exec(QStringLiteral("INSERT INTO tblReport(intReportYear,intReportMonth,dbLbrTax1Total,"
                               "dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                               "dbMatTax3Total,dbLbrTotal,dbMatTotal)"
                               "VALUES(?,?,?,?,?,?,?,?,?,?);"),
                {year, month, StoredReal(a.LaborTax1), StoredReal(a.LaborTax2),
                 StoredReal(a.LaborTax3), StoredReal(a.MaterialTax1), StoredReal(a.MaterialTax2),
                 StoredReal(a.MaterialTax3), StoredReal(a.LaborTotal), StoredReal(a.MaterialTotal)});
    }
}

void AddToMonthlyReport(const QString& date, const MonthlyAmounts& amounts)
{
    // The connection lives only for this one call.
    Connection db = OpenDatabase();
    AddToMonthlyReport(db, date, amounts);
}

void FoldIntoMonthlyTotals(Connection& db, CurrentDocument& document)
{
    TrecInvHeader& header = document.Header;
    const TrecSavedData& saved = document.SavedData;
    // A blank form adds nothing to any month; a blank credit still has its paid-in-full flag
    // cleared.
    if (header.BlankForm) {
        // A blank form carries no amounts, and its fill-in date is no date to fold into.
        if (DocumentType::Is(header.InvName, DocumentType::Credit))
            header.PaidInFull = false;
        return;
    }
    if (DocumentType::Is(header.InvName, DocumentType::Invoice)) {
        // An invoice saved paid in full first has its saved amounts taken back from the saved
        // date's month; if it is still paid in full, its current totals go to the current date's
        // month. Example: paid in March and re-dated to April moves the amounts from March to
        // April, while an invoice no longer paid only has them removed.
        if (saved.PaidInFull)
            AddToMonthlyReport(db, saved.InvDate, saved.Amounts.negated());
        if (header.PaidInFull)
            AddToMonthlyReport(db, header.InvDate, MonthlyAmounts::From(document.Totals));
    } else if (DocumentType::Is(header.InvName, DocumentType::Credit)) {
        // When the saved document was a credit too, its saved amounts are added to its saved
        // date's month; the current totals are always taken away from the current date's month.
        if (DocumentType::Is(saved.InvName, DocumentType::Credit))
            AddToMonthlyReport(db, saved.InvDate, saved.Amounts);
        AddToMonthlyReport(db, header.InvDate, MonthlyAmounts::From(document.Totals).negated());
        // After folding, a credit is left with PaidInFull cleared.
        header.PaidInFull = false;
    }
}

void FoldIntoMonthlyTotals(CurrentDocument& document)
{
    Connection db = OpenDatabase();
    FoldIntoMonthlyTotals(db, document);
}
