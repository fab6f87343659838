/*
 * Serves fixed rows of display text to DataFeed readers by row index and column name; a row
 * outside the range gives an empty text.
 */
#include "data/TableFeed.h"

TableFeed::TableFeed(QStringList columns, std::vector<QStringList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int TableFeed::rowCount() const
{
    return static_cast<int>(m_rows.size());
}

QStringList TableFeed::columnNames() const
{
    return m_columns;
}

QString TableFeed::value(int row, const QString& column) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    return FeedValue(m_columns, m_rows[row], column);
}
