/*
 * Turns the current document's header, sheet-completeness result and tax settings into the
 * editor's decisions and wording, without touching any widget. CheckRequiredInformation reads a
 * RequiredState and fills both the flags and the lines that RequiredInformation::text joins under
 * its heading. DocumentReadyToSave then combines that sheetComplete with the customer, the sheet
 * count and the sheet total. Every question names the document through DocumentName, and
 * TaxRatesDiffer compares the same rate indices that UseCurrentTaxRates copies. The amount helpers
 * convert between typed text and doubles using the regional decimal separator.
 */
#include "documents/EditorRules.h"

#include "platform/Regional.h"
#include "data/CompanySettings.h"
#include "data/StoredReal.h"
#include "documents/WorkSheet.h"

QString DocumentName(const TrecInvHeader& header)
{
    // Kind and number joined by one blank, e.g. InvName "Invoice" and 1042 give "Invoice 1042";
    // PdfProposedName uses two blanks instead.
    return header.InvName + QLatin1Char(' ') + QString::number(header.InvNumber);
}

QString UnreadableDateText(const TrecInvHeader& header, const QDate& today)
{
    // The three arguments fill %1 to %3 in order; the stored date text is shown as held, not
    // reparsed.
    return QStringLiteral("%1 has the date \"%2\", which is not a date in the form this company file "
                          "writes them (today is %3). The date is kept as it is unless you pick another one.")
        .arg(DocumentName(header), header.InvDate, Regional::FormatShortDate(today));
}

QString CustomerInformationText(const TrecInvHeader& header)
{
    QStringList lines;
    for (const QString* line : {&header.CustCmpnyName, &header.CustFullName, &header.CustAddress,
                                &header.CustCtyStZp, &header.CustMainPhone, &header.CustExtraPhone1,
                                &header.CustExtraPhone2}) {
        // Empty customer fields are skipped so the memo has no blank gaps; the order of the list
        // is the order shown.
        if (!line->isEmpty())
            lines << *line;
    }
    // The empty QString becomes a blank line once joined, separating the contact lines from the
    // notes.
    if (!header.CustNotes.isEmpty())
        lines << QString() << QStringLiteral("Notes ( Not Printed ):") << header.CustNotes;
    return lines.join(QLatin1Char('\n'));
}

QString RequiredInformation::text() const
{
    QString text = QStringLiteral("Required Information Needed:");
    for (const QString& line : lines)
        text += QLatin1Char('\n') + line;
    return text;
}

RequiredInformation CheckRequiredInformation(const RequiredState& state)
{
    RequiredInformation info;
    const bool hasSheet = state.sheetCount > 0;
    // A document with no sheet counts as needing area work; the short-circuit keeps state.sheet
    // from being read then.
    info.areaWorkNeeded = !hasSheet || state.sheet.AreaWorkMissing();
    // Off the work sheet page this stays the final answer, because dimensions are only checked on
    // that page.
    info.sheetComplete = !info.areaWorkNeeded;
    if (state.onWorkSheetPage) {
        if (info.areaWorkNeeded)
            info.lines << QStringLiteral("* Add Area Work as Needed");
        if (hasSheet) {
            // Each pair couples a missing flag from the check with the RequiredInformation field
            // it sets, so one loop handles length, width and height in that order. Example: length
            // and height missing give the lines "* Area Length" and "* Area Height", sheetComplete
            // false and dimensionsNeeded true.
            const std::pair<bool, bool*> checks[] = {{state.sheet.LengthMissing, &info.lengthMissing},
                                                     {state.sheet.WidthMissing, &info.widthMissing},
                                                     {state.sheet.HeightMissing, &info.heightMissing}};
            const char* const texts[] = {"* Area Length", "* Area Width", "* Area Height"};
            for (int i = 0; i < 3; ++i) {
                if (!checks[i].first)
                    continue;
                *checks[i].second = true;
                info.lines << QString::fromLatin1(texts[i]);
                info.sheetComplete = false;
                info.dimensionsNeeded = true;
            }
        }
    } else {
        // Off the sheet page only the customer and the existence of a sheet are asked for; both
        // can be listed together.
        if (!state.hasCustomer) {
            info.customerMissing = true;
            info.lines << QStringLiteral("* Add Customer");
        }
        if (!hasSheet) {
            info.addSheetNeeded = true;
            info.lines << QStringLiteral("* Add a new Work Sheet")
                       << QStringLiteral(" . . .  Add a new Work Sheet for each Area or Room");
        }
    }
    return info;
}

bool DocumentReadyToSave(bool hasCustomer, int sheetCount, double currentSheetTotal, bool sheetComplete)
{
    // All four must hold; a sheet total of 0 or less blocks saving even with a customer and a
    // complete sheet.
    return sheetCount > 0 && hasCustomer && currentSheetTotal > 0 && sheetComplete;
}

