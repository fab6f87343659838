/*
 * Checks the customer catalog without the window. QueryCustomerIds turns a search type and typed
 * text into an ordered list of ids, and LoadCustomerListRows and CustomerListModel turn those ids
 * into list rows. SaveCustomer, LoadCustomer, DeleteCustomer and CopyCustomerIntoHeader store,
 * read, remove and copy one customer. Each test starts from a freshly made database through init.
 * The expectations rely on the three customers that database holds: Joe Blow with id 1, John Doe
 * with id 2 and Jane Doe with id 3, so customers added in a test get ids from 4 up.
 */
#include "catalogs/CustomerListModel.h"
#include "catalogs/CustomerPick.h"
#include "catalogs/CustomerStore.h"
#include "data/Database.h"

#include <algorithm>
#include "documents/CurrentDocument.h"
#include "support/TestEnvironment.h"

// The customer list's searches and storage, without the window.
class TestCustomerSearch : public QObject {
    Q_OBJECT

    static std::vector<CustomerListRow> query(CustomerSearch search, const QString& text)
    {
        // Runs the same two steps the list does: the search yields ids in order, then rows are
        // loaded for those ids, so the returned order is the search's order.
        return LoadCustomerListRows(QueryCustomerIds(search, text));
    }

    // Reduces rows to their FullName texts so that a whole result, order included, is compared in
    // one QCOMPARE.
    static QStringList names(const std::vector<CustomerListRow>& rows)
    {
        QStringList result;
        for (const CustomerListRow& row : rows)
            result << row.FullName;
        return result;
    }

    // Builds an unsaved customer with only the texts the name and company searches look at; every
    // other field keeps TrecCustomer's defaults, and SaveCustomer gives it its id.
    static TrecCustomer named(const QString& first, const QString& last, const QString& company)
    {
        TrecCustomer c;
        c.FirstName = first;
        c.LastName = last;
        c.Company = company;
        return c;
    }

private slots:
    // Every test function gets its own new database, so customers added or deleted in one test
    // never reach the next.
    void init() { TestEnvironment::freshDatabase(); }

    void searches_data()
    {
        // The type column holds the search's position in the window's search list, 0 for All
        // Customers up to 10 for E-mail; searches() casts it straight to CustomerSearch.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"Joe Blow", "John Doe", "Jane Doe"};
        // All Customers ignores the text and lists rows in id order: Joe Blow, John Doe, Jane Doe.
        QTest::newRow("all customers") << 0 << "ignored" << all;
        QTest::newRow("last name, lower case") << 2 << "do" << QStringList{"John Doe", "Jane Doe"};
        QTest::newRow("last name, upper case") << 2 << "DO" << QStringList{"John Doe", "Jane Doe"};
        QTest::newRow("empty text lists everyone") << 2 << "" << all;
        // Matching runs from the start of the value: Doe contains oe but doesn't begin with it, so
        // no one is found.
        QTest::newRow("begins with, not contains") << 2 << "oe" << QStringList{};
        QTest::newRow("company") << 1 << "janes" << QStringList{"Jane Doe"};
        QTest::newRow("first name") << 3 << "jo" << QStringList{"Joe Blow", "John Doe"};
        // 220-444-9875 is Jane's extra phone, not her main one, so the phone search finds nobody
        // with it.
        QTest::newRow("main phone only") << 4 << "220-444-9875" << QStringList{};
        QTest::newRow("main phone") << 4 << "111" << QStringList{"John Doe"};
        // The city search matches Joe City from its start, the space included.
        QTest::newRow("city") << 5 << "joe c" << QStringList{"Joe Blow"};
        QTest::newRow("state") << 6 << "jane" << QStringList{"Jane Doe"};
        QTest::newRow("zip code") << 7 << "888" << QStringList{"John Doe", "Jane Doe"};
        QTest::newRow("customer id") << 8 << "1" << QStringList{"Joe Blow"};
        // The tax exempt search ignores the text and lists only the flagged customer.
        QTest::newRow("tax exempt") << 9 << "" << QStringList{"Jane Doe"};
        // % and _ are taken as plain characters, not LIKE wildcards, so _o doesn't match Doe even
        // though D and o would fit the wildcard form.
        QTest::newRow("percent is no wildcard") << 2 << "%" << QStringList{};
        QTest::newRow("underscore is no wildcard") << 2 << "_o" << QStringList{};
        QTest::newRow("quote is plain text") << 2 << "\"" << QStringList{};
        QTest::newRow("e-mail, any case") << 10 << "JOHN." << QStringList{"John Doe"};
        QTest::newRow("e-mail with a plus") << 10 << "jane+" << QStringList{"Jane Doe"};
        // A typed quote matches the address whose local part begins with one.
        QTest::newRow("e-mail with a quote") << 10 << "\"joe" << QStringList{"Joe Blow"};
        QTest::newRow("e-mail begins, not contains") << 10 << "example" << QStringList{};
        QTest::newRow("e-mail percent is no wildcard") << 10 << "%" << QStringList{};
        QTest::newRow("empty e-mail text lists everyone") << 10 << "" << all;
    }

