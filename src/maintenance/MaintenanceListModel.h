#pragma once

#include "catalogs/CatalogListModel.h"
#include "maintenance/MaintenanceSearch.h"
#include "data/FeedColumns.h"
#include "data/ListCellFeed.h"

#include <vector>

// The documents a maintenance search found, as the list shows them.
class MaintenanceListModel : public CatalogListModel {
    Q_OBJECT
public:
    enum Column { Number, InvoiceType, Customer, Company, Total, Info, ColumnCount };

    explicit MaintenanceListModel(QObject* parent = nullptr);

    void setRows(std::vector<Maintenance::Row> rows);
    const Maintenance::Row& row(int index) const { return m_rows.at(std::size_t(index)); }
    const std::vector<Maintenance::Row>& rows() const { return m_rows; }
    QString cellText(int row, int column) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    static QString columnCaption(int column);
    static int columnWidth(int column);

protected:
    bool rightAligned(int column) const override;

public:
    // The same rows for the document list report.
    DataFeed* feed() { return &m_feed; }

private:
    std::vector<Maintenance::Row> m_rows;
    // The document list report's rows: one per list row, the six cells left to right.
    ListCellFeed m_feed{FeedNames::InvMaintenance, [this] { return rowCount(); },
                        [this](int row, int column) { return cellText(row, column); }};
};
