/*
 * A modal dialog that edits the company settings held in the shared application state, spread over
 * seven stacked pages chosen from a toolbar or with Ctrl+Tab keys. On first show the controls are
 * filled from those settings and the stored logo. From then on, the Save command's enabled state
 * records unsaved edits; colours and the logo stay in members until saved, and payment terms stay
 * in a list model. Saving checks tax names, builds a settings copy from the controls, writes the
 * logo and settings, and only then replaces the shared settings; closing offers to save while Save
 * is enabled.
 */
#include "catalogs/gui/TfrmCompanyInfo.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "catalogs/CompanyInfoStore.h"
#include "catalogs/CompanyLogo.h"
#include "catalogs/gui/ColorSwatch.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/PlainTextLimit.h"
#include "catalogs/gui/ProgressScope.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Hint the Add button gets back when term editing ends, after editing has turned it into a Change
// button.
const char* const kAddHint = "Add this Payment Term to the list";

// Colours a label's text by setting the WindowText role of that label's own palette, so no other
// widget changes.
void paintSample(QLabel* sample, const QColor& color)
{
    QPalette palette = sample->palette();
    palette.setColor(QPalette::WindowText, color);
    sample->setPalette(palette);
}

} // namespace

TfrmCompanyInfo::TfrmCompanyInfo(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmCompanyInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    setModal(true);
    resize(860, 620);

    // Runs first because the toolbars below add its actions. Pages must then be added in the order
    // the page actions use, since showPage indexes both with one number.
    buildCommands();
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pgctrlCompanyInfo"));
    m_pages->addWidget(buildCompanyPage());
    m_pages->addWidget(buildTaxPage());
    m_pages->addWidget(buildInvoicePage());
    m_pages->addWidget(buildInvoiceColorPage());
    m_pages->addWidget(buildInvoiceDescriptionPage());
    m_pages->addWidget(buildGeneralInformationPage());
    m_pages->addWidget(buildPlannerPage());
    // Runs after every page exists, because it finds the fields among the dialog's children; a
    // field made later would not enable Save.
    connectChangeSignals();

    QToolBar* commands = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarCompany"));
    commands->addAction(m_actClose);
    commands->addSeparator();
    commands->addAction(m_actSave);
    commands->addSeparator();
    commands->addAction(m_actHelp);
    QToolBar* pagesBar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarPages"));
    // Page buttons show captions only; being checkable in an exclusive group, they mark the
    // current page.
    pagesBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : m_pageActions)
        pagesBar->addAction(action);

    // The pages have no tabs of their own; the keys of tabbed windows turn them all the same.
    const std::pair<QKeyCombination, int> pageKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1}, {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    // The step is copied into each lambda, so each shortcut keeps its own direction.
    for (const auto& [key, step] : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepPage(step); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(commands);
    layout->addWidget(pagesBar);
    layout->addWidget(m_pages, 1);
}

int TfrmCompanyInfo::currentPage() const
{
    return m_pages->currentIndex();
}

// The page number must lie in 0 to PageCount-1, as it indexes the action array unchecked. Checking
// the action keeps the page toolbar in step; setChecked emits no triggered signal, so this does
// not call back into itself.
void TfrmCompanyInfo::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    m_pageActions[std::size_t(page)]->setChecked(true);
}

