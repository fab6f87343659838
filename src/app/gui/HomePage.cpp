/*
 * Builds the home page: a scroll area with four sections (planner days, unpaid invoices, the
 * month's sales and tax, recently saved documents) in two columns that stack when the view is
 * narrow. The constructor only builds the widgets; refresh() gathers every figure in one guarded
 * read into m_figures, and pShowFigures then either hides all sections behind a failure label or
 * fills each one from those figures. Every list item carries its kind and value in item data
 * roles, and a click or Enter in a list goes through openEntry to the planner or the document
 * editor. After any window the page opened has closed, the page refreshes and then emits
 * windowClosed.
 */
#include "app/gui/HomePage.h"

#include "documents/AppState.h"
#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/Regional.h"
#include "app/gui/Dispatcher.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// What an entry opens, kept on its list item.
enum EntryRole { KindRole = Qt::UserRole, ValueRole, NameRole };
// NoEntry is zero, so an item with no KindRole data (an empty variant reads as 0) falls to
// openEntry's default case and opens nothing.
enum EntryKind { NoEntry = 0, DayEntry, DocumentEntry };

// The company name is used only when the full name is blank or all spaces; otherwise the untrimmed
// full name is shown.
QString Customer(const DocumentSummary& document)
{
    return document.CustFullName.trimmed().isEmpty() ? document.CustCmpnyName : document.CustFullName;
}

// Weekday name, month name and day number, in the program's regional locale rather than the system
// one.
QString LongDate(const QDate& day)
{
    return Regional::Locale().toString(day, QStringLiteral("dddd, MMMM d"));
}

// Times alone for an activity inside one day, both ends in full otherwise.
QString ActivityTimes(const ActivityRow& row)
{
    // The short form needs both ends to parse, to fall on one date, and that date to be the day
    // the row is listed under; an activity crossing midnight or listed under another day gets both
    // ends in full.
    const QDateTime start = Regional::ParseDateTime(row.startText);
    const QDateTime end = Regional::ParseDateTime(row.endText);
    if (start.isValid() && end.isValid() && start.date() == end.date() && start.date() == row.listedDay) {
        // Both ends at midnight on the same day is read as an all-day entry.
        if (start.time() == QTime(0, 0) && end.time() == QTime(0, 0))
            return QStringLiteral("All day");
        const QLocale locale = Regional::Locale();
        // The locale's short time format, so the times follow the same regional settings as the
        // dates.
        const QString format = locale.timeFormat(QLocale::ShortFormat);
        return locale.toString(start.time(), format) + QStringLiteral(" – ") + locale.toString(end.time(), format);
    }
    // Also the path for a time that did not parse: the stored texts go to ListDateTimeText as they
    // are.
    return ListDateTimeText(row.startText) + QStringLiteral(" – ") + ListDateTimeText(row.endText);
}

// Number and name are exactly what openEntry copies into the current document header before
// opening the editor.
void SetDocumentEntry(QTreeWidgetItem* item, const DocumentSummary& document)
{
    item->setData(0, KindRole, DocumentEntry);
    item->setData(0, ValueRole, document.InvNumber);
    item->setData(0, NameRole, document.InvName);
}

// Tall enough for every row, so a list never scrolls inside the page.
void FitToRows(QTreeWidget* list)
{
    // The iterator walks children too, so day headings and their activities each count as one row.
    int rows = 0;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        ++rows;
    // Rows are of uniform height (set in makeList), so the first row's hint serves for all; with
    // no rows the hint is not positive and the font height plus 4 is used.
    const int hinted = list->sizeHintForRow(0);
    const int rowHeight = hinted > 0 ? hinted : list->fontMetrics().height() + 4;
    const int header = list->isHeaderHidden() ? 0 : list->header()->sizeHint().height();
    // At least one row is kept so an empty list does not collapse; e.g. a 25-pixel header, 3 rows
    // of 20 and a 1-pixel frame give 25 + 60 + 2 + 2 = 89.
    list->setFixedHeight(header + std::max(rows, 1) * rowHeight + 2 * list->frameWidth() + 2);
}

