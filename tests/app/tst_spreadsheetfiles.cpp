/*
 * Writes one sample table as a CSV file and as a workbook, then reads each back through a Python
 * script whose JSON answer shows how another program sees the cells; the CSV is also read again
 * through ParseCsv. Other slots check several things: failing writes throw VelmarError and leave
 * an earlier file and no ".velmar" leftovers, a chosen file name picks the format, ParseCsv
 * decodes several encodings and separators, and hostile input gets an error text and line with no
 * rows. Every slot that writes files uses the one temporary folder the class holds.
 */
#include "platform/CsvFile.h"
#include "platform/SpreadsheetFiles.h"
#include "platform/VelmarError.h"
#include "platform/XlsxFile.h"
#include "support/PythonReader.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The rows hold the cases the read-back checks look for: accents and embedded quotes, and a
// newline, emoji and tab inside one field. There are also blanks at both ends, a row whose date
// and total are null QVariants, a text that looks like a formula, and a string in the Amount
// column.
SpreadsheetTable Sample()
{
    SpreadsheetTable table;
    table.sheetName = QStringLiteral("Invoice List");
    table.columns = {{QStringLiteral("Number"), CellKind::Integer},
                     {QStringLiteral("Date"), CellKind::Date},
                     {QStringLiteral("Customer"), CellKind::Text},
                     {QStringLiteral("Total"), CellKind::Amount}};
    table.rows = {
        {qint64(500), QDate(2011, 3, 14), QStringLiteral("Zoë Ménard, \"Élan\" Décor"), 1234.5},
        {qint64(501), QDate(2011, 12, 1), QStringLiteral("two\nlines 🎨 and a tab\there"), -20.25},
        {qint64(502), QVariant(), QStringLiteral("  blanks at the ends  "), QVariant()},
        {qint64(503), QDate(2012, 1, 31), QStringLiteral("=SUM(A1:A2)"), QStringLiteral("not an amount")},
    };
    return table;
}

// Index 0 is the heading row, so the sample's row i is Row(file, i + 1); a missing "rows" key or
// an index past the end gives an empty array.
QJsonArray Row(const QJsonObject& file, int row)
{
    return file.value(QStringLiteral("rows")).toArray().at(row).toArray();
}

} // namespace

