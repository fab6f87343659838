#include "catalogs/CustomerImport.h"
#include "data/Database.h"
#include "maintenance/MaintenanceExport.h"
#include "platform/CsvFile.h"
#include "platform/SpreadsheetFiles.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kImportedCustomers = 100000;

QTemporaryDir& Output()
{
    static QTemporaryDir folder;
    return folder;
}

// Exporting every saved document, as the maintenance window's Export and velmar
// --export documents do: the search, the dates, the file.
void BM_ExportDocuments(benchmark::State& run, const char* fileName)
{
    WorkHistory::Use(WorkHistory::kThreeYears.documents);
    const QString path = Output().filePath(QString::fromLatin1(fileName));
    for (auto _ : run) {
        const auto rows = Maintenance::QuerySavedInvoices(Maintenance::ViewAll, 0, QString());
        WriteSpreadsheet(path, Maintenance::DocumentListTable(rows));
    }
    run.counters["documents"] = WorkHistory::kThreeYears.documents;
}
BENCHMARK_CAPTURE(BM_ExportDocuments, workbook, "documents.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportDocuments, csv, "documents.csv")->Unit(benchmark::kMillisecond);

// A CSV file of 100,000 customers of another program, some fields quoted.
QByteArray CustomerFile()
{
    QByteArray file("First Name,Last Name,Company,Address,City,State,Zip,Phone,E-mail,Notes\r\n");
    file.reserve(kImportedCustomers * 130);
    for (int i = 0; i < kImportedCustomers; ++i) {
        file += QStringLiteral("Zoë%1,Ménard%2,\"Peintures %1, Inc.\",%1 Rue d'Été,Montréal,QC,H2X %2,"
                               "514-555-%3,client%1@example.com,\"Side door, \"\"ring twice\"\"\"\r\n")
                    .arg(i)
                    .arg(i % 977)
                    .arg(i % 10000, 4, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    return file;
}

// Importing 100,000 customers as velmar --import-customers does: the file read and
// checked, the rows matched, all stored in one transaction. Each round starts from the
// file as it was, without the customers of the round before.
void BM_ImportCustomers(benchmark::State& run)
{
    static const bool prepared = [] {
        BenchEnvironment::freshDatabase();
        return true;
    }();
    benchmark::DoNotOptimize(prepared);
    const QString path = Output().filePath(QStringLiteral("customers.csv"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(CustomerFile());
    }
    for (auto _ : run) {
        const CsvContent content = ReadCsvFile(path);
        const std::vector<QStringList> rows(content.rows.begin() + 1, content.rows.end());
        const CustomerImportResult result =
            ImportCustomers(BuildImportedCustomers(rows, MapHeadings(content.rows.front())), true);
        if (result.imported != kImportedCustomers)
            run.SkipWithError("not every customer was imported");
        run.PauseTiming();
        Connection db = OpenDatabase();
        db.exec(QStringLiteral("DELETE FROM tblCustomers WHERE intCustomerID > 3;"));
        db.exec(QStringLiteral("DELETE FROM tblCustomerEmail;"));
        db.close();
        run.ResumeTiming();
    }
    run.counters["customers"] = kImportedCustomers;
}
BENCHMARK(BM_ImportCustomers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

VELMAR_BENCH_MAIN();
