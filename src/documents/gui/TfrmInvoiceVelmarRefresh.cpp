// The refresh: the header from its controls, the totals, what is still required, and
// which commands the document allows.
#include "documents/gui/TfrmInvoiceVelmar.h"

#include "documents/AppState.h"
#include "documents/EditorRules.h"
#include "documents/Totals.h"
#include "catalogs/gui/CommandIcons.h"
#include "data/LongText.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"
#include "platform/gui/WidgetLook.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace {

// Red marks a label whose information is still missing; any other label takes its parent widget's
// text colour through SetLabelState.
const QColor kRequiredColor(Qt::red);

// Sets the label's text and its WindowText colour. When not required, it copies the parent's
// colour, so a reset undoes an earlier red. The label must have a parent widget, because the
// parent's palette is read without a null check.
void SetLabelState(QLabel* label, const QString& text, bool required)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, required ? kRequiredColor : label->parentWidget()->palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

} // namespace

// Rebuilds the header from its controls, prices the document again and updates every required
// marker and command state. The setters below can emit signals that reach this method again.
// m_busy makes those nested calls return at once, and QScopedValueRollback puts back the old value
// on every exit path.
void TfrmInvoiceVelmar::pChangeData()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    CurrentDocument& d = doc();
    TrecInvHeader& h = d.Header;
    const CompanySettings& settings = m_state.companySettings;

    // 1. The header from its controls.
    h.InvName = cmbInvoiceType->currentText();
    setWindowTitle(DocumentName(h));
    // A non-empty m_keptDate takes precedence over the date picker. Only an empty kept date lets
    // the picker's date, formatted as a regional short date, into the header.
    h.InvDate = m_keptDate.isEmpty() ? Regional::FormatShortDate(dateTimePickerInvoice->date()) : m_keptDate;
    h.CustPymntTerms = cmbPaymentTerms->currentText();
    lblInvoiceInfo->setText(DocumentTitle(h, settings));
    h.Recurring = ckbxRecurring->isChecked();
    h.CustDiscountPercent = SpinEditCustDiscount->value();
    h.CustPONumber = txtCustPO->text();
    h.CustEmail = txtCustEmail->text();
    h.CustTaxExemptNum = txtcustTaxExemptNumber->text();
    h.InvFootNotes = cmbFootNotes->currentIndex();

    // 2. Foot note.
    const int footNote = qBound(0, h.InvFootNotes, 3);
    // The stored combo index is clamped to 0..3, so an empty combo's -1 becomes 0 and a 5 becomes
    // 3. Zero means no foot note: the box is hidden, and both the widget and the print data get
    // empty text.
    txtInvoiceFootNotes->setVisible(footNote != 0);
    txtInvoiceFootNotes->setPlainText(footNote == 0 ? QString()
                                                    : LongText::ToWidget(settings.InvData.FootNotes[size_t(footNote)]));
    // The print data keeps the stored foot-note text unchanged. Only the widget gets the
    // LongText::ToWidget form.
    d.PrintData.FootNote = footNote == 0 ? QString() : settings.InvData.FootNotes[size_t(footNote)];

    // 3. Deposit or payment wording.
    if (DocumentType::IsDepositKind(h.InvName)) {
        // A type that is neither a deposit kind nor a payment kind changes none of these three
        // texts, so they keep whatever the last matching type set.
        SetHint(actPaidDeposit, QStringLiteral("Set a Deposit Amount"));
        actPaidDeposit->setText(QStringLiteral("Deposit Required"));
        lblPaidAndDeposit->setText(QStringLiteral("Deposit Required"));
    } else if (DocumentType::IsPaymentKind(h.InvName)) {
        SetHint(actPaidDeposit, QStringLiteral("Enter an Amount Paid"));
        actPaidDeposit->setText(QStringLiteral("Amount Paid"));
        lblPaidAndDeposit->setText(QStringLiteral("Amount Paid"));
    }

    // 4. Recurring and paid in full.
    if (ApplyRecurringRules(h))
        ShowInfo(QString::fromLatin1(kPaidInFullAndRecurringMessage));
    // ApplyRecurringRules may change h.Recurring, so the checkbox is written back from the header
    // rather than the other way round. The box is only enabled while RecurringAllowed holds for
    // the header.
    ckbxRecurring->setChecked(h.Recurring);
    ckbxRecurring->setEnabled(RecurringAllowed(h));

    // 5. Taxes.
    if (ckbxTaxExempt->isChecked()) {
        // A tax-exempt customer gets every tax option unchecked before UseTax1..3 are read below,
        // so exempt and a tax choice never reach the header together.
        for (QCheckBox* box : ckbxTaxOption)
            box->setChecked(false);
    }
    h.CustTaxExempt = ckbxTaxExempt->isChecked();
    h.UseTax1 = ckbxTaxOption[0]->isChecked();
    h.UseTax2 = ckbxTaxOption[1]->isChecked();
    h.UseTax3 = ckbxTaxOption[2]->isChecked();

    // 6. Every sheet is priced again; the list shows their new totals.
    ComputeTotals(d, settings);
    // The list is filled after ComputeTotals, so each row's square feet and total are the freshly
    // computed ones.
    pWorkSheetNameList();

    // 7 to 9. What is still required.
    const int sheetCount = int(d.WorkSheets.size());
    // With no current sheet, sheetCount is reported as 0 and no sheet completeness check runs.
    // Even if the document holds sheets, the requirement check then treats the sheet count as
    // zero.
    const WorkSheet* current = sheet();
    const bool hasCustomer = !txtCustInformation->toPlainText().isEmpty();
    RequiredState required;
    required.onWorkSheetPage = onWorkSheetPage();
    required.hasCustomer = hasCustomer;
    required.sheetCount = current ? sheetCount : 0;
    if (current)
        required.sheet = CheckSheetCompleteness(*current);
    const RequiredInformation info = CheckRequiredInformation(required);
    // These results are kept for later use. pEnableWorkSheet and btnCompleteWorkSheet use
    // m_sheetComplete, and lstvwWorkSheetNameClick uses all three to block leaving an incomplete
    // sheet.
    m_areaWorkNeeded = info.areaWorkNeeded;
    m_sheetComplete = info.sheetComplete;
    m_dimensionsNeeded = info.dimensionsNeeded;
    // Every marker is first reset to its plain, black state, so only what is missing in this pass
    // ends up red. Markers for the page not shown stay plain.
    pResetRequiredLabels();
    if (required.onWorkSheetPage) {
        if (info.areaWorkNeeded)
            SetLabelState(lblAreaWorkNeeded, QStringLiteral("* Area Work Needed"), true);
        if (info.lengthMissing)
            SetLabelState(lblAreaLength, QStringLiteral("* Area Length"), true);
        if (info.widthMissing)
            SetLabelState(lblAreaWidth, QStringLiteral("* Area Width"), true);
        if (info.heightMissing)
            SetLabelState(lblAreaHeight, QStringLiteral("* Area Height"), true);
    } else {
        // The customer command and its button turn red together while no customer is entered, and
        // go back to plain wording once one exists.
        actAddCustomer->setText(info.customerMissing ? QStringLiteral("* Add Customer") : QStringLiteral("Change Customer"));
        btnAddCustomer->setStyleSheet(info.customerMissing ? QStringLiteral("color: red;") : QString());
        if (info.addSheetNeeded)
            SetLabelState(lblAddNewWorkSheet, QStringLiteral("* Add a new Work Sheet"), true);
    }
    lblRequiredDataLine->setText(info.text());
    // The summary line is shown only when at least one required line remains.
    lblRequiredDataLine->setVisible(!info.lines.isEmpty());

    // 10, 11.
    btnCompleteWorkSheet->setEnabled(m_sheetComplete);
    // Saving, printing, preview, PDF and email all share one readiness test. It depends on the
    // customer, the sheet count, the current sheet's total (0 when none) and whether the sheet is
    // complete.
    const bool ready = DocumentReadyToSave(hasCustomer, sheetCount, current ? current->SheetTotal : 0, m_sheetComplete);
    setSaveEnabled(ready);
    for (QAction* action : {actPrint, actPrintPreview, actPDF, actEmail})
        action->setEnabled(ready);

    // 12. The document commands belong to the Project Information page.
    const bool documentCommands = !required.onWorkSheetPage;
    // On the Work Sheet page these commands and their separators are hidden, not just disabled.
    // Their enabled state from the readiness test is kept for when the Project Information page
    // returns.
    for (QAction* action : {actSave, actPrint, actPrintPreview, actPDF, actEmail, actDelete, actEditPrices})
        action->setVisible(documentCommands);
    for (QAction* separator : m_documentSeparators)
        separator->setVisible(documentCommands);

    // 13.
    grpWorkSheet->setTitle(current ? QStringLiteral("Work Sheet Name: ") + LiteralCaption(current->WorkSheetName)
                                   : QStringLiteral("Work Sheet Name: None"));
    // The total's caption follows the document type name, so changing the type combo relabels the
    // total.
    lblTotal->setText(h.InvName + QLatin1Char(' ') + QStringLiteral("Total"));

    // 14.
    txtAreaSQFTTotal->setText(current ? current->SquareFeetText() : QStringLiteral("0"));
    // Without a current sheet, the area shows 0 square feet and a zero currency amount.
    txtAreaTotal->setText(Regional::CurrencyText(current ? current->SheetTotal : 0));

    // 15.
    txtPaidAndDeposit->setText(d.PrintData.DepositOrPaid);
    // The document totals are shown as the ready-made texts in PrintData, not formatted here.
    txtInvoiceSubTotal->setText(d.PrintData.SubTotal);
    txtInvoiceTaxTotal->setText(d.PrintData.TaxTotal);
    txtInvoiceDiscount->setText(d.PrintData.Discount);
    txtInvoiceTotal->setText(d.PrintData.Total);
}

// Puts every required marker back to its plain text and colour and hides the summary line.
// pChangeData calls it before marking only what is still missing.
void TfrmInvoiceVelmar::pResetRequiredLabels()
{
    SetLabelState(lblAreaWorkNeeded, QStringLiteral("Area Work Needed"), false);
    SetLabelState(lblAreaLength, QStringLiteral("Area Length"), false);
    SetLabelState(lblAreaWidth, QStringLiteral("Area Width"), false);
    SetLabelState(lblAreaHeight, QStringLiteral("Area Height"), false);
    SetLabelState(lblAddNewWorkSheet, QStringLiteral("Add a new Work Sheet"), false);
    lblRequiredDataLine->setText(QStringLiteral("Required Information Needed:"));
    lblRequiredDataLine->hide();
}
