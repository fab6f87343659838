/*
 * Turns a parsed file into customers to import: the first row gives the column headings and the
 * remaining rows are the data. Each heading gets one combo box that chooses a customer field for
 * that column, and `m_mapping` holds these choices as `CustomerField` values in column order.
 * Every change to the mapping reruns `refresh`, which rebuilds `m_rows` through
 * `BuildImportedCustomers` and redraws the preview table and the summary. The Import button is
 * enabled only while at least one row has a name, and the duplicate checkbox state is read back
 * through `leaveOutDuplicates`.
 */
#include "catalogs/gui/TfrmCustomerImport.h"

#include "data/LongText.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both tables share this setup: read-only cells, no selection, no row-number header and no word
// wrap.
QTableWidget* Table(QWidget* parent, const char* name)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    return table;
}

// The customer's value of a field, as it will be stored.
QString StoredValue(const TrecCustomer& c, CustomerField field)
{
    // Notes go through `LongText::ToWidget`, Discount is written as a number and TaxExempt as Yes
    // or No, so the preview matches the stored form; Skip and FullName yield an empty string.
    switch (field) {
    case CustomerField::FirstName: return c.FirstName;
    case CustomerField::LastName: return c.LastName;
    case CustomerField::Company: return c.Company;
    case CustomerField::Address: return c.Address;
    case CustomerField::City: return c.City;
    case CustomerField::State: return c.State;
    case CustomerField::ZipCode: return c.ZipCode;
    case CustomerField::Phone: return c.MainPhone;
    case CustomerField::Email: return c.Email;
    case CustomerField::Notes: return LongText::ToWidget(c.Notes);
    case CustomerField::ExtraPhone1Name: return c.ExtraPhone1Name;
    case CustomerField::ExtraPhone1: return c.ExtraPhone1;
    case CustomerField::ExtraPhone2Name: return c.ExtraPhone2Name;
    case CustomerField::ExtraPhone2: return c.ExtraPhone2;
    case CustomerField::Discount: return QString::number(c.Discount);
    case CustomerField::TaxExempt: return c.TaxExempt ? QStringLiteral("Yes") : QStringLiteral("No");
    case CustomerField::TaxExemptNumber: return c.TaxExemptNumber;
    case CustomerField::PaymentTerms: return c.PaymentTerms;
    case CustomerField::Skip:
    case CustomerField::FullName: break;
    }
    return {};
}

} // namespace

