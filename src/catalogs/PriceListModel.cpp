/*
 * Table model for the price sheet list: it holds rows from QueryPriceList and shows them as six
 * columns. setRows replaces the rows in one model reset. cellText gives each cell's text. The
 * static column caption and width functions index fixed arrays in the order of the column enum.
 */
#include "catalogs/PriceListModel.h"

#include "platform/Regional.h"

PriceListModel::PriceListModel(QObject* parent)
    : CatalogListModel(ColumnCount, &PriceListModel::columnCaption, parent)
{
}

void PriceListModel::setRows(std::vector<PriceListRow> rows)
{
    // The reset brackets the swap, so attached views drop every index into the old rows before the
    // vector changes.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString PriceListModel::cellText(int row, int column) const
{
    // A row outside the list yields empty text instead of reading past the vector.
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    const PriceListRow& r = m_rows[std::size_t(row)];
    switch (column) {
    case Description: return r.Description;
    // Price columns show the stored number formatted as currency; the LabPrice and MatPrice
    // columns below show the database's own text of the same values.
    case LaborPrice: return Regional::CurrencyText(r.LaborPrice);
    case MaterialPrice: return Regional::CurrencyText(r.MaterialPrice);
    case LabPrice: return r.LaborText;
    case MatPrice: return r.MaterialText;
    case PriceItmID: return QString::number(r.ItemNumber);
    default: return {};
    }
}

int PriceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool PriceListModel::rightAligned(int column) const
{
    // Only the two currency columns are right-aligned.
    return column == LaborPrice || column == MaterialPrice;
}

QString PriceListModel::columnCaption(int column)
{
    // Entries follow the column enum order, so adding or reordering a column means changing this
    // array, and the widths below, to match.
    static const char* const captions[] = {"Description", "Labor Price", "Material Price",
                                           "LabPrice",    "MatPrice",    "PriceItmID"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

int PriceListModel::columnWidth(int column)
{
    // The last three columns get width 0; only Description and the two currency columns have a
    // width.
    static const int widths[] = {345, 130, 130, 0, 0, 0};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}
