/*
 * Shows one year's activity marks on a month calendar beside a list of the activities in the
 * selected day, week or month, and opens rows or new activities in the activity editor. Nothing is
 * read until the first show: showEvent applies company settings, picks the start day, reads that
 * year's marks into m_marks and draws. Drawing builds the calendar from m_marks, then
 * pSelectDayInPlanner refills the list. m_rows, the tree items and the print feed are rebuilt
 * together in the same order, so a row's position in the tree is its index in m_rows. Marks are
 * re-read only on a year change, a return to today, or after the editor sets dataChanged.
 */
#include "planner/gui/TfrmPlanner.h"

#include "documents/AppState.h"
#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/Regional.h"
#include "platform/ShellServices.h"
#include "planner/gui/PlannerWindows.h"
#include "platform/gui/WidgetLook.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListPrinting.h"
#include "planner/gui/PlannerCalendarTable.h"
#include "planner/gui/TodayLabel.h"
#include "printing/gui/TmodPrintData.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Window mode written into AppState just before a print run of the list.
constexpr int kPlannerListMode = 4;
// Smallest window allowed. buildWindow opens the window 150 by 80 pixels larger, at 900 by 680.
constexpr int kMinimumWidth = 750;
constexpr int kMinimumHeight = 600;

// Heading for the selected date in the order weekday, month name, day, year. The names come from
// the regional locale, while the day and year are plain digits. For example, the 4th falling on a
// Monday reads "Monday, <month> 4, <year>".
QString DatesLine(const QDate& date)
{
    const QLocale locale = Regional::Locale();
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ")
           + locale.monthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ')
           + QString::number(date.day()) + QStringLiteral(", ") + QString::number(date.year());
}

// Short day names with Sunday first. QLocale numbers Monday 1 through Sunday 7, so day 7 is taken
// first and days 1 to 6 follow.
QStringList ShortDayNamesFromSunday()
{
    const QLocale locale = Regional::Locale();
    QStringList names{locale.dayName(7, QLocale::ShortFormat)};
    for (int day = 1; day <= 6; ++day)
        names << locale.dayName(day, QLocale::ShortFormat);
    return names;
}

} // namespace