void TfrmCompanyInfo::stepPage(int step)
{
    // Wraps at both ends; for the seven pages added in the constructor, page 0 with step -1 gives
    // (0 - 1) % 7 = -1, plus 7 is 6, the last page, and page 6 with step 1 gives 7 % 7 = 0.
    const int page = ((currentPage() + step) % PageCount + PageCount) % PageCount;
    showPage(page);
    QWidget* shown = m_pages->currentWidget();
    // Walks the focus chain from the page until it comes back round, focusing the first enabled,
    // visible, tab-focusable widget inside the page; if there is none, focus stays where it was.
    for (QWidget* w = shown->nextInFocusChain(); w != shown; w = w->nextInFocusChain()) {
        if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(shown)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Save's enabled state is the unsaved-changes marker read by the Save action and by closeEvent.
void TfrmCompanyInfo::enableSave()
{
    m_actSave->setEnabled(true);
}

// Everything after the base call runs on the first show only, so hiding and reshowing keeps edits.
// Term editing is reset before the list fills; pLoadLogo follows pFillControls because it reads
// the size radio that filling sets. Save is disabled last, because filling fires the signals that
// enable it.
void TfrmCompanyInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    showPage(CompanyPage);
    pShowFormInformation();
    m_editedTerm = -1;
    pFillControls();
    pShowTermCount();
    pLoadLogo();
    m_mayClose = true;
    m_txtCompName->setFocus();
    m_actSave->setEnabled(false);
}

void TfrmCompanyInfo::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Company Information"));
}

// Copies the shared settings into the widgets and colour members; nothing goes back to the
// settings until save.
void TfrmCompanyInfo::pFillControls()
{
    const CompanySettings& s = m_state.companySettings;
    const TrecCompanyData& c = s.CompanyData;
    const TrecCmpnyInvData& d = s.InvData;

    m_txtCompName->setText(c.CompName);
    m_txtCompAddress->setText(c.CompAddress);
    m_txtCompCity->setText(c.CompCity);
    m_txtCompState->setText(c.CompState);
    m_txtCompZipCode->setText(c.CompZip);
    m_txtCompPhoneNumber->setText(c.CompMainPhone);
    m_txtCompExtraPhone1Name->setText(c.CompExtraPhone1Name);
    m_txtCompExtraPhone1->setText(c.CompExtraPhone1);
    m_txtCompExtraPhone2Name->setText(c.CompExtraPhone2Name);
    m_txtCompExtraPhone2->setText(c.CompExtraPhone2);
    // Pointer tables let one loop fill the three numbered licence names and numbers.
    const QString* const licenceNames[] = {&c.CompLicName1, &c.CompLicName2, &c.CompLicName3};
    const QString* const licenceNumbers[] = {&c.CompLicNum1, &c.CompLicNum2, &c.CompLicNum3};
    for (std::size_t i = 0; i < 3; ++i) {
        m_txtCompLicenseName[i]->setText(*licenceNames[i]);
        m_txtCompLicenseNumber[i]->setText(*licenceNumbers[i]);
    }
    m_txtCompEmailAddress->setText(c.CompEmail);
    m_txtCompWebAddress->setText(c.CompWebSite);

    for (std::size_t i = 0; i < 3; ++i) {
        m_txtTax[i]->setText(TaxAmountText(d.TaxRates[i]));
        m_txtTaxName[i]->setText(d.TaxNames[i]);
    }
    // A TaxOn outside 0 to 2 leaves every button unchecked.
    if (d.TaxOn >= 0 && d.TaxOn < 3)
        m_taxOn[std::size_t(d.TaxOn)]->setChecked(true);

    // Empty slots are skipped, so the list shows only filled terms; saving pads it back with empty
    // strings.
    QStringList terms;
    for (const QString& term : d.PaymentTerms)
        if (!term.isEmpty())
            terms << term;
    m_terms->setStringList(terms);

    // The three fields show FootNotes entries 1 to 3; entry 0 is never shown, and the save copy
    // keeps it.
    for (std::size_t i = 0; i < 3; ++i)
        m_footNoteLimits[i]->setText(d.FootNotes[i + 1]);
    m_acceptanceLimit->setText(d.AcceptanceText);
    m_acceptanceColor = d.AcceptanceColor;
    m_spinEditDepPercent->setValue(d.DepositPercent);
    m_spinEditNumEstDays->setValue(d.EstimateValidDays);
    (d.LargeLogo ? m_rbtnLargeLogo : m_rbtnSmallLogo)->setChecked(true);

    m_ckbxQuantity->setChecked(d.ShowQuantity);
    m_ckbxPriceEach->setChecked(d.ShowPriceEach);
    m_ckbxTotal->setChecked(d.ShowTotal);
    m_ckbxShowTotalonWO->setChecked(d.ShowTotalOnWorkOrder);
    // The visible description boxes start from the same values as the hidden boxes they feed;
    // their toggles copy back through copyDescriptionChecks, which leaves those values unchanged
    // here.
    m_ckbxShowWorkSheetSQFT->setChecked(d.ShowQuantity);
    m_ckbxShowWorkSheetTotal->setChecked(d.ShowTotal);
    m_ckbxShowTotalonWOVelmar->setChecked(d.ShowTotalOnWorkOrder);
    m_ckbxShowWorkSheetInfo->setChecked(d.ShowWorkSheetInfo);
    m_ckbxShowSurfacePrep->setChecked(d.ShowSurfacePrep);
    m_ckbxShowWorkSheetAddons->setChecked(d.ShowWorkSheetAddons);
    m_ckbxShowWallpaper->setChecked(d.ShowWallpaper);
    m_ckbxShowExtraCharges->setChecked(d.ShowExtraCharges);

    // Colours are painted from these members, which the colour choosers edit until save.
    m_documentColors = s.DocumentColors;
    m_weekendColor = s.PlannerWeekendColor;
    m_activityColor = s.PlannerActivityColor;
    m_priorityColor = s.PlannerPriorityColor;
    pShowColors();

    // Index 0 to 3 means Do not Remove, 1 Day, 30 Day, 1 Year, the same mapping
    // settingsFromControls writes; an index outside that range checks no button.
    QRadioButton* const removeChoices[] = {m_rbtnDontRemove, m_rbtn1Day, m_rbtn30Day, m_rbtn1Year};
    if (s.PlannerRemoveActivity >= 0 && s.PlannerRemoveActivity < 4)
        removeChoices[s.PlannerRemoveActivity]->setChecked(true);
    QRadioButton* const views[] = {m_rbtnDayPlanner, m_rbtnWeekPlanner, m_rbtnMonthPlanner};
    if (s.PlannerDefaultView >= 0 && s.PlannerDefaultView < 3)
        views[s.PlannerDefaultView]->setChecked(true);
}

