// The Work Sheet page: one work sheet at a time, its edits, and moving between the pages.
#include "documents/gui/TfrmInvoiceVelmar.h"

#include "documents/AppState.h"
#include "documents/EditorRules.h"
#include "documents/gui/EditorWidgets.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/PlainTextLimit.h"
#include "data/LongText.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace EditorWidgets;

// Builds the Work Sheet page in three columns: name and choices, the work option tabs, and
// dimensions with totals. Every control is stored in a member so connectSheetControls and
// pShowWorkSheetData can reach it. The widgets listed in m_sheetControls at the end are the ones
// pEnableWorkSheet switches on and off together.
QWidget* TfrmInvoiceVelmar::buildWorkSheetPage()
{
    TabSheetWorkSheetInfo = new QWidget;
    TabSheetWorkSheetInfo->setObjectName(QStringLiteral("TabSheetWorkSheetInfo"));
    grpWorkSheet = new QGroupBox(QStringLiteral("Work Sheet Name: None"), TabSheetWorkSheetInfo);
    grpWorkSheet->setObjectName(QStringLiteral("grpWorkSheet"));
    QWidget* box = grpWorkSheet;

    // Left: name and the two choices.
    txtAreaName = LineEdit(box, "txtAreaName", 20, "Enter a name for this Work Sheet - Bedroom, Hall, Office ...");
    auto* lblAreaName = Caption(box, QStringLiteral("Work Sheet Name"), txtAreaName, "lblAreaName");
    RadioGroupInteriorExterior = RadioGroup(box, "RadioGroupInteriorExterior", "Interior or Exterior",
                                            {QStringLiteral("Interior"), QStringLiteral("Exterior")}, m_intExt,
                                            "This Work Sheet is Interior or Exterior work");
    RadioGroupAreaWorkOn = RadioGroup(box, "RadioGroupAreaWorkOn", "Area Work On ...",
                                      {QStringLiteral("Walls and Ceiling"), QStringLiteral("Walls Only"),
                                       QStringLiteral("Ceiling Only"), QStringLiteral("1 Wall Only"),
                                       QStringLiteral("Floor Only")},
                                      m_areaWork, "Select surface to be worked on");

    // Middle: the work options on their tabs.
    lblAreaWorkNeeded = new QLabel(QStringLiteral("Area Work Needed"), box);
    lblAreaWorkNeeded->setObjectName(QStringLiteral("lblAreaWorkNeeded"));
    // The tab order (Prep And Paint first) matters, because pEnableWorkSheet always returns to
    // index 0.
    m_workTabs = new QTabWidget(box);
    m_workTabs->setObjectName(QStringLiteral("PageControlWorkOptions"));

    auto* prep = new QWidget;
    prep->setObjectName(QStringLiteral("TabSheetPrepAndPaint"));
    cmbxPrime = new QComboBox(prep);
    cmbxPrime->setObjectName(QStringLiteral("cmbxPrime"));
    SetHint(cmbxPrime, QStringLiteral("Select Prime information for this area"));
    ckbxWash = CheckBox(prep, "ckbxWash", "Wash", "Select to Wash this area");
    ckbxSand = CheckBox(prep, "ckbxSand", "Sand", "Select to Sand this area");
    ckbxCaulk = CheckBox(prep, "ckbxCaulk", "Caulk", "Select to Caulk this area");
    ckbxMask = CheckBox(prep, "ckbxMask", "Mask", "Select to Mask this area");
    // Coats range from 0 to 10. Values read from a sheet outside this range are clamped by the
    // spin box when shown, not in the sheet.
    SpinEditNumOfPaintCoats = ArrowsOnlySpin(prep, "SpinEditNumOfPaintCoats", 0, 10, "Number of Coats of Paint");
    SpinEditNumOfTrimCoats = ArrowsOnlySpin(prep, "SpinEditNumOfTrimCoats", 0, 10, "Number of Trim Coats of Paint");
    {
        auto* grid = new QGridLayout(prep);
        grid->addWidget(Caption(prep, QStringLiteral("Prime"), cmbxPrime, "lblPrime"), 0, 0);
        grid->addWidget(cmbxPrime, 0, 1, 1, 2);
        grid->addWidget(ckbxWash, 1, 0);
        grid->addWidget(ckbxSand, 1, 1);
        grid->addWidget(ckbxCaulk, 2, 0);
        grid->addWidget(ckbxMask, 2, 1);
        grid->addWidget(Caption(prep, QStringLiteral("Number of Paint Coats"), SpinEditNumOfPaintCoats, "lblNumOfPaintCoats"), 3, 0, 1, 2);
        grid->addWidget(SpinEditNumOfPaintCoats, 3, 2);
        grid->addWidget(Caption(prep, QStringLiteral("Number of Trim Coats"), SpinEditNumOfTrimCoats, "lblNumOfTrimCoats"), 4, 0, 1, 2);
        grid->addWidget(SpinEditNumOfTrimCoats, 4, 2);
        grid->setRowStretch(5, 1);
    }
    m_workTabs->addTab(prep, QStringLiteral("Prep And Paint"));

    auto* addOns = new QWidget;
    addOns->setObjectName(QStringLiteral("TabSheetAddOns"));
    SpinEditNumOfDoors = ArrowsOnlySpin(addOns, "SpinEditNumOfDoors", 0, 200, "Select Number of Doors to paint for this Work Sheet");
    SpinEditNumOfDoorFrameTrim = ArrowsOnlySpin(addOns, "SpinEditNumOfDoorFrameTrim", 0, 200,
                                                "Select Number of door Frames or Trim to paint for this Work Sheet");
    SpinEditNumOfWindowFrameTrim = ArrowsOnlySpin(addOns, "SpinEditNumOfWindowFrameTrim", 0, 200,
                                                  "Select Number of Window Frames or Trim to paint for this Work Sheet");
    SpinEditNumOfClosets = ArrowsOnlySpin(addOns, "SpinEditNumOfClosets", 0, 200, "Select Number of Closets to paint for this Work Sheet");
    lblNumOfClosets = Caption(addOns, QStringLiteral("Closets to Paint"), SpinEditNumOfClosets, "lblNumOfClosets");
    {
        auto* grid = new QGridLayout(addOns);
        grid->addWidget(Caption(addOns, QStringLiteral("Doors to Paint"), SpinEditNumOfDoors, "lblNumOfDoors"), 0, 0);
        grid->addWidget(SpinEditNumOfDoors, 0, 1);
        grid->addWidget(Caption(addOns, QStringLiteral("Door Frame/Trim to Paint"), SpinEditNumOfDoorFrameTrim, "lblNumOfDoorFrameTrim"), 1, 0);
        grid->addWidget(SpinEditNumOfDoorFrameTrim, 1, 1);
        grid->addWidget(Caption(addOns, QStringLiteral("Window Frame/Trim to Paint"), SpinEditNumOfWindowFrameTrim, "lblNumOfWindowFrameTrim"), 2, 0);
        grid->addWidget(SpinEditNumOfWindowFrameTrim, 2, 1);
        grid->addWidget(lblNumOfClosets, 3, 0);
        grid->addWidget(SpinEditNumOfClosets, 3, 1);
        grid->setRowStretch(4, 1);
        grid->setColumnStretch(2, 1);
    }
    m_workTabs->addTab(addOns, QStringLiteral("Add-ons"));

    auto* wallpaper = new QWidget;
    wallpaper->setObjectName(QStringLiteral("TabSheetWallpaper"));
    ckbxHangWallpaper = CheckBox(wallpaper, "ckbxHangWallpaper", "Hang Wallpaper", "Select to Hang Wallpaper for this Work Sheet");
    ckbxRemoveWallpaper = CheckBox(wallpaper, "ckbxRemoveWallpaper", "Remove Wallpaper", "Select to Remove Wallpaper for this Work Sheet");
    ckbxHangBoarder = CheckBox(wallpaper, "ckbxHangBoarder", "Hang Boarder", "Select to Hang Wallpaper Border for this Work Sheet");
    ckbxRemoveBoarder = CheckBox(wallpaper, "ckbxRemoveBoarder", "Remove Boarder", "Select to Remove Wallpaper Border for this Work Sheet");
    {
        auto* grid = new QGridLayout(wallpaper);
        grid->addWidget(ckbxHangWallpaper, 0, 0);
        grid->addWidget(ckbxRemoveWallpaper, 1, 0);
        grid->addWidget(ckbxHangBoarder, 2, 0);
        grid->addWidget(ckbxRemoveBoarder, 3, 0);
        grid->setRowStretch(4, 1);
    }
    m_workTabs->addTab(wallpaper, QStringLiteral("Wallpaper"));

    auto* extras = new QWidget;
    extras->setObjectName(QStringLiteral("TabSheetExtras"));
    // One validator instance is shared by both charge fields. It is owned by the form, not by
    // either line edit.
    auto* amounts = new AllowNumDecimalOnly(this);
    txtExtraChargesLabor = LineEdit(extras, "txtExtraChargesLabor", 9, "Enter a Labor Extra Charge");
    txtExtraChargesLabor->setValidator(amounts);
    txtExtraChargesMaterial = LineEdit(extras, "txtExtraChargesMaterial", 9, "Enter a Material Extra Charge");
    txtExtraChargesMaterial->setValidator(amounts);
    txtExtraChargesName = LineEdit(extras, "txtExtraChargesName", 25, "Enter a description for this Extra Charge");
    {
        auto* grid = new QGridLayout(extras);
        grid->addWidget(Caption(extras, QStringLiteral("Extra Charges Labor"), txtExtraChargesLabor, "lblExtraChargesLabor"), 0, 0);
        grid->addWidget(txtExtraChargesLabor, 0, 1);
        grid->addWidget(Caption(extras, QStringLiteral("Extra Charges Material"), txtExtraChargesMaterial, "lblExtraChargesMaterial"), 1, 0);
        grid->addWidget(txtExtraChargesMaterial, 1, 1);
        grid->addWidget(Caption(extras, QStringLiteral("Extra Charges Description"), txtExtraChargesName, "lblExtraChargesName"), 2, 0);
        grid->addWidget(txtExtraChargesName, 2, 1);
        grid->setRowStretch(3, 1);
    }
    m_workTabs->addTab(extras, QStringLiteral("Extras"));

    auto* notes = new QWidget;
    notes->setObjectName(QStringLiteral("TabSheetNotes"));
    txtAreaNotes = new QPlainTextEdit(notes);
    txtAreaNotes->setObjectName(QStringLiteral("txtAreaNotes"));
    txtAreaNotes->setTabChangesFocus(true);
    // Notes reach the sheet through the limiter's changed signal, not through txtAreaNotes
    // directly. Programmatic updates therefore go through m_areaNotesLimit->setText.
    m_areaNotesLimit = new PlainTextLimit(txtAreaNotes, 240, 0);
    {
        auto* column = new QVBoxLayout(notes);
        column->addWidget(Caption(notes, QStringLiteral("Add Notes about this Work Sheet"), txtAreaNotes, "lblAreaNotes"));
        column->addWidget(txtAreaNotes, 1);
    }
    m_workTabs->addTab(notes, QStringLiteral("Notes"));

    // Right: dimensions, multiplier, the sheet's totals and its two buttons.
    SpinEditAreaLength = ArrowsOnlySpin(box, "SpinEditAreaLength", 0, 1000, "Length of This area");
    SpinEditAreaWidth = ArrowsOnlySpin(box, "SpinEditAreaWidth", 0, 1000, "Width of This area");
    SpinEditAreaHeight = ArrowsOnlySpin(box, "SpinEditAreaHeight", 0, 500, "Height of This area");
    // The multiplier starts at 1, not 0, and pEnableWorkSheet resets it to 1.
    SpinEditAreaMultiplier = ArrowsOnlySpin(box, "SpinEditAreaMultiplier", 1, 25, "Number of times to use this Work Sheet");
    lblAreaLength = Caption(box, QStringLiteral("Area Length"), SpinEditAreaLength, "lblAreaLength");
    lblAreaWidth = Caption(box, QStringLiteral("Area Width"), SpinEditAreaWidth, "lblAreaWidth");
    lblAreaHeight = Caption(box, QStringLiteral("Area Height"), SpinEditAreaHeight, "lblAreaHeight");
    auto* lblMultiplier = Caption(box, QStringLiteral("Multiply This Area By:"), SpinEditAreaMultiplier, "lblAreaMultiplier");
    txtAreaSQFTTotal = ReadOnlyBox(box, "txtAreaSQFTTotal", false);
    txtAreaTotal = ReadOnlyBox(box, "txtAreaTotal", true);
    lblAreaSQFTTotal = Caption(box, QStringLiteral("Work Sheet SQFT Total"), txtAreaSQFTTotal, "lblAreaSQFTTotal");
    lblAreaTotal = Caption(box, QStringLiteral("Work Sheet Total"), txtAreaTotal, "lblAreaTotal");
    Button1 = new QPushButton(box);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Button1 is bound to actRemoveWorkSheet, so it removes the current sheet through
    // actRemoveWorkSheetExecute.
    BindButton(Button1, actRemoveWorkSheet);
    btnCompleteWorkSheet = new QPushButton(QStringLiteral("Complete Work Sheet"), box);
    btnCompleteWorkSheet->setObjectName(QStringLiteral("btnCompleteWorkSheet"));
    // Not an auto default, so pressing Enter in a field on this page does not complete the sheet.
    btnCompleteWorkSheet->setAutoDefault(false);
    SetHint(btnCompleteWorkSheet, QStringLiteral("Click to Complete this Work Sheet"));
    connect(btnCompleteWorkSheet, &QPushButton::clicked, this, &TfrmInvoiceVelmar::btnCompleteWorkSheetClick);

    auto* left = new QVBoxLayout;
    left->addWidget(lblAreaName);
    left->addWidget(txtAreaName);
    left->addWidget(RadioGroupInteriorExterior);
    left->addWidget(RadioGroupAreaWorkOn);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(lblAreaWorkNeeded);
    middle->addWidget(m_workTabs, 1);
    auto* right = new QGridLayout;
    int row = 0;
    // The four label and spin pairs take rows 0 to 3. The square-foot and total rows follow at 4
    // and 5, a stretch row at 6 pushes the two buttons down to rows 7 and 8, and each button spans
    // both columns.
    for (auto [label, spin] : {std::pair{lblAreaLength, SpinEditAreaLength}, std::pair{lblAreaWidth, SpinEditAreaWidth},
                               std::pair{lblAreaHeight, SpinEditAreaHeight}, std::pair{lblMultiplier, SpinEditAreaMultiplier}}) {
        right->addWidget(label, row, 0);
        right->addWidget(spin, row++, 1);
    }
    right->addWidget(lblAreaSQFTTotal, row, 0);
    right->addWidget(txtAreaSQFTTotal, row++, 1);
    right->addWidget(lblAreaTotal, row, 0);
    right->addWidget(txtAreaTotal, row++, 1);
    right->setRowStretch(row++, 1);
    right->addWidget(Button1, row++, 0, 1, 2);
    right->addWidget(btnCompleteWorkSheet, row++, 0, 1, 2);

    auto* columns = new QHBoxLayout(box);
    // The columns share the width in the ratio 3:5:3, giving the tabs the most room.
    columns->addLayout(left, 3);
    columns->addLayout(middle, 5);
    columns->addLayout(right, 3);

    auto* pageLayout = new QVBoxLayout(TabSheetWorkSheetInfo);
    pageLayout->setContentsMargins(0, 4, 0, 0);
    pageLayout->addWidget(grpWorkSheet);

    // btnCompleteWorkSheet is kept out of this list because its enabled state also depends on
    // m_sheetComplete. pEnableWorkSheet sets it separately.
    m_sheetControls = {lblAreaName, txtAreaName, RadioGroupInteriorExterior, RadioGroupAreaWorkOn, lblAreaWorkNeeded,
                       m_workTabs, SpinEditAreaLength, SpinEditAreaWidth, SpinEditAreaHeight, SpinEditAreaMultiplier,
                       lblAreaLength, lblAreaWidth, lblAreaHeight, lblMultiplier, lblAreaSQFTTotal, lblAreaTotal,
                       txtAreaSQFTTotal, txtAreaTotal, Button1};
    return TabSheetWorkSheetInfo;
}

