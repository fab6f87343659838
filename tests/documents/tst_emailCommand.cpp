/*
 * Checks the E-mail command of the document editor window and of the print preview end to end.
 * `init` builds a fresh database and a company name containing an ampersand and quotes, creates
 * the print-data module and hooks it into `m_state`; `cleanup` undoes this in reverse order.
 * `saved` writes a real document to storage, `open` shows it in a new editor window, and the tests
 * then drive toolbar actions. A `FakeMailTool` captures each message, and the attached PDF is read
 * back. Most tests also assert that no prompt was shown, unless they expect one.
 */
#include "catalogs/CustomerStore.h"
#include "documents/DocumentEmail.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorSession.h"
#include "documents/Totals.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "platform/MailAttachments.h"
#include "printing/PrintTestSupport.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TmodPrintData.h"
#include "support/FakeMailTool.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/FindControl.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Builds a walls-only 12x10x8 sheet with two coats, so the saved document has a complete sheet and
// the PDF and E-mail commands can be enabled.
WorkSheet PaintedRoom(const QString& name)
{
    WorkSheet sheet = NewWorkSheet(1);
    sheet.WorkSheetName = name;
    sheet.AreaWorkOn = AreaWork::WallsOnly;
    sheet.PaintsCoats = 2;
    sheet.AreaLength = 12;
    sheet.AreaWidth = 10;
    sheet.AreaHeight = 8;
    return sheet;
}

// Runs `check` on the modal window once it is shown, then closes it.
void OnModalWindow(const std::function<void(QWidget*)>& check)
{
    // A zero-delay timer runs only once the event loop turns, which is inside the modal loop the
    // caller starts next, so the check sees the window that call opens.
    QTimer::singleShot(0, [check] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        // A failed QVERIFY inside `check` returns only from the lambda, so callers set a flag at
        // the end of `check` and verify it afterwards.
        check(window);
        // Closing the window ends the caller's blocking modal call, so the test can continue.
        window->close();
    });
}

} // namespace

// The E-mail command of the document window and the preview: the PDF the PDF command
// would write, attached to a message to the document's address, in the mail composer.
class TestEmailCommand : public QObject {
    Q_OBJECT

    AppState m_state;
    // Destroyed before `m_printData` in `cleanup`, so the window never outlives the print module
    // it may use through `m_state`.
    std::unique_ptr<TfrmInvoiceVelmar> m_window;
    std::unique_ptr<TmodPrintData> m_printData;

    // Saves a new Kitchen document of the given kind and address and returns the number it carries
    // after saving; the non-ASCII name and the quoted street let the PDF and mail text be checked
    // for escaping.
    int saved(const QString& kind, const QString& address)
    {
        CurrentDocument document;
        document.Header.IsNew = true;
        // With `IsNew` set, loading prepares a fresh document from the company settings; the
        // header fields are filled after this so the loaded defaults do not overwrite them.
        LoadDocument(document, m_state.companySettings);
        document.Header.InvName = kind;
        document.Header.InvDate = QStringLiteral("3/14/2011");
        document.Header.CustFullName = QStringLiteral("Zoë Ménard");
        document.Header.CustAddress = QStringLiteral("12 \"Old\" Mill Road");
        document.Header.CustEmail = address;
        document.WorkSheets = {PaintedRoom(QStringLiteral("Kitchen"))};
        // Totals are computed before saving so the stored document matches what the editor and the
        // PDF show.
        ComputeTotals(document, m_state.companySettings);
        SaveDocument(document);
        return document.Header.InvNumber;
    }

    // Opens the saved document in a new editor window; assigning `m_window` destroys any window a
    // test opened earlier.
    TfrmInvoiceVelmar* open(int number)
    {
        m_state.currentDocument.Header.InvNumber = number;
        OpenEditorSession(m_state, false);
        m_window = std::make_unique<TfrmInvoiceVelmar>(m_state);
        m_window->show();
        return m_window.get();
    }

private slots:
    // Each test starts with no window, a default `AppState`, an empty database and the same
    // company name.
    void init()
    {
        m_window.reset();
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
        // The ampersand and the quotes must come through unchanged in the mail subject and body.
        m_state.companySettings.CompanyData.CompName = QStringLiteral("Brush & \"Roller\" Ltd.");
        m_printData = std::make_unique<TmodPrintData>(m_state);
        m_state.printData = m_printData.get();
    }