QLabel* FigureLabel(const char* objectName, QWidget* parent)
{
    // Bold, one fifth larger than the label's font, and selectable so a figure can be copied.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QGroupBox* Section(const char* objectName, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

// Contents come only from refresh(), so until it is first called the sections show empty labels
// and lists.
HomePage::HomePage(AppState& state, QWidget* parent) : QScrollArea(parent), m_state(state)
{
    setObjectName(QStringLiteral("scrHome"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab stops at the entries, not at the page around them.
    setFocusPolicy(Qt::NoFocus);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnlHome"));

    lblHomeFailed = new QLabel(QStringLiteral("The figures could not be read."), page);
    lblHomeFailed->setObjectName(QStringLiteral("lblHomeFailed"));
    lblHomeFailed->hide();

    grpHomeDays = Section("grpHomeDays", page);
    grpHomeDays->setTitle(QStringLiteral("Planner"));
    // Column 1, the activity, takes spare width; the header is hidden because each day heading
    // spans the whole row.
    lstvwHomeDays = makeList("lstvwHomeDays", {QStringLiteral("Time"), QStringLiteral("Activity")}, 1,
                             QStringLiteral("Select a day or an activity to open the planner on that day"));
    lstvwHomeDays->setHeaderHidden(true);
    auto* daysLayout = new QVBoxLayout(grpHomeDays);
    daysLayout->addWidget(lstvwHomeDays);

    grpHomeUnpaid = Section("grpHomeUnpaid", page);
    grpHomeUnpaid->setTitle(QStringLiteral("Unpaid Invoices"));
    lblHomeUnpaidCount = FigureLabel("lblHomeUnpaidCount", grpHomeUnpaid);
    lblHomeUnpaidTotal = FigureLabel("lblHomeUnpaidTotal", grpHomeUnpaid);
    lblHomeUnpaidUnread = new QLabel(grpHomeUnpaid);
    lblHomeUnpaidUnread->setObjectName(QStringLiteral("lblHomeUnpaidUnread"));
    lblHomeUnpaidUnread->setWordWrap(true);
    lblHomeUnpaidUnread->hide();
    lstvwHomeUnpaid = makeList("lstvwHomeUnpaid",
                               {QStringLiteral("Number"), QStringLiteral("Customer"), QStringLiteral("Date"),
                                QStringLiteral("Age"), QStringLiteral("Total")},
                               1, QStringLiteral("Select an unpaid Invoice to view, edit or print"));
    // Amounts line up on the right, their heading with them.
    lstvwHomeUnpaid->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    auto* unpaidFigures = new QFormLayout;
    unpaidFigures->addRow(QStringLiteral("Invoices:"), lblHomeUnpaidCount);
    unpaidFigures->addRow(QStringLiteral("Total:"), lblHomeUnpaidTotal);
    auto* unpaidLayout = new QVBoxLayout(grpHomeUnpaid);
    unpaidLayout->addLayout(unpaidFigures);
    unpaidLayout->addWidget(lblHomeUnpaidUnread);
    // Found again by this object name in pShowUnpaid, which hides it together with the list when
    // there is no unpaid invoice.
    auto* oldest = new QLabel(QStringLiteral("Oldest:"), grpHomeUnpaid);
    oldest->setObjectName(QStringLiteral("lblHomeOldest"));
    unpaidLayout->addWidget(oldest);
    unpaidLayout->addWidget(lstvwHomeUnpaid);

    // No title here: pShowMonth sets it with the month's name on each refresh.
    grpHomeMonth = Section("grpHomeMonth", page);
    lblHomeMonthSales = FigureLabel("lblHomeMonthSales", grpHomeMonth);
    lblHomeMonthTax = FigureLabel("lblHomeMonthTax", grpHomeMonth);
    btnHomeReport = new QPushButton(QStringLiteral("View Report"), grpHomeMonth);
    btnHomeReport->setObjectName(QStringLiteral("btnHomeReport"));
    btnHomeReport->setToolTip(QStringLiteral("View the sales and tax report of this month"));
    btnHomeReport->setStatusTip(btnHomeReport->toolTip());
    // Enter opens it as Space does, outside a dialog too.
    btnHomeReport->setAutoDefault(true);
    connect(btnHomeReport, &QPushButton::clicked, this, [this] { openMonthReport(); });
    auto* monthFigures = new QFormLayout;
    monthFigures->addRow(QStringLiteral("Sales:"), lblHomeMonthSales);
    monthFigures->addRow(QStringLiteral("Tax:"), lblHomeMonthTax);
    auto* monthLayout = new QHBoxLayout(grpHomeMonth);
    monthLayout->addLayout(monthFigures, 1);
    // Aligned to the bottom so the button sits level with the last figure row.
    monthLayout->addWidget(btnHomeReport, 0, Qt::AlignBottom);

    grpHomeRecent = Section("grpHomeRecent", page);
    grpHomeRecent->setTitle(QStringLiteral("Recently Saved"));
    lstvwHomeRecent = makeList("lstvwHomeRecent",
                               {QStringLiteral("Document"), QStringLiteral("Customer"), QStringLiteral("Date"),
                                QStringLiteral("Total")},
                               1, QStringLiteral("Select a document to view, edit or print"));
    lstvwHomeRecent->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lblHomeNoRecent = new QLabel(QStringLiteral("No document has been saved yet."), grpHomeRecent);
    lblHomeNoRecent->setObjectName(QStringLiteral("lblHomeNoRecent"));
    auto* recentLayout = new QVBoxLayout(grpHomeRecent);
    recentLayout->addWidget(lstvwHomeRecent);
    recentLayout->addWidget(lblHomeNoRecent);

    auto* left = new QVBoxLayout;
    left->addWidget(grpHomeDays);
    left->addWidget(grpHomeUnpaid);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(grpHomeMonth);
    right->addWidget(grpHomeRecent);
    right->addStretch(1);
    // Kept as a member so resizeEvent can turn it between side by side and stacked.
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight);
    m_columns->addLayout(left, 1);
    m_columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblHomeFailed);
    // Each column keeps its own height; the space below goes to the page's end.
    layout->addLayout(m_columns);
    layout->addStretch(1);
    // widgetResizable lets the page follow the viewport's width, so the column layout and the
    // lists' stretch columns respond to resizing.
    setWidget(page);

    // Tab goes through the page in reading order.
    setTabOrder(lstvwHomeDays, lstvwHomeUnpaid);
    setTabOrder(lstvwHomeUnpaid, btnHomeReport);
    setTabOrder(btnHomeReport, lstvwHomeRecent);
}

// Every list is flat, read-only and single-row select, with no scroll bars because FitToRows makes
// it tall enough for all rows; only column `stretch` takes spare width, the others fit their
// contents.
QTreeWidget* HomePage::makeList(const char* objectName, const QStringList& columns, int stretch,
                                const QString& hint)
{
    auto* list = new QTreeWidget;
    list->setObjectName(QLatin1String(objectName));
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setToolTip(hint);
    list->setStatusTip(hint);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionsClickable(false);
    for (int column = 0; column < columns.size(); ++column)
        list->header()->setSectionResizeMode(column, column == stretch ? QHeaderView::Stretch
                                                                       : QHeaderView::ResizeToContents);
    list->setIndentation(12);
    // Lets eventFilter turn Enter into an open and choose the first row when focus arrives.
    list->installEventFilter(this);
    connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { openEntry(item); });
    return list;
}

