/*
 * Checks the printed layout of each list and text mode. Each test either seeds the database or
 * points state.listFeed at a local feed, then runs PrintTest::Run with a mode number and checks
 * texts and positions on the resulting DisplayDocument pages. Positions are in thousandths of an
 * inch, so 700 is 0.7 inch, and most layouts start at a left margin of 300. init gives every test
 * a fresh database and clears listFeed, so no test sees a feed left by another. The helpers below
 * insert customer and planner rows and build feeds of placeholder cells.
 */
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "printing/ListFeeds.h"
#include "printing/ReportCatalog.h"
#include "printing/PrintTestSupport.h"
#include "support/TestEnvironment.h"

using PrintTest::FindText;
using PrintTest::TopOf;

namespace {

// Inserts one tblCustomers row with a fixed street, main phone, discount 10, 'Net 30' terms and
// the note 'Side door'. The bound list fills the ? marks in order, so phone1 lands in
// strCustExtraPhone1 and phone1Name in strCustExtraPhone1Name. taxExempt is stored as given: the
// tests pass "-1" for exempt, "0" for not exempt, or an empty value to make the later read fail.
void InsertCustomer(qint64 id, const QString& first, const QString& last, const QString& company,
                    const QString& city, const QString& state, const QString& zip, const QString& phone1Name,
                    const QString& phone1, const QString& taxExempt, const QString& taxNumber)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral(
                "INSERT INTO tblCustomers (intCustomerID, strCustFirstName, strCustLastName, strCustCompany, "
                "strCustAddress, strCustCity, strCustState, strCustZipCode, strCustMainPhone, strCustExtraPhone1, "
                "strCustExtraPhone2, strCustExtraPhone1Name, strCustExtraPhone2Name, intCustDiscount, "
                "strCustTaxExmpt, strCustTaxExmpNmbr, strCustPmtTerms, strCustNotes) "
                "VALUES (?, ?, ?, ?, '1 Main St', ?, ?, ?, '217-555-0100', ?, '', ?, '', 10, ?, ?, 'Net 30', 'Side door');"),
            {id, first, last, company, city, state, zip, phone1, phone1Name, taxExempt, taxNumber});
}

// Adds one tblPlanner row with master ID 0, year 2011, day 73 and priority '0'. It returns the new
// row ID so that a PlannerListFeed can name the activity.
qint64 InsertActivity(const QString& start, const QString& end, const QString& activity, const QString& note)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("INSERT INTO tblPlanner (intActMasterID, intActYear, intActDayOfYear, strActStartDateTime, "
                           "strActEndDateTime, strActivity, strActPriority, strActNote) VALUES (0, 2011, 73, ?, ?, ?, '0', ?);"),
            {start, end, activity, note});
    return db.lastInsertId();
}

// Builds a feed of count rows over the named feed's columns, with each cell reading
// "R<row>C<column>", both counted from 1. For example, row 16, column 3 reads "R16C3", so a test
// can find any cell on the page by its text.
TableFeed Rows(const QString& feedName, int count)
{
    std::vector<QStringList> rows;
    // Each row gets one cell per column name, so every row is as wide as the header passed to
    // TableFeed.
    const int columns = FeedColumnNames(feedName).size();
    for (int i = 1; i <= count; ++i) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << QStringLiteral("R%1C%2").arg(i).arg(c + 1);
        rows.push_back(row);
    }
    return TableFeed(FeedColumnNames(feedName), rows);
}

} // namespace

class TestListLayouts : public QObject {
    Q_OBJECT

    AppState state;

private slots:
    // Every test starts from a fresh database. listFeed is set back to null because tests point it
    // at locals that are gone once the test returns.
    void init()
    {
        TestEnvironment::freshDatabase(state);
        state.listFeed = nullptr;
    }