// Wires every sheet control to sheetEdited with a small writer that copies the new value into one
// WorkSheet field. Each edit then refreshes the whole sheet and document.
void TfrmInvoiceVelmar::connectSheetControls()
{
    connect(txtAreaName, &QLineEdit::textChanged, this, [this](const QString& text) {
        sheetEdited([text](WorkSheet& s) { s.WorkSheetName = text; });
    });
    // idToggled fires for the button turning off as well as the one turning on. Writing only when
    // on is true records a single change per switch.
    connect(m_intExt, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            sheetEdited([id](WorkSheet& s) { s.IntExt = id; });
    });
    connect(m_areaWork, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            sheetEdited([id](WorkSheet& s) { s.AreaWorkOn = id; });
    });
    connect(cmbxPrime, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo with no selection reports -1, which is skipped so the sheet keeps its last Prime
        // value.
        if (index >= 0)
            sheetEdited([index](WorkSheet& s) { s.Prime = index; });
    });
    // Member pointers let one loop connect every checkbox. Each field is an int, and ToFlag
    // converts the checked state into the sheet's flag value.
    const std::pair<QCheckBox*, int WorkSheet::*> flags[] = {
        {ckbxWash, &WorkSheet::Wash},
        {ckbxSand, &WorkSheet::Sand},
        {ckbxMask, &WorkSheet::Mask},
        {ckbxCaulk, &WorkSheet::Caulk},
        {ckbxHangWallpaper, &WorkSheet::HngWallpaper},
        {ckbxRemoveWallpaper, &WorkSheet::RmvWallpaper},
        {ckbxHangBoarder, &WorkSheet::HngBoarder},
        {ckbxRemoveBoarder, &WorkSheet::RmvBorder},
    };
    for (const auto& entry : flags) {
        const auto field = entry.second;
        connect(entry.first, &QCheckBox::toggled, this, [this, field](bool on) {
            sheetEdited([field, on](WorkSheet& s) { s.*field = ToFlag(on); });
        });
    }
    const std::pair<QSpinBox*, int WorkSheet::*> spins[] = {
        {SpinEditNumOfPaintCoats, &WorkSheet::PaintsCoats},
        {SpinEditNumOfTrimCoats, &WorkSheet::TrimCoats},
        {SpinEditNumOfDoors, &WorkSheet::NumOfDoors},
        {SpinEditNumOfDoorFrameTrim, &WorkSheet::NumOfDoorFrmTrm},
        {SpinEditNumOfWindowFrameTrim, &WorkSheet::NumOfWindowFrmTrm},
        {SpinEditNumOfClosets, &WorkSheet::NumOfClosets},
        {SpinEditAreaLength, &WorkSheet::AreaLength},
        {SpinEditAreaWidth, &WorkSheet::AreaWidth},
        {SpinEditAreaHeight, &WorkSheet::AreaHeight},
        {SpinEditAreaMultiplier, &WorkSheet::AreaMultiplier},
    };
    for (const auto& entry : spins) {
        const auto field = entry.second;
        // Each spin writes its value into the paired WorkSheet field. The field pointer is
        // captured by value, so each lambda keeps its own target.
        connect(entry.first, &QSpinBox::valueChanged, this, [this, field](int value) {
            sheetEdited([field, value](WorkSheet& s) { s.*field = value; });
        });
    }
    const std::pair<QLineEdit*, QString WorkSheet::*> texts[] = {
        {txtExtraChargesLabor, &WorkSheet::ExtraChargesLabor},
        {txtExtraChargesMaterial, &WorkSheet::ExtraChargesMaterial},
        {txtExtraChargesName, &WorkSheet::ExtraChargesName},
    };
    for (const auto& entry : texts) {
        const auto field = entry.second;
        connect(entry.first, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            sheetEdited([field, text](WorkSheet& s) { s.*field = text; });
        });
    }
    connect(m_areaNotesLimit, &PlainTextLimit::changed, this, [this] {
        const QString text = txtAreaNotes->toPlainText();
        // The full notes text is handed to LongText::ForSave along with the sheet's current notes.
        // The result of that call becomes the stored notes.
        sheetEdited([text](WorkSheet& s) { s.AraNotes = LongText::ForSave(s.AraNotes, text); });
    });
}