// The workbook and the CSV file as other programs read them, and CSV files from other
// programs, hostile ones included.
class TestSpreadsheetFiles : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // The CSV must start with a byte order mark and end lines with CRLF. Amounts come back with
    // two decimals (1234.5 as "1234.50"), dates as year-month-day, and null cells as empty fields.
    void csvReadsBackWhole()
    {
        const QString path = folder.filePath(QStringLiteral("list.csv"));
        WriteCsvFile(path, Sample());
        const QJsonObject file = ReadWithPython(QString::fromLatin1(kCsvReadBack), path).object();
        QVERIFY(file.value(QStringLiteral("bom")).toBool());
        QVERIFY(file.value(QStringLiteral("crlf")).toBool());
        QCOMPARE(Row(file, 0).toVariantList(), (QVariantList{"Number", "Date", "Customer", "Total"}));
        QCOMPARE(Row(file, 1).toVariantList(),
                 (QVariantList{"500", "2011-03-14", "Zoë Ménard, \"Élan\" Décor", "1234.50"}));
        QCOMPARE(Row(file, 2).toVariantList(),
                 (QVariantList{"501", "2011-12-01", "two\nlines 🎨 and a tab\there", "-20.25"}));
        QCOMPARE(Row(file, 3).toVariantList(), (QVariantList{"502", "", "  blanks at the ends  ", ""}));
        QCOMPARE(Row(file, 4).at(3).toString(), QStringLiteral("not an amount"));
        // And our own reader agrees.
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Five rows: the heading plus the four sample rows. rows[2] is the second sample row,
        // whose newline and tab must survive the quoting.
        const CsvContent read = ParseCsv(raw.readAll());
        QVERIFY(read.ok());
        QCOMPARE(read.rows.size(), std::size_t(5));
        QCOMPARE(read.rows[2].at(2), QStringLiteral("two\nlines 🎨 and a tab\there"));
    }

    // The workbook script answers each cell as a [value, Python type name] pair, so the checks see
    // both what was stored and as what type.
    void workbookReadsBackWithItsTypes()
    {
        const QString path = folder.filePath(QStringLiteral("list.xlsx"));
        SpreadsheetTable table = Sample();
        // The symbol and date format set here are looked for below in the number formats of the
        // Total and Date columns.
        table.currencySymbol = QStringLiteral("€");
        table.dateFormat = QStringLiteral("d.m.yyyy");
        WriteXlsxFile(path, table);
        const QJsonObject book = ReadWithPython(QString::fromLatin1(kXlsxReadBack), path).object();
        QCOMPARE(book.value(QStringLiteral("title")).toString(), QStringLiteral("Invoice List"));
        QCOMPARE(book.value(QStringLiteral("sheets")).toInt(), 1);
        QVERIFY(book.value(QStringLiteral("bold")).toBool());
        QCOMPARE(book.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
        QCOMPARE(Row(book, 0).at(0).toArray().toVariantList(), (QVariantList{"Number", "str"}));
        const QJsonArray first = Row(book, 1);
        QCOMPARE(first.at(0).toArray().toVariantList(), (QVariantList{500, "int"}));
        QCOMPARE(first.at(1).toArray().toVariantList(), (QVariantList{"2011-03-14", "datetime"}));
        QCOMPARE(first.at(2).toArray().toVariantList(), (QVariantList{"Zoë Ménard, \"Élan\" Décor", "str"}));
        QCOMPARE(first.at(3).toArray().toVariantList(), (QVariantList{1234.5, "float"}));
        QCOMPARE(Row(book, 2).at(2).toArray().at(0).toString(), QStringLiteral("two\nlines 🎨 and a tab\there"));
        QCOMPARE(Row(book, 2).at(3).toArray().at(0).toDouble(), -20.25);
        // Empty cells stay empty; a formula-like text stays text; an unreadable amount is text.
        QCOMPARE(Row(book, 3).at(1).toArray().at(1).toString(), QStringLiteral("NoneType"));
        QCOMPARE(Row(book, 4).at(2).toArray().toVariantList(), (QVariantList{"=SUM(A1:A2)", "str"}));
        QCOMPARE(Row(book, 4).at(3).toArray().toVariantList(), (QVariantList{"not an amount", "str"}));
        const QJsonArray formats = book.value(QStringLiteral("formats")).toArray();
        // Formats are indexed by column, so index 3 is Total; on failure the message prints the
        // format actually written.
        QVERIFY2(formats.at(3).toString().contains(QStringLiteral("€")) && formats.at(3).toString().contains("0.00"),
                 qPrintable(formats.at(3).toString()));
        QCOMPARE(formats.at(1).toString(), QStringLiteral("d.m.yyyy"));
        // Every column at least as wide as its heading; the customer's as its longest name.
        const QJsonObject widths = book.value(QStringLiteral("widths")).toObject();
        // The bound of 8 is more than the six letters of "Number", so a width of the heading's
        // bare letter count would fail.
        QVERIFY(widths.value(QStringLiteral("A")).toDouble() >= 8);
        QVERIFY(widths.value(QStringLiteral("C")).toDouble() >= 26);
    }

    // An earlier file is written first. Three writes that must throw follow: a workbook into a
    // folder that does not exist, then a CSV and a workbook aimed at the temporary folder itself,
    // which is a directory.
    void aFailedWriteKeepsTheEarlierFile()
    {
        const QString path = folder.filePath(QStringLiteral("kept.xlsx"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        QVERIFY_THROWS_EXCEPTION(VelmarError, WriteXlsxFile(folder.filePath(QStringLiteral("no folder/x.xlsx")), Sample()));
        QVERIFY_THROWS_EXCEPTION(VelmarError, WriteCsvFile(folder.path(), Sample()));
        QVERIFY_THROWS_EXCEPTION(VelmarError, WriteXlsxFile(folder.path(), Sample()));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".velmar")),
                 QStringList());
    }

    // Each row maps a chosen name to the name written and whether that name counts as CSV. ".CSV"
    // is matched in any case, no extension gets ".xlsx", and an unknown extension gets ".xlsx"
    // added after it ("a.txt" becomes "a.txt.xlsx").
    void extensionChoosesTheFormat_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("csv");
        QTest::newRow("workbook") << "a.xlsx" << "a.xlsx" << false;
        QTest::newRow("csv, any case") << "a.CSV" << "a.CSV" << true;
        QTest::newRow("no extension") << "a" << "a.xlsx" << false;
        QTest::newRow("other extension") << "a.txt" << "a.txt.xlsx" << false;
    }

    void extensionChoosesTheFormat()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, csv);
        QCOMPARE(WithSpreadsheetExtension(chosen), written);
        QCOMPARE(IsCsvPath(written), csv);
        QCOMPARE(SpreadsheetFilter(), QStringLiteral("Excel Workbook (*.xlsx);;CSV (*.csv)"));
        // Sheet names lose ":", "/", "[", "]", "*" and "?" but keep their blanks, so "Report: 1/2
        // [draft]*?" becomes "Report 12 draft"; a 40-character name is cut to 31.
        QCOMPARE(XlsxSheetName(QStringLiteral("Report: 1/2 [draft]*?")), QStringLiteral("Report 12 draft"));
        QCOMPARE(XlsxSheetName(QString(40, QLatin1Char('x'))).size(), 31);
    }

    // Each input holds the heading Name, Note, Price and one data row; "second" is that row as
    // ParseCsv must return it. The quoted Note field has doubled quotes and a newline, so it must
    // come back as x, "y" and z on two lines.
    void readsTheFilesOfOtherPrograms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("second");
        const QStringList cafe{"Café Noël", "x, \"y\"\nz", "€ 5"};
        const QString text = QStringLiteral("Name,Note,Price\r\nCafé Noël,\"x, \"\"y\"\"\nz\",€ 5\r\n");
        QTest::newRow("utf-8") << text.toUtf8() << cafe;
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << cafe;
        QTest::newRow("utf-16 little end") << QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text)
                                           << cafe;
        QTest::newRow("utf-16 big end") << QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text)
                                        << cafe;
        // The expected strings require these single bytes to come out as é, ë and the euro sign.
        QTest::newRow("windows-1252") << QByteArray("Name,Note,Price\r\nCaf\xE9 No\xEBl,\"x, \"\"y\"\"\nz\",\x80 5\r\n")
                                      << cafe;
        // A semicolon separator is expected here: "A, B" stays one field and "1,50" keeps its
        // comma.
        QTest::newRow("semicolons") << QByteArray("Name;Note;Price\nA, B;\"c;d\";1,50\n")
                                    << QStringList{"A, B", "c;d", "1,50"};
        // Tab separated: the unquoted " c " comes back as "c", and the last line has no line end.
        QTest::newRow("tabs, last line unended") << QByteArray("Name\tNote\tPrice\nA B\t c \t1.50")
                                                 << QStringList{"A B", "c", "1.50"};
        QTest::newRow("emoji") << QByteArray("Name,Note,Price\n🎨 Studio,\"👍\",0\n") << QStringList{"🎨 Studio", "👍", "0"};
    }

    void readsTheFilesOfOtherPrograms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, second);
        const CsvContent read = ParseCsv(bytes);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.rows.size(), std::size_t(2));
        QCOMPARE(read.rows[0], (QStringList{"Name", "Note", "Price"}));
        QCOMPARE(read.rows[1], second);
    }

    // Each row gives bytes, the exact error text and the line it names; every case must also leave
    // no rows.
    void hostileFilesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << "The file is empty." << 1;
        // A byte order mark followed only by a blank and a line end still counts as empty.
        QTest::newRow("only a mark and blanks") << QByteArray("\xEF\xBB\xBF \r\n") << "The file is empty." << 1;
        QTest::newRow("broken quote") << QByteArray("Name,City\n\"Ann\",Rome\n\"Bob\"x,Oslo\n")
                                      << "A quote at line 3 stands inside a field or is not closed where it should be."
                                      << 3;
        QTest::newRow("quote never closed") << QByteArray("Name,City\nAnn,Rome\n\"Bob,Oslo\nCy,Nice\n")
                                            << "A quote opened at line 3 is never closed." << 3;
        // The explicit length 29 keeps the embedded NUL and the bytes after it, which a plain C
        // string would cut off.
        QTest::newRow("NUL") << QByteArray("Name,City\nAnn,Rome\nBob,Os\0lo\n", 29)
                             << "Line 3 holds a NUL character, which a text file never holds." << 3;
        QByteArray big("Name,Notes\nAnn,\"");
        big += QByteArray(10 * 1024 * 1024, 'x');
        big += "\"\n";
        QTest::newRow("10 MB field") << big << "A field at line 2 is longer than 65536 characters." << 2;
        // "Name" plus c1 to c999 gives a heading of 1,000 columns, past the 200 the error names.
        QByteArray wide("Name");
        for (int i = 1; i < 1000; ++i)
            wide += ",c" + QByteArray::number(i);
        wide += "\nAnn\n";
        QTest::newRow("1,000 columns") << wide << "Line 1 has more than 200 columns." << 1;
        QByteArray binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        for (int i = 0; i < 2000; ++i)
            binary += char(i % 256);
        QTest::newRow("binary") << binary << "The file is not a text file." << 1;
    }

    void hostileFilesSayWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(int, line);
        const CsvContent read = ParseCsv(bytes);
        QCOMPARE(read.error, error);
        QCOMPARE(read.errorLine, line);
        QVERIFY(read.rows.empty());
    }
};

VELMAR_TEST_MAIN(TestSpreadsheetFiles)
#include "tst_spreadsheetfiles.moc"
