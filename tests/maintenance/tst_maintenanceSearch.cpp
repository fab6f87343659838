/*
 * Tests the maintenance screen's lists and actions: which saved documents each action type lists,
 * in what order, how each text search matches, and what each action writes. A type index from 0 to
 * 11 picks the action. A search index picks an entry in that type's search list, whose first
 * entries narrow by kind and whose last four are text searches on number, customer name, company
 * and e-mail. Found runs QuerySavedInvoices and keeps only the numbers, so most checks compare
 * lists of document numbers in order. Documents are written through the shared Save helper and
 * then edited with raw SQL where a test needs values set directly, such as unusual kinds or two
 * flags on one row.
 */
#include "maintenance/MaintenanceActions.h"
#include "maintenance/MaintenanceSearch.h"
#include "maintenance/RecurringRun.h"
#include "support/TestEnvironment.h"
#include "MaintenanceFixtures.h"

using namespace MaintenanceFixture;

namespace {

// The numbers are kept in the order QuerySavedInvoices returns them, because several tests check
// that order.
QList<int> Numbers(const std::vector<Maintenance::Row>& rows)
{
    QList<int> numbers;
    for (const auto& row : rows)
        numbers << row.Number;
    return numbers;
}

// The text defaults to empty for searches that only narrow by kind.
QList<int> Found(int type, int search, const QString& text = QString())
{
    return Numbers(Maintenance::QuerySavedInvoices(type, search, text));
}

} // namespace

class TestMaintenanceSearch : public QObject {
    Q_OBJECT

    AppState state;

    // One document of every sort a list must tell apart.
    void saveMixedDocuments()
    {
        Save(state, {QStringLiteral("Estimate"), 500});
        Save(state, {QStringLiteral("Work Order"), 501});
        Save(state, {QStringLiteral("Change Order"), 502});
        Save(state, {QStringLiteral("Invoice"), 503});
        // 504 is saved paid in full, the sixth field.
        Save(state, {QStringLiteral("Invoice"), 504, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), true});
        // 505 is saved on the recurring list, the seventh field.
        Save(state, {QStringLiteral("Invoice"), 505, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), false, true});
        Save(state, {QStringLiteral("Credit"), 506});
        Save(state, {QStringLiteral("Past Due"), 507});
        // A lower-case kind, so the lists can be shown to match kinds without regard to case.
        Save(state, {QStringLiteral("invoice"), 508});
        Save(state, {QStringLiteral("Estimate"), 509});
        Save(state, {QStringLiteral("Invoice"), 510});
        Connection db = OpenDatabase();
        // Both flags on an invoice, and a recurring flag on an estimate: older files hold them.
        db.exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1', strPaidInFull = '-1' WHERE intInvNumber = 510;"));
        db.exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1' WHERE intInvNumber = 509;"));
    }