// The direction is chosen before the base handler runs, e.g. a viewport 900 pixels wide keeps the
// columns side by side, one 859 wide stacks them.
void HomePage::resizeEvent(QResizeEvent* event)
{
    // Two columns of lists need about this much; below it they would clip their text.
    constexpr int twoColumnWidth = 860;
    m_columns->setDirection(viewport()->width() >= twoColumnWidth ? QBoxLayout::LeftToRight
                                                                  : QBoxLayout::TopToBottom);
    QScrollArea::resizeEvent(event);
}

bool HomePage::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QTreeWidget*>(watched);
    // Enter or Return on a list opens its current item and is consumed here, so the list does not
    // act on the key itself.
    if (list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(list->currentItem());
            return true;
        }
    }
    // Keyboard focus entering a list with no current item selects its first row, so an immediate
    // Enter opens something.
    if (list && event->type() == QEvent::FocusIn && !list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    return QScrollArea::eventFilter(watched, event);
}

void HomePage::refresh()
{
    // When Guarded reports failure, m_figures is reset to a default HomeFigures, so figures from a
    // half-finished read are not kept.
    m_readable = Guarded([this] { m_figures = GatherHomeFigures(Today()); });
    if (!m_readable)
        m_figures = HomeFigures();
    pShowFigures();
}

