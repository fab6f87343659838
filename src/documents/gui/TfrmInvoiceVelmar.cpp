// The editor window: its frame, tool bar and totals, opening, the tool-bar commands and closing.
#include "documents/gui/TfrmInvoiceVelmar.h"

#include "documents/AppState.h"
#include "documents/DocumentEmail.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorRules.h"
#include "documents/PrintService.h"
#include "documents/gui/DocumentWindows.h"
#include "documents/gui/EditorWidgets.h"
#include "catalogs/gui/CatalogWindows.h"
#include "catalogs/gui/CommandIcons.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/ShellServices.h"
#include "platform/gui/TfrmSaving.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The windowMode value written into AppState before each PDF, preview or print call made from this
// window.
constexpr int kModeCurrentDocument = 1;

} // namespace
using namespace EditorWidgets;

TfrmInvoiceVelmar::TfrmInvoiceVelmar(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmInvoiceVelmar"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The commands are built first, because the tool bar below adds them.
    buildCommands();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarInvoice"));
    bar->addAction(actClose);
    // Only the separators between document commands are collected in m_documentSeparators; the one
    // before Help is not.
    m_documentSeparators << bar->addSeparator();
    bar->addAction(actSave);
    bar->addAction(actDelete);
    bar->addAction(actPDF);
    bar->addAction(actEmail);
    m_documentSeparators << bar->addSeparator();
    bar->addAction(actPrintPreview);
    bar->addAction(actPrint);
    m_documentSeparators << bar->addSeparator();
    bar->addAction(actEditPrices);
    bar->addSeparator();
    bar->addAction(actHelp);
    layout->setMenuBar(bar);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_pages->addTab(buildProjectPage(), QStringLiteral("Project Information"));
    m_pages->addTab(buildWorkSheetPage(), QStringLiteral("Work Sheet"));
    // Pages change only through pShowPage; the tab bar is never shown.
    m_pages->tabBar()->hide();
    m_pages->setDocumentMode(true);
    // Tab stops are the controls of the pages; the hidden tab bar must not take the focus.
    m_pages->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pages, 1);

    auto* bottom = new QHBoxLayout;
    lblRequiredDataLine = new QLabel(QStringLiteral("Required Information Needed:"), this);
    lblRequiredDataLine->setObjectName(QStringLiteral("lblRequiredDataLine"));
    QFont bold = lblRequiredDataLine->font();
    bold.setBold(true);
    lblRequiredDataLine->setFont(bold);
    lblRequiredDataLine->setStyleSheet(QStringLiteral("color: red;"));
    lblRequiredDataLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRequiredDataLine->hide();
    // Stretch 1 lets the required line take the spare width, which keeps the totals pushed to the
    // right.
    bottom->addWidget(lblRequiredDataLine, 1, Qt::AlignTop);
    bottom->addWidget(buildTotals(), 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(bottom);

    // The controls are connected only after both pages and the totals exist.
    connectHeaderControls();
    connectSheetControls();

    // Tab order follows the visual order of each page. The tab bar stands for its tab
    // widget: chaining the widget itself would chain its pages' controls into a loop, and
    // as a stop of its own the widget would send Tab back to its tab bar.
    m_workTabs->setFocusPolicy(Qt::NoFocus);
    m_workTabs->tabBar()->setFocusPolicy(Qt::TabFocus); // the call above passed NoFocus on to it
    const QList<QWidget*> order = {
        btnAddCustomer, txtCustInformation, txtCustEmail, cmbPaymentTerms, SpinEditCustDiscount, txtCustPO,
        btnPaidDeposit, ckbxTaxExempt, txtcustTaxExemptNumber, ckbxTaxOption[0], ckbxTaxOption[1],
        ckbxTaxOption[2], cmbInvoiceType, dateTimePickerInvoice, btnAddNotes, ckbxRecurring,
        cmbFootNotes, txtInvoiceFootNotes, ckbxAddSignatureLine, ckbxPrintContract, ckbxPrintWarranty,
        btnAddWorkSheet, lstvwWorkSheetName, txtAreaName, m_intExt->button(0), m_intExt->button(1),
        m_areaWork->button(0), m_areaWork->button(1), m_areaWork->button(2), m_areaWork->button(3),
        m_areaWork->button(4), m_workTabs->tabBar(), cmbxPrime, ckbxWash, ckbxSand, ckbxCaulk, ckbxMask,
        SpinEditNumOfPaintCoats, SpinEditNumOfTrimCoats, SpinEditNumOfDoors, SpinEditNumOfDoorFrameTrim,
        SpinEditNumOfWindowFrameTrim, SpinEditNumOfClosets, ckbxHangWallpaper, ckbxRemoveWallpaper,
        ckbxHangBoarder, ckbxRemoveBoarder, txtExtraChargesLabor, txtExtraChargesMaterial,
        txtExtraChargesName, txtAreaNotes, SpinEditAreaLength, SpinEditAreaWidth, SpinEditAreaHeight,
        SpinEditAreaMultiplier, Button1, btnCompleteWorkSheet};
    // Each neighbouring pair is chained, and setTabOrder(a, b) puts b right after a. Tab therefore
    // runs from btnAddCustomer through the list to btnCompleteWorkSheet.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    setFixedSize(994, 672);
}

