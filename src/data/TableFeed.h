#pragma once

#include "data/DataFeed.h"

#include <QString>
#include <QStringList>
#include <vector>

// Rows of text held as they are shown: the price sheet, the sales and tax report and the
// document list print their list cells as displayed.
class TableFeed : public DataFeed {
public:
    TableFeed() = default;
    TableFeed(QStringList columns, std::vector<QStringList> rows);

    void setRows(std::vector<QStringList> rows) { m_rows = std::move(rows); }
    int rowCount() const override;
    QStringList columnNames() const override;
    QString value(int row, const QString& column) const override;

private:
    QStringList m_columns;
    std::vector<QStringList> m_rows;
};
