#pragma once

#include <QVariant>
#include <vector>

class Connection;
class Statement;
struct CurrentDocument;

// What the data sets the benchmarks share are written with.
namespace BenchFixtures {

// Writes saved documents' rows as SaveDocument writes them, on the caller's connection and
// inside its transaction: the header from the given values (in the column order of
// tblInvHeader, the number second), then the document's sheets and frozen prices.
class DocumentRows {
public:
    explicit DocumentRows(Connection& db);
    void write(int number, const std::vector<QVariant>& header, const CurrentDocument& document);

private:
    Statement& m_header;
    Statement& m_sheet;
    Statement& m_price;
};

} // namespace BenchFixtures
