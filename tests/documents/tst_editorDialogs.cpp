/*
 * Qt Test cases that drive the payment and deposit dialog, the notes dialog and the editor window
 * through widgets found by object name, then check what reaches the shared AppState. Before every
 * test function and data row, init resets the state, gives it a fresh database and sets a 25
 * percent deposit rate; the document helper then fills the current header. Data-driven slots pair
 * a _data table with QFETCH. The last test answers a modal dialog from a zero-delay timer queued
 * just before the action that opens it.
 */
#include "documents/AppState.h"
#include "platform/Regional.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorSession.h"
#include "documents/Totals.h"
#include "documents/gui/TfrmInvoiceNotes.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "documents/gui/TfrmPaidAndDeposit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/FindControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Reports whether the dialog's OK action is visible, which these tests treat as the dialog saying
// its current input can be accepted.
bool OkShown(QWidget* dialog) { return Find<QAction>(dialog, "tlbtnOK")->isVisible(); }

} // namespace

// The payment, deposit and notes dialogs of the document editor.
class TestEditorDialogs : public QObject {
    Q_OBJECT

    AppState m_state;

    // Replaces the whole header with a default one before setting kind, number and total, so
    // fields set by an earlier row or test cannot leak in; the fixed number 1042 is what appears
    // in the notes dialog's title.
    void document(const QString& kind, double total)
    {
        TrecInvHeader& h = m_state.currentDocument.Header;
        h = TrecInvHeader();
        h.InvName = kind;
        h.InvNumber = 1042;
        h.TotalAmount = total;
    }

private slots:
    // Qt Test calls init before each test function and each data row, so every case starts from a
    // default AppState and a fresh database.
    void init()
    {
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
        // With a 1000 total this rate gives the $250.00 recommended deposit checked in the payment
        // dialog test.
        m_state.companySettings.InvData.DepositPercent = 25;
    }

    // The first three kinds expect the deposit layout and the other three the amount-paid layout.
    void paymentDialogFollowsTheKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("deposit");
        for (const char* kind : {"Estimate", "Work Order", "Change Order"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << true;
        for (const char* kind : {"Invoice", "Credit", "Past Due"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
    }

    void paymentDialogFollowsTheKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, deposit);
        document(kind, 1000);
        TfrmPaidAndDeposit dialog(m_state);
        dialog.show();
        // The deposit flag selects every expected text: deposit kinds show the recommended-deposit
        // field, paid kinds show the paid-in-full checkbox instead.
        QCOMPARE(dialog.windowTitle(), deposit ? QStringLiteral("Deposit Amount") : QStringLiteral("Amount Paid"));
        QCOMPARE(Find<QLineEdit>(&dialog, "txtRecDepositAmount")->isVisible(), deposit);
        QCOMPARE(Find<QLabel>(&dialog, "lblRecDepositAmount")->isVisible(), deposit);
        QCOMPARE(Find<QCheckBox>(&dialog, "ckbxPaidInFull")->isVisible(), !deposit);
        QCOMPARE(Find<QLabel>(&dialog, "lblPaidAndDeposit")->text(),
                 deposit ? QStringLiteral("Deposit Amount required") : QStringLiteral("Amount Paid"));
        QCOMPARE(Find<QLineEdit>(&dialog, "txtPaidAndDeposit")->statusTip(),
                 deposit ? QStringLiteral("Enter Deposit Amount required") : QStringLiteral("Enter Amount Paid"));
        QCOMPARE(Find<QLineEdit>(&dialog, "txtRecDepositAmount")->statusTip(), kind + " Recommended deposit amount");
        QCOMPARE(Find<QLabel>(&dialog, "lblInvTotal")->text(), kind + " Total");
        QCOMPARE(Find<QLineEdit>(&dialog, "txtInvTotal")->text(), QStringLiteral("$1,000.00"));
        // 25 percent of 1000 is 250, shown in currency format.
        QCOMPARE(Find<QLineEdit>(&dialog, "txtRecDepositAmount")->text(), QStringLiteral("$250.00"));
        // The header's deposit or paid amount is still the default, which the dialog shows as
        // plain "0".
        QCOMPARE(Find<QLineEdit>(&dialog, "txtPaidAndDeposit")->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>(&dialog, "txtPaidAndDeposit")->maxLength(), 9);
        // OK stays hidden until the amount is edited.
        QVERIFY(!OkShown(&dialog));
        QCOMPARE(Find<QAction>(&dialog, "tlbtnOK")->statusTip(), QStringLiteral("Accept Changes"));
        QCOMPARE(Find<QAction>(&dialog, "tlbtnCancel")->statusTip(), QStringLiteral("Cancel Changes"));
    }

    void amountsAndPaidInFull_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("okAfterTyping");
        QTest::addColumn<bool>("clickPaidInFull");
        QTest::addColumn<bool>("okAtEnd");
        QTest::addColumn<double>("stored");
        // before is the stored amount when the dialog opens, shown its initial text, typed
        // replaces the selected text, and stored is the expected header value after OK; rows that
        // end with OK hidden stop before OK is triggered.
        QTest::newRow("deposit typed") << "Estimate" << 0.0 << "0" << "300" << true << false << true << 300.0;
        QTest::newRow("payment with decimals") << "Invoice" << 12.5 << "12.5" << "400.25" << true << false << true << 400.25;
        QTest::newRow("emptied hides OK") << "Invoice" << 12.5 << "12.5" << "" << false << false << false << 12.5;
        // Clicking paid in full after emptying the field brings OK back and stores 0.
        QTest::newRow("emptied then paid in full stores 0") << "Invoice" << 12.5 << "12.5" << "" << false << true << true << 0.0;
        // A lone decimal separator never shows OK, even after paid in full is clicked.
        QTest::newRow("lone separator never shows OK") << "Credit" << 0.0 << "0" << "." << false << true << false << 0.0;
        // A very small amount is shown in plain decimal form, not exponent notation.
        QTest::newRow("tiny amount shown plainly") << "Past Due" << 0.00001 << "0.00001" << "5" << true << false << true << 5.0;
    }

