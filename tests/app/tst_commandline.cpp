/*
 * Tests the program's command-line mode at two levels: ParseCommandLine and RunsWithoutWindows are
 * called directly, and the built executable is run through VelmarProcess for --version, --help,
 * usage errors and PDF output. initTestCase saves one invoice of several pages, plus a contract
 * and a warranty text, after TestEnvironment::freshDatabase prepares the shared state. The PDF
 * tests run the executable on that invoice and compare the result with what writeEditorPdf gets
 * from the document window's PDF action with the same boxes ticked. The failure tests build their
 * own data folder in a temporary directory and check the exit status, standard error, and that no
 * file changed. Every process test reads invoiceNumber, so initTestCase must run first.
 */
#include "platform/AppPaths.h"
#include "app/CommandLine.h"
#include "app/gui/TfrmAbout.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorSession.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "printing/PrintTestSupport.h"
#include "printing/gui/TmodPrintData.h"
#include "texts/ContractWarrantyStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "VelmarProcess.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>

using Action = CommandLineRequest::Action;
// These declarations let Action and PdfExtras serve as QTest data columns and be read back with
// QFETCH; addColumn<Action> and addColumn<PdfExtras> need them.
Q_DECLARE_METATYPE(CommandLineRequest::Action)
Q_DECLARE_METATYPE(PdfExtras)