// Applies one control's edit to the current sheet and then shows the sheet again. It does nothing
// while m_busy is set, so values pushed into controls by pShowWorkSheetData, pEnableWorkSheet or
// pChangeData are never written back. It also does nothing when there is no current sheet.
void TfrmInvoiceVelmar::sheetEdited(const std::function<void(WorkSheet&)>& write)
{
    if (m_busy)
        return;
    WorkSheet* s = sheet();
    if (!s)
        return;
    write(*s);
    Guarded([this] { pShowWorkSheetData(); });
}

void TfrmInvoiceVelmar::pShowWorkSheetData()
{
    WorkSheet* s = sheet();
    if (!s)
        return;
    {
        const QScopedValueRollback busy(m_busy, true);
        // The exterior and surface rules hold in the sheet before it is shown.
        ApplyWorkSheetInvariants(*s);
        const bool interior = s->IntExt == IntExt::Interior;
        const int surface = s->AreaWorkOn;
        SpinEditNumOfClosets->setEnabled(interior);
        lblNumOfClosets->setEnabled(interior);
        // Wallpaper checkboxes are usable only for interior work on something other than the
        // floor. Closets need only interior work.
        const bool wallpaperAllowed = interior && surface != AreaWork::FloorOnly;
        for (QCheckBox* box : {ckbxHangWallpaper, ckbxRemoveWallpaper, ckbxHangBoarder, ckbxRemoveBoarder})
            box->setEnabled(wallpaperAllowed);
        // Height is hidden for Ceiling Only and Floor Only, and width for 1 Wall Only. Walls and
        // Ceiling or Walls Only show all three dimensions.
        const bool heightShown = surface != AreaWork::CeilingOnly && surface != AreaWork::FloorOnly;
        const bool widthShown = surface != AreaWork::OneWallOnly;
        SpinEditAreaHeight->setVisible(heightShown);
        lblAreaHeight->setVisible(heightShown);
        SpinEditAreaWidth->setVisible(widthShown);
        lblAreaWidth->setVisible(widthShown);

        // Only a text that differs is put back, so typing keeps its caret.
        if (txtAreaName->text() != s->WorkSheetName)
            txtAreaName->setText(s->WorkSheetName);
        // Any IntExt other than Interior selects button 1. If the group has no button for the id,
        // nothing is checked.
        if (QAbstractButton* b = m_intExt->button(s->IntExt != IntExt::Interior ? 1 : 0))
            b->setChecked(true);
        // An AreaWorkOn value with no matching button leaves the radio group as it was.
        if (QAbstractButton* b = m_areaWork->button(s->AreaWorkOn))
            b->setChecked(true);
        // The Prime index is clamped to 0..2 for display only. The sheet's stored value is not
        // changed here.
        cmbxPrime->setCurrentIndex(qBound(0, s->Prime, 2));
        ckbxWash->setChecked(IsFlagSet(s->Wash));
        ckbxSand->setChecked(IsFlagSet(s->Sand));
        ckbxCaulk->setChecked(IsFlagSet(s->Caulk));
        ckbxMask->setChecked(IsFlagSet(s->Mask));
        SpinEditNumOfPaintCoats->setValue(s->PaintsCoats);
        SpinEditNumOfTrimCoats->setValue(s->TrimCoats);
        SpinEditNumOfDoors->setValue(s->NumOfDoors);
        SpinEditNumOfDoorFrameTrim->setValue(s->NumOfDoorFrmTrm);
        SpinEditNumOfWindowFrameTrim->setValue(s->NumOfWindowFrmTrm);
        SpinEditNumOfClosets->setValue(s->NumOfClosets);
        ckbxHangWallpaper->setChecked(IsFlagSet(s->HngWallpaper));
        ckbxRemoveWallpaper->setChecked(IsFlagSet(s->RmvWallpaper));
        ckbxHangBoarder->setChecked(IsFlagSet(s->HngBoarder));
        ckbxRemoveBoarder->setChecked(IsFlagSet(s->RmvBorder));
        if (txtExtraChargesLabor->text() != s->ExtraChargesLabor)
            txtExtraChargesLabor->setText(s->ExtraChargesLabor);
        if (txtExtraChargesMaterial->text() != s->ExtraChargesMaterial)
            txtExtraChargesMaterial->setText(s->ExtraChargesMaterial);
        if (txtExtraChargesName->text() != s->ExtraChargesName)
            txtExtraChargesName->setText(s->ExtraChargesName);
        const QString notes = LongText::ToWidget(s->AraNotes);
        if (txtAreaNotes->toPlainText() != notes)
            m_areaNotesLimit->setText(notes);
        // Spin boxes clamp out-of-range sheet values for display. The sheet keeps its own numbers
        // until the user edits the spin.
        SpinEditAreaLength->setValue(s->AreaLength);
        SpinEditAreaWidth->setValue(s->AreaWidth);
        SpinEditAreaHeight->setValue(s->AreaHeight);
        SpinEditAreaMultiplier->setValue(s->AreaMultiplier);
    }
    // The refresh rebuilds the work sheet list too.
    pChangeData();
}

