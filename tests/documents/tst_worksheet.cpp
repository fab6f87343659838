/*
 * Tests the work-sheet arithmetic and rules against the seeded price table. `PriceWorkSheet` and
 * `ComputeSheetPrice` must turn a sheet's surface, dimensions, coats, preparation, add-ons and
 * extra charges into square feet, linear feet, labour and material. The other tests check
 * extra-charge text parsing under different regions, which dimensions each kind of work needs, the
 * clearing rules of `ApplyWorkSheetInvariants`, and the defaults of a new sheet. The price table
 * is loaded once in `initTestCase` and shared by every test.
 */
#include "documents/DocumentStorage.h"
#include "documents/WorkSheet.h"
#include "support/ScopedRegion.h"
#include "support/TestEnvironment.h"

// Lets `WorkSheet` values be used as QTest data columns in `pricing_data`.
Q_DECLARE_METATYPE(WorkSheet)

namespace {

// Builds a sheet from the given fields; the tests treat `intExt` 0 as interior and any other value
// as exterior. Coats default to none, so a sheet priced with no other work costs nothing.
WorkSheet Sheet(int intExt, int areaWorkOn, int length, int width, int height, int coats = 0,
                int trimCoats = 0)
{
    WorkSheet sheet = NewWorkSheet(1);
    sheet.IntExt = intExt;
    sheet.AreaWorkOn = areaWorkOn;
    sheet.AreaLength = length;
    sheet.AreaWidth = width;
    sheet.AreaHeight = height;
    sheet.PaintsCoats = coats;
    sheet.TrimCoats = trimCoats;
    return sheet;
}

// Turns on every preparation step, whole-surface priming and one each of doors, door frame trim
// and window frame trim, so one row prices all of them together.
WorkSheet AllPrep(WorkSheet sheet)
{
    sheet.Prime = PrimeChoice::PrimeEntireSurface;
    sheet.Wash = sheet.Sand = sheet.Caulk = sheet.Mask = FlagSet;
    sheet.NumOfDoors = sheet.NumOfDoorFrmTrm = sheet.NumOfWindowFrmTrm = 1;
    return sheet;
}

// Adds two closets and all four wallpaper and border flags, which interior sheets price and
// exterior sheets drop.
WorkSheet ClosetsAndWallpaper(WorkSheet sheet)
{
    sheet.NumOfClosets = 2;
    sheet.HngWallpaper = sheet.RmvWallpaper = sheet.HngBoarder = sheet.RmvBorder = FlagSet;
    return sheet;
}

} // namespace

// Prices follow from the seeded table, so the expected amounts below are written as area times the
// rates the tests expect.
class TestWorkSheet : public QObject {
    Q_OBJECT

    PriceTable seedPrices;

private slots:
    // One fresh database for the whole class; the tests only read `seedPrices` and build sheets in
    // memory.
    void initTestCase()
    {
        TestEnvironment::freshDatabase();
        LoadPriceTable(seedPrices, true, 0);
    }

