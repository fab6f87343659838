#include "app/CommandLine.h"

#include "platform/AppPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString kPdfOption = QStringLiteral("pdf");
const QString kSignatureLineOption = QStringLiteral("signature-line");
const QString kContractOption = QStringLiteral("contract");
const QString kWarrantyOption = QStringLiteral("warranty");

QString UsageError(const QString& message)
{
    return message + QStringLiteral("\nTry 'velmar --help' for the options.");
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        ProductName() + QStringLiteral(": estimates, work orders and invoices for painting contractors.\n"
                                       "Without options the program opens its main window.\n"
                                       "Exit status: 0 done, 1 the command failed, 2 wrong arguments."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kPdfOption,
        QStringLiteral("Write the saved document NUMBER as the PDF file FILE, as the document "
                       "window's PDF command does, and exit without opening a window."),
        QStringLiteral("NUMBER")));
    parser.addOption(QCommandLineOption(
        kSignatureLineOption,
        QStringLiteral("With --pdf: add the signature line, as the document window's Add Signature Line box does.")));
    parser.addOption(QCommandLineOption(
        kContractOption, QStringLiteral("With --pdf: add the contract after the document, as Print Contract does.")));
    parser.addOption(QCommandLineOption(
        kWarrantyOption, QStringLiteral("With --pdf: add the warranty after the document, as Print Warranty does.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("With --pdf: the PDF file to write."),
                                 QStringLiteral("[--pdf NUMBER [--signature-line] [--contract] [--warranty] FILE]"));

    CommandLineRequest request;
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Error;
        request.text = UsageError(parser.errorText());
        return request;
    }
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
    if (!parser.isSet(kPdfOption)) {
        if (!positional.isEmpty()) {
            request.action = CommandLineRequest::Action::Error;
            request.text = UsageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.front()));
            return request;
        }
        // They change what --pdf writes; alone they would silently do nothing.
        for (const QString& extra : {kSignatureLineOption, kContractOption, kWarrantyOption}) {
            if (parser.isSet(extra)) {
                request.action = CommandLineRequest::Action::Error;
                request.text = UsageError(QStringLiteral("--%1 goes with --pdf.").arg(extra));
                return request;
            }
        }
        return request;
    }

    request.action = CommandLineRequest::Action::Error;
    const QStringList numbers = parser.values(kPdfOption);
    if (numbers.size() > 1) {
        request.text = UsageError(QStringLiteral("--pdf is given more than once."));
        return request;
    }
    bool isNumber = false;
    const int number = numbers.front().toInt(&isNumber);
    if (!isNumber || number <= 0) {
        request.text = UsageError(QStringLiteral("'%1' is not a document number.").arg(numbers.front()));
        return request;
    }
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
    request.pdfExtras.signatureLine = parser.isSet(kSignatureLineOption);
    request.pdfExtras.contract = parser.isSet(kContractOption);
    request.pdfExtras.warranty = parser.isSet(kWarrantyOption);
    return request;
}

bool RunsWithoutWindows(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            break;
        // The options of --pdf alone are a usage error, which needs no window either.
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v"
            || arg == "--version" || arg == "--pdf" || arg.startsWith("--pdf=") || arg == "--signature-line"
            || arg == "--contract" || arg == "--warranty")
            return true;
    }
    return false;
}
