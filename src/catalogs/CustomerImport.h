#pragma once

#include "catalogs/CustomerRecord.h"

#include <QStringList>
#include <functional>
#include <vector>

// Customers read from another program's CSV file: its columns mapped to our fields by
// their headings, each row made a customer the way the customer window would store it.

enum class CustomerField {
    Skip,
    FirstName,
    LastName,
    FullName, // split at its last blank into first and last name
    Company,
    Address,
    City,
    State,
    ZipCode,
    Phone,
    Email,
    Notes,
    ExtraPhone1Name,
    ExtraPhone1,
    ExtraPhone2Name,
    ExtraPhone2,
    Discount,
    TaxExempt,
    TaxExemptNumber,
    PaymentTerms,
};
inline constexpr int kCustomerFieldCount = int(CustomerField::PaymentTerms) + 1;

// "First Name", "E-mail", ...; "(Leave out)" for Skip. The customer list export writes
// these as its headings, so an exported file imports again as it was.
QString CustomerFieldCaption(CustomerField field);
// The field a column heading names, in the usual spellings, any case, blanks and
// punctuation aside ("E-Mail Address", "email", "ZIP/Postal Code", "Surname"); Skip
// for a heading it does not know.
CustomerField FieldForHeading(const QString& heading);
// The fields for a file's headings, each field for the first column that names it.
std::vector<CustomerField> MapHeadings(const QStringList& headings);
// Whether the mapping fills a first, last, full or company name: a customer needs one.
bool NamesACustomer(const std::vector<CustomerField>& mapping);
// The number of characters a field holds (the customer window's limits); 0: no text.
int CustomerFieldLength(CustomerField field);

// One data row of the file as a customer.
struct ImportedCustomer {
    TrecCustomer customer;
    QStringList cutFields;    // captions of the fields cut at their length
    qint64 existingMatch = 0; // the customer of the same name and phone already stored
    int fileMatch = 0;        // the earlier data row (from 1) of the same name and phone
    bool named = false;       // a first, last or company name: what the customer window needs
    bool duplicate() const { return existingMatch > 0 || fileMatch > 0; }
};

// The data rows (the file's rows after its heading row) as customers under `mapping`,
// matched against the stored customers and against the rows before them.
std::vector<ImportedCustomer> BuildImportedCustomers(const std::vector<QStringList>& fileRows,
                                                     const std::vector<CustomerField>& mapping);

struct CustomerImportResult {
    int imported = 0;
    int duplicatesLeftOut = 0;
    int unnamedLeftOut = 0;
};
// Stores the named rows, leaving out the duplicates when asked, in one transaction.
CustomerImportResult ImportCustomers(const std::vector<ImportedCustomer>& rows, bool leaveOutDuplicates,
                                     const std::function<void(std::size_t written, std::size_t total)>& progress = {});
// "Imported 120 customers." with what was left out, for the user.
QString ImportSummary(const CustomerImportResult& result);
