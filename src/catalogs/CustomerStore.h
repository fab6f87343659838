#pragma once

#include "catalogs/CustomerRecord.h"

#include <functional>
#include <optional>
#include <vector>

// The search types of the customer list, in the order the window offers them.
enum class CustomerSearch : int {
    AllCustomers = 0,
    CompanyName = 1,
    LastName = 2,
    FirstName = 3,
    PhoneNumber = 4,
    City = 5,
    State = 6,
    ZipCode = 7,
    CustomerId = 8,
    TaxExempt = 9,
    Email = 10,
};
inline constexpr int kCustomerSearchCount = 11;

// The captions of the search types, index for index.
const QStringList& CustomerSearchNames();
// Whether a search type reads the search text (types 1 to 8 and 10).
bool CustomerSearchUsesText(CustomerSearch search);

// The ids of the customers a search finds, in the order the database returns them. Text
// searches are case-insensitive "begins with" matches on one column; an empty text finds
// everyone.
std::vector<qint64> QueryCustomerIds(CustomerSearch search, const QString& text);
// What the list shows for these customers, in the order of the ids. An id without a
// customer gives a row with only the id.
std::vector<CustomerListRow> LoadCustomerListRows(const std::vector<qint64>& customerIds);

// The stored customers of these ids, in their order; ids without a customer are left out.
std::vector<TrecCustomer> LoadCustomers(const std::vector<qint64>& customerIds);

// Inserts new customers (their ids are ignored and given by the database) with their
// e-mail addresses, all in one transaction: all of them are stored or none. `progress`
// hears how many are written, now and then.
void InsertCustomers(const std::vector<TrecCustomer>& customers,
                     const std::function<void(std::size_t written)>& progress = {});

// The stored customer, or nothing when no row has that id.
std::optional<TrecCustomer> LoadCustomer(qint64 customerId);

// Inserts a customer without id (and gives it the new id) or rewrites an existing one,
// with its e-mail address, in one transaction.
void SaveCustomer(TrecCustomer& customer);

// Removes the customer and its e-mail address and compacts the file. Saved documents
// keep their own copy.
void DeleteCustomer(qint64 customerId);
