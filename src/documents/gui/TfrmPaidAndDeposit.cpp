/*
 * A modal dialog that edits either the deposit amount or the amount paid in the current document's
 * header inside the shared AppState. Which of the two it edits is fixed at construction, from
 * whether the header's kind name is a deposit kind. The constructor builds the widgets, wires them
 * and calls FormShow. FormShow fills the widgets from the header and leaves OK hidden. Typing or
 * toggling Paid In Full shows OK only while the text reads as an amount. tlbtnOKClick writes that
 * amount and the flag back, marks the state changed and accepts.
 */
#include "documents/gui/TfrmPaidAndDeposit.h"

#include "documents/AppState.h"
#include "platform/Regional.h"
#include "platform/gui/TextLimit.h"
#include "platform/gui/WidgetLook.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "catalogs/gui/CommandIcons.h"
#include "documents/EditorRules.h"
#include "documents/gui/DialogCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

// Builds and wires every widget before FormShow runs. FormShow's setText fires the textChanged
// handler, so the connections must already exist when it is called.
TfrmPaidAndDeposit::TfrmPaidAndDeposit(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state),
      m_depositKind(DocumentType::IsDepositKind(state.currentDocument.Header.InvName))
{
    setObjectName(QStringLiteral("frmPaidAndDeposit"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const DialogCommands commands =
        MakeDialogCommands(this, QStringLiteral("Accept Changes"), QStringLiteral("Cancel Changes"));
    tlbtnOK = commands.ok;
    tlbtnCancel = commands.cancel;
    connect(tlbtnOK, &QAction::triggered, this, &TfrmPaidAndDeposit::tlbtnOKClick);

    lblRecDepositAmount = new QLabel(QStringLiteral("Recommended deposit amount"), this);
    lblRecDepositAmount->setObjectName(QStringLiteral("lblRecDepositAmount"));
    txtRecDepositAmount = new QLineEdit(this);
    txtRecDepositAmount->setObjectName(QStringLiteral("txtRecDepositAmount"));
    ShowReadOnly(txtRecDepositAmount);
    // The recommended amount and the total are display only, so Tab and clicks never land on them.
    txtRecDepositAmount->setFocusPolicy(Qt::NoFocus);
    lblPaidAndDeposit = new QLabel(this);
    lblPaidAndDeposit->setObjectName(QStringLiteral("lblPaidAndDeposit"));
    txtPaidAndDeposit = new QLineEdit(this);
    txtPaidAndDeposit->setObjectName(QStringLiteral("txtPaidAndDeposit"));
    SetTextLimit(txtPaidAndDeposit, 9);
    // The validator filters the typed characters, but a text such as a lone separator can still
    // pass it. That is why the handlers also check ReadTypedAmount.
    txtPaidAndDeposit->setValidator(new AllowNumDecimalOnly(this));
    // With the buddy set, the label's shortcut moves focus to the amount box.
    lblPaidAndDeposit->setBuddy(txtPaidAndDeposit);
    ckbxPaidInFull = new QCheckBox(QStringLiteral("Paid In Full"), this);
    ckbxPaidInFull->setObjectName(QStringLiteral("ckbxPaidInFull"));
    SetHint(ckbxPaidInFull, QStringLiteral("Check for Paid in Full"));
    lblInvTotal = new QLabel(this);
    lblInvTotal->setObjectName(QStringLiteral("lblInvTotal"));
    txtInvTotal = new QLineEdit(this);
    txtInvTotal->setObjectName(QStringLiteral("txtInvTotal"));
    txtInvTotal->setReadOnly(true);
    txtInvTotal->setFocusPolicy(Qt::NoFocus);
    txtInvTotal->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; color: black; }"));
    for (QLineEdit* box : {txtRecDepositAmount, txtPaidAndDeposit, txtInvTotal})
        box->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(commands.bar);
    auto* grid = new QGridLayout;
    grid->addWidget(lblRecDepositAmount, 0, 0);
    grid->addWidget(txtRecDepositAmount, 0, 1);
    grid->addWidget(lblPaidAndDeposit, 1, 0);
    grid->addWidget(txtPaidAndDeposit, 1, 1);
    grid->addWidget(ckbxPaidInFull, 2, 1);
    grid->addWidget(lblInvTotal, 3, 0);
    grid->addWidget(txtInvTotal, 3, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(txtPaidAndDeposit, &QLineEdit::textChanged, this, &TfrmPaidAndDeposit::txtPaidAndDepositChange);
    // A click re-evaluates OK the same way typing does, so a change to the Paid In Full flag alone
    // can be saved when the box already holds an amount.
    connect(ckbxPaidInFull, &QCheckBox::clicked, this, [this] {
        double amount = 0;
        tlbtnOK->setVisible(ReadTypedAmount(txtPaidAndDeposit->text(), amount));
    });
    // Enter in the amount accepts once there is something to accept.
    connect(txtPaidAndDeposit, &QLineEdit::returnPressed, this, [this] {
        // The visibility of OK is the gate, so Enter does nothing while the text does not read as
        // an amount.
        if (tlbtnOK->isVisible())
            tlbtnOK->trigger();
    });

    FormShow();
    setFixedSize(365, 208);
}

// Fills the dialog from the current header. It chooses the labels, hints and visible rows by
// m_depositKind, and uses the header's kind name as a prefix in the total's caption.
void TfrmPaidAndDeposit::FormShow()
{
    const TrecInvHeader& h = m_state.currentDocument.Header;
    const QString kind = h.InvName;
    setWindowTitle(m_depositKind ? QStringLiteral("Deposit Amount") : QStringLiteral("Amount Paid"));
    lblRecDepositAmount->setVisible(m_depositKind);
    txtRecDepositAmount->setVisible(m_depositKind);
    ckbxPaidInFull->setVisible(!m_depositKind);
    SetHint(txtRecDepositAmount, kind + QStringLiteral(" Recommended deposit amount"));
    lblPaidAndDeposit->setText(m_depositKind ? QStringLiteral("Deposit Amount required") : QStringLiteral("Amount Paid"));
    SetHint(txtPaidAndDeposit, m_depositKind ? QStringLiteral("Enter Deposit Amount required") : QStringLiteral("Enter Amount Paid"));
    lblInvTotal->setText(kind + QStringLiteral(" Total"));
    SetHint(txtInvTotal, kind + QStringLiteral(" Total"));

    txtPaidAndDeposit->setText(GeneralNumberText(m_depositKind ? h.DepositAmount : h.PaidAmount));
    ckbxPaidInFull->setChecked(h.PaidInFull);
    // The recommendation comes from the company's deposit percent and the header total. It is
    // shown as currency text and is never written back.
    txtRecDepositAmount->setText(Regional::CurrencyText(
        RecommendedDeposit(m_state.companySettings.InvData.DepositPercent, h.TotalAmount)));
    txtInvTotal->setText(Regional::CurrencyText(h.TotalAmount));
    // OK is hidden last, after the setText calls, so the dialog opens with nothing to accept until
    // the user edits the amount or clicks the flag.
    tlbtnOK->setVisible(false);
    // Selecting all the text means the first keystroke replaces the loaded amount instead of
    // appending to it.
    txtPaidAndDeposit->selectAll();
    txtPaidAndDeposit->setFocus();
}

// Shows OK only for a non-empty text that ReadTypedAmount accepts. An empty box therefore hides OK
// rather than saving zero.
void TfrmPaidAndDeposit::txtPaidAndDepositChange()
{
    const QString text = txtPaidAndDeposit->text();
    double amount = 0;
    // A text that reads as no number (a lone separator) cannot be stored.
    tlbtnOK->setVisible(!text.isEmpty() && ReadTypedAmount(text, amount));
}

// Rereads the text rather than trusting the visibility of OK, because Enter, the OK action and a
// checkbox click can each reach this path.
void TfrmPaidAndDeposit::tlbtnOKClick()
{
    double amount = 0;
    // On failure the header is left untouched and OK is hidden, so the dialog stays open.
    if (!ReadTypedAmount(txtPaidAndDeposit->text(), amount)) {
        tlbtnOK->setVisible(false);
        return;
    }
    TrecInvHeader& h = m_state.currentDocument.Header;
    // Only the field for the current mode is written. The other amount keeps its stored value.
    if (m_depositKind)
        h.DepositAmount = amount;
    else
        h.PaidAmount = amount;
    h.PaidInFull = ckbxPaidInFull->isChecked();
    // Flags the document as changed for the rest of the application before the dialog closes with
    // Accepted.
    m_state.dataChanged = true;
    accept();
}
