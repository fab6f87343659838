/*
 * Runs the modal customer maintenance dialog, where a stacked widget holds a searchable list page
 * and an edit page, and the toolbar actions move between them. pReturnToList clears the edit
 * fields, resets the search to all customers and re-queries the list. Choosing a row loads that
 * customer into the fields through showCustomer, and save and delete go through the store and then
 * back to the list. Each field change re-evaluates the save action, whose enabled state is the
 * only unsaved-changes flag that settleUnsavedChanges checks before a cancel. When m_picker is
 * set, choosing a row copies the customer into the current document's header and closes the dialog
 * instead.
 */
#include "catalogs/gui/TfrmCustomer.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "catalogs/CustomerListModel.h"
#include "catalogs/CustomerPick.h"
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/CatalogList.h"
#include "catalogs/CustomerExport.h"
#include "catalogs/CustomerImport.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListExport.h"
#include "catalogs/gui/ListPrinting.h"
#include "catalogs/gui/TfrmCustomerImport.h"
#include "platform/CsvFile.h"
#include "catalogs/gui/PlainTextLimit.h"
#include "catalogs/gui/ProgressScope.h"
#include "platform/gui/TextLimit.h"
#include "platform/gui/WidgetLook.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Used as the group box title whenever pReturnToList runs; kNewCaption and kEditCaption replace it
// when the edit page opens for a new or an existing customer.
const char* const kListAreaCaption = "Customer Information Work Area";
const char* const kNewCaption = "New Customer Information";
const char* const kEditCaption = "Edit Customer Information";
// Asked by settleUnsavedChanges, and only while the save action is enabled.
const char* const kSaveQuestion = "Save changes to this customer?";

// Builds a named line edit with its length cap and hover hint; every single-line field on both
// pages comes from here.
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    SetTextLimit(edit, maxLength);
    SetHint(edit, QString::fromUtf8(hint));
    return edit;
}

