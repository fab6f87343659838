/*
 * Builds and runs the searches behind the maintenance list. Each maintenance type is an index into
 * TypeNames and has its own search choices: its fixed choices come first, then the four text
 * searches. Each type can also have a base SQL condition. QuerySavedInvoices joins the base
 * condition and the chosen search into one parameterised SELECT on tblInvHeader. It then hands the
 * rows and their header ids to PutInRowOrder. UnpaidInvoices reuses the unpaid condition so both
 * lists agree on which documents are unpaid.
 */
#include "maintenance/MaintenanceSearch.h"

#include "data/Database.h"
#include "data/RowOrder.h"
#include "documents/DocumentType.h"

#include <QVariant>

namespace Maintenance {

namespace {

const QString kAllTypes = QStringLiteral("All Invoice Types");
const QString kAllUnpaid = QStringLiteral("All unpaid Invoices");
const QString kAllInvoices = QStringLiteral("All Invoices");
const QString kAllRecurring = QStringLiteral("All recurring Invoices");
// The order must match TextSearch, because a text search's index is its position after the fixed
// choices.
const QStringList kTextSearches{QStringLiteral("Invoice Number"), QStringLiteral("Customer Last Name"),
                                QStringLiteral("Customer Company Name"), QStringLiteral("Customer E-mail Address")};

// These values are offsets counted from the end of the type's fixed searches, not absolute
// indexes.
enum TextSearch { ByNumber = 0, ByFullName = 1, ByCompany = 2, ByEmail = 3 };

// The search types before the text searches.
QStringList FixedSearches(int type)
{
    switch (type) {
    case ViewAll:
    case Delete: {
        // For ViewAll and Delete, search 0 means all kinds and search k means
        // DocumentType::Name(k-1). QuerySavedInvoices relies on this offset of one.
        QStringList items{kAllTypes};
        items += DocumentType::Names();
        return items;
    }
    case ViewUnpaid:
    case MarkPaidInFull: return {kAllUnpaid};
    case EstimateToWorkOrder: return {QStringLiteral("All Estimates")};
    case EstimateOrWorkOrderToInvoice:
        return {QStringLiteral("All Estimates and Work Orders"), DocumentType::Name(DocumentType::Estimate),
                DocumentType::Name(DocumentType::WorkOrder)};
    case ChangeOrderToInvoice: return {QStringLiteral("All Change Order")};
    case InvoiceToCredit:
    case PastDueNotice: return {kAllInvoices};
    case AddToRecurring: return {QStringLiteral("All non recurring Invoices")};
    case RemoveFromRecurring:
    case ViewRecurring: return {kAllRecurring};
    default: return {};
    }
}

// `text` as the start of a LIKE pattern: its wildcards and the escape character match
// only themselves.
QString BeginsWith(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 1);
    // Each wildcard or backslash gets a backslash in front of it, so "10_%" becomes "10\_\%"
    // before the final % is appended. This matches the ESCAPE '\' clauses in the queries.
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

// The base condition of a maintenance type, without a kind choice. Kind names begin
// with their upper-cased name in any case (BEGINS_UPPER compares as UPPER(...) LIKE
// 'NAME%' does, without copying every row's text).
QString BaseCondition(int type)
{
    switch (type) {
    case ViewUnpaid:
    case MarkPaidInFull:
        return QStringLiteral("strPaidInFull = 0 AND strRecurring = 0 AND BEGINS_UPPER(strInvName, 'INVOICE')");
    case EstimateToWorkOrder: return QStringLiteral("BEGINS_UPPER(strInvName, 'ESTIMATE')");
    case EstimateOrWorkOrderToInvoice:
        return QStringLiteral("(BEGINS_UPPER(strInvName, 'WORK ORDER') OR BEGINS_UPPER(strInvName, 'ESTIMATE'))");
    case ChangeOrderToInvoice: return QStringLiteral("BEGINS_UPPER(strInvName, 'CHANGE ORDER')");
    case InvoiceToCredit: return QStringLiteral("strRecurring = 0 AND BEGINS_UPPER(strInvName, 'INVOICE')");
    case PastDueNotice:
    case AddToRecurring:
        return QStringLiteral("strRecurring = 0 AND strPaidInFull = 0 AND BEGINS_UPPER(strInvName, 'INVOICE')");
    case RemoveFromRecurring:
    // For example, NotZeroFlag("strRecurring") gives "(strRecurring < '0' OR strRecurring > '0')".
    case ViewRecurring: return NotZeroFlag("strRecurring") + QStringLiteral(" AND BEGINS_UPPER(strInvName, 'INVOICE')");
    default: return QString();
    }
}

// Trims the text, then needs a whole integer. " 1 " counts as non-zero, while "0", "" and "yes" do
// not.
bool ReadsAsNonZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value != 0;
}

} // namespace