// Each of the six document colours paints both its sample text and the bar under it.
void TfrmCompanyInfo::pShowColors()
{
    for (std::size_t i = 0; i < 6; ++i) {
        paintSample(m_colorSamples[i], ToQColor(m_documentColors[i]));
        m_colorBars[i]->setColor(ToQColor(m_documentColors[i]));
    }
    m_ShapeAcceptance->setColor(ToQColor(m_acceptanceColor));
    m_shpWeekendColor->setColor(ToQColor(m_weekendColor));
    m_shpActivityColor->setColor(ToQColor(m_activityColor));
    m_shpPriorityColor->setColor(ToQColor(m_priorityColor));
}

// Starts from a copy of the current settings, so anything the form does not show, such as foot
// note 0, keeps its stored value.
CompanySettings TfrmCompanyInfo::settingsFromControls() const
{
    CompanySettings s = m_state.companySettings;
    TrecCompanyData& c = s.CompanyData;
    TrecCmpnyInvData& d = s.InvData;

    c.CompName = m_txtCompName->text();
    c.CompAddress = m_txtCompAddress->text();
    c.CompCity = m_txtCompCity->text();
    c.CompState = m_txtCompState->text();
    c.CompZip = m_txtCompZipCode->text();
    c.CompMainPhone = m_txtCompPhoneNumber->text();
    c.CompExtraPhone1Name = m_txtCompExtraPhone1Name->text();
    c.CompExtraPhone1 = m_txtCompExtraPhone1->text();
    c.CompExtraPhone2Name = m_txtCompExtraPhone2Name->text();
    c.CompExtraPhone2 = m_txtCompExtraPhone2->text();
    QString* const licenceNames[] = {&c.CompLicName1, &c.CompLicName2, &c.CompLicName3};
    QString* const licenceNumbers[] = {&c.CompLicNum1, &c.CompLicNum2, &c.CompLicNum3};
    for (std::size_t i = 0; i < 3; ++i) {
        *licenceNames[i] = m_txtCompLicenseName[i]->text();
        *licenceNumbers[i] = m_txtCompLicenseNumber[i]->text();
    }
    c.CompEmail = m_txtCompEmailAddress->text();
    c.CompWebSite = m_txtCompWebAddress->text();

    for (std::size_t i = 0; i < 3; ++i) {
        // displayText is read, not text: with the input mask it still holds '_' in unfilled
        // places. The tax-name check before saving reads it the same way.
        d.TaxRates[i] = TaxRateFromText(m_txtTax[i]->displayText());
        d.TaxNames[i] = m_txtTaxName[i]->text();
        // With no button checked, TaxOn keeps the copied value.
        if (m_taxOn[i]->isChecked())
            d.TaxOn = int(i);
    }
    const QStringList terms = m_terms->stringList();
    // Pads to kMaxPaymentTerms slots with empty strings; the list never holds more, because adding
    // stops at that count.
    for (int i = 0; i < kMaxPaymentTerms; ++i)
        d.PaymentTerms[std::size_t(i)] = i < terms.size() ? terms.at(i) : QString();
    for (std::size_t i = 0; i < 3; ++i)
        d.FootNotes[i + 1] = m_footNoteLimits[i]->storedText();
    d.AcceptanceText = m_acceptanceLimit->storedText();
    d.AcceptanceColor = m_acceptanceColor;
    d.EstimateValidDays = m_spinEditNumEstDays->value();
    d.DepositPercent = m_spinEditDepPercent->value();
    d.LargeLogo = m_rbtnLargeLogo->isChecked();
    d.ShowQuantity = m_ckbxQuantity->isChecked();
    d.ShowPriceEach = m_ckbxPriceEach->isChecked();
    d.ShowTotal = m_ckbxTotal->isChecked();
    d.ShowTotalOnWorkOrder = m_ckbxShowTotalonWO->isChecked();
    d.ShowWorkSheetInfo = m_ckbxShowWorkSheetInfo->isChecked();
    d.ShowSurfacePrep = m_ckbxShowSurfacePrep->isChecked();
    d.ShowWorkSheetAddons = m_ckbxShowWorkSheetAddons->isChecked();
    d.ShowWallpaper = m_ckbxShowWallpaper->isChecked();
    d.ShowExtraCharges = m_ckbxShowExtraCharges->isChecked();

    s.DocumentColors = m_documentColors;
    s.PlannerWeekendColor = m_weekendColor;
    s.PlannerActivityColor = m_activityColor;
    s.PlannerPriorityColor = m_priorityColor;
    // 1 Day gives 1, 30 Day gives 2 and 1 Year gives 3; anything else, Do not Remove included,
    // gives 0.
    s.PlannerRemoveActivity = m_rbtn1Day->isChecked() ? 1 : m_rbtn30Day->isChecked() ? 2
                            : m_rbtn1Year->isChecked() ? 3 : 0;
    s.PlannerDefaultView = m_rbtnWeekPlanner->isChecked() ? 1 : m_rbtnMonthPlanner->isChecked() ? 2 : 0;
    // The header colour is not edited here; every save sets it to kSystemButtonFace.
    s.PlannerHeaderColor = kSystemButtonFace;
    return s;
}