    // Clears `printData` before destroying the module, so `m_state` never holds a dangling
    // pointer.
    void cleanup()
    {
        m_window.reset();
        m_state.printData = nullptr;
        m_printData.reset();
    }

    // Number 0 with `true` opens a new, empty document, so the command starts out with no customer
    // and no sheet.
    void commandStandsBesidePdfAndFollowsIt()
    {
        ScopedPrompts prompts;
        m_state.currentDocument.Header.InvNumber = 0;
        OpenEditorSession(m_state, true);
        m_window = std::make_unique<TfrmInvoiceVelmar>(m_state);
        TfrmInvoiceVelmar* w = m_window.get();
        w->show();
        QStringList order;
        // Separators are recorded as "|" so the expected string fixes both the order and the
        // grouping of the toolbar actions.
        for (QAction* a : Find<QToolBar>(w, "ToolBarInvoice")->actions())
            order << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QCOMPARE(order.join(QLatin1Char(' ')), QStringLiteral("actClose | actSave actDelete actPDF actEmail | "
                                                              "actPrintPreview actPrint | actEditPrices | actHelp"));
        QAction* email = Command(w, "actEmail");
        QCOMPARE(email->text(), QStringLiteral("E-mail"));
        QCOMPARE(email->statusTip(), QStringLiteral("Send this document to the customer by e-mail"));
        // Without a customer and a sheet neither is offered.
        QVERIFY(!email->isEnabled());
        QVERIFY(!Command(w, "actPDF")->isEnabled());

        // A saved document offers both; on the Work Sheet page both are hidden.
        const int number = saved(QStringLiteral("Estimate"), QString());
        w = open(number);
        email = Command(w, "actEmail");
        QVERIFY(email->isEnabled());
        QVERIFY(Command(w, "actPDF")->isEnabled());
        // Selecting the first sheet and calling the click handler moves the editor to the Work
        // Sheet page, where both commands must be hidden.
        auto* sheets = Find<QTreeWidget>(w, "lstvwWorkSheetName");
        sheets->setCurrentItem(sheets->topLevelItem(0));
        w->lstvwWorkSheetNameClick();
        QVERIFY(w->onWorkSheetPage());
        QVERIFY(!email->isVisible());
        QVERIFY(!Command(w, "actPDF")->isVisible());
        // An incomplete sheet takes both away.
        Find<QSpinBox>(w, "SpinEditAreaLength")->setValue(0);
        QVERIFY(!email->isEnabled());
        QVERIFY(!Command(w, "actPDF")->isEnabled());
    }

    // The address field must show the stored address, write each edit straight into the current
    // document and enable Save, and the saved address must be read back from storage.
    void editorShowsTheAddressAndChangesItForThisDocument()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Invoice"), QStringLiteral("jane@example.com"));
        TfrmInvoiceVelmar* w = open(number);
        auto* field = Find<QLineEdit>(w, "txtCustEmail");
        QCOMPARE(field->text(), QStringLiteral("jane@example.com"));
        // 60 characters, which is also the length of the longest address sent in
        // `sendsThePdfOfThisDocument`.
        QCOMPARE(field->maxLength(), 60);
        QVERIFY(!Command(w, "actSave")->isEnabled());
        field->setText(QStringLiteral("accounts@example.com"));
        QCOMPARE(m_state.currentDocument.Header.CustEmail, QStringLiteral("accounts@example.com"));
        QVERIFY(Command(w, "actSave")->isEnabled());
        // Saves through the editor; the separate `reloaded` document below, loaded with `IsNew`
        // false, confirms the change reached storage.
        w->pSaveInvData();

