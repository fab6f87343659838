/*
 * Stores documents in SQLite: a header row in tblInvHeader, one tblInvData row per work sheet,
 * frozen prices in tblSavedPrices and an optional address row in tblInvEmail, with the next
 * document number kept in tblCompanyInvData. Each public function opens its own connection. Writes
 * run inside a Transaction, and freed pages are returned with CompactAfterCommit only after the
 * commit. LoadDocument builds a fresh CurrentDocument aside and moves it in, while SaveDocument
 * writes from the document in place and restores PaidInFull on failure. RecentlySavedDocuments
 * ranks documents by their newest tblInvData rows.
 */
#include "documents/DocumentStorage.h"

#include "data/CompanySettings.h"
#include "data/Compaction.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"
#include "data/StoredReal.h"
#include "documents/Totals.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

namespace {

// Integer columns are read as trimmed text, so a stored " 12" gives 12, while "12a" or an empty
// value raises ConversionError instead of quietly becoming 0.
int ReadWholeNumber(const Statement& row, int column)
{
    const QString text = row.columnText(column);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

int ReadCounter(Connection& db)
{
    Statement& row = db.exec(QStringLiteral(
        "SELECT intInvNumber FROM tblCompanyInvData WHERE intCompInvDataID = 1;"));
    const int value = int(row.columnInt(0));
    row.reset();
    return value;
}

// Reads and writes through the caller's connection, so inside SaveDocument's transaction the
// increment commits or rolls back with the header insert; counter 1042 becomes 1043.
void AdvanceCounter(Connection& db)
{
    const int value = ReadCounter(db);
    db.exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
            {value + 1});
}

// Replaces the frozen prices; returns whether the delete removed rows.
bool WritePriceTable(Connection& db, const PriceTable& prices, int invNumber)
{
    db.exec(QStringLiteral("DELETE FROM tblSavedPrices WHERE intPrcItemInvNum = ?"), {invNumber});
    // sqlite3_changes counts rows changed by the last statement on this handle, so it must be read
    // right after the DELETE, before the inserts below change it.
    const bool removed = sqlite3_changes(db.handle()) > 0;
    Statement& insert = db.prepare(QStringLiteral(
        "INSERT INTO tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc)"
        "VALUES(?,?,?,?);"));
    // Every item from 1 to ItemCount is inserted, so after this write the document has exactly one
    // row per item.
    for (int n = 1; n <= PriceTable::ItemCount; ++n) {
        insert.reset();
        insert.bindAll({n, invNumber, StoredReal(prices.labor(n)), StoredReal(prices.material(n))});
        insert.step();
    }
    return removed;
}

// The order matches the column list of kInsertHeader and the first thirty placeholders of
// kUpdateHeader. The notes argument fills strInvNotes, and reordering either side shifts every
// later value into the wrong column.
std::vector<QVariant> HeaderValues(const TrecInvHeader& h, const QString& notes)
{
    return {
        h.InvName,          h.InvNumber,        h.InvDate,          h.FromInvNameNumber,
        h.Recurring,        h.PaidInFull,       h.InvFootNotes,     h.CustCmpnyName,
        h.CustFullName,     h.CustAddress,      h.CustCtyStZp,      h.CustMainPhone,
        h.CustExtraPhone1,  h.CustExtraPhone2,  h.CustTaxExemptNum, h.CustPONumber,
        h.CustPymntTerms,   h.CustNotes,        h.CustDiscountPercent, h.CustTaxExempt,
        h.UseTax1,          h.UseTax2,          h.UseTax3,          StoredReal(h.TaxRate1),
        StoredReal(h.TaxRate2), StoredReal(h.TaxRate3), notes,      StoredReal(h.PaidAmount),
        StoredReal(h.DepositAmount), h.InvTotal,
    };
}

const QString kInsertHeader = QStringLiteral(
    "INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strFromInvNameNumber,"
    "strRecurring,strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,"
    "strCustAddress,strCustCtyStZp,strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,"
    "strCustTaxExemptNum,strCustPONumber,strCustPymntTerms,strCustNotes,"
    "intCustDiscountPercent,strCustTaxExempt,strUseTax1,strUseTax2 ,strUseTax3,dbTaxRate1,"
    "dbTaxRate2,dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,strInvTotal)"
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");

// The final WHERE placeholder is the 31st value, which SaveDocument appends after the thirty from
// HeaderValues.
const QString kUpdateHeader = QStringLiteral(
    "UPDATE tblInvHeader SET strInvName = ?,intInvNumber = ?,strInvDate = ?,"
    "strFromInvNameNumber = ?,strRecurring = ?,strPaidInFull = ?,intInvFootNotes = ?,"
    "strCustCmpnyName = ?,strCustFullName = ?,strCustAddress = ?,strCustCtyStZp = ?,"
    "strCustMainPhone = ?,strCustExtraPhone1 = ?,strCustExtraPhone2 = ?,"
    "strCustTaxExemptNum = ?,strCustPONumber = ?,strCustPymntTerms = ?,strCustNotes = ?,"
    "intCustDiscountPercent = ?,strCustTaxExempt = ?,strUseTax1 = ?,strUseTax2 = ?,"
    "strUseTax3 = ?,dbTaxRate1 = ?,dbTaxRate2 = ?,dbTaxRate3 = ?,strInvNotes = ?,"
    "dbPaidAmount = ?,dbDepositAmount = ?,strInvTotal = ? WHERE intInvNumber = ?;");

// There are 27 placeholders: the document number first, then the 26 sheet fields in the order
// SaveDocument binds them.
const QString kInsertSheet = QStringLiteral(
    "INSERT INTO tblInvData(intInvNumber,strWorkSheetName,intIntExt,intAreaWorkOn,"
    "intPaintsCoats,intTrimCoats,intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,"
    "intPrime,intWash,intSand,intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,"
    "intNumOfWindowFrmTrm,intNumOfClosets,intHngWallpaper,intRmvWallpaper,intHngBoarder,"
    "intRmvBorder,strExtraChargesName,strExtraChargesLabor,strExtraChargesMaterial,strAraNotes)"
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");

// LoadDocument reads these by position 0 to 29. Index 1 (intInvNumber) is not read back, since the
// requested number is used.
const QString kSelectHeader = QStringLiteral(
    "SELECT strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,"
    "strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,strCustAddress,"
    "strCustCtyStZp,strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,"
    "strCustTaxExemptNum,strCustPONumber,strCustPymntTerms,strCustNotes,"
    "intCustDiscountPercent,strCustTaxExempt,strUseTax1,strUseTax2,strUseTax3,dbTaxRate1,"
    "dbTaxRate2,dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,strInvTotal "
    "FROM tblInvHeader WHERE intInvNumber = ?;");

const QString kSelectSheets = QStringLiteral(
    "SELECT strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,intTrimCoats,"
    "intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,intPrime,intWash,intSand,"
    "intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,intNumOfClosets,"
    "intHngWallpaper,intRmvWallpaper,intHngBoarder,intRmvBorder,strExtraChargesName,"
    "strExtraChargesLabor,strExtraChargesMaterial,strAraNotes FROM tblInvData "
    "WHERE intInvNumber = ?;");

const QString kEmailTable = QStringLiteral("tblInvEmail");

// The address the document is sent to; none for a document saved before addresses were
// kept, and none in a file this version has not started on yet.
QString ReadDocumentEmail(Connection& db, int number)
{
    // The table check comes first because selecting from a missing tblInvEmail would fail rather
    // than return no row.
    if (!AdditionPresent(db, kEmailTable))
        return {};
    Statement& row = db.prepare(QStringLiteral("SELECT strCustEmail FROM tblInvEmail WHERE intInvNumber = ?;"));
    row.bind(1, number);
    // A missing row and an empty stored address both give an empty string.
    const QString address = row.next() ? row.columnText(0) : QString();
    row.reset();
    return address;
}

// An empty address keeps no row.
void WriteDocumentEmail(Connection& db, int number, const QString& address)
{
    // An empty address is kept as the absence of a row, which matches what ReadDocumentEmail
    // returns for it.
    if (address.isEmpty())
        db.exec(QStringLiteral("DELETE FROM tblInvEmail WHERE intInvNumber = ?;"), {number});
    else
        db.exec(QStringLiteral("INSERT OR REPLACE INTO tblInvEmail(intInvNumber,strCustEmail) VALUES (?,?);"),
                {number, address});
}

void ReadPrices(Connection& db, PriceTable& prices, bool isNew, int invNumber)
{
    // A new document reads tblPrices, the current sheet, while a saved one reads tblSavedPrices
    // for its number; only the saved query has a parameter, hence the conditional bind.
    Statement& rows = isNew
        ? db.prepare(QStringLiteral("SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblPrices;"))
        : db.prepare(QStringLiteral("SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblSavedPrices "
                                    "WHERE intPrcItemInvNum = ?;"));
    if (!isNew)
        rows.bind(1, invNumber);
    while (rows.next()) {
        const qint64 item = rows.columnInt(0);
        // Rows with item 0 or above ItemCount are skipped rather than passed to set. If an item
        // has several rows, the last one read wins.
        if (item < 1 || item > PriceTable::ItemCount)
            continue;
        prices.set(int(item), rows.columnReal(1), rows.columnReal(2));
    }
}

} // namespace

int ReadDocumentCounter()
{
    Connection db = OpenDatabase();
    return ReadCounter(db);
}

// This runs without a Transaction of its own; SaveDocument calls AdvanceCounter directly so the
// increment joins its transaction.
void AdvanceDocumentCounter()
{
    Connection db = OpenDatabase();
    AdvanceCounter(db);
}

void LoadPriceTable(PriceTable& prices, bool isNew, int invNumber)
{
    Connection db = OpenDatabase();
    ReadPrices(db, prices, isNew, invNumber);
}

void LoadPriceTable(CurrentDocument& document)
{
    LoadPriceTable(document.Prices, document.Header.IsNew, document.Header.InvNumber);
}

void SavePriceTable(const PriceTable& prices, int invNumber)
{
    // A number of 0 or below names no saved document, so nothing is written and no connection is
    // opened.
    if (invNumber <= 0)
        return;
    Connection db = OpenDatabase();
    Transaction transaction(db);
    const bool removed = WritePriceTable(db, prices, invNumber);
    transaction.commit();
    // Compaction follows only a write that deleted old rows; the first save of a document's prices
    // frees nothing.
    if (removed)
        CompactAfterCommit(db);
}

void SavePriceTable(const CurrentDocument& document)
{
    SavePriceTable(document.Prices, document.Header.InvNumber);
}

void LoadDocument(CurrentDocument& document, const CompanySettings& settings)
{
    // Built aside and moved in at the end, so a load that fails leaves the document as
    // it was. The price table starts from the current one: items without a row keep
    // their values.
    CurrentDocument loaded;
    loaded.Prices = document.Prices;
    const bool isNew = document.Header.IsNew;
    const int number = document.Header.InvNumber;

    Connection db = OpenDatabase();
    ReadPrices(db, loaded.Prices, isNew, number); // 1.

    TrecInvHeader& h = loaded.Header;
    if (isNew) { // 2.
        // Resetting the header wipes every field, so IsNew and the number are set again
        // afterwards. The three tax rates come from TaxRates[0], [1] and [2]. This path returns
        // before ComputeTotals and TakeSnapshot.
        h = TrecInvHeader();
        h.IsNew = true;
        h.InvNumber = ReadCounter(db);
        h.TaxRate1 = settings.InvData.TaxRates[0];
        h.TaxRate2 = settings.InvData.TaxRates[1];
        h.TaxRate3 = settings.InvData.TaxRates[2];
        document = std::move(loaded);
        return;
    }

    // 3.
    Statement& row = db.exec(kSelectHeader, {number});
    h.IsNew = false;
    // A saved document is never a blank form: the runs that load one save with progress
    // and print its amounts, whatever the blank forms left behind.
    h.BlankForm = false;
    h.InvNumber = number;
    h.InvName = row.columnText(0);
    h.InvDate = row.columnText(2);
    h.FromInvNameNumber = row.columnText(3);
    h.Recurring = row.columnFlag(4);
    h.PaidInFull = row.columnFlag(5);
    h.InvFootNotes = int(row.columnInt(6));
    h.CustCmpnyName = row.columnText(7);
    h.CustFullName = row.columnText(8);
    h.CustAddress = row.columnText(9);
    h.CustCtyStZp = row.columnText(10);
    h.CustMainPhone = row.columnText(11);
    h.CustExtraPhone1 = row.columnText(12);
    h.CustExtraPhone2 = row.columnText(13);
    h.CustTaxExemptNum = row.columnText(14);
    h.CustPONumber = row.columnText(15);
    h.CustPymntTerms = row.columnText(16);
    h.CustNotes = row.columnText(17);
    h.CustDiscountPercent = int(row.columnInt(18));
    h.CustTaxExempt = row.columnFlag(19);
    h.UseTax1 = row.columnFlag(20);
    h.UseTax2 = row.columnFlag(21);
    h.UseTax3 = row.columnFlag(22);
    h.TaxRate1 = row.columnReal(23);
    h.TaxRate2 = row.columnReal(24);
    h.TaxRate3 = row.columnReal(25);
    loaded.Notes = row.columnText(26);
    h.PaidAmount = row.columnReal(27);
    h.DepositAmount = row.columnReal(28);
    h.InvTotal = row.columnText(29);
    // Print choices are not stored, so every loaded document starts with the signature line,
    // contract and warranty unticked.
    h.AddSignatureLine = false;
    h.PrintContract = false;
    h.PrintWarranty = false;
    // The header statement is reset before ReadDocumentEmail runs its own query on the same
    // connection.
    row.reset();
    h.CustEmail = ReadDocumentEmail(db, number);

    // 4.
    Statement& sheets = db.prepare(kSelectSheets);
    sheets.bind(1, number);
    // One WorkSheet is built per tblInvData row. A cell that ReadWholeNumber cannot parse throws
    // out of the whole load, and the caller's document stays untouched.
    while (sheets.next()) {
        WorkSheet s;
        s.WorkSheetName = sheets.columnText(0);
        s.IntExt = ReadWholeNumber(sheets, 1);
        s.AreaWorkOn = ReadWholeNumber(sheets, 2);
        s.PaintsCoats = ReadWholeNumber(sheets, 3);
        s.TrimCoats = ReadWholeNumber(sheets, 4);
        s.AreaLength = ReadWholeNumber(sheets, 5);
        s.AreaWidth = ReadWholeNumber(sheets, 6);
        s.AreaHeight = ReadWholeNumber(sheets, 7);
        s.AreaMultiplier = ReadWholeNumber(sheets, 8);
        s.Prime = ReadWholeNumber(sheets, 9);
        s.Wash = ReadWholeNumber(sheets, 10);
        s.Sand = ReadWholeNumber(sheets, 11);
        s.Caulk = ReadWholeNumber(sheets, 12);
        s.Mask = ReadWholeNumber(sheets, 13);
        s.NumOfDoors = ReadWholeNumber(sheets, 14);
        s.NumOfDoorFrmTrm = ReadWholeNumber(sheets, 15);
        s.NumOfWindowFrmTrm = ReadWholeNumber(sheets, 16);
        s.NumOfClosets = ReadWholeNumber(sheets, 17);
        s.HngWallpaper = ReadWholeNumber(sheets, 18);
        s.RmvWallpaper = ReadWholeNumber(sheets, 19);
        s.HngBoarder = ReadWholeNumber(sheets, 20);
        s.RmvBorder = ReadWholeNumber(sheets, 21);
        s.ExtraChargesName = sheets.columnText(22);
        s.ExtraChargesLabor = sheets.columnText(23);
        s.ExtraChargesMaterial = sheets.columnText(24);
        s.AraNotes = sheets.columnText(25);
        loaded.WorkSheets.push_back(std::move(s));
    }
    db.close();

    ComputeTotals(loaded, settings); // 5.
    TakeSnapshot(loaded);            // 6.
    document = std::move(loaded);
}

QString SavingCaption(const TrecInvHeader& header)
{
    return QStringLiteral("Saving ") + header.InvName + QLatin1Char(' ')
        + QString::number(header.InvNumber) + QStringLiteral("...");
}

void SaveDocument(CurrentDocument& document, const SaveHooks& hooks)
{
    TrecInvHeader& header = document.Header;
    // The fold can change PaidInFull, so the old value is kept and put back in the catch; a failed
    // save then leaves the document in memory as it was.
    const bool paidInFullBefore = header.PaidInFull;
    bool removed = false;
    Connection db = OpenDatabase();
    try {
        Transaction transaction(db);
        FoldIntoMonthlyTotals(db, document); // 1.
        // Blank forms save without a progress caption, and an unset hook is skipped.
        if (!header.BlankForm && hooks.showProgress) // 2.
            hooks.showProgress(SavingCaption(header));

        const int number = header.InvNumber;
        // The duplicate check covers a counter that lags behind saved numbers. For example, with
        // counter 1042 while document 1042 already exists, the save throws and the transaction is
        // not committed.
        if (header.IsNew) { // 3.
            // A saved number is never given to a second document, whatever the counter says.
            if (db.exec(QStringLiteral("SELECT count(*) FROM tblInvHeader WHERE intInvNumber = ?;"),
                        {number})
                    .columnInt(0)
                > 0)
                throw VelmarError(QStringLiteral("Document number %1 is already used by a saved "
                                                 "document; this document was not saved")
                                      .arg(number));
            db.exec(kInsertHeader, HeaderValues(header, document.Notes));
            // The counter advances only after the insert succeeds and in the same transaction, so
            // a failed save leaves the same number to be handed out again.
            AdvanceCounter(db);
        } else { // 4.
            std::vector<QVariant> values = HeaderValues(header, document.Notes);
            values.push_back(number);
            db.exec(kUpdateHeader, values);
            // The old sheet rows are dropped and rewritten below; removed records whether any
            // existed, to decide on compaction.
            db.exec(QStringLiteral("DELETE FROM tblInvData WHERE intInvNumber = ?"), {number});
            removed = sqlite3_changes(db.handle()) > 0;
        }
        // This runs for new and saved documents alike, so clearing the address also removes its
        // row.
        WriteDocumentEmail(db, number, header.CustEmail);

        // 5.
        Statement& insert = db.prepare(kInsertSheet);
        // Each save inserts the sheets anew; RecentlySavedDocuments treats the highest
        // intInvDataID values as the latest saves.
        for (const WorkSheet& s : document.WorkSheets) {
            insert.reset();
            insert.bindAll({number, s.WorkSheetName, s.IntExt, s.AreaWorkOn, s.PaintsCoats,
                            s.TrimCoats, s.AreaLength, s.AreaWidth, s.AreaHeight,
                            s.AreaMultiplier, s.Prime, s.Wash, s.Sand, s.Caulk, s.Mask,
                            s.NumOfDoors, s.NumOfDoorFrmTrm, s.NumOfWindowFrmTrm,
                            s.NumOfClosets, s.HngWallpaper, s.RmvWallpaper, s.HngBoarder,
                            s.RmvBorder, s.ExtraChargesName, s.ExtraChargesLabor,
                            s.ExtraChargesMaterial, s.AraNotes});
            insert.step();
        }

        // 6.
        if (!document.WorkSheets.empty() && number > 0)
            removed = WritePriceTable(db, document.Prices, number) || removed;

        transaction.commit();
    } catch (...) {
        header.PaidInFull = paidInFullBefore;
        throw;
    }
    // IsNew is cleared only after the commit, so a retry after a failure still takes the insert
    // path.
    header.IsNew = false;
    // This sits outside the try, so an error here does not restore PaidInFull; the data is already
    // committed.
    if (removed)
        CompactAfterCommit(db);
}

void DeleteDocument(int invNumber)
{
    // A number of 0 or below deletes nothing and opens no connection.
    if (invNumber <= 0)
        return;
    Connection db = OpenDatabase();
    Transaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM tblInvHeader WHERE intInvNumber = ?"), {invNumber});
    db.exec(QStringLiteral("DELETE FROM tblInvData WHERE intInvNumber = ?"), {invNumber});
    // The address table is touched only when present, so deleting in a file without it does not
    // fail on a missing table.
    if (AdditionPresent(db, kEmailTable))
        db.exec(QStringLiteral("DELETE FROM tblInvEmail WHERE intInvNumber = ?;"), {invNumber});
    transaction.commit();
    // Compaction runs every time, even when no row matched the number.
    CompactAfterCommit(db);
}

void DeleteDocument(const CurrentDocument& document)
{
    DeleteDocument(document.Header.InvNumber);
}

const char* const kDocumentSummaryColumns =
    "intInvNumber,strInvName,strCustFullName,strCustCmpnyName,strInvDate,strInvTotal";

DocumentSummary ReadDocumentSummary(const Statement& row)
{
    DocumentSummary summary;
    summary.InvNumber = int(row.columnInt(0));
    summary.InvName = row.columnText(1);
    summary.CustFullName = row.columnText(2);
    summary.CustCmpnyName = row.columnText(3);
    summary.InvDate = row.columnText(4);
    summary.InvTotal = row.columnText(5);
    return summary;
}

std::vector<DocumentSummary> RecentlySavedDocuments(int count)
{
    std::vector<DocumentSummary> found;
    // A count of zero or less returns empty without opening the database.
    if (count <= 0)
        return found;
    Connection db = OpenDatabase();
    // Newest sheet rows first: the scan stops as soon as enough documents are named.
    Statement& sheets = db.prepare(QStringLiteral(
        "SELECT intInvNumber FROM tblInvData ORDER BY intInvDataID DESC;"));
    QSet<qint64> seen;
    bool moreSheets = true;
    // Each round gathers a batch of at most count minus found unseen numbers; moreSheets ends the
    // loop once tblInvData runs out.
    while (int(found.size()) < count && moreSheets) {
        std::vector<qint64> batch;
        // For example, with count 5 and 2 found, up to 3 new numbers are collected. Further sheets
        // of a document already seen are skipped through seen and do not use up the batch.
        while (int(batch.size()) < count - int(found.size())) {
            moreSheets = sheets.next();
            if (!moreSheets)
                break;
            const qint64 number = sheets.columnInt(0);
            if (!seen.contains(number)) {
                seen.insert(number);
                batch.push_back(number);
            }
        }
        // An empty batch means no unseen numbers remained, so nothing more can be found.
        if (batch.empty())
            break;

        // The headers of the whole batch in one pass; sheets left behind by a header
        // that is gone name no document, and the next batch makes up for them.
        QString sql = QStringLiteral("SELECT ") + QLatin1String(kDocumentSummaryColumns)
                      + QStringLiteral(" FROM tblInvHeader WHERE intInvNumber IN (");
        std::vector<QVariant> values;
        for (const qint64 number : batch) {
            sql += values.empty() ? QStringLiteral("?") : QStringLiteral(",?");
            values.emplace_back(number);
        }
        sql += QStringLiteral(");");
        Statement& headers = db.prepare(sql);
        headers.bindAll(values);
        QHash<qint64, DocumentSummary> byNumber;
        while (headers.next()) {
            const qint64 number = headers.columnInt(0);
            // Should a number match several header rows, the first one read is kept.
            if (byNumber.contains(number))
                continue;
            byNumber.insert(number, ReadDocumentSummary(headers));
        }
        headers.reset();
        // Results follow batch order rather than the order the IN query returns, so the
        // newest-first ranking survives. Numbers without a header are dropped, and the outer loop
        // asks for more.
        for (const qint64 number : batch) {
            const auto it = byNumber.constFind(number);
            if (it != byNumber.constEnd())
                found.push_back(*it);
        }
    }
    return found;
}