// Returns false, with Save still enabled, when the tax check or the save fails, so the close
// prompt keeps the dialog open.
bool TfrmCompanyInfo::pSaveCompInfo()
{
    for (std::size_t i = 0; i < 3; ++i) {
        // A rate above zero needs a name. For example, 0.0500 in Tax Option 2 with an empty name
        // shows the tax page and a message, then focuses that name.
        if (TaxRateFromText(m_txtTax[i]->displayText()) > 0 && m_txtTaxName[i]->text().isEmpty()) {
            showPage(TaxPage);
            ShowInfo(QStringLiteral("Please enter a Tax Name for Tax Option %1.").arg(i + 1));
            m_txtTaxName[i]->setFocus();
            m_mayClose = false;
            return false;
        }
    }
    // Guarded's result tells whether the work ran to its end; a failure stops before the shared
    // settings change.
    const bool saved = Guarded([this] {
        const CompanySettings settings = settingsFromControls();
        // The logo is written or removed before the settings. Its flag is cleared only after that
        // succeeds, so a failed write is tried again on the next save.
        if (m_logoChanged) {
            if (!m_logo.isNull())
                CompanyLogo::write(m_logo);
            else
                CompanyLogo::remove();
            m_logoChanged = false;
        }
        {
            // The scope hides the busy window when this block ends, before the shared settings are
            // replaced.
            ProgressScope progress(QStringLiteral("Saving Company Data ..."));
            SaveCompanySettings(settings);
        }
        // Only a complete save reaches the settings every other window reads.
        m_state.companySettings = settings;
    });
    if (!saved)
        return false;
    m_mayClose = true;
    m_actSave->setEnabled(false);
    return true;
}