    void amountsAndPaidInFull()
    {
        QFETCH(QString, kind);
        QFETCH(double, before);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(bool, okAfterTyping);
        QFETCH(bool, clickPaidInFull);
        QFETCH(bool, okAtEnd);
        QFETCH(double, stored);
        document(kind, 1000);
        // IsDepositKind chooses whether before and stored refer to DepositAmount or PaidAmount.
        const bool deposit = DocumentType::IsDepositKind(kind);
        (deposit ? m_state.currentDocument.Header.DepositAmount : m_state.currentDocument.Header.PaidAmount) = before;
        TfrmPaidAndDeposit dialog(m_state);
        dialog.show();
        auto* amount = Find<QLineEdit>(&dialog, "txtPaidAndDeposit");
        QCOMPARE(amount->text(), shown);
        amount->selectAll();
        // With the text selected, Backspace clears it; otherwise typing replaces the selection.
        if (typed.isEmpty())
            QTest::keyClick(amount, Qt::Key_Backspace);
        else
            QTest::keyClicks(amount, typed);
        QCOMPARE(amount->text(), typed);
        QCOMPARE(OkShown(&dialog), okAfterTyping);
        if (clickPaidInFull)
            Find<QCheckBox>(&dialog, "ckbxPaidInFull")->click();
        QCOMPARE(OkShown(&dialog), okAtEnd);
        // With OK hidden there is nothing to accept, so the row ends here.
        if (!okAtEnd)
            return;
        Find<QAction>(&dialog, "tlbtnOK")->trigger();
        const TrecInvHeader& h = m_state.currentDocument.Header;
        QCOMPARE(deposit ? h.DepositAmount : h.PaidAmount, stored);
        // PaidInFull follows the checkbox alone, whatever amount was typed.
        QCOMPARE(h.PaidInFull, clickPaidInFull);
        QVERIFY(m_state.dataChanged);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelChangesNothing()
    {
        document(QStringLiteral("Invoice"), 1000);
        m_state.currentDocument.Header.PaidAmount = 10;
        TfrmPaidAndDeposit dialog(m_state);
        dialog.show();
        QTest::keyClicks(Find<QLineEdit>(&dialog, "txtPaidAndDeposit"), QStringLiteral("99"));
        Find<QCheckBox>(&dialog, "ckbxPaidInFull")->click();
        // Escape rejects the dialog; neither the typed amount nor the checkbox may reach the
        // header, and dataChanged stays false.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_state.currentDocument.Header.PaidAmount, 10.0);
        QVERIFY(!m_state.currentDocument.Header.PaidInFull);
        QVERIFY(!m_state.dataChanged);
    }

    void notesKeepTheirLinesAndStoreCrLf()
    {
        document(QStringLiteral("Estimate"), 0);
        m_state.currentDocument.Notes = QStringLiteral("First paragraph.\r\nSecond one.");
        {
            // The inner scope destroys this dialog before a second one opens on the same notes.
            TfrmInvoiceNotes dialog(m_state);
            dialog.show();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Estimate 1042 Notes"));
            QCOMPARE(Find<QAction>(&dialog, "tlbtnOK")->statusTip(), QStringLiteral("Add notes to Estimate 1042"));
            auto* text = Find<QPlainTextEdit>(&dialog, "txtInvoiceNotes");
            // The edit shows CRLF line breaks as plain newlines; on accept they are stored as CRLF
            // again.
            QCOMPARE(text->toPlainText(), QStringLiteral("First paragraph.\nSecond one."));
            QCOMPARE(text->font().pixelSize(), 13);
            QVERIFY(!OkShown(&dialog));
            // Cancel keeps the stored text byte for byte.
            QTest::keyClicks(text, QStringLiteral(" More"));
            QVERIFY(OkShown(&dialog));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(m_state.currentDocument.Notes, QStringLiteral("First paragraph.\r\nSecond one."));
            QVERIFY(!m_state.dataChanged);
        }
        TfrmInvoiceNotes dialog(m_state);
        dialog.show();
        // Shortcuts reach only the active window.
        dialog.activateWindow();
        // Waiting for activation ensures the Ctrl+Return below reaches this dialog.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* text = Find<QPlainTextEdit>(&dialog, "txtInvoiceNotes");
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("Third \"quoted\" line."));
        // Ctrl+Return accepts and closes the dialog, storing the text with CRLF between all three
        // lines; the embedded quotes are kept as typed.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(m_state.currentDocument.Notes,
                 QStringLiteral("First paragraph.\r\nSecond one.\r\nThird \"quoted\" line."));
        QVERIFY(m_state.dataChanged);
        QVERIFY(!dialog.isVisible());
    }

    void theEditorPicksUpWhatTheDialogChanged()
    {
        // Any prompt raised during the test is recorded here, and the end of the test requires
        // that none was shown.
        ScopedPrompts prompts;
        OpenEditorSession(m_state, true);
        m_state.currentDocument.Header.CustFullName = QStringLiteral("Jane Doe");
        TfrmInvoiceVelmar editor(m_state);
        editor.show();
        // Adding a worksheet with four doors gives the document a positive total; saving then
        // disables Save, so a later enabled Save shows that a dialog changed the document.
        editor.findChild<QAction*>(QStringLiteral("actAddWorkSheet"))->trigger();
        Find<QSpinBox>(&editor, "SpinEditNumOfDoors")->setValue(4);
        Find<QPushButton>(&editor, "btnCompleteWorkSheet")->click();
        Find<QAction>(&editor, "actSave")->trigger();
        QVERIFY(!Find<QAction>(&editor, "actSave")->isEnabled());
        const double total = m_state.currentDocument.Header.TotalAmount;
        QVERIFY(total > 0);

        // Because the payment dialog runs modally inside the action's trigger, the zero-delay
        // timer fires inside that dialog's event loop and answers it; an empty amount cancels with
        // Escape, and any other modal widget is left alone.
        auto answer = [](const QString& typed, bool paidInFull) {
            QTimer::singleShot(0, [typed, paidInFull] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->objectName() != QStringLiteral("frmPaidAndDeposit"))
                    return;
                auto* amount = dialog->findChild<QLineEdit*>(QStringLiteral("txtPaidAndDeposit"));
                if (typed.isEmpty()) {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    return;
                }
                amount->selectAll();
                QTest::keyClicks(amount, typed);
                if (paidInFull)
                    dialog->findChild<QCheckBox*>(QStringLiteral("ckbxPaidInFull"))->click();
                dialog->findChild<QAction*>(QStringLiteral("tlbtnOK"))->trigger();
            });
        };
        // Cancel: nothing changes and Save stays off.
        answer(QString(), false);
        Find<QAction>(&editor, "actPaidDeposit")->trigger();
        QVERIFY(!Find<QAction>(&editor, "actSave")->isEnabled());

        answer(QStringLiteral("300"), false);
        Find<QAction>(&editor, "actPaidDeposit")->trigger();
        // After OK the editor's own field shows the deposit in currency format, and Save becomes
        // enabled.
        QCOMPARE(Find<QLineEdit>(&editor, "txtPaidAndDeposit")->text(), Regional::CurrencyText(300));
        QCOMPARE(Find<QLineEdit>(&editor, "txtInvoiceTotal")->text(), Regional::CurrencyText(total));
        QVERIFY(Find<QAction>(&editor, "actSave")->isEnabled());

        // Switching the kind to Invoice turns the same action into an amount-paid entry, as the
        // label shows.
        Find<QComboBox>(&editor, "cmbInvoiceType")->setCurrentText(QStringLiteral("Invoice"));
        QCOMPARE(Find<QLabel>(&editor, "lblPaidAndDeposit")->text(), QStringLiteral("Amount Paid"));
        answer(QStringLiteral("40"), false);
        Find<QAction>(&editor, "actPaidDeposit")->trigger();
        // For an invoice the shown total drops by the amount paid, here 40.
        QCOMPARE(Find<QLineEdit>(&editor, "txtInvoiceTotal")->text(), Regional::CurrencyText(total - 40));

        answer(QStringLiteral("40"), true);
        Find<QAction>(&editor, "actPaidDeposit")->trigger();
        // Paid in full replaces the total text and disables the recurring checkbox, and no prompt
        // was shown along the way.
        QCOMPARE(Find<QLineEdit>(&editor, "txtInvoiceTotal")->text(), QStringLiteral("Paid In Full"));
        QVERIFY(!Find<QCheckBox>(&editor, "ckbxRecurring")->isEnabled());
        QVERIFY(prompts->shown.empty());
        // The editor is hidden before its session is closed.
        editor.hide();
        CloseEditorSession(m_state);
    }
};

VELMAR_TEST_MAIN(TestEditorDialogs)
#include "tst_editorDialogs.moc"
