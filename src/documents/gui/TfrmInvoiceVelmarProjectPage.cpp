// The Project Information page: customer, document, print choices and the work sheet list.
#include "documents/gui/TfrmInvoiceVelmar.h"

#include "documents/AppState.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorRules.h"
#include "documents/gui/DocumentWindows.h"
#include "documents/gui/EditorWidgets.h"
#include "catalogs/gui/CatalogWindows.h"
#include "catalogs/gui/CommandIcons.h"
#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"
#include "platform/gui/WidgetLook.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// Runs `open` for Enter or Return pressed in the watched widget, and keeps the key from
// the dialog's default button.
class EnterKeyFilter : public QObject {
public:
    // The parent owns the filter. connectHeaderControls passes the watched list itself as the
    // parent, so the filter is deleted along with the list.
    EnterKeyFilter(QObject* parent, std::function<void()> open) : QObject(parent), m_open(std::move(open)) {}

protected:
    // Only key presses are checked. Return and keypad Enter call m_open and return true, which
    // consumes the press so nothing else sees it, a default button included. Every other event
    // goes to the base class unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};

} // namespace
using namespace EditorWidgets;

// Builds the Project Information page: customer, invoice and print groups and the work sheet
// panel, laid out 30:28:36 across three columns. Every control is kept in a member.
QWidget* TfrmInvoiceVelmar::buildProjectPage()
{
    TabSheetProjectInfo = new QWidget;
    TabSheetProjectInfo->setObjectName(QStringLiteral("TabSheetProjectInfo"));
    QWidget* pageWidget = TabSheetProjectInfo;

    // Customer Information.
    auto* customer = new QGroupBox(QStringLiteral("Customer Information"), pageWidget);
    customer->setObjectName(QStringLiteral("grpCustomerInformation"));
    btnAddCustomer = new QPushButton(customer);
    btnAddCustomer->setObjectName(QStringLiteral("btnAddCustomer"));
    BindButton(btnAddCustomer, actAddCustomer);
    txtCustInformation = new QPlainTextEdit(customer);
    txtCustInformation->setObjectName(QStringLiteral("txtCustInformation"));
    ShowReadOnly(txtCustInformation);
    txtCustInformation->setTabChangesFocus(true);
    // The address this document is sent to; picking a customer brings the customer's.
    txtCustEmail = LineEdit(customer, "txtCustEmail", 60, "E-mail Address this document is sent to");
    // As wide as the lines beside it, not as its 60 characters: the window's size is fixed
    // and a long address scrolls in its field.
    txtCustEmail->setMinimumWidth(0);
    cmbPaymentTerms = new QComboBox(customer);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    cmbPaymentTerms->setEditable(true);
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    SpinEditCustDiscount = ArrowsOnlySpin(customer, "SpinEditCustDiscount", 0, 100, "Enter customer Discount Percent");
    txtCustPO = LineEdit(customer, "txtCustPO", 25, "Enter a PO number for this Customer");
    btnPaidDeposit = new QPushButton(customer);
    btnPaidDeposit->setObjectName(QStringLiteral("btnPaidDeposit"));
    BindButton(btnPaidDeposit, actPaidDeposit);
    ckbxTaxExempt = CheckBox(customer, "ckbxTaxExempt", "Tax Exempt", "Check if customer is Tax Exempt");
    BindCheckBox(ckbxTaxExempt, actTaxExempt);
    txtcustTaxExemptNumber = LineEdit(customer, "txtcustTaxExemptNumber", 25, "Enter Customer Tax Exemption Number");
    for (int i = 0; i < 3; ++i) {
        ckbxTaxOption[i] = new QCheckBox(QStringLiteral("Tax Option %1").arg(i + 1), customer);
        ckbxTaxOption[i]->setObjectName(QStringLiteral("ckbxTaxOption%1").arg(i + 1));
        SetHint(ckbxTaxOption[i], QStringLiteral("Check to use this tax"));
        BindCheckBox(ckbxTaxOption[i], actTaxOption[i]);
    }
    {
        // With the e-mail line in row 2, the customer grid runs rows 0 to 9 and the tax boxes sit
        // in row 9.
        auto* grid = new QGridLayout(customer);
        grid->setVerticalSpacing(4);
        grid->addWidget(btnAddCustomer, 0, 0, 1, 2);
        grid->addWidget(txtCustInformation, 1, 0, 1, 2);
        grid->addWidget(Caption(customer, QStringLiteral("E-mail"), txtCustEmail), 2, 0);
        grid->addWidget(txtCustEmail, 2, 1);
        grid->addWidget(Caption(customer, QStringLiteral("Payment Terms"), cmbPaymentTerms), 3, 0);
        grid->addWidget(cmbPaymentTerms, 3, 1);
        grid->addWidget(Caption(customer, QStringLiteral("Discount Percent"), SpinEditCustDiscount), 4, 0);
        grid->addWidget(SpinEditCustDiscount, 4, 1, Qt::AlignLeft);
        grid->addWidget(Caption(customer, QStringLiteral("Customer P.O. Number"), txtCustPO), 5, 0);
        grid->addWidget(txtCustPO, 5, 1);
        grid->addWidget(btnPaidDeposit, 6, 0, 1, 2);
        grid->addWidget(ckbxTaxExempt, 7, 0);
        grid->addWidget(Caption(customer, QStringLiteral("Tax Exempt Number"), txtcustTaxExemptNumber), 8, 0);
        grid->addWidget(txtcustTaxExemptNumber, 8, 1);
        auto* taxes = new QHBoxLayout;
        for (QCheckBox* box : ckbxTaxOption)
            taxes->addWidget(box);
        grid->addLayout(taxes, 9, 0, 1, 2);
        grid->setRowStretch(1, 1);
        grid->setColumnStretch(1, 1);
    }

    // Invoice Information.
    auto* invoice = new QGroupBox(QStringLiteral("Invoice Information"), pageWidget);
    invoice->setObjectName(QStringLiteral("grpInvoiceInformation"));
    cmbInvoiceType = new QComboBox(invoice);
    cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    dateTimePickerInvoice = new QDateEdit(invoice);
    dateTimePickerInvoice->setObjectName(QStringLiteral("dateTimePickerInvoice"));
    dateTimePickerInvoice->setCalendarPopup(true);
    // The company file's region writes the picker's digits and names.
    dateTimePickerInvoice->setLocale(Regional::Locale());
    dateTimePickerInvoice->setDisplayFormat(Regional::ShortDateFormat());
    lblInvoiceInfo = new QLabel(invoice);
    lblInvoiceInfo->setObjectName(QStringLiteral("lblInvoiceInfo"));
    btnAddNotes = new QPushButton(invoice);
    btnAddNotes->setObjectName(QStringLiteral("btnAddNotes"));
    BindButton(btnAddNotes, actAddInvoiceNotes);
    ckbxRecurring = CheckBox(invoice, "ckbxRecurring", "Set As Recurring", "Set Invoice as recurring");
    cmbFootNotes = new QComboBox(invoice);
    cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    cmbFootNotes->addItems({QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                            QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")});
    txtInvoiceFootNotes = new QPlainTextEdit(invoice);
    txtInvoiceFootNotes->setObjectName(QStringLiteral("txtInvoiceFootNotes"));
    ShowReadOnly(txtInvoiceFootNotes);
    txtInvoiceFootNotes->setTabChangesFocus(true);
    {
        auto* grid = new QGridLayout(invoice);
        grid->setVerticalSpacing(4);
        grid->addWidget(Caption(invoice, QStringLiteral("Select Invoice Type"), cmbInvoiceType), 0, 0);
        grid->addWidget(cmbInvoiceType, 0, 1);
        grid->addWidget(Caption(invoice, QStringLiteral("Invoice Date"), dateTimePickerInvoice), 1, 0);
        grid->addWidget(dateTimePickerInvoice, 1, 1);
        grid->addWidget(lblInvoiceInfo, 2, 0, 1, 2);
        grid->addWidget(btnAddNotes, 3, 0, 1, 2);
        grid->addWidget(ckbxRecurring, 4, 0, 1, 2);
        grid->addWidget(cmbFootNotes, 5, 0, 1, 2);
        grid->addWidget(txtInvoiceFootNotes, 6, 0, 1, 2);
        grid->setRowStretch(6, 1);
        grid->setColumnStretch(1, 1);
    }

    // Print Information.
    auto* print = new QGroupBox(QStringLiteral("Print Information"), pageWidget);
    print->setObjectName(QStringLiteral("grpPrintInformation"));
    ckbxAddSignatureLine = CheckBox(print, "ckbxAddSignatureLine", "Add Signature Line", "Add a signature line");
    ckbxPrintContract = CheckBox(print, "ckbxPrintContract", "Print Contract", "Print contract with the Invoice");
    ckbxPrintWarranty = CheckBox(print, "ckbxPrintWarranty", "Print Warranty", "Print warranty with the Invoice");
    {
        auto* box = new QVBoxLayout(print);
        box->setSpacing(2);
        box->addWidget(ckbxAddSignatureLine);
        box->addWidget(ckbxPrintContract);
        box->addWidget(ckbxPrintWarranty);
    }

    // Work Sheet Control Panel.
    auto* panel = new QGroupBox(QStringLiteral("Work Sheet Control Panel"), pageWidget);
    panel->setObjectName(QStringLiteral("grpWorkSheetControlPanel"));
    lblAddNewWorkSheet = new QLabel(QStringLiteral("Add a new Work Sheet"), panel);
    lblAddNewWorkSheet->setObjectName(QStringLiteral("lblAddNewWorkSheet"));
    btnAddWorkSheet = new QPushButton(panel);
    btnAddWorkSheet->setObjectName(QStringLiteral("btnAddWorkSheet"));
    BindButton(btnAddWorkSheet, actAddWorkSheet);
    lstvwWorkSheetName = new QTreeWidget(panel);
    lstvwWorkSheetName->setObjectName(QStringLiteral("lstvwWorkSheetName"));
    lstvwWorkSheetName->setColumnCount(3);
    lstvwWorkSheetName->setHeaderLabels({QStringLiteral("Work Sheet"), QStringLiteral("SQFT"), QStringLiteral("Total")});
    lstvwWorkSheetName->setRootIsDecorated(false);
    lstvwWorkSheetName->setUniformRowHeights(true);
    lstvwWorkSheetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvwWorkSheetName->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvwWorkSheetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvwWorkSheetName->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lstvwWorkSheetName->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    PolishList(lstvwWorkSheetName);
    StretchColumns(lstvwWorkSheetName, {ScaledColumnWidth(lstvwWorkSheetName, 170),
                                        ScaledColumnWidth(lstvwWorkSheetName, 80),
                                        ScaledColumnWidth(lstvwWorkSheetName, 75)});
    SetHint(lstvwWorkSheetName, QStringLiteral("Select a Work Sheet to edit"));
    {
        auto* box = new QGridLayout(panel);
        box->addWidget(lblAddNewWorkSheet, 0, 0);
        box->addWidget(btnAddWorkSheet, 0, 1);
        box->addWidget(lstvwWorkSheetName, 1, 0, 1, 2);
        box->setColumnStretch(0, 1);
    }

    auto* grid = new QGridLayout(pageWidget);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->addWidget(customer, 0, 0, 2, 1);
    grid->addWidget(invoice, 0, 1);
    grid->addWidget(print, 1, 1);
    grid->addWidget(panel, 0, 2, 2, 1);
    grid->setColumnStretch(0, 30);
    grid->setColumnStretch(1, 28);
    grid->setColumnStretch(2, 36);
    return pageWidget;
}

// Wires the header controls to the form. Each handler checks m_busy first, so values set while
// loading or reloading reach no handler and only user edits count.
void TfrmInvoiceVelmar::connectHeaderControls()
{
    // Shared handler for most header edits. It is skipped while m_busy is set; otherwise
    // pChangeData runs inside Guarded.
    auto refresh = [this] {
        if (!m_busy)
            Guarded([this] { pChangeData(); });
    };
    connect(cmbInvoiceType, &QComboBox::currentIndexChanged, this, refresh);
    // A date the user picks replaces a stored one that did not read.
    connect(dateTimePickerInvoice, &QDateEdit::dateChanged, this, [this] {
        if (!m_busy)
            m_keptDate.clear();
    });
    // Must stay after the connection above. Qt calls slots in connection order, so m_keptDate is
    // already cleared when pChangeData runs for the same date change.
    connect(dateTimePickerInvoice, &QDateEdit::dateChanged, this, refresh);
    // Connected to currentTextChanged rather than the index, so terms typed into the editable
    // combo also count as edits.
    connect(cmbPaymentTerms, &QComboBox::currentTextChanged, this, refresh);
    connect(SpinEditCustDiscount, &QSpinBox::valueChanged, this, refresh);
    connect(txtCustPO, &QLineEdit::textChanged, this, refresh);
    connect(txtCustEmail, &QLineEdit::textChanged, this, refresh);
    connect(txtcustTaxExemptNumber, &QLineEdit::textChanged, this, refresh);
    connect(ckbxRecurring, &QCheckBox::toggled, this, refresh);
    connect(cmbFootNotes, &QComboBox::currentIndexChanged, this, refresh);
    connect(ckbxTaxExempt, &QCheckBox::toggled, this, refresh);
    for (QCheckBox* box : ckbxTaxOption)
        connect(box, &QCheckBox::toggled, this, refresh);
    // The print choices bypass pChangeData and Guarded. When not busy, pSetNonSaveData copies them
    // straight into the header.
    for (QCheckBox* box : {ckbxAddSignatureLine, ckbxPrintContract, ckbxPrintWarranty})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_busy)
                pSetNonSaveData();
        });
    // The clicked item is not passed on; lstvwWorkSheetNameClick is called without it.
    connect(lstvwWorkSheetName, &QTreeWidget::itemClicked, this, [this] { lstvwWorkSheetNameClick(); });
    // Enter chooses the row under the keyboard cursor, selected or not, as a click would.
    lstvwWorkSheetName->installEventFilter(new EnterKeyFilter(lstvwWorkSheetName, [this] {
        QTreeWidgetItem* item = lstvwWorkSheetName->currentItem();
        // The key has already been consumed by the filter, so Enter on an empty list, or with no
        // current row, does nothing at all.
        if (!item)
            return;
        // The row is selected first, leaving it as a click would, before the click handler runs.
        item->setSelected(true);
        lstvwWorkSheetNameClick();
    }));
}