private slots:
    void init()
    {
        TestEnvironment::freshDatabase(state);
    }

    void typesSearchesAndHints()
    {
        const QStringList types = Maintenance::TypeNames();
        // The list must hold exactly TypeCount names; the indexes checked below are the ones the
        // other tests pass as types.
        QCOMPARE(types.size(), Maintenance::TypeCount);
        QCOMPARE(types.at(0), QStringLiteral("View\\Edit\\Print all saved Invoice Types"));
        QCOMPARE(types.at(3), QStringLiteral("Convert Estimate\\ Work Order to Invoice"));
        QCOMPARE(types.at(8), QStringLiteral("Delete saved Invoice - All Invoice Types"));
        QCOMPARE(types.at(9), QStringLiteral("Recurring \u2013 Add Invoice to list"));
        QCOMPARE(types.at(10), QStringLiteral("Recurring \u2013 Remove Invoice from list"));
        QCOMPARE(types.at(11), QStringLiteral("Recurring \u2013 View\\Edit\\Print"));

        const QStringList text{QStringLiteral("Invoice Number"), QStringLiteral("Customer Last Name"),
                               QStringLiteral("Customer Company Name"), QStringLiteral("Customer E-mail Address")};
        const QStringList all = QStringList{QStringLiteral("All Invoice Types"), QStringLiteral("Estimate"),
                                            QStringLiteral("Work Order"), QStringLiteral("Change Order"),
                                            QStringLiteral("Invoice"), QStringLiteral("Credit"), QStringLiteral("Past Due")}
            + text;
        // Types 0 and 8 offer seven kind filters ahead of the four text searches, so their text
        // searches are items 7 to 10.
        QCOMPARE(Maintenance::SearchTypeNames(0), all);
        QCOMPARE(Maintenance::SearchTypeNames(8), all);
        QCOMPARE(Maintenance::SearchTypeNames(3),
                 QStringList({QStringLiteral("All Estimates and Work Orders"), QStringLiteral("Estimate"),
                              QStringLiteral("Work Order")}) + text);
        QCOMPARE(Maintenance::SearchTypeNames(4), QStringList{QStringLiteral("All Change Order")} + text);
        QCOMPARE(Maintenance::SearchTypeNames(7), QStringList{QStringLiteral("All unpaid Invoices")} + text);
        QCOMPARE(Maintenance::SearchTypeNames(9), QStringList{QStringLiteral("All non recurring Invoices")} + text);
        QCOMPARE(Maintenance::SearchTypeNames(11), QStringList{QStringLiteral("All recurring Invoices")} + text);

        // The hint is the line shown above the list for the chosen type.
        QCOMPARE(Maintenance::ListHint(7), QStringLiteral("Select Invoice to Change to Paid In Full"));
        QCOMPARE(Maintenance::ListHint(11), QStringLiteral("Select Invoice to View\\Edit\\Print"));
        // An index past the end of the list, 11 for type 0 or 5 for type 5, is not a text search.
        // Type 5 has a single base entry, so its text searches are items 1 to 4 and item 0 is not
        // one.
        QVERIFY(!Maintenance::IsTextSearch(0, 6));
        QVERIFY(Maintenance::IsTextSearch(0, 7));
        QVERIFY(Maintenance::IsTextSearch(0, 10));
        QVERIFY(!Maintenance::IsTextSearch(0, 11));
        QVERIFY(Maintenance::IsTextSearch(5, 1));
        QVERIFY(!Maintenance::IsTextSearch(5, 0));
        QVERIFY(Maintenance::IsTextSearch(5, 4));
        QVERIFY(!Maintenance::IsTextSearch(5, 5));
    }

    void listsHoldTheirDocuments_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("search");
        QTest::addColumn<QList<int>>("numbers");
        const QList<int> everything{500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510};
        QTest::newRow("all types") << 0 << 0 << everything;
        QTest::newRow("estimates by name") << 0 << 1 << QList<int>{500, 509};
        QTest::newRow("work orders by name") << 0 << 2 << QList<int>{501};
        QTest::newRow("invoices by name, any case") << 0 << 4 << QList<int>{503, 504, 505, 508, 510};
        QTest::newRow("past due by name") << 0 << 6 << QList<int>{507};
        // The unpaid list leaves out 504 (paid), 505 (recurring) and 510 (both flags), which
        // leaves only 503 and 508.
        QTest::newRow("unpaid") << 1 << 0 << QList<int>{503, 508};
        QTest::newRow("estimates to convert") << 2 << 0 << QList<int>{500, 509};
        QTest::newRow("estimates and work orders") << 3 << 0 << QList<int>{500, 501, 509};
        QTest::newRow("work orders only") << 3 << 2 << QList<int>{501};
        QTest::newRow("change orders") << 4 << 0 << QList<int>{502};
        // Credit candidates may be paid, so 504 is in, but the recurring 505 and 510 are not.
        QTest::newRow("credit candidates") << 5 << 0 << QList<int>{503, 504, 508};
        QTest::newRow("past-due candidates") << 6 << 0 << QList<int>{503, 508};
        QTest::newRow("paid-in-full candidates") << 7 << 0 << QList<int>{503, 508};
        QTest::newRow("delete: all types") << 8 << 0 << everything;
        QTest::newRow("add to recurring") << 9 << 0 << QList<int>{503, 508};
        // The recurring lists take only invoices: the estimate 509, which carries the recurring
        // flag, is left out.
        QTest::newRow("remove from recurring") << 10 << 0 << QList<int>{505, 510};
        QTest::newRow("view recurring") << 11 << 0 << QList<int>{505, 510};
    }
    void listsHoldTheirDocuments()
    {
        QFETCH(int, type);
        QFETCH(int, search);
        QFETCH(QList<int>, numbers);
        // Every row of the table runs against the same eleven documents.
        saveMixedDocuments();
        QCOMPARE(Found(type, search), numbers);
    }

    // Lists show documents in the order they were first saved, as a scan of the file gives
    // them, whatever their numbers and whatever index the search walks.
    void listsKeepTheOrderOfTheFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("search");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        // The save order 900, 650, 700, 550, 800, 750 runs against numeric order in both
        // directions, so a list sorted by number would fail every row.
        const QList<int> all{900, 650, 700, 550, 800, 750};
        QTest::newRow("all types") << 0 << 0 << QString() << all;
        QTest::newRow("invoices by name") << 0 << 4 << QString() << all;
        // Search 8 with "jane" matches every row because the default customer name Save writes
        // begins with Jane, as the past-due test's "Jane Doe" check shows.
        QTest::newRow("customer name") << 0 << 8 << QStringLiteral("jane") << all;
        // An empty number text lists every document.
        QTest::newRow("number") << 0 << 7 << QString() << all;
        QTest::newRow("unpaid") << 1 << 0 << QString() << QList<int>{900, 700, 800};
        QTest::newRow("recurring") << 11 << 0 << QString() << QList<int>{650, 550, 750};
    }
    void listsKeepTheOrderOfTheFile()
    {
        QFETCH(int, type);
        QFETCH(int, search);
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        for (const int number : {900, 650, 700, 550, 800, 750}) {
            Saved saved{QStringLiteral("Invoice"), number};
            // number % 100 == 50 marks 650, 550 and 750 recurring, which also keeps them out of
            // the unpaid list.
            saved.recurring = number % 100 == 50;
            Save(state, saved);
        }
        QCOMPARE(Found(type, search, text), numbers);
        // The recurring run issues them in the same order.
        const std::vector<int> recurring = QueryRecurringNumbers();
        QCOMPARE(QList<int>(recurring.begin(), recurring.end()), (QList<int>{650, 550, 750}));
    }

    // The home page's unpaid invoices are the unpaid list's, whatever the case of their
    // kind and whatever the kind begins with, in the list's order.
    void unpaidInvoicesAreTheUnpaidList()
    {
        const QStringList kinds{QStringLiteral("Invoice"), QStringLiteral("Estimate"), QStringLiteral("INVOICE"),
                                QStringLiteral("invoice 2"), QStringLiteral("\u0131nvoice"), QStringLiteral("Invoiced"),
                                QStringLiteral("Credit"), QStringLiteral("\u00c9stimate"), QStringLiteral("In voice"),
                                QStringLiteral("jInvoice")};
        // Numbers fall by ten from 900, so the kinds land on 900, 890 and so on down to 810, and
        // the save order is also descending.
        int number = 900;
        for (const QString& kind : kinds) {
            // Each document is saved as a plain invoice and its kind is then overwritten, so the
            // list sees exactly the kind text given.
            Save(state, {QStringLiteral("Invoice"), number});
            OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strInvName = ? WHERE intInvNumber = ?;"),
                                {kind, number});
            number -= 10;
        }
        // A paid invoice, 700, which the unpaid list must leave out.
        Save(state, {QStringLiteral("Invoice"), 700, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), true});
        // Dotless i upper-cases to I: "ınvoice" is an invoice, as UPPER(...) LIKE 'INVOICE%' finds.
        const QList<int> unpaid{900, 880, 870, 860, 850};
        // 900 "Invoice", 880 "INVOICE", 870 "invoice 2", 860 and 850 "Invoiced" upper-case to text
        // that begins with INVOICE. 820 "In voice" and 810 "jInvoice" do not.
        QCOMPARE(Found(Maintenance::ViewUnpaid, 0), unpaid);
        QList<int> home;
        // UnpaidInvoices returns summaries, which are compared by number and in order against the
        // maintenance list.
        for (const DocumentSummary& invoice : Maintenance::UnpaidInvoices())
            home << invoice.InvNumber;
        QCOMPARE(home, unpaid);
    }

    void rowsShowTheStoredCells()
    {
        saveMixedDocuments();
        // The recurring view lists 505 and then 510, the only recurring invoices among the mixed
        // documents.
        const auto rows = Maintenance::QuerySavedInvoices(Maintenance::ViewRecurring, 0, QString());
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].Number, 505);
        QCOMPARE(rows[0].InvType, QStringLiteral("Invoice"));
        QCOMPARE(rows[0].Customer, QStringLiteral("Jane Doe"));
        QCOMPARE(rows[0].Company, QStringLiteral("Harbor Homes"));
        // Total is the stored strInvTotal text as it is, dollar sign included.
        QCOMPARE(rows[0].Total, Column(505, QStringLiteral("strInvTotal")));
        QVERIFY(rows[0].Total.startsWith(QLatin1Char('$')));
        QCOMPARE(rows[0].Info, QStringLiteral("Recurring"));
        // 510 carries both flags and shows "Paid", so Paid takes precedence over Recurring in
        // Info.
        QCOMPARE(rows[1].Info, QStringLiteral("Paid"));
        const auto all = Maintenance::QuerySavedInvoices(Maintenance::ViewAll, 0, QString());
        // In the full list, index 4 is 504, which is paid only, and index 3 is 503, which has no
        // flag and so an empty Info.
        QCOMPARE(all[4].Info, QStringLiteral("Paid"));
        QCOMPARE(all[3].Info, QString());
    }

    void textSearches_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("search");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        // Type 0: text searches are items 7, 8, 9, 10.
        QTest::newRow("number from the left") << 0 << 7 << "50" << QList<int>{500, 501, 502, 503, 504};
        // The number search matches text from the left: "1" finds 1000 but not 501, whose text
        // starts with 5.
        QTest::newRow("number 1 matches 1000 not 501") << 0 << 7 << "1" << QList<int>{1000};
        QTest::newRow("empty text lists all") << 0 << 7 << "" << QList<int>{500, 501, 502, 503, 504, 1000};
        QTest::newRow("full name, any case") << 0 << 8 << "jANE" << QList<int>{500, 502};
        // The name search matches only the start of the full name, so "Doe" inside "Jane Doe" is
        // not found.
        QTest::newRow("name begins, not contains") << 0 << 8 << "Doe" << QList<int>{};
        // Case is ignored for accented letters too: "élo" finds "Élodie Marchand".
        QTest::newRow("accented name") << 0 << 8 << "élo" << QList<int>{504};
        QTest::newRow("company") << 0 << 9 << "harbor" << QList<int>{500, 501};
        // The quote and the percent sign in 501's name must match as plain characters.
        QTest::newRow("double quote and percent literal") << 0 << 8 << "Ann \"100%" << QList<int>{501};
        // As a wildcard, "%" would match every company; only 503's "%Percent Ltd" actually begins
        // with it.
        QTest::newRow("percent alone is no wildcard") << 0 << 9 << "%" << QList<int>{503};
        // As a wildcard, "_" would also find 504's "AxB Ltd"; only 502's "A_B Painting" begins
        // with "A_B".
        QTest::newRow("underscore is no wildcard") << 0 << 9 << "A_B" << QList<int>{502};
        QTest::newRow("apostrophe") << 0 << 8 << "O'Br" << QList<int>{503};
        // A text search keeps the type's base condition.
        QTest::newRow("estimates by name") << 2 << 2 << "jane" << QList<int>{500};
        // Type 3 has three base entries, so item 5 is its company search, and both 500 and 501 are
        // estimates or work orders.
        QTest::newRow("estimates or work orders by company") << 3 << 5 << "Harbor" << QList<int>{500, 501};
        // Type 1 has a single base entry, so item 1 is its number search; "100" finds 1000, an
        // unpaid invoice.
        QTest::newRow("unpaid invoices by number") << 1 << 1 << "100" << QList<int>{1000};
        // The address the document is sent to.
        QTest::newRow("e-mail, any case") << 0 << 10 << "JANE" << QList<int>{500, 502};
        QTest::newRow("e-mail with plus and quote") << 0 << 10 << "\"ann\"+" << QList<int>{501};
        QTest::newRow("e-mail begins, not contains") << 0 << 10 << "example" << QList<int>{};
        QTest::newRow("e-mail percent literal") << 0 << 10 << "%" << QList<int>{503};
        // Documents with no address row, 504 and 1000, still appear when the text is empty.
        QTest::newRow("empty e-mail text lists all") << 0 << 10 << "" << QList<int>{500, 501, 502, 503, 504, 1000};
        // Item 4 is type 1's e-mail search; only 503's address begins with "%".
        QTest::newRow("unpaid invoices by e-mail") << 1 << 4 << "%" << QList<int>{503};
    }
    void textSearches()
    {
        QFETCH(int, type);
        QFETCH(int, search);
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        Save(state, {QStringLiteral("Estimate"), 500, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes")});
        Save(state, {QStringLiteral("Work Order"), 501, QStringLiteral("3/14/2011"), QStringLiteral("Ann \"100%\" Smith"),
                     QStringLiteral("Harbor \"Bay\"")});
        Save(state, {QStringLiteral("Change Order"), 502, QStringLiteral("3/14/2011"), QStringLiteral("jane roe"),
                     QStringLiteral("A_B Painting")});
        Save(state, {QStringLiteral("Invoice"), 503, QStringLiteral("3/14/2011"), QStringLiteral("Pat O'Brien"),
                     QStringLiteral("%Percent Ltd")});
        Save(state, {QStringLiteral("Invoice"), 504, QStringLiteral("3/14/2011"), QStringLiteral("Élodie Marchand"),
                     QStringLiteral("AxB Ltd")});
        Save(state, {QStringLiteral("Invoice"), 1000, QStringLiteral("3/14/2011"), QStringLiteral("Ann 100 Smith"),
                     QStringLiteral("Other")});
        // O'Brien's row name: the name search matches the start of the full name.
        OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strCustFullName = ? WHERE intInvNumber = 503;"),
                            {QStringLiteral("O'Brien Pat")});
        // Addresses are written straight into tblInvEmail; 504 and 1000 get no row.
        const std::pair<int, const char*> addresses[] = {{500, "jane@example.com"},
                                                          {501, "\"Ann\"+smith@example.com"},
                                                          {502, "Jane.Roe@example.com"},
                                                          {503, "%pat@example.com"}};
        for (const auto& [number, address] : addresses)
            OpenDatabase().exec(QStringLiteral("INSERT INTO tblInvEmail(intInvNumber,strCustEmail) VALUES (?,?);"),
                                {number, QString::fromUtf8(address)});
        QCOMPARE(Found(type, search, text), numbers);
    }

    void convertEstimateToWorkOrder()
    {
        // The last field is the source note "Estimate 400", which the conversion must keep.
        Save(state, {QStringLiteral("Estimate"), 502, QStringLiteral("2/1/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), false, false, 3, QStringLiteral("Estimate 400")});
        // Dumps taken before the action; matching them afterwards shows the conversion leaves the
        // sheet, price and report tables unchanged.
        const QStringList sheets = Dump(QStringLiteral("tblInvData"));
        const QStringList prices = Dump(QStringLiteral("tblSavedPrices"));
        const QStringList report = Dump(QStringLiteral("tblReport"));
        Maintenance::PerformAction(Maintenance::EstimateToWorkOrder, 502, state.currentDocument, state.companySettings);
        // There is still one header, so the estimate was relabelled in place rather than copied.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), 1);
        QCOMPARE(Column(502, QStringLiteral("strInvName")), QStringLiteral("Work Order"));
        QCOMPARE(Column(502, QStringLiteral("strInvDate")), QStringLiteral("2/1/2011"));
        QCOMPARE(Column(502, QStringLiteral("strCustFullName")), QStringLiteral("Jane Doe"));
        QCOMPARE(Column(502, QStringLiteral("strFromInvNameNumber")), QStringLiteral("Estimate 400"));
        QCOMPARE(Dump(QStringLiteral("tblInvData")), sheets);
        QCOMPARE(Dump(QStringLiteral("tblSavedPrices")), prices);
        QCOMPARE(Dump(QStringLiteral("tblReport")), report);
        // Once converted, 502 no longer offers itself for conversion but is found as a work order
        // by kind.
        QCOMPARE(Found(Maintenance::EstimateToWorkOrder, 0), QList<int>{});
        QCOMPARE(Found(Maintenance::ViewAll, 2), QList<int>{502});
    }

    void relabelsAndRecurringMarks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::newRow("work order to invoice") << 3 << "Work Order" << "strInvName" << "Invoice";
        QTest::newRow("estimate to invoice") << 3 << "Estimate" << "strInvName" << "Invoice";
        QTest::newRow("change order to invoice") << 4 << "Change Order" << "strInvName" << "Invoice";
        QTest::newRow("add to recurring") << 9 << "Invoice" << "strRecurring" << "-1";
    }
    void relabelsAndRecurringMarks()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        Save(state, {kind, 502});
        Maintenance::PerformAction(type, 502, state.currentDocument, state.companySettings);
        QCOMPARE(Column(502, column), stored);
        // Adding stores the flag as "-1"; removing it again must store "0".
        if (type == Maintenance::AddToRecurring) {
            Maintenance::PerformAction(Maintenance::RemoveFromRecurring, 502, state.currentDocument,
                                       state.companySettings);
            QCOMPARE(Column(502, column), QStringLiteral("0"));
        }
    }

    void invoiceToCreditTakesItsAmountsOut_data()
    {
        QTest::addColumn<bool>("paidInFull");
        QTest::newRow("paid in full: the month nets to nothing") << true;
        QTest::newRow("unpaid: amounts never added are taken out") << false;
    }
    void invoiceToCreditTakesItsAmountsOut()
    {
        QFETCH(bool, paidInFull);
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), paidInFull});
        // The labor total read back from 502 is the amount the month's labor moves by.
        const double labor = Load502Labor();
        QVERIFY(labor > 0);
        // Only a paid invoice counts in March 2011's labor: L when paid, 0 when not.
        QCOMPARE(MonthLabor(2011, 3), paidInFull ? labor : 0.0);

        Maintenance::PerformAction(Maintenance::InvoiceToCredit, 502, state.currentDocument, state.companySettings);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), 1);
        QCOMPARE(Column(502, QStringLiteral("strInvName")), QStringLiteral("Credit"));
        QCOMPARE(Column(502, QStringLiteral("strFromInvNameNumber")), QStringLiteral("Invoice 502"));
        // The credit is not marked paid, whatever the invoice was.
        QCOMPARE(Column(502, QStringLiteral("strPaidInFull")), QStringLiteral("0"));
        // The credit keeps the two sheets a default Save writes, as the delete test also shows for
        // 503.
        QCOMPARE(SheetNames(502).size(), 2);
        // The credit takes the labor out once: for labor L, a paid invoice goes from L to 0, and
        // an unpaid one goes from 0 to -L.
        QCOMPARE(MonthLabor(2011, 3), paidInFull ? 0.0 : -labor);
        // A credit is no longer a credit candidate.
        QCOMPARE(Found(Maintenance::InvoiceToCredit, 0), QList<int>{});
    }

    void pastDueNoticeIsANewDocument()
    {
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("2/1/2011")});
        // The counter at 510 makes the notice 510 and moves the counter on to 511.
        SetCounter(510);
        const QStringList invoice = Dump(QStringLiteral("tblInvHeader"));
        Maintenance::PerformAction(Maintenance::PastDueNotice, 502, state.currentDocument, state.companySettings);
        QCOMPARE(ReadDocumentCounter(), 511);
        // The full header dump taken before is compared with only 502's row, since 510 now exists
        // too; the source row must be unchanged.
        QCOMPARE(Dump(QStringLiteral("tblInvHeader"), QStringLiteral("WHERE intInvNumber = 502")), invoice);
        QCOMPARE(Column(510, QStringLiteral("strInvName")), QStringLiteral("Past Due"));
        QCOMPARE(Column(510, QStringLiteral("strFromInvNameNumber")), QStringLiteral("Invoice 502"));
        QCOMPARE(Column(510, QStringLiteral("strInvDate")), QStringLiteral("2/1/2011"));
        QCOMPARE(Column(510, QStringLiteral("strCustFullName")), QStringLiteral("Jane Doe"));
        QCOMPARE(Column(510, QStringLiteral("strInvTotal")), Column(502, QStringLiteral("strInvTotal")));
        QCOMPARE(SheetNames(510), SheetNames(502));
        // The notice carries its own saved price rows under number 510.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices WHERE intPrcItemInvNum = 510;")), 27);
        // The source stays a past-due candidate after its notice is made.
        QCOMPARE(Found(Maintenance::PastDueNotice, 0), QList<int>{502});
    }

    void paidInFullAddsToTheMonth()
    {
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("4/2/2011")});
        // An unpaid invoice adds nothing to April 2011's labor; marking it paid must add its
        // labor.
        QCOMPARE(MonthLabor(2011, 4), 0.0);
        Maintenance::PerformAction(Maintenance::MarkPaidInFull, 502, state.currentDocument, state.companySettings);
        QCOMPARE(Column(502, QStringLiteral("strPaidInFull")), QStringLiteral("-1"));
        QVERIFY(MonthLabor(2011, 4) > 0);
        QCOMPARE(Found(Maintenance::MarkPaidInFull, 0), QList<int>{});
    }

    void deleteRemovesHeaderAndSheets()
    {
        Save(state, {QStringLiteral("Estimate"), 502});
        Save(state, {QStringLiteral("Invoice"), 503});
        // Deleting 502 removes its header and sheets and leaves 503 whole.
        Maintenance::PerformAction(Maintenance::Delete, 502, state.currentDocument, state.companySettings);
        QCOMPARE(Found(Maintenance::ViewAll, 0), QList<int>{503});
        QCOMPARE(SheetNames(502), QStringList{});
        QCOMPARE(SheetNames(503).size(), 2);
        // After the delete the counter is still one past 503, the highest number saved.
        QCOMPARE(ReadDocumentCounter(), 504);
    }

    void confirmations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("work order") << 2 << "Convert Estimate 502 to Work Order?";
        QTest::newRow("invoice") << 3 << "Convert Estimate 502 to Invoice?";
        // The label comes from the caller, so type 4 names "Estimate 502" and differs from type 3
        // only when given a different label.
        QTest::newRow("change order") << 4 << "Convert Estimate 502 to Invoice?";
        QTest::newRow("credit") << 5 << "Convert Estimate 502 to Credit?";
        // The past-due text is a statement, not a question.
        QTest::newRow("past due: no question mark") << 6 << "Create Past Due Notice for Estimate 502";
        QTest::newRow("paid") << 7 << "Change Estimate 502 to Paid In Full?";
        QTest::newRow("delete") << 8 << "Delete Estimate 502?";
        QTest::newRow("add") << 9 << "Add Estimate 502 to recurring list?";
        QTest::newRow("remove") << 10 << "Remove Estimate 502 from recurring list?";
        // The view types ask nothing and return empty text.
        QTest::newRow("view asks nothing") << 0 << "";
        QTest::newRow("recurring view asks nothing") << 11 << "";
    }
    void confirmations()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(Maintenance::Confirmation(type, Maintenance::DocumentLabel(QStringLiteral("Estimate"), 502)), text);
    }

private:
    // Loads the saved document 502 and returns its labor total, the amount the labor checks
    // compare against.
    double Load502Labor()
    {
        CurrentDocument document;
        document.Header.IsNew = false;
        document.Header.InvNumber = 502;
        LoadDocument(document, state.companySettings);
        return document.Totals.LaborTotal;
    }
};

VELMAR_TEST_MAIN(TestMaintenanceSearch)
#include "tst_maintenanceSearch.moc"
