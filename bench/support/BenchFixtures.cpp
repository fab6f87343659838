/*
 * Writes one saved document's rows through three statements that the constructor prepares once, to
 * be reused for each document. write inserts the header from values the caller has put in column
 * order, then one row per work sheet, then one row per price item. The caller owns the connection
 * and the transaction around the writes.
 */
#include "support/BenchFixtures.h"

#include "data/Database.h"
#include "documents/CurrentDocument.h"

namespace BenchFixtures {

DocumentRows::DocumentRows(Connection& db)
    : m_header(db.prepare(QStringLiteral(
          "INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strFromInvNameNumber,strRecurring,"
          "strPaidInFull,intInvFootNotes,strCustCmpnyName,strCustFullName,strCustAddress,strCustCtyStZp,"
          "strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,strCustTaxExemptNum,strCustPONumber,"
          "strCustPymntTerms,strCustNotes,intCustDiscountPercent,strCustTaxExempt,strUseTax1,strUseTax2,"
          "strUseTax3,dbTaxRate1,dbTaxRate2,dbTaxRate3,strInvNotes,dbPaidAmount,dbDepositAmount,strInvTotal)"
          "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);"))),
      m_sheet(db.prepare(QStringLiteral(
          "INSERT INTO tblInvData(intInvNumber,strWorkSheetName,intIntExt,intAreaWorkOn,intPaintsCoats,"
          "intTrimCoats,intAreaLength,intAreaWidth,intAreaHeight,intAreaMultiplier,intPrime,intWash,intSand,"
          "intCaulk,intMask,intNumOfDoors,intNumOfDoorFrmTrm,intNumOfWindowFrmTrm,intNumOfClosets,"
          "intHngWallpaper,intRmvWallpaper,intHngBoarder,intRmvBorder,strExtraChargesName,"
          "strExtraChargesLabor,strExtraChargesMaterial,strAraNotes)"
          "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);"))),
      m_price(db.prepare(QStringLiteral(
          "INSERT INTO tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc)VALUES(?,?,?,?);")))
{
}

void DocumentRows::write(int number, const std::vector<QVariant>& header, const CurrentDocument& document)
{
    // Reset before each binding, so the statement can run again after the step of the previous
    // document.
    m_header.reset();
    m_header.bindAll(header);
    m_header.step();
    // Sheet and price rows take the number argument, not the value in the header list, so the
    // caller keeps the two equal.
    for (const WorkSheet& s : document.WorkSheets) {
        m_sheet.reset();
        m_sheet.bindAll({number, s.WorkSheetName, s.IntExt, s.AreaWorkOn, s.PaintsCoats, s.TrimCoats, s.AreaLength,
                         s.AreaWidth, s.AreaHeight, s.AreaMultiplier, s.Prime, s.Wash, s.Sand, s.Caulk, s.Mask,
                         s.NumOfDoors, s.NumOfDoorFrmTrm, s.NumOfWindowFrmTrm, s.NumOfClosets, s.HngWallpaper,
                         s.RmvWallpaper, s.HngBoarder, s.RmvBorder, s.ExtraChargesName, s.ExtraChargesLabor,
                         s.ExtraChargesMaterial, s.AraNotes});
        m_sheet.step();
    }
    // One row for each item from 1 to PriceTable::ItemCount, whatever prices the document holds.
    for (int item = 1; item <= PriceTable::ItemCount; ++item) {
        m_price.reset();
        m_price.bindAll({item, number, document.Prices.labor(item), document.Prices.material(item)});
        m_price.step();
    }
}

} // namespace BenchFixtures