namespace {

using VelmarProcess::Digest;
using VelmarProcess::kProgram;
using VelmarProcess::Outcome;

// A null dataHome is the default, and the --version and --help tests leave it that way, since they
// need no database.
Outcome Velmar(const QStringList& arguments, const QString& dataHome = QString())
{
    return VelmarProcess::Run(arguments, dataHome);
}

// Lists every entry below folder at any depth, hidden entries and folders included. The sort makes
// listings taken before and after a run comparable whatever order the iterator visits them in.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// toInt yields 0 when the "Pages" entry is missing or not a number, so a file that is not a PDF
// fails the ">= 2" checks instead of passing them.
int PageCount(const QString& path)
{
    return PrintTest::PdfInfo(path).value(QStringLiteral("Pages")).toInt();
}

// The worksheet name holds double quotes and an apostrophe, and the notes hold a CRLF break, so
// every PDF path must cope with quoting and line breaks. Length grows with index (Room 3 is 13
// long), and the door count cycles through index % 3 (Room 3 has 0 doors, Room 4 has 1).
WorkSheet Room(int index)
{
    WorkSheet sheet = NewWorkSheet(1);
    sheet.WorkSheetName = QStringLiteral("Room %1 \"north\" side's").arg(index);
    sheet.AreaLength = 10 + index;
    sheet.AreaWidth = 9;
    sheet.AreaHeight = 8;
    sheet.PaintsCoats = 2;
    sheet.NumOfDoors = index % 3;
    sheet.AraNotes = QStringLiteral("Patch the plaster by the window.\r\nKeep the furniture covered.");
    return sheet;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    AppState state;
    // Every PDF in the run goes into this one directory. Data rows reuse file names, so each row
    // overwrites the file of the row before.
    QTemporaryDir output;
    // Stays 0 until initTestCase saves the invoice and reads back the number that SaveDocument
    // assigned.
    int invoiceNumber = 0;

    // The process tests hand this value to the child, so that the child and this test see the same
    // data folder. The result is empty when the variable is unset.
    QString dataHome() const { return qEnvironmentVariable("XDG_DATA_HOME"); }

    // The document window's PDF command on the saved invoice, with the print boxes ticked
    // as `extras` says, written to `path`.
    void writeEditorPdf(const QString& path, const PdfExtras& extras)
    {
        // A separate AppState keeps the editor session away from the state that the other tests
        // share.
        AppState editorState;
        LoadCompanySettings(editorState.companySettings);
        // printData points at this stack object, so the service must outlive the editor window and
        // CloseEditorSession; both finish before the function returns.
        TmodPrintData service(editorState);
        editorState.printData = &service;
        editorState.currentDocument.Header.InvNumber = invoiceNumber;
        OpenEditorSession(editorState, false);
        {
            // The queued path answers the file prompt that the PDF action raises, so no dialog
            // waits for a user. The inner block destroys the window and the prompts before the
            // session closes.
            ScopedPrompts prompts;
            prompts->files.push_back(path);
            TfrmInvoiceVelmar editor(editorState);
            editor.show();
            // Ticks the same three boxes that the command's --signature-line, --contract and
            // --warranty options stand for.
            editor.findChild<QCheckBox*>(QStringLiteral("ckbxAddSignatureLine"))->setChecked(extras.signatureLine);
            editor.findChild<QCheckBox*>(QStringLiteral("ckbxPrintContract"))->setChecked(extras.contract);
            editor.findChild<QCheckBox*>(QStringLiteral("ckbxPrintWarranty"))->setChecked(extras.warranty);
            QAction* pdf = editor.findChild<QAction*>(QStringLiteral("actPDF"));
            QVERIFY(pdf);
            // A disabled action would not run on trigger, and the only sign would be the missing
            // file at the end.
            QVERIFY(pdf->isEnabled());
            pdf->trigger();
        }
        CloseEditorSession(editorState);
        // The file exists only if the action wrote to the prompted path.
        QVERIFY(QFileInfo::exists(path));
    }

private slots:
    void initTestCase()
    {
        // Every process test needs the executable, so the whole case stops early and says which
        // target to build.
        QVERIFY2(QFileInfo(kProgram).isExecutable(), "build the velmar target first");
        TestEnvironment::freshDatabase(state);
        // A saved invoice over several pages, with a foot note, a deposit and texts that
        // quote and break lines.
        CurrentDocument& document = state.currentDocument;
        document.Header.IsNew = true;
        LoadDocument(document, state.companySettings);
        document.Header.InvName = QStringLiteral("Invoice");
        document.Header.InvDate = QStringLiteral("3/14/2011");
        document.Header.CustFullName = QStringLiteral("Dana O'Neil");
        document.Header.CustAddress = QStringLiteral("12 \"Old\" Mill Road");
        // Foot note 2 is chosen here; pdfIsTheEditorsPdf looks for its opening words.
        document.Header.InvFootNotes = 2;
        document.Header.DepositAmount = 150;
        document.Notes = QStringLiteral("Front door: two coats.\r\nBack door: one coat.");
        // Fourteen rooms push the invoice past one page, and the PDF tests require at least two
        // pages.
        for (int i = 1; i <= 14; ++i)
            document.WorkSheets.push_back(Room(i));
        SaveDocument(document);
        // The number is read only after SaveDocument, because the save assigns it.
        invoiceNumber = document.Header.InvNumber;
        // The titles and sentences saved here are the strings pdfCarriesWhatIsAsked searches for.
        // The contract body also carries a CRLF break.
        SaveTextDocument(TextKind::Contract, {QStringLiteral("Harbor Painting Contract"),
                                              QStringLiteral("The owner agrees to the work described.\r\n"
                                                             "Payment is due on completion.")});
        SaveTextDocument(TextKind::Warranty, {QStringLiteral("Two-Year Warranty"),
                                              QStringLiteral("Peeling paint is redone free of charge.")});
    }

    // Each row gives the arguments after the program name, the expected action, number and path,
    // and the first line of the error text. The rows show that the file may come before --pdf,
    // that --pdf=N equals --pdf N, and that the number must be a positive value that fits in an
    // int: 99999999999 is rejected.
    void parsesArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");

        QTest::newRow("no options") << QStringList{} << Action::OpenWindows << 0 << QString() << QString();
        QTest::newRow("pdf") << QStringList{"--pdf", "1042", "out.pdf"} << Action::WritePdf << 1042
                             << "out.pdf" << QString();
        QTest::newRow("pdf with =") << QStringList{"--pdf=7", "/tmp/a b.pdf"} << Action::WritePdf << 7
                                    << "/tmp/a b.pdf" << QString();
        QTest::newRow("file first") << QStringList{"out.pdf", "--pdf", "9"} << Action::WritePdf << 9 << "out.pdf"
                                    << QString();
        QTest::newRow("not a number") << QStringList{"--pdf", "abc", "out.pdf"} << Action::Error << 0 << QString()
                                      << "'abc' is not a document number.";
        QTest::newRow("zero") << QStringList{"--pdf", "0", "out.pdf"} << Action::Error << 0 << QString()
                              << "'0' is not a document number.";
        QTest::newRow("negative") << QStringList{"--pdf", "-3", "out.pdf"} << Action::Error << 0 << QString()
                                  << "'-3' is not a document number.";
        QTest::newRow("too large") << QStringList{"--pdf", "99999999999", "out.pdf"} << Action::Error << 0
                                   << QString() << "'99999999999' is not a document number.";
        // An empty FILE argument counts as no file at all, as the next row shows.
        QTest::newRow("no file") << QStringList{"--pdf", "12"} << Action::Error << 0 << QString()
                                 << "--pdf needs a document NUMBER and a FILE to write.";
        QTest::newRow("empty file") << QStringList{"--pdf", "12", ""} << Action::Error << 0 << QString()
                                    << "--pdf needs a document NUMBER and a FILE to write.";
        QTest::newRow("no number") << QStringList{"--pdf"} << Action::Error << 0 << QString()
                                   << "Missing value after '--pdf'.";
        QTest::newRow("two files") << QStringList{"--pdf", "12", "a.pdf", "b.pdf"} << Action::Error << 0
                                   << QString() << "Unexpected argument 'b.pdf'.";
        // A second --pdf is rejected even when both numbers are valid.
        QTest::newRow("twice") << QStringList{"--pdf", "1", "--pdf", "2", "a.pdf"} << Action::Error << 0
                               << QString() << "--pdf is given more than once.";
        QTest::newRow("stray argument") << QStringList{"invoice.pdf"} << Action::Error << 0 << QString()
                                        << "Unexpected argument 'invoice.pdf'.";
        QTest::newRow("unknown option") << QStringList{"--print"} << Action::Error << 0 << QString()
                                        << "Unknown option 'print'.";
        QTest::newRow("contract without --pdf") << QStringList{"--contract"} << Action::Error << 0 << QString()
                                                << "--contract goes with --pdf or --email.";
        QTest::newRow("signature line without --pdf") << QStringList{"--signature-line"} << Action::Error << 0
                                                      << QString() << "--signature-line goes with --pdf or --email.";
        // The bad number is reported first, before anything about the extras.
        QTest::newRow("extras with a bad number") << QStringList{"--pdf", "x", "--warranty", "a.pdf"} << Action::Error
                                                  << 0 << QString() << "'x' is not a document number.";
    }

