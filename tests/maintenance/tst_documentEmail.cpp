/*
 * Tests that the address a document is sent to is kept in its own table, tblInvEmail, beside the
 * header, and that a customer's address is kept in tblCustomerEmail. Each test starts from a fresh
 * database and saves documents through the shared Save helper. It then checks the address two
 * ways: StoredEmail reads the raw row, and LoadedEmail reads it back through LoadDocument.
 * Conversions, the past-due copy and the recurring run go through the same maintenance calls the
 * app uses, and the document counter is set first so the number of any new copy is known. The last
 * two tests drop both tables so the database looks like a file written before they existed.
 */
#include "app/BackupRestore.h"
#include "catalogs/CustomerPick.h"
#include "catalogs/CustomerStore.h"
#include "maintenance/MaintenanceActions.h"
#include "maintenance/MaintenanceSearch.h"
#include "maintenance/RecurringRun.h"
#include "platform/AppPaths.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "MaintenanceFixtures.h"

using namespace MaintenanceFixture;

namespace {

// The stored address of a document, or "<none>" without a row.
QString StoredEmail(int number)
{
    Connection db = OpenDatabase();
    Statement& row = db.prepare(QStringLiteral("SELECT strCustEmail FROM tblInvEmail WHERE intInvNumber = ?;"));
    row.bind(1, number);
    return row.next() ? row.columnText(0) : QStringLiteral("<none>");
}

// The address the document carries when it is loaded.
QString LoadedEmail(const AppState& state, int number)
{
    // Marking the header as not new and giving it the number is what makes LoadDocument read the
    // saved document.
    CurrentDocument document;
    document.Header.IsNew = false;
    document.Header.InvNumber = number;
    LoadDocument(document, state.companySettings);
    return document.Header.CustEmail;
}

void SetEmail(AppState& state, int number, const QString& address)
{
    // The document is loaded first and then saved whole, so only the address changes and the rest
    // of the header stays as it was stored.
    CurrentDocument document;
    document.Header.IsNew = false;
    document.Header.InvNumber = number;
    LoadDocument(document, state.companySettings);
    document.Header.CustEmail = address;
    SaveDocument(document);
}

// Quotes, an apostrophe, a plus and a non-ASCII letter in one address, so each round trip through
// SQL and back must keep every character.
const QString kAddress = QStringLiteral("\"Jane O'Doe\"+paint@exämple.com");

} // namespace

// The address a document is sent to is kept beside its header: it comes from the
// customer picked, may be changed for one document, follows the document through every
// conversion and copy, and goes with it.
class TestDocumentEmail : public QObject {
    Q_OBJECT

    AppState state;

private slots:
    void init()
    {
        // Each test gets its own fresh database, so document numbers such as 600 or 620 never
        // collide between tests.
        TestEnvironment::freshDatabase(state);
        state.printData = nullptr;
    }

    void pickedCustomerGivesItsAddress()
    {
        TrecCustomer customer;
        customer.FirstName = QStringLiteral("Jane");
        customer.Email = kAddress;
        SaveCustomer(customer);
        TrecCustomer other;
        other.Company = QStringLiteral("No Mail Ltd.");
        SaveCustomer(other);

        // The estimate is saved with no address; it only gets one when CopyCustomerIntoHeader
        // copies the picked customer into the header.
        CurrentDocument document = Save(state, {QStringLiteral("Estimate"), 600});
        CopyCustomerIntoHeader(*LoadCustomer(customer.CustomerID), document.Header);
        QCOMPARE(document.Header.CustEmail, kAddress);
        SaveDocument(document);
        // Both the raw row and a reload must agree with the header before the second customer is
        // picked.
        QCOMPARE(StoredEmail(600), kAddress);
        QCOMPARE(LoadedEmail(state, 600), kAddress);

        // A customer without an address leaves the document without one: no row is kept.
        CopyCustomerIntoHeader(*LoadCustomer(other.CustomerID), document.Header);
        QCOMPARE(document.Header.CustEmail, QString());
        SaveDocument(document);
        QCOMPARE(StoredEmail(600), QStringLiteral("<none>"));
        QCOMPARE(LoadedEmail(state, 600), QString());
    }

