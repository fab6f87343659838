#pragma once

#include "data/DataFeed.h"

#include <QList>
#include <QString>
#include <QStringList>

// The customer list: the window gives the customer numbers of its rows, in list order;
// each row reads its customer again from the database (one connection per row).
class CustomerListFeed : public DataFeed {
public:
    CustomerListFeed() = default;
    explicit CustomerListFeed(QList<qint64> customerIds);

    void setCustomerIds(QList<qint64> customerIds);
    int rowCount() const override;
    QStringList columnNames() const override;
    // Raises DatabaseError when the row cannot be read and ConversionError when its
    // tax-exempt value is not a yes/no value.
    QString value(int row, const QString& column) const override;

private:
    QStringList readRow(qint64 customerId) const;
    QList<qint64> m_ids;
    mutable int m_cachedRow = -1;
    mutable QStringList m_cachedValues;
};

// The customer's tax line: "Tax Exempt", ", " and "Tax Number: " with the number,
// each part only when it applies.
QString CustomerTaxLine(bool taxExempt, const QString& taxNumber);