// Sets the field as the label's buddy, so a mnemonic in the label text would move focus to that
// field.
QLabel* caption(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// m_picker is fixed from state.editorOpen here. While it is set, a chosen row fills the open
// document and closes the dialog, and print, export and import stay off.
TfrmCustomer::TfrmCustomer(AppState& state, QWidget* parent)
    : CatalogListDialog(parent), m_state(state), m_picker(state.editorOpen),
      m_model(new CustomerListModel(this))
{
    setObjectName(QStringLiteral("frmCustomer"));
    setWindowTitle(QStringLiteral("Customer Maintenance"));
    setModal(true);

    // Actions are built first because the toolbar below adds them.
    buildCommands();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pgctrlCustomer"));
    m_listPage = buildListPage();
    m_editPage = buildEditPage();
    // The list page is added first, so it is shown until a row is chosen or New is pressed.
    m_pages->addWidget(m_listPage);
    m_pages->addWidget(m_editPage);

    auto* layout = new QVBoxLayout(this);
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarCustomer"));
    bar->addAction(m_commands.close);
    bar->addSeparator();
    bar->addAction(m_actNewCustomer);
    bar->addAction(m_actImport);
    bar->addSeparator();
    bar->addAction(m_commands.save);
    bar->addAction(m_commands.cancel);
    bar->addAction(m_actDelete);
    bar->addSeparator();
    bar->addAction(m_commands.printPreview);
    bar->addAction(m_commands.print);
    bar->addAction(m_actExport);
    bar->addSeparator();
    bar->addAction(m_commands.help);
    layout->setMenuBar(bar);
    layout->addWidget(m_pages);

    // Width of all list columns from the model's widths. For example, 900 gives max(840, 960) =
    // 960 wide, while a 600 list keeps the 840 floor.
    const int listWidth = CatalogListWidth(m_lstvCustomers, CustomerListModel::ColumnCount,
                                           &CustomerListModel::columnWidth);
    resize(qMax(840, listWidth + 60), 600);
}

void TfrmCustomer::buildCommands()
{
    using CommandIcons::Kind;
    using CommandIcons::makeAction;
    // Save and cancel call pSaveCustomer and actCancelExecute; the five strings are the hints for
    // save, cancel, print preview, print and help, in that order.
    m_commands = MakeListEditCommands(
        this, m_state,
        {QStringLiteral("Save changes to current Customer"), QStringLiteral("Cancel and return to main Customer list"),
         QStringLiteral("Print Preview customer list"), QStringLiteral("Print customer list"), QStringLiteral("Open Help")},
        [this] { pSaveCustomer(); }, [this] { actCancelExecute(); });
    m_actNewCustomer = makeAction(this, QStringLiteral("actNewCustomer"), QStringLiteral("New Customer"),
                                  QStringLiteral("Add a new Customer"), Kind::New);
    m_actDelete = makeAction(this, QStringLiteral("actDelete"), QStringLiteral("Delete"),
                             QStringLiteral("Delete current Customer"), Kind::Delete);
    m_actImport = makeAction(this, QStringLiteral("actImport"), QStringLiteral("Import\u2026"),
                             QStringLiteral("Import customers from a CSV file"), Kind::Import);
    m_actExport = ListExport::makeAction(this);
    connect(m_actNewCustomer, &QAction::triggered, this, &TfrmCustomer::actNewCustomerExecute);
    connect(m_actImport, &QAction::triggered, this, &TfrmCustomer::actImportExecute);
    // The table is built when export runs, from the ids the list holds at that moment, so it
    // follows the current search.
    connect(m_actExport, &QAction::triggered, this, [this] {
        ListExport::run(QStringLiteral("Customer List"), [this] { return CustomerListTable(m_model->customerIds()); });
    });
    connect(m_actDelete, &QAction::triggered, this, &TfrmCustomer::actDeleteExecute);
}

QWidget* TfrmCustomer::buildListPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbsheetListArea"));

    m_cmboCustSearch = new QComboBox(page);
    m_cmboCustSearch->setObjectName(QStringLiteral("cmboCustSearch"));
    // Item order must match the CustomerSearch values, because the current index is cast straight
    // to that enum in several methods.
    m_cmboCustSearch->addItems(CustomerSearchNames());
    m_cmboCustSearch->setMaxVisibleItems(14);
    m_cmboCustSearch->setMinimumWidth(180);
    // Up to 30 characters; the box is disabled until a search mode that uses text is chosen (see
    // pReturnToList and pEnablePrintButton).
    m_txtCustSearch = lineEdit(page, "txtCustSearch", 30, "");
    m_txtCustSearch->setMinimumWidth(240);

    m_lstvCustomers = MakeCatalogList(page, QStringLiteral("lstvCustomers"), m_model);
    // The message is queued with a zero-delay timer, so ShowError runs from the event loop and not
    // inside the model call that failed.
    connect(m_model, &CustomerListModel::readFailed, this, [](const QString& message) {
        // Shown once the view has finished painting.
        QTimer::singleShot(0, [message] { ShowError(message); });
    });

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(caption(page, "Search By: ", m_cmboCustSearch));
    searchRow->addWidget(m_cmboCustSearch);
    searchRow->addSpacing(20);
    searchRow->addWidget(caption(page, "Search For: ", m_txtCustSearch));
    searchRow->addWidget(m_txtCustSearch);
    searchRow->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(m_lstvCustomers, 1);

    // Both search controls re-query on change; setSearchText blocks the text box's signal, so
    // clearing it from code does not start a second query.
    connect(m_cmboCustSearch, &QComboBox::currentIndexChanged, this, &TfrmCustomer::cmboCustSearchChange);
    connect(m_txtCustSearch, &QLineEdit::textChanged, this, &TfrmCustomer::txtCustSearchChange);
    // Row activation is ignored while the edit page is up, so the list cannot replace a customer
    // being edited.
    OnRowChosen(m_lstvCustomers, [this] {
        if (!editPageShown())
            lstvCustomersClick();
    });
    return page;
}

