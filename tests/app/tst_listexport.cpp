/*
 * Checks the Export command of the invoice-maintenance, customer and report windows, and the
 * report export table on its own. Each check writes a file, then reads it back through a Python
 * script that returns JSON with a "rows" array. Every test starts from a fresh database. Windows
 * are driven through their named actions, and ScopedPrompts answers the save dialog with a path
 * queued beforehand. Workbook cells come back as value-and-type pairs and CSV cells as plain text,
 * which the helpers in the anonymous namespace unpack.
 */
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "maintenance/MaintenanceListModel.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "platform/Regional.h"
#include "platform/SpreadsheetFiles.h"
#include "reports/MonthlyTotals.h"
#include "reports/ReportExport.h"
#include "reports/gui/TfrmReport.h"
#include "support/PythonReader.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "../maintenance/MaintenanceFixtures.h"
#include "../reports/ReportTestData.h"

#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

namespace {

// Looks the action up by object name. A missing one stops the whole run with qFatal, so tests can
// call trigger() and isEnabled() on the result without a null check.
QAction* Command(QWidget& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("no command %s", name);
    return action;
}

QJsonArray Rows(const QJsonObject& file)
{
    return file.value(QStringLiteral("rows")).toArray();
}

// A workbook cell's value and Python type, or a CSV cell's text.
QVariantList Cells(const QJsonObject& file, int row)
{
    QVariantList cells;
    for (const QJsonValue& cell : Rows(file).at(row).toArray())
        cells << (cell.isArray() ? cell.toArray().at(0).toVariant() : cell.toVariant());
    return cells;
}

// Meant for workbook rows: each cell is read as an array and its second element taken as the type
// name. A bare CSV cell gives an empty array here, and so an empty string.
QStringList Types(const QJsonObject& file, int row)
{
    QStringList types;
    for (const QJsonValue& cell : Rows(file).at(row).toArray())
        types << cell.toArray().at(1).toString();
    return types;
}

} // namespace

// The Export command of the three list windows writes what the window shows, as another
// program reads it back.
class TestListExport : public QObject {
    Q_OBJECT

