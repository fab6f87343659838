#pragma once

#include <QtGlobal>
#include <algorithm>
#include <numeric>
#include <vector>

// Lists show rows in the order a scan of their table gives them: the order of their row
// ids. An index the engine may walk instead gives them in its own order, so a query that
// can use one reads each row's id beside it (`rowIds`, one per row) and the rows are put
// back in row id order. Rows that came in that order are left as they are.
template <class Row>
void PutInRowOrder(std::vector<Row>& rows, const std::vector<qint64>& rowIds)
{
    if (std::is_sorted(rowIds.begin(), rowIds.end()))
        return;
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&rowIds](std::size_t a, std::size_t b) { return rowIds[a] < rowIds[b]; });
    std::vector<Row> ordered;
    ordered.reserve(rows.size());
    for (const std::size_t index : order)
        ordered.push_back(std::move(rows[index]));
    rows = std::move(ordered);
}