// Sets hints and fits the three tax options to the company's rates. An option whose rate is above
// zero shows its tax name and is enabled; any other shows "Tax Option n" and is disabled. For
// example, rates of 6.5, 0 and 0 leave only the first box and action usable. Each box and its
// action get the same caption and state.
void TfrmInvoiceVelmar::pShowFormInformation()
{
    SetHint(cmbPaymentTerms, QStringLiteral("Select a Payment Term"));
    SetHint(cmbInvoiceType, QStringLiteral("Select Invoice Type"));
    SetHint(dateTimePickerInvoice, QStringLiteral("Select a date to use"));
    SetHint(cmbFootNotes, QStringLiteral("Select a Foot Note"));
    // The button's hint reuses the add-work-sheet action's status tip.
    SetHint(btnAddWorkSheet, actAddWorkSheet->statusTip());
    const auto& invData = m_state.companySettings.InvData;
    for (int i = 0; i < 3; ++i) {
        const bool inUse = invData.TaxRates[size_t(i)] > 0;
        const QString caption = inUse ? invData.TaxNames[size_t(i)] : QStringLiteral("Tax Option %1").arg(i + 1);
        ckbxTaxOption[i]->setText(LiteralCaption(caption));
        ckbxTaxOption[i]->setEnabled(inUse);
        actTaxOption[i]->setText(LiteralCaption(caption));
        actTaxOption[i]->setEnabled(inUse);
    }
}

