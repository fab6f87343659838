/*
 * Builds the flat, read-only, single-row lists of the catalog windows and wires how a row is
 * chosen. MakeCatalogList sets up the view. OnRowChosen runs a callback on a click or on Enter;
 * the Enter key is caught by an event filter owned by the view. Column widths come from a
 * classic-width function scaled to the view's font.
 */
#include "catalogs/gui/CatalogList.h"

#include "platform/gui/WidgetLook.h"
#include "catalogs/gui/CommandIcons.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>

namespace {

// Parented to the view, so the filter is deleted with it.
class EnterChoosesRow : public QObject {
public:
    EnterChoosesRow(QAbstractItemView* view, std::function<void()> choose)
        : QObject(view), m_view(view), m_choose(std::move(choose))
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QModelIndex current = m_view->currentIndex();
        // Any modifier other than the keypad flag lets the key through, so Shift+Enter and the
        // like reach the view unchanged.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || !current.isValid())
            return false;
        // The row with the focus frame is the one Enter means, even when a list that has
        // just taken the focus has not selected it yet.
        if (!m_view->selectionModel()->isSelected(current))
            m_view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Rows);
        m_choose();
        // Returning true consumes the key, so the view does not also act on Enter.
        return true;
    }

private:
    QAbstractItemView* m_view;
    std::function<void()> m_choose;
};

} // namespace

QTreeView* MakeCatalogList(QWidget* parent, const QString& objectName, QAbstractItemModel* model)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setSectionsMovable(false);
    PolishList(view);
    return view;
}

void OnRowChosen(QAbstractItemView* view, std::function<void()> choose)
{
    // The lambda keeps its own copy of `choose`; the original is then moved into the filter. A
    // click on empty space gives an invalid index and chooses nothing.
    QObject::connect(view, &QAbstractItemView::clicked, view, [choose](const QModelIndex& index) {
        if (index.isValid())
            choose();
    });
    new EnterChoosesRow(view, std::move(choose));
}

// Sum of every column's scaled width; a classic width of 0 scales to 0, so hidden columns add
// nothing.
int CatalogListWidth(const QWidget* view, int columnCount, int (*classicWidth)(int))
{
    int width = 0;
    for (int column = 0; column < columnCount; ++column)
        width += ScaledColumnWidth(view, classicWidth(column));
    return width;
}

void SizeCatalogListColumns(QTreeView* view, int columnCount, int (*classicWidth)(int))
{
    std::vector<int> widths;
    for (int column = 0; column < columnCount; ++column)
        widths.push_back(classicWidth(column) == 0 ? 0 : ScaledColumnWidth(view, classicWidth(column)));
    StretchColumns(view, widths);
}