QWidget* TfrmCustomer::buildEditPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbsheetEditArea"));
    m_gbxCustomer = new QGroupBox(QString::fromLatin1(kListAreaCaption), page);
    m_gbxCustomer->setObjectName(QStringLiteral("gbxCustomer"));
    QWidget* box = m_gbxCustomer;

    // 32767 is QLineEdit's default maximum length, so the id box has no tighter cap. It is
    // read-only, takes focus only on a click, and is left out of the tab chain below.
    m_txtCustId = lineEdit(box, "txtCustId", 32767, "Computer generated number – Cannot be changed");
    ShowReadOnly(m_txtCustId);
    m_txtCustId->setFocusPolicy(Qt::ClickFocus);
    m_txtCustCmpnyName = lineEdit(box, "txtCustCmpnyName", 35, "Enter Customers Company Name");
    m_txtCustFrstName = lineEdit(box, "txtCustFrstName", 20, "Enter Customer First Name");
    m_txtCustLstName = lineEdit(box, "txtCustLstName", 20, "Enter Customer Last Name");
    m_txtCustAddress = lineEdit(box, "txtCustAddress", 40, "Enter Customer Address");
    m_txtCustCity = lineEdit(box, "txtCustCity", 25, "Enter Customer City");
    m_txtCustState = lineEdit(box, "txtCustState", 25, "Enter Customer State");
    m_txtCustZipCode = lineEdit(box, "txtCustZipCode", 16, "Enter Customer Zip Code");
    m_txtCustMainPhone = lineEdit(box, "txtCustMainPhone", 25, "Enter Customer Main Phone Number");
    m_txtCustExtraPhone1Name = lineEdit(box, "txtCustExtraPhone1Name", 12, "Enter Customer Extra Phone Name");
    m_txtCustExtraPhone1 = lineEdit(box, "txtCustExtraPhone1", 25, "Enter Customer Extra Phone Number");
    m_txtCustExtraPhone2Name = lineEdit(box, "txtCustExtraPhone2Name", 12, "Enter Customer Extra Phone Name");
    m_txtCustExtraPhone2 = lineEdit(box, "txtCustExtraPhone2", 25, "Enter Customer Extra Phone Number");
    m_txtCustTaxExemptNumber = lineEdit(box, "txtCustTaxExemptNumber", 20, "Enter Customer Tax Exempt Number");

    m_ckbxTaxExempt = new QCheckBox(QStringLiteral("Tax Exempt"), box);
    m_ckbxTaxExempt->setObjectName(QStringLiteral("ckbxTaxExempt"));
    SetHint(m_ckbxTaxExempt, QStringLiteral("Check if Customer is Tax Exempt"));

    m_cmbPaymentTerms = new QComboBox(box);
    m_cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    // Editable with NoInsert: a typed term is kept as the customer's text but never added to the
    // drop-down, which only fillPaymentTerms fills.
    m_cmbPaymentTerms->setEditable(true);
    m_cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    SetTextLimit(m_cmbPaymentTerms->lineEdit(), 25);
    SetHint(m_cmbPaymentTerms, QStringLiteral("Select oe Enter Payment Terms for this Customer"));

    m_SpinEditCustDiscount = new QSpinBox(box);
    m_SpinEditCustDiscount->setObjectName(QStringLiteral("SpinEditCustDiscount"));
    // 0 to 100 matches a whole-number discount percent.
    m_SpinEditCustDiscount->setRange(0, 100);
    // Changed by its arrows only.
    m_SpinEditCustDiscount->findChild<QLineEdit*>()->setReadOnly(true);
    SetHint(m_SpinEditCustDiscount, QStringLiteral("Enter Customer Discount Percent"));

    m_txtCustEmail = lineEdit(box, "txtCustEmail", 60, "Enter Customer E-mail Address");

    m_txtCustNotes = new QPlainTextEdit(box);
    m_txtCustNotes->setObjectName(QStringLiteral("txtCustNotes"));
    m_txtCustNotes->setTabChangesFocus(true);
    SetHint(m_txtCustNotes, QStringLiteral("Enter Notes about this Customer"));
    // Notes are read and written through m_notesLimit rather than the widget (see showCustomer and
    // customerFromControls), and its changed signal stands in for the widget's own.
    m_notesLimit = new PlainTextLimit(m_txtCustNotes, 250, 0);

    // Columns 0 and 1 hold the left captions and fields, column 2 is an empty gap of at least 24
    // pixels, and columns 3 and 4 hold the right ones. Rows 0 to 7 come from the left list, and
    // notes sit on row 8 across columns 1 to 4.
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setColumnMinimumWidth(2, 24);
    int row = 0;
    const std::pair<const char*, QWidget*> left[] = {
        {"Customer Id Number", m_txtCustId}, {"Company Name", m_txtCustCmpnyName},
        {"First Name", m_txtCustFrstName},   {"Last Name", m_txtCustLstName},
        {"Address", m_txtCustAddress},       {"City", m_txtCustCity},
        {"State", m_txtCustState},           {"Zip Code", m_txtCustZipCode},
    };
    for (const auto& [text, field] : left) {
        grid->addWidget(caption(box, text, field), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->addWidget(caption(box, "Main Phone Number", m_txtCustMainPhone), 0, 3);
    grid->addWidget(m_txtCustMainPhone, 0, 4);
    // An extra phone reads as it prints, name first ("Cell: 555-0100"), so the name box
    // stands before the number it names and Tab visits them left to right.
    const auto extraPhone = [&](int row, const char* text, QLineEdit* name, QLineEdit* number) {
        grid->addWidget(caption(box, text, number), row, 3);
        // Caption, name box, then the number box, which alone takes the spare width.
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        pair->addWidget(caption(box, "Name", name));
        pair->addWidget(name);
        pair->addWidget(number, 1);
        grid->addLayout(pair, row, 4);
    };
    extraPhone(1, "Extra Phone Number 1", m_txtCustExtraPhone1Name, m_txtCustExtraPhone1);
    extraPhone(2, "Extra Phone Number 2", m_txtCustExtraPhone2Name, m_txtCustExtraPhone2);
    grid->addWidget(caption(box, "Tax Exempt Number", m_txtCustTaxExemptNumber), 3, 3);
    auto* taxRow = new QHBoxLayout;
    taxRow->setSpacing(6);
    taxRow->addWidget(m_txtCustTaxExemptNumber, 1);
    taxRow->addWidget(m_ckbxTaxExempt);
    grid->addLayout(taxRow, 3, 4);
    grid->addWidget(caption(box, "Payment Terms", m_cmbPaymentTerms), 4, 3);
    grid->addWidget(m_cmbPaymentTerms, 4, 4);
    grid->addWidget(caption(box, "Customer Discount", m_SpinEditCustDiscount), 5, 3);
    grid->addWidget(m_SpinEditCustDiscount, 5, 4, Qt::AlignLeft);
    grid->addWidget(caption(box, "E-mail", m_txtCustEmail), 6, 3);
    grid->addWidget(m_txtCustEmail, 6, 4);
    auto* notesLabel = caption(box, "Notes", m_txtCustNotes);
    notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(notesLabel, 8, 0);
    grid->addWidget(m_txtCustNotes, 8, 1, 1, 4);
    // Row 8 and the two field columns take all extra space, so resizing grows the notes box and
    // the fields, not the captions.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    m_SpinEditCustDiscount->setMinimumWidth(80);
    // Sized for 25 characters, the same as its text cap, instead of to the longest list entry.
    m_cmbPaymentTerms->setMinimumContentsLength(25);
    m_cmbPaymentTerms->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Tab order as the fields are listed in the customer record, which is also the order
    // they stand in: down the left column, then down the right one, left to right.
    QWidget* const order[] = {
        m_txtCustCmpnyName, m_txtCustFrstName, m_txtCustLstName, m_txtCustAddress,
        m_txtCustCity, m_txtCustState, m_txtCustZipCode, m_txtCustMainPhone,
        m_txtCustExtraPhone1Name, m_txtCustExtraPhone1, m_txtCustExtraPhone2Name,
        m_txtCustExtraPhone2, m_txtCustTaxExemptNumber, m_ckbxTaxExempt, m_cmbPaymentTerms,
        m_SpinEditCustDiscount, m_txtCustEmail, m_txtCustNotes,
    };
    // Chains the 18 widgets with 17 setTabOrder calls, each linking one widget to the next.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each field change re-runs pEnableSavebtn, so code that fills or clears the fields also turns
    // save on; the callers of showCustomer and clearEditControls reset the save action afterwards.
    for (QLineEdit* edit : {m_txtCustId, m_txtCustCmpnyName, m_txtCustFrstName, m_txtCustLstName,
                            m_txtCustAddress, m_txtCustCity, m_txtCustState, m_txtCustZipCode,
                            m_txtCustMainPhone, m_txtCustExtraPhone1Name, m_txtCustExtraPhone1,
                            m_txtCustExtraPhone2Name, m_txtCustExtraPhone2, m_txtCustTaxExemptNumber,
                            m_txtCustEmail})
        connect(edit, &QLineEdit::textChanged, this, &TfrmCustomer::pEnableSavebtn);
    connect(m_ckbxTaxExempt, &QCheckBox::toggled, this, &TfrmCustomer::pEnableSavebtn);
    connect(m_cmbPaymentTerms, &QComboBox::editTextChanged, this, &TfrmCustomer::pEnableSavebtn);
    connect(m_SpinEditCustDiscount, &QSpinBox::valueChanged, this, &TfrmCustomer::pEnableSavebtn);
    // Notes changes arrive through the limiter's signal, not the plain text edit's.
    connect(m_notesLimit, &PlainTextLimit::changed, this, &TfrmCustomer::pEnableSavebtn);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gbxCustomer);
    return page;
}