void HomePage::pShowFigures()
{
    // Unreadable figures show only the failure label; the section fillers are then skipped
    // entirely.
    lblHomeFailed->setVisible(!m_readable);
    for (QWidget* section : {static_cast<QWidget*>(grpHomeDays), static_cast<QWidget*>(grpHomeUnpaid),
                             static_cast<QWidget*>(grpHomeMonth), static_cast<QWidget*>(grpHomeRecent)})
        section->setVisible(m_readable);
    if (!m_readable)
        return;
    pShowDays();
    pShowUnpaid();
    pShowMonth();
    pShowRecent();
}

void HomePage::pShowDays()
{
    lstvwHomeDays->clear();
    // Headings are picked by the day's position in m_figures.days: the first is titled Today, the
    // second Tomorrow.
    static const QString headings[] = {QStringLiteral("Today"), QStringLiteral("Tomorrow")};
    for (size_t i = 0; i < m_figures.days.size(); ++i) {
        const HomeDay& day = m_figures.days[i];
        auto* heading = new QTreeWidgetItem(lstvwHomeDays);
        heading->setText(0, headings[i] + QStringLiteral(" – ") + LongDate(day.day));
        heading->setFirstColumnSpanned(true);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setData(0, KindRole, DayEntry);
        heading->setData(0, ValueRole, day.day);

        // A day without activities still gets a child row, so the day has something clickable
        // below its heading.
        if (day.activities.empty()) {
            auto* none = new QTreeWidgetItem(heading);
            none->setText(0, QStringLiteral("No activities"));
            none->setFirstColumnSpanned(true);
            // Greyed with the palette's disabled text colour to read as a placeholder.
            none->setForeground(0, lstvwHomeDays->palette().brush(QPalette::Disabled, QPalette::Text));
            none->setData(0, KindRole, DayEntry);
            none->setData(0, ValueRole, day.day);
        }
        for (const ActivityRow& row : day.activities) {
            auto* item = new QTreeWidgetItem(heading);
            item->setText(0, ActivityTimes(row));
            item->setText(1, row.activity);
            // The whole text, where the column cuts it short.
            item->setToolTip(1, row.activity);
            // Activities store their day, not themselves: opening one opens the planner on that
            // day.
            item->setData(0, KindRole, DayEntry);
            item->setData(0, ValueRole, day.day);
            // Any priority text other than "0" once trimmed, e.g. "1" or " 2 ", marks the activity
            // bold and adds a note to its tooltip.
            if (row.priority.trimmed() != QStringLiteral("0")) {
                QFont font = item->font(1);
                font.setBold(true);
                item->setFont(1, font);
                item->setToolTip(1, row.activity + QStringLiteral(" (high priority)"));
            }
        }
    }
    // Headings are opened once; makeList turned expanding off, so the user cannot close them and
    // the height FitToRows gives stays right.
    lstvwHomeDays->expandAll();
    FitToRows(lstvwHomeDays);
}