// Fills the header controls from header(). m_busy stays set for the whole block and the rollback
// restores it when the block ends, even if it is left early, so no setter's signal reaches
// pChangeData or pSetNonSaveData. When opening, the prime list and the eight work check boxes are
// also reset; a reload leaves them as they are.
void TfrmInvoiceVelmar::pLoadInvoiceData(bool opening)
{
    {
        const QScopedValueRollback busy(m_busy, true);
        TrecInvHeader& h = header();
        if (opening) {
            cmbxPrime->clear();
            cmbxPrime->addItems({QStringLiteral("No Prime"), QStringLiteral("Spot Prime"),
                                 QStringLiteral("Prime Entire Surface")});
            cmbxPrime->setCurrentIndex(0);
            for (QCheckBox* box : {ckbxWash, ckbxSand, ckbxMask, ckbxCaulk, ckbxHangWallpaper, ckbxRemoveWallpaper,
                                   ckbxHangBoarder, ckbxRemoveBoarder})
                box->setChecked(false);
        }
        // The type list is rebuilt on every load and always lands on its first entry. OfferedKinds
        // supplies both the names and whether the combo can be changed.
        const KindRange kinds = OfferedKinds(h);
        cmbInvoiceType->clear();
        cmbInvoiceType->addItems(kinds.names());
        cmbInvoiceType->setCurrentIndex(0);
        cmbInvoiceType->setEnabled(kinds.Enabled);

        // An empty stored date becomes today and nothing is kept. An unreadable one is kept in
        // m_keptDate, today is shown, and the user is told. A readable one leaves m_keptDate
        // empty.
        m_keptDate.clear();
        QDate date = h.InvDate.isEmpty() ? Today() : Regional::ParseShortDate(h.InvDate);
        if (!date.isValid()) {
            // Never swapped for today without a word.
            m_keptDate = h.InvDate;
            date = Today();
            ShowInfo(UnreadableDateText(h, date));
        }
        dateTimePickerInvoice->setDate(date);

        // pLoadPaymentTerms clears the combo, wiping any term pLoadCustomerInformation set, so the
        // header's term is set again once the list is refilled. On an editable combo,
        // setCurrentText also shows a term that is not in the list.
        pLoadCustomerInformation();
        pLoadPaymentTerms();
        cmbPaymentTerms->setCurrentText(h.CustPymntTerms);
        txtcustTaxExemptNumber->setText(h.CustTaxExemptNum);
        txtCustPO->setText(h.CustPONumber);
        ckbxRecurring->setChecked(h.Recurring);
        // There are four foot note entries, so the stored index is clamped to 0 through 3: 7 shows
        // as 3 and -1 as 0.
        cmbFootNotes->setCurrentIndex(qBound(0, h.InvFootNotes, 3));
        ckbxTaxExempt->setChecked(h.CustTaxExempt);
        ckbxTaxOption[0]->setChecked(h.UseTax1);
        ckbxTaxOption[1]->setChecked(h.UseTax2);
        ckbxTaxOption[2]->setChecked(h.UseTax3);
        ckbxAddSignatureLine->setChecked(h.AddSignatureLine);
        ckbxPrintContract->setChecked(h.PrintContract);
        ckbxPrintWarranty->setChecked(h.PrintWarranty);

        // Reset on every load. It becomes true only when the rates differ, the form is not saving
        // to close, and the user answers Yes; the header then holds the company's current rates.
        m_ratesUpdated = false;
        // Closing saves only what the user answered for; a new question's answer would be lost.
        if (!m_savingToClose && TaxRatesDiffer(h, m_state.companySettings)
            && AskYesNo(RatesQuestion(h)) == PromptAnswer::Yes) {
            UseCurrentTaxRates(h, m_state.companySettings);
            m_ratesUpdated = true;
        }
        // A document not yet stored cannot be deleted or have its prices edited.
        actDelete->setEnabled(!h.IsNew);
        actEditPrices->setEnabled(!h.IsNew);
    }
}