// Brings the work sheet list in line with the document's sheets, one row per sheet, with its
// listed name, square feet and total. Updates are paused during the rebuild so the list repaints
// once.
void TfrmInvoiceVelmar::pWorkSheetNameList()
{
    const auto& sheets = doc().WorkSheets;
    lstvwWorkSheetName->setUpdatesEnabled(false);
    // Rows are reused, so a rebuild on every keystroke stays cheap.
    while (lstvwWorkSheetName->topLevelItemCount() > int(sheets.size()))
        delete lstvwWorkSheetName->takeTopLevelItem(lstvwWorkSheetName->topLevelItemCount() - 1);
    // Surplus rows were deleted from the end above. Existing rows are overwritten in place, and
    // rows are created only when the list is shorter than the sheet vector.
    for (int i = 0; i < int(sheets.size()); ++i) {
        const WorkSheet& s = sheets[size_t(i)];
        QTreeWidgetItem* item = lstvwWorkSheetName->topLevelItem(i);
        if (!item) {
            item = new QTreeWidgetItem(lstvwWorkSheetName);
            // Right alignment of the two number columns is set once, when a row is created. Reused
            // rows keep it.
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
        // A sheet without a name is listed with 0 square feet and a zero currency amount, whatever
        // its computed totals are.
        const bool named = !s.WorkSheetName.isEmpty();
        item->setText(0, ListedSheetName(s, i + 1));
        item->setText(1, named ? s.SquareFeetText() : QStringLiteral("0"));
        item->setText(2, Regional::CurrencyText(named ? s.SheetTotal : 0));
    }
    lstvwWorkSheetName->setUpdatesEnabled(true);
}

// Enables or disables the whole sheet area and always shows all three dimensions with the first
// work tab. On disable, it also clears every control back to defaults and empties the list.
void TfrmInvoiceVelmar::pEnableWorkSheet(bool enable)
{
    for (QWidget* w : m_sheetControls)
        w->setEnabled(enable);
    // Complete Work Sheet is enabled only when the page is enabled and the last refresh found the
    // sheet complete.
    btnCompleteWorkSheet->setEnabled(enable && m_sheetComplete);
    lstvwWorkSheetName->setEnabled(enable);
    // pShowWorkSheetData may have hidden height or width for the last sheet, so they are made
    // visible again here.
    for (QWidget* w : {static_cast<QWidget*>(SpinEditAreaLength), static_cast<QWidget*>(SpinEditAreaWidth),
                       static_cast<QWidget*>(SpinEditAreaHeight), static_cast<QWidget*>(lblAreaLength),
                       static_cast<QWidget*>(lblAreaWidth), static_cast<QWidget*>(lblAreaHeight)})
        w->setVisible(true);
    m_workTabs->setCurrentIndex(0);
    // Enabling stops here and leaves the values for pShowWorkSheetData to fill.
    if (enable)
        return;
    // The clearing runs with m_busy set, so sheetEdited ignores every signal it causes and no
    // sheet data is touched.
    const QScopedValueRollback busy(m_busy, true);
    txtAreaName->clear();
    m_intExt->button(0)->setChecked(true);
    m_areaWork->button(0)->setChecked(true);
    for (QSpinBox* spin : {SpinEditNumOfPaintCoats, SpinEditNumOfTrimCoats, SpinEditNumOfDoors, SpinEditNumOfDoorFrameTrim,
                           SpinEditNumOfWindowFrameTrim, SpinEditNumOfClosets, SpinEditAreaLength, SpinEditAreaWidth,
                           SpinEditAreaHeight})
        spin->setValue(0);
    // The multiplier's default is 1, its minimum, while every other count returns to 0.
    SpinEditAreaMultiplier->setValue(1);
    cmbxPrime->setCurrentIndex(0);
    for (QCheckBox* box : {ckbxWash, ckbxSand, ckbxMask, ckbxCaulk, ckbxHangWallpaper, ckbxRemoveWallpaper,
                           ckbxHangBoarder, ckbxRemoveBoarder})
        box->setChecked(false);
    txtExtraChargesLabor->clear();
    txtExtraChargesMaterial->clear();
    txtExtraChargesName->clear();
    m_areaNotesLimit->setText(QString());
    txtAreaSQFTTotal->setText(QStringLiteral("0"));
    txtAreaTotal->setText(Regional::CurrencyText(0));
    lblAreaSQFTTotal->setText(QStringLiteral("Work Sheet SQFT Total"));
    lblAreaTotal->setText(QStringLiteral("Work Sheet Total"));
    lstvwWorkSheetName->clear();
}

// Refuses to add a sheet until a customer is entered, or once MaxWorkSheets sheets exist.
// Otherwise it appends a new sheet, makes it current and opens the Work Sheet page with its name
// selected for typing.
void TfrmInvoiceVelmar::actAddWorkSheetExecute()
{
    if (txtCustInformation->toPlainText().isEmpty()) {
        ShowInfo(QString::fromLatin1(kAddCustomerFirstMessage));
        btnAddCustomer->setFocus();
        return;
    }
    auto& sheets = doc().WorkSheets;
    if (int(sheets.size()) >= MaxWorkSheets) {
        ShowInfo(QString::fromLatin1(kMaxSheetsMessage));
        return;
    }
    // The new sheet is built with its 1-based number, for example 3 when two sheets exist.
    // m_currentSheet then points at that last element.
    sheets.push_back(NewWorkSheet(int(sheets.size()) + 1));
    m_currentSheet = int(sheets.size()) - 1;
    pEnableWorkSheet(true);
    pShowPage(true);
    txtAreaName->setFocus();
    // Showing the sheet also runs pChangeData, which fills the list row and the required markers
    // for the new sheet.
    Guarded([this] { pShowWorkSheetData(); });
    txtAreaName->selectAll();
}

// Asks before removing the current sheet. It then erases the sheet, moves to the last remaining
// one and returns to the Project Information page.
void TfrmInvoiceVelmar::actRemoveWorkSheetExecute()
{
    WorkSheet* s = sheet();
    if (!s)
        return;
    // Only an explicit Yes removes the sheet. No and Cancel both leave the document unchanged.
    if (AskYesNoCancel(RemoveSheetQuestion(header(), ListedSheetName(*s, m_currentSheet + 1))) != PromptAnswer::Yes)
        return;
    auto& sheets = doc().WorkSheets;
    sheets.erase(sheets.begin() + m_currentSheet);
    // Removing the last sheet disables and clears the sheet controls and the list.
    if (sheets.empty())
        pEnableWorkSheet(false);
    // The current sheet becomes the new last one. With none left the index is 0, and the vector is
    // empty.
    m_currentSheet = qMax(0, int(sheets.size()) - 1);
    pShowPage(false);
    // pChangeData runs first because pShowWorkSheetData returns early when no sheet remains.
    // Without it, removing the final sheet would leave the totals and list stale.
    Guarded([this] {
        pChangeData();
        pShowWorkSheetData();
    });
    btnAddWorkSheet->setFocus();
}

// Leaves the Work Sheet page and refreshes the document, then puts focus on the sheet list.
void TfrmInvoiceVelmar::btnCompleteWorkSheetClick()
{
    pShowPage(false);
    Guarded([this] { pChangeData(); });
    lstvwWorkSheetName->setFocus();
}

// Opens the clicked sheet on the Work Sheet page, but only from the other page. A click on a row
// that is not selected is ignored.
void TfrmInvoiceVelmar::lstvwWorkSheetNameClick()
{
    if (onWorkSheetPage())
        return;
    QTreeWidgetItem* item = lstvwWorkSheetName->currentItem();
    if (!item || !item->isSelected())
        return;
    // While the current sheet is incomplete, the click is refused with a message naming what is
    // missing, and the list's selection is cleared.
    if (!m_sheetComplete) {
        const WorkSheet* s = sheet();
        ShowInfo(fIncompleteWorkSheetMessage(s ? s->WorkSheetName : QString(), m_dimensionsNeeded, m_areaWorkNeeded));
        lstvwWorkSheetName->clearSelection();
        return;
    }
    // The save state is remembered because pShowWorkSheetData refreshes through pChangeData, which
    // sets it again.
    const bool saveWasEnabled = m_saveEnabled;
    pShowPage(true);
    // The list row index is used directly as the sheet index, which relies on pWorkSheetNameList
    // keeping one row per sheet in order.
    m_currentSheet = lstvwWorkSheetName->indexOfTopLevelItem(item);
    Guarded([this] { pShowWorkSheetData(); });
    // Looking at a sheet is no change.
    setSaveEnabled(saveWasEnabled);
    txtAreaName->setFocus();
}