// ---------------------------------------------------------------- logo

void TfrmCompanyInfo::showLogo(const QImage& picture)
{
    // m_logo is what saving writes. Each image area gets the picture scaled to its own fixed size
    // with its aspect kept; a null picture clears both.
    m_logo = picture;
    for (QLabel* area : {m_imgLogo, m_imgLogoSmall}) {
        if (picture.isNull()) {
            area->clear();
            continue;
        }
        area->setPixmap(QPixmap::fromImage(picture.scaled(area->size(), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation)));
    }
}

// Reads the stored logo and sets the controls to match. Without a logo, the remove button and the
// size choices are disabled and any pending logo change is dropped.
void TfrmCompanyInfo::pLoadLogo()
{
    const QImage picture = CompanyLogo::load();
    const bool present = !picture.isNull();
    if (!present)
        m_logoChanged = false;
    showLogo(picture);
    m_btnRemoveLogo->setEnabled(present);
    m_rbtnSmallLogo->setEnabled(present);
    m_rbtnLargeLogo->setEnabled(present);
    m_lblLogo->setText(present ? QStringLiteral("Current Logo") : QStringLiteral("No Logo"));
    pApplyLogoSize();
}

// The two image labels share one grid cell, so one shows at a time, chosen by the Large Logo
// radio.
void TfrmCompanyInfo::pApplyLogoSize()
{
    const bool large = m_rbtnLargeLogo->isChecked();
    m_imgLogo->setVisible(large);
    m_imgLogoSmall->setVisible(!large);
}

void TfrmCompanyInfo::btnBrowseForLogoClick()
{
    const QString path = Prompts().chooseOpenFile(QStringLiteral("Browse for a new Company Logo"), QString(),
                                                  QStringLiteral("All (*.jpg *.jpeg *.bmp)"));
    if (path.isEmpty())
        return;
    // If reading the picture throws, nothing below runs, and the current logo and flags stay as
    // they were.
    Guarded([this, &path] {
        const QImage picture = CompanyLogo::readPicture(path);
        showLogo(picture);
        enableSave();
        m_logoChanged = true;
        m_btnRemoveLogo->setEnabled(true);
        m_rbtnSmallLogo->setEnabled(true);
        m_rbtnLargeLogo->setEnabled(true);
        m_lblLogo->setText(QStringLiteral("Current Logo"));
        pApplyLogoSize();
    });
}

void TfrmCompanyInfo::btnRemoveLogoClick()
{
    // Any answer other than Yes, Cancel included, keeps the logo.
    if (AskYesNoCancel(QStringLiteral("Do you want to remove the current logo?")) != PromptAnswer::Yes)
        return;
    m_logoChanged = true;
    m_btnRemoveLogo->setEnabled(false);
    m_rbtnSmallLogo->setEnabled(false);
    m_rbtnLargeLogo->setEnabled(false);
    m_lblLogo->setText(QStringLiteral("No Logo"));
    // A null m_logo with the change flag set makes the next save remove the stored logo.
    showLogo(QImage());
    enableSave();
}