CurrentDocument& TfrmInvoiceVelmar::doc() { return m_state.currentDocument; }
TrecInvHeader& TfrmInvoiceVelmar::header() { return m_state.currentDocument.Header; }

// Returns the work sheet at m_currentSheet, or null when that position falls outside the list. For
// example, with no sheets, position 0 gives null.
WorkSheet* TfrmInvoiceVelmar::sheet()
{
    auto& sheets = doc().WorkSheets;
    if (m_currentSheet < 0 || m_currentSheet >= int(sheets.size()))
        return nullptr;
    return &sheets[size_t(m_currentSheet)];
}

bool TfrmInvoiceVelmar::onWorkSheetPage() const
{
    return m_pages->currentWidget() == TabSheetWorkSheetInfo;
}

void TfrmInvoiceVelmar::pShowPage(bool workSheetPage)
{
    m_pages->setCurrentWidget(workSheetPage ? TabSheetWorkSheetInfo : TabSheetProjectInfo);
}

void TfrmInvoiceVelmar::buildCommands()
{
    using CommandIcons::Kind;
    using CommandIcons::makeAction;
    // The tool-bar commands come from CommandIcons with icons. The page commands further down come
    // from Command, which adds no icon.
    actClose = makeAction(this, QStringLiteral("actClose"), QStringLiteral("Close"), QStringLiteral("Close"), Kind::Close);
    actSave = makeAction(this, QStringLiteral("actSave"), QStringLiteral("Save"),
                         QStringLiteral("Save Changes to Invoice"), Kind::Save);
    actDelete = makeAction(this, QStringLiteral("actDelete"), QStringLiteral("Delete"),
                           QStringLiteral("Delete invoice"), Kind::Delete);
    actPDF = makeAction(this, QStringLiteral("actPDF"), QStringLiteral("PDF"),
                        QStringLiteral("Save Invoice as a PDF"), Kind::Pdf);
    actEmail = makeAction(this, QStringLiteral("actEmail"), QStringLiteral("E-mail"),
                          QStringLiteral("Send this document to the customer by e-mail"), Kind::Email);
    actPrintPreview = makeAction(this, QStringLiteral("actPrintPreview"), QStringLiteral("Print Preview"),
                                 QStringLiteral("Print Preview Invoice"), Kind::PrintPreview);
    actPrint = makeAction(this, QStringLiteral("actPrint"), QStringLiteral("Print"),
                          QStringLiteral("Print Invoice"), Kind::Print);
    actEditPrices = makeAction(this, QStringLiteral("actEditPrices"), QStringLiteral("Edit Saved Prices"),
                               QStringLiteral("Edit Prices saved with this Invoice"), Kind::Prices);
    actHelp = makeAction(this, QStringLiteral("actHelp"), QStringLiteral("Help"), QStringLiteral("Open Help"), Kind::Help);


    actAddCustomer = Command(this, "actAddCustomer", QStringLiteral("Add Customer"), QStringLiteral("Add a Customer"));
    actPaidDeposit = Command(this, "actPaidDeposit", QStringLiteral("Deposit Required"), QStringLiteral("Set a Deposit Amount"));
    actAddInvoiceNotes = Command(this, "actAddInvoiceNotes", QStringLiteral("Add Invoice Notes"),
                                 QStringLiteral("Add Invoice Notes - ( Printed on Invoice )"));
    actTaxExempt = Command(this, "actTaxExempt", QStringLiteral("Tax Exempt"), QStringLiteral("Check if customer is Tax Exempt"));
    for (int i = 0; i < 3; ++i)
        actTaxOption[i] = Command(this, QStringLiteral("actTaxOption%1").arg(i + 1).toLatin1().constData(),
                                  QStringLiteral("Tax Option %1").arg(i + 1), QStringLiteral("Check to use this tax"));
    actAddWorkSheet = Command(this, "actAddWorkSheet", QStringLiteral("Add"),
                              QStringLiteral("Add a new Work Sheet") + QLatin1Char('\n')
                                  + QStringLiteral(" . . .  Add a new Work Sheet for each Area or Room"));
    actRemoveWorkSheet = Command(this, "actRemoveWorkSheet", QStringLiteral("Remove Work Sheet"),
                                 QStringLiteral("Remove current Work Sheet"));

    // Close goes through closeEvent, so the save and resume questions apply.
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // Save runs inside Guarded, and its result is not used here.
    connect(actSave, &QAction::triggered, this, [this] { Guarded([this] { pSaveInvData(); }); });
    connect(actDelete, &QAction::triggered, this, &TfrmInvoiceVelmar::actDeleteExecute);
    connect(actPDF, &QAction::triggered, this, &TfrmInvoiceVelmar::actPDFExecute);
    connect(actEmail, &QAction::triggered, this, &TfrmInvoiceVelmar::actEmailExecute);
    connect(actPrintPreview, &QAction::triggered, this, &TfrmInvoiceVelmar::actPrintPreviewExecute);
    connect(actPrint, &QAction::triggered, this, &TfrmInvoiceVelmar::actPrintExecute);
    connect(actEditPrices, &QAction::triggered, this, &TfrmInvoiceVelmar::actEditPricesExecute);
    connect(actHelp, &QAction::triggered, this, [] { OpenHelpFile(); });
    connect(actAddCustomer, &QAction::triggered, this, &TfrmInvoiceVelmar::actAddCustomerExecute);
    connect(actPaidDeposit, &QAction::triggered, this, &TfrmInvoiceVelmar::actPaidDepositExecute);
    connect(actAddInvoiceNotes, &QAction::triggered, this, &TfrmInvoiceVelmar::actAddInvoiceNotesExecute);
    connect(actAddWorkSheet, &QAction::triggered, this, &TfrmInvoiceVelmar::actAddWorkSheetExecute);
    connect(actRemoveWorkSheet, &QAction::triggered, this, &TfrmInvoiceVelmar::actRemoveWorkSheetExecute);
}

