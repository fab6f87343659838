/*
 * Tests the headless spreadsheet commands in two ways: the argument parser's result for valid and
 * invalid command lines, and the built program run as a child process for help, the report,
 * documents and customers exports, and the customer import. initTestCase fills one fresh database
 * with two documents and three monthly report rows, which later slots read or change in the order
 * they run; the import test measures against the customer count it finds. Each run is judged by
 * exit status, standard output and error text, and exports must leave the database file's digest
 * unchanged.
 */
#include "app/CommandLine.h"
#include "catalogs/CustomerStore.h"
#include "data/Database.h"
#include "platform/AppPaths.h"
#include "platform/InstanceLock.h"
#include "support/PythonReader.h"
#include "support/TestEnvironment.h"
#include "VelmarProcess.h"
#include "../maintenance/MaintenanceFixtures.h"
#include "../reports/ReportTestData.h"

#include <QJsonArray>
#include <QJsonObject>

using Action = CommandLineRequest::Action;
// Registered so QTest can carry the Action enum in a data column.
Q_DECLARE_METATYPE(CommandLineRequest::Action)

using VelmarProcess::Digest;
using VelmarProcess::kProgram;
using VelmarProcess::Outcome;

namespace {

// Counts customer rows directly in the database; this is the measure for whether an import added
// anything.
int CustomerCount()
{
    return int(OpenDatabase().exec(QStringLiteral("SELECT count(*) FROM tblCustomers;")).columnInt(0));
}

} // namespace

// velmar --export and --import-customers: the spreadsheet commands from a script,
// without a window or a display.
class TestSpreadsheetCommandLine : public QObject {
    Q_OBJECT