// Only builds the widgets. Activities are read when the window is first shown.
TfrmPlanner::TfrmPlanner(AppState& state, QWidget* parent, const QDate& startDay)
    : QDialog(parent), m_state(state), m_startDay(startDay)
{
    setObjectName(QStringLiteral("frmPlanner"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    buildWindow();
    pShowFormInformation();
}

void TfrmPlanner::buildWindow()
{
    using CommandIcons::Kind;
    QToolBar* bar = CommandIcons::makeToolBar(this, QStringLiteral("tbPlanner"));
    actClose = CommandIcons::makeAction(this, QStringLiteral("actClose"), QStringLiteral("Close"), QString(), Kind::Close);
    actNewActivity = CommandIcons::makeAction(this, QStringLiteral("actNewActivity"), QStringLiteral("New Activity"),
                                              QString(), Kind::New);
    actPrintPreview = CommandIcons::makeAction(this, QStringLiteral("actPrintPreview"),
                                               QStringLiteral("Print Preview"), QString(), Kind::PrintPreview);
    actPrint = CommandIcons::makeAction(this, QStringLiteral("actPrint"), QStringLiteral("Print"), QString(), Kind::Print);
    actHelp = CommandIcons::makeAction(this, QStringLiteral("actHelp"), QStringLiteral("Help"), QString(), Kind::Help);
    for (QAction* action : {actClose, actNewActivity, actPrintPreview, actPrint, actHelp})
        bar->addAction(action);
    // Printing stays off until pAllowPrinting finds listed rows.
    actPrint->setEnabled(false);
    actPrintPreview->setEnabled(false);

    cmboPlannerType = new QComboBox(this);
    cmboPlannerType->setObjectName(QStringLiteral("cmboPlannerType"));
    // view() turns the chosen index, clamped to 0..2, into a PlannerView, so these three entries
    // must keep that order.
    cmboPlannerType->addItems({QStringLiteral("Day Planner List"), QStringLiteral("Week Planner List"),
                               QStringLiteral("Month Planner List")});
    btnActivityBack = new QPushButton(QStringLiteral("<<"), this);
    btnActivityBack->setObjectName(QStringLiteral("btnActivityBack"));
    btnActivityNext = new QPushButton(QStringLiteral(">>"), this);
    btnActivityNext->setObjectName(QStringLiteral("btnActivityNext"));
    for (QPushButton* button : {btnActivityBack, btnActivityNext}) {
        // Without auto-default, Enter inside the dialog does not press a month button that happens
        // to hold focus.
        button->setAutoDefault(false);
        button->setFixedWidth(44);
    }
    lblTodayDateDay = new TodayLabel(this);
    lblTodayDateDay->setObjectName(QStringLiteral("lblTodayDateDay"));
    lblTodayDateDay->setAlignment(Qt::AlignCenter);
    sgCalenderDay = new PlannerCalendarTable(this);
    sgCalenderDay->setObjectName(QStringLiteral("sgCalenderDay"));

    lblDayMnthYear = new QLabel(this);
    lblDayMnthYear->setObjectName(QStringLiteral("lblDayMnthYear"));
    lblDayMnthYear->setAlignment(Qt::AlignCenter);
    QFont datesFont = lblDayMnthYear->font();
    datesFont.setPixelSize(17);
    datesFont.setBold(true);
    lblDayMnthYear->setFont(datesFont);

    lvActivityEdit = new QTreeWidget(this);
    lvActivityEdit->setObjectName(QStringLiteral("lvActivityEdit"));
    lvActivityEdit->setRootIsDecorated(false);
    lvActivityEdit->setItemsExpandable(false);
    lvActivityEdit->setUniformRowHeights(true);
    lvActivityEdit->setSelectionMode(QAbstractItemView::SingleSelection);
    lvActivityEdit->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvActivityEdit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvActivityEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvActivityEdit->setSortingEnabled(false);
    lvActivityEdit->setHeaderLabels({QStringLiteral("Start Date Time"), QStringLiteral("End Date Time"),
                                     QStringLiteral("Date"), QStringLiteral("Activity Start"),
                                     QStringLiteral("Activity End"), QStringLiteral("Activity"),
                                     QStringLiteral("Notes"), QStringLiteral("Master Number"),
                                     QStringLiteral("Day of Year"), QStringLiteral("Year"),
                                     QStringLiteral("Priority"), QStringLiteral("Activity Number")});
    lvActivityEdit->header()->setSectionsMovable(false);
    lvActivityEdit->header()->setStretchLastSection(false);
    lvActivityEdit->header()->setMinimumSectionSize(0);
    // Columns that IsHiddenListColumn names stay hidden for good. pSetColumnWidths may hide or
    // show the others.
    for (int column = 0; column < PlannerList::ListColumnCount; ++column)
        lvActivityEdit->setColumnHidden(column, IsHiddenListColumn(column));
    // The filter turns Enter into opening a row and re-fits the columns when the list resizes.
    lvActivityEdit->installEventFilter(this);
    PolishList(lvActivityEdit);

    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(btnActivityBack);
    monthRow->addWidget(lblTodayDateDay, 1);
    monthRow->addWidget(btnActivityNext);

    auto* left = new QVBoxLayout;
    left->addWidget(cmboPlannerType);
    left->addLayout(monthRow);
    left->addWidget(sgCalenderDay, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(lblDayMnthYear);
    right->addWidget(lvActivityEdit, 1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->addLayout(left, 0);
    body->addLayout(right, 1);
    sgCalenderDay->setMinimumWidth(290);
    sgCalenderDay->setMaximumWidth(360);
    cmboPlannerType->setMaximumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addLayout(body, 1);
    resize(kMinimumWidth + 150, kMinimumHeight + 80);

    setTabOrder(cmboPlannerType, btnActivityBack);
    setTabOrder(btnActivityBack, lblTodayDateDay);
    setTabOrder(lblTodayDateDay, btnActivityNext);
    setTabOrder(btnActivityNext, sgCalenderDay);
    setTabOrder(sgCalenderDay, lvActivityEdit);

    connect(actClose, &QAction::triggered, this, [this] { close(); });
    connect(actNewActivity, &QAction::triggered, this, [this] { actNewActivityExecute(); });
    connect(actPrint, &QAction::triggered, this, [this] { printList(false); });
    connect(actPrintPreview, &QAction::triggered, this, [this] { printList(true); });
    connect(actHelp, &QAction::triggered, this, [] { OpenHelpFile(); });
    connect(cmboPlannerType, &QComboBox::currentIndexChanged, this, [this] {
        // Changes before the first show are ignored, including the default view that showEvent
        // sets before m_shownOnce becomes true, when no marks are read yet. Later changes rebuild
        // only the list, since the marks already cover the whole year.
        if (!m_shownOnce)
            return;
        Guarded([this] {
            lvActivityEdit->clear();
            pSHowDayPlannerActivity();
        });
        pAllowPrinting();
    });
    connect(btnActivityBack, &QPushButton::clicked, this, [this] { stepMonth(-1); });
    connect(btnActivityNext, &QPushButton::clicked, this, [this] { stepMonth(1); });
    connect(lblTodayDateDay, &TodayLabel::activated, this, [this] { returnToToday(); });
    connect(sgCalenderDay, &PlannerCalendarTable::daySelected, this, [this](int day) {
        // The calendar sends a day of the shown month, so the year and month are kept. Only the
        // list and labels are refreshed, not the calendar.
        m_selected = QDate(m_selected.year(), m_selected.month(), day);
        Guarded([this] { pSelectDayInPlanner(); });
    });
    connect(lvActivityEdit, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The clicked item's position in the tree is its index in m_rows.
        lvActivityEditClick(lvActivityEdit->indexOfTopLevelItem(item));
    });
}

void TfrmPlanner::pShowFormInformation()
{
    SetHint(actPrint, QStringLiteral("Print current activity list"));
    SetHint(actPrintPreview, QStringLiteral("Print Preview current activity list"));
    SetHint(cmboPlannerType, QStringLiteral("Select Activity list type or change planner settings"));
    SetHint(sgCalenderDay, QStringLiteral("Select a date to view or edit"));
    SetHint(lblTodayDateDay, QStringLiteral("Click to return to todays date"));
    SetHint(lvActivityEdit, QStringLiteral("Select an Activity to Edit"));
    SetHint(btnActivityBack, QStringLiteral("Previous Month"));
    SetHint(btnActivityNext, QStringLiteral("Next Month"));
}

void TfrmPlanner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up below runs on the first show only.
    if (m_shownOnce)
        return;
    // Restores the maximized state that closeEvent stored.
    if (m_state.preferences[PrefPlannerShow])
        setWindowState(windowState() | Qt::WindowMaximized);
    const CompanySettings& settings = m_state.companySettings;
    sgCalenderDay->setPaints({palette().color(QPalette::Base), ToQColor(settings.PlannerWeekendColor),
                              ToQColor(settings.PlannerActivityColor), ToQColor(settings.PlannerPriorityColor),
                              ToQColor(settings.PlannerHeaderColor)});
    // A stored default view outside 0..2 is clamped to the nearest view.
    cmboPlannerType->setCurrentIndex(qBound(0, settings.PlannerDefaultView, 2));
    // Set after the index change above, so the combo's handler ignored that change.
    m_shownOnce = true;
    // The constructor's default invalid date means the window opens on today.
    m_selected = m_startDay.isValid() ? m_startDay : Today();
    // Reading the year and drawing run as one guarded step. If it fails, done() is queued through
    // a zero timer so it runs after showEvent returns. done() hides the dialog without passing
    // through closeEvent, so the maximized preference is left unchanged.
    const bool filled = Guarded([this] {
        pSearchPlannerActivity(m_selected.year());
        pDrawCalendar();
    });
    // A planner whose activities cannot be read is not left open half filled.
    if (!filled)
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
    sgCalenderDay->setFocus();
}

void TfrmPlanner::closeEvent(QCloseEvent* event)
{
    // Kept in preferences so the next planner opens maximized or not, as this one was left.
    m_state.preferences[PrefPlannerShow] = isMaximized();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void TfrmPlanner::reject()
{
    // Escape closes as the Close command does, so the window state is kept.
    close();
}

void TfrmPlanner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The list's width follows the window, so the columns are re-fitted to the new viewport.
    pSetColumnWidths();
}

bool TfrmPlanner::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row opens it, as a click does.
    if (watched == lvActivityEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a row opens it as a click would. Returning true stops the key going further.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lvActivityEdit->currentItem()) {
            lvActivityEditClick(lvActivityEdit->indexOfTopLevelItem(lvActivityEdit->currentItem()));
            return true;
        }
    }
    // The list's own resizes re-fit the columns as well, so widths follow its viewport whatever
    // caused the change.
    if (watched == lvActivityEdit && event->type() == QEvent::Resize)
        pSetColumnWidths();
    return QDialog::eventFilter(watched, event);
}