QWidget* TfrmInvoiceVelmar::buildTotals()
{
    auto* totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("pnlTotals"));
    lblPaidAndDeposit = new QLabel(QStringLiteral("Deposit Required"), totals);
    lblPaidAndDeposit->setObjectName(QStringLiteral("lblPaidAndDeposit"));
    txtPaidAndDeposit = ReadOnlyBox(totals, "txtPaidAndDeposit", false);
    txtInvoiceSubTotal = ReadOnlyBox(totals, "txtInvoiceSubTotal", false);
    txtInvoiceTaxTotal = ReadOnlyBox(totals, "txtInvoiceTaxTotal", false);
    txtInvoiceDiscount = ReadOnlyBox(totals, "txtInvoiceDiscount", false);
    lblTotal = new QLabel(QStringLiteral("Total"), totals);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    txtInvoiceTotal = ReadOnlyBox(totals, "txtInvoiceTotal", true);
    // All five boxes share one fixed width, so their columns line up.
    for (QLineEdit* box : {txtPaidAndDeposit, txtInvoiceSubTotal, txtInvoiceTaxTotal, txtInvoiceDiscount, txtInvoiceTotal})
        box->setFixedWidth(110);

    auto* grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(lblPaidAndDeposit, 0, 0, Qt::AlignRight);
    grid->addWidget(txtPaidAndDeposit, 0, 1);
    // Three rows: deposit beside sub total, discount beside tax, and Total alone under the
    // right-hand pair.
    grid->addWidget(Caption(totals, QStringLiteral("Sub Total"), txtInvoiceSubTotal), 0, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceSubTotal, 0, 3);
    grid->addWidget(Caption(totals, QStringLiteral("Discount Amount"), txtInvoiceDiscount), 1, 0, Qt::AlignRight);
    grid->addWidget(txtInvoiceDiscount, 1, 1);
    grid->addWidget(Caption(totals, QStringLiteral("Tax Total"), txtInvoiceTaxTotal), 1, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceTaxTotal, 1, 3);
    grid->addWidget(lblTotal, 2, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceTotal, 2, 3);
    grid->setColumnMinimumWidth(2, 150);
    return totals;
}

void TfrmInvoiceVelmar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is filled only once, on its first show, after the base class has handled the
    // event.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // A window that cannot be filled is not left open half filled.
    if (!Guarded([this] { FormShow(); }))
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

// Fills the window from the document in a fixed order. First the project page is shown, then the
// form information, then the document load with opening set, then the sheet data, then the
// pChangeData refresh. Save is enabled only if m_ratesUpdated is set once those steps have run.
void TfrmInvoiceVelmar::FormShow()
{
    m_busy = false;
    m_pages->tabBar()->hide();
    pShowPage(false);
    pShowFormInformation();
    pLoadInvoiceData(true);
    pShowWorkSheetData();
    pChangeData();
    setSaveEnabled(m_ratesUpdated);
    m_currentSheet = 0;
    // The first sheet becomes current, and the sheet controls are enabled only when the document
    // has sheets.
    pEnableWorkSheet(!doc().WorkSheets.empty());
    btnAddCustomer->setFocus();
}

