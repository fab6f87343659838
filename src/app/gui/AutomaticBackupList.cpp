/*
 * A three-column list of backup copies. showFolder rebuilds it from ListAutomaticBackups in the
 * order that function returns, since sorting is off. It keeps each copy's path on its row for
 * selectedPath.
 */
#include "app/gui/AutomaticBackupList.h"

#include "app/AutomaticBackupCopies.h"
#include "platform/Regional.h"
#include "platform/gui/WidgetLook.h"

#include <QHeaderView>

AutomaticBackupList::AutomaticBackupList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lstvwBackupCopies"));
    setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Size"), QStringLiteral("Documents")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    PolishList(this);
    // Column widths for date, size and documents, in that order.
    StretchColumns(this, {140, 100, 100});
}

void AutomaticBackupList::showFolder(const QString& folder)
{
    clear();
    for (const AutomaticBackupCopy& copy : ListAutomaticBackups(folder)) {
        // A negative count marks a copy whose documents cannot be counted; the row says so in
        // place of a number.
        const int documents = CountDocumentsIn(copy.path);
        auto* row = new QTreeWidgetItem(
            this, {Regional::FormatShortDate(copy.date),
                   Regional::Locale().formattedDataSize(copy.size, 1, QLocale::DataSizeTraditionalFormat),
                   documents < 0 ? QStringLiteral("cannot be read") : Regional::Locale().toString(documents)});
        // The full path is kept in column 0's user data, where selectedPath reads it back.
        row->setData(0, Qt::UserRole, copy.path);
        row->setToolTip(0, copy.path);
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // An empty folder leaves nothing selected, so selectedPath then returns an empty string.
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

QString AutomaticBackupList::selectedPath() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    return rows.isEmpty() ? QString() : rows.front()->data(0, Qt::UserRole).toString();
}
