/*
 * A modal dialog that prints blank manual forms: the user picks a form kind, payment terms, a foot
 * note, an optional signature line and a count, then presses Print. The widgets are built in the
 * constructor, but their lists are filled only on the first show, from the document types, the
 * company's payment terms and the foot note choices. Changing the kind rewrites the count label
 * and its hint. Print gathers the choices into a BlankFormChoice and hands it, with the count, to
 * PrintBlankForms, together with a callback that prints through the program's print service.
 */
#include "printing/gui/TfrmManualInvoice.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "catalogs/gui/CommandIcons.h"
#include "documents/DocumentType.h"
#include "printing/ManualForms.h"
#include "printing/gui/TmodPrintData.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TfrmManualInvoice::TfrmManualInvoice(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmManualInvoice"));
    setWindowTitle(QStringLiteral("Print Manual Forms"));
    setModal(true);

    using CommandIcons::Kind;
    m_tlbtnClose = CommandIcons::makeAction(this, QStringLiteral("tlbtnClose"), QStringLiteral("Close"),
                                            QStringLiteral("Close"), Kind::Close);
    m_tlbarbtnPrint = CommandIcons::makeAction(this, QStringLiteral("tlbarbtnPrint"), QStringLiteral("Print"),
                                               QStringLiteral("Print Manual Forms"), Kind::Print);
    // The layout holds this tool bar as its menu bar, so both commands sit above the fields; Close
    // shuts the dialog without printing.
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarManualInvoice"));
    bar->addAction(m_tlbtnClose);
    bar->addSeparator();
    bar->addAction(m_tlbarbtnPrint);
    connect(m_tlbtnClose, &QAction::triggered, this, &QWidget::close);
    connect(m_tlbarbtnPrint, &QAction::triggered, this, &TfrmManualInvoice::tlbarbtnPrintClick);

    m_cmbInvoiceType = new QComboBox(this);
    m_cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    m_cmbPaymentTerms = new QComboBox(this);
    m_cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    // Editable so that terms outside the list can be typed. NoInsert keeps typed text out of the
    // list, yet currentText still returns it to the print choice.
    m_cmbPaymentTerms->setEditable(true);
    m_cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    m_cmbFootNotes = new QComboBox(this);
    m_cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    m_ckbxAddSignatureLine = new QCheckBox(QStringLiteral("Add Signature Line"), this);
    m_ckbxAddSignatureLine->setObjectName(QStringLiteral("ckbxAddSignatureLine"));
    m_lblNumOfInvToPrint = new QLabel(this);
    m_lblNumOfInvToPrint->setObjectName(QStringLiteral("lblNumOfInvToPrint"));
    m_lblNumOfInvToPrint->setAlignment(Qt::AlignCenter);
    m_SpinEditNumOfManualInvToPrint = new QSpinBox(this);
    m_SpinEditNumOfManualInvToPrint->setObjectName(QStringLiteral("SpinEditNumOfManualInvToPrint"));
    // A run prints at least one form; kMaxBlankForms is the most the arrows reach.
    m_SpinEditNumOfManualInvToPrint->setRange(1, kMaxBlankForms);
    m_SpinEditNumOfManualInvToPrint->setValue(1);
    // Changed by its arrows only.
    m_SpinEditNumOfManualInvToPrint->findChild<QLineEdit*>()->setReadOnly(true);
    m_SpinEditNumOfManualInvToPrint->setAlignment(Qt::AlignCenter);
    m_SpinEditNumOfManualInvToPrint->setMaximumWidth(90);

    auto* termsLabel = new QLabel(QStringLiteral("Payment Terms"), this);
    termsLabel->setObjectName(QStringLiteral("lblPaymentTerms"));
    termsLabel->setBuddy(m_cmbPaymentTerms);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(m_cmbInvoiceType);
    layout->addSpacing(6);
    layout->addWidget(termsLabel);
    layout->addWidget(m_cmbPaymentTerms);
    layout->addSpacing(6);
    layout->addWidget(m_cmbFootNotes);
    layout->addWidget(m_ckbxAddSignatureLine);
    layout->addSpacing(6);
    layout->addWidget(m_lblNumOfInvToPrint);
    layout->addWidget(m_SpinEditNumOfManualInvToPrint, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    setTabOrder(m_cmbInvoiceType, m_cmbPaymentTerms);
    setTabOrder(m_cmbPaymentTerms, m_cmbFootNotes);
    setTabOrder(m_cmbFootNotes, m_ckbxAddSignatureLine);
    setTabOrder(m_ckbxAddSignatureLine, m_SpinEditNumOfManualInvToPrint);

    // Connected before the combo is filled; the fill in showEvent blocks this signal and updates
    // the label once afterwards.
    connect(m_cmbInvoiceType, &QComboBox::currentIndexChanged, this, &TfrmManualInvoice::cmbInvoiceTypeChange);
    setMinimumWidth(320);
}