    void searches()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The addresses are set on top of the shared customers here so the e-mail rows have a
        // quoted local part, a dot, and a plus sign in mixed case to match against.
        const std::pair<qint64, const char*> addresses[] = {
            {1, "\"Joe Blow\"@example.com"}, {2, "john.doe@example.com"}, {3, "Jane+Doe@Example.com"}};
        for (const auto& [id, address] : addresses) {
            TrecCustomer customer = *LoadCustomer(id);
            customer.Email = QString::fromUtf8(address);
            SaveCustomer(customer);
        }
        // The int from the table becomes the enum directly, so the data rows depend on
        // CustomerSearch keeping the list's order.
        QCOMPARE(names(query(CustomerSearch(type), text)), expected);
    }

    void accentedLettersMatchInAnyCase()
    {
        // É and é differ only in case; both typed forms below must find élodie, so case folding
        // has to reach beyond ASCII.
        TrecCustomer c = named(QStringLiteral(u"\u00c9milie"), QStringLiteral(u"\u00e9lodie"), QString());
        SaveCustomer(c);
        for (const QString& typed : {QStringLiteral(u"\u00e9l"), QStringLiteral(u"\u00c9L")})
            QCOMPARE(names(query(CustomerSearch::LastName, typed)),
                     QStringList{QStringLiteral(u"\u00c9milie \u00e9lodie")});
        // The lower-case ém finds Émilie through the first name too.
        QCOMPARE(names(query(CustomerSearch::FirstName, QStringLiteral(u"\u00e9m"))).size(), 1);
    }

    // The search finds exactly the rows, in the same order, that upper-casing every
    // row's text and matching it with LIKE finds.
    void searchAgreesWithUpperCaseLike_data()
    {
        QTest::addColumn<QString>("typed");
        // The typed texts cover letters whose upper case changes form or length (ß, ﬀ, ǆ, dotless
        // ı), LIKE's own special characters, a backslash, spaces and the empty text.
        for (const char* typed : {"", "m", "M", "mi", "mü", "MÜ", "é", "É", "el", "ss", "stras", "straß",
                                  "I", "i", "ı", "O'", "o'b", "100%", "100", "a_", "a", "\\", "\\x", "%",
                                  "_", "ǆ", "Ǆ", "ﬀ", "FF", "ab c", " ", "x"})
            QTest::addRow("[%s]", typed) << QString::fromUtf8(typed);
    }

    void searchAgreesWithUpperCaseLike()
    {
        QFETCH(QString, typed);
        // Several spellings and cases of the same words, plus values holding %, _ and a backslash,
        // so that each typed text hits some rows and misses others; each is saved as the company
        // too, so both searches are compared.
        const QStringList lastNames{
            "Mitchell", "mitchell", "Müller", "MÜLLER", "müller", "élodie", "Élodie", "Straße",
            "STRASSE", "strasse", "ıstanbul", "Istanbul", "istanbul", "O'Brien", "o'brien", "100% Paint",
            "100 Paint", "a_b", "aXb", "A_B", "\\x", "\\", "%", "_", "ǅemal", "ǆ", "ﬀoo", "Ffoo",
            "ab c", " lead", "", "x"};
        for (const QString& last : lastNames) {
            TrecCustomer customer = named(QStringLiteral("F"), last, last);
            SaveCustomer(customer);
        }
        {
            Connection db = OpenDatabase();
            // This raw row leaves last name and company NULL; UPPER(NULL) LIKE anything is never
            // true, so the search must skip it as well.
            db.exec(QStringLiteral("INSERT INTO tblCustomers(strCustFirstName) VALUES ('no last name');"));
        }
        // The comparison the search has always meant.
        QString pattern;
        // Builds the expected LIKE pattern: the text upper-cased by Qt, each %, _ and backslash
        // preceded by a backslash, then a trailing % so values only need to begin with it. For
        // example, 100% becomes 100\% followed by %, which matches 100% Paint but not 100 Paint.
        for (const QChar c : typed.toUpper()) {
            if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
                pattern += QLatin1Char('\\');
            pattern += c;
        }
        pattern += QLatin1Char('%');
        // Both searches are held to the same rule, each on its own column.
        for (const auto& [search, column] : {std::pair{CustomerSearch::LastName, "strCustLastName"},
                                             std::pair{CustomerSearch::CompanyName, "strCustCompany"}}) {
            Connection db = OpenDatabase();
            Statement& rows = db.prepare(QStringLiteral("SELECT intCustomerID FROM tblCustomers WHERE "
                                                        "UPPER(%1) LIKE ? ESCAPE '\\';")
                                             .arg(QLatin1String(column)));
            // The pattern is bound, not written into the SQL, so its quotes and backslashes reach
            // LIKE unchanged.
            rows.bind(1, pattern);
            std::vector<qint64> expected;
            while (rows.next())
                expected.push_back(rows.columnInt(0));
            db.close();
            // The search must return the same ids as the plain query, in the same order.
            QCOMPARE(QueryCustomerIds(search, typed), expected);
        }
    }

    void idSearchMatchesTheDigitsFromTheLeft()
    {
        // Adds customers 4 to 21 and checks each new id, so the table holds exactly ids 1 to 21
        // for the digit counts below.
        for (int i = 4; i <= 21; ++i) {
            TrecCustomer c = named(QStringLiteral("N%1").arg(i), QString(), QString());
            SaveCustomer(c);
            QCOMPARE(c.CustomerID, qint64(i));
        }
        QStringList ids;
        for (const CustomerListRow& row : query(CustomerSearch::CustomerId, QStringLiteral("1")))
            ids << QString::number(row.CustomerID);
        // Ids are matched as text from their first digit: typed 1 finds 1 and 10 to 19 but not 21,
        // which is eleven rows in id order.
        QCOMPARE(ids, (QStringList{"1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"}));
        // Typed 2 finds 2, 20 and 21: three rows.
        QCOMPARE(query(CustomerSearch::CustomerId, QStringLiteral("2")).size(), std::size_t(3));
    }

    void listColumnsAreComposed()
    {
        // Row 1 is Jane Doe, the second of the two Does in id order.
        const auto rows = query(CustomerSearch::LastName, QStringLiteral("doe"));
        // The list joins city and state with a comma and a space, then puts a space before the
        // zip; the main phone gets ext and the extension after it.
        QCOMPARE(rows.at(1).CityStateZip, QStringLiteral("Jane City, Jane State 88888"));
        QCOMPARE(rows.at(1).Company, QStringLiteral("Janes Place"));
        QCOMPARE(rows.at(1).MainPhone, QStringLiteral("220-444-9874 ext 1234"));
        CustomerListModel model;
        model.setCustomerIds(QueryCustomerIds(CustomerSearch::LastName, QStringLiteral("doe")));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, CustomerListModel::CustId)).toString(), QStringLiteral("3"));
        QCOMPARE(model.data(model.index(1, CustomerListModel::CityStateZip)).toString(),
                 QStringLiteral("Jane City, Jane State 88888"));
        // Column 4 is the City, State Zip column.
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("City, State Zip"));
        // The address is listed too.
        TrecCustomer jane = *LoadCustomer(3);
        jane.Email = QStringLiteral("jane@example.com");
        SaveCustomer(jane);
        // The ids are set again after Jane's address is saved so the model reads her row anew;
        // Joe's row has no address and shows an empty text.
        model.setCustomerIds(QueryCustomerIds(CustomerSearch::LastName, QStringLiteral("doe")));
        QCOMPARE(model.headerData(CustomerListModel::Email, Qt::Horizontal).toString(), QStringLiteral("E-mail"));
        QCOMPARE(model.cellText(1, CustomerListModel::Email), QStringLiteral("jane@example.com"));
        QCOMPARE(model.cellText(0, CustomerListModel::Email), QString());
    }

    void longListsAreReadBlockByBlock()
    {
        {
            Connection db = OpenDatabase();
            Transaction transaction(db);
            // 397 inserts in one transaction; with the three customers already there, the table
            // then holds ids 1 to 400.
            for (int i = 4; i <= 400; ++i)
                db.exec(QStringLiteral("INSERT INTO tblCustomers(strCustFirstName,strCustLastName,strCustCity,"
                                       "strCustState,strCustZipCode,strCustTaxExmpt) VALUES (?,?,?,?,?,?);"),
                        {QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i), QStringLiteral("C"),
                         QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("0")});
            transaction.commit();
        }
        CustomerListModel model;
        std::vector<qint64> ids = QueryCustomerIds(CustomerSearch::AllCustomers, QString());
        QCOMPARE(ids.size(), std::size_t(400));
        // Reversed so that row 0 is id 400 and row 399 is id 1; the id 9999, which has no
        // customer, is appended as row 400, giving 401 rows.
        std::reverse(ids.begin(), ids.end());
        ids.push_back(9999);
        model.setCustomerIds(ids);
        QCOMPARE(model.cellText(0, CustomerListModel::CustomerName), QStringLiteral("F400 L400"));
        // Row 199 of the reversed list is id 400 - 199 = 201, far into the list.
        QCOMPARE(model.cellText(399 - 200, CustomerListModel::CustomerName), QStringLiteral("F201 L201"));
        // Rows 398 and 399 are ids 2 and 1, John Doe and Joe Blow.
        QCOMPARE(model.cellText(398, CustomerListModel::CustomerName), QStringLiteral("John Doe"));
        QCOMPARE(model.cellText(399, CustomerListModel::CityStateZip), QStringLiteral("Joe City, Joe State 12345"));
        // An id whose customer has gone shows nothing but its id.
        QCOMPARE(model.cellText(400, CustomerListModel::CustId), QStringLiteral("9999"));
        QCOMPARE(model.cellText(400, CustomerListModel::CustomerName), QString());
        // Row 401 is past the end and reads as empty text.
        QCOMPARE(model.cellText(401, CustomerListModel::CustomerName), QString());
    }

    void savedValuesComeBackAsTyped()
    {
        // Quotes, an apostrophe, SQL text, a line break and a non-ASCII address must all come back
        // exactly as saved.
        TrecCustomer c = named(QStringLiteral("Ann \"Red\""), QStringLiteral("O'Neil"), QString());
        c.City = QStringLiteral("x'); DROP TABLE tblCustomers; --");
        c.Discount = 15;
        c.TaxExempt = true;
        c.Notes = QStringLiteral("two\nlines");
        c.Email = QStringLiteral("\"ann o'neil\"+jobs@exämple.com");
        SaveCustomer(c);
        const auto loaded = LoadCustomer(c.CustomerID);
        QVERIFY(loaded);
        QCOMPARE(loaded->FirstName, c.FirstName);
        QCOMPARE(loaded->LastName, c.LastName);
        QCOMPARE(loaded->City, c.City);
        QCOMPARE(loaded->Notes, c.Notes);
        QCOMPARE(loaded->Email, c.Email);
        QCOMPARE(loaded->Discount, 15);
        QVERIFY(loaded->TaxExempt);
        {
            Connection db = OpenDatabase();
            // The tax exempt flag is stored in the table as the text -1 for true.
            Statement& flag = db.exec(QStringLiteral("SELECT strCustTaxExmpt FROM tblCustomers WHERE intCustomerID = ?;"),
                                      {c.CustomerID});
            QCOMPARE(flag.columnText(0), QStringLiteral("-1"));
        }

        // Saving a loaded customer updates it in place: the id stays and no row is added.
        TrecCustomer edited = *loaded;
        edited.City = QStringLiteral("Springfield");
        edited.Email.clear();
        SaveCustomer(edited);
        QCOMPARE(edited.CustomerID, c.CustomerID);
        QCOMPARE(LoadCustomer(c.CustomerID)->City, QStringLiteral("Springfield"));
        // An address taken away leaves no row behind.
        QCOMPARE(LoadCustomer(c.CustomerID)->Email, QString());
        // Clearing the address removes its row from tblCustomerEmail, the only address stored in
        // this test.
        QCOMPARE(OpenDatabase().exec(QStringLiteral("SELECT count(*) FROM tblCustomerEmail;")).columnInt(0), 0);
        // The three first customers plus the one saved here; the edit added none.
        QCOMPARE(query(CustomerSearch::AllCustomers, QString()).size(), std::size_t(4));
    }

    void deleteRemovesOnlyThatCustomer()
    {
        // Removes John Doe, id 2, and no one else.
        DeleteCustomer(2);
        QCOMPARE(names(query(CustomerSearch::AllCustomers, QString())),
                 (QStringList{"Joe Blow", "Jane Doe"}));
        QVERIFY(!LoadCustomer(2));
    }

    void pickComposesTheHeaderLines_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("both names") << "Jane" << "Doe" << "Jane Doe";
        // The full name is the first name, a space and the last name, so the space stays when one
        // name is missing; with no names at all it is empty.
        QTest::newRow("first only") << "Jane" << "" << "Jane ";
        QTest::newRow("last only") << "" << "Doe" << " Doe";
        QTest::newRow("no names") << "" << "" << "";
    }

    void pickComposesTheHeaderLines()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, fullName);
        TrecCustomer c = *LoadCustomer(3);
        c.FirstName = first;
        c.LastName = last;
        // An empty second extra phone must clear the text the header already held.
        c.ExtraPhone2.clear();
        TrecInvHeader header;
        header.CustExtraPhone2 = QStringLiteral("left over");
        CopyCustomerIntoHeader(c, header);
        QCOMPARE(header.CustFullName, fullName);
        QCOMPARE(header.CustCmpnyName, QStringLiteral("Janes Place"));
        // The header's city line has no comma, unlike the list's City, State Zip column.
        QCOMPARE(header.CustCtyStZp, QStringLiteral("Jane City Jane State 88888"));
        // An extra phone line is the phone's name, a colon and a space, then the number.
        QCOMPARE(header.CustExtraPhone1, QStringLiteral("2nd Line: 220-444-9875"));
        QCOMPARE(header.CustExtraPhone2, QString());
        QCOMPARE(header.CustPymntTerms, QStringLiteral("Due by the 15th"));
        QCOMPARE(header.CustDiscountPercent, 5);
        QVERIFY(header.CustTaxExempt);
        QCOMPARE(header.CustTaxExemptNum, QStringLiteral("1414141"));
        QCOMPARE(header.CustNotes, QStringLiteral("Fast Pay"));
    }
};

VELMAR_TEST_MAIN(TestCustomerSearch)
#include "tst_customerSearch.moc"
