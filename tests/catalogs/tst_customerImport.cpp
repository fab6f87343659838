/*
 * Tests importing customers from a CSV file, from its parts to the whole window. Headings are
 * matched to fields in many spellings. Rows are converted with names split, long values cut and
 * cuts recorded, and each row is checked for duplicates among stored customers and earlier rows of
 * the file. ImportCustomers stores the rows and can leave duplicates out. An exported list is
 * shown to import back unchanged. Files that cannot be imported are rejected with a single message
 * and nothing stored. Through the window, the mapping can be changed in a preview, and the import
 * can be carried out or cancelled. Each test resets the application state and the database, and
 * ScopedPrompts scripts the chosen file and records the messages shown.
 */
#include "catalogs/CustomerExport.h"
#include "catalogs/CustomerImport.h"
#include "catalogs/CustomerListModel.h"
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "catalogs/gui/TfrmCustomerImport.h"
#include "data/Database.h"
#include "platform/CsvFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "CatalogTestHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// Registering the enum lets QTest::addColumn and QFETCH carry CustomerField values in data rows.
Q_DECLARE_METATYPE(CustomerField)

namespace {

int CustomerCount()
{
    // Counting rows in tblCustomers lets each test check that exactly the expected number were
    // stored, or none.
    return int(OpenDatabase().exec(QStringLiteral("SELECT count(*) FROM tblCustomers;")).columnInt(0));
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // WriteOnly truncates any earlier file of the same name, so each data row starts from its own
    // bytes.
    file.write(bytes);
}

// Every field of a customer but its id, for comparing what went out with what came in.
QString Dump(const TrecCustomer& c)
{
    // Discount is written as a number and TaxExempt as yes or no, so comparing two dumps checks
    // every field, in a fixed order.
    return QStringList{c.FirstName, c.LastName, c.Company, c.Address, c.City, c.State, c.ZipCode, c.MainPhone,
                       c.ExtraPhone1Name, c.ExtraPhone1, c.ExtraPhone2Name, c.ExtraPhone2, QString::number(c.Discount),
                       c.TaxExempt ? "yes" : "no", c.TaxExemptNumber, c.PaymentTerms, c.Notes, c.Email}
        .join(QLatin1Char('|'));
}

std::vector<TrecCustomer> AllCustomers()
{
    // An empty search text with AllCustomers asks for every stored customer.
    return LoadCustomers(QueryCustomerIds(CustomerSearch::AllCustomers, QString()));
}

} // namespace

// Customers come in from another program's CSV file: columns found by their headings,
// rows checked before anything is stored, all of them stored together or none.
class TestCustomerImport : public QObject {
    Q_OBJECT

    AppState m_state;
    // Holds the CSV files the tests write; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_folder;

private slots:
    void init()
    {
        // The state is replaced with a default one before the fresh database, so nothing a
        // previous test left in it carries over.
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void headingsInTheUsualSpellings_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<CustomerField>("field");
        // Matching ignores case, spaces, underscores and hyphens, as well as surrounding spaces,
        // and accepts common synonyms. "Name" alone means the full name, to be split later.
        // Headings that are not recognised, including the German-looking one and the empty one,
        // map to Skip.
        const std::pair<const char*, CustomerField> rows[] = {
            {"First Name", CustomerField::FirstName},     {"first_name", CustomerField::FirstName},
            {"FIRSTNAME", CustomerField::FirstName},      {"Given Name", CustomerField::FirstName},
            {"Last Name", CustomerField::LastName},       {"Surname", CustomerField::LastName},
            {"last-name", CustomerField::LastName},       {"Name", CustomerField::FullName},
            {"Full Name", CustomerField::FullName},       {"Company", CustomerField::Company},
            {"Company Name", CustomerField::Company},     {"Organisation", CustomerField::Company},
            {"Address", CustomerField::Address},          {"Street Address", CustomerField::Address},
            {"Address 1", CustomerField::Address},        {"City", CustomerField::City},
            {"Town", CustomerField::City},                {"State", CustomerField::State},
            {"Province", CustomerField::State},           {"ZIP", CustomerField::ZipCode},
            {"Zip Code", CustomerField::ZipCode},         {"ZIP/Postal Code", CustomerField::ZipCode},
            {"Postcode", CustomerField::ZipCode},         {"Phone", CustomerField::Phone},
            {"Phone Number", CustomerField::Phone},       {"Telephone", CustomerField::Phone},
            {"E-mail", CustomerField::Email},             {"Email Address", CustomerField::Email},
            {"E-Mail-Adresse", CustomerField::Skip},      {"email", CustomerField::Email},
            {"Notes", CustomerField::Notes},              {"Comments", CustomerField::Notes},
            {"  Notes  ", CustomerField::Notes},          {"Customer ID", CustomerField::Skip},
            {"Favourite Colour", CustomerField::Skip},    {"", CustomerField::Skip},
            {"Extra Phone 1 Name", CustomerField::ExtraPhone1Name}, {"Tax Exempt", CustomerField::TaxExempt},
            {"Payment Terms", CustomerField::PaymentTerms},
        };
        // Each heading is also the row's name, so a failing spelling is named in the output.
        for (const auto& [heading, field] : rows)
            QTest::newRow(heading) << QString::fromUtf8(heading) << field;
    }