void TfrmManualInvoice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The lists are filled on the first show only, so closing and reopening the dialog keeps the
    // user's choices.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    {
        // Blocked so that clearing and refilling the kinds does not rewrite the count label while
        // the other lists are still empty; pShowFormInformation below updates it once.
        const QSignalBlocker blocker(m_cmbInvoiceType);
        m_cmbInvoiceType->clear();
        m_cmbInvoiceType->addItems(DocumentType::Names());
        m_cmbInvoiceType->setCurrentIndex(0);
    }
    m_cmbPaymentTerms->clear();
    // The terms are read from the company settings at the first show only; later changes to the
    // settings do not reach an already filled list.
    m_cmbPaymentTerms->addItems(BlankFormPaymentTerms(m_state.companySettings));
    m_cmbFootNotes->clear();
    m_cmbFootNotes->addItems(FootNoteChoices());
    pShowFormInformation();
    m_cmbFootNotes->setCurrentIndex(0);
    m_cmbInvoiceType->setFocus();
}

// Sets the title and the tool tip of every control, then brings the count label and its hint in
// line with the selected kind.
void TfrmManualInvoice::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Print Manual Forms"));
    SetHint(m_cmbInvoiceType, QStringLiteral("Select Invoice Type"));
    SetHint(m_cmbPaymentTerms, QStringLiteral("Select a Payment Term"));
    SetHint(m_cmbFootNotes, QStringLiteral("Select Invoice Foot Notes"));
    SetHint(m_ckbxAddSignatureLine, QStringLiteral("Add a signature line"));
    SetHint(m_tlbtnClose, QStringLiteral("Close"));
    SetHint(m_tlbarbtnPrint, QStringLiteral("Print Manual Forms"));
    cmbInvoiceTypeChange();
}

void TfrmManualInvoice::cmbInvoiceTypeChange()
{
    // With an empty kind list this name is empty, and the label and hint are built from that empty
    // name.
    const QString kind = m_cmbInvoiceType->currentText();
    m_lblNumOfInvToPrint->setText(BlankFormCountLabel(kind));
    SetHint(m_SpinEditNumOfManualInvToPrint, BlankFormCountHint(kind));
}

BlankFormChoice TfrmManualInvoice::currentChoice() const
{
    BlankFormChoice choice;
    choice.kind = m_cmbInvoiceType->currentText();
    choice.paymentTerms = m_cmbPaymentTerms->currentText();
    // The foot note travels as its position in the list, not as its text, so the order of
    // FootNoteChoices matters to the printer side.
    choice.footNote = m_cmbFootNotes->currentIndex();
    choice.signatureLine = m_ckbxAddSignatureLine->isChecked();
    return choice;
}

void TfrmManualInvoice::tlbarbtnPrintClick()
{
    // Returns at once while a print is still running, because the button stays disabled from here
    // until the print work returns.
    if (!m_tlbarbtnPrint->isEnabled())
        return;
    m_tlbarbtnPrint->setEnabled(false);
    const BlankFormChoice choice = currentChoice();
    const int count = m_SpinEditNumOfManualInvToPrint->value();
    Guarded([this, &choice, count] {
        // The callback reports false when no print service is set; otherwise it reports whether
        // that service's pPrint succeeded.
        PrintBlankForms(m_state, choice, count, [this] {
            return m_state.printData != nullptr && m_state.printData->pPrint();
        });
    });
    m_tlbarbtnPrint->setEnabled(true);
}