PlannerView TfrmPlanner::view() const
{
    // Clamped like the default view, so an index of -1 for an empty combo still maps to a view.
    return PlannerView(qBound(0, cmboPlannerType->currentIndex(), 2));
}

void TfrmPlanner::pSearchPlannerActivity(int year)
{
    // Holds the marks for every day of that year. Later month and day moves within the same year
    // reuse them.
    m_marks = SearchPlannerActivity(year);
}

void TfrmPlanner::pDrawCalendar()
{
    // BuildCalendar lays out the selected month from the year's marks, with the selected day
    // passed for the calendar to show.
    sgCalenderDay->showMonth(BuildCalendar(m_selected, m_marks), ShortDayNamesFromSunday(), m_selected.day());
    pSelectDayInPlanner();
}

void TfrmPlanner::pSelectDayInPlanner()
{
    // Clears the rows along with the items, so no stale index can reach lvActivityEditClick while
    // the list is rebuilt.
    lvActivityEdit->clear();
    m_rows.clear();
    lblDayMnthYear->setText(DatesLine(m_selected));
    // The Today label is rewritten on each selection, so it follows the clock while the window
    // stays open.
    lblTodayDateDay->setText(QStringLiteral("Today: ") + Regional::FormatShortDate(Today()));
    pSHowDayPlannerActivity();
    pAllowPrinting();
}

