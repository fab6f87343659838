// The two pages and the totals of the document editor.
#include "documents/gui/TfrmInvoiceVelmar.h"

#include "platform/Regional.h"
#include "platform/gui/WidgetLook.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/PlainTextLimit.h"
#include "documents/gui/EditorWidgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace EditorWidgets;

// Builds the Project Information page and keeps every control it makes in a member, so the rest of
// the form can reach each one by name.
QWidget* TfrmInvoiceVelmar::buildProjectPage()
{
    // Created without a parent and kept in TabSheetProjectInfo. Every group box below is a child
    // of it, so whoever takes the returned widget owns the whole page.
    TabSheetProjectInfo = new QWidget;
    TabSheetProjectInfo->setObjectName(QStringLiteral("TabSheetProjectInfo"));
    QWidget* pageWidget = TabSheetProjectInfo;

    // Customer Information.
    auto* customer = new QGroupBox(QStringLiteral("Customer Information"), pageWidget);
    customer->setObjectName(QStringLiteral("grpCustomerInformation"));
    btnAddCustomer = new QPushButton(customer);
    btnAddCustomer->setObjectName(QStringLiteral("btnAddCustomer"));
    // No text is set here. The button is handed to BindButton with actAddCustomer instead, and
    // btnPaidDeposit and btnAddWorkSheet below are handled the same way.
    BindButton(btnAddCustomer, actAddCustomer);
    txtCustInformation = new QPlainTextEdit(customer);
    txtCustInformation->setObjectName(QStringLiteral("txtCustInformation"));
    ShowReadOnly(txtCustInformation);
    // Tab moves focus to the next control instead of typing a tab character into the box, so
    // keyboard travel through the group keeps working.
    txtCustInformation->setTabChangesFocus(true);
    cmbPaymentTerms = new QComboBox(customer);
    cmbPaymentTerms->setObjectName(QStringLiteral("cmbPaymentTerms"));
    // Editable so that a term missing from the list can be typed, while NoInsert keeps typed text
    // from being added to the list as a new entry.
    cmbPaymentTerms->setEditable(true);
    cmbPaymentTerms->setInsertPolicy(QComboBox::NoInsert);
    // The discount percent is limited to 0 through 100.
    SpinEditCustDiscount = ArrowsOnlySpin(customer, "SpinEditCustDiscount", 0, 100, "Enter customer Discount Percent");
    txtCustPO = LineEdit(customer, "txtCustPO", 25, "Enter a PO number for this Customer");
    btnPaidDeposit = new QPushButton(customer);
    btnPaidDeposit->setObjectName(QStringLiteral("btnPaidDeposit"));
    BindButton(btnPaidDeposit, actPaidDeposit);
    ckbxTaxExempt = CheckBox(customer, "ckbxTaxExempt", "Tax Exempt", "Check if customer is Tax Exempt");
    BindCheckBox(ckbxTaxExempt, actTaxExempt);
    txtcustTaxExemptNumber = LineEdit(customer, "txtcustTaxExemptNumber", 25, "Enter Customer Tax Exemption Number");
    // Three tax boxes at indices 0 to 2, named and captioned 1 to 3. Each is paired with the
    // action at the same index in actTaxOption.
    for (int i = 0; i < 3; ++i) {
        ckbxTaxOption[i] = new QCheckBox(QStringLiteral("Tax Option %1").arg(i + 1), customer);
        ckbxTaxOption[i]->setObjectName(QStringLiteral("ckbxTaxOption%1").arg(i + 1));
        SetHint(ckbxTaxOption[i], QStringLiteral("Check to use this tax"));
        BindCheckBox(ckbxTaxOption[i], actTaxOption[i]);
    }
    {
        // Rows run 0 to 8. The add button and the customer text span both columns, captions sit in
        // column 0 beside their control in column 1, and row 8 holds the three tax boxes side by
        // side.
        auto* grid = new QGridLayout(customer);
        grid->setVerticalSpacing(4);
        grid->addWidget(btnAddCustomer, 0, 0, 1, 2);
        grid->addWidget(txtCustInformation, 1, 0, 1, 2);
        grid->addWidget(Caption(customer, QStringLiteral("Payment Terms"), cmbPaymentTerms), 2, 0);
        grid->addWidget(cmbPaymentTerms, 2, 1);
        grid->addWidget(Caption(customer, QStringLiteral("Discount Percent"), SpinEditCustDiscount), 3, 0);
        grid->addWidget(SpinEditCustDiscount, 3, 1, Qt::AlignLeft);
        grid->addWidget(Caption(customer, QStringLiteral("Customer P.O. Number"), txtCustPO), 4, 0);
        grid->addWidget(txtCustPO, 4, 1);
        grid->addWidget(btnPaidDeposit, 5, 0, 1, 2);
        grid->addWidget(ckbxTaxExempt, 6, 0);
        grid->addWidget(Caption(customer, QStringLiteral("Tax Exempt Number"), txtcustTaxExemptNumber), 7, 0);
        grid->addWidget(txtcustTaxExemptNumber, 7, 1);
        auto* taxes = new QHBoxLayout;
        for (QCheckBox* box : ckbxTaxOption)
            taxes->addWidget(box);
        grid->addLayout(taxes, 8, 0, 1, 2);
        // Spare height goes to the customer text in row 1 and spare width to the control column,
        // so the captions keep their natural width.
        grid->setRowStretch(1, 1);
        grid->setColumnStretch(1, 1);
    }

    // Invoice Information.
    auto* invoice = new QGroupBox(QStringLiteral("Invoice Information"), pageWidget);
    invoice->setObjectName(QStringLiteral("grpInvoiceInformation"));
    cmbInvoiceType = new QComboBox(invoice);
    cmbInvoiceType->setObjectName(QStringLiteral("cmbInvoiceType"));
    dateTimePickerInvoice = new QDateEdit(invoice);
    dateTimePickerInvoice->setObjectName(QStringLiteral("dateTimePickerInvoice"));
    dateTimePickerInvoice->setCalendarPopup(true);
    // The display format comes from Regional::ShortDateFormat rather than a fixed pattern.
    dateTimePickerInvoice->setDisplayFormat(Regional::ShortDateFormat());
    lblInvoiceInfo = new QLabel(invoice);
    lblInvoiceInfo->setObjectName(QStringLiteral("lblInvoiceInfo"));
    btnAddNotes = new QPushButton(invoice);
    btnAddNotes->setObjectName(QStringLiteral("btnAddNotes"));
    BindButton(btnAddNotes, actAddInvoiceNotes);
    ckbxRecurring = CheckBox(invoice, "ckbxRecurring", "Set As Recurring", "Set Invoice as recurring");
    cmbFootNotes = new QComboBox(invoice);
    cmbFootNotes->setObjectName(QStringLiteral("cmbFootNotes"));
    // Four entries, so the valid indices are 0 through 3.
    cmbFootNotes->addItems({QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                            QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")});
    txtInvoiceFootNotes = new QPlainTextEdit(invoice);
    txtInvoiceFootNotes->setObjectName(QStringLiteral("txtInvoiceFootNotes"));
    ShowReadOnly(txtInvoiceFootNotes);
    txtInvoiceFootNotes->setTabChangesFocus(true);
    {
        // Rows 0 to 6. Only the foot note text in row 6 stretches, so it takes all of the group's
        // spare height.
        auto* grid = new QGridLayout(invoice);
        grid->setVerticalSpacing(4);
        grid->addWidget(Caption(invoice, QStringLiteral("Select Invoice Type"), cmbInvoiceType), 0, 0);
        grid->addWidget(cmbInvoiceType, 0, 1);
        grid->addWidget(Caption(invoice, QStringLiteral("Invoice Date"), dateTimePickerInvoice), 1, 0);
        grid->addWidget(dateTimePickerInvoice, 1, 1);
        grid->addWidget(lblInvoiceInfo, 2, 0, 1, 2);
        grid->addWidget(btnAddNotes, 3, 0, 1, 2);
        grid->addWidget(ckbxRecurring, 4, 0, 1, 2);
        grid->addWidget(cmbFootNotes, 5, 0, 1, 2);
        grid->addWidget(txtInvoiceFootNotes, 6, 0, 1, 2);
        grid->setRowStretch(6, 1);
        grid->setColumnStretch(1, 1);
    }

    // Print Information.
    auto* print = new QGroupBox(QStringLiteral("Print Information"), pageWidget);
    print->setObjectName(QStringLiteral("grpPrintInformation"));
    ckbxAddSignatureLine = CheckBox(print, "ckbxAddSignatureLine", "Add Signature Line", "Add a signature line");
    ckbxPrintContract = CheckBox(print, "ckbxPrintContract", "Print Contract", "Print contract with the Invoice");
    ckbxPrintWarranty = CheckBox(print, "ckbxPrintWarranty", "Print Warranty", "Print warranty with the Invoice");
    {
        auto* box = new QVBoxLayout(print);
        box->setSpacing(2);
        box->addWidget(ckbxAddSignatureLine);
        box->addWidget(ckbxPrintContract);
        box->addWidget(ckbxPrintWarranty);
    }

    // Work Sheet Control Panel.
    auto* panel = new QGroupBox(QStringLiteral("Work Sheet Control Panel"), pageWidget);
    panel->setObjectName(QStringLiteral("grpWorkSheetControlPanel"));
    lblAddNewWorkSheet = new QLabel(QStringLiteral("Add a new Work Sheet"), panel);
    lblAddNewWorkSheet->setObjectName(QStringLiteral("lblAddNewWorkSheet"));
    btnAddWorkSheet = new QPushButton(panel);
    btnAddWorkSheet->setObjectName(QStringLiteral("btnAddWorkSheet"));
    BindButton(btnAddWorkSheet, actAddWorkSheet);
    lstvwWorkSheetName = new QTreeWidget(panel);
    lstvwWorkSheetName->setObjectName(QStringLiteral("lstvwWorkSheetName"));
    // Three columns: name, square feet and total. The two numeric headers are right-aligned to
    // suit numbers.
    lstvwWorkSheetName->setColumnCount(3);
    lstvwWorkSheetName->setHeaderLabels({QStringLiteral("Work Sheet"), QStringLiteral("SQFT"), QStringLiteral("Total")});
    // A flat list with no expand decorations, whole rows selected one at a time, and no in-place
    // editing.
    lstvwWorkSheetName->setRootIsDecorated(false);
    lstvwWorkSheetName->setUniformRowHeights(true);
    lstvwWorkSheetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvwWorkSheetName->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvwWorkSheetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvwWorkSheetName->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lstvwWorkSheetName->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    PolishList(lstvwWorkSheetName);
    // The starting widths of 170, 80 and 75 go through ScaledColumnWidth before StretchColumns
    // gets them.
    StretchColumns(lstvwWorkSheetName, {ScaledColumnWidth(lstvwWorkSheetName, 170),
                                        ScaledColumnWidth(lstvwWorkSheetName, 80),
                                        ScaledColumnWidth(lstvwWorkSheetName, 75)});
    SetHint(lstvwWorkSheetName, QStringLiteral("Select a Work Sheet to edit"));
    {
        auto* box = new QGridLayout(panel);
        box->addWidget(lblAddNewWorkSheet, 0, 0);
        box->addWidget(btnAddWorkSheet, 0, 1);
        box->addWidget(lstvwWorkSheetName, 1, 0, 1, 2);
        box->setColumnStretch(0, 1);
    }

    // The customer group and the work sheet panel each span both rows, in columns 0 and 2. The
    // invoice group sits above the print group in column 1.
    auto* grid = new QGridLayout(pageWidget);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->addWidget(customer, 0, 0, 2, 1);
    grid->addWidget(invoice, 0, 1);
    grid->addWidget(print, 1, 1);
    grid->addWidget(panel, 0, 2, 2, 1);
    // Spare width is shared 30:28:36, so 94 spare pixels give 30, 28 and 36 to the three columns.
    grid->setColumnStretch(0, 30);
    grid->setColumnStretch(1, 28);
    grid->setColumnStretch(2, 36);
    return pageWidget;
}

// Builds the Work Sheet page as one group box with three columns: name and choices on the left,
// five option tabs in the middle, and dimensions, totals and the remove and complete buttons on
// the right.
QWidget* TfrmInvoiceVelmar::buildWorkSheetPage()
{
    TabSheetWorkSheetInfo = new QWidget;
    TabSheetWorkSheetInfo->setObjectName(QStringLiteral("TabSheetWorkSheetInfo"));
    // Starts with the title for no sheet. This group box fills the whole page.
    grpWorkSheet = new QGroupBox(QStringLiteral("Work Sheet Name: None"), TabSheetWorkSheetInfo);
    grpWorkSheet->setObjectName(QStringLiteral("grpWorkSheet"));
    QWidget* box = grpWorkSheet;

    // Left: name and the two choices.
    txtAreaName = LineEdit(box, "txtAreaName", 20, "Enter a name for this Work Sheet - Bedroom, Hall, Office ...");
    auto* lblAreaName = Caption(box, QStringLiteral("Work Sheet Name"), txtAreaName, "lblAreaName");
    // RadioGroup receives m_intExt and m_areaWork along with the captions. The Interior/Exterior
    // group has two options and the area group has five.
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
    // Tabs are added in the order Prep And Paint, Add-ons, Wallpaper, Extras, Notes, so their
    // indices run 0 to 4.
    m_workTabs = new QTabWidget(box);
    m_workTabs->setObjectName(QStringLiteral("PageControlWorkOptions"));

    // Made without a parent. addTab passes ownership to the tab widget, as it does for the other
    // four tab pages.
    auto* prep = new QWidget;
    prep->setObjectName(QStringLiteral("TabSheetPrepAndPaint"));
    // Left empty here; pLoadInvoiceData fills its three items when a document is opened.
    cmbxPrime = new QComboBox(prep);
    cmbxPrime->setObjectName(QStringLiteral("cmbxPrime"));
    SetHint(cmbxPrime, QStringLiteral("Select Prime information for this area"));
    ckbxWash = CheckBox(prep, "ckbxWash", "Wash", "Select to Wash this area");
    ckbxSand = CheckBox(prep, "ckbxSand", "Sand", "Select to Sand this area");
    ckbxCaulk = CheckBox(prep, "ckbxCaulk", "Caulk", "Select to Caulk this area");
    ckbxMask = CheckBox(prep, "ckbxMask", "Mask", "Select to Mask this area");
    // Paint coats and trim coats each range from 0 to 10.
    SpinEditNumOfPaintCoats = ArrowsOnlySpin(prep, "SpinEditNumOfPaintCoats", 0, 10, "Number of Coats of Paint");
    SpinEditNumOfTrimCoats = ArrowsOnlySpin(prep, "SpinEditNumOfTrimCoats", 0, 10, "Number of Trim Coats of Paint");
    {
        auto* grid = new QGridLayout(prep);
        // The prime combo spans columns 1 and 2. The coat captions span columns 0 and 1, so their
        // spins line up in column 2 beneath the combo's right end.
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
        // An empty stretching row after the last control keeps the controls packed at the top of
        // the tab. The other tabs end with such a row too.
        grid->setRowStretch(5, 1);
    }
    m_workTabs->addTab(prep, QStringLiteral("Prep And Paint"));

    auto* addOns = new QWidget;
    addOns->setObjectName(QStringLiteral("TabSheetAddOns"));
    // Each count ranges from 0 to 200.
    SpinEditNumOfDoors = ArrowsOnlySpin(addOns, "SpinEditNumOfDoors", 0, 200, "Select Number of Doors to paint for this Work Sheet");
    SpinEditNumOfDoorFrameTrim = ArrowsOnlySpin(addOns, "SpinEditNumOfDoorFrameTrim", 0, 200,
                                                "Select Number of door Frames or Trim to paint for this Work Sheet");
    SpinEditNumOfWindowFrameTrim = ArrowsOnlySpin(addOns, "SpinEditNumOfWindowFrameTrim", 0, 200,
                                                  "Select Number of Window Frames or Trim to paint for this Work Sheet");
    SpinEditNumOfClosets = ArrowsOnlySpin(addOns, "SpinEditNumOfClosets", 0, 200, "Select Number of Closets to paint for this Work Sheet");
    // Kept in a member, unlike the other captions on this tab, which are made inline in the grid.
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
        // The empty column 2 takes the spare width, so the captions and spins keep their natural
        // size on the left.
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
    // One validator, owned by the form rather than the tab, is shared by both money fields.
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
    // PlainTextLimit is attached to the notes box with 240 and 0, and is kept in m_areaNotesLimit.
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
    // The multiplier starts at 1, so a sheet can never count zero times. Its range is 1 to 25.
    SpinEditAreaMultiplier = ArrowsOnlySpin(box, "SpinEditAreaMultiplier", 1, 25, "Number of times to use this Work Sheet");
    lblAreaLength = Caption(box, QStringLiteral("Area Length"), SpinEditAreaLength, "lblAreaLength");
    lblAreaWidth = Caption(box, QStringLiteral("Area Width"), SpinEditAreaWidth, "lblAreaWidth");
    lblAreaHeight = Caption(box, QStringLiteral("Area Height"), SpinEditAreaHeight, "lblAreaHeight");
    auto* lblMultiplier = Caption(box, QStringLiteral("Multiply This Area By:"), SpinEditAreaMultiplier, "lblAreaMultiplier");
    // ReadOnlyBox gets false for the square-feet box and true for the money total. The invoice
    // totals below use the same split.
    txtAreaSQFTTotal = ReadOnlyBox(box, "txtAreaSQFTTotal", false);
    txtAreaTotal = ReadOnlyBox(box, "txtAreaTotal", true);
    lblAreaSQFTTotal = Caption(box, QStringLiteral("Work Sheet SQFT Total"), txtAreaSQFTTotal, "lblAreaSQFTTotal");
    lblAreaTotal = Caption(box, QStringLiteral("Work Sheet Total"), txtAreaTotal, "lblAreaTotal");
    Button1 = new QPushButton(box);
    Button1->setObjectName(QStringLiteral("Button1"));
    BindButton(Button1, actRemoveWorkSheet);
    // Unlike Button1, this button has its own text and is wired to a slot directly rather than
    // through an action.
    btnCompleteWorkSheet = new QPushButton(QStringLiteral("Complete Work Sheet"), box);
    btnCompleteWorkSheet->setObjectName(QStringLiteral("btnCompleteWorkSheet"));
    // With autoDefault off, the button is not made the default when it takes focus, so Enter does
    // not press it.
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
    // Row counter for the right column. The four label and spin pairs take rows 0 to 3 and the
    // totals take rows 4 and 5. An empty stretch row 6 pushes the two buttons down to rows 7 and
    // 8.
    int row = 0;
    // Every pair in the braced list must deduce to the same std::pair type for the loop to
    // compile, so a caption or spin of another type cannot be mixed in.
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

    // Left, middle and right share spare width 3:5:3, so the tabs widen fastest.
    auto* columns = new QHBoxLayout(box);
    columns->addLayout(left, 3);
    columns->addLayout(middle, 5);
    columns->addLayout(right, 3);

    auto* pageLayout = new QVBoxLayout(TabSheetWorkSheetInfo);
    pageLayout->setContentsMargins(0, 4, 0, 0);
    pageLayout->addWidget(grpWorkSheet);

    // Nineteen controls from the sheet group. btnCompleteWorkSheet and grpWorkSheet itself are
    // left out. lblAreaName and lblMultiplier have no member of their own, so this list is the
    // only way to reach them.
    m_sheetControls = {lblAreaName, txtAreaName, RadioGroupInteriorExterior, RadioGroupAreaWorkOn, lblAreaWorkNeeded,
                       m_workTabs, SpinEditAreaLength, SpinEditAreaWidth, SpinEditAreaHeight, SpinEditAreaMultiplier,
                       lblAreaLength, lblAreaWidth, lblAreaHeight, lblMultiplier, lblAreaSQFTTotal, lblAreaTotal,
                       txtAreaSQFTTotal, txtAreaTotal, Button1};
    return TabSheetWorkSheetInfo;
}

// Builds the totals panel as a child of the form. Row 0 holds deposit and sub total, row 1 holds
// discount and tax total, and row 2 holds only the grand total, under the right-hand column pair.
QWidget* TfrmInvoiceVelmar::buildTotals()
{
    auto* totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("pnlTotals"));
    // Kept in a member with its own text, unlike the Sub Total, Discount Amount and Tax Total
    // captions, which are made inline.
    lblPaidAndDeposit = new QLabel(QStringLiteral("Deposit Required"), totals);
    lblPaidAndDeposit->setObjectName(QStringLiteral("lblPaidAndDeposit"));
    txtPaidAndDeposit = ReadOnlyBox(totals, "txtPaidAndDeposit", false);
    txtInvoiceSubTotal = ReadOnlyBox(totals, "txtInvoiceSubTotal", false);
    txtInvoiceTaxTotal = ReadOnlyBox(totals, "txtInvoiceTaxTotal", false);
    txtInvoiceDiscount = ReadOnlyBox(totals, "txtInvoiceDiscount", false);
    lblTotal = new QLabel(QStringLiteral("Total"), totals);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    txtInvoiceTotal = ReadOnlyBox(totals, "txtInvoiceTotal", true);
    // All five boxes share a fixed width of 110, so the two columns of amounts line up.
    for (QLineEdit* box : {txtPaidAndDeposit, txtInvoiceSubTotal, txtInvoiceTaxTotal, txtInvoiceDiscount, txtInvoiceTotal})
        box->setFixedWidth(110);

    auto* grid = new QGridLayout(totals);
    // No margins, so the panel sits flush wherever the caller places it.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(lblPaidAndDeposit, 0, 0, Qt::AlignRight);
    grid->addWidget(txtPaidAndDeposit, 0, 1);
    grid->addWidget(Caption(totals, QStringLiteral("Sub Total"), txtInvoiceSubTotal), 0, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceSubTotal, 0, 3);
    grid->addWidget(Caption(totals, QStringLiteral("Discount Amount"), txtInvoiceDiscount), 1, 0, Qt::AlignRight);
    grid->addWidget(txtInvoiceDiscount, 1, 1);
    grid->addWidget(Caption(totals, QStringLiteral("Tax Total"), txtInvoiceTaxTotal), 1, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceTaxTotal, 1, 3);
    grid->addWidget(lblTotal, 2, 2, Qt::AlignRight);
    grid->addWidget(txtInvoiceTotal, 2, 3);
    // The right caption column is at least 150 wide.
    grid->setColumnMinimumWidth(2, 150);
    return totals;
}