void TfrmCustomer::fillOnFirstShow()
{
    // pReturnToList resets the pages and fills the list before the hints and payment terms are set
    // up. Print preview is made visible here, and pEnablePrintButton decides whether it is
    // enabled.
    pReturnToList();
    pShowFormInformation();
    fillPaymentTerms();
    m_commands.printPreview->setVisible(true);
}

void TfrmCustomer::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Customer Maintenance"));
    SetHint(m_txtCustSearch, QStringLiteral("Enter Customer information to search by"));
    SetHint(m_cmboCustSearch, QStringLiteral("Search Customer list by"));
    SetHint(m_lstvCustomers, QStringLiteral("Select Customer to edit"));
}

// Refills the drop-down from the company's payment terms while keeping whatever text is in the
// box.
void TfrmCustomer::fillPaymentTerms()
{
    // Blocked so that clearing and refilling do not reach pEnableSavebtn through editTextChanged.
    const QSignalBlocker blocker(m_cmbPaymentTerms);
    const QString typed = m_cmbPaymentTerms->currentText();
    m_cmbPaymentTerms->clear();
    // Blank entries are skipped; for example, terms {"Net 30", "", "COD"} give a two-item list.
    for (const QString& term : m_state.companySettings.InvData.PaymentTerms)
        if (!term.isEmpty())
            m_cmbPaymentTerms->addItem(term);
    // No item is selected and the saved text is put back, so a refill never changes the term
    // shown.
    m_cmbPaymentTerms->setCurrentIndex(-1);
    m_cmbPaymentTerms->setEditText(typed);
}