    // The estimate caption takes the document's name and number that previewCaption sets
    // ("Estimate", 7). The other modes have fixed captions, and only mode 7 lacks the "Preview"
    // prefix.
    void previewCaption_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("estimate") << 1 << "Preview Estimate 7";
        QTest::newRow("price sheet") << 2 << "Preview Price Sheet List";
        QTest::newRow("customers") << 3 << "Preview Customer List";
        QTest::newRow("planner") << 4 << "Preview Planner Activities";
        QTest::newRow("contract") << 5 << "Preview Contract";
        QTest::newRow("warranty") << 6 << "Preview Warranty";
        QTest::newRow("sales and tax") << 7 << "Sales and Tax Report";
        QTest::newRow("document list") << 8 << "Preview Invoice List";
    }
    void previewCaption()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        state.currentDocument.Header.InvName = QStringLiteral("Estimate");
        state.currentDocument.Header.InvNumber = 7;
        // The caption must be the same whether it is asked for directly or taken from the built
        // print request.
        QCOMPARE(PreviewCaption(state, mode), caption);
        QCOMPARE(BuildPrintRequest(state, mode).previewCaption, caption);
    }

    // Modes outside 1 to 8, on either side, produce an empty request, and running one yields no
    // pages at all.
    void unknownModeGivesAnEmptyJob()
    {
        QVERIFY(BuildPrintRequest(state, 0).empty());
        QVERIFY(BuildPrintRequest(state, 9).empty());
        QVERIFY(PrintTest::Run(state, 9).pages.empty());
    }

    // Twenty-two price rows split 15 and 7 over two pages, counted by the "Labor:" caption each
    // entry prints once. Both pages repeat the title at 300, the column headings at 800 and an "n
    // of 2" page number.
    void priceListOf22ItemsTakesTwoPages()
    {
        TableFeed feed = Rows(FeedNames::PriceSheet, 22);
        state.listFeed = &feed;
        const DisplayDocument pages = PrintTest::Run(state, 2);
        QCOMPARE(int(pages.pages.size()), 2);
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(TopOf(pages, p, QStringLiteral("Price Sheet List")), 300);
            QCOMPARE(TopOf(pages, p, QStringLiteral("Price Item Description")), 800);
            QCOMPARE(TopOf(pages, p, QStringLiteral("Price")), 800);
            QVERIFY(FindText(pages, p, PageNumberText(p + 1, 2)));
            QCOMPARE(pages.pageTexts(p).count(QStringLiteral("Labor:")), p == 0 ? 15 : 7);
        }
        // Row 16 is the first entry on page two, so its cells sit against a top of 1000: column 1
        // at +200, column 3 at +400, and column 2 at the left margin plus 6700.
        QCOMPARE(TopOf(pages, 1, QStringLiteral("R16C1")), 1000 + 200);
        QCOMPARE(TopOf(pages, 1, QStringLiteral("R16C3")), 1000 + 400);
        QCOMPARE(FindText(pages, 1, QStringLiteral("R16C2"))->box.left(), 300 + 6700);
        const DisplayText* caption = FindText(pages, 0, QStringLiteral("Material:"));
        // The "Material:" caption is right-aligned, and its box ends at 6900 (300 + 6600).
        QCOMPARE(caption->alignment, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(caption->box.left() + caption->box.width(), 300 + 6600);
        // Page two has seven lines, as many as its entries. The first is dotted and runs across
        // the page at y 1100, from 300 to 8200.
        const auto dotted = PrintTest::All<DisplayLine>(pages, 1);
        QCOMPARE(int(dotted.size()), 7);
        QCOMPARE(dotted[0].style, LineStyle::Dotted);
        QCOMPARE(dotted[0].from, QPoint(300, 1100));
        QCOMPARE(dotted[0].to, QPoint(8200, 1100));
    }

    // Inserts four customers, but the feed lists only 903, 901 and 902, in that order. The page
    // must follow the feed's order and leave out 904.
    void customerListReadsEachListedCustomer()
    {
        InsertCustomer(901, QStringLiteral("Ann"), QStringLiteral("Carter"), QStringLiteral("Lakeside Dental"),
                       QStringLiteral("Springfield"), QStringLiteral("IL"), QStringLiteral("62701"),
                       QStringLiteral("Cell"), QStringLiteral("217-555-0123"), QStringLiteral("-1"), QStringLiteral("12-345"));
        InsertCustomer(902, QStringLiteral("Bob"), QStringLiteral("Harper"), QString(), QStringLiteral("Peoria"),
                       QStringLiteral("IL"), QStringLiteral("61602"), QString(), QString(), QStringLiteral("0"), QString());
        InsertCustomer(903, QStringLiteral("Cy"), QStringLiteral("Dunn"), QString(), QStringLiteral("Normal"),
                       QStringLiteral("IL"), QStringLiteral("61761"), QString(), QString(), QStringLiteral("0"), QString());
        InsertCustomer(904, QStringLiteral("Dee"), QStringLiteral("Eliot"), QString(), QStringLiteral("Urbana"),
                       QStringLiteral("IL"), QStringLiteral("61801"), QString(), QString(), QStringLiteral("0"), QString());
        // A full 60-character address prints whole.
        const QString longAddress = QStringLiteral("w").repeated(30) + QStringLiteral("@") + QStringLiteral("m").repeated(25)
                                    + QStringLiteral(".com");
        // 30 + 1 + 25 + 4 characters make exactly 60.
        QCOMPARE(longAddress.size(), 60);
        // Only customers 901 and 902 get an e-mail row. The "E-mail:" label still prints for all
        // three entries.
        OpenDatabase().exec(QStringLiteral("INSERT INTO tblCustomerEmail(intCustomerID,strCustEmail) VALUES (901,?);"),
                            {QStringLiteral("ann@lakeside.example")});
        OpenDatabase().exec(QStringLiteral("INSERT INTO tblCustomerEmail(intCustomerID,strCustEmail) VALUES (902,?);"),
                            {longAddress});
        // The window shows three of them, in its own order.
        CustomerListFeed feed({903, 901, 902});
        state.listFeed = &feed;
        const DisplayDocument pages = PrintTest::Run(state, 3);
        QCOMPARE(int(pages.pages.size()), 1);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Customer List")), 300);
        QCOMPARE(pages.pageTexts(0).count(QStringLiteral("Customer Number:")), 3);
        // Entries of 1.8 inch from 0.7: Cy Dunn first, then Ann Carter, then Bob Harper.
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Cy Dunn")), 700 + 600);
        // Each entry's lines sit at fixed offsets from its top: the name at +600, city at +1000,
        // tax line at +1200, e-mail at +1400 and notes at +1600. Ann Carter's entry starts at 700
        // + 1800 = 2500.
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Ann Carter")), 2500 + 600);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Bob Harper")), 4300 + 600);
        QVERIFY(!FindText(pages, 0, QStringLiteral("Dee Eliot")));
        // City and state are joined by a comma with no space, and the ZIP follows after one space.
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Springfield,IL 62701")), 2500 + 1000);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Tax Exempt, Tax Number: 12-345")), 2500 + 1200);
        // The extra-phone label is built from phone1Name plus a colon and sits 3500 to the right
        // of the margin.
        QCOMPARE(FindText(pages, 0, QStringLiteral("Cell:"))->box.left(), 300 + 3500);
        QCOMPARE(pages.pageTexts(0).count(QStringLiteral("Discount Percent: 10")), 3);
        QCOMPARE(pages.pageTexts(0).count(QStringLiteral("E-mail:")), 3);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("ann@lakeside.example")), 2500 + 1400);
        QCOMPARE(TopOf(pages, 0, longAddress), 4300 + 1400);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Side door")), 700 + 1600);
        // TextFault returns an empty string when nothing on the page breaks its checks.
        QCOMPARE(PrintTest::TextFault(pages.pages.at(0)), QString());
        // Without extra phones the label cells stay empty.
        QVERIFY(!pages.pageTexts(0).contains(QStringLiteral(":")));
    }

    // The exempt flag and the tax number combine into four possible lines. The line is empty when
    // neither is given.
    void customerTaxLine_data()
    {
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("line");
        QTest::newRow("exempt with number") << true << "12-345" << "Tax Exempt, Tax Number: 12-345";
        QTest::newRow("exempt without number") << true << "" << "Tax Exempt";
        QTest::newRow("number only") << false << "12-345" << "Tax Number: 12-345";
        QTest::newRow("neither") << false << "" << "";
    }
    void customerTaxLine()
    {
        QFETCH(bool, exempt);
        QFETCH(QString, number);
        QFETCH(QString, line);
        QCOMPARE(CustomerTaxLine(exempt, number), line);
    }

    // Customer 905 gets an empty tax-exempt value. Reading it while printing the customer list
    // must throw ConversionError out of the run, not print a page.
    void customerWithUnreadableTaxFlagEndsTheRun()
    {
        InsertCustomer(905, QStringLiteral("Eve"), QStringLiteral("Fox"), QString(), QStringLiteral("Peoria"),
                       QStringLiteral("IL"), QStringLiteral("61602"), QString(), QString(), QString(), QString());
        CustomerListFeed feed({905});
        state.listFeed = &feed;
        QVERIFY_THROWS_EXCEPTION(ConversionError, PrintTest::Run(state, 3));
    }

    void plannerFillsTheSetOfItsView_data()
    {
        QTest::addColumn<bool>("dayView");
        QTest::newRow("day") << true;
        QTest::newRow("week") << false;
    }
    // Prints one activity in the day or week view. The heading is the view text followed by " of
    // Activities for:", and the date range is at 500. The notes line, with its "Activity Notes:"
    // label, is at 1700 in both views.
    void plannerFillsTheSetOfItsView()
    {
        QFETCH(bool, dayView);
        const qint64 id = InsertActivity(QStringLiteral("3/14/2011 8:00:00 AM"), QStringLiteral("3/14/2011 5:00:00 PM"),
                                         QStringLiteral("Paint the lobby"), QStringLiteral("Bring drop cloths"));
        PlannerListFeed feed({{id, QStringLiteral("3/14/2011")}}, dayView);
        state.listFeed = &feed;
        const PlannerPrintInfo info{dayView ? QStringLiteral("Day Planner List") : QStringLiteral("Week Planner List"),
                                    QStringLiteral("3/13/2011 - 3/19/2011"), dayView};
        const DisplayDocument pages = PrintTest::Run(state, 4, info);
        QVERIFY(FindText(pages, 0, info.viewText + QStringLiteral(" of Activities for:")));
        QCOMPARE(TopOf(pages, 0, QStringLiteral("3/13/2011 - 3/19/2011")), 500);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Bring drop cloths")), 1300 + 400);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Activity Notes:")), 1300 + 400);
        const DisplayText* activityHeading = FindText(pages, 0, QStringLiteral("Activity"));
        const DisplayText* activity = FindText(pages, 0, QStringLiteral("Paint the lobby"));
        const DisplayText* start = FindText(pages, 0, QStringLiteral("3/14/2011 8:00:00 AM"));
        QVERIFY(activityHeading && activity && start);
        // The day view has no date column, so the start time takes the margin and the activity
        // column starts at 4100. The week view adds a date column at the margin, which pushes the
        // start time right by 1300 and the activity column to 4800.
        if (dayView) {
            QCOMPARE(activityHeading->box.left(), 4100);
            QCOMPARE(activity->box.left(), 300 + 3800);
            QCOMPARE(start->box.left(), 300);
            QVERIFY(!FindText(pages, 0, QStringLiteral("Activity Date")));
            QVERIFY(!FindText(pages, 0, QStringLiteral("3/14/2011")));
        } else {
            QCOMPARE(activityHeading->box.left(), 4800);
            QCOMPARE(activity->box.left(), 300 + 4500);
            QCOMPARE(start->box.left(), 300 + 1300);
            QCOMPARE(TopOf(pages, 0, QStringLiteral("Activity Date")), 1100);
            QCOMPARE(FindText(pages, 0, QStringLiteral("3/14/2011"))->box.left(), 300);
        }
        // Whatever the view, the "Start Date" heading prints once.
        QCOMPARE(pages.pageTexts(0).count(QStringLiteral("Start Date")), 1);
    }

    // Kind 2 is the summarised report, whose title is "Sales Report". Columns are 1100 apart from
    // the margin, so the seventh starts at 300 + 6 × 1100 = 6900 and "Type" at 1400.
    void salesReportHeadingsFollowTheWindowColumns()
    {
        TableFeed feed = Rows(FeedNames::Reports, 2);
        state.listFeed = &feed;
        // A summarised report hides the tax columns of the window: their captions are empty.
        const TaxSalesPrintInfo info{2, QStringLiteral("Report from 1/1/2011 to 3/31/2011"),
                                     {QStringLiteral("Date"), QStringLiteral("Type"), QString(), QString(), QString(),
                                      QString(), QStringLiteral("Sales Total")}};
        // The empty braces pass default planner info, which the report mode does not use.
        const DisplayDocument pages = PrintTest::Run(state, 7, {}, info);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Sales Report")), 300);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Report from 1/1/2011 to 3/31/2011")), 600);
        QCOMPARE(FindText(pages, 0, QStringLiteral("Sales Total"))->box.left(), 300 + 6 * 1100);
        QCOMPARE(FindText(pages, 0, QStringLiteral("Type"))->box.left(), 1400);
        // Only the three non-empty captions print in the heading row at 1100. The four empty ones
        // leave nothing there.
        int headings = 0;
        for (const DisplayText& text : PrintTest::All<DisplayText>(pages, 0))
            headings += text.box.top() == 1100 ? 1 : 0;
        QCOMPARE(headings, 3);
        // Data rows start at 1300 and are 200 apart. R2C7 lies under its heading at 6900, which is
        // written here as 300 + 6600.
        QCOMPARE(TopOf(pages, 0, QStringLiteral("R1C1")), 1300);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("R2C7")), 1500);
        QCOMPARE(FindText(pages, 0, QStringLiteral("R2C7"))->box.left(), 300 + 6600);
    }

    void salesReportTitleByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("1") << 1 << "Sales and Tax Report";
        QTest::newRow("2") << 2 << "Sales Report";
        QTest::newRow("3") << 3 << "Tax Report";
    }
    // Loading the TaxSales layout and setting its data with only the kind must set the layout's
    // title parameter to the kind's title.
    void salesReportTitleByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        ReportLayout layout = LoadReportLayout(ReportNames::TaxSales);
        SetTaxSalesData(layout, {kind, QString(), {}});
        QCOMPARE(layout.parameter(QStringLiteral("rvstrTaxSalesTitle")), title);
    }

    // Six heading and cell pairs must share their left edges. The single data row sits at 1200.
    void documentListColumns()
    {
        TableFeed feed = Rows(FeedNames::InvMaintenance, 1);
        state.listFeed = &feed;
        const DisplayDocument pages = PrintTest::Run(state, 8);
        QCOMPARE(TopOf(pages, 0, QStringLiteral("Invoice List")), 300);
        const QList<int> lefts = {300, 1300, 2500, 4300, 6000, 7200};
        const QStringList headings = {"Number", "Type", "Customer", "Company", "Total", "Info"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(FindText(pages, 0, headings[i])->box.left(), lefts[i]);
            const DisplayText* cell = FindText(pages, 0, QStringLiteral("R1C%1").arg(i + 1));
            QCOMPARE(cell->box.left(), lefts[i]);
            QCOMPARE(cell->box.top(), 1200);
        }
    }

    // Builds two rows, one with words and one with a single long word, for each of the six list
    // layouts, so twelve cases in all. dayView matters only for the planner, which is run once per
    // view.
    void longCellsAreCutInsideTheirColumns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("dayView");
        QTest::addColumn<bool>("oneWord");
        const struct {
            const char* name;
            int mode;
            QString feed;
            bool dayView;
        } lists[] = {
            {"price sheet", 2, FeedNames::PriceSheet, true},    {"customer list", 3, FeedNames::CustomerList, true},
            {"planner day", 4, FeedNames::Planner, true},       {"planner week", 4, FeedNames::Planner, false},
            {"sales and tax", 7, FeedNames::Reports, true},     {"document list", 8, FeedNames::InvMaintenance, true},
        };
        for (const auto& list : lists) {
            QTest::newRow(qPrintable(QLatin1String(list.name) + QStringLiteral(", words")))
                << list.mode << list.feed << list.dayView << false;
            QTest::newRow(qPrintable(QLatin1String(list.name) + QStringLiteral(", one word")))
                << list.mode << list.feed << list.dayView << true;
        }
    }
    // Fills every column, the planner's heading info and the report captions with 120-character
    // texts. The page must have no text fault, must never show the trailing mark, and each filled
    // column must print shortened with an ellipsis in both rows.
    void longCellsAreCutInsideTheirColumns()
    {
        QFETCH(int, mode);
        QFETCH(QString, feed);
        QFETCH(bool, dayView);
        QFETCH(bool, oneWord);
        // 120 characters ending in a mark that must not print; each column's value starts
        // with its own number.
        const QString body = oneWord ? QStringLiteral("Kxmplqrstv").repeated(12)
                                     : QStringLiteral(" Orchard Hill Builders of Springfield") +
                                           QStringLiteral(" and more").repeated(12);
        // For example, "c03" plus the body is cut to 114 characters, and the 6-character mark
        // brings it to 120. The body is 120 or 145 characters, so the cut always drops part of it.
        auto longText = [&](const QString& start) { return (start + body).left(114) + QStringLiteral("ZZTAIL"); };
        const QStringList columns = FeedColumnNames(feed);
        // The planner feed fills the columns of one view only.
        const QStringList otherView = dayView
            ? QStringList{"rvstrActDateWkMnth", "rvstrActStartWkMnth", "rvstrActEndWkMnth", "rvstrActivityWkMnth"}
            : QStringList{"rvstrActStartDay", "rvstrActEndDay", "rvstrActivityDay"};
        QStringList row;
        QStringList starts;
        for (int c = 0; c < columns.size(); ++c) {
            // The column number is padded to two digits, so column 1 gives "c01". An unpadded "c1"
            // would also be a prefix of "c10".
            const QString start = QStringLiteral("c%1").arg(c, 2, 10, QLatin1Char('0'));
            // The planner columns of the other view stay empty, and they are left out of starts,
            // so no ellipsis is expected for them.
            const bool empty = feed == FeedNames::Planner && otherView.contains(columns[c]);
            row << (empty ? QString() : longText(start));
            if (!empty)
                starts << start;
        }
        TableFeed rows(columns, {row, row});
        state.listFeed = &rows;
        const PlannerPrintInfo planner{QStringLiteral("Week Planner List"), longText(QStringLiteral("dates")), dayView};
        TaxSalesPrintInfo taxSales{1, longText(QStringLiteral("caption")), {}};
        // Seven long captions, one per report column, so headings are cut too in the report mode.
        for (int c = 0; c < 7; ++c)
            taxSales.columnCaptions << longText(QStringLiteral("h%1").arg(c));
        const DisplayDocument pages = PrintTest::Run(state, mode, planner, taxSales);
        QCOMPARE(int(pages.pages.size()), 1);
        const QString fault = PrintTest::TextFault(pages.pages[0]);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QStringList texts = pages.pageTexts(0);
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QLatin1String("ZZTAIL")), qPrintable(text));
        // Every cell prints, shortened, in both rows.
        for (const QString& start : starts) {
            // The count must be 2, one shortened copy per data row.
            int cut = 0;
            for (const QString& text : texts)
                cut += text.startsWith(start) && text.endsWith(QChar(0x2026)) ? 1 : 0;
            QVERIFY2(cut == 2, qPrintable(start));
        }
    }

    void contractAndWarrantyPrintTheStoredTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("contract") << 5 << "Our Contract" << "Work starts on the agreed day.";
        QTest::newRow("warranty") << 6 << "Our Warranty" << "Two years on all labour.";
    }
    // Stores both texts in row 1 of tblContractWarranty. The page must hold exactly the title, the
    // "1 of 1" page number and the body, with the body at 800.
    void contractAndWarrantyPrintTheStoredTexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, body);
        {
            // The braces end this Connection before the print run starts.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblContractWarranty SET strContractName = ?, strContract = ?, "
                                   "strWarrantyName = ?, strWarranty = ? WHERE intContractWarrantyID = 1;"),
                    {QStringLiteral("Our Contract"), QStringLiteral("Work starts on the agreed day."),
                     QStringLiteral("Our Warranty"), QStringLiteral("Two years on all labour.")});
        }
        const DisplayDocument pages = PrintTest::Run(state, mode);
        QCOMPARE(pages.pageTexts(0), (QStringList{title, PageNumberText(1, 1), body}));
        QCOMPARE(TopOf(pages, 0, body), 800);
    }
};

VELMAR_TEST_MAIN(TestListLayouts)
#include "tst_listlayouts.moc"
