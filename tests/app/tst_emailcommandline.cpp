/*
 * Tests the --email command line. It parses arguments into a CommandLineRequest, checks the help
 * and usage output, and runs the built program end to end through VelmarProcess while FakeMailTool
 * records each mail-program run. initTestCase builds a fresh database, sets the company name, and
 * saves one estimate with one worksheet, keeping its number for the later tests. The success test
 * checks the address, subject, body, attachment path and PDF metadata, and that the database file
 * is unchanged. failuresSayWhy maps mail-program exit codes and an unknown document number to an
 * exit status and error text, and checks that the PDF remains on disk.
 */
#include "app/CommandLine.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "platform/AppPaths.h"
#include "platform/MailAttachments.h"
#include "printing/PrintTestSupport.h"
#include "support/FakeMailTool.h"
#include "support/TestEnvironment.h"
#include "VelmarProcess.h"


using Action = CommandLineRequest::Action;
Q_DECLARE_METATYPE(CommandLineRequest::Action)

using VelmarProcess::Digest;
using VelmarProcess::kProgram;
using VelmarProcess::Outcome;

namespace {

Outcome Velmar(const QStringList& arguments)
{
    return VelmarProcess::Run(arguments);
}

} // namespace

// velmar --email NUMBER: the document window's E-mail command from a script, without a
// window or a display.
class TestEmailCommandLine : public QObject {
    Q_OBJECT