    // Each row gives a sheet and the square feet, linear feet, labour and material it must price
    // to.
    void pricing_data()
    {
        QTest::addColumn<WorkSheet>("sheet");
        QTest::addColumn<qint64>("squareFeet");
        QTest::addColumn<qint64>("linearFeet");
        QTest::addColumn<double>("labor");
        QTest::addColumn<double>("material");

        // Perimeter 2x(12+10) = 44, walls 44x8 = 352, ceiling 12x10 = 120, area 472; labour
        // 2x(472x0.21) = 198.24 and material 2x(472x0.09) = 84.96.
        QTest::newRow("interior walls and ceiling 12x10x8, 2 coats")
            << Sheet(0, AreaWork::WallsAndCeiling, 12, 10, 8, 2) << qint64(472) << qint64(44)
            << 198.24 << 84.96;
        // Walls alone give 352 square feet; linear feet remain the perimeter of 44.
        QTest::newRow("walls only") << Sheet(0, AreaWork::WallsOnly, 12, 10, 8, 1) << qint64(352)
                                    << qint64(44) << 352 * 0.21 << 352 * 0.09;
        // The ceiling is 12x10 = 120 square feet, and the trim coat is priced on the 44 linear
        // feet.
        QTest::newRow("ceiling only, 1 coat, 1 trim coat")
            << Sheet(0, AreaWork::CeilingOnly, 12, 10, 8, 1, 1) << qint64(120) << qint64(44)
            << 120 * 0.21 + 44 * 0.95 << 120 * 0.09 + 44 * 0.24;
        QTest::newRow("floor only prices like ceiling only")
            << Sheet(0, AreaWork::FloorOnly, 12, 10, 8, 1, 1) << qint64(120) << qint64(44)
            << 120 * 0.21 + 44 * 0.95 << 120 * 0.09 + 44 * 0.24;
        // One wall is length times height, 10x8 = 80, with linear feet equal to the length, 10.
        QTest::newRow("1 wall only ignores the width")
            << Sheet(0, AreaWork::OneWallOnly, 10, 7, 8, 1, 1) << qint64(80) << qint64(10)
            << 80 * 0.21 + 10 * 0.95 << 80 * 0.09 + 10 * 0.24;
        {
            // Surface 7 is none of the known kinds, so there is no area, but the door is still
            // priced, at 28.35 labour and 6.55 material.
            WorkSheet unknown = Sheet(0, 7, 12, 10, 8, 2, 2);
            unknown.NumOfDoors = 1;
            QTest::newRow("unknown surface: no area, doors still priced")
                << unknown << qint64(0) << qint64(0) << 28.35 << 6.55;
        }
        // A 10x10 ceiling gives 100 square feet, and each of the five preparation steps adds its
        // rate per square foot; the door's 28.35 and 6.55 match the unknown-surface row.
        QTest::newRow("interior preparation and add-ons take the odd items")
            << AllPrep(Sheet(0, AreaWork::CeilingOnly, 10, 10, 0)) << qint64(100) << qint64(40)
            << 100 * (0.17 + 0.11 + 0.18 + 0.07 + 0.18) + 28.35 + 26.40 + 28.95
            << 100 * (0.07 + 0.02 + 0.03 + 0.03 + 0.04) + 6.55 + 4.22 + 6.95;
        QTest::newRow("exterior preparation and add-ons take the even items")
            << AllPrep(Sheet(1, AreaWork::CeilingOnly, 10, 10, 0)) << qint64(100) << qint64(40)
            << 100 * (0.18 + 0.09 + 0.25 + 0.08 + 0.20) + 32.85 + 18.85 + 27.80
            << 100 * (0.06 + 0.03 + 0.06 + 0.04 + 0.03) + 8.25 + 4.25 + 6.88;
        QTest::newRow("interior closets, wallpaper and border")
            << ClosetsAndWallpaper(Sheet(0, AreaWork::WallsAndCeiling, 12, 10, 8))
            << qint64(472) << qint64(44)
            << 2 * 85.60 + 472 * 1.25 + 472 * 3.25 + 44 * 4.63 + 44 * 6.68
            << 2 * 23.55 + 472 * 1.66 + 472 * 1.21 + 44 * 2.25 + 44 * 1.33;
        // Exterior sheets take the walls-and-ceiling area at 0.22 and 0.12 per square foot and
        // ignore closets and wallpaper.
        QTest::newRow("exterior prices neither closets nor wallpaper")
            << ClosetsAndWallpaper(Sheet(1, AreaWork::WallsAndCeiling, 12, 10, 8, 1))
            << qint64(472) << qint64(44) << 472 * 0.22 << 472 * 0.12;
        // An `intExt` of 5 prices exactly like 1.
        QTest::newRow("any non-zero interior/exterior value is exterior")
            << Sheet(5, AreaWork::WallsAndCeiling, 12, 10, 8, 1) << qint64(472) << qint64(44)
            << 472 * 0.22 << 472 * 0.12;
        {
            // Only spot priming adds a per-square-foot charge here; 0 and 3 leave the door charge
            // alone.
            WorkSheet prime0 = Sheet(0, AreaWork::CeilingOnly, 10, 10, 0);
            prime0.Prime = PrimeChoice::NoPrime;
            prime0.NumOfDoors = 1;
            WorkSheet prime3 = prime0;
            prime3.Prime = 3;
            WorkSheet spot = prime0;
            spot.Prime = PrimeChoice::SpotPrime;
            QTest::newRow("prime 0 adds nothing") << prime0 << qint64(100) << qint64(40) << 28.35 << 6.55;
            QTest::newRow("prime 3 adds nothing") << prime3 << qint64(100) << qint64(40) << 28.35 << 6.55;
            QTest::newRow("spot prime") << spot << qint64(100) << qint64(40) << 28.35 + 100 * 0.09
                                        << 6.55 + 100 * 0.05;
        }
        {
            // Wash set to 1 adds its 0.11 and 0.02 per square foot, the same as the set flag used
            // elsewhere.
            WorkSheet flags = Sheet(0, AreaWork::CeilingOnly, 10, 10, 0);
            flags.Wash = 1; // any non-zero value counts as set
            flags.Sand = 0;
            QTest::newRow("flag 1 counts as set") << flags << qint64(100) << qint64(40)
                                                  << 100 * 0.11 << 100 * 0.02;
        }
        {
            // With no dimensions, only the extra charges count, scaled by the multiplier: 50x3 =
            // 150 labour and 12.25x3 = 36.75 material.
            WorkSheet extras = Sheet(0, AreaWork::WallsAndCeiling, 0, 0, 0);
            extras.ExtraChargesLabor = QStringLiteral("50");
            extras.ExtraChargesMaterial = QStringLiteral("12.25");
            extras.AreaMultiplier = 3;
            QTest::newRow("extra labour 50 with multiplier 3")
                << extras << qint64(0) << qint64(0) << 150.0 << 36.75;
        }
    }

