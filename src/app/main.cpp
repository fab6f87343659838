/*
 * Entry point: decides from the raw arguments whether a scripted command is asked for, builds the
 * application, parses the command line and then either runs one command to its end and returns its
 * exit status, or falls through to the windowed program. The headless settings are made before the
 * QApplication exists, because the platform plugin is chosen while it is constructed.
 */
#include "platform/AppPaths.h"
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/SpreadsheetCommands.h"
#include "app/gui/EmailCommand.h"
#include "app/gui/PdfCommand.h"
#include "app/gui/WindowedRun.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// A scripted command's standard error carries its own messages, not the toolkit's notes
// about the display-less platform it runs on; errors still get through.
void KeepOnlyToolkitErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error, one per line.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    // The commands run from scripts and cron jobs, where there may be no display at all.
    if (RunsWithoutWindows(argc, argv)) {
        // This has to come before the QApplication constructed below, which reads it to pick the
        // platform; set later, it would have no effect.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepOnlyToolkitErrors);
    }
    QApplication app(argc, argv);
    NameApplication();
    QApplication::setApplicationVersion(VersionText());
    const CommandLineRequest request = ParseCommandLine(QApplication::arguments());
    switch (request.action) {
    case CommandLineRequest::Action::ShowText:
        QTextStream(stdout) << request.text;
        return 0;
    case CommandLineRequest::Action::Error:
        // Errors are prefixed with the program's name, and Qt::endl also flushes the stream.
        QTextStream(stderr) << "velmar: " << request.text << Qt::endl;
        return kUsageStatus;
    case CommandLineRequest::Action::WritePdf: {
        QTextStream errors(stderr);
        return RunPdfCommand(request.documentNumber, request.pdfPath, request.pdfExtras, errors);
    }
    case CommandLineRequest::Action::SendEmail: {
        QTextStream errors(stderr);
        return RunEmailCommand(request.documentNumber, request.pdfExtras, errors);
    }
    case CommandLineRequest::Action::Export: {
        QTextStream errors(stderr);
        // Any list name other than "report" or "documents" selects the customer list.
        const ExportList list = request.exportList == QLatin1String("report")      ? ExportList::Report
                                : request.exportList == QLatin1String("documents") ? ExportList::Documents
                                                                                   : ExportList::Customers;
        return RunExportCommand(list, request.filePath, request.fromMonth, request.toMonth, errors);
    }
    case CommandLineRequest::Action::ImportCustomers: {
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return RunImportCustomersCommand(request.filePath, out, errors);
    }
    case CommandLineRequest::Action::OpenWindows:
        break;
    }
    return RunWithWindows();
}