void HomePage::pShowUnpaid()
{
    const QLocale locale = Regional::Locale();
    lblHomeUnpaidCount->setText(locale.toString(m_figures.unpaidCount));
    // Cents to currency units, e.g. 123456 cents is passed on as 1234.56 and shown in the regional
    // currency format.
    lblHomeUnpaidTotal->setText(Regional::CurrencyText(double(m_figures.unpaidCents) / 100.0));
    // A total the program cannot read is not summed silently as nothing.
    lblHomeUnpaidUnread->setVisible(m_figures.unreadableTotals > 0);
    // The text is set even while hidden; e.g. 3 gives "3 totals could not be read and are not
    // included."
    lblHomeUnpaidUnread->setText(m_figures.unreadableTotals == 1
                                     ? QStringLiteral("1 total could not be read and is not included.")
                                     : QStringLiteral("%1 totals could not be read and are not included.")
                                           .arg(m_figures.unreadableTotals));

    lstvwHomeUnpaid->clear();
    for (const HomeUnpaidInvoice& entry : m_figures.oldestUnpaid) {
        auto* item = new QTreeWidgetItem(lstvwHomeUnpaid);
        item->setText(0, QString::number(entry.invoice.InvNumber));
        item->setText(1, Customer(entry.invoice));
        item->setText(2, entry.invoice.InvDate);
        // An invoice whose age is not known leaves the Age cell blank.
        item->setText(3, entry.ageDays ? AgeText(*entry.ageDays) : QString());
        item->setText(4, entry.invoice.InvTotal);
        // Each cell is aligned to the right to match its heading, set in the constructor.
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        SetDocumentEntry(item, entry.invoice);
    }
    const bool any = !m_figures.oldestUnpaid.empty();
    lstvwHomeUnpaid->setVisible(any);
    // The "Oldest:" label is hidden with the list, so an empty section shows only the count and
    // total.
    grpHomeUnpaid->findChild<QLabel*>(QStringLiteral("lblHomeOldest"))->setVisible(any);
    FitToRows(lstvwHomeUnpaid);
}

void HomePage::pShowMonth()
{
    // The title names the month the figures were gathered for, formatted in the regional locale.
    grpHomeMonth->setTitle(QStringLiteral("Sales and Tax, ")
                           + Regional::Locale().toString(m_figures.month, QStringLiteral("MMMM yyyy")));
    lblHomeMonthSales->setText(Regional::CurrencyText(m_figures.monthSales));
    lblHomeMonthTax->setText(Regional::CurrencyText(m_figures.monthTax));
}

void HomePage::pShowRecent()
{
    lstvwHomeRecent->clear();
    for (const DocumentSummary& document : m_figures.recentDocuments) {
        auto* item = new QTreeWidgetItem(lstvwHomeRecent);
        // Name and number together, e.g. "Invoice 1042" for a document named Invoice with number
        // 1042.
        item->setText(0, document.InvName + QLatin1Char(' ') + QString::number(document.InvNumber));
        item->setText(1, Customer(document));
        item->setText(2, document.InvDate);
        item->setText(3, document.InvTotal);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        SetDocumentEntry(item, document);
    }
    const bool any = !m_figures.recentDocuments.empty();
    lstvwHomeRecent->setVisible(any);
    // With nothing saved the list is hidden and the sentence shows in its place.
    lblHomeNoRecent->setVisible(!any);
    FitToRows(lstvwHomeRecent);
}

void HomePage::openEntry(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Day headings, "No activities" rows and activities all hold DayEntry with their day, so each
    // opens the planner on that day.
    switch (item->data(0, KindRole).toInt()) {
    case DayEntry:
        Dispatcher::ShowPlanner(m_state, window(), item->data(0, ValueRole).toDate());
        break;
    case DocumentEntry: {
        // Handed over as the maintenance list hands a document to the editor.
        TrecInvHeader& header = m_state.currentDocument.Header;
        // The shared state's header is the hand-over: number and name are written there before the
        // editor window opens.
        header.InvNumber = item->data(0, ValueRole).toInt();
        header.InvName = item->data(0, NameRole).toString();
        Dispatcher::ShowInvoiceEditor(m_state, window(), false);
        break;
    }
    default:
        // Unknown kinds return before afterWindow, so nothing is refreshed when no window was
        // opened.
        return;
    }
    afterWindow();
}

void HomePage::openMonthReport()
{
    // The report opens on the current month.
    Dispatcher::ShowReport(m_state, window());
    afterWindow();
}

// Run after every window the page opens, since that window may have changed what the figures show;
// the refresh comes before the signal, so anything listening sees the page already up to date.
void HomePage::afterWindow()
{
    refresh();
    emit windowClosed();
}