void TfrmInvoiceVelmar::pSaveInvData()
{
    // The progress window is driven by the save hook and closed after SaveDocument returns.
    // TakeSnapshot then records the saved state before the controls are refilled with opening
    // false.
    SaveDocument(doc(), SaveHooks{[](const QString& caption) { ShowProgress(caption); }});
    HideProgress();
    TakeSnapshot(doc());
    pLoadInvoiceData(false);
    // The refill may have offered fewer kinds; the header follows the controls again.
    pChangeData();
    setSaveEnabled(m_ratesUpdated);
}

void TfrmInvoiceVelmar::actDeleteExecute()
{
    // Only Yes deletes; No and Cancel leave the document as it is.
    if (AskYesNoCancel(DeleteQuestion(header())) != PromptAnswer::Yes)
        return;
    if (Guarded([this] { DeleteDocument(doc()); })) {
        // m_closing lets closeEvent skip the close questions. This is the only path here that ends
        // with Accepted; every other close ends with Rejected.
        m_closing = true;
        done(QDialog::Accepted);
    }
}

void TfrmInvoiceVelmar::actPDFExecute()
{
    // Nothing happens while the command is disabled or while AppState has no print service.
    if (!actPDF->isEnabled() || !m_state.printData)
        return;
    const TrecInvHeader& h = header();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed file is PdfProposedName plus ".pdf", placed in the user's Documents folder.
    const QString proposed = QDir(folder).filePath(PdfProposedName(h) + QStringLiteral(".pdf"));
    const QString path = Prompts().chooseSaveFile(PdfDialogTitle(h), proposed, PdfFilter(), PdfDefaultSuffix());
    // An empty path from the chooser ends the command without writing anything.
    if (path.isEmpty())
        return;
    Guarded([this, path] {
        m_state.windowMode = kModeCurrentDocument;
        // The chosen path goes through WithPdfExtension before the PDF is written.
        m_state.printData->pCreatePDFFile(WithPdfExtension(path));
    });
}

void TfrmInvoiceVelmar::actEmailExecute()
{
    // The same guard as PDF, because e-mail also depends on the print service.
    if (!actEmail->isEnabled() || !m_state.printData)
        return;
    Guarded([this] { SendDocumentByEmail(m_state); });
}

void TfrmInvoiceVelmar::actPrintPreviewExecute()
{
    if (!actPrintPreview->isEnabled() || !m_state.printData)
        return;
    Guarded([this] {
        m_state.windowMode = kModeCurrentDocument;
        m_state.printData->pPrintPreview();
    });
}

void TfrmInvoiceVelmar::actPrintExecute()
{
    if (!actPrint->isEnabled() || !m_state.printData)
        return;
    Guarded([this] {
        m_state.windowMode = kModeCurrentDocument;
        m_state.printData->pPrint();
    });
}

void TfrmInvoiceVelmar::actEditPricesExecute()
{
    // The price sheet reports an edit through the shared dataChanged flag. Only then is the price
    // table reloaded, the refresh run and the document saved. The flag is then reset after the
    // save.
    Guarded([this] {
        Dispatcher::ShowPriceSheet(m_state, this);
        if (!m_state.dataChanged)
            return;
        LoadPriceTable(doc());
        pChangeData();
        pSaveInvData();
        m_state.dataChanged = false;
    });
}

// With changes pending, the save question decides, and a save made through it runs with
// m_savingToClose set until the callback returns. Without changes, an incomplete sheet asks
// whether to resume. Closing with nothing pending goes ahead at once.
bool TfrmInvoiceVelmar::FormCloseQuery()
{
    const TrecInvHeader& h = header();
    if (m_saveEnabled) {
        return AskToSaveChanges(SaveChangesQuestion(h), [this] {
            const QScopedValueRollback closing(m_savingToClose, true);
            return Guarded([this] { pSaveInvData(); });
        });
    }
    if (!doc().WorkSheets.empty() && !m_sheetComplete)
        return AskYesNoCancel(ResumeQuestion(h)) == PromptAnswer::No;
    return true;
}

void TfrmInvoiceVelmar::setSaveEnabled(bool enabled)
{
    m_saveEnabled = enabled;
    actSave->setEnabled(enabled);
}

void TfrmInvoiceVelmar::closeEvent(QCloseEvent* event)
{
    // A set m_closing, for example after Delete, skips the questions. A refused question ignores
    // the event, so the window stays open.
    if (!m_closing && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closing = true;
    event->accept();
    // An accepted close ends exec with Rejected.
    QDialog::done(QDialog::Rejected);
}

void TfrmInvoiceVelmar::reject()
{
    // Escape closes through the same questions as the Close command.
    close();
}