bool TfrmCustomer::editPageShown() const
{
    return m_pages->currentWidget() == m_editPage;
}

// Changes the search box without emitting textChanged, so txtCustSearchChange does not run a
// query.
void TfrmCustomer::setSearchText(const QString& text)
{
    const QSignalBlocker blocker(m_txtCustSearch);
    m_txtCustSearch->setText(text);
}

// Rebuilds the list from the chosen mode and text and passes a copy of the same ids to m_feed. It
// then resizes the columns and updates print, export and search controls for the new row count.
void TfrmCustomer::pQueryCustomers()
{
    const auto search = CustomerSearch(m_cmboCustSearch->currentIndex());
    m_model->setCustomerIds(QueryCustomerIds(search, m_txtCustSearch->text()));
    const std::vector<qint64>& found = m_model->customerIds();
    m_feed.setCustomerIds(QList<qint64>(found.begin(), found.end()));
    // The customer number has no width: it stays hidden.
    SizeCatalogListColumns(m_lstvCustomers, CustomerListModel::ColumnCount, &CustomerListModel::columnWidth);
    pEnablePrintButton();
}

// A search mode that uses text starts with an empty box that takes focus, and other modes move
// focus to the list; either way the list is queried once at the end.
void TfrmCustomer::cmboCustSearchChange()
{
    Guarded([this] {
        const auto search = CustomerSearch(m_cmboCustSearch->currentIndex());
        if (CustomerSearchUsesText(search)) {
            setSearchText(QString());
            m_txtCustSearch->setEnabled(true);
            m_txtCustSearch->setFocus();
        } else {
            m_lstvCustomers->setFocus();
        }
        pQueryCustomers();
    });
}

