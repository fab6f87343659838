/*
 * Shows the price list in a modal dialog and lets the user change one item's labour and material
 * price at a time. Clicking a row fills the edit fields and locks the list. Typing enables Save
 * once both prices hold text. Saving or cancelling clears the fields, unlocks the list and reloads
 * it. The document number, fixed at construction, chooses whose prices are read and written; when
 * it is set, a save marks the shared state as changed and printing stays off. Each reload also
 * refills the print feed with the rows' shown text.
 */
#include "catalogs/gui/TfrmPriceVelmar.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "catalogs/PriceListModel.h"
#include "catalogs/PriceSheetStore.h"
#include "catalogs/gui/CatalogList.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListPrinting.h"
#include "catalogs/gui/ProgressScope.h"
#include "data/FeedColumns.h"
#include "platform/gui/TextLimit.h"
#include "platform/gui/WidgetLook.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const char* const kSaveQuestion = "Save changes to this Price Item?";

// Empty when no document editor is open; otherwise the open document's invoice number. It is read
// once, in the constructor, so a document opened later does not change the window's mode.
std::optional<int> documentNumberFor(const AppState& state)
{
    if (!state.editorOpen)
        return std::nullopt;
    return state.currentDocument.Header.InvNumber;
}

} // namespace

// The feed starts with the price sheet's column names and no rows; pQueryPriceList fills it on
// each reload.
TfrmPriceVelmar::TfrmPriceVelmar(AppState& state, QWidget* parent)
    : CatalogListDialog(parent), m_state(state), m_documentNumber(documentNumberFor(state)),
      m_model(new PriceListModel(this)), m_feed(FeedColumnNames(FeedNames::PriceSheet), {})
{
    setObjectName(QStringLiteral("frmPriceVelmar"));
    setWindowTitle(QStringLiteral("Velmar Price Sheet"));
    setModal(true);

    buildCommands();

    m_lstPrice = MakeCatalogList(this, QStringLiteral("lstPrice"), m_model);
    // Not a tab stop, but the window starts on it so the arrows and Enter choose an item.
    m_lstPrice->setFocusPolicy(Qt::ClickFocus);
    // A chosen row starts editing through lstPriceClick, which ignores the choice while the list
    // is disabled.
    OnRowChosen(m_lstPrice, [this] { lstPriceClick(); });

    auto* layout = new QVBoxLayout(this);
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarPrice"));
    bar->addAction(m_commands.close);
    bar->addSeparator();
    bar->addAction(m_commands.save);
    bar->addAction(m_commands.cancel);
    bar->addSeparator();
    bar->addAction(m_commands.printPreview);
    bar->addAction(m_commands.print);
    bar->addSeparator();
    bar->addAction(m_commands.help);
    layout->setMenuBar(bar);
    layout->addWidget(m_lstPrice, 1);
    layout->addWidget(buildEditArea());

    // The width is the list's columns plus 60, but at least 700: a 520 wide list gives 700, an 800
    // wide one gives 860.
    const int listWidth = CatalogListWidth(m_lstPrice, PriceListModel::ColumnCount, &PriceListModel::columnWidth);
    resize(qMax(700, listWidth + 60), 600);
}

void TfrmPriceVelmar::buildCommands()
{
    m_commands = MakeListEditCommands(
        this, m_state,
        {QStringLiteral("Save current Price Item to your list"), QStringLiteral("Cancel Edit of this price Item"),
         QStringLiteral("Print Preview current Price list"), QStringLiteral("Print current Price list"), QString()},
        [this] { pSavePriceItem(); }, [this] { actCancelExecute(); });
}