// ---------------------------------------------------------------- taxes

void TfrmCompanyInfo::pSetToNumber(QLineEdit* field)
{
    // Runs on every text change of a tax amount field. The text is replaced only when
    // CompleteTaxAmount, given '_' as the blank, returns something different. Signals are blocked
    // during setText so this handler does not run again, and the cursor is put back so typing
    // continues in place.
    const QString shown = field->displayText();
    const QString complete = CompleteTaxAmount(shown, QLatin1Char('_'));
    if (complete != shown) {
        const int cursor = field->cursorPosition();
        const QSignalBlocker blocker(field);
        field->setText(complete);
        field->setCursorPosition(cursor);
    }
    enableSave();
}

// ---------------------------------------------------------------- payment terms

void TfrmCompanyInfo::txtPmtTermChange()
{
    // Two modes, told apart by m_editedTerm. When adding (-1), typed text enables Add and Cancel
    // and disables the list, so no row can be picked mid-entry; Add stays off at kMaxPaymentTerms
    // terms. When editing, emptying the text disables the button, and any text makes it Change.
    const bool hasText = !m_txtPmtTerm->text().isEmpty();
    if (m_editedTerm < 0) {
        m_btnAddPmtTerms->setEnabled(hasText);
        m_btnCancelPmtTerms->setEnabled(hasText);
        m_lstPmtTerms->setEnabled(!hasText);
        if (m_terms->rowCount() >= kMaxPaymentTerms)
            m_btnAddPmtTerms->setEnabled(false);
    } else {
        // A term cannot be changed into an empty one.
        m_btnAddPmtTerms->setEnabled(hasText);
        if (hasText) {
            m_btnCancelPmtTerms->setEnabled(true);
            m_btnAddPmtTerms->setText(QStringLiteral("Change"));
            SetHint(m_btnAddPmtTerms, QStringLiteral("Change this Payment Term on the list"));
        }
    }
    pShowTermCount();
}

void TfrmCompanyInfo::lstPmtTermsClick()
{
    const QModelIndex current = m_lstPmtTerms->currentIndex();
    if (!current.isValid() || !m_lstPmtTerms->selectionModel()->isSelected(current))
        return;
    // Set before setText, because setText fires txtPmtTermChange, which must see editing mode to
    // rename the button Change.
    m_editedTerm = current.row();
    m_txtPmtTerm->setText(current.data().toString());
    m_btnRemovePmtTerms->setEnabled(true);
    m_btnCancelPmtTerms->setEnabled(true);
    m_lstPmtTerms->setEnabled(false);
    pShowTermCount();
    m_txtPmtTerm->setFocus();
}

void TfrmCompanyInfo::pEndTermEditing()
{
    // Returns to adding mode: all three buttons off, the Add caption and hint back, and the list
    // usable with no selection.
    m_editedTerm = -1;
    m_btnRemovePmtTerms->setEnabled(false);
    m_btnAddPmtTerms->setEnabled(false);
    m_btnCancelPmtTerms->setEnabled(false);
    m_btnAddPmtTerms->setText(QStringLiteral("Add"));
    SetHint(m_btnAddPmtTerms, QString::fromLatin1(kAddHint));
    m_lstPmtTerms->setEnabled(true);
    m_lstPmtTerms->clearSelection();
    pShowTermCount();
}

void TfrmCompanyInfo::btnAddPmtTermsClick()
{
    // Appends a new term, or replaces the edited row in place; duplicates are not checked.
    // Clearing the field fires txtPmtTermChange, whose button states pEndTermEditing then
    // overrides.
    const QString term = m_txtPmtTerm->text();
    if (term.isEmpty())
        return;
    if (m_editedTerm < 0) {
        if (m_terms->rowCount() >= kMaxPaymentTerms)
            return;
        const int row = m_terms->rowCount();
        m_terms->insertRows(row, 1);
        m_terms->setData(m_terms->index(row), term);
    } else {
        m_terms->setData(m_terms->index(m_editedTerm), term);
    }
    m_txtPmtTerm->clear();
    pEndTermEditing();
    enableSave();
}

