#pragma once

#include "catalogs/CustomerListFeed.h"
#include "data/DataFeed.h"
#include "data/TableFeed.h"

#include <QString>
#include <QStringList>
#include <vector>

// Feeds that the list windows hand to the print service through AppState::listFeed.
// Column names are those of FeedColumnNames() in data/FeedColumns.h.

// The planner's activity list: each row is the activity number of the list row and the
// list's date column; the activity is read again from the database.
class PlannerListFeed : public DataFeed {
public:
    struct Row {
        qint64 activityId = 0;
        QString dateText;
    };

    PlannerListFeed() = default;
    PlannerListFeed(std::vector<Row> rows, bool dayView);

    void setRows(std::vector<Row> rows, bool dayView);
    int rowCount() const override;
    QStringList columnNames() const override;
    QString value(int row, const QString& column) const override;

private:
    QStringList readRow(const Row& row) const;
    std::vector<Row> m_rows;
    bool m_dayView = true;
    mutable int m_cachedRow = -1;
    mutable QStringList m_cachedValues;
};
