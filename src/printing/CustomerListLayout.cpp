/*
 * Describes the printed customer list as a report layout. The page carries a centred title, taken
 * from the layout's only parameter, and a page number. Below them is one region that draws its
 * rows from the customer-list feed through a single data band holding one customer's entry. Every
 * caption and field sits at a fixed offset inside that band, so changing a row means moving the
 * items that share it.
 */
#include "printing/LayoutBuilder.h"
#include "printing/ListLayouts.h"
#include "printing/ReportCatalog.h"

using namespace LayoutBuilder;

ReportLayout CustomerListLayout()
{
    ReportLayout layout;
    layout.name = ReportNames::CustomerList;
    // The title text reaches the layout only through this parameter, and rvtxtTitle below reads it
    // by the same name, so the two strings have to match.
    layout.parameterNames = {QStringLiteral("rvstrCustomerListTitle")};
    layout.items = {
        Param(QStringLiteral("rvtxtTitle"), 0.3, 0.3, 7.9, QStringLiteral("rvstrCustomerListTitle"), Font(10), Qt::AlignHCenter),
        PageNumber(QStringLiteral("rvtxtPageNumber"), 5.7, 0.5, 2.5),
    };
    // One body font shared by the captions and by the right-aligned phone-name fields.
    const ReportFont body = Font(10);
    // The region's left edge and width match the title (0.3 and 7.9), and it starts at 0.7, below
    // the title at 0.3 and the page number at 0.5. Its rows come from FeedNames::CustomerList, and
    // the empty braces leave it with no bands until the push below.
    ReportRegion region{QStringLiteral("RegionCustomerList"), 0.3, 0.7, 7.9, 9.7, FeedNames::CustomerList, {}};
    // Each entry is 1.8 high: a dotted rule at 0.1, then text rows every 0.2 from 0.2 to 1.6, so
    // the last row ends inside the band. Number and address lines take the left 3.2, phones and
    // terms the right side, with captions right-aligned up to the values at 4.8. E-mail and notes
    // run across the full width.
    region.bands.push_back(DataBand(QStringLiteral("DataBandCustomerList"), 1.8, {
        HLine(QStringLiteral("rvhlineEntry"), 0, 0.1, 7.9, LineStyle::Dotted),
        Label(QStringLiteral("rvtxtCustomerIDCaption"), 0.1, 0.2, 1.4, QStringLiteral("Customer Number:"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustomerID"), 1.6, 0.2, 1.4, QStringLiteral("rvstrCustomerID")),
        Field(QStringLiteral("rvtxtCustCompany"), 0, 0.4, 3.2, QStringLiteral("rvstrCustCompany")),
        Field(QStringLiteral("rvtxtCustFirstLastName"), 0, 0.6, 3.2, QStringLiteral("rvstrCustFirstLastName")),
        Field(QStringLiteral("rvtxtCustAddress"), 0, 0.8, 3.2, QStringLiteral("rvstrCustAddress")),
        Field(QStringLiteral("rvtxtCustCityStateZip"), 0, 1.0, 3.2, QStringLiteral("rvstrCustCityStateZip")),
        Field(QStringLiteral("rvtxtCustDiscount"), 0, 1.2, 3.2, QStringLiteral("rvstrCustDiscount")),
        Label(QStringLiteral("rvtxtMainPhoneCaption"), 3.5, 0.4, 1.2, QStringLiteral("Main Phone:"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustMainPhone"), 4.8, 0.4, 3.1, QStringLiteral("rvstrCustMainPhone")),
        Field(QStringLiteral("rvtxtCustExtraPhone1Nm"), 3.5, 0.6, 1.2, QStringLiteral("rvstrCustExtraPhone1Nm"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustExtraPhone1"), 4.8, 0.6, 3.1, QStringLiteral("rvstrCustExtraPhone1")),
        Field(QStringLiteral("rvtxtCustExtraPhone2Nm"), 3.5, 0.8, 1.2, QStringLiteral("rvstrCustExtraPhone2Nm"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustExtraPhone2"), 4.8, 0.8, 3.1, QStringLiteral("rvstrCustExtraPhone2")),
        Label(QStringLiteral("rvtxtPmtTermsCaption"), 3.5, 1.0, 1.2, QStringLiteral("Payment Terms:"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustPmtTerms"), 4.8, 1.0, 3.1, QStringLiteral("rvstrCustPmtTerms")),
        Field(QStringLiteral("rvtxtCustTaxExmpNmbr"), 3.6, 1.2, 4.3, QStringLiteral("rvstrCustTaxExmpNmbr")),
        Label(QStringLiteral("rvtxtEmailCaption"), 0.1, 1.4, 0.9, QStringLiteral("E-mail:"), body, Qt::AlignRight),
        Field(QStringLiteral("rvtxtCustEmail"), 1.1, 1.4, 6.7, QStringLiteral("rvstrCustEmail")),
        Label(QStringLiteral("rvtxtNotesCaption"), 0.1, 1.6, 0.9, QStringLiteral("Notes:"), body, Qt::AlignRight),
        Memo(QStringLiteral("rvtxtCustNotes"), 1.1, 1.6, 6.7, 0.2, TextSource::Column, QStringLiteral("rvstrCustNotes")),
    }));
    // The region goes into the layout only after its band is added, so later changes to the local
    // region would not reach layout.
    layout.regions.push_back(region);
    return layout;
}