void TfrmPlanner::pSHowDayPlannerActivity()
{
    const PlannerView shown = view();
    // ViewRange gives the span of the selected date's day, week or month, and the rows for that
    // span are listed with m_marks passed along.
    m_rows = ListActivities(ViewRange(m_selected, shown), m_marks, shown);
    // Widths are fitted to the current view before the rows are added.
    pSetColumnWidths();
    QList<QTreeWidgetItem*> items;
    items.reserve(int(m_rows.size()));
    const QBrush odd = palette().brush(QPalette::Window);
    const QBrush even = lvActivityEdit->palette().brush(QPalette::Base);
    std::vector<PlannerListFeed::Row> feedRows;
    feedRows.reserve(m_rows.size());
    for (const ActivityRow& row : m_rows) {
        const QString dateText = Regional::FormatShortDate(row.listedDay);
        // Cells follow the header order. The start and end texts appear raw in the first two
        // columns and through ListDateTimeText in the fourth and fifth.
        auto* item = new QTreeWidgetItem(QStringList{
            row.startText, row.endText, dateText, ListDateTimeText(row.start, row.startText),
            ListDateTimeText(row.end, row.endText),
            row.activity, row.note, QString::number(row.masterId), QString::number(row.dayOfYear),
            QString::number(row.year), row.priority, QString::number(row.activityId)});
        // Rows alternate, the first in the window colour.
        const QBrush& background = items.size() % 2 == 0 ? odd : even;
        // Every column is painted, hidden ones included, so a column that pSetColumnWidths shows
        // later matches its row.
        for (int column = 0; column < PlannerList::ListColumnCount; ++column)
            item->setBackground(column, background);
        items << item;
        // The print feed pairs each activity number with the date text shown in the list.
        feedRows.push_back({row.activityId, dateText});
    }
    lvActivityEdit->addTopLevelItems(items);
    // The feed takes the rows by move, with its flag set only for the day view.
    m_feed.setRows(std::move(feedRows), shown == PlannerView::Day);
}