    // Besides the returned price, `PriceWorkSheet` must write the square feet and the total back
    // into the sheet it is given.
    void pricing()
    {
        QFETCH(WorkSheet, sheet);
        QFETCH(qint64, squareFeet);
        QFETCH(qint64, linearFeet);
        QFETCH(double, labor);
        QFETCH(double, material);

        // Discount 0, so `Discount()` must be 0 and the total is labour plus material.
        const SheetPrice price = PriceWorkSheet(sheet, seedPrices, 0);
        QCOMPARE(price.SquareFeet, double(squareFeet));
        QCOMPARE(price.LinearFeet, double(linearFeet));
        QCOMPARE(price.Labor, labor);
        QCOMPARE(price.Material, material);
        QCOMPARE(price.Total, price.Labor + price.Material);
        QCOMPARE(sheet.SquareFeet, double(squareFeet));
        QCOMPARE(sheet.SheetTotal, price.Total);
        QCOMPARE(price.Discount(), 0.0);
    }

    // Each row gives the square-foot text expected when all three dimensions are 2e9.
    void largeStoredDimensionsDoNotOverflow_data()
    {
        QTest::addColumn<int>("areaWork");
        QTest::addColumn<QString>("squareFeet");
        // R = 8e9, R x H = 1.6e19: beyond 64-bit whole numbers.
        QTest::newRow("walls and ceiling") << int(AreaWork::WallsAndCeiling) << "20000000000000000000";
        QTest::newRow("walls only") << int(AreaWork::WallsOnly) << "16000000000000000000";
        QTest::newRow("one wall") << int(AreaWork::OneWallOnly) << "4000000000000000000";
    }

    void largeStoredDimensionsDoNotOverflow()
    {
        QFETCH(int, areaWork);
        QFETCH(QString, squareFeet);
        // Perimeter 2x(2e9+2e9) = 8e9, walls 8e9x2e9 = 1.6e19, plus ceiling 4e18, gives 2.0e19;
        // one wall is 2e9x2e9 = 4e18.
        WorkSheet sheet = Sheet(0, areaWork, 2000000000, 2000000000, 2000000000, 1);
        const SheetPrice price = PriceWorkSheet(sheet, seedPrices, 0);
        // The text must show the exact whole number, and the prices must stay positive rather than
        // wrap.
        QCOMPARE(sheet.SquareFeetText(), squareFeet);
        QVERIFY(price.SquareFeet > 0);
        QVERIFY(price.Labor > 0);
        QVERIFY(price.Total > 0);
    }

