/*
 * Serves the planner's activity list to the printer one row at a time. The first value() call for
 * a row reads that activity back from tblPlanner, and its values are kept until another row is
 * asked for. The columns come in two sets, one for the week or month list and one for the day
 * view. Each row fills only the set its view uses, plus the note.
 */
#include "printing/ListFeeds.h"

#include "data/Database.h"
#include "printing/ReportCatalog.h"

PlannerListFeed::PlannerListFeed(std::vector<Row> rows, bool dayView)
    : m_rows(std::move(rows)), m_dayView(dayView)
{
}

void PlannerListFeed::setRows(std::vector<Row> rows, bool dayView)
{
    m_rows = std::move(rows);
    m_dayView = dayView;
    // Clears the cache so that a row number cached from the old rows is read again.
    m_cachedRow = -1;
}

int PlannerListFeed::rowCount() const
{
    return static_cast<int>(m_rows.size());
}

QStringList PlannerListFeed::columnNames() const
{
    return FeedColumnNames(FeedNames::Planner);
}

QString PlannerListFeed::value(int row, const QString& column) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    // Reading a row's columns one after another opens the database once; only the last row is
    // cached.
    if (row != m_cachedRow) {
        m_cachedValues = readRow(m_rows[row]);
        m_cachedRow = row;
    }
    return FeedValue(columnNames(), m_cachedValues, column);
}

QStringList PlannerListFeed::readRow(const Row& row) const
{
    Connection db = OpenDatabase();
    Statement& s = db.prepare(QStringLiteral(
        "SELECT strActStartDateTime,strActEndDateTime,strActivity,strActNote FROM tblPlanner WHERE intActID = ?;"));
    s.bind(1, row.activityId);
    // An activity missing from the table gives an empty list, so every column of that row reads as
    // empty.
    if (!s.next())
        return {};
    const QString start = s.columnText(0);
    const QString end = s.columnText(1);
    const QString activity = s.columnText(2);
    const QString note = s.columnText(3);
    // Week/month set first, then the day set, then the note: the feed's column order.
    if (m_dayView)
        return {QString(), QString(), QString(), QString(), start, end, activity, note};
    return {row.dateText, start, end, activity, QString(), QString(), QString(), note};
}