QWidget* TfrmPriceVelmar::buildEditArea()
{
    m_gbxEditArea = new QGroupBox(this);
    m_gbxEditArea->setObjectName(QStringLiteral("gbxEditArea"));
    QWidget* box = m_gbxEditArea;

    m_txtPriceItmDiscription = new QLineEdit(box);
    m_txtPriceItmDiscription->setObjectName(QStringLiteral("txtPriceItmDiscription"));
    // The description only shows the chosen item's name: it is read-only, holds at most 45
    // characters and is left out of the tab order.
    SetTextLimit(m_txtPriceItmDiscription, 45);
    ShowReadOnly(m_txtPriceItmDiscription);
    m_txtPriceItmDiscription->setFocusPolicy(Qt::ClickFocus);

    auto* validator = new AllowNumDecimalOnly(this);
    m_txtLaborPrice = new QLineEdit(box);
    m_txtLaborPrice->setObjectName(QStringLiteral("txtLaborPrice"));
    m_txtLaborPrice->setMaxLength(10);
    FitToLength(m_txtLaborPrice);
    m_txtLaborPrice->setValidator(validator);
    m_txtMatPrice = new QLineEdit(box);
    m_txtMatPrice->setObjectName(QStringLiteral("txtMatPrice"));
    m_txtMatPrice->setMaxLength(10);
    FitToLength(m_txtMatPrice);
    m_txtMatPrice->setValidator(validator);

    m_lblPriceItmID = new QLabel(box);
    m_lblPriceItmID->setObjectName(QStringLiteral("lblPriceItmID"));
    // Hidden; it holds the chosen item's id, which pSavePriceItem reads back with toInt, so an
    // empty label gives 0.
    m_lblPriceItmID->setVisible(false);

    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Price Item Description"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Labor Price"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Material Price"), box), 0, 2);
    grid->addWidget(m_txtPriceItmDiscription, 1, 0);
    grid->addWidget(m_txtLaborPrice, 1, 1);
    grid->addWidget(m_txtMatPrice, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    setTabOrder(m_txtLaborPrice, m_txtMatPrice);

    // Every text change, whether typed or set by code, re-evaluates Save and print. This is why
    // lstPriceClick and pClearEditArea set Save's state again after filling or clearing the
    // fields.
    for (QLineEdit* edit : {m_txtPriceItmDiscription, m_txtLaborPrice, m_txtMatPrice})
        connect(edit, &QLineEdit::textChanged, this, &TfrmPriceVelmar::pEnableSaveButton);
    return box;
}

void TfrmPriceVelmar::fillOnFirstShow()
{
    pShowFormInformation();
    m_commands.printPreview->setVisible(true);
    pClearEditArea();
}

void TfrmPriceVelmar::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Velmar Price Sheet"));
    SetHint(m_lstPrice, QStringLiteral("Select a Price Item to edit"));
    SetHint(m_txtPriceItmDiscription, QStringLiteral("Name of Price Item"));
    SetHint(m_txtLaborPrice, QStringLiteral("Enter a Labor Price"));
    SetHint(m_txtMatPrice, QStringLiteral("Enter a Material Price"));
}

void TfrmPriceVelmar::pQueryPriceList()
{
    m_model->setRows(QueryPriceList(m_documentNumber));
    // The printed list holds the rows as they are shown.
    std::vector<QStringList> printed;
    for (int row = 0; row < m_model->rowCount(); ++row)
        printed.push_back({m_model->cellText(row, PriceListModel::Description),
                           m_model->cellText(row, PriceListModel::LaborPrice),
                           m_model->cellText(row, PriceListModel::MaterialPrice)});
    m_feed.setRows(std::move(printed));
    SizeCatalogListColumns(m_lstPrice, PriceListModel::ColumnCount, &PriceListModel::columnWidth);
}

void TfrmPriceVelmar::pClearEditArea()
{
    // Returns to browsing: the list is enabled, the fields are empty and disabled, and Save and
    // Cancel are off. The list is then reloaded so a just-saved price shows, and print is judged
    // against the new row count.
    m_lstPrice->setEnabled(true);
    for (QLineEdit* edit : {m_txtPriceItmDiscription, m_txtLaborPrice, m_txtMatPrice}) {
        edit->clear();
        edit->setEnabled(false);
    }
    m_lblPriceItmID->clear();
    m_commands.save->setEnabled(false);
    m_commands.cancel->setEnabled(false);
    pQueryPriceList();
    pEnablePrintButton();
    m_lstPrice->setFocus();
}

