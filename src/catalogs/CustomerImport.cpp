/*
 * Turns rows read from a spreadsheet into new customers. MapHeadings gives each column a field
 * from its heading. BuildImportedCustomers fills one candidate per row and marks whether it
 * matches a stored customer or an earlier row of the file. ImportCustomers inserts the candidates
 * that are kept, and ImportSummary words the counts. Fields is the single table behind captions,
 * accepted headings and length limits, and it is looked up by the field's numeric value.
 */
#include "catalogs/CustomerImport.h"

#include "catalogs/CustomerStore.h"
#include "data/Database.h"
#include "data/LongText.h"

#include <QHash>

namespace {

// One row of the field table; a length of 0 means the value is never cut.
struct FieldInfo {
    CustomerField field;
    const char* caption;
    int length;
    // Headings that name it, as NormalizedHeading leaves them.
    std::vector<const char*> headings;
};

const std::vector<FieldInfo>& Fields()
{
    // Info indexes this table by the CustomerField value, so the entries must stay in the enum's
    // order; each entry's caption also counts as an accepted heading.
    static const std::vector<FieldInfo> fields = {
        {CustomerField::Skip, "(Leave out)", 0, {"customerid", "custid", "id"}},
        {CustomerField::FirstName, "First Name", 20, {"firstname", "first", "givenname", "forename", "fname"}},
        {CustomerField::LastName, "Last Name", 20, {"lastname", "last", "surname", "familyname", "lname"}},
        {CustomerField::FullName, "Full Name", 41, {"name", "fullname", "customername", "contactname", "contact", "customer"}},
        {CustomerField::Company, "Company", 35,
         {"company", "companyname", "business", "businessname", "organization", "organisation", "organizationname", "firm"}},
        {CustomerField::Address, "Address", 40,
         {"address", "street", "streetaddress", "address1", "addressline1", "mailingaddress", "addr"}},
        {CustomerField::City, "City", 25, {"city", "town"}},
        {CustomerField::State, "State", 25, {"state", "province", "region", "stateprovince", "st"}},
        {CustomerField::ZipCode, "Zip Code", 16, {"zipcode", "zip", "postalcode", "postcode", "postal", "zippostalcode"}},
        {CustomerField::Phone, "Phone", 25,
         {"phone", "phonenumber", "mainphone", "mainphonenumber", "telephone", "tel", "phone1", "primaryphone",
          "businessphone", "workphone", "homephone"}},
        {CustomerField::Email, "E-mail", 60, {"email", "emailaddress", "mail", "email1", "emailaddr"}},
        {CustomerField::Notes, "Notes", 250, {"notes", "note", "comments", "comment", "remarks", "memo"}},
        {CustomerField::ExtraPhone1Name, "Extra Phone 1 Name", 12, {"extraphone1name"}},
        {CustomerField::ExtraPhone1, "Extra Phone 1", 25, {"extraphone1", "extraphonenumber1"}},
        {CustomerField::ExtraPhone2Name, "Extra Phone 2 Name", 12, {"extraphone2name"}},
        {CustomerField::ExtraPhone2, "Extra Phone 2", 25, {"extraphone2", "extraphonenumber2"}},
        {CustomerField::Discount, "Discount", 0, {"discount", "discountpercent", "customerdiscount"}},
        {CustomerField::TaxExempt, "Tax Exempt", 0, {"taxexempt"}},
        {CustomerField::TaxExemptNumber, "Tax Exempt Number", 20, {"taxexemptnumber", "taxnumber", "taxid"}},
        {CustomerField::PaymentTerms, "Payment Terms", 25, {"paymentterms", "terms"}},
    };
    return fields;
}

const FieldInfo& Info(CustomerField field)
{
    // A value past the end of the table throws std::out_of_range from at().
    return Fields().at(std::size_t(field));
}

// Lower case, letters and digits only: "E-Mail Address" and "email_address" agree.
QString NormalizedHeading(const QString& heading)
{
    QString key;
    // Example: "Zip/Postal Code" becomes "zippostalcode", one of Zip Code's headings.
    for (const QChar c : heading.toCaseFolded()) {
        if (c.isLetterOrNumber())
            key += c;
    }
    return key;
}

// The same customer: name (or company without one) and phone alike, case, blanks and
// the phone's punctuation aside.
QString MatchKey(const TrecCustomer& c)
{
    const auto simple = [](const QString& text) { return text.simplified().toCaseFolded(); };
    // First and last name are joined by a blank; when both are empty, the simplified blank is
    // empty too and the company is used instead.
    QString name = simple(c.FirstName + QLatin1Char(' ') + c.LastName);
    if (name.isEmpty())
        name = QLatin1Char('@') + simple(c.Company);
    QString digits;
    for (const QChar ch : c.MainPhone) {
        if (ch.isDigit())
            digits += ch;
    }
    // Example: Ann, Lee and the phone "(555) 010-2000" give "ann lee|5550102000".
    return name + QLatin1Char('|') + digits;
}

bool ReadYes(const QString& text)
{
    const QString t = text.trimmed().toCaseFolded();
    // Anything else, the empty text included, reads as no.
    return t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("true") || t == QLatin1String("x")
           || t == QLatin1String("1") || t == QLatin1String("-1");
}

// Sets a text field, cut at its length; notes are stored with CR LF and count as stored.
void SetText(ImportedCustomer& row, CustomerField field, QString* target, const QString& value)
{
    const int length = Info(field).length;
    // Notes keep their inner line breaks and lose only their outer blanks; in other fields every
    // run of whitespace collapses to one blank.
    QString text = field == CustomerField::Notes ? LongText::ToStored(value.trimmed()) : value.simplified();
    // Example: a 30-character City is cut to its limit of 25, and "City" is added to the row's cut
    // fields.
    if (length > 0 && text.size() > length) {
        text.truncate(length);
        // A line break is never left half.
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        row.cutFields << QString::fromLatin1(Info(field).caption);
    }
    *target = text;
}

} // namespace

