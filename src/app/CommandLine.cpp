/*
 * Turns the program's arguments into one CommandLineRequest, either by QCommandLineParser in
 * ParseCommandLine or by a raw scan of argv in RunsWithoutWindows, both driven by the same option
 * names. ParseCommandLine first handles parse errors, help and version, then refuses conflicting
 * or stray options, then hands the request to one branch: export, import, e-mail, PDF or the plain
 * start. Each branch sets the action to Error first and sets the real action only after its last
 * check passes, so any early return carries usage text. The helpers write their usage error into
 * the caller's request rather than returning it.
 */
#include "app/CommandLine.h"

#include "platform/AppPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Option names are stored without dashes, because QCommandLineOption takes them that way; the
// messages and the raw argv scan add the "--" themselves.
const QString kPdfOption = QStringLiteral("pdf");
const QString kSignatureLineOption = QStringLiteral("signature-line");
const QString kContractOption = QStringLiteral("contract");
const QString kWarrantyOption = QStringLiteral("warranty");
const QString kEmailOption = QStringLiteral("email");
const QString kExportOption = QStringLiteral("export");
const QString kImportOption = QStringLiteral("import-customers");
const QString kFromOption = QStringLiteral("from");
const QString kToOption = QStringLiteral("to");
// The options that each make the program do one command and exit.
const QStringList kCommandOptions{kPdfOption, kEmailOption, kExportOption, kImportOption};
// The order matters: ParseExport takes front(), "report", as the only list that accepts --from and
// --to.
const QStringList kExportLists{QStringLiteral("report"), QStringLiteral("documents"), QStringLiteral("customers")};

// Every usage error gets the same hint line after the specific message, so callers only print
// request.text.
QString UsageError(const QString& message)
{
    return message + QStringLiteral("\nTry 'velmar --help' for the options.");
}

// The document number given to `option`; 0 with the usage error in `request` when it is
// not one.
int DocumentNumberOf(const QCommandLineParser& parser, const QString& option, CommandLineRequest& request)
{
    // values() returns one entry per occurrence, so "--pdf 3 --pdf 4" is refused instead of the
    // last one winning; callers call this only for an option that is set and takes a value, so
    // front() has an element.
    const QStringList numbers = parser.values(option);
    if (numbers.size() > 1) {
        request.text = UsageError(QStringLiteral("--%1 is given more than once.").arg(option));
        return 0;
    }
    bool isNumber = false;
    // toInt fails on "3x" or on a number beyond int; "0" and "-2" parse but are refused below,
    // which lets 0 serve the callers as the failure mark.
    const int number = numbers.front().toInt(&isNumber);
    if (!isNumber || number <= 0) {
        request.text = UsageError(QStringLiteral("'%1' is not a document number.").arg(numbers.front()));
        return 0;
    }
    return number;
}

// What the print boxes of the document window add, as the options say.
PdfExtras ExtrasOf(const QCommandLineParser& parser)
{
    // The order of the values follows PdfExtras: signatureLine, contract, warranty.
    return {parser.isSet(kSignatureLineOption), parser.isSet(kContractOption), parser.isSet(kWarrantyOption)};
}

// The month of a --from or --to value (YYYY-MM); invalid with the usage error in
// `request` when it is not one.
QDate MonthOf(const QCommandLineParser& parser, const QString& option, const QDate& otherwise,
              CommandLineRequest& request)
{
    // Without the option the default is returned unchanged and request.text is left alone.
    if (!parser.isSet(option))
        return otherwise;
    const QString text = parser.value(option);
    // Appending "-01" turns "2026-04" into 2026-04-01, the first day that the request fields hold;
    // "2026-13" or "April" gives an invalid date.
    const QDate month = QDate::fromString(text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!month.isValid())
        request.text = UsageError(QStringLiteral("'%1' is not a month; write it as YYYY-MM.").arg(text));
    // The invalid date is still returned; callers look at request.text, and because the second
    // call overwrites it, a bad --to's message replaces a bad --from's.
    return month;
}

