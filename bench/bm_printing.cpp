/*
 * Times the printing path on one invoice: laying it out into pages, writing those pages as a PDF
 * file, producing a print job fitted to quarter-inch margins, and painting the first page as the
 * preview does. FullInvoice builds the invoice on its first call and returns the same static
 * object to every benchmark, which only read it. All benchmarks except the pagination one build
 * the print request and the laid-out document before their loop, so their rounds time only the
 * step they name.
 */
#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "app/Startup.h"
#include "documents/Totals.h"
#include "printing/PagePainter.h"
#include "printing/PdfOutput.h"
#include "printing/PrintRequest.h"
#include "printing/PrintableArea.h"
#include "printing/ReportEngine.h"
#include "support/BenchEnvironment.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An invoice with the most work sheets a document can hold, every line kind printed.
AppState& FullInvoice()
{
    static AppState state;
    // The lambda runs only on the first call, as C++ guarantees for a function-local static, and
    // fills the state that every later call returns.
    static const bool ready = [] {
        // Removes the company folder first, so the data is prepared from scratch whatever earlier
        // runs left there.
        QDir(CompanyFolder()).removeRecursively();
        PrepareApplicationData(state);
        // A solid 300 by 100 image saved as JPEG at the logo path, so the layout has an image to
        // place.
        QImage logo(300, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        logo.save(LogoPath(), "JPG");
        TrecCmpnyInvData& inv = state.companySettings.InvData;
        // Turns on each optional part of the invoice layout, so all of them are laid out and
        // printed.
        inv.ShowWorkSheetInfo = inv.ShowSurfacePrep = inv.ShowWorkSheetAddons = true;
        inv.ShowWallpaper = inv.ShowExtraCharges = true;
        TrecInvHeader& h = state.currentDocument.Header;
        h.InvName = QStringLiteral("Invoice");
        h.InvNumber = 1042;
        h.InvDate = QStringLiteral("3/1/2011");
        h.CustCmpnyName = QStringLiteral("Lakeside Dental");
        h.CustFullName = QStringLiteral("Ann Carter");
        h.AddSignatureLine = true;
        // Sheets are numbered from 1 to MaxWorkSheets. Their length varies from 12 to 16 with the
        // number; sheet 7, for example, gets 12 + 7 % 5 = 14.
        for (int i = 1; i <= MaxWorkSheets; ++i) {
            WorkSheet sheet = NewWorkSheet(i);
            sheet.AreaLength = 12 + i % 5;
            sheet.AreaWidth = 10;
            sheet.AreaHeight = 8;
            sheet.PaintsCoats = 2;
            sheet.TrimCoats = 1;
            sheet.Wash = sheet.Sand = FlagSet;
            sheet.NumOfDoors = 2;
            sheet.AraNotes = QStringLiteral("Patch the cracks near the window and repaint the trim with a semi-gloss "
                                            "finish that matches the doors in the hallway and on the stairs.");
            state.currentDocument.WorkSheets.push_back(sheet);
        }
        // Computed after every sheet has been added, so the printed totals cover all of them.
        ComputeTotals(state.currentDocument, state.companySettings);
        return true;
    }();
    Q_UNUSED(ready);
    return state;
}

} // namespace

// Filling the document layout (description text included) and laying out every page.
static void BM_PaginateInvoice(benchmark::State& bench)
{
    AppState& state = FullInvoice();
    int pages = 0;
    for (auto _ : bench) {
        // The request is built inside the loop, so this time covers filling the layout as well as
        // paginating it.
        const PrintRequest request = BuildPrintRequest(state, 1);
        const DisplayDocument document = RunReports(request.runs);
        pages = static_cast<int>(document.pages.size());
        benchmark::DoNotOptimize(pages);
    }
    // The page count of the last round is reported as a counter beside the time.
    bench.counters["pages"] = pages;
}
BENCHMARK(BM_PaginateInvoice)->Unit(benchmark::kMillisecond);

static void BM_WriteInvoicePdf(benchmark::State& bench)
{
    AppState& state = FullInvoice();
    const PrintRequest request = BuildPrintRequest(state, 1);
    const DisplayDocument document = RunReports(request.runs);
    // The temporary folder and the file written into it are removed when dir goes out of scope;
    // every round writes to the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Invoice 1042.pdf"));
    const PdfDocumentInfo info = DocumentPdfInfo(state);
    for (auto _ : bench)
        WritePdfFile(path, document, info);
    bench.counters["pages"] = static_cast<double>(document.pages.size());
}
BENCHMARK(BM_WriteInvoicePdf)->Unit(benchmark::kMillisecond);

// What a print job costs before it goes to the print system: fitting the pages to a
// printer that keeps a quarter inch free at its edges, and writing them as a PDF.
static void BM_PrintJobForQuarterInchMargins(benchmark::State& bench)
{
    AppState& state = FullInvoice();
    const PrintRequest request = BuildPrintRequest(state, 1);
    const DisplayDocument document = RunReports(request.runs);
    // Equal margins on all four sides.
    const QMarginsF quarterInch(0.25, 0.25, 0.25, 0.25);
    for (auto _ : bench) {
        const QByteArray job =
            PrintJobPdf(document, request.jobName, FitToPrintableArea(document, quarterInch));
        benchmark::DoNotOptimize(job.constData());
    }
    bench.counters["pages"] = static_cast<double>(document.pages.size());
}
BENCHMARK(BM_PrintJobForQuarterInchMargins)->Unit(benchmark::kMillisecond);

// One page as the preview draws it at 100 percent on a 96 dpi screen.
static void BM_RenderPreviewPage(benchmark::State& bench)
{
    AppState& state = FullInvoice();
    const PrintRequest request = BuildPrintRequest(state, 1);
    const DisplayDocument document = RunReports(request.runs);
    // 816 by 1056 pixels is 8.5 by 11 inches at 96 dpi: 8.5 × 96 = 816 and 11 × 96 = 1056.
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        // Cleared every round, so each paint starts from a blank page.
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintDisplayPage(painter, document.pages.front(), 96);
        // Ended before the image is read, so all drawing has landed in it.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderPreviewPage)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
