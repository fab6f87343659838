/*
 * Holds the report rows and the column layout that setReport installs, and serves them in three
 * ways. Qt views use it as a flat, read-only table model. The printed report takes printedRows,
 * seven cells per row. The print service reads a feed registered under FeedNames::Reports.
 * setReport swaps rows and layout inside a model reset, so attached views reload both together.
 */
#include "reports/ReportListModel.h"

#include "data/FeedColumns.h"

ReportListModel::ReportListModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_feed(FeedNames::Reports, [this] { return rowCount(); },
             [this](int row, int column) { return printedCell(row, column); })
{
}

void ReportListModel::setReport(std::vector<ReportRow> rows, const ReportColumnLayout& columns)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_columns = columns;
    endResetModel();
}

int ReportListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: an index with a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const
{
    // All eight columns, the sort date included; hiding columns is left to the view.
    return parent.isValid() ? 0 : kReportColumnCount;
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    // The column is not range-checked here because ReportRow::cell returns an empty string for a
    // column outside 0..7.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_rows[size_t(index.row())].cell(index.column());
    // Tax1 through SalesTotal are the five amount columns, and they are right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() >= ReportCol::Tax1 && index.column() <= ReportCol::SalesTotal)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kReportColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.titles[size_t(section)];
    // Amount headers stand over their right-aligned amounts.
    if (role == Qt::TextAlignmentRole)
        return int((section >= ReportCol::Tax1 && section <= ReportCol::SalesTotal ? Qt::AlignRight : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    return {};
}

QString ReportListModel::printedCell(int row, int column) const
{
    // Hidden columns and the sort date column, index 7, which lies outside the seven shown ones,
    // come back as empty strings.
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= kReportShownColumns
        || !m_columns.shown(column))
        return QString();
    return m_rows[size_t(row)].cell(column);
}

std::vector<QStringList> ReportListModel::printedRows() const
{
    std::vector<QStringList> printed;
    printed.reserve(m_rows.size());
    for (int row = 0; row < int(m_rows.size()); ++row) {
        QStringList cells;
        // Every printed row holds exactly seven cells, hidden columns included as empty text, so
        // each cell keeps its position under the printed titles.
        for (int column = 0; column < kReportShownColumns; ++column)
            cells << printedCell(row, column);
        printed.push_back(std::move(cells));
    }
    return printed;
}
