/*
 * A flat list model over the rows a maintenance search returned. setRows swaps in a whole new
 * vector inside a model reset. cellText maps each Column value to a field of Maintenance::Row. The
 * static caption and width tables are indexed in Column order, so their entries must follow the
 * enum.
 */
#include "maintenance/MaintenanceListModel.h"

#include "printing/ReportCatalog.h"

MaintenanceListModel::MaintenanceListModel(QObject* parent)
    : CatalogListModel(ColumnCount, &MaintenanceListModel::columnCaption, parent)
{
}

void MaintenanceListModel::setRows(std::vector<Maintenance::Row> rows)
{
    // A full reset is used because the row count and all the contents can change at once.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString MaintenanceListModel::cellText(int row, int column) const
{
    // An out-of-range row gives an empty text instead of touching the vector.
    if (row < 0 || row >= int(m_rows.size()))
        return QString();
    const Maintenance::Row& r = m_rows[std::size_t(row)];
    switch (column) {
    case Number: return QString::number(r.Number);
    case InvoiceType: return r.InvType;
    case Customer: return r.Customer;
    case Company: return r.Company;
    case Total: return r.Total;
    case Info: return r.Info;
    default: return QString();
    }
}

int MaintenanceListModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list, so any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString MaintenanceListModel::columnCaption(int column)
{
    // The entries must stay in the order of the Column enum. An index outside 0..ColumnCount-1
    // gives an empty caption.
    static const char* const captions[] = {"Number", "Invoice Type", "Customer", "Company", "Total", "Info"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

bool MaintenanceListModel::rightAligned(int column) const
{
    return column == Number || column == Total;
}

int MaintenanceListModel::columnWidth(int column)
{
    // Pixel widths in Column order, for example index 4 (Total) is 100. Out-of-range indexes give
    // 0.
    static const int widths[] = {80, 125, 160, 160, 100, 80};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}
