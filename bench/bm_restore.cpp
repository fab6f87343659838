/*
 * Times the check a restore runs on a candidate database file, using a large database of saved
 * documents. FillDatabase builds that database once per process. It makes a fresh database, and
 * three set-based inserts, each driven by a recursive counter, add the headers, the work sheets
 * and the saved prices. It then moves the company's next document number past them, all inside one
 * transaction. BM_RestoreCheck passes the live database file as the candidate and reports the
 * file's size.
 */
#include "platform/AppPaths.h"
#include "app/CompanyDatabaseCheck.h"
#include "data/Database.h"
#include "support/BenchEnvironment.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// Document numbers run from 500 to 500 + kSavedDocuments - 1, which is 10,499 for 10,000
// documents.
constexpr int kSavedDocuments = 10000;

// A database of 10,000 saved documents with six work sheets and 27 frozen prices each,
// made once with set-based inserts.
void FillDatabase()
{
    // Marked before the work, so a later call in the same process returns at once, even when the
    // benchmark is run again.
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    BenchEnvironment::freshDatabase();
    Connection db = OpenDatabase();
    Transaction transaction(db);
    // The counter n runs from 0 to the bound minus 1 and yields one row per value; the ? is bound
    // to kSavedDocuments.
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
                "INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,"
                "strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,strCustAddress,strCustCtyStZp,"
                "strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,strCustTaxExemptNum,strCustPONumber,"
                "strCustPymntTerms,strCustNotes,intCustDiscountPercent,strCustTaxExempt,strUseTax1,strUseTax2,"
                "strUseTax3,dbTaxRate1,dbTaxRate2,dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,strInvTotal) "
                "SELECT 'Invoice', 500 + i, '3/14/2011', '', '0', '-1', 0, 'Company', 'Jane Doe', '123 Street', "
                "'City, ST 12345', '555-0100', '', '', '', '', 'Due upon receipt', '', 5, '0', '-1', '-1', '0', "
                "0.0123, 0.05, 0, 'Thank you for your business.' || char(13, 10) || 'Payment due on completion.', "
                "0, 0, '$1,234.56' FROM n;"),
            {kSavedDocuments});
    // Six rows per document: i / 6 is the offset of the document number and i % 6 + 1 the sheet's
    // number. For example, i = 13 belongs to number 502 and is named Work Sheet 2.
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? * 6 - 1) "
                "INSERT INTO tblInvData(intInvNumber,strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,"
                "intTrimCoats,intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,intPrime,intWash,intSand,"
                "intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,intNumOfClosets,"
                "intHngWallpaper,intRmvWallpaper,intHngBoarder,intRmvBorder,strExtraChargesName,"
                "strExtraChargesLabor,strExtraChargesMaterial,strAraNotes) "
                "SELECT 500 + i / 6, 'Work Sheet ' || (i % 6 + 1), i % 2, i % 5, 2, 1, 12, 10, 8, 1, 0, -1, 0, -1, 0, "
                "1, 1, 2, 0, 0, 0, 0, 0, 'Scaffold rental and hauling', '25.5', '', "
                "'Move the furniture to the middle of the room and cover it.' FROM n;"),
            {kSavedDocuments});
    // 27 price rows per document, with items 1 to 27 from i % 27 + 1; for example, i = 30 is item
    // 4 of number 501.
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? * 27 - 1) "
                "INSERT INTO tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc) "
                "SELECT i % 27 + 1, 500 + i / 27, 0.35, 0.12 FROM n;"),
            {kSavedDocuments});
    // The next number to hand out becomes 10,500, one past the last saved document.
    db.exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
            {500 + kSavedDocuments});
    transaction.commit();
}

} // namespace

// Everything a restore proves about its candidate before it replaces the database.
static void BM_RestoreCheck(benchmark::State& state)
{
    FillDatabase();
    // The database file in use is checked as its own candidate; nothing is replaced.
    const QString path = DatabasePath();
    for (auto _ : state) {
        const CandidateCheck check = CheckRestoreCandidate(path);
        if (!check.ok())
            state.SkipWithError("the candidate was refused");
        benchmark::DoNotOptimize(check.fault);
    }
    // Bytes divided by 1024 × 1024.
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RestoreCheck)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