TfrmCustomerImport::TfrmCustomerImport(const QString& fileName, std::vector<QStringList> fileRows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomerImport"));
    setWindowTitle(QStringLiteral("Import Customers"));
    setModal(true);
    // With an empty file there are no headings and no data rows, so the mapping table has no rows
    // and the Import button stays disabled. Otherwise the heading row is skipped by `begin() + 1`
    // and the data rows are moved in.
    if (!fileRows.empty()) {
        m_headings = fileRows.front();
        m_dataRows.assign(std::make_move_iterator(fileRows.begin() + 1), std::make_move_iterator(fileRows.end()));
    }
    m_mapping = MapHeadings(m_headings);

    auto* intro = new QLabel(
        QStringLiteral("%1: %2 rows. Choose the field each column goes to; the first rows show what will be stored.")
            .arg(fileName)
            .arg(m_dataRows.size()),
        this);
    intro->setObjectName(QStringLiteral("lblImportFile"));
    intro->setWordWrap(true);

    m_tblColumnMapping = Table(this, "tblColumnMapping");
    m_tblColumnMapping->setColumnCount(3);
    m_tblColumnMapping->setHorizontalHeaderLabels(
        {QStringLiteral("Column"), QStringLiteral("First Value"), QStringLiteral("Field")});
    m_tblColumnMapping->setRowCount(int(m_headings.size()));
    for (int c = 0; c < m_headings.size(); ++c) {
        m_tblColumnMapping->setItem(c, 0, new QTableWidgetItem(m_headings.at(c)));
        // `value(c)` gives an empty string when the first data row has fewer cells than there are
        // headings.
        const QString first = m_dataRows.empty() ? QString() : m_dataRows.front().value(c);
        m_tblColumnMapping->setItem(c, 1, new QTableWidgetItem(first));
        auto* choice = new QComboBox(m_tblColumnMapping);
        choice->setObjectName(QStringLiteral("cmbField%1").arg(c));
        // A combo index equals the numeric `CustomerField` value, so `setCurrentIndex(int(field))`
        // and `CustomerField(currentIndex())` convert directly, and the captions must follow the
        // enum order.
        for (int f = 0; f < kCustomerFieldCount; ++f)
            choice->addItem(CustomerFieldCaption(CustomerField(f)));
        // The index is set before the signal is connected, so the initial mapping does not run
        // `fieldChosen`.
        choice->setCurrentIndex(int(m_mapping[std::size_t(c)]));
        connect(choice, &QComboBox::currentIndexChanged, this, [this, c] { fieldChosen(c); });
        m_tblColumnMapping->setCellWidget(c, 2, choice);
        m_fieldChoices.push_back(choice);
    }
    m_tblColumnMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tblColumnMapping->horizontalHeader()->setStretchLastSection(true);

    m_tblImportPreview = Table(this, "tblImportPreview");
    m_lblImportSummary = new QLabel(this);
    m_lblImportSummary->setObjectName(QStringLiteral("lblImportSummary"));
    m_lblImportSummary->setWordWrap(true);
    m_ckbxLeaveOutDuplicates =
        new QCheckBox(QStringLiteral("Leave out rows that match a customer by name and phone"), this);
    m_ckbxLeaveOutDuplicates->setObjectName(QStringLiteral("ckbxLeaveOutDuplicates"));
    m_ckbxLeaveOutDuplicates->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    m_btnImport = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    m_btnImport->setObjectName(QStringLiteral("btnImport"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter never stores a file by surprise.
    m_btnImport->setAutoDefault(false);
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    // However small the window, a few columns and rows stay in view.
    const int rowHeight = fontMetrics().height() + 16;
    m_tblColumnMapping->setMinimumHeight(rowHeight * 5);
    m_tblImportPreview->setMinimumHeight(rowHeight * 4);
    // Extra height is shared 3:2 between the mapping table and the preview.
    layout->addWidget(m_tblColumnMapping, 3);
    layout->addWidget(new QLabel(QStringLiteral("First rows as they will be stored:"), this));
    layout->addWidget(m_tblImportPreview, 2);
    layout->addWidget(m_lblImportSummary);
    layout->addWidget(m_ckbxLeaveOutDuplicates);
    layout->addWidget(buttons);
    resize(960, 680);

    // Builds the first preview and summary from the mapping that `MapHeadings` produced.
    Guarded([this] { refresh(); });
}

bool TfrmCustomerImport::leaveOutDuplicates() const
{
    return m_ckbxLeaveOutDuplicates->isChecked();
}

void TfrmCustomerImport::setField(int column, CustomerField field)
{
    // Acts like a user choice: the combo's index change triggers `fieldChosen`, which updates
    // `m_mapping` and refreshes. Qt sends no signal if the index is unchanged.
    m_fieldChoices.at(std::size_t(column))->setCurrentIndex(int(field));
}

void TfrmCustomerImport::fieldChosen(int column)
{
    const auto field = CustomerField(m_fieldChoices.at(std::size_t(column))->currentIndex());
    // A field takes one column: the one that had it gives it up.
    if (field != CustomerField::Skip) {
        // For example, if column 0 holds Email and the user picks Email in column 2, column 0
        // drops back to Skip. The `QSignalBlocker` keeps that combo change from running
        // `fieldChosen` for column 0.
        for (std::size_t other = 0; other < m_mapping.size(); ++other) {
            if (int(other) != column && m_mapping[other] == field) {
                m_mapping[other] = CustomerField::Skip;
                const QSignalBlocker blocker(m_fieldChoices[other]);
                m_fieldChoices[other]->setCurrentIndex(int(CustomerField::Skip));
            }
        }
    }
    // The mapping is stored only after other columns have given up the field, so each field other
    // than Skip stays in at most one column.
    m_mapping[std::size_t(column)] = field;
    Guarded([this] { refresh(); });
}

QString TfrmCustomerImport::checkText(const ImportedCustomer& row) const
{
    QStringList notes;
    if (!row.named)
        notes << QStringLiteral("No name: left out");
    // A value above zero means a match. A match with an existing customer is reported in place of
    // a match with another row of the file.
    if (row.existingMatch > 0)
        notes << QStringLiteral("Matches customer %1").arg(row.existingMatch);
    else if (row.fileMatch > 0)
        notes << QStringLiteral("Matches row %1").arg(row.fileMatch);
    if (!row.cutFields.isEmpty())
        notes << QStringLiteral("Cut: ") + row.cutFields.join(QStringLiteral(", "));
    return notes.join(QStringLiteral("; "));
}

void TfrmCustomerImport::refresh()
{
    m_rows.clear();
    m_rows = BuildImportedCustomers(m_dataRows, m_mapping);

    // The fields the mapping fills, in the customer window's order.
    std::vector<CustomerField> shown;
    // The loop starts at 1, leaving out the field with value 0.
    for (int f = 1; f < kCustomerFieldCount; ++f) {
        const auto field = CustomerField(f);
        const bool mapped = std::find(m_mapping.begin(), m_mapping.end(), field) != m_mapping.end();
        // A mapped FullName column is shown as the FirstName and LastName columns it fills, never
        // as a column of its own.
        if (field == CustomerField::FullName) {
            if (mapped) {
                for (const CustomerField part : {CustomerField::FirstName, CustomerField::LastName})
                    if (std::find(shown.begin(), shown.end(), part) == shown.end())
                        shown.push_back(part);
            }
            continue;
        }
        if (mapped && std::find(shown.begin(), shown.end(), field) == shown.end())
            shown.push_back(field);
    }
    // Sorting by enum value gives a fixed column order, whatever order the columns were found in.
    std::sort(shown.begin(), shown.end());

    // Only the first `kPreviewRows` rows are previewed, but the counts below cover every row.
    const int previewRows = int(std::min<std::size_t>(m_rows.size(), kPreviewRows));
    // `clear` drops the old items and headers before the column set changes.
    m_tblImportPreview->clear();
    m_tblImportPreview->setColumnCount(int(shown.size()) + 1);
    m_tblImportPreview->setRowCount(previewRows);
    QStringList headers;
    for (const CustomerField field : shown)
        headers << CustomerFieldCaption(field);
    headers << QStringLiteral("Check");
    m_tblImportPreview->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < previewRows; ++r) {
        const ImportedCustomer& row = m_rows[std::size_t(r)];
        for (int c = 0; c < int(shown.size()); ++c) {
            const CustomerField field = shown[std::size_t(c)];
            auto* item = new QTableWidgetItem(StoredValue(row.customer, field));
            // A cut field is found by its caption in `cutFields`. It is tinted, and its tooltip
            // gives the length the field was cut to.
            if (row.cutFields.contains(CustomerFieldCaption(field))) {
                item->setBackground(QColor(255, 230, 150));
                item->setToolTip(QStringLiteral("Cut at %1 characters").arg(CustomerFieldLength(field)));
            }
            m_tblImportPreview->setItem(r, c, item);
        }
        auto* check = new QTableWidgetItem(checkText(row));
        // Rows that match another customer or row, or that lack a name, get red check text.
        if (row.duplicate() || !row.named)
            check->setForeground(QColor(180, 0, 0));
        m_tblImportPreview->setItem(r, int(shown.size()), check);
    }
    m_tblImportPreview->resizeColumnsToContents();

    int named = 0;
    int duplicates = 0;
    int cut = 0;
    for (const ImportedCustomer& row : m_rows) {
        named += row.named ? 1 : 0;
        // Duplicates are counted only among named rows, so they form a part of the named count as
        // the summary states. For example, 10 rows with 8 named and 2 matching read "8 rows with a
        // name, 2 of them matching…, 2 without a name".
        duplicates += row.named && row.duplicate() ? 1 : 0;
        cut += row.cutFields.isEmpty() ? 0 : 1;
    }
    const auto rowsText = [](int count) {
        return count == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(count);
    };
    m_lblImportSummary->setText(QStringLiteral("%1 with a name, %2 of them matching a customer by name and phone, "
                                               "%3 without a name; %4 a field cut at its length.")
                                    .arg(rowsText(named))
                                    .arg(duplicates)
                                    .arg(int(m_rows.size()) - named)
                                    .arg(cut == 1 ? QStringLiteral("1 row has") : QStringLiteral("%1 rows have").arg(cut)));
    // Import needs at least one named row, since rows without a name are left out.
    m_btnImport->setEnabled(named > 0);
}
