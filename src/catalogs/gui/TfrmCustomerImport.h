#pragma once

#include "catalogs/CustomerImport.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Import Customers: how the file's columns map to the customer's fields (found by their
// headings, corrected by the user), the first rows as they will be stored (what is cut
// at a field's length, which rows match a customer by name and phone), and the choice
// to leave the matches out. Nothing is stored here: Import closes the window accepted
// and the caller stores rows() in one transaction.
class TfrmCustomerImport : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewRows = 20;

    // `fileRows`: the file's rows, its headings first.
    TfrmCustomerImport(const QString& fileName, std::vector<QStringList> fileRows, QWidget* parent = nullptr);

    const std::vector<CustomerField>& mapping() const { return m_mapping; }
    void setField(int column, CustomerField field);
    const std::vector<ImportedCustomer>& rows() const { return m_rows; }
    bool leaveOutDuplicates() const;

private:
    void fieldChosen(int column);
    // Builds the rows under the mapping and shows the first ones.
    void refresh();
    QString checkText(const ImportedCustomer& row) const;

    std::vector<QStringList> m_dataRows;
    QStringList m_headings;
    std::vector<CustomerField> m_mapping;
    std::vector<ImportedCustomer> m_rows;

    QTableWidget* m_tblColumnMapping;
    std::vector<QComboBox*> m_fieldChoices;
    QTableWidget* m_tblImportPreview;
    QLabel* m_lblImportSummary;
    QCheckBox* m_ckbxLeaveOutDuplicates;
    QPushButton* m_btnImport;
};