QString fIncompleteWorkSheetMessage(const QString& sheetName, bool dimensionsNeeded, bool areaWorkNeeded)
{
    // The first line always names the sheet; each request is added only when its flag is set, so
    // with both false the text is just that line.
    QString text = sheetName + QStringLiteral(" is not complete. ") + QLatin1Char('\n');
    if (dimensionsNeeded)
        text += QStringLiteral("Please add needed Work Sheet Dimensions. ") + QLatin1Char('\n');
    if (areaWorkNeeded)
        text += QStringLiteral("Please add needed area work.");
    return text;
}

QString ListedSheetName(const WorkSheet& sheet, int position)
{
    // An unnamed sheet is listed by its position, e.g. position 3 gives "Work Sheet 3".
    if (sheet.WorkSheetName.isEmpty())
        return QStringLiteral("Work Sheet ") + QString::number(position);
    return sheet.WorkSheetName;
}

bool TaxRatesDiffer(const TrecInvHeader& header, const CompanySettings& settings)
{
    // Rates 1 to 3 of the header line up with TaxRates[0] to [2] of the settings; the first pair
    // that differs decides.
    const double rates[] = {header.TaxRate1, header.TaxRate2, header.TaxRate3};
    for (int i = 0; i < 3; ++i) {
        // Both sides as stored, so a rate that went through the database compares equal.
        if (StoredReal(rates[i]) != StoredReal(settings.InvData.TaxRates[i]))
            return true;
    }
    return false;
}

void UseCurrentTaxRates(TrecInvHeader& header, const CompanySettings& settings)
{
    // Overwrites all three frozen rates, using the same index pairing that TaxRatesDiffer
    // compares.
    header.TaxRate1 = settings.InvData.TaxRates[0];
    header.TaxRate2 = settings.InvData.TaxRates[1];
    header.TaxRate3 = settings.InvData.TaxRates[2];
}

QString RatesQuestion(const TrecInvHeader& header)
{
    return QStringLiteral("Saved Tax Rates for ") + DocumentName(header)
        + QStringLiteral(" are different than current Tax Rates, ")
        + QStringLiteral("Do you want to update to current Tax Rates?");
}

QString DeleteQuestion(const TrecInvHeader& header)
{
    return QStringLiteral("Delete ") + DocumentName(header) + QLatin1Char('?');
}

QString SaveChangesQuestion(const TrecInvHeader& header)
{
    return QStringLiteral("Save changes to ") + DocumentName(header) + QLatin1Char('?');
}

QString ResumeQuestion(const TrecInvHeader& header)
{
    return DocumentName(header) + QStringLiteral(" is not complete.")
        + QStringLiteral(" To save changes click cancel and complete Work Sheet.") + QLatin1Char('\n')
        + QStringLiteral("Do you want to resume working on ") + DocumentName(header) + QLatin1Char('?');
}

QString RemoveSheetQuestion(const TrecInvHeader& header, const QString& listedName)
{
    return QStringLiteral("Remove Work Sheet ") + listedName + QStringLiteral(" from ") + DocumentName(header)
        + QLatin1Char('?');
}

QString PdfDialogTitle(const TrecInvHeader& header)
{
    return QStringLiteral("Save ") + PdfProposedName(header) + QStringLiteral(" as .pdf Document");
}

QString PdfProposedName(const TrecInvHeader& header)
{
    // Two blanks between kind and number, e.g. "Invoice  1042"; PdfDialogTitle wraps this same
    // text.
    return header.InvName + QStringLiteral("  ") + QString::number(header.InvNumber);
}

QString PdfFilter()
{
    return QStringLiteral("PDF Document (*.pdf)");
}

QString PdfDefaultSuffix()
{
    return QStringLiteral("pdf");
}

QString WithPdfExtension(const QString& path)
{
    // An empty path comes back empty; any other path not already ending in .pdf, in any letter
    // case, gets ".pdf" appended, so "Job.PDF" stays and "Job" becomes "Job.pdf".
    if (path.isEmpty() || path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

double RecommendedDeposit(int depositPercent, double totalAmount)
{
    // Example: 25 percent of 1200 gives 0.25 x 1200 = 300.
    return double(depositPercent) / 100.0 * totalAmount;
}

QString GeneralNumberText(double amount)
{
    // StoredReal gives the value as stored, so the text matches what is saved; the point is then
    // swapped for the regional separator, e.g. 12.5 becomes "12,5" where that separator is the
    // comma.
    QString text = PlainDecimalText(StoredReal(amount));
    text.replace(QLatin1Char('.'), Regional::DecimalSeparator());
    return text;
}

bool ReadTypedAmount(const QString& text, double& amount)
{
    // Empty text is a valid zero, not a failure.
    if (text.isEmpty()) {
        amount = 0;
        return true;
    }
    QString plain;
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            digit = true;
            plain += c;
        } else if (Regional::IsDecimalKey(c)) {
            plain += QLatin1Char('.');
        } else {
            // Any other character, including a minus sign or a blank, rejects the whole text and
            // leaves amount unchanged.
            return false;
        }
    }
    // A lone separator has no digit and is refused here.
    if (!digit)
        return false;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Two or more separators, as in "1,2,3" read as "1.2.3", fail to convert and also give false.
    if (!ok)
        return false;
    amount = value;
    return true;
}