QString CustomerFieldCaption(CustomerField field)
{
    return QString::fromLatin1(Info(field).caption);
}

bool NamesACustomer(const std::vector<CustomerField>& mapping)
{
    // True when at least one column gives the candidates a name; without one, every row would be
    // left out as unnamed.
    for (const CustomerField field : mapping) {
        if (field == CustomerField::FirstName || field == CustomerField::LastName || field == CustomerField::FullName
            || field == CustomerField::Company)
            return true;
    }
    return false;
}

int CustomerFieldLength(CustomerField field)
{
    return Info(field).length;
}

CustomerField FieldForHeading(const QString& heading)
{
    // Built once, on first use, from every caption after normalizing and from every listed
    // heading; when a key repeats, the later insert wins.
    static const QHash<QString, CustomerField> byHeading = [] {
        QHash<QString, CustomerField> map;
        for (const FieldInfo& info : Fields()) {
            map.insert(NormalizedHeading(QString::fromLatin1(info.caption)), info.field);
            for (const char* name : info.headings)
                map.insert(QString::fromLatin1(name), info.field);
        }
        map.insert(QStringLiteral("leaveout"), CustomerField::Skip);
        return map;
    }();
    // A heading that no entry names leaves its column out.
    return byHeading.value(NormalizedHeading(heading), CustomerField::Skip);
}

std::vector<CustomerField> MapHeadings(const QStringList& headings)
{
    std::vector<CustomerField> mapping;
    std::vector<bool> taken(std::size_t(kCustomerFieldCount), false);
    for (const QString& heading : headings) {
        CustomerField field = FieldForHeading(heading);
        // Only the first column that names a field keeps it: the headings Phone then Telephone map
        // to Phone and Skip, so a later column never overwrites an earlier one.
        if (field != CustomerField::Skip && taken[std::size_t(field)])
            field = CustomerField::Skip;
        // Marking Skip as taken has no effect, because the check above ignores Skip.
        taken[std::size_t(field)] = true;
        mapping.push_back(field);
    }
    return mapping;
}