void TfrmCustomer::txtCustSearchChange()
{
    // With all customers chosen the text plays no part, so typing does not re-query.
    if (m_cmboCustSearch->currentIndex() == int(CustomerSearch::AllCustomers))
        return;
    Guarded([this] { pQueryCustomers(); });
}

// Sets print, preview, export, import and both search controls. For example, on the list page with
// 0 rows and no picker, print, preview and export are off and import is on.
void TfrmCustomer::pEnablePrintButton()
{
    const bool listShown = !editPageShown();
    // Printing also needs ListPrinting::available for the current state; export needs only rows on
    // the shown list outside picker mode.
    const bool canPrint = listShown && m_model->rowCount() > 0 && !m_picker
                          && ListPrinting::available(m_state);
    m_commands.print->setEnabled(canPrint);
    m_commands.printPreview->setEnabled(canPrint);
    m_actExport->setEnabled(listShown && m_model->rowCount() > 0 && !m_picker);
    m_actImport->setEnabled(listShown && !m_picker);

    m_cmboCustSearch->setEnabled(listShown);
    const bool usesText = CustomerSearchUsesText(CustomerSearch(m_cmboCustSearch->currentIndex()));
    // The search text is cleared whenever it cannot apply, so a hidden or unused filter never
    // carries into the next query.
    if (!listShown || !usesText)
        setSearchText(QString());
    m_txtCustSearch->setEnabled(listShown && usesText);
}

void TfrmCustomer::pEnableSavebtn()
{
    // Save needs at least one of first name, last name or company. For example, only a city filled
    // leaves it off, and a company name alone turns it on; the other fields never decide it.
    m_commands.save->setEnabled(!m_txtCustFrstName->text().isEmpty() || !m_txtCustLstName->text().isEmpty()
                          || !m_txtCustCmpnyName->text().isEmpty());
}

// Clearing fires pEnableSavebtn for each field, so callers set the save action themselves
// afterwards.
void TfrmCustomer::clearEditControls()
{
    for (QLineEdit* edit : {m_txtCustId, m_txtCustCmpnyName, m_txtCustFrstName, m_txtCustLstName,
                            m_txtCustAddress, m_txtCustCity, m_txtCustState, m_txtCustZipCode,
                            m_txtCustMainPhone, m_txtCustExtraPhone1Name, m_txtCustExtraPhone1,
                            m_txtCustExtraPhone2Name, m_txtCustExtraPhone2, m_txtCustTaxExemptNumber,
                            m_txtCustEmail})
        edit->clear();
    m_ckbxTaxExempt->setChecked(false);
    // Index -1 followed by empty edit text leaves no term selected and nothing typed.
    m_cmbPaymentTerms->setCurrentIndex(-1);
    m_cmbPaymentTerms->setEditText(QString());
    m_SpinEditCustDiscount->setValue(0);
    m_notesLimit->setText(QString());
}

void TfrmCustomer::pReturnToList()
{
    // The form is cleared first, so switching the save action off below is not undone by a later
    // clear.
    clearEditControls();
    {
        // Blocked so that the reset to all customers does not run cmboCustSearchChange and its own
        // query; the single query is at the end.
        const QSignalBlocker blocker(m_cmboCustSearch);
        m_cmboCustSearch->setCurrentIndex(int(CustomerSearch::AllCustomers));
    }
    setSearchText(QString());
    m_txtCustSearch->setEnabled(false);
    m_pages->setCurrentWidget(m_listPage);
    m_gbxCustomer->setTitle(QString::fromLatin1(kListAreaCaption));
    m_actDelete->setEnabled(false);
    m_commands.save->setEnabled(false);
    m_commands.cancel->setEnabled(false);
    m_actNewCustomer->setEnabled(true);
    // Queried last, after the list page is current, so pEnablePrintButton inside it sees the list
    // page.
    pQueryCustomers();
}