    AppState state;
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        // The child-process tests need the built program, so the whole run stops early when it is
        // missing.
        QVERIFY2(QFileInfo(kProgram).isExecutable(), "build the velmar target first");
        TestEnvironment::freshDatabase(state);
        // Invoice 500 carries an accented customer name so the CSV export can be checked for
        // non-ASCII text. The report rows cover January and April 2011 and January 2012, so a 2011
        // range sees two months and leaves out 2012.
        MaintenanceFixture::Save(state, {QStringLiteral("Invoice"), 500, QStringLiteral("2/3/2011"),
                                         QStringLiteral("Zoë Ménard")});
        MaintenanceFixture::Save(state, {QStringLiteral("Estimate"), 501});
        ReportTestData::Insert({ReportTestData::Simple(2011, 1, 1), ReportTestData::Simple(2011, 4, 2),
                                ReportTestData::Simple(2012, 1, 3)});
    }

    void parsesArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message");
        // Without --from and --to, a report defaults to January through December of the current
        // year, each month held as its first day; the year is read at run time so these rows hold
        // in any year.
        const int year = QDate::currentDate().year();
        QTest::newRow("report, this year") << QStringList{"--export", "report", "r.xlsx"} << Action::Export << "report"
                                           << "r.xlsx" << QDate(year, 1, 1) << QDate(year, 12, 1) << QString();
        // Months are written as YYYY-MM and parsed to the first day of that month, so 2011-04
        // becomes 1 April 2011.
        QTest::newRow("report, months") << QStringList{"--export", "report", "--from", "2011-02", "--to", "2011-04", "r.csv"}
                                        << Action::Export << "report" << "r.csv" << QDate(2011, 2, 1)
                                        << QDate(2011, 4, 1) << QString();
        QTest::newRow("documents") << QStringList{"--export=documents", "d.csv"} << Action::Export << "documents"
                                   << "d.csv" << QDate(year, 1, 1) << QDate(year, 12, 1) << QString();
        QTest::newRow("import") << QStringList{"--import-customers", "c.csv"} << Action::ImportCustomers << QString()
                                << "c.csv" << QDate() << QDate() << QString();
        // For error rows only the action and the first line of the message are checked; the
        // remaining fields are not compared.
        QTest::newRow("unknown list") << QStringList{"--export", "planner", "p.csv"} << Action::Error << QString()
                                      << QString() << QDate() << QDate()
                                      << "'planner' is no list to export; give report, documents or customers.";
        QTest::newRow("no file") << QStringList{"--export", "customers"} << Action::Error << QString() << QString()
                                 << QDate() << QDate() << "--export needs a FILE to write.";
        QTest::newRow("bad month") << QStringList{"--export", "report", "--from", "2011-13", "r.csv"} << Action::Error
                                   << QString() << QString() << QDate() << QDate()
                                   << "'2011-13' is not a month; write it as YYYY-MM.";
        QTest::newRow("months backwards") << QStringList{"--export", "report", "--from", "2011-05", "--to", "2011-04", "r.csv"}
                                          << Action::Error << QString() << QString() << QDate() << QDate()
                                          << "--to 2011-04 lies before --from 2011-05.";
        QTest::newRow("months for customers") << QStringList{"--export", "customers", "--from", "2011-01", "c.csv"}
                                              << Action::Error << QString() << QString() << QDate() << QDate()
                                              << "--from and --to go with --export report.";
        QTest::newRow("months alone") << QStringList{"--to", "2011-01"} << Action::Error << QString() << QString()
                                      << QDate() << QDate() << "--from and --to go with --export report.";
        QTest::newRow("two commands") << QStringList{"--export", "customers", "c.csv", "--import-customers", "d.csv"}
                                      << Action::Error << QString() << QString() << QDate() << QDate()
                                      << "--export and --import-customers cannot be given together.";
        QTest::newRow("import and a stray") << QStringList{"--import-customers", "c.csv", "x"} << Action::Error
                                            << QString() << QString() << QDate() << QDate() << "Unexpected argument 'x'.";
    }

    void parsesArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, list);
        QFETCH(QString, file);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        // The program name is put in front, as it appears in a real argument list.
        const CommandLineRequest request = ParseCommandLine(QStringList{kProgram} + arguments);
        QCOMPARE(request.action, action);
        // Only the first line of the request's text is compared, so anything after that line is
        // not part of the check.
        QCOMPARE(request.text.section(QLatin1Char('\n'), 0, 0), message);
        if (action == Action::Error)
            return;
        QCOMPARE(request.exportList, list);
        QCOMPARE(request.filePath, file);
        QCOMPARE(request.fromMonth, from);
        QCOMPARE(request.toMonth, to);
        // Every valid request must also be one the process helper treats as running without a
        // window.
        QVERIFY(VelmarProcess::RunsHeadless(arguments));
    }

    void helpNamesThem()
    {
        const Outcome outcome = VelmarProcess::Run({QStringLiteral("--help")});
        QCOMPARE(outcome.status, 0);
        // The help text must name each command together with its argument placeholder.
        for (const char* expected : {"--export <LIST>", "--from <YYYY-MM>", "--to <YYYY-MM>", "--import-customers <FILE>"})
            QVERIFY2(outcome.out.contains(QLatin1String(expected)), expected);
    }

    void exportsWriteTheLists()
    {
        // The database file's digest is taken first; after three exports, one of them failing, it
        // must be unchanged, so exporting never writes to the database.
        const QByteArray databaseBefore = Digest(DatabasePath());
        const QString report = folder.filePath(QStringLiteral("report.xlsx"));
        Outcome outcome = VelmarProcess::Run({"--export", "report", "--from", "2011-01", "--to", "2011-12", report});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.status, 0);
        const QJsonObject book = ReadWithPython(QString::fromLatin1(kXlsxReadBack), report).object();
        QCOMPARE(book.value(QStringLiteral("title")).toString(), QStringLiteral("Sales and Tax Report"));
        // Two months of 2011, a labour and a material row each.
        QCOMPARE(book.value(QStringLiteral("rows")).toArray().size(), 5);

        const QString documents = folder.filePath(QStringLiteral("documents.csv"));
        outcome = VelmarProcess::Run({"--export", "documents", documents});
        QCOMPARE(outcome.status, 0);
        // Read back with a Python CSV reader: three rows, the second holding the invoice's
        // customer name, accents intact, in its fourth column.
        const QJsonArray rows = ReadWithPython(QString::fromLatin1(kCsvReadBack), documents).object().value("rows").toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).toArray().at(3).toString(), QStringLiteral("Zoë Ménard"));

        // A path inside a folder that does not exist makes the write fail; the command must say so
        // on standard error and exit with the command-failure status.
        outcome = VelmarProcess::Run({"--export", "customers", folder.filePath(QStringLiteral("no folder/c.csv"))});
        QCOMPARE(outcome.status, kCommandFailedStatus);
        QVERIFY2(outcome.err.startsWith(QLatin1String("velmar: Cannot write file")), qPrintable(outcome.err));
        QCOMPARE(Digest(DatabasePath()), databaseBefore);
    }

    void importAddsAllOrNothing()
    {
        // The good file yields one new customer, one row matching an existing customer by name and
        // phone, and one row with no name at all, which gives one import and two rows left out, as
        // the output line reports.
        const QString good = folder.filePath(QStringLiteral("good.csv"));
        {
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\xEF\xBB\xBF" "First Name,Last Name,Phone,Email\r\n"
                       "Ann,Lee,555-0101,ann@example.com\r\n"
                       "Jane,Doe,220-444-9874 ext 1234,\r\n"
                       ",,,nobody@example.com\r\n");
        }
        const int before = CustomerCount();
        Outcome outcome = VelmarProcess::Run({"--import-customers", good});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, QStringLiteral("Imported 1 customer. Left out 1 that matched a customer by name and "
                                             "phone. Left out 1 without a first, last or company name.\n"));
        QCOMPARE(CustomerCount(), before + 1);
        // A search by the imported email prefix finds exactly one customer.
        QCOMPARE(QueryCustomerIds(CustomerSearch::Email, QStringLiteral("ann@")).size(), std::size_t(1));

        const QString broken = folder.filePath(QStringLiteral("broken.csv"));
        {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Name,Phone\nBob Stone,1\n\"Cy\"x,2\n");
        }
        outcome = VelmarProcess::Run({"--import-customers", broken});
        QCOMPARE(outcome.status, kCommandFailedStatus);
        QCOMPARE(outcome.err, QStringLiteral("velmar: broken.csv cannot be imported. A quote at line 3 stands inside a "
                                             "field or is not closed where it should be. Nothing was imported.\n"));
        QCOMPARE(CustomerCount(), before + 1);

        // Never beside the running program.
        InstanceLock running;
        QCOMPARE(running.acquire(), InstanceLock::Result::Taken);
        outcome = VelmarProcess::Run({"--import-customers", good});
        QCOMPARE(outcome.status, kCommandFailedStatus);
        QVERIFY2(outcome.err.contains(QLatin1String("close it before importing customers")), qPrintable(outcome.err));
        QCOMPARE(CustomerCount(), before + 1);
    }
};

VELMAR_TEST_MAIN(TestSpreadsheetCommandLine)
#include "tst_spreadsheetcommandline.moc"