std::vector<ImportedCustomer> BuildImportedCustomers(const std::vector<QStringList>& fileRows,
                                                     const std::vector<CustomerField>& mapping)
{
    // Maps the match key of every stored customer to its id; when customers share a key, only one
    // id is kept.
    QHash<QString, qint64> stored;
    {
        Connection db = OpenDatabase();
        Statement& all = db.prepare(QStringLiteral(
            "SELECT intCustomerID, strCustFirstName, strCustLastName, strCustCompany, strCustMainPhone FROM tblCustomers;"));
        while (all.next()) {
            TrecCustomer c;
            c.FirstName = all.columnText(1);
            c.LastName = all.columnText(2);
            c.Company = all.columnText(3);
            c.MainPhone = all.columnText(4);
            stored.insert(MatchKey(c), all.columnInt(0));
        }
    }
    QHash<QString, int> earlier;
    std::vector<ImportedCustomer> rows;
    rows.reserve(fileRows.size());
    for (const QStringList& cells : fileRows) {
        ImportedCustomer row;
        TrecCustomer& c = row.customer;
        // Cells beyond the mapping are ignored, and fields whose columns a short row lacks stay
        // empty.
        for (std::size_t i = 0; i < mapping.size() && i < std::size_t(cells.size()); ++i) {
            const QString& value = cells.at(qsizetype(i));
            switch (mapping[i]) {
            case CustomerField::Skip: break;
            case CustomerField::FirstName: SetText(row, mapping[i], &c.FirstName, value); break;
            case CustomerField::LastName: SetText(row, mapping[i], &c.LastName, value); break;
            case CustomerField::FullName: {
                const QString name = value.simplified();
                // The split falls at the last blank: "Mary Ann Smith" gives the first name "Mary
                // Ann" and the last name "Smith", while a single word gives only a first name.
                const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
                // Only empty fields are filled here, and a First Name or Last Name column always
                // sets its field, so separate name columns win over a full name in any column
                // order; cuts are judged by the first and last name limits.
                if (c.FirstName.isEmpty())
                    SetText(row, CustomerField::FirstName, &c.FirstName, blank < 0 ? name : name.left(blank));
                if (c.LastName.isEmpty() && blank >= 0)
                    SetText(row, CustomerField::LastName, &c.LastName, name.mid(blank + 1));
                break;
            }
            case CustomerField::Company: SetText(row, mapping[i], &c.Company, value); break;
            case CustomerField::Address: SetText(row, mapping[i], &c.Address, value); break;
            case CustomerField::City: SetText(row, mapping[i], &c.City, value); break;
            case CustomerField::State: SetText(row, mapping[i], &c.State, value); break;
            case CustomerField::ZipCode: SetText(row, mapping[i], &c.ZipCode, value); break;
            case CustomerField::Phone: SetText(row, mapping[i], &c.MainPhone, value); break;
            case CustomerField::Email: SetText(row, mapping[i], &c.Email, value); break;
            case CustomerField::Notes: SetText(row, mapping[i], &c.Notes, value); break;
            case CustomerField::ExtraPhone1Name: SetText(row, mapping[i], &c.ExtraPhone1Name, value); break;
            case CustomerField::ExtraPhone1: SetText(row, mapping[i], &c.ExtraPhone1, value); break;
            case CustomerField::ExtraPhone2Name: SetText(row, mapping[i], &c.ExtraPhone2Name, value); break;
            case CustomerField::ExtraPhone2: SetText(row, mapping[i], &c.ExtraPhone2, value); break;
            case CustomerField::TaxExemptNumber: SetText(row, mapping[i], &c.TaxExemptNumber, value); break;
            case CustomerField::PaymentTerms: SetText(row, mapping[i], &c.PaymentTerms, value); break;
            case CustomerField::TaxExempt: c.TaxExempt = ReadYes(value); break;
            case CustomerField::Discount: {
                bool ok = false;
                const double percent = QString(value).remove(QLatin1Char('%')).trimmed().toDouble(&ok);
                // A percent outside 0 to 100 is clamped and reported as cut: 150 stores 100, and
                // -3 stores 0.
                c.Discount = ok ? int(qBound(0.0, percent, 100.0) + 0.5) : 0;
                if (ok && (percent < 0 || percent > 100))
                    row.cutFields << CustomerFieldCaption(CustomerField::Discount);
                break;
            }
            }
        }
        // A row without a first, last or company name is never inserted; ImportCustomers leaves it
        // out.
        row.named = !c.FirstName.isEmpty() || !c.LastName.isEmpty() || !c.Company.isEmpty();
        const QString key = MatchKey(c);
        // This is 0 when no stored customer has the same key.
        row.existingMatch = stored.value(key, 0);
        if (row.named) {
            // Named rows with the same key point at the first of them by its 1-based position in
            // the file: if rows 2 and 5 match, row 5 gets the match 2. Unnamed rows take no part
            // in this.
            const auto before = earlier.constFind(key);
            if (before != earlier.constEnd())
                row.fileMatch = *before;
            else
                earlier.insert(key, int(rows.size()) + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

CustomerImportResult ImportCustomers(const std::vector<ImportedCustomer>& rows, bool leaveOutDuplicates,
                                     const std::function<void(std::size_t, std::size_t)>& progress)
{
    CustomerImportResult result;
    std::vector<TrecCustomer> customers;
    customers.reserve(rows.size());
    // Unnamed rows are always left out; rows that duplicate() reports are left out only when
    // leaveOutDuplicates is set.
    for (const ImportedCustomer& row : rows) {
        if (!row.named)
            ++result.unnamedLeftOut;
        else if (leaveOutDuplicates && row.duplicate())
            ++result.duplicatesLeftOut;
        else
            customers.push_back(row.customer);
    }
    const std::size_t total = customers.size();
    // The callback is optional; each report passes the number inserted so far and the total of
    // rows kept.
    InsertCustomers(customers, [&progress, total](std::size_t written) {
        if (progress)
            progress(written, total);
    });
    result.imported = int(total);
    return result;
}

QString ImportSummary(const CustomerImportResult& result)
{
    // Example: 3 imported and 2 duplicates give "Imported 3 customers. Left out 2 that matched a
    // customer by name and phone."; a count of 0 takes the plural form.
    QString text = result.imported == 1 ? QStringLiteral("Imported 1 customer.")
                                        : QStringLiteral("Imported %1 customers.").arg(result.imported);
    if (result.duplicatesLeftOut > 0)
        text += QStringLiteral(" Left out %1 that matched a customer by name and phone.").arg(result.duplicatesLeftOut);
    if (result.unnamedLeftOut > 0)
        text += QStringLiteral(" Left out %1 without a first, last or company name.").arg(result.unnamedLeftOut);
    return text;
}
