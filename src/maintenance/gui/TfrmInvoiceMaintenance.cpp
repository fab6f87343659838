/*
 * A modal dialog finds saved documents by maintenance type, search type and optional text, and
 * acts on the row the user picks. Every change of the combos or the text reruns the search through
 * Guarded and refills the list model. A chosen row's number and name are written into the current
 * document's header in AppState. The dialog then either calls the editor opener or asks for
 * confirmation and runs Maintenance::PerformAction, and searches again afterwards. The combos are
 * filled only on the first show, with their signals blocked, so each search runs once per change.
 */
#include "maintenance/gui/TfrmInvoiceMaintenance.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/ShellServices.h"
#include "documents/gui/DocumentWindows.h"
#include "platform/gui/TfrmSaving.h"
#include "catalogs/ScopedListFeed.h"
#include "catalogs/gui/CatalogList.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListExport.h"
#include "catalogs/gui/ListPrinting.h"
#include "maintenance/MaintenanceActions.h"
#include "maintenance/MaintenanceExport.h"
#include "maintenance/MaintenanceListModel.h"
#include "maintenance/MaintenanceSearch.h"
#include "platform/gui/TextLimit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Window mode restored before printing and after acting on a row.
constexpr int kDocumentListMode = 8;
// Maximum number of characters in the search text.
constexpr int kSearchTextLength = 30;

// Non-editable, so a combo's current index is always one of the items added, matching the type or
// search numbers.
QComboBox* dropDown(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->setMaxVisibleItems(14);
    return combo;
}

// Hides the busy window of a save however the save ends.
struct ProgressHider {
    ~ProgressHider() { HideProgress(); }
};

} // namespace