    AppState m_state;
    // One temporary folder serves every test of the object and is removed with it. Names such as
    // report.xlsx are rewritten by each data row.
    QTemporaryDir m_folder;

private slots:
    // Runs before every test: the state is reset and the database rebuilt, so rows saved by one
    // test never reach another.
    void init()
    {
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void documentListAsCsv()
    {
        using namespace MaintenanceFixture;
        // The estimate's company holds a comma and double quotes, which the CSV must quote and
        // escape to come back whole. The invoice's trailing true is what later shows as "Paid" in
        // the Info column.
        Save(m_state, {QStringLiteral("Estimate"), 500, QStringLiteral("3/14/2011"), QStringLiteral("Zoë Ménard"),
                       QStringLiteral("Élan, \"Fine\" Homes")});
        Save(m_state, {QStringLiteral("Invoice"), 501, QStringLiteral("12/1/2011"), QStringLiteral("Bob Stone"),
                       QStringLiteral("Stone 🎨"), true});
        const QString path = m_folder.filePath(QStringLiteral("documents.csv"));
        // The queued path is what the scripted save prompt hands back when Export asks where to
        // write.
        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmInvoiceMaintenance window(m_state);
        window.show();
        QVERIFY(Command(window, "actExport")->isEnabled());
        Command(window, "actExport")->trigger();
        // Exactly one save prompt is expected, titled after the window's list.
        QCOMPARE(prompts->texts(QStringLiteral("save")), QStringList{QStringLiteral("Export Invoice List")});

        const QJsonObject file = ReadWithPython(QString::fromLatin1(kCsvReadBack), path).object();
        // The reader reports whether the file starts with a byte order mark, which the export must
        // write.
        QVERIFY(file.value(QStringLiteral("bom")).toBool());
        QCOMPARE(Cells(file, 0), (QVariantList{"Number", "Date", "Invoice Type", "Customer", "Company", "Total", "Info"}));
        // The expected total comes from the stored strInvTotal column, parsed to whole cents and
        // divided by 100 with two decimals. For example, 123450 cents gives "1234.50", so the test
        // does not hang on a currency format.
        const QString total = QString::number(Regional::ParseCurrencyCents(Column(500, QStringLiteral("strInvTotal"))).value() / 100.0, 'f', 2);
        QCOMPARE(Cells(file, 1), (QVariantList{"500", "2011-03-14", "Estimate", "Zoë Ménard", "Élan, \"Fine\" Homes",
                                               total, ""}));
        QCOMPARE(Cells(file, 2).at(6).toString(), QStringLiteral("Paid"));
        // One header row plus the two saved documents.
        QCOMPARE(Rows(file).size(), 3);

        // An empty search offers nothing to export.
        window.findChild<QComboBox*>(QStringLiteral("cmboInvSearch"))->setCurrentIndex(3);
        // Only the search combo box is changed. The zero row count confirms the list is empty
        // before the action's state is checked.
        QCOMPARE(window.listModel()->rowCount(), 0);
        QVERIFY(!Command(window, "actExport")->isEnabled());
    }

    void customersOfTheSearchAsWorkbook()
    {
        // The queued path has no extension. The export adds ".xlsx", which is where the reader
        // looks.
        const QString path = m_folder.filePath(QStringLiteral("customers"));
        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmCustomer window(m_state);
        window.show();
        // A last-name search for lower-case "doe" is expected to match two customers of the fresh
        // database, giving a header plus two rows.
        window.findChild<QComboBox*>(QStringLiteral("cmboCustSearch"))->setCurrentIndex(int(CustomerSearch::LastName));
        window.findChild<QLineEdit*>(QStringLiteral("txtCustSearch"))->setText(QStringLiteral("doe"));
        Command(window, "actExport")->trigger();

        // Without an extension it is a workbook.
        const QJsonObject book = ReadWithPython(QString::fromLatin1(kXlsxReadBack), path + QStringLiteral(".xlsx")).object();
        QCOMPARE(book.value(QStringLiteral("title")).toString(), QStringLiteral("Customer List"));
        QCOMPARE(Rows(book).size(), 3);
        QCOMPARE(Cells(book, 0).mid(0, 4), (QVariantList{"Customer ID", "Company", "First Name", "Last Name"}));
        // The second match's ID must come back as the integer 3, with the company as a string, so
        // IDs are written as numbers, not text.
        QCOMPARE(Cells(book, 2).mid(0, 4), (QVariantList{3, "Janes Place", "Jane", "Doe"}));
        QCOMPARE(Types(book, 2).mid(0, 2), (QStringList{"int", "str"}));
        // In picker mode there is nothing to export.
        m_state.editorOpen = true;
        // With editorOpen set, the window opens as a picker, and both Export and Import are
        // disabled there.
        TfrmCustomer picker(m_state);
        picker.show();
        QVERIFY(!Command(picker, "actExport")->isEnabled());
        QVERIFY(!Command(picker, "actImport")->isEnabled());
    }

    // Each row gives a report kind as a number (1 sales and tax, 2 sales, 3 tax), whether months
    // are summarised, the expected headings and the count of data rows without the header.
    void reportOfEveryKindAndForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("summarised");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("rows");
        QTest::newRow("sales and tax, summarised") << 1 << true << QStringList{"Date", "Tax Total", "Sales Total"} << 2;
        QTest::newRow("sales and tax, itemised")
            << 1 << false << QStringList{"Date", "Type", "State", "City", "Tax 3", "Tax Total", "Sales Total"} << 4;
        QTest::newRow("sales, itemised") << 2 << false << QStringList{"Date", "Type", "Sales Total"} << 4;
        QTest::newRow("tax, summarised") << 3 << true << QStringList{"Date", "Tax Total"} << 2;
    }