    void addressChangedOnOneDocumentOnly()
    {
        TrecCustomer customer;
        customer.LastName = QStringLiteral("Doe");
        customer.Email = QStringLiteral("jane@example.com");
        SaveCustomer(customer);
        // Both invoices take the same address from the customer before 611 is given its own.
        for (const int number : {610, 611}) {
            CurrentDocument document = Save(state, {QStringLiteral("Invoice"), number});
            CopyCustomerIntoHeader(*LoadCustomer(customer.CustomerID), document.Header);
            SaveDocument(document);
        }
        SetEmail(state, 611, QStringLiteral("accounts@doe.example"));

        QCOMPARE(LoadedEmail(state, 610), QStringLiteral("jane@example.com"));
        QCOMPARE(LoadedEmail(state, 611), QStringLiteral("accounts@doe.example"));
        // The change on 611 went to that document only; the customer record still holds the
        // address it was saved with.
        QCOMPARE(LoadCustomer(customer.CustomerID)->Email, QStringLiteral("jane@example.com"));
        // Changing the customer later changes no saved document.
        customer.Email = QStringLiteral("new@example.com");
        SaveCustomer(customer);
        QCOMPARE(LoadedEmail(state, 610), QStringLiteral("jane@example.com"));
    }

    void conversionsAndCopiesKeepIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("copyNumber"); // 0: the document itself
        QTest::addColumn<QString>("kindAfter");
        QTest::newRow("estimate to work order") << "Estimate" << int(Maintenance::EstimateToWorkOrder) << 0 << "Work Order";
        QTest::newRow("estimate to invoice") << "Estimate" << int(Maintenance::EstimateOrWorkOrderToInvoice) << 0
                                             << "Invoice";
        QTest::newRow("change order to invoice") << "Change Order" << int(Maintenance::ChangeOrderToInvoice) << 0
                                                 << "Invoice";
        QTest::newRow("invoice to credit") << "Invoice" << int(Maintenance::InvoiceToCredit) << 0 << "Credit";
        QTest::newRow("paid in full") << "Invoice" << int(Maintenance::MarkPaidInFull) << 0 << "Invoice";
        QTest::newRow("past-due copy") << "Invoice" << int(Maintenance::PastDueNotice) << 640 << "Past Due";
    }

    void conversionsAndCopiesKeepIt()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(int, copyNumber);
        QFETCH(QString, kindAfter);
        Save(state, {kind, 620});
        SetEmail(state, 620, kAddress);
        // With the counter at 640, the past-due copy, the only action here that makes a new
        // document, lands at 640; every other action rewrites 620 in place.
        SetCounter(640);

        CurrentDocument document;
        Maintenance::PerformAction(type, 620, document, state.companySettings);
        // For example, the "past-due copy" row gives result 640, and 620 is checked separately
        // below as the source.
        const int result = copyNumber == 0 ? 620 : copyNumber;
        QCOMPARE(Column(result, QStringLiteral("strInvName")), kindAfter);
        QCOMPARE(LoadedEmail(state, result), kAddress);
        // The source of a copy keeps its own.
        QCOMPARE(LoadedEmail(state, 620), kAddress);
    }

    void recurringCopyKeepsIt()
    {
        // The sixth field false leaves the invoice unpaid and the seventh, true, puts it on the
        // recurring list.
        Save(state, {QStringLiteral("Invoice"), 650, QStringLiteral("1/5/2026"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), false, true});
        SetEmail(state, 650, kAddress);
        // The counter at 660 gives the invoice the run issues the number 660.
        SetCounter(660);
        QStringList numbers;
        RecurringRunSteps steps;
        // The preview step is replaced by a no-op; the run is judged only by what it returns and
        // what it writes.
        steps.showPreview = [] {};
        QVERIFY(!RunRecurringInvoices(state, numbers, steps).isEmpty());
        QCOMPARE(LoadedEmail(state, 660), kAddress);
        QCOMPARE(StoredEmail(660), kAddress);
    }

    void goesWithTheDocumentAndTheCustomer()
    {
        Save(state, {QStringLiteral("Invoice"), 670});
        Save(state, {QStringLiteral("Invoice"), 671});
        SetEmail(state, 670, kAddress);
        SetEmail(state, 671, kAddress);
        CurrentDocument document;
        // Deleting 670 must drop only its own address row; 671, which holds the same address,
        // keeps its row.
        Maintenance::PerformAction(Maintenance::Delete, 670, document, state.companySettings);
        QCOMPARE(StoredEmail(670), QStringLiteral("<none>"));
        QCOMPARE(StoredEmail(671), kAddress);

        TrecCustomer customer;
        customer.Company = QStringLiteral("Gone Ltd.");
        customer.Email = kAddress;
        SaveCustomer(customer);
        // DeleteCustomer must leave no tblCustomerEmail row for the id, or a customer later saved
        // under that id would pick the address up.
        DeleteCustomer(customer.CustomerID);
        QCOMPARE(Count(QStringLiteral("SELECT count(*) FROM tblCustomerEmail WHERE intCustomerID = ?;"),
                       {customer.CustomerID}),
                 0);
        // A customer saved later under the same id starts without the old address.
        TrecCustomer next;
        next.Company = QStringLiteral("Next Ltd.");
        SaveCustomer(next);
        QCOMPARE(LoadCustomer(next.CustomerID)->Email, QString());
    }

    // A document saved before addresses were kept has none until a customer is picked
    // again, also in a file this version has not started on (velmar --pdf reads such).
    void documentsSavedBeforeHaveNone()
    {
        Save(state, {QStringLiteral("Invoice"), 680});
        QCOMPARE(LoadedEmail(state, 680), QString());
        // Dropping both tables makes the database look like one written before addresses were
        // kept.
        OpenDatabase().exec(QStringLiteral("DROP TABLE tblInvEmail;"));
        OpenDatabase().exec(QStringLiteral("DROP TABLE tblCustomerEmail;"));
        // Loading still works without the table and gives an empty address.
        QCOMPARE(LoadedEmail(state, 680), QString());
        // The customer list still loads all three customers the fresh database holds, and customer
        // 1 reports no address.
        QCOMPARE(LoadCustomerListRows(QueryCustomerIds(CustomerSearch::AllCustomers, QString())).size(), size_t(3));
        QCOMPARE(LoadCustomer(1)->Email, QString());
        // Deleting works there too.
        DeleteDocument(680);
        // Deleting the document must not depend on tblInvEmail, which no longer exists here.
        QCOMPARE(Count(QStringLiteral("SELECT count(*) FROM tblInvHeader WHERE intInvNumber = 680;")), 0);
    }

    void restoreOfAFileWithoutTheAddition()
    {
        Save(state, {QStringLiteral("Invoice"), 690});
        // The backup is written to a temporary directory, which QTemporaryDir removes when the
        // test ends.
        QTemporaryDir elsewhere;
        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        // The copy is made before the address is set below, so the backup holds invoice 690 with
        // no address.
        QVERIFY(QFile::copy(DatabasePath(), backup));
        {
            Connection old = OpenDatabase(backup);
            old.exec(QStringLiteral("DROP TABLE tblInvEmail;"));
            old.exec(QStringLiteral("DROP TABLE tblCustomerEmail;"));
        }
        SetEmail(state, 690, kAddress);

        // RestoreDatabase takes the file to restore from the scripted prompts, and the backup path
        // is queued as the one answer.
        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QVERIFY(RestoreDatabase(state.companySettings));
        // The restored file has the tables again, empty: the address set after the
        // backup is gone with the rest of what came after it.
        QCOMPARE(LoadedEmail(state, 690), QString());
        SetEmail(state, 690, kAddress);
        QCOMPARE(LoadedEmail(state, 690), kAddress);
        // A customer saved after the restore keeps its address as well, so tblCustomerEmail is
        // usable again too.
        TrecCustomer customer;
        customer.Company = QStringLiteral("After Restore Ltd.");
        customer.Email = QStringLiteral("after@example.com");
        SaveCustomer(customer);
        QCOMPARE(LoadCustomer(customer.CustomerID)->Email, QStringLiteral("after@example.com"));
    }
};

VELMAR_TEST_MAIN(TestDocumentEmail)
#include "tst_documentEmail.moc"
