#include "platform/SpreadsheetTable.h"

#include <QDate>

namespace {

constexpr int kNarrowest = 8;
constexpr int kWidest = 60;
// Enough rows to see how wide a column's values run; a long list has many alike.
constexpr std::size_t kMeasuredRows = 2000;

} // namespace

QString CellText(const QVariant& value, CellKind kind)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    switch (kind) {
    case CellKind::Integer: return QString::number(value.toLongLong());
    case CellKind::Amount: return QString::number(value.toDouble(), 'f', 2);
    case CellKind::Date: return value.toDate().toString(Qt::ISODate);
    case CellKind::Text: break;
    }
    return value.toString();
}

int ColumnWidth(const SpreadsheetTable& table, int column)
{
    const CellKind kind = table.columns.at(std::size_t(column)).kind;
    qsizetype widest = table.columns.at(std::size_t(column)).heading.size();
    const std::size_t rows = std::min(table.rows.size(), kMeasuredRows);
    for (std::size_t r = 0; r < rows; ++r) {
        // Amounts show a symbol and group separators besides the digits.
        const qsizetype length = CellText(table.rows[r].at(std::size_t(column)), kind).size();
        widest = std::max(widest, kind == CellKind::Amount ? length + length / 3 + 2 : length);
    }
    return int(std::clamp<qsizetype>(widest + 2, kNarrowest, kWidest));
}
