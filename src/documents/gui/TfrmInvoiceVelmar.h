#pragma once

#include <QDialog>
#include <functional>

struct AppState;
struct CurrentDocument;
struct TrecInvHeader;
struct WorkSheet;
class PlainTextLimit;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

// The document editor: the header on one page, one work sheet at a time on the other.
// It works on AppState::currentDocument in place; nothing reaches the database until Save.
class TfrmInvoiceVelmar : public QDialog {
    Q_OBJECT
public:
    TfrmInvoiceVelmar(AppState& state, QWidget* parent = nullptr);

    // Position of the work sheet shown on the Work Sheet page.
    int currentSheet() const { return m_currentSheet; }
    bool onWorkSheetPage() const;

    // The commands of the window, for the handlers and for tests.
    void pSaveInvData();
    void pChangeData();
    void pShowWorkSheetData();
    void lstvwWorkSheetNameClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    CurrentDocument& doc();
    TrecInvHeader& header();
    WorkSheet* sheet();

    // The window and its tool bar (TfrmInvoiceVelmar.cpp).
    void buildCommands();
    QWidget* buildTotals();
    void FormShow();
    void pShowPage(bool workSheetPage);
    void actDeleteExecute();
    void actPDFExecute();
    void actEmailExecute();
    void actPrintPreviewExecute();
    void actPrintExecute();
    void actEditPricesExecute();
    // Closing: false keeps the window open.
    bool FormCloseQuery();
    void setSaveEnabled(bool enabled);

    // The Project Information page (TfrmInvoiceVelmarProjectPage.cpp).
    QWidget* buildProjectPage();
    void connectHeaderControls();
    void pShowFormInformation();
    void pLoadInvoiceData(bool opening);
    void pLoadCustomerInformation();
    void pLoadPaymentTerms();
    void pSetNonSaveData();
    void actAddCustomerExecute();
    void actPaidDepositExecute();
    void actAddInvoiceNotesExecute();

    // The Work Sheet page (TfrmInvoiceVelmarWorkSheetPage.cpp).
    QWidget* buildWorkSheetPage();
    void connectSheetControls();
    // A user edit of a Work Sheet page control: `write` stores the value in the sheet.
    void sheetEdited(const std::function<void(WorkSheet&)>& write);
    void pWorkSheetNameList();
    void pEnableWorkSheet(bool enable);
    void actAddWorkSheetExecute();
    void actRemoveWorkSheetExecute();
    void btnCompleteWorkSheetClick();

    // The refresh (TfrmInvoiceVelmarRefresh.cpp), besides pChangeData.
    void pResetRequiredLabels();

    AppState& m_state;
    // Set while the window fills its own controls, so they are never taken as user edits.
    bool m_busy = false;
    bool m_ratesUpdated = false;
    // A stored date that does not read, kept as it is until the user picks a date.
    QString m_keptDate;
    // Whether Save is enabled, that is whether there are changes to save. Kept here, not
    // read back from the command: Qt disables a hidden action, and Save is hidden on the
    // Work Sheet page, so the command would say "nothing to save" there.
    bool m_saveEnabled = false;
    // Set while closing saves the document: the window will be gone, so nothing is asked.
    bool m_savingToClose = false;
    bool m_sheetComplete = false;
    bool m_areaWorkNeeded = false;
    bool m_dimensionsNeeded = false;
    int m_currentSheet = 0;
    bool m_shownOnce = false;
    bool m_closing = false;

    QTabWidget* m_pages;
    QWidget* TabSheetProjectInfo;
    QWidget* TabSheetWorkSheetInfo;

    QAction* actClose;
    QAction* actSave;
    QAction* actDelete;
    QAction* actPDF;
    QAction* actEmail;
    QAction* actPrintPreview;
    QAction* actPrint;
    QAction* actEditPrices;
    QAction* actHelp;
    QList<QAction*> m_documentSeparators;
    QAction* actAddCustomer;
    QAction* actPaidDeposit;
    QAction* actAddInvoiceNotes;
    QAction* actTaxExempt;
    QAction* actTaxOption[3];
    QAction* actAddWorkSheet;
    QAction* actRemoveWorkSheet;