void TfrmPriceVelmar::lstPriceClick()
{
    const QModelIndex current = m_lstPrice->currentIndex();
    // Acts only on a valid, selected row while browsing; while an item is being edited the list is
    // disabled and a click changes nothing.
    if (!current.isValid() || !m_lstPrice->isEnabled()
        || !m_lstPrice->selectionModel()->isRowSelected(current.row()))
        return;
    const int row = current.row();
    m_txtPriceItmDiscription->setText(m_model->cellText(row, PriceListModel::Description));
    // The prices come from the stored values through PriceEditText, not from the list's shown
    // cells.
    const PriceListRow& item = m_model->rows().at(std::size_t(row));
    m_txtLaborPrice->setText(PriceEditText(item.LaborPrice));
    m_txtMatPrice->setText(PriceEditText(item.MaterialPrice));
    m_lblPriceItmID->setText(m_model->cellText(row, PriceListModel::PriceItmID));

    m_lstPrice->setEnabled(false);
    for (QLineEdit* edit : {m_txtPriceItmDiscription, m_txtLaborPrice, m_txtMatPrice})
        edit->setEnabled(true);
    // Setting the three texts enabled Save through textChanged; turning it off here means a
    // freshly loaded item counts as unchanged until the user types.
    m_commands.save->setEnabled(false);
    m_commands.cancel->setEnabled(true);
    pEnablePrintButton();
    m_txtLaborPrice->setFocus();
}

void TfrmPriceVelmar::pEnableSaveButton()
{
    m_commands.save->setEnabled(!m_txtLaborPrice->text().isEmpty() && !m_txtMatPrice->text().isEmpty());
    pEnablePrintButton();
}

void TfrmPriceVelmar::pEnablePrintButton()
{
    // Printing needs the list enabled (not editing), at least one row, the window outside document
    // mode, and ListPrinting::available. So while an item is edited, both print commands are off.
    const bool canPrint = m_lstPrice->isEnabled() && m_model->rowCount() > 0 && !isDocumentMode()
                          && ListPrinting::available(m_state);
    m_commands.print->setEnabled(canPrint);
    m_commands.printPreview->setEnabled(canPrint);
}

bool TfrmPriceVelmar::pSavePriceItem()
{
    // The progress scope ends with the inner block, before the list is cleared and reloaded. If
    // SavePriceItem throws, the lines after it are skipped, so the fields keep the user's entry
    // and dataChanged is not set.
    return Guarded([this] {
        {
            ProgressScope progress(QStringLiteral("Saving Price Information..."));
            // Reached only while Save is enabled, so both price texts are non-empty here.
            SavePriceItem(m_lblPriceItmID->text().toInt(), PriceFromText(m_txtLaborPrice->text()),
                          PriceFromText(m_txtMatPrice->text()), m_documentNumber);
            if (isDocumentMode())
                m_state.dataChanged = true;
        }
        pClearEditArea();
    });
}

bool TfrmPriceVelmar::settleUnsavedChanges()
{
    // With Save off there is nothing unsaved, so this returns true without asking; otherwise it
    // returns the result of AskToSaveChanges, which is given pSavePriceItem to save with.
    return !m_commands.save->isEnabled()
           || AskToSaveChanges(QString::fromLatin1(kSaveQuestion), [this] { return pSavePriceItem(); });
}

void TfrmPriceVelmar::actCancelExecute()
{
    if (!settleUnsavedChanges())
        return;
    // A save has already cleared the edit area.
    if (!m_lstPrice->isEnabled())
        Guarded([this] { pClearEditArea(); });
    m_lstPrice->setFocus();
}
