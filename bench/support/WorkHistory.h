#pragma once

#include <QDate>
#include <QString>

// Years of a busy contractor's work in one database file, at two sizes that differ by ten
// times in everything: three years and thirty. Each size is built once into the build
// folder and kept there until its generator or the program's schema changes; benchmarks
// work on a copy, so what they save never reaches the kept file.
namespace WorkHistory {

struct Size {
    int documents;
    int years;
    int customers;
    int activityRows;
};

inline constexpr int kSheetsPerDocument = 5;
// A contractor's recurring invoices do not grow with the years.
inline constexpr int kRecurringInvoices = 10;
inline constexpr Size kThreeYears{10000, 3, 2000, 20000};
inline constexpr Size kThirtyYears{100000, 30, 20000, 200000};

// The size with that many documents; an unknown count is a mistake of the caller.
const Size& SizeOf(int documents);

// The day the histories end on, taken as today by the benchmarks that use them.
QDate Today();
// 1 January, `years` years before the year of Today() ends.
QDate FirstDay(const Size& size);
// Activities are planned a quarter of a year ahead.
QDate LastPlannedDay();

// The kept file of that size, built first when it is missing or out of date.
QString KeptFile(const Size& size);

// Makes the database at DatabasePath() a fresh copy of the kept file of that size,
// unless the last copy this process made there was of that size already. Returns
// whether it made a fresh copy, which lacks whatever the caller saved into the last.
bool Use(int documents);

} // namespace WorkHistory