TfrmInvoiceMaintenance::TfrmInvoiceMaintenance(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_model(new MaintenanceListModel(this))
{
    setObjectName(QStringLiteral("frmInvoiceMaintenance"));
    setWindowTitle(QStringLiteral("Invoice Maintenance"));
    setModal(true);
    // Built from the state and the model's feed, and kept for as long as the dialog lives.
    m_feedInUse = std::make_unique<ScopedListFeed>(m_state, m_model->feed());
    // Default opener; setEditorOpener can replace it before a row is chosen.
    m_openEditor = [this] { Dispatcher::ShowInvoiceEditor(m_state, this, false); };

    buildCommands();
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarInvMaintenance"));
    bar->addAction(m_actClose);
    bar->addSeparator();
    bar->addAction(m_actPrintPreview);
    bar->addAction(m_actPrint);
    bar->addAction(m_actExport);
    bar->addSeparator();
    bar->addAction(m_actHelp);

    m_cmboInvMaintenanceType = dropDown(this, "cmboInvMaintenanceType");
    m_cmboInvSearch = dropDown(this, "cmboInvSearch");
    m_txtInvSearch = new QLineEdit(this);
    m_txtInvSearch->setObjectName(QStringLiteral("txtInvSearch"));
    SetTextLimit(m_txtInvSearch, kSearchTextLength);
    m_lstvwInvMaintenance = MakeCatalogList(this, QStringLiteral("lstvwInvMaintenance"), m_model);

    auto* typeLabel = new QLabel(QStringLiteral("Maintenance Type: "), this);
    typeLabel->setObjectName(QStringLiteral("lblInvMaintenanceType"));
    typeLabel->setBuddy(m_cmboInvMaintenanceType);
    auto* searchLabel = new QLabel(QStringLiteral("Search By: "), this);
    searchLabel->setObjectName(QStringLiteral("lblInvSearch"));
    searchLabel->setBuddy(m_cmboInvSearch);
    auto* textLabel = new QLabel(QStringLiteral("Search For: "), this);
    textLabel->setObjectName(QStringLiteral("lblInvSearchFor"));
    textLabel->setBuddy(m_txtInvSearch);

    auto* choices = new QGridLayout;
    choices->addWidget(typeLabel, 0, 0, Qt::AlignRight);
    choices->addWidget(m_cmboInvMaintenanceType, 0, 1);
    choices->addWidget(searchLabel, 1, 0, Qt::AlignRight);
    choices->addWidget(m_cmboInvSearch, 1, 1);
    choices->addWidget(textLabel, 2, 0, Qt::AlignRight);
    choices->addWidget(m_txtInvSearch, 2, 1);
    choices->setColumnStretch(2, 1);
    m_cmboInvMaintenanceType->setMinimumWidth(320);
    m_cmboInvSearch->setMinimumWidth(320);
    m_txtInvSearch->setMinimumWidth(320);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(choices);
    layout->addWidget(m_lstvwInvMaintenance, 1);

    setTabOrder(m_cmboInvMaintenanceType, m_cmboInvSearch);
    setTabOrder(m_cmboInvSearch, m_txtInvSearch);
    setTabOrder(m_txtInvSearch, m_lstvwInvMaintenance);

    // A type change refills the search combo before searching, so the search always sees the
    // search types of the current maintenance type.
    connect(m_cmboInvMaintenanceType, &QComboBox::currentIndexChanged, this,
            &TfrmInvoiceMaintenance::cmboInvMaintenanceTypeChange);
    connect(m_cmboInvSearch, &QComboBox::currentIndexChanged, this, &TfrmInvoiceMaintenance::cmboInvSearchChange);
    connect(m_txtInvSearch, &QLineEdit::textChanged, this, &TfrmInvoiceMaintenance::txtInvSearchChange);
    OnRowChosen(m_lstvwInvMaintenance, [this] { lstvwInvMaintenanceClick(); });

    // The dialog is wide enough for every list column plus 60 pixels, and at least 760; for
    // example, a 800-pixel list gives a width of 860.
    const int listWidth = CatalogListWidth(m_lstvwInvMaintenance, MaintenanceListModel::ColumnCount,
                                           &MaintenanceListModel::columnWidth);
    resize(qMax(760, listWidth + 60), 560);
}

TfrmInvoiceMaintenance::~TfrmInvoiceMaintenance() = default;

void TfrmInvoiceMaintenance::setEditorOpener(std::function<void()> openEditor)
{
    m_openEditor = std::move(openEditor);
}

void TfrmInvoiceMaintenance::buildCommands()
{
    using CommandIcons::Kind;
    using CommandIcons::makeAction;
    m_actClose = makeAction(this, QStringLiteral("actClose"), QStringLiteral("Close"), QStringLiteral("Close"),
                            Kind::Close);
    m_actPrintPreview = makeAction(this, QStringLiteral("actPrintPreview"), QStringLiteral("Print Preview"),
                                   QString(), Kind::PrintPreview);
    m_actPrint = makeAction(this, QStringLiteral("actPrint"), QStringLiteral("Print"), QString(), Kind::Print);
    m_actHelp = makeAction(this, QStringLiteral("actHelp"), QStringLiteral("Help"), QStringLiteral("Open Help"),
                           Kind::Help);
    connect(m_actClose, &QAction::triggered, this, &QWidget::close);
    connect(m_actPrintPreview, &QAction::triggered, this, [this] { printList(true); });
    connect(m_actPrint, &QAction::triggered, this, [this] { printList(false); });
    m_actExport = ListExport::makeAction(this);
    connect(m_actExport, &QAction::triggered, this, [this] {
        ListExport::run(QStringLiteral("Invoice List"), [this] { return Maintenance::DocumentListTable(m_model->rows()); });
    });
    connect(m_actHelp, &QAction::triggered, this, [] { OpenHelpFile(); });
}

void TfrmInvoiceMaintenance::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows keep the current choices and rows.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    pShowFormInformation();
    // Stays disabled until a text search is chosen; pQuerySavedInvoices enables it.
    m_txtInvSearch->setEnabled(false);
    {
        // Blocked so that filling the combo does not start a search before the search combo has
        // items.
        const QSignalBlocker blocker(m_cmboInvMaintenanceType);
        m_cmboInvMaintenanceType->clear();
        m_cmboInvMaintenanceType->addItems(Maintenance::TypeNames());
        m_cmboInvMaintenanceType->setCurrentIndex(0);
    }
    pSetComboSearchItems();
    // The first search runs with type 0 and search type 0.
    searchGuarded();
    m_actPrintPreview->setVisible(true);
}

void TfrmInvoiceMaintenance::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Invoice Maintenance"));
    SetHint(m_cmboInvMaintenanceType, QStringLiteral("Select Maintenance Type"));
    SetHint(m_cmboInvSearch, QStringLiteral("Select Search Type"));
    SetHint(m_txtInvSearch, QStringLiteral("Enter information to search for"));
    SetHint(m_lstvwInvMaintenance, Maintenance::ListHint(m_cmboInvMaintenanceType->currentIndex()));
}

// Signals stay blocked while refilling, so clearing and re-adding items does not search at each
// step. The caller searches afterwards.
void TfrmInvoiceMaintenance::pSetComboSearchItems()
{
    const int type = m_cmboInvMaintenanceType->currentIndex();
    const QSignalBlocker blocker(m_cmboInvSearch);
    m_cmboInvSearch->clear();
    m_cmboInvSearch->addItems(Maintenance::SearchTypeNames(type));
    SetHint(m_lstvwInvMaintenance, Maintenance::ListHint(type));
    m_cmboInvSearch->setCurrentIndex(0);
}