    void headingsInTheUsualSpellings()
    {
        QFETCH(QString, heading);
        QFETCH(CustomerField, field);
        QCOMPARE(FieldForHeading(heading), field);
    }

    void aFieldTakesTheFirstColumnThatNamesIt()
    {
        // "Email" and "E-mail" both name the email field, so only the first column gets it and the
        // later one is skipped, like the unknown "Shoe Size".
        QCOMPARE(MapHeadings({"Email", "Name", "E-mail", "Shoe Size", "Phone"}),
                 (std::vector<CustomerField>{CustomerField::Email, CustomerField::FullName, CustomerField::Skip,
                                             CustomerField::Skip, CustomerField::Phone}));
        // Email and phone alone do not name anyone; a company does, so a mapping needs a name or a
        // company to be importable.
        QVERIFY(!NamesACustomer({CustomerField::Email, CustomerField::Phone}));
        QVERIFY(NamesACustomer({CustomerField::Email, CustomerField::Company}));
    }

    void rowsBecomeCustomersAsTheWindowStoresThem()
    {
        const std::vector<CustomerField> mapping = MapHeadings(
            {"Name", "Company", "Notes", "Discount", "Tax Exempt", "E-mail", "Address"});
        const QString longCompany = QStringLiteral("Ünïcode & Sons 🎨 Painting and Decorating Company");
        // The first row tests trimming, splitting and cutting; the second, a one-word name and
        // values past their limits; the third, a row with neither name nor company.
        const std::vector<QStringList> rows = {
            {"  Zoë   Ménard ", longCompany, "line one\nline two", "12.4", "yes", "zoe@exämple.fr", "1 Rue d'Été"},
            {"Prince", "", QString(300, QLatin1Char('n')), "150", "no", "", ""},
            {"", "", "no name at all", "x", "", "", ""},
        };
        const std::vector<ImportedCustomer> imported = BuildImportedCustomers(rows, mapping);
        QCOMPARE(imported.size(), std::size_t(3));
        const TrecCustomer& zoe = imported[0].customer;
        // The full name is trimmed and split at the run of spaces: "Zoë" becomes the first name
        // and "Ménard" the last.
        QCOMPARE(zoe.FirstName, QStringLiteral("Zoë"));
        QCOMPARE(zoe.LastName, QStringLiteral("Ménard"));
        // The company is cut to 35 characters, and the cut is recorded in cutFields.
        QCOMPARE(zoe.Company, longCompany.left(35));
        // Line breaks in notes are stored as CR LF.
        QCOMPARE(zoe.Notes, QStringLiteral("line one\r\nline two"));
        // 12.4 becomes 12 without being listed as a cut.
        QCOMPARE(zoe.Discount, 12);
        QVERIFY(zoe.TaxExempt);
        QCOMPARE(zoe.Email, QStringLiteral("zoe@exämple.fr"));
        QCOMPARE(zoe.Address, QStringLiteral("1 Rue d'Été"));
        QCOMPARE(imported[0].cutFields, QStringList{"Company"});
        QVERIFY(imported[0].named);

        QCOMPARE(imported[1].customer.FirstName, QStringLiteral("Prince"));
        QCOMPARE(imported[1].customer.LastName, QString());
        QCOMPARE(imported[1].customer.Notes.size(), 250);
        // A discount of 150 is capped at 100, and 300 characters of notes are cut to 250; both are
        // listed, in the order of their columns.
        QCOMPARE(imported[1].customer.Discount, 100);
        QCOMPARE(imported[1].cutFields, (QStringList{"Notes", "Discount"}));
        QVERIFY(!imported[2].named);
        // A discount that is not a number, "x", becomes 0.
        QCOMPARE(imported[2].customer.Discount, 0);
    }