// Filling fires pEnableSavebtn, which usually turns save on, and lstvCustomersClick turns it off
// again right after. Payment terms go in as edit text, so a term that is not in the drop-down
// still shows.
void TfrmCustomer::showCustomer(const TrecCustomer& c)
{
    m_txtCustId->setText(QString::number(c.CustomerID));
    m_txtCustCmpnyName->setText(c.Company);
    m_txtCustFrstName->setText(c.FirstName);
    m_txtCustLstName->setText(c.LastName);
    m_txtCustAddress->setText(c.Address);
    m_txtCustCity->setText(c.City);
    m_txtCustState->setText(c.State);
    m_txtCustZipCode->setText(c.ZipCode);
    m_txtCustMainPhone->setText(c.MainPhone);
    m_txtCustExtraPhone1Name->setText(c.ExtraPhone1Name);
    m_txtCustExtraPhone1->setText(c.ExtraPhone1);
    m_txtCustExtraPhone2Name->setText(c.ExtraPhone2Name);
    m_txtCustExtraPhone2->setText(c.ExtraPhone2);
    m_txtCustTaxExemptNumber->setText(c.TaxExemptNumber);
    m_ckbxTaxExempt->setChecked(c.TaxExempt);
    m_cmbPaymentTerms->setEditText(c.PaymentTerms);
    m_SpinEditCustDiscount->setValue(c.Discount);
    m_txtCustEmail->setText(c.Email);
    m_notesLimit->setText(c.Notes);
}

// Reads the form back into a record. An empty id box, as after New, gives CustomerID 0 from
// toLongLong.
TrecCustomer TfrmCustomer::customerFromControls() const
{
    TrecCustomer c;
    c.CustomerID = m_txtCustId->text().toLongLong();
    c.Company = m_txtCustCmpnyName->text();
    c.FirstName = m_txtCustFrstName->text();
    c.LastName = m_txtCustLstName->text();
    c.Address = m_txtCustAddress->text();
    c.City = m_txtCustCity->text();
    c.State = m_txtCustState->text();
    c.ZipCode = m_txtCustZipCode->text();
    c.MainPhone = m_txtCustMainPhone->text();
    c.ExtraPhone1Name = m_txtCustExtraPhone1Name->text();
    c.ExtraPhone1 = m_txtCustExtraPhone1->text();
    c.ExtraPhone2Name = m_txtCustExtraPhone2Name->text();
    c.ExtraPhone2 = m_txtCustExtraPhone2->text();
    c.TaxExemptNumber = m_txtCustTaxExemptNumber->text();
    c.TaxExempt = m_ckbxTaxExempt->isChecked();
    // For an editable combo this is the typed text, whether or not it matches a list item.
    c.PaymentTerms = m_cmbPaymentTerms->currentText();
    c.Discount = m_SpinEditCustDiscount->value();
    // Taken from the limiter, in step with how showCustomer writes notes.
    c.Notes = m_notesLimit->storedText();
    c.Email = m_txtCustEmail->text();
    return c;
}

void TfrmCustomer::lstvCustomersClick()
{
    // Once a customer has been picked and the dialog accepted, further activations are ignored.
    if (m_picked)
        return;
    const QModelIndex current = m_lstvCustomers->currentIndex();
    // Needs a valid current index whose row is also selected; otherwise nothing happens.
    if (!current.isValid() || !m_lstvCustomers->selectionModel()->isRowSelected(current.row()))
        return;
    Guarded([this, row = current.row()] {
        // The id is found by row in the model, then the record is loaded fresh from the store.
        const std::optional<TrecCustomer> customer = LoadCustomer(m_model->customerId(row));
        if (!customer) {
            // Gone since the list was read: show the list as it is now.
            pQueryCustomers();
            return;
        }
        showCustomer(*customer);

        // In picker mode the record read back from the controls is copied into the current
        // document's header and the document is marked changed. Save is turned off before accept
        // closes the dialog.
        if (m_picker) {
            CopyCustomerIntoHeader(customerFromControls(), m_state.currentDocument.Header);
            m_state.dataChanged = true;
            m_commands.save->setEnabled(false);
            m_picked = true;
            accept();
            return;
        }

        // Edit mode: New is off, cancel and delete are on, and save stays off until a field
        // changes.
        m_pages->setCurrentWidget(m_editPage);
        m_gbxCustomer->setTitle(QString::fromLatin1(kEditCaption));
        m_actNewCustomer->setEnabled(false);
        m_commands.cancel->setEnabled(true);
        m_actDelete->setEnabled(true);
        m_commands.save->setEnabled(false);
        pEnablePrintButton();
        m_txtCustCmpnyName->setFocus();
    });
}