CommandLineRequest ParseExport(const QCommandLineParser& parser, const QStringList& positional)
{
    // Starts as Error so that each early return below already carries the right action with its
    // text.
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Error;
    const QString list = parser.value(kExportOption);
    if (!kExportLists.contains(list)) {
        request.text = UsageError(QStringLiteral("'%1' is no list to export; give report, documents or customers.")
                                      .arg(list));
        return request;
    }
    if (positional.isEmpty() || positional.front().isEmpty()) {
        request.text = UsageError(QStringLiteral("--export needs a FILE to write."));
        return request;
    }
    if (positional.size() > 1) {
        request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1)));
        return request;
    }
    // Only the report is filtered by month; documents and customers must not take --from or --to.
    const bool report = list == kExportLists.front();
    if (!report && (parser.isSet(kFromOption) || parser.isSet(kToOption))) {
        request.text = UsageError(QStringLiteral("--from and --to go with --export report."));
        return request;
    }
    // The defaults cover the current calendar year, January 1 to December 1, read from the local
    // clock at parse time.
    const int year = QDate::currentDate().year();
    request.fromMonth = MonthOf(parser, kFromOption, QDate(year, 1, 1), request);
    request.toMonth = MonthOf(parser, kToOption, QDate(year, 12, 1), request);
    if (!request.text.isEmpty())
        return request;
    // Equal months are allowed and give a one-month report; --from 2026-05 --to 2026-04 is
    // refused.
    if (request.toMonth < request.fromMonth) {
        request.text = UsageError(QStringLiteral("--to %1 lies before --from %2.")
                                      .arg(parser.value(kToOption), parser.value(kFromOption)));
        return request;
    }
    request.action = CommandLineRequest::Action::Export;
    request.exportList = list;
    request.filePath = positional.front();
    return request;
}

} // namespace