void TfrmCompanyInfo::btnRemovePmtTermsClick()
{
    if (m_editedTerm < 0)
        return;
    const QString question = QStringLiteral("Remove \"") + m_txtPmtTerm->text() + QStringLiteral("\" from list?");
    if (AskYesNoCancel(question) != PromptAnswer::Yes)
        return;
    // Rows below the removed one move up by one.
    m_terms->removeRows(m_editedTerm, 1);
    m_editedTerm = -1;
    m_txtPmtTerm->clear();
    pEndTermEditing();
    enableSave();
}

void TfrmCompanyInfo::btnCancelPmtTermsClick()
{
    // Leaves the list and Save untouched; only the edit is dropped.
    m_editedTerm = -1;
    m_txtPmtTerm->clear();
    pEndTermEditing();
}

void TfrmCompanyInfo::pShowTermCount()
{
    m_Label5->setText(PaymentTermsCountText(m_terms->rowCount()));
}

// ---------------------------------------------------------------- colours

void TfrmCompanyInfo::pSelectColorForInvoice(int kind)
{
    // kind is the document colour index 0 to 5, in the order of the colour page's buttons; a
    // cancelled chooser changes nothing.
    const std::optional<QColor> chosen = Prompts().chooseColor(ToQColor(m_documentColors[std::size_t(kind)]));
    if (!chosen)
        return;
    m_documentColors[std::size_t(kind)] = FromQColor(*chosen);
    pShowColors();
    enableSave();
}

void TfrmCompanyInfo::btnAllInvTypColorClick()
{
    // The chooser starts from the first colour, and the choice overwrites all six.
    const std::optional<QColor> chosen = Prompts().chooseColor(ToQColor(m_documentColors[0]));
    if (!chosen)
        return;
    m_documentColors.fill(FromQColor(*chosen));
    pShowColors();
    enableSave();
}

void TfrmCompanyInfo::btnAcceptanceColorClick()
{
    const std::optional<QColor> chosen = Prompts().chooseColor(ToQColor(m_acceptanceColor));
    if (!chosen)
        return;
    m_acceptanceColor = FromQColor(*chosen);
    pShowColors();
    enableSave();
}

void TfrmCompanyInfo::pEditPlannerColor(ColorValue& color)
{
    // Edits the referenced member in place; the planner buttons pass the weekend, activity or
    // priority colour.
    const std::optional<QColor> chosen = Prompts().chooseColor(ToQColor(color));
    if (!chosen)
        return;
    color = FromQColor(*chosen);
    pShowColors();
    enableSave();
}

void TfrmCompanyInfo::copyDescriptionChecks()
{
    // The hidden boxes are what settingsFromControls saves. All three are copied from their
    // visible counterparts whenever any visible description box toggles.
    m_ckbxQuantity->setChecked(m_ckbxShowWorkSheetSQFT->isChecked());
    m_ckbxTotal->setChecked(m_ckbxShowWorkSheetTotal->isChecked());
    m_ckbxShowTotalonWO->setChecked(m_ckbxShowTotalonWOVelmar->isChecked());
}

// ---------------------------------------------------------------- closing

void TfrmCompanyInfo::closeEvent(QCloseEvent* event)
{
    // An enabled Save means unsaved edits; when AskToSaveChanges returns false, the close is
    // ignored and the dialog stays.
    if (m_actSave->isEnabled()
        && !AskToSaveChanges(QStringLiteral("Do you want to save changes to Company Information?"),
                             [this] { return pSaveCompInfo(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // done ends the modal run directly, since reject is routed back to close.
    QDialog::done(QDialog::Rejected);
}

void TfrmCompanyInfo::reject()
{
    // Escape closes through the same check as the Close command.
    close();
}