    AppState state;
    // Stays 0 until initTestCase saves the estimate. Every process test reads it, so initTestCase
    // must run first.
    int estimate = 0;

private slots:
    void initTestCase()
    {
        // Fails early with a hint when the program binary is missing, since every process test
        // starts it.
        QVERIFY2(QFileInfo(kProgram).isExecutable(), "build the velmar target first");
        TestEnvironment::freshDatabase(state);
        OpenDatabase().exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = ?;"),
                            {QStringLiteral("Élan Painters")});
        CurrentDocument& document = state.currentDocument;
        document.Header.IsNew = true;
        LoadDocument(document, state.companySettings);
        document.Header.InvName = QStringLiteral("Estimate");
        document.Header.InvDate = QStringLiteral("3/14/2011");
        document.Header.CustFullName = QStringLiteral("Dana O'Neil");
        // The leading '-' and the '+' check that the address reaches the mail program exactly as
        // stored.
        document.Header.CustEmail = QStringLiteral("-dana+house@example.com");
        WorkSheet sheet = NewWorkSheet(1);
        sheet.WorkSheetName = QStringLiteral("Porch");
        sheet.AreaLength = 10;
        sheet.AreaWidth = 8;
        sheet.AreaHeight = 8;
        sheet.PaintsCoats = 2;
        document.WorkSheets.push_back(sheet);
        // Totals are computed before saving so that the stored document matches its worksheet.
        ComputeTotals(document, state.companySettings);
        SaveDocument(document);
        // The number is read only after SaveDocument, and the later tests pass it on the command
        // line.
        estimate = document.Header.InvNumber;
    }

    void parsesArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("email") << QStringList{"--email", "1042"} << Action::SendEmail << 1042 << QString();
        // The "=" form is parsed the same as the separate-value form. Every error row expects
        // number 0.
        QTest::newRow("email with =") << QStringList{"--email=7"} << Action::SendEmail << 7 << QString();
        QTest::newRow("not a number") << QStringList{"--email", "jane@example.com"} << Action::Error << 0
                                      << "'jane@example.com' is not a document number.";
        QTest::newRow("no number") << QStringList{"--email"} << Action::Error << 0 << "Missing value after '--email'.";
        QTest::newRow("a file too") << QStringList{"--email", "5", "x.pdf"} << Action::Error << 0
                                    << "Unexpected argument 'x.pdf'.";
        QTest::newRow("twice") << QStringList{"--email", "5", "--email", "6"} << Action::Error << 0
                               << "--email is given more than once.";
        QTest::newRow("with --pdf") << QStringList{"--email", "5", "--pdf", "6", "x.pdf"} << Action::Error << 0
                                    << "--pdf and --email cannot be given together.";
        // A print-box flag such as --warranty is accepted alongside --email and is checked through
        // pdfExtras.warranty below.
        QTest::newRow("with a print box") << QStringList{"--warranty", "--email", "8"} << Action::SendEmail << 8 << QString();
    }

    void parsesArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(int, number);
        QFETCH(QString, message);
        const CommandLineRequest request = ParseCommandLine(QStringList{kProgram} + arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.documentNumber, number);
        // Only the first line of an error text is compared, so any further lines are not checked.
        if (action == Action::Error)
            QCOMPARE(request.text.section(QLatin1Char('\n'), 0, 0), message);
        QCOMPARE(request.pdfExtras.warranty, arguments.contains(QStringLiteral("--warranty")));

        // Every row, valid or not, must also pass RunsHeadless with the same arguments.
        QVERIFY(VelmarProcess::RunsHeadless(arguments));
    }

    void helpNamesIt()
    {
        const Outcome outcome = Velmar({QStringLiteral("--help")});
        QCOMPARE(outcome.status, 0);
        QVERIFY(outcome.out.contains(QLatin1String("--email <NUMBER>")));
        QVERIFY(outcome.out.contains(QLatin1String("--email NUMBER")));
        const Outcome wrong = Velmar({QStringLiteral("--email"), QStringLiteral("x")});
        // A bad value exits with kUsageStatus, and stderr starts with the same message prefixed by
        // the program name.
        QCOMPARE(wrong.status, kUsageStatus);
        QVERIFY(wrong.err.startsWith(QLatin1String("velmar: 'x' is not a document number.")));
    }

    void opensTheComposerWithTheDocument()
    {
        // The digest is compared again at the end, so sending e-mail must not write to the
        // database.
        const QByteArray databaseBefore = Digest(DatabasePath());
        FakeMailTool mailer(0);
        // With the contract, as the Print Contract box adds it.
        const Outcome outcome = Velmar({QStringLiteral("--email"), QString::number(estimate), QStringLiteral("--contract")});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(mailer.runs().size(), 1);
        const ReceivedMail mail = mailer.lastMail();
        const QString name = QStringLiteral("Estimate %1").arg(estimate);
        QCOMPARE(mail.address, QStringLiteral("-dana+house@example.com"));
        QCOMPARE(mail.subject, name + QStringLiteral(" from Élan Painters"));
        QVERIFY(mail.body.contains(name + QStringLiteral(" from Élan Painters")));
        // The attachment is named after the document title and saved in MailAttachmentFolder.
        QCOMPARE(mail.attachment, QDir(MailAttachmentFolder()).filePath(name + QStringLiteral(".pdf")));
        QCOMPARE(PrintTest::PdfInfo(mail.attachment).value(QStringLiteral("Title")), name);
        QCOMPARE(PrintTest::PdfInfo(mail.attachment).value(QStringLiteral("Pages")), QStringLiteral("2"));
        QVERIFY(PrintTest::PdfText(mail.attachment).contains(QStringLiteral("Dana O'Neil")));
        QCOMPARE(Digest(DatabasePath()), databaseBefore);
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("no mail program") << 3 << 0
                                         << "velmar: No e-mail program is set up on this computer. The PDF is saved as {pdf}";
        QTest::newRow("no xdg-email") << -1 << 0
                                      << "velmar: No e-mail program is set up on this computer. The PDF is saved as {pdf}";
        QTest::newRow("mail program failed") << 4 << 0
                                             << "velmar: The e-mail program could not open the message. The PDF is saved as {pdf}";
        QTest::newRow("no such document") << 0 << 999999 << "velmar: Document 999999 does not exist.";
    }

    void failuresSayWhy()
    {
        QFETCH(int, exitCode);
        QFETCH(int, number);
        QFETCH(QString, message);
        // The PDF is deleted first so that the page check at the end proves this run wrote it
        // again.
        const QString pdf = QDir(MailAttachmentFolder()).filePath(QStringLiteral("Estimate %1.pdf").arg(estimate));
        QFile::remove(pdf);
        Outcome outcome;
        {
            FakeMailTool mailer(exitCode);
            outcome = Velmar({QStringLiteral("--email"), QString::number(number ? number : estimate)});
            // Runs expected: exit code 4 with number 0 gives 1. Exit code -1 gives 0. Number
            // 999999 gives 0, since no document is found to mail.
            QCOMPARE(mailer.runs().size(), exitCode >= 0 && !number ? 1 : 0);
        }
        QCOMPARE(outcome.status, kCommandFailedStatus);
        QCOMPARE(outcome.out, QString());
        // {pdf} is replaced by the expected attachment path, and on failure the actual stderr is
        // printed.
        QVERIFY2(outcome.err.contains(QString(message).replace(QLatin1String("{pdf}"), pdf)), qPrintable(outcome.err));
        // The PDF is there to be attached by hand.
        if (!number)
            QCOMPARE(PrintTest::PdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
    }
};

VELMAR_TEST_MAIN(TestEmailCommandLine)
#include "tst_emailcommandline.moc"
