#pragma once

#include "data/DataFeed.h"

#include <QString>
#include <QStringList>
#include <functional>

// A list's rows for the print service, read from the list's cells when it prints: the
// columns of a named feed, the feed's column i being the list's cell i.
class ListCellFeed : public DataFeed {
public:
    ListCellFeed(const QString& feedName, std::function<int()> rowCount,
                 std::function<QString(int row, int column)> cell);

    int rowCount() const override;
    QStringList columnNames() const override;
    QString value(int row, const QString& column) const override;

private:
    QStringList m_columns;
    std::function<int()> m_rowCount;
    std::function<QString(int, int)> m_cell;
};