    void parsesArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(int, number);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // The program path is put first, as in argv, so the parser sees the same shape of list
        // that main passes it.
        const CommandLineRequest request = ParseCommandLine(QStringList{kProgram} + arguments);
        QCOMPARE(request.action, action);
        // Error rows expect number 0 and an empty path, so a failed parse must leave both at their
        // defaults.
        QCOMPARE(request.documentNumber, number);
        QCOMPARE(request.pdfPath, path);
        // Only the first line of the text is compared, so the usage text after the newline can
        // change without breaking these rows.
        if (action == Action::Error)
            QCOMPARE(request.text.section(QLatin1Char('\n'), 0, 0), message);
    }

    // PdfExtras rows list the flags in the order signature line, contract, warranty. The rows show
    // that the extras may come before --pdf or after the file.
    void parsesWhatThePdfCarries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<PdfExtras>("extras");
        QTest::newRow("nothing more") << QStringList{"--pdf", "5", "a.pdf"} << PdfExtras{};
        QTest::newRow("signature line") << QStringList{"--pdf", "5", "--signature-line", "a.pdf"}
                                        << PdfExtras{true, false, false};
        QTest::newRow("contract, after the file") << QStringList{"--pdf", "5", "a.pdf", "--contract"}
                                                  << PdfExtras{false, true, false};
        QTest::newRow("warranty first") << QStringList{"--warranty", "--pdf=5", "a.pdf"} << PdfExtras{false, false, true};
        QTest::newRow("all three") << QStringList{"--contract", "--pdf", "5", "--warranty", "--signature-line", "a.pdf"}
                                   << PdfExtras{true, true, true};
    }
    void parsesWhatThePdfCarries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(PdfExtras, extras);
        const CommandLineRequest request = ParseCommandLine(QStringList{kProgram} + arguments);
        QCOMPARE(request.action, Action::WritePdf);
        QCOMPARE(request.documentNumber, 5);
        QCOMPARE(request.pdfPath, QStringLiteral("a.pdf"));
        QVERIFY(request.pdfExtras == extras);
    }

    // A toolkit option such as -style does not make the run windowless on its own. --help, -h, -v,
    // --pdf and --pdf= anywhere before "--" do. "--" stops the scan, so a later --pdf still opens
    // windows. --contract alone counts as windowless even though ParseCommandLine rejects it.
    void tellsWhichArgumentsNeedNoWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("headless");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("toolkit style") << QStringList{"-style", "fusion"} << false;
        QTest::newRow("help") << QStringList{"--help"} << true;
        QTest::newRow("short help") << QStringList{"-h"} << true;
        QTest::newRow("version") << QStringList{"-v"} << true;
        QTest::newRow("pdf") << QStringList{"-style", "fusion", "--pdf", "3", "a.pdf"} << true;
        QTest::newRow("pdf=") << QStringList{"--pdf=3", "a.pdf"} << true;
        QTest::newRow("after --") << QStringList{"--", "--pdf"} << false;
        QTest::newRow("what --pdf carries, alone") << QStringList{"--contract"} << true;
    }

    void tellsWhichArgumentsNeedNoWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, headless);
        // Each UTF-8 buffer lives in bytes, and argv only points into those buffers. The pointers
        // are gathered after bytes is complete, and bytes outlives the call.
        std::vector<QByteArray> bytes{kProgram.toUtf8()};
        for (const QString& a : arguments)
            bytes.push_back(a.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        QCOMPARE(RunsWithoutWindows(int(argv.size()), argv.data()), headless);
    }

    void versionIsTheAboutWindows()
    {
        TfrmAbout about(state);
        about.show();
        const auto* info = about.findChild<QPlainTextEdit*>(QStringLiteral("txtAboutInfo"));
        QVERIFY(info);
        // The expected version comes from the About window's text, so the window and --version
        // cannot drift apart.
        const QStringList lines = info->toPlainText().split(QLatin1Char('\n'));
        const auto versionLine = std::find_if(lines.begin(), lines.end(),
                                              [](const QString& l) { return l.startsWith(QLatin1String("Version ")); });
        QVERIFY(versionLine != lines.end());

        const Outcome outcome = Velmar({QStringLiteral("--version")});
        QCOMPARE(outcome.status, 0);
        // mid(8) drops the eight characters of "Version ". "Version 2.4" would need an output of
        // "Velmar Kessa 2.4\n".
        QCOMPARE(outcome.out, QStringLiteral("Velmar Kessa %1\n").arg(versionLine->mid(8)));
        QCOMPARE(outcome.err, QString());
    }

    void helpNamesTheCommands()
    {
        const Outcome outcome = Velmar({QStringLiteral("--help")});
        QCOMPARE(outcome.status, 0);
        // Only substrings are checked: each option's name and the synopsis line. The rest of the
        // help text is free to change.
        for (const char* expected : {"--pdf <NUMBER>", "--signature-line", "--contract", "--warranty", "--version",
                                     "--help", "[--pdf NUMBER [--signature-line] [--contract] [--warranty] FILE]"})
            QVERIFY2(outcome.out.contains(QLatin1String(expected)), expected);
    }

    void usageErrorsGoToStandardError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad number") << QStringList{"--pdf", "x1", "a.pdf"} << "velmar: 'x1' is not a document number.";
        QTest::newRow("warranty without --pdf") << QStringList{"--warranty"} << "velmar: --warranty goes with --pdf or --email.";
    }
    void usageErrorsGoToStandardError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A usage error happens before any data is read, yet the data folder is still passed, so
        // only the arguments differ from a real run.
        const Outcome outcome = Velmar(arguments, dataHome());
        // kUsageStatus separates bad arguments from the kCommandFailedStatus of a run that fails;
        // pdfFailures checks that status.
        QCOMPARE(outcome.status, kUsageStatus);
        QCOMPARE(outcome.out, QString());
        // startsWith allows the usage text that follows the "velmar: " message. The actual error
        // text is printed when the check fails.
        QVERIFY2(outcome.err.startsWith(message), qPrintable(outcome.err));
    }

    // The command writes what the document window's PDF command writes for the saved
    // document, and changes nothing in the data folder.
    void pdfIsTheEditorsPdf()
    {
        // Snapshots of the database and the file list, taken before the run, show whether the
        // command wrote anything in the data folder.
        const QByteArray databaseBefore = Digest(DatabasePath());
        const QStringList filesBefore = FilesUnder(CompanyFolder());

        const QString commandPdf = output.filePath(QStringLiteral("command.pdf"));
        const Outcome outcome = Velmar({QStringLiteral("--pdf"), QString::number(invoiceNumber), commandPdf}, dataHome());
        // Standard error is compared before the status, so a failing run shows the child's own
        // message.
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, QString());

        // The document window's PDF command on the same saved document.
        const QString servicePdf = output.filePath(QStringLiteral("editor.pdf"));
        // Empty extras mean no box is ticked, which matches the bare --pdf call above.
        writeEditorPdf(servicePdf, {});

        QVERIFY(PageCount(servicePdf) >= 2);
        // Page counts and extracted text are compared, not the file bytes.
        QCOMPARE(PageCount(commandPdf), PageCount(servicePdf));
        const QString text = PrintTest::PdfText(commandPdf);
        QCOMPARE(text, PrintTest::PdfText(servicePdf));
        QVERIFY(text.contains(QStringLiteral("Dana O'Neil")));
        QVERIFY(text.contains(QStringLiteral("12 \"Old\" Mill Road")));
        // Foot note 2, which the invoice chose.
        QVERIFY(text.contains(QStringLiteral("Thank you for your")));
        // The expected title is "Invoice " followed by the saved number.
        QCOMPARE(PrintTest::PdfInfo(commandPdf).value(QStringLiteral("Title")),
                 QStringLiteral("Invoice %1").arg(invoiceNumber));

        QCOMPARE(Digest(DatabasePath()), databaseBefore);
        QCOMPARE(FilesUnder(CompanyFolder()), filesBefore);
    }

    void pdfCarriesWhatIsAsked_data()
    {
        QTest::addColumn<PdfExtras>("extras");
        QTest::newRow("document only") << PdfExtras{};
        QTest::newRow("signature line") << PdfExtras{true, false, false};
        QTest::newRow("contract") << PdfExtras{false, true, false};
        QTest::newRow("warranty") << PdfExtras{false, false, true};
        QTest::newRow("all three") << PdfExtras{true, true, true};
    }

    // The signature line, the contract and the warranty are in the file exactly when
    // asked for, and the file is the one the document window writes with those boxes
    // ticked.
    void pdfCarriesWhatIsAsked()
    {
        QFETCH(PdfExtras, extras);
        // Arguments are built in the order --pdf N, extras, FILE, and the parser tests show that
        // any order works.
        QStringList arguments{QStringLiteral("--pdf"), QString::number(invoiceNumber)};
        if (extras.signatureLine)
            arguments << QStringLiteral("--signature-line");
        if (extras.contract)
            arguments << QStringLiteral("--contract");
        if (extras.warranty)
            arguments << QStringLiteral("--warranty");
        // Every row writes the same file name, so each run replaces the previous row's file.
        const QString commandPdf = output.filePath(QStringLiteral("extras.pdf"));
        arguments << commandPdf;
        const Outcome outcome = Velmar(arguments, dataHome());
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.status, 0);

        const QString text = PrintTest::PdfText(commandPdf);
        QCOMPARE(text.contains(QStringLiteral("Authorized Signature")), extras.signatureLine);
        QCOMPARE(text.contains(QStringLiteral("Harbor Painting Contract")), extras.contract);
        QCOMPARE(text.contains(QStringLiteral("Payment is due on completion.")), extras.contract);
        QCOMPARE(text.contains(QStringLiteral("Two-Year Warranty")), extras.warranty);
        QCOMPARE(text.contains(QStringLiteral("Peeling paint is redone free of charge.")), extras.warranty);
        // The contract and the warranty follow the document's own pages.
        const qsizetype invoiceEnd = text.lastIndexOf(QStringLiteral("Dana O'Neil"));
        if (extras.contract)
            QVERIFY(text.indexOf(QStringLiteral("Harbor Painting Contract")) > invoiceEnd);
        if (extras.warranty)
            QVERIFY(text.indexOf(QStringLiteral("Two-Year Warranty")) > invoiceEnd);

        // The document window's PDF command with the same boxes ticked.
        const QString editorPdf = output.filePath(QStringLiteral("editor-extras.pdf"));
        writeEditorPdf(editorPdf, extras);
        // Besides showing that each part is present or absent, the file must match the editor's
        // output for the same boxes.
        QCOMPARE(PageCount(commandPdf), PageCount(editorPdf));
        QCOMPARE(text, PrintTest::PdfText(editorPdf));
    }

    void pdfReplacesAnEarlierFile()
    {
        const QString path = output.filePath(QStringLiteral("again.pdf"));
        {
            QFile old(path);
            // Writes plain bytes that no PDF reader accepts. PageCount of this file alone would be
            // 0, so two or more pages prove that the command replaced it.
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        const Outcome outcome = Velmar({QStringLiteral("--pdf"), QString::number(invoiceNumber), path}, dataHome());
        QCOMPARE(outcome.status, 0);
        QVERIFY(PageCount(path) >= 2);
    }

    // situation picks the setup in pdfFailures. {database} and {path} are replaced there with the
    // real paths, and each message is matched as a prefix of standard error.
    void pdfFailures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing database") << "no database" << "velmar: There is no database at {database}.";
        QTest::newRow("corrupt database") << "corrupt" << "velmar: SQLite Error 26 - file is not a database";
        QTest::newRow("empty database file") << "empty" << "velmar: SQLite Error 1 - no such table";
        QTest::newRow("missing document") << "number" << "velmar: Document 999999 does not exist.";
        QTest::newRow("folder missing") << "folder" << "velmar: Cannot write file {path}";
        QTest::newRow("path is a folder") << "directory" << "velmar: Cannot write file {path}";
    }

    // Each failure says why on standard error, exits non-zero, leaves an existing file at
    // the path as it was and creates nothing in the data folder.
    void pdfFailures()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);

        // Each row gets its own data home, so a broken database never touches the one the other
        // tests share.
        QTemporaryDir home;
        const QString company = home.filePath(QLatin1String(kCompanyName));
        // The child is expected to look for the database at this path; the "no database" message
        // names it.
        const QString database = company + QLatin1Char('/') + ProductFolderName() + QLatin1Char('/') + DatabaseFileName();
        if (situation != QLatin1String("no database")) {
            QVERIFY(QDir().mkpath(QFileInfo(database).path()));
            // "corrupt" writes 8192 'x' bytes. "empty" leaves a zero-length file, which SQLite
            // opens as an empty database, so the first query fails with "no such table".
            if (situation == QLatin1String("corrupt") || situation == QLatin1String("empty")) {
                QFile file(database);
                QVERIFY(file.open(QIODevice::WriteOnly));
                if (situation == QLatin1String("corrupt"))
                    file.write(QByteArray(8192, 'x'));
            } else {
                // "number", "folder" and "directory" copy the working database, so only the named
                // cause can make the run fail.
                QVERIFY(QFile::copy(DatabasePath(), database));
            }
        }
        // "folder" aims at a file whose parent folder does not exist, and "directory" gives the
        // output folder itself as the file.
        QString path = output.filePath(QStringLiteral("kept.pdf"));
        if (situation == QLatin1String("folder"))
            path = output.filePath(QStringLiteral("no such folder/out.pdf"));
        else if (situation == QLatin1String("directory"))
            path = output.path();
        // kept.pdf is recreated empty for every row, and its digest is taken. In the rows that
        // target it, a failed run must leave it as it was.
        QFile::remove(output.filePath(QStringLiteral("kept.pdf")));
        QVERIFY(QFile(output.filePath(QStringLiteral("kept.pdf"))).open(QIODevice::WriteOnly));
        const QByteArray keptBefore = Digest(output.filePath(QStringLiteral("kept.pdf")));
        const QStringList filesBefore = FilesUnder(home.path());
        const QByteArray databaseBefore = Digest(database);

        // 999999 must not be a number in the copied database.
        const int number = situation == QLatin1String("number") ? 999999 : invoiceNumber;
        const Outcome outcome = Velmar({QStringLiteral("--pdf"), QString::number(number), path}, home.path());
        QCOMPARE(outcome.status, kCommandFailedStatus);
        QCOMPARE(outcome.out, QString());
        const QString expected = QString(message).replace(QLatin1String("{database}"), database)
                                     .replace(QLatin1String("{path}"), path);
        QVERIFY2(outcome.err.startsWith(expected), qPrintable(outcome.err));
        // The existing file, the files in the data home and the database must all be unchanged
        // after any failure.
        QCOMPARE(Digest(output.filePath(QStringLiteral("kept.pdf"))), keptBefore);
        QCOMPARE(FilesUnder(home.path()), filesBefore);
        QCOMPARE(Digest(database), databaseBefore);
        // A failed write must not create the missing parent folder.
        QVERIFY(!QFileInfo::exists(output.filePath(QStringLiteral("no such folder"))));
    }
};

VELMAR_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
