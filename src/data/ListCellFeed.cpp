/*
 * Adapts a list's cells to DataFeed, taking column names from the feed's list.
 */
#include "data/ListCellFeed.h"

#include "data/FeedColumns.h"

ListCellFeed::ListCellFeed(const QString& feedName, std::function<int()> rowCount,
                           std::function<QString(int row, int column)> cell)
    : m_columns(FeedColumnNames(feedName)), m_rowCount(std::move(rowCount)), m_cell(std::move(cell))
{
}

int ListCellFeed::rowCount() const
{
    return m_rowCount();
}

QStringList ListCellFeed::columnNames() const
{
    return m_columns;
}

QString ListCellFeed::value(int row, const QString& column) const
{
    // A column's position in the feed is its cell index, e.g. rvstrMiddle in Invoice is cell 2; an
    // unknown name gives an empty string.
    const int index = int(m_columns.indexOf(column));
    return index < 0 ? QString() : m_cell(row, index);
}