    void duplicatesAreFlagged()
    {
        // The seed has Jane Doe with the main phone 220-444-9874 ext 1234.
        const std::vector<QStringList> rows = {
            {"jane", "DOE", "(220) 444-9874 ext. 1234"}, // the stored Jane Doe, written otherwise
            {"Jane", "Doe", "555-0100"},                 // the same name, another phone
            {"Ann", "Lee", "555-0101"},
            {"Ann", "Lee", "555 0101"},                  // the row before it again
        };
        const std::vector<ImportedCustomer> imported =
            BuildImportedCustomers(rows, MapHeadings({"First Name", "Last Name", "Phone"}));
        // The name matches stored customer 3 regardless of case, and the phones match although one
        // is written with parentheses and "ext.", so the comparison goes beyond the literal text.
        QCOMPARE(imported[0].existingMatch, qint64(3));
        QVERIFY(!imported[1].duplicate());
        QVERIFY(!imported[2].duplicate());
        // The match within the file is given as 3, the one-based position of the earlier Ann Lee
        // row; "555 0101" matches "555-0101".
        QCOMPARE(imported[3].fileMatch, 3);

        const int before = CustomerCount();
        const CustomerImportResult kept = ImportCustomers(imported, false);
        QCOMPARE(kept.imported, 4);
        QCOMPARE(CustomerCount(), before + 4);
        // The duplicate flags were set when the rows were built, so this second import still
        // leaves out the same two rows, even though the first call has stored all four.
        const CustomerImportResult leftOut = ImportCustomers(imported, true);
        QCOMPARE(leftOut.imported, 2);
        QCOMPARE(leftOut.duplicatesLeftOut, 2);
        QCOMPARE(ImportSummary(leftOut),
                 QStringLiteral("Imported 2 customers. Left out 2 that matched a customer by name and phone."));
    }

    // What the customer list exports comes back as it was, accents, emoji and quotes.
    void exportedListImportsAsItWas()
    {
        // Every field is filled with commas, quotes, accents, an emoji and a CR LF line break, all
        // of which the CSV writing and reading must carry through.
        TrecCustomer full;
        full.FirstName = QStringLiteral("Zoë");
        full.LastName = QStringLiteral("O'Brien \"Jr\"");
        full.Company = QStringLiteral("Peintures Élan, 🎨");
        full.Address = QStringLiteral("12, Rue de l'Église");
        full.City = QStringLiteral("Montréal");
        full.State = QStringLiteral("QC");
        full.ZipCode = QStringLiteral("H2X 1Y4");
        full.MainPhone = QStringLiteral("514-555-0199");
        full.ExtraPhone1Name = QStringLiteral("Cell");
        full.ExtraPhone1 = QStringLiteral("514-555-0100");
        full.ExtraPhone2Name = QStringLiteral("Fax");
        full.ExtraPhone2 = QStringLiteral("514-555-0101");
        full.Discount = 15;
        full.TaxExempt = true;
        full.TaxExemptNumber = QStringLiteral("TX-9");
        full.PaymentTerms = QStringLiteral("Net 30");
        full.Notes = QStringLiteral("Side door,\r\n\"ring twice\"");
        full.Email = QStringLiteral("zoe+paint@exämple.fr");
        SaveCustomer(full);
        QStringList before;
        for (const TrecCustomer& c : AllCustomers())
            before << Dump(c);

        const QString path = m_folder.filePath(QStringLiteral("customers.csv"));
        // The export takes every stored customer, the seeded ones and the one saved above.
        WriteCsvFile(path, CustomerListTable(QueryCustomerIds(CustomerSearch::AllCustomers, QString())));
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblCustomers;"));
        // The email table is emptied with the customers, so any email found afterwards can only
        // have come from the file.
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblCustomerEmail;"));

        const CsvContent content = ReadCsvFile(path);
        QVERIFY2(content.ok(), qPrintable(content.error));
        // The first row of the file holds the headings and is used only for the mapping.
        const std::vector<QStringList> dataRows(content.rows.begin() + 1, content.rows.end());
        const CustomerImportResult result =
            ImportCustomers(BuildImportedCustomers(dataRows, MapHeadings(content.rows.front())), true);
        // Four are stored: the three seeded customers and the new one. With the tables empty, none
        // counts as a duplicate.
        QCOMPARE(result.imported, 4);
        QStringList after;
        for (const TrecCustomer& c : AllCustomers())
            after << Dump(c);
        // The dumps leave out ids, which change when the customers are stored again, so equal
        // lists mean every other field came back as it was.
        QCOMPARE(after, before);
    }