        CurrentDocument reloaded;
        reloaded.Header.IsNew = false;
        reloaded.Header.InvNumber = number;
        LoadDocument(reloaded, m_state.companySettings);
        QCOMPARE(reloaded.Header.CustEmail, QStringLiteral("accounts@example.com"));
    }

    // Each row pairs a document kind with an address whose characters must reach the mail tool
    // unchanged, plus whether the contract is printed.
    void sendsThePdfOfThisDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("contract");
        // Quotes, a plus sign and a leading dash are characters a mail program could treat
        // specially, so they must pass through as typed.
        QTest::newRow("estimate with quotes and a plus") << "Estimate" << "\"jane\"+paint@example.com" << false;
        QTest::newRow("invoice to a leading dash, with its contract") << "Invoice" << "-billing@example.com" << true;
        QTest::newRow("non-ASCII") << "Work Order" << "zoë@exämple.fr" << false;
        // 48 letters plus the 12 of "@example.com" give exactly 60 characters, the field's
        // maximum.
        QTest::newRow("sixty characters") << "Change Order" << QString(QStringLiteral("b").repeated(48) + "@example.com")
                                          << false;
        // An empty address still sends, leaving the recipient empty.
        QTest::newRow("no address") << "Invoice" << QString() << false;
    }

    // Triggers E-mail on a freshly opened document and checks the captured mail, then reads the
    // attached PDF back.
    void sendsThePdfOfThisDocument()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(bool, contract);
        ScopedPrompts prompts;
        // The mail tool records every run; the argument 0 lets the run succeed here, while
        // `withoutAMailProgramTheUserLearnsWhereThePdfIs` passes -1.
        FakeMailTool mailer(0);
        const int number = saved(kind, address);
        TfrmInvoiceVelmar* w = open(number);
        // Ticking the contract must add a second page to the attachment.
        Find<QCheckBox>(w, "ckbxPrintContract")->setChecked(contract);
        QVERIFY(Command(w, "actEmail")->isEnabled());
        Command(w, "actEmail")->trigger();
        // QTRY_COMPARE polls the event loop, so the check holds even if sending is finished after
        // `trigger` returns.
        QTRY_COMPARE(mailer.runs().size(), 1);

        // For example, "Invoice 501" gives the subject "Invoice 501 from Brush & \"Roller\" Ltd."
        // and the attachment "Invoice 501.pdf".
        const QString name = QStringLiteral("%1 %2").arg(kind).arg(number);
        const ReceivedMail mail = mailer.lastMail();
        QCOMPARE(mail.address, address);
        QCOMPARE(mail.subject, name + QStringLiteral(" from Brush & \"Roller\" Ltd."));
        QVERIFY2(mail.body.contains(name) && mail.body.contains(QStringLiteral("Brush & \"Roller\" Ltd.")),
                 qPrintable(mail.body));
        QVERIFY(mail.body.startsWith(QStringLiteral("Hello Zoë Ménard,")));
        // The attachment sits in the mail-attachment folder under the name built from the kind and
        // number.
        QCOMPARE(mail.attachment, QDir(MailAttachmentFolder()).filePath(name + QStringLiteral(".pdf")));
        // A readable PDF of this document, with the contract when it is ticked.
        const QHash<QString, QString> info = PrintTest::PdfInfo(mail.attachment);
        QCOMPARE(info.value(QStringLiteral("Title")), name);
        QVERIFY(PrintTest::PdfText(mail.attachment, 1).contains(QStringLiteral("12 \"Old\" Mill Road")));
        // One page for the document, two when the contract is ticked.
        QCOMPARE(info.value(QStringLiteral("Pages")).toInt(), contract ? 2 : 1);
        // Waits a moment so a prompt raised late would still be caught by the next check.
        QTest::qWait(100);
        QVERIFY(prompts->shown.empty());
    }

    // When the mail tool reports no mail program, an info prompt must name the saved PDF and the
    // editor must stay open.
    void withoutAMailProgramTheUserLearnsWhereThePdfIs()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Estimate"), QStringLiteral("jane@example.com"));
        TfrmInvoiceVelmar* w = open(number);
        const QString pdf = QDir(MailAttachmentFolder()).filePath(QStringLiteral("Estimate %1.pdf").arg(number));
        {
            // -1 makes the fake tool behave as though no mail program is available; the inner
            // scope ends the fake before the PDF is inspected.
            FakeMailTool mailer(-1);
            Command(w, "actEmail")->trigger();
            // Exactly one info prompt, whose text ends with the full path of the PDF.
            QTRY_COMPARE(prompts->texts(QStringLiteral("info")),
                         QStringList{QStringLiteral("No e-mail program is set up on this computer. The PDF is saved as ")
                                     + pdf});
        }
        // The file named can be attached by hand.
        QCOMPARE(PrintTest::PdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY(w->isVisible());
    }

    // A document preview opened with window mode 1 must offer E-mail on its toolbar and send the
    // same PDF as the editor.
    void previewOfADocumentSendsItToo()
    {
        ScopedPrompts prompts;
        FakeMailTool mailer(0);
        const int number = saved(QStringLiteral("Invoice"), QStringLiteral("jane@example.com"));
        // The preview prints the current document, so the saved one is loaded into `m_state`
        // first.
        m_state.currentDocument.Header.IsNew = false;
        m_state.currentDocument.Header.InvNumber = number;
        LoadDocument(m_state.currentDocument, m_state.companySettings);
        m_state.windowMode = 1;
        bool checked = false;
        // The check runs inside the preview's modal loop; changing `windowMode` there shows the
        // send uses what the preview started with, and the command must leave the new mode
        // untouched.
        OnModalWindow([&](QWidget* window) {
            QAction* email = Command(window, "actEmail");
            QVERIFY(Find<QToolBar>(window, "ToolBarPrintPreview")->actions().contains(email));
            QVERIFY(email->isEnabled());
            // The mode the caller has meanwhile does not change what is sent.
            m_state.windowMode = 3;
            email->trigger();
            QCOMPARE(m_state.windowMode, 3);
            checked = true;
        });
        // Blocks until `OnModalWindow` closes the preview.
        m_printData->pPrintPreview();
        // Fails if the check never ran or stopped at a failed QVERIFY.
        QVERIFY(checked);
        QTRY_COMPARE(mailer.runs().size(), 1);
        QCOMPARE(mailer.lastMail().address, QStringLiteral("jane@example.com"));
        QCOMPARE(PrintTest::PdfInfo(mailer.lastMail().attachment).value(QStringLiteral("Title")),
                 QStringLiteral("Invoice %1").arg(number));
    }

    // Rows for previews where the command must be neither on the toolbar nor enabled.
    void previewsOfListsAndBlankFormsOfferNoEmail_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("blankForm");
        // Mode 5 with a normal document, as named by the row.
        QTest::newRow("contract") << 5 << false;
        QTest::newRow("blank form") << 1 << true;
    }

    // No document is saved here; the header fields alone decide what the preview offers.
    void previewsOfListsAndBlankFormsOfferNoEmail()
    {
        QFETCH(int, mode);
        QFETCH(bool, blankForm);
        ScopedPrompts prompts;
        m_state.currentDocument.Header.InvName = QStringLiteral("Invoice");
        m_state.currentDocument.Header.BlankForm = blankForm;
        m_state.windowMode = mode;
        bool checked = false;
        OnModalWindow([&](QWidget* window) {
            QAction* email = Command(window, "actEmail");
            QVERIFY(!Find<QToolBar>(window, "ToolBarPrintPreview")->actions().contains(email));
            QVERIFY(!email->isEnabled());
            checked = true;
        });
        m_printData->pPrintPreview();
        QVERIFY(checked);
    }

    // Each row gives a stored kind and the file name expected for document number 1042.
    void fileNameStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("estimate") << "Estimate" << "Estimate 1042.pdf";
        // The leading dot and each slash become "-", so the name cannot climb out of the
        // attachment folder or name a subfolder.
        QTest::newRow("stored with a slash") << "../Invoice/x" << "-.-Invoice-x 1042.pdf";
        QTest::newRow("control character") << "Inv\noice" << "Inv-oice 1042.pdf";
    }

    // Only the header's kind and number feed the file name, so no database is needed.
    void fileNameStaysInItsFolder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        TrecInvHeader header;
        header.InvName = kind;
        header.InvNumber = 1042;
        QCOMPARE(EmailPdfFileName(header), fileName);
    }
};

VELMAR_TEST_MAIN(TestEmailCommand)
#include "tst_emailCommand.moc"