    // 472 square feet priced at 198.24 + 84.96 = 283.2, shown without trailing zeros.
    void kitchenSheetTotalText()
    {
        WorkSheet sheet = Sheet(0, AreaWork::WallsAndCeiling, 12, 10, 8, 2);
        PriceWorkSheet(sheet, seedPrices, 0);
        QCOMPARE(sheet.SquareFeetText(), QStringLiteral("472"));
        QCOMPARE(sheet.SheetTotalText(), QStringLiteral("283.2"));
    }

    // The test fixes the rounding order: coats multiply the already priced area, and the first
    // check proves the other order would give a different double.
    void paintingLineIsCoatsTimesSquareFeetTimesPrice()
    {
        // 3 x (472 x 0.21) and (3 x 472) x 0.21 differ in the last bit.
        QVERIFY(3.0 * (472.0 * 0.21) != (3.0 * 472.0) * 0.21);
        // Three paint coats and three trim coats on the 472 square feet and 44 linear feet.
        WorkSheet sheet = Sheet(0, AreaWork::WallsAndCeiling, 12, 10, 8, 3, 3);
        const SheetPrice price = ComputeSheetPrice(sheet, seedPrices, 0);
        QVERIFY(price.Labor == 3.0 * (472.0 * 0.21) + 3.0 * (44.0 * 0.95));
        QVERIFY(price.Material == 3.0 * (472.0 * 0.09) + 3.0 * (44.0 * 0.24));
    }

    // With a discount of 10, labour 100 loses 10 and material 40 loses 4; the multiplier 2 is
    // applied after that: (100-10)x2 = 180, (40-4)x2 = 72, total 252.
    void discountBeforeMultiplier()
    {
        WorkSheet sheet = Sheet(0, AreaWork::WallsAndCeiling, 0, 0, 0);
        sheet.ExtraChargesLabor = QStringLiteral("100");
        sheet.ExtraChargesMaterial = QStringLiteral("40");
        sheet.AreaMultiplier = 2;
        const SheetPrice price = ComputeSheetPrice(sheet, seedPrices, 10);
        QCOMPARE(price.LaborDiscount, 10.0);
        QCOMPARE(price.MaterialDiscount, 4.0);
        QCOMPARE(price.Labor, 180.0);
        QCOMPARE(price.Material, 72.0);
        QCOMPARE(price.Total, 252.0);
    }