// Fills the customer fields from header(). It does not set m_busy itself; both callers here set it
// around the call.
void TfrmInvoiceVelmar::pLoadCustomerInformation()
{
    const TrecInvHeader& h = header();
    txtCustInformation->setPlainText(CustomerInformationText(h));
    // Moves the cursor to the start, so the top of the text shows rather than its end.
    txtCustInformation->moveCursor(QTextCursor::Start);
    txtCustEmail->setText(h.CustEmail);
    // An empty term leaves whatever the combo already shows.
    if (!h.CustPymntTerms.isEmpty())
        cmbPaymentTerms->setCurrentText(h.CustPymntTerms);
    txtcustTaxExemptNumber->setText(h.CustTaxExemptNum);
    ckbxTaxExempt->setChecked(h.CustTaxExempt);
    SpinEditCustDiscount->setValue(h.CustDiscountPercent);
}

// Refills the terms from the company settings, skipping empty entries, so "Net 30", "" and "COD"
// give two items. Clearing raises the combo's text change, which the refresh handler ignores only
// while m_busy is set.
void TfrmInvoiceVelmar::pLoadPaymentTerms()
{
    cmbPaymentTerms->clear();
    for (const QString& term : m_state.companySettings.InvData.PaymentTerms) {
        if (!term.isEmpty())
            cmbPaymentTerms->addItem(term);
    }
}