void TfrmInvoiceMaintenance::pQuerySavedInvoices()
{
    const int type = m_cmboInvMaintenanceType->currentIndex();
    const int search = m_cmboInvSearch->currentIndex();
    if (Maintenance::IsTextSearch(type, search)) {
        m_txtInvSearch->setEnabled(true);
        m_txtInvSearch->setFocus();
    } else {
        if (!m_txtInvSearch->text().isEmpty()) {
            // Blocked so that clearing does not fire textChanged and start a second search.
            const QSignalBlocker blocker(m_txtInvSearch);
            m_txtInvSearch->clear();
        }
        m_txtInvSearch->setEnabled(false);
        m_lstvwInvMaintenance->setFocus();
    }
    // An empty list first: a search that fails shows no stale rows to act on.
    m_model->setRows({});
    pShowPrintButton();
    // For non-text searches the text was just cleared, so an empty string is passed.
    m_model->setRows(Maintenance::QuerySavedInvoices(type, search, m_txtInvSearch->text()));
    SizeCatalogListColumns(m_lstvwInvMaintenance, MaintenanceListModel::ColumnCount,
                           &MaintenanceListModel::columnWidth);
    // Called again because the button states depend on the row count just set.
    pShowPrintButton();
}

void TfrmInvoiceMaintenance::searchGuarded()
{
    // Every search the dialog starts itself runs inside Guarded.
    Guarded([this] { pQuerySavedInvoices(); });
}

void TfrmInvoiceMaintenance::pShowPrintButton()
{
    // Printing needs rows and ListPrinting::available; export needs only rows.
    const bool rows = m_model->rowCount() > 0 && ListPrinting::available(m_state);
    m_actPrint->setEnabled(rows);
    m_actPrintPreview->setEnabled(rows);
    m_actExport->setEnabled(m_model->rowCount() > 0);
}

void TfrmInvoiceMaintenance::cmboInvMaintenanceTypeChange()
{
    pSetComboSearchItems();
    searchGuarded();
}

void TfrmInvoiceMaintenance::cmboInvSearchChange()
{
    {
        // Cleared silently, so the new search type is searched once with empty text rather than
        // twice.
        const QSignalBlocker blocker(m_txtInvSearch);
        m_txtInvSearch->clear();
    }
    searchGuarded();
}

void TfrmInvoiceMaintenance::txtInvSearchChange()
{
    searchGuarded();
}

void TfrmInvoiceMaintenance::printList(bool preview)
{
    // The dispatcher set the document list mode; an editor opened from here changed it.
    m_state.windowMode = kDocumentListMode;
    Guarded([this, preview] { ListPrinting::run(m_state, preview); });
}

void TfrmInvoiceMaintenance::lstvwInvMaintenanceClick()
{
    const QModelIndex current = m_lstvwInvMaintenance->currentIndex();
    // Ignored when no row is current or the current row is not selected, for example after a click
    // that leaves the selection empty.
    if (!current.isValid() || !m_lstvwInvMaintenance->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return;
    actOnRow(current.row());
    // Reset after acting, since the editor or the action may leave another mode behind.
    m_state.windowMode = kDocumentListMode;
}

void TfrmInvoiceMaintenance::actOnRow(int row)
{
    // Header number and name are set before either branch, because both the editor opener and the
    // performed action read the document from the current header.
    const int type = m_cmboInvMaintenanceType->currentIndex();
    const Maintenance::Row found = m_model->row(row);
    TrecInvHeader& header = m_state.currentDocument.Header;
    header.InvNumber = found.Number;
    header.InvName = found.InvType;

    if (Maintenance::OpensEditor(type)) {
        // Without an opener the click does nothing, and no new search is run.
        if (!m_openEditor)
            return;
        m_openEditor();
        // Searches again after the editor returns, so edits show in the list.
        searchGuarded();
        return;
    }

    const QString label = Maintenance::DocumentLabel(found.InvType, found.Number);
    // Anything but Yes leaves the document untouched and the list as it was.
    if (AskYesNoCancel(Maintenance::Confirmation(type, label)) != PromptAnswer::Yes)
        return;
    Guarded([&] {
        // Inside the guarded call, so the busy window is hidden even when PerformAction throws.
        const ProgressHider hider;
        Maintenance::PerformAction(type, found.Number, m_state.currentDocument, m_state.companySettings,
                                   {[](const QString& caption) { ShowProgress(caption); }});
    });
    // Also after a failed statement: the list shows what is stored.
    searchGuarded();
}