    // Each row gives a region, the typed text, the value it must count as and whether it is valid;
    // invalid text counts as 0.
    void extraChargeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        // Empty text counts as 0 and is still valid.
        QTest::newRow("empty") << "en_US" << "" << 0.0 << true;
        QTest::newRow("whole") << "en_US" << "50" << 50.0 << true;
        QTest::newRow("point") << "en_US" << "12.5" << 12.5 << true;
        QTest::newRow("comma locale") << "de_DE" << "12,5" << 12.5 << true;
        // Text that is not one optional leading minus, digits and at most one decimal separator is
        // invalid and counts as 0.
        QTest::newRow("lone separator counts as 0") << "en_US" << "." << 0.0 << false;
        QTest::newRow("words count as 0") << "en_US" << "abc" << 0.0 << false;
        QTest::newRow("leading minus") << "en_US" << "-7.25" << -7.25 << true;
        QTest::newRow("trailing separator") << "en_US" << "5." << 5.0 << true;
        QTest::newRow("leading separator") << "en_US" << ".5" << 0.5 << true;
        QTest::newRow("lone minus counts as 0") << "en_US" << "-" << 0.0 << false;
        QTest::newRow("minus inside counts as 0") << "en_US" << "5-1" << 0.0 << false;
        QTest::newRow("two separators count as 0") << "en_US" << "1.2.3" << 0.0 << false;
        QTest::newRow("plus sign counts as 0") << "en_US" << "+5" << 0.0 << false;
        QTest::newRow("inf counts as 0") << "en_US" << "inf" << 0.0 << false;
        QTest::newRow("nan counts as 0") << "en_US" << "nan" << 0.0 << false;
        QTest::newRow("exponent counts as 0") << "en_US" << "1e3" << 0.0 << false;
        QTest::newRow("hexadecimal counts as 0") << "en_US" << "0x10" << 0.0 << false;
        // The field holds no group separators: a comma typed under a comma region, or a
        // point under a point region, is the decimal separator, never dropped.
        QTest::newRow("comma in a point region") << "en_US" << "1,000" << 1.0 << true;
        // A point is also taken as the decimal separator in a comma region, but text holding both
        // a point and a comma is rejected.
        QTest::newRow("point in a comma region") << "de_DE" << "12.50" << 12.5 << true;
        QTest::newRow("a point and a comma count as 0") << "de_DE" << "1.000,50" << 0.0 << false;
        // 400 nines would overflow a double, so the text is rejected.
        QTest::newRow("digits beyond a double count as 0")
            << "en_US" << QString(400, QLatin1Char('9')) << 0.0 << false;
    }

    // `ScopedRegion` switches number formats for this row only; the last check shows that the
    // parsed value, or 0 when invalid, is what enters the labour price.
    void extraChargeText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, valid);
        // Every check below runs under the row's region.
        ScopedRegion formats(locale);
        QCOMPARE(ExtraChargeValue(text), value);
        QCOMPARE(ExtraChargeIsValid(text), valid);

        WorkSheet sheet = Sheet(0, AreaWork::WallsAndCeiling, 0, 0, 0);
        sheet.ExtraChargesLabor = text;
        // No dimensions and no other work, so labour is only the extra charge.
        QCOMPARE(ComputeSheetPrice(sheet, seedPrices, 0).Labor, value);
    }

    // For each surface and each kind of work, the letters give which of length (L), width (W) and
    // height (H) the work needs.
    void completeness_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("needs"); // letters of the dimensions needed

        // Floor only needs no dimension for wallpaper or border; one wall never needs width;
        // border work never needs height.
        const QList<QPair<int, QStringList>> table{
            // surface: needs for paint, prep, prime, trim, wallpaper, border
            {AreaWork::WallsAndCeiling, {"LWH", "LWH", "LWH", "LWH", "LWH", "LW"}},
            {AreaWork::WallsOnly, {"LWH", "LWH", "LWH", "LWH", "LWH", "LW"}},
            {AreaWork::CeilingOnly, {"LW", "LW", "LW", "LW", "LW", "LW"}},
            {AreaWork::OneWallOnly, {"LH", "LH", "LH", "LH", "LH", "L"}},
            {AreaWork::FloorOnly, {"LW", "LW", "LW", "LW", "", ""}},
        };
        // In the same order as the columns of `table`.
        const QStringList works{"paint", "prep", "prime", "trim", "wallpaper", "border"};
        // Each surface also gets rows for doors, closets and extra charges, which need no
        // dimension, and a row with no work at all.
        for (const auto& [surface, needs] : table) {
            for (int i = 0; i < works.size(); ++i)
                QTest::addRow("surface %d, %s", surface, qPrintable(works[i]))
                    << surface << works[i] << needs[i];
            // Doors, closets and extras count as area work while needing no dimension.
            QTest::addRow("surface %d, doors", surface) << surface << "doors" << "";
            QTest::addRow("surface %d, closets", surface) << surface << "closets" << "";
            QTest::addRow("surface %d, extra", surface) << surface << "extra" << "";
            QTest::addRow("surface %d, nothing", surface) << surface << "nothing" << "";
        }
    }

    // Starts from a sheet with every dimension 0 and only the row's work set, then fills in
    // dimensions.
    void completeness()
    {
        QFETCH(int, surface);
        QFETCH(QString, work);
        QFETCH(QString, needs);

        // With every dimension 0, each needed dimension is both needed and missing.
        WorkSheet sheet = Sheet(0, surface, 0, 0, 0);
        if (work == "paint")
            sheet.PaintsCoats = 2;
        else if (work == "prep")
            sheet.Mask = FlagSet;
        else if (work == "prime")
            sheet.Prime = PrimeChoice::SpotPrime;
        else if (work == "trim")
            sheet.TrimCoats = 1;
        else if (work == "wallpaper")
            sheet.RmvWallpaper = FlagSet;
        else if (work == "border")
            sheet.HngBoarder = FlagSet;
        else if (work == "doors")
            sheet.NumOfDoors = 1;
        else if (work == "closets")
            sheet.NumOfClosets = 1;
        else if (work == "extra")
            sheet.ExtraChargesMaterial = QStringLiteral("5");
        // Only the "nothing" row leaves the sheet without area work.
        const bool areaWork = work != "nothing";

        // A sheet is complete only with area work and no missing dimension, so with all zeros only
        // the no-dimension rows pass.
        const SheetCompleteness none = CheckSheetCompleteness(sheet);
        QCOMPARE(none.AreaWorkPresent, areaWork);
        QCOMPARE(none.AreaWorkMissing(), !areaWork);
        QCOMPARE(none.NeedsLength, needs.contains('L'));
        QCOMPARE(none.NeedsWidth, needs.contains('W'));
        QCOMPARE(none.NeedsHeight, needs.contains('H'));
        QCOMPARE(none.LengthMissing, needs.contains('L'));
        QCOMPARE(none.WidthMissing, needs.contains('W'));
        QCOMPARE(none.HeightMissing, needs.contains('H'));
        QCOMPARE(none.Complete, areaWork && needs.isEmpty());

        // Each needed dimension alone missing keeps the sheet incomplete.
        for (const QChar missing : needs) {
            // Sets every dimension to 10 except the one under test, so that dimension alone is
            // missing.
            WorkSheet partial = sheet;
            partial.AreaLength = missing == 'L' ? 0 : 10;
            partial.AreaWidth = missing == 'W' ? 0 : 10;
            partial.AreaHeight = missing == 'H' ? 0 : 10;
            const SheetCompleteness c = CheckSheetCompleteness(partial);
            QVERIFY2(!c.Complete, qPrintable(QString(missing)));
            QVERIFY(c.DimensionsMissing());
        }

        // With all three dimensions filled in, completeness depends only on whether there is area
        // work.
        sheet.AreaLength = sheet.AreaWidth = sheet.AreaHeight = 10;
        const SheetCompleteness all = CheckSheetCompleteness(sheet);
        QCOMPARE(all.Complete, areaWork);
        QVERIFY(!all.DimensionsMissing());
    }

    // Each case fills every dimension and extra, then checks what `ApplyWorkSheetInvariants`
    // clears for that surface.
    void invariants()
    {
        // Exterior sheets lose their closets and all wallpaper and border work.
        WorkSheet exterior = ClosetsAndWallpaper(Sheet(1, AreaWork::WallsAndCeiling, 12, 10, 8));
        ApplyWorkSheetInvariants(exterior);
        QCOMPARE(exterior.NumOfClosets, 0);
        QCOMPARE(exterior.HngWallpaper + exterior.RmvWallpaper + exterior.HngBoarder + exterior.RmvBorder, 0);

        // A ceiling has no height.
        WorkSheet ceiling = Sheet(0, AreaWork::CeilingOnly, 12, 10, 8);
        ApplyWorkSheetInvariants(ceiling);
        QCOMPARE(ceiling.AreaHeight, 0);
        // One wall keeps its height but drops its width.
        WorkSheet wall = Sheet(0, AreaWork::OneWallOnly, 12, 10, 8);
        ApplyWorkSheetInvariants(wall);
        QCOMPARE(wall.AreaWidth, 0);
        QCOMPARE(wall.AreaHeight, 8);
        // A floor drops height and wallpaper and border work but keeps its closets.
        WorkSheet floor = ClosetsAndWallpaper(Sheet(0, AreaWork::FloorOnly, 12, 10, 8));
        ApplyWorkSheetInvariants(floor);
        QCOMPARE(floor.AreaHeight, 0);
        QCOMPARE(floor.NumOfClosets, 2);
        QCOMPARE(floor.HngWallpaper + floor.RmvWallpaper + floor.HngBoarder + floor.RmvBorder, 0);
    }

    // A new sheet is named after its position and has a multiplier of 1, so it prices as "0" until
    // work is added.
    void newSheet()
    {
        const WorkSheet sheet = NewWorkSheet(3);
        QCOMPARE(sheet.WorkSheetName, QStringLiteral("Work Sheet 3"));
        QCOMPARE(sheet.AreaMultiplier, 1);
        QCOMPARE(sheet.SheetTotalText(), QStringLiteral("0"));
        // The maximum number of sheets a document may hold.
        QCOMPARE(MaxWorkSheets, 70);
    }
};

VELMAR_TEST_MAIN(TestWorkSheet)
#include "tst_worksheet.moc"