    void reportOfEveryKindAndForm()
    {
        QFETCH(int, kind);
        QFETCH(bool, summarised);
        QFETCH(QStringList, headings);
        QFETCH(int, rows);
        // Three entries with factors 1, 2.5 and 9 fall in the first, third and fifth months. The
        // query covers only the first to third months, so the factor-9 entry stays out.
        ReportTestData::Insert({ReportTestData::Simple(2011, 1, 1), ReportTestData::Simple(2011, 3, 2.5),
                                ReportTestData::Simple(2011, 5, 9)});
        // Built the way the report window builds it: monthly totals are queried, turned into
        // report rows for the kind and form, then into a table. The last argument supplies the
        // itemised heading names, which appear in the itemised sales-and-tax headings.
        const SpreadsheetTable table = ReportExportTable(
            ReportKind(kind), summarised,
            BuildReportRows(QueryMonthlyTotals(QDate(2011, 1, 1), QDate(2011, 3, 1)), ReportKind(kind), summarised),
            {QStringLiteral("State"), QStringLiteral("City"), QStringLiteral("Tax 3")});
        const QString path = m_folder.filePath(QStringLiteral("report.xlsx"));
        WriteSpreadsheet(path, table);
        const QJsonObject book = ReadWithPython(QString::fromLatin1(kXlsxReadBack), path).object();
        QCOMPARE(book.value(QStringLiteral("title")).toString(), ReportKindTitle(ReportKind(kind)));
        QStringList shown;
        for (const QVariant& heading : Cells(book, 0))
            shown << heading.toString();
        QCOMPARE(shown, headings);
        // Data rows plus the header.
        QCOMPARE(Rows(book).size(), rows + 1);
        // Each row carries its month as a date, the amounts as numbers.
        QCOMPARE(Cells(book, rows).at(0).toString(), QStringLiteral("2011-03-01"));
        // Python reads a date cell as datetime, so the month is written as a true date, not as
        // text.
        QCOMPARE(Types(book, rows).at(0), QStringLiteral("datetime"));
        // A number, whole ones read back as int.
        QVERIFY(QStringList({"int", "float"}).contains(Types(book, rows).last()));
        // Each factor scales 150 of sales and 9 of tax, as the report-window test reads them at
        // factors 1 and 2. The last month has factor 2.5, so summarised sales are 375 and tax
        // 22.5. An itemised last row holds 50 × 2.5 = 125 of sales, or 4.5 × 2.5 = 11.25 of tax.
        const double sales = 150 * 2.5;
        const double taxes = 9 * 2.5;
        const double last = Cells(book, rows).last().toDouble();
        // Kind 3 is tax only, so its last column is a tax figure. The other kinds end in Sales
        // Total.
        if (kind == 3)
            QCOMPARE(last, summarised ? taxes : 4.5 * 2.5);
        else if (summarised)
            QCOMPARE(last, sales);
        else
            QCOMPARE(last, 50 * 2.5);
    }

    // The window's default report is sales and tax, summarised, as the prompt title and headings
    // show. In the CSV the amounts are text with two decimals.
    void reportWindowExportsWhatItShows()
    {
        ReportTestData::Insert({ReportTestData::Simple(2011, 1, 1), ReportTestData::Simple(2011, 2, 2)});
        const QString path = m_folder.filePath(QStringLiteral("report.csv"));
        ScopedPrompts prompts;
        prompts->files.push_back(path);
        TfrmReport window(m_state);
        window.show();
        // With factor 1 in the first month and 2 in the second, the rows read 9 and 150, then 18
        // and 300.
        window.setMonths(QDate(2011, 1, 1), QDate(2011, 2, 1));
        QVERIFY(Command(window, "actExport")->isEnabled());
        Command(window, "actExport")->trigger();
        QCOMPARE(prompts->texts(QStringLiteral("save")), QStringList{QStringLiteral("Export Sales and Tax Report")});
        const QJsonObject file = ReadWithPython(QString::fromLatin1(kCsvReadBack), path).object();
        QCOMPARE(Cells(file, 0), (QVariantList{"Date", "Tax Total", "Sales Total"}));
        QCOMPARE(Cells(file, 1), (QVariantList{"2011-01-01", "9.00", "150.00"}));
        QCOMPARE(Cells(file, 2), (QVariantList{"2011-02-01", "18.00", "300.00"}));
        // A range holding no entries leaves the report empty, and Export turns disabled.
        window.setMonths(QDate(2012, 1, 1), QDate(2012, 1, 1));
        QVERIFY(!Command(window, "actExport")->isEnabled());
    }
};

VELMAR_TEST_MAIN(TestListExport)
#include "tst_listexport.moc"