const QStringList& TypeNames()
{
    // The position in this list is the maintenance type index, and ListHint's list is parallel to
    // it.
    static const QStringList names{
        QStringLiteral(R"(View\Edit\Print all saved Invoice Types)"),
        QStringLiteral(R"(View\Edit\Print Unpaid Invoices)"),
        QStringLiteral("Convert Estimate to Work Order"),
        QStringLiteral(R"(Convert Estimate\ Work Order to Invoice)"),
        QStringLiteral("Convert Change Order to Invoice"),
        QStringLiteral("Convert Invoice to Credit"),
        QStringLiteral("Create Past Due Notice for Invoice"),
        QStringLiteral("Change unpaid Invoice to Paid in full"),
        QStringLiteral("Delete saved Invoice - All Invoice Types"),
        QStringLiteral("Recurring – Add Invoice to list"),
        QStringLiteral("Recurring – Remove Invoice from list"),
        QStringLiteral(R"(Recurring – View\Edit\Print)"),
    };
    return names;
}

QStringList SearchTypeNames(int type)
{
    QStringList items = FixedSearches(type);
    items += kTextSearches;
    return items;
}

QString ListHint(int type)
{
    static const QStringList hints{
        QStringLiteral("Select Invoice to view, edit or print"),
        QStringLiteral("Select Unpaid Invoice to view, edit or print"),
        QStringLiteral("Select Estimate to Convert"),
        QStringLiteral("Select Estimate or Work Order to Convert"),
        QStringLiteral("Select Change Order to Convert"),
        QStringLiteral("Select Invoice to Convert"),
        QStringLiteral("Select Invoice to use"),
        QStringLiteral("Select Invoice to Change to Paid In Full"),
        QStringLiteral("Select Invoice to Delete"),
        QStringLiteral("Select Invoice to add to recurring list"),
        QStringLiteral("Select Invoice to remove from recurring list"),
        QStringLiteral(R"(Select Invoice to View\Edit\Print)"),
    };
    // QStringList::value returns an empty string for any index outside the list.
    return hints.value(type);
}

bool IsTextSearch(int type, int search)
{
    // The text searches are the indexes after the fixed choices. For ViewUnpaid there is one fixed
    // choice and five choices in all, so searches 1 to 4 are text searches.
    return search >= FixedSearches(type).size() && search < SearchTypeNames(type).size();
}

bool OpensEditor(int type)
{
    return type == ViewAll || type == ViewUnpaid || type == ViewRecurring;
}

QString InfoText(const QString& paidInFull, const QString& recurring)
{
    // Paid takes precedence, so a row that is both paid and recurring shows only "Paid".
    if (ReadsAsNonZero(paidInFull))
        return QStringLiteral("Paid");
    if (ReadsAsNonZero(recurring))
        return QStringLiteral("Recurring");
    return QString();
}