    void hostileFilesStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(" Nothing was imported.");
        QTest::newRow("broken quote") << QByteArray("Name,Phone\nAnn,1\n\"Bob\"x,2\n")
                                      << "bad.csv cannot be imported. A quote at line 3 stands inside a field or is not "
                                         "closed where it should be." + tail;
        // The length is given because the literal holds a NUL; 11 + 6 + 6 bytes make 23, and
        // without it the array would end at the NUL.
        QTest::newRow("NUL") << QByteArray("Name,Phone\nAnn,1\nB\0b,2\n", 23)
                             << "bad.csv cannot be imported. Line 3 holds a NUL character, which a text file never "
                                "holds." + tail;
        QByteArray big("Name,Notes\nAnn,");
        // A single 10 MB field is far past the limit of 65536 characters.
        big += QByteArray(10 * 1024 * 1024, 'x');
        QTest::newRow("10 MB field") << big
                                     << "bad.csv cannot be imported. A field at line 2 is longer than 65536 "
                                        "characters." + tail;
        QByteArray wide("Name");
        // The heading line ends up with 1001 columns, past the limit of 200.
        for (int i = 0; i < 1000; ++i)
            wide += ",x";
        QTest::newRow("1,000 columns") << wide + "\nAnn\n"
                                       << "bad.csv cannot be imported. Line 1 has more than 200 columns." + tail;
        QTest::newRow("empty") << QByteArray() << "bad.csv cannot be imported. The file is empty." + tail;
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7) % 256);
        QTest::newRow("binary") << binary << "bad.csv cannot be imported. The file is not a text file." + tail;
        // A file with headings but no rows gets its own wording, without "cannot be imported".
        QTest::newRow("headings only") << QByteArray("Name,Phone\n")
                                       << "bad.csv holds no customers under its headings." + tail;
    }

    void hostileFilesStoreNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = m_folder.filePath(QStringLiteral("bad.csv"));
        Write(path, bytes);
        const int before = CustomerCount();
        ScopedPrompts prompts;
        // The scripted file prompt answers the window's file dialog with this path.
        prompts->files.push_back(path);
        TfrmCustomer window(m_state);
        window.show();
        action(window, "actImport")->trigger();
        // Exactly one information message is shown, with the wording given in the data row.
        QCOMPARE(prompts->texts(QStringLiteral("info")), QStringList{message});
        // The file is rejected before the import window is ever created.
        QVERIFY(!window.findChild<TfrmCustomerImport*>());
        QCOMPARE(CustomerCount(), before);
    }

    void windowPreviewsCorrectsAndImports()
    {
        QByteArray file("Customer,Tel,E-Mail Address,Comments,Shoe Size\r\n");
        file += "\"Doe, Jane\",220-444-9874 ext 1234,jane@example.com,,38\r\n";
        file += "Jane Doe,220-444-9874 ext 1234,,,38\r\n";
        // 23 client rows, each with phones 555-0101 to 555-0123 and comments spread over two lines
        // in quotes, follow the two Jane Doe rows.
        for (int i = 1; i <= 23; ++i)
            file += QStringLiteral("Client %1,555-01%2,c%1@example.com,\"two\nlines\",40\r\n").arg(i).arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        const QString path = m_folder.filePath(QStringLiteral("clients.csv"));
        Write(path, file);
        const int before = CustomerCount();

        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmCustomer window(m_state);
        window.show();
        bool checked = false;
        // The import window is modal, so the trigger below does not return until it closes. This
        // timer runs once the window's event loop has started, and inspects and drives the window
        // from inside it.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<TfrmCustomerImport*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Import Customers"));
            QCOMPARE(chooser->mapping(),
                     (std::vector<CustomerField>{CustomerField::FullName, CustomerField::Phone, CustomerField::Email,
                                                 CustomerField::Notes, CustomerField::Skip}));
            // The user sends the shoe size nowhere and the comments to the payment terms.
            chooser->setField(3, CustomerField::PaymentTerms);
            QCOMPARE(chooser->mapping()[3], CustomerField::PaymentTerms);
            auto* preview = chooser->findChild<QTableWidget*>(QStringLiteral("tblImportPreview"));
            // The file has 25 rows, and the preview shows kPreviewRows of them.
            QCOMPARE(preview->rowCount(), TfrmCustomerImport::kPreviewRows);
            // The last column of the preview holds each row's check text, such as a match or the
            // fields cut.
            const int checkColumn = preview->columnCount() - 1;
            // "Doe, Jane" reads as first name "Doe," and last name "Jane": no match; the
            // second row is the stored Jane Doe.
            QCOMPARE(preview->item(1, checkColumn)->text(), QStringLiteral("Matches customer 3"));
            QVERIFY(preview->item(2, checkColumn)->text().contains(QStringLiteral("Cut: Payment Terms")) == false);
            auto* leaveOut = chooser->findChild<QCheckBox*>(QStringLiteral("ckbxLeaveOutDuplicates"));
            // Leaving out duplicates is checked by default.
            QVERIFY(leaveOut->isChecked());
            chooser->findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
            checked = true;
        });
        action(window, "actImport")->trigger();
        QVERIFY(checked);
        // 25 rows less the one matching Jane Doe leave 24.
        QCOMPARE(CustomerCount(), before + 24);
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Imported 24 customers. Left out 1 that matched a customer by name and "
                                            "phone.")});
        // The list shows them at once.
        QCOMPARE(window.listModel()->rowCount(), before + 24);
        const auto clients = QueryCustomerIds(CustomerSearch::Email, QStringLiteral("c7@"));
        QCOMPARE(clients.size(), std::size_t(1));
        const TrecCustomer client = *LoadCustomer(clients.front());
        QCOMPARE(client.FirstName, QStringLiteral("Client"));
        // "Client 7" splits into the first name "Client" and the last name "7".
        QCOMPARE(client.LastName, QStringLiteral("7"));
        // In payment terms, the comment's line break became a space. Notes stay empty, because
        // Comments no longer maps to them.
        QCOMPARE(client.PaymentTerms, QStringLiteral("two lines"));
        QCOMPARE(client.Notes, QString());
    }

    void cancellingStoresNothing()
    {
        const QString path = m_folder.filePath(QStringLiteral("one.csv"));
        Write(path, "Name,Phone\nAnn Lee,555\n");
        const int before = CustomerCount();
        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmCustomer window(m_state);
        window.show();
        // The Cancel button is clicked from inside the modal window's event loop, as in the test
        // above.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
        action(window, "actImport")->trigger();
        QCOMPARE(CustomerCount(), before);
        // Cancelling shows no summary message.
        QVERIFY(prompts->texts(QStringLiteral("info")).isEmpty());
    }
};

VELMAR_TEST_MAIN(TestCustomerImport)
#include "tst_customerImport.moc"