// The form was cleared by the last pReturnToList, so the id box is empty and a save from here
// sends CustomerID 0.
void TfrmCustomer::actNewCustomerExecute()
{
    m_pages->setCurrentWidget(m_editPage);
    m_gbxCustomer->setTitle(QString::fromLatin1(kNewCaption));
    m_commands.cancel->setEnabled(true);
    m_actNewCustomer->setEnabled(false);
    m_actDelete->setEnabled(false);
    m_commands.save->setEnabled(false);
    pEnablePrintButton();
    m_txtCustCmpnyName->setFocus();
}

bool TfrmCustomer::pSaveCustomer()
{
    // Returns Guarded's result, which settleUnsavedChanges hands to AskToSaveChanges as the
    // outcome of the save.
    return Guarded([this] {
        TrecCustomer customer = customerFromControls();
        {
            // The busy window lives only for the store call and is gone before the list is
            // rebuilt.
            ProgressScope progress(QStringLiteral("Saving Customer Information..."));
            SaveCustomer(customer);
        }
        pReturnToList();
    });
}

bool TfrmCustomer::settleUnsavedChanges()
{
    // When save is off there is nothing to settle and this returns true at once; otherwise the
    // answer comes from AskToSaveChanges, which may call pSaveCustomer.
    return !m_commands.save->isEnabled()
           || AskToSaveChanges(QString::fromLatin1(kSaveQuestion), [this] { return pSaveCustomer(); });
}

void TfrmCustomer::actCancelExecute()
{
    // Stays on the edit page when the changes are not settled.
    if (!settleUnsavedChanges())
        return;
    // A save has already gone back to the list.
    if (editPageShown())
        Guarded([this] { pReturnToList(); });
}

void TfrmCustomer::actImportExecute()
{
    // Also returns when called while import is off, which happens on the edit page or in picker
    // mode.
    if (!m_actImport->isEnabled())
        return;
    const QString path = Prompts().chooseOpenFile(
        QStringLiteral("Import Customers"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("CSV (*.csv *.txt);;All Files (*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString fileName = QFileInfo(path).fileName();
    CsvContent content = ReadCsvFile(path);
    if (!content.ok()) {
        ShowInfo(QStringLiteral("%1 cannot be imported. %2 Nothing was imported.").arg(fileName, content.error));
        return;
    }
    // The first row is taken as headings, so a file needs at least two rows to hold a customer.
    if (content.rows.size() < 2) {
        ShowInfo(QStringLiteral("%1 holds no customers under its headings. Nothing was imported.").arg(fileName));
        return;
    }
    // Rows are moved into the chooser, which gives back the rows to import and whether to leave
    // out duplicates.
    TfrmCustomerImport chooser(fileName, std::move(content.rows), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    Guarded([this, &chooser] {
        CustomerImportResult result;
        {
            ProgressScope progress(QStringLiteral("Importing Customers..."));
            result = ImportCustomers(chooser.rows(), chooser.leaveOutDuplicates(), [](std::size_t, std::size_t) {
                // The busy window's bar moves on while the rows go in.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        }
        // The list is rebuilt before the summary appears, so imported customers are already listed
        // behind the message.
        pReturnToList();
        ShowInfo(ImportSummary(result));
    });
}

void TfrmCustomer::actDeleteExecute()
{
    // Only an explicit Yes goes on; No and Cancel both leave the customer untouched.
    if (AskYesNoCancel(QStringLiteral("Delete this Customers from your list?")) != PromptAnswer::Yes)
        return;
    const qint64 id = m_txtCustId->text().toLongLong();
    // A non-positive or unreadable id, such as the empty box of an unsaved new customer, deletes
    // nothing and silently stays on the page.
    if (id <= 0)
        return;
    Guarded([this, id] {
        {
            ProgressScope progress(QStringLiteral("Deleting Customer Information..."));
            DeleteCustomer(id);
        }
        // After deleting, returns to the refreshed list with the form cleared.
        pReturnToList();
    });
}