std::vector<Row> QuerySavedInvoices(int type, int search, const QString& text)
{
    QString sql = QStringLiteral("SELECT intInvNumber,strCustCmpnyName,strCustFullName,strInvName,"
                                 "strPaidInFull,strInvTotal,strRecurring,intInvDataHeaderID FROM tblInvHeader");
    std::vector<QVariant> values;
    QStringList conditions;
    // Every query starts from the type's base condition. ViewAll and Delete have none, so they can
    // list every kind.
    const QString base = BaseCondition(type);
    if (!base.isEmpty())
        conditions << base;

    const int fixedCount = int(FixedSearches(type).size());
    if (search >= fixedCount) {
        // Subtracting the fixed count turns the search index into a TextSearch value. For example,
        // search 3 on ViewUnpaid is 3-1 = ByCompany.
        switch (search - fixedCount) {
        case ByNumber:
            // LIKE compares the number's text, so typing "12" finds 12, 120 and 1234.
            conditions << QStringLiteral("intInvNumber LIKE ? ESCAPE '\\'");
            values.emplace_back(BeginsWith(text));
            break;
        case ByFullName:
            conditions << QStringLiteral("BEGINS_UPPER(strCustFullName, ?)");
            // The text is upper-cased here because BEGINS_UPPER compares against the upper-cased
            // column. The text is bound unescaped, since no LIKE pattern is involved.
            values.emplace_back(text.toUpper());
            break;
        case ByCompany:
            conditions << QStringLiteral("BEGINS_UPPER(strCustCmpnyName, ?)");
            values.emplace_back(text.toUpper());
            break;
        case ByEmail:
            // The address the document is sent to, kept beside the header. Without a text
            // the list holds what the type allows, as the other text searches do.
            if (text.isEmpty())
                break;
            conditions << QStringLiteral("intInvNumber IN (SELECT intInvNumber FROM tblInvEmail "
                                         "WHERE UPPER(strCustEmail) LIKE ? ESCAPE '\\')");
            values.emplace_back(BeginsWith(text.toUpper()));
            break;
        default:
            break;
        }
    } else if ((type == ViewAll || type == Delete) && search > 0) {
        // A kind chosen by name.
        conditions = QStringList{QStringLiteral("BEGINS_UPPER(strInvName, ?)")};
        values.emplace_back(DocumentType::Name(search - 1).toUpper());
    } else if (type == EstimateOrWorkOrderToInvoice && search > 0) {
        conditions = QStringList{QStringLiteral("BEGINS_UPPER(strInvName, ?)")};
        // Search 1 is Estimate and search 2 is WorkOrder, following FixedSearches. The chosen kind
        // already implies the base condition this replaces.
        values.emplace_back(DocumentType::Name(search == 1 ? DocumentType::Estimate : DocumentType::WorkOrder).toUpper());
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QLatin1Char(';');

    Connection db = OpenDatabase();
    Statement& query = db.prepare(sql);
    // The values are pushed in the order their ? placeholders appear in the conditions, and they
    // are bound in that order.
    query.bindAll(values);
    std::vector<Row> rows;
    // The header ids are collected index by index beside the rows, so the two vectors stay aligned
    // for PutInRowOrder.
    std::vector<qint64> rowIds;
    while (query.next()) {
        Row row;
        row.Number = int(query.columnInt(0));
        row.Company = query.columnText(1);
        row.Customer = query.columnText(2);
        row.InvType = query.columnText(3);
        row.Total = query.columnText(5);
        // Columns 4 and 6 are strPaidInFull and strRecurring, which are combined into the single
        // Info cell.
        row.Info = InfoText(query.columnText(4), query.columnText(6));
        rows.push_back(std::move(row));
        rowIds.push_back(query.columnInt(7));
    }
    PutInRowOrder(rows, rowIds);
    return rows;
}

std::vector<DocumentSummary> UnpaidInvoices()
{
    // The unpaid list's own condition, so both always agree on what is unpaid, read in
    // three parts the index on the flags and the kind finds directly instead of walking
    // every unpaid estimate and order: a kind that upper-cases to begin with "INVOICE"
    // begins with "I" or "i", or with something beyond ASCII that may upper-case to "I"
    // (from DEL on, in the binary order of UTF-8; a blob sorts after every text).
    const QString part = QStringLiteral("SELECT ") + QLatin1String(kDocumentSummaryColumns)
                         + QStringLiteral(",intInvDataHeaderID FROM tblInvHeader WHERE ") + BaseCondition(ViewUnpaid);
    // The three name ranges ['I','J'), ['i','j') and from DEL upwards do not overlap. UNION ALL
    // therefore returns no row twice without needing a DISTINCT.
    const QString sql = part + QStringLiteral(" AND strInvName >= 'I' AND strInvName < 'J' UNION ALL ") + part
                        + QStringLiteral(" AND strInvName >= 'i' AND strInvName < 'j' UNION ALL ") + part
                        + QStringLiteral(" AND strInvName >= ?;");
    Connection db = OpenDatabase();
    Statement& query = db.prepare(sql);
    // The third part's only placeholder gets DEL (0x7F), the lower bound of the beyond-ASCII
    // range.
    query.bind(1, QString(QChar(0x7F)));
    std::vector<DocumentSummary> invoices;
    std::vector<qint64> rowIds;
    while (query.next()) {
        invoices.push_back(ReadDocumentSummary(query));
        // Index 6 has to be the intInvDataHeaderID appended after the summary columns.
        rowIds.push_back(query.columnInt(6));
    }
    PutInRowOrder(invoices, rowIds);
    return invoices;
}

QString NotZeroFlag(const char* column)
{
    // The flag is compared as text against '0' in both directions, so only a value equal to '0' is
    // rejected.
    return QStringLiteral("(%1 < '0' OR %1 > '0')").arg(QLatin1String(column));
}

} // namespace Maintenance