void TfrmPlanner::pSetColumnWidths()
{
    // The viewport width excludes the frame and any vertical scroll bar, so the computed widths
    // fit without a horizontal bar.
    const int width = lvActivityEdit->viewport()->width();
    const auto widths = ListColumnWidths(view(), width);
    for (int column = 0; column < PlannerList::ListColumnCount; ++column) {
        lvActivityEdit->setColumnWidth(column, widths[column]);
        // A column that IsHiddenListColumn does not name hides when its width for this view is 0
        // and shows again once it gets a width.
        if (!IsHiddenListColumn(column))
            lvActivityEdit->setColumnHidden(column, widths[column] == 0);
    }
}

void TfrmPlanner::pAllowPrinting()
{
    // Print and Print Preview need an enabled list with at least one row.
    const bool rows = lvActivityEdit->isEnabled() && lvActivityEdit->topLevelItemCount() > 0;
    actPrint->setEnabled(rows);
    actPrintPreview->setEnabled(rows);
}

void TfrmPlanner::selectDate(const QDate& date)
{
    // An invalid date is ignored and leaves the selection as it was.
    if (!date.isValid())
        return;
    // Marks are re-read only when the year changes. Stepping from December to January reads the
    // new year, while any move within a year redraws from m_marks.
    const bool newYear = date.year() != m_selected.year();
    m_selected = date;
    Guarded([this, newYear] {
        if (newYear)
            pSearchPlannerActivity(m_selected.year());
        pDrawCalendar();
    });
}

void TfrmPlanner::stepMonth(int months)
{
    // The step is applied to the selected date, and the resulting date goes through selectDate's
    // year check.
    selectDate(StepMonth(m_selected, months));
}

void TfrmPlanner::returnToToday()
{
    // Unlike selectDate, the year's marks are always re-read, even when today lies in the year
    // already shown.
    m_selected = Today();
    Guarded([this] {
        pSearchPlannerActivity(m_selected.year());
        pDrawCalendar();
    });
}

void TfrmPlanner::lvActivityEditClick(int row)
{
    // Out-of-range indexes are ignored, including -1 for an item that is not in the list.
    if (row < 0 || row >= int(m_rows.size()))
        return;
    TrecActivityEdit activity;
    // When reading the row's record fails, no editor opens.
    if (!Guarded([&] { activity = ActivityOfRow(m_rows[row]); }))
        return;
    openEditor(activity);
}

void TfrmPlanner::actNewActivityExecute()
{
    // Starts a new record on the selected day, with an empty master id, so the editor treats it as
    // new.
    openEditor(NewActivityOn(m_selected));
}

void TfrmPlanner::openEditor(const TrecActivityEdit& activity)
{
    // dataChanged is read once ShowActivityEdit returns. When a save or delete has set it, the
    // year is re-read and the calendar and list redrawn, and the flag is cleared so the next
    // editor starts from false.
    Dispatcher::ShowActivityEdit(m_state, this, activity);
    Guarded([this] {
        if (m_state.dataChanged) {
            pSearchPlannerActivity(m_selected.year());
            pDrawCalendar();
            m_state.dataChanged = false;
        }
    });
    // The rows may have changed, so the print commands are re-checked.
    pAllowPrinting();
}

void TfrmPlanner::printList(bool preview)
{
    Guarded([this, preview] {
        // The mode is set before the print service is read and the run starts.
        m_state.windowMode = kPlannerListMode;
        // The heading data reaches the print service only when one is returned, and the run starts
        // either way.
        if (TmodPrintData* service = PrintDataService(m_state))
            service->plannerInfo = {cmboPlannerType->currentText(), lblDayMnthYear->text(),
                                    view() == PlannerView::Day};
        ListPrinting::run(m_state, preview);
    });
}