// The checks run in a fixed order: parse errors, help, version, more than one command, print boxes
// without --pdf or --email, then export, stray --from or --to, import, e-mail, the plain start and
// finally --pdf.
CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        ProductName() + QStringLiteral(": estimates, work orders and invoices for painting contractors.\n"
                                       "Without options the program opens its main window.\n"
                                       "Exit status: 0 done, 1 the command failed, 2 wrong arguments."));
    // addHelpOption also accepts --help-all, which is why that name is tested by string below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kPdfOption,
        QStringLiteral("Write the saved document NUMBER as the PDF file FILE, as the document "
                       "window's PDF command does, and exit without opening a window."),
        QStringLiteral("NUMBER")));
    parser.addOption(QCommandLineOption(
        kEmailOption,
        QStringLiteral("Write the saved document NUMBER as a PDF file and open the desktop's mail program "
                       "with a message to the document's e-mail address and the PDF attached, as the "
                       "document window's E-mail command does. Nothing is sent: you read and send the "
                       "message."),
        QStringLiteral("NUMBER")));
    parser.addOption(QCommandLineOption(
        kSignatureLineOption,
        QStringLiteral("With --pdf or --email: add the signature line, as the document window's Add Signature "
                       "Line box does.")));
    parser.addOption(QCommandLineOption(
        kContractOption,
        QStringLiteral("With --pdf or --email: add the contract after the document, as Print Contract does.")));
    parser.addOption(QCommandLineOption(
        kWarrantyOption,
        QStringLiteral("With --pdf or --email: add the warranty after the document, as Print Warranty does.")));
    parser.addOption(QCommandLineOption(
        kExportOption,
        QStringLiteral("Write LIST (report: the sales and tax report; documents: every saved document; "
                       "customers: every customer) as FILE, an Excel workbook (.xlsx) or a CSV file (.csv) "
                       "as its name ends, and exit without opening a window."),
        QStringLiteral("LIST")));
    parser.addOption(QCommandLineOption(
        kFromOption, QStringLiteral("With --export report: the first month (YYYY-MM); January of this year by default."),
        QStringLiteral("YYYY-MM")));
    parser.addOption(QCommandLineOption(
        kToOption, QStringLiteral("With --export report: the last month (YYYY-MM); December of this year by default."),
        QStringLiteral("YYYY-MM")));
    parser.addOption(QCommandLineOption(
        kImportOption,
        QStringLiteral("Add the customers of the CSV file FILE, its columns found by their headings, leaving out "
                       "rows without a name and rows that match a customer by name and phone; all or nothing. "
                       "The program must not be running."),
        QStringLiteral("FILE")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("With --pdf: the PDF file to write; with "
                                                                        "--export: the spreadsheet file to write."),
                                 QStringLiteral("[--pdf NUMBER [--signature-line] [--contract] [--warranty] FILE] "
                                                "[--email NUMBER [--signature-line] [--contract] [--warranty]] "
                                                "[--export LIST [--from YYYY-MM] [--to YYYY-MM] FILE] "
                                                "[--import-customers FILE]"));

    CommandLineRequest request;
    // parse() rather than process(), so a bad argument returns an Error request instead of the
    // parser printing and exiting on its own.
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Error;
        request.text = UsageError(parser.errorText());
        return request;
    }
    // Help wins over every other option, so "velmar --pdf x --help" shows the help text without
    // checking the rest.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::Action::ShowText;
        request.text = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.action = CommandLineRequest::Action::ShowText;
        request.text = ProductName() + QLatin1Char(' ') + VersionText() + QLatin1Char('\n');
        return request;
    }

    const QStringList positional = parser.positionalArguments();
    QStringList commands;
    // The message lists the commands in kCommandOptions order, e.g. "--pdf and --export cannot be
    // given together."
    for (const QString& option : kCommandOptions) {
        if (parser.isSet(option))
            commands << QStringLiteral("--") + option;
    }
    if (commands.size() > 1) {
        request.action = CommandLineRequest::Action::Error;
        request.text = UsageError(QStringLiteral("%1 cannot be given together.").arg(commands.join(QStringLiteral(" and "))));
        return request;
    }
    // The print boxes change what --pdf and --email write; elsewhere they would silently
    // do nothing.
    if (!parser.isSet(kPdfOption) && !parser.isSet(kEmailOption)) {
        for (const QString& extra : {kSignatureLineOption, kContractOption, kWarrantyOption}) {
            if (parser.isSet(extra)) {
                request.action = CommandLineRequest::Action::Error;
                request.text = UsageError(QStringLiteral("--%1 goes with --pdf or --email.").arg(extra));
                return request;
            }
        }
    }
    // Export comes before the stray --from and --to check, so ParseExport alone decides about the
    // months.
    if (parser.isSet(kExportOption))
        return ParseExport(parser, positional);
    if (parser.isSet(kFromOption) || parser.isSet(kToOption)) {
        request.action = CommandLineRequest::Action::Error;
        request.text = UsageError(QStringLiteral("--from and --to go with --export report."));
        return request;
    }
    if (parser.isSet(kImportOption)) {
        request.action = CommandLineRequest::Action::Error;
        // An empty value, as from "--import-customers=", is refused along with a repeated option.
        if (parser.values(kImportOption).size() > 1 || parser.value(kImportOption).isEmpty()) {
            request.text = UsageError(QStringLiteral("--import-customers takes one FILE."));
            return request;
        }
        if (!positional.isEmpty()) {
            request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.front()));
            return request;
        }
        request.action = CommandLineRequest::Action::ImportCustomers;
        request.filePath = parser.value(kImportOption);
        return request;
    }
    // --email writes no file of its own, so any positional argument is an error here.
    if (parser.isSet(kEmailOption)) {
        request.action = CommandLineRequest::Action::Error;
        const int number = DocumentNumberOf(parser, kEmailOption, request);
        if (number == 0)
            return request;
        if (!positional.isEmpty()) {
            request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.front()));
            return request;
        }
        request.action = CommandLineRequest::Action::SendEmail;
        request.documentNumber = number;
        request.pdfExtras = ExtrasOf(parser);
        return request;
    }
    // No command option is set: the default OpenWindows request is returned, unless a stray FILE
    // was given.
    if (!parser.isSet(kPdfOption)) {
        if (!positional.isEmpty()) {
            request.action = CommandLineRequest::Action::Error;
            request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.front()));
            return request;
        }
        return request;
    }

    // Only --pdf is left at this point, since every other command option has returned already.
    request.action = CommandLineRequest::Action::Error;
    const int number = DocumentNumberOf(parser, kPdfOption, request);
    if (number == 0)
        return request;
    // An empty argument such as '' counts as a missing FILE.
    if (positional.isEmpty() || positional.front().isEmpty()) {
        request.text = UsageError(QStringLiteral("--pdf needs a document NUMBER and a FILE to write."));
        return request;
    }
    if (positional.size() > 1) {
        request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1)));
        return request;
    }
    request.action = CommandLineRequest::Action::WritePdf;
    request.documentNumber = number;
    request.pdfPath = positional.front();
    request.pdfExtras = ExtrasOf(parser);
    return request;
}

// Runs before the application object exists, so it reads the raw argv bytes and knows only the
// long forms and the short help and version switches.
bool RunsWithoutWindows(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // After "--" everything is positional, so "velmar -- --pdf" is not taken as a command,
        // matching how the parser treats it.
        if (arg == "--")
            break;
        // The print boxes' options alone are a usage error, which needs no window either.
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v"
            || arg == "--version" || arg == "--signature-line" || arg == "--contract" || arg == "--warranty")
            return true;
        for (const QString& option : kCommandOptions) {
            // Matches both "--pdf 3" as a separate word and "--pdf=3" as one word.
            const QByteArray name = "--" + option.toLatin1();
            if (arg == name || arg.startsWith(name + '='))
                return true;
        }
    }
    // Without one of these options the caller starts the toolkit with windows, the ordinary start.
    return false;
}