// Copies the three print choices into the header. No other field is touched and pChangeData is not
// called.
void TfrmInvoiceVelmar::pSetNonSaveData()
{
    header().AddSignatureLine = ckbxAddSignatureLine->isChecked();
    header().PrintContract = ckbxPrintContract->isChecked();
    header().PrintWarranty = ckbxPrintWarranty->isChecked();
}

// m_busy covers the customer dialog and the reload, so the field changes they cause do not each
// call pChangeData. The rollback ends before the check, so the single pChangeData below runs with
// m_busy back to its earlier value.
void TfrmInvoiceVelmar::actAddCustomerExecute()
{
    Guarded([this] {
        {
            const QScopedValueRollback busy(m_busy, true);
            Dispatcher::ShowCustomers(m_state, this);
            pLoadCustomerInformation();
        }
        if (m_state.dataChanged)
            pChangeData();
    });
}

// No busy flag and no reload here. After the dialog, pChangeData runs only when
// m_state.dataChanged is set.
void TfrmInvoiceVelmar::actPaidDepositExecute()
{
    Guarded([this] {
        Dispatcher::ShowPaidAndDeposit(m_state, this);
        if (m_state.dataChanged)
            pChangeData();
    });
}

// Same pattern as the deposit: the dialog runs first, then pChangeData only when
// m_state.dataChanged is set.
void TfrmInvoiceVelmar::actAddInvoiceNotesExecute()
{
    Guarded([this] {
        Dispatcher::ShowInvoiceNotes(m_state, this);
        if (m_state.dataChanged)
            pChangeData();
    });
}