    // Project Information page.
    QPushButton* btnAddCustomer;
    QPlainTextEdit* txtCustInformation;
    QLineEdit* txtCustEmail;
    QComboBox* cmbPaymentTerms;
    QSpinBox* SpinEditCustDiscount;
    QLineEdit* txtCustPO;
    QPushButton* btnPaidDeposit;
    QCheckBox* ckbxTaxExempt;
    QLineEdit* txtcustTaxExemptNumber;
    QCheckBox* ckbxTaxOption[3];
    QComboBox* cmbInvoiceType;
    QDateEdit* dateTimePickerInvoice;
    QLabel* lblInvoiceInfo;
    QPushButton* btnAddNotes;
    QCheckBox* ckbxRecurring;
    QComboBox* cmbFootNotes;
    QPlainTextEdit* txtInvoiceFootNotes;
    QCheckBox* ckbxAddSignatureLine;
    QCheckBox* ckbxPrintContract;
    QCheckBox* ckbxPrintWarranty;
    QLabel* lblAddNewWorkSheet;
    QPushButton* btnAddWorkSheet;
    QTreeWidget* lstvwWorkSheetName;

    // Work Sheet page.
    QGroupBox* grpWorkSheet;
    QLineEdit* txtAreaName;
    QGroupBox* RadioGroupInteriorExterior;
    QButtonGroup* m_intExt;
    QGroupBox* RadioGroupAreaWorkOn;
    QButtonGroup* m_areaWork;
    QTabWidget* m_workTabs;
    QLabel* lblAreaWorkNeeded;
    QComboBox* cmbxPrime;
    QCheckBox* ckbxWash;
    QCheckBox* ckbxSand;
    QCheckBox* ckbxMask;
    QCheckBox* ckbxCaulk;
    QSpinBox* SpinEditNumOfPaintCoats;
    QSpinBox* SpinEditNumOfTrimCoats;
    QSpinBox* SpinEditNumOfDoors;
    QSpinBox* SpinEditNumOfDoorFrameTrim;
    QSpinBox* SpinEditNumOfWindowFrameTrim;
    QSpinBox* SpinEditNumOfClosets;
    QLabel* lblNumOfClosets;
    QCheckBox* ckbxHangWallpaper;
    QCheckBox* ckbxRemoveWallpaper;
    QCheckBox* ckbxHangBoarder;
    QCheckBox* ckbxRemoveBoarder;
    QLineEdit* txtExtraChargesLabor;
    QLineEdit* txtExtraChargesMaterial;
    QLineEdit* txtExtraChargesName;
    QPlainTextEdit* txtAreaNotes;
    PlainTextLimit* m_areaNotesLimit;
    QSpinBox* SpinEditAreaLength;
    QSpinBox* SpinEditAreaWidth;
    QSpinBox* SpinEditAreaHeight;
    QSpinBox* SpinEditAreaMultiplier;
    QLabel* lblAreaLength;
    QLabel* lblAreaWidth;
    QLabel* lblAreaHeight;
    QLabel* lblAreaSQFTTotal;
    QLabel* lblAreaTotal;
    QLineEdit* txtAreaSQFTTotal;
    QLineEdit* txtAreaTotal;
    QPushButton* Button1;
    QPushButton* btnCompleteWorkSheet;
    QList<QWidget*> m_sheetControls;

    // Totals and the required line.
    QLabel* lblPaidAndDeposit;
    QLineEdit* txtPaidAndDeposit;
    QLineEdit* txtInvoiceSubTotal;
    QLineEdit* txtInvoiceTaxTotal;
    QLineEdit* txtInvoiceDiscount;
    QLabel* lblTotal;
    QLineEdit* txtInvoiceTotal;
    QLabel* lblRequiredDataLine;
};
