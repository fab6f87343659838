/*
 * Supplies the customer list view from the full id list of a search, loading each row's display
 * texts lazily in blocks of kBlockRows consecutive rows through LoadCustomerListRows. Blocks are
 * kept in a map keyed by block index and are dropped all at once when kMaxBlocks are held or when
 * setCustomerIds resets the model. cellText answers the id column from the id list alone and every
 * other column from the loaded block. A failed load yields rows holding only their ids, and
 * readFailed is emitted with the message.
 */
#include "catalogs/CustomerListModel.h"

#include "catalogs/CustomerStore.h"
#include "data/DatabaseError.h"

namespace {
// Blocks kept before the cache starts afresh; far more than a screen shows.
constexpr std::size_t kMaxBlocks = 64;
} // namespace

CustomerListModel::CustomerListModel(QObject* parent)
    : CatalogListModel(ColumnCount, &CustomerListModel::columnCaption, parent)
{
}

void CustomerListModel::setCustomerIds(std::vector<qint64> ids)
{
    // The blocks must be cleared inside the reset, because a block index names positions in the
    // old id list.
    beginResetModel();
    m_ids = std::move(ids);
    m_blocks.clear();
    endResetModel();
}

const std::vector<CustomerListRow>& CustomerListModel::block(int blockIndex) const
{
    const auto found = m_blocks.find(blockIndex);
    if (found != m_blocks.end())
        return found->second;
    // The whole cache goes at once rather than one block; 64 blocks of 128 rows hold 8192 rows. A
    // reference from block() or row() stays valid only until a later call loads a block.
    if (m_blocks.size() >= kMaxBlocks)
        m_blocks.clear();

    // Example: with 300 ids, block 2 starts at 256 and last is min(300, 384) = 300, so the block
    // holds 44 rows.
    const std::size_t first = std::size_t(blockIndex) * kBlockRows;
    const std::size_t last = std::min(m_ids.size(), first + kBlockRows);
    const std::vector<qint64> ids(m_ids.begin() + std::ptrdiff_t(first), m_ids.begin() + std::ptrdiff_t(last));
    std::vector<CustomerListRow> rows;
    try {
        // One row comes back per id, in the given order, so entry i of the block is list row first
        // + i.
        rows = LoadCustomerListRows(ids);
    } catch (const VelmarError& error) {
        // A view paints from here and cannot take an exception; the rows show their ids only.
        rows.resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            rows[i].CustomerID = ids[i];
        // The failed block is still cached below, so the read is not tried again until the cache
        // is cleared.
        emit readFailed(error.text());
    }
    return m_blocks.emplace(blockIndex, std::move(rows)).first->second;
}

const CustomerListRow& CustomerListModel::row(int index) const
{
    // Unlike cellText, this throws for an index outside the list. Example: index 300 reads block
    // 2, entry 44.
    if (index < 0 || index >= int(m_ids.size()))
        throw std::out_of_range("customer list row");
    return block(index / kBlockRows).at(std::size_t(index % kBlockRows));
}

QString CustomerListModel::cellText(int index, int column) const
{
    if (index < 0 || index >= int(m_ids.size()))
        return {};
    // The id column never loads a block.
    if (column == CustId)
        return QString::number(m_ids[std::size_t(index)]);
    const CustomerListRow& r = row(index);
    switch (column) {
    case Company: return r.Company;
    case CustomerName: return r.FullName;
    case Address: return r.Address;
    case CityStateZip: return r.CityStateZip;
    case PhoneNumber: return r.MainPhone;
    case Email: return r.Email;
    default: return {};
    }
}

int CustomerListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_ids.size());
}

QString CustomerListModel::columnCaption(int column)
{
    // Captions are indexed by Column and must follow the enum's order.
    static const char* const captions[] = {"Cust ID", "Company", "Customer Name", "Address",
                                           "City, State Zip", "Phone Number", "E-mail"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

int CustomerListModel::columnWidth(int column)
{
    // Indexed by Column, like the captions.
    static const int widths[] = {0, 150, 140, 150, 150, 120, 180};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}
