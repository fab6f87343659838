/*
 * Writes a SpreadsheetTable as an Excel workbook with libxlsxwriter. The workbook is built in a
 * temporary file in the target's folder and renamed over the target only after workbook_close
 * succeeds. A bold heading row with a thin bottom border stays frozen at the top. Each column gets
 * the width from ColumnWidth and the amount or date format of its kind, and rows are written top
 * to bottom. Each failure is raised as a VelmarError naming the path.
 */
#include "platform/XlsxFile.h"

#include "platform/VelmarError.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <cstdio>

namespace {

constexpr qsizetype kCellCharacters = 32767;

QString WriteError(const QString& path)
{
    return QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path));
}

// The workbook's own handles, freed whatever happens.
struct Workbook {
    lxw_workbook* handle = nullptr;
    ~Workbook()
    {
        // workbook_close also frees; a workbook closed on the way out of an error is
        // written to the temporary file, which is removed.
        if (handle)
            workbook_close(handle);
    }
};

} // namespace

QString XlsxSheetName(const QString& name)
{
    QString sheet;
    for (const QChar c : name) {
        // Excel rejects these characters in sheet names and allows at most 31 characters. For
        // example, "Q1: Sales/Costs" becomes "Q1 SalesCosts", and an empty result becomes
        // "Sheet1".
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.category() != QChar::Other_Control)
            sheet += c;
    }
    sheet = sheet.trimmed().left(31);
    return sheet.isEmpty() ? QStringLiteral("Sheet1") : sheet;
}

void WriteXlsxFile(const QString& path, const SpreadsheetTable& table)
{
    const QFileInfo target(path);
    if (target.isDir())
        throw VelmarError(WriteError(path));
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.velmar-XXXXXX.xlsx"));
    if (!temporary.open())
        throw VelmarError(WriteError(path));
    // The file is closed so libxlsxwriter can open it by name. The QTemporaryFile object still
    // deletes it on the way out until auto-removal is turned off.
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());

    {
        Workbook book;
        lxw_workbook_options options{};
        // In this mode rows must be written in increasing order, which the row loop below does.
        options.constant_memory = LXW_TRUE; // rows go out as they are written
        book.handle = workbook_new_opt(temporaryName.constData(), &options);
        if (!book.handle)
            throw VelmarError(WriteError(path));
        lxw_worksheet* sheet =
            workbook_add_worksheet(book.handle, XlsxSheetName(table.sheetName).toUtf8().constData());
        lxw_format* heading = workbook_add_format(book.handle);
        format_set_bold(heading);
        format_set_bottom(heading, LXW_BORDER_THIN);
        lxw_format* amount = workbook_add_format(book.handle);
        QString symbol = table.currencySymbol;
        // The symbol sits inside double quotes in the number format, so its own quotes are
        // dropped. For "€" the format is "€"#,##0.00 and negatives show "-€".
        symbol.replace(QLatin1Char('"'), QString());
        const QByteArray money =
            QStringLiteral("\"%1\"#,##0.00;-\"%1\"#,##0.00").arg(symbol).toUtf8();
        format_set_num_format(amount, money.constData());
        lxw_format* date = workbook_add_format(book.handle);
        const QByteArray dateFormat = table.dateFormat.toUtf8();
        format_set_num_format(date, dateFormat.constData());
        format_set_align(date, LXW_ALIGN_LEFT);

        const auto columns = lxw_col_t(table.columns.size());
        for (lxw_col_t c = 0; c < columns; ++c) {
            const CellKind kind = table.columns[c].kind;
            // Amount and date columns take their format as the column default, so empty cells in
            // them show it as well.
            worksheet_set_column(sheet, c, c, ColumnWidth(table, int(c)),
                                 kind == CellKind::Amount ? amount : kind == CellKind::Date ? date : nullptr);
            worksheet_write_string(sheet, 0, c, table.columns[c].heading.toUtf8().constData(), heading);
        }
        worksheet_freeze_panes(sheet, 1, 0);

        lxw_row_t row = 1;
        for (const std::vector<QVariant>& values : table.rows) {
            for (lxw_col_t c = 0; c < columns; ++c) {
                const QVariant& value = values.at(c);
                if (value.isNull())
                    continue;
                lxw_error written = LXW_NO_ERROR;
                // A QString value is written as text whatever the column's kind, matching
                // CellText.
                const CellKind kind =
                    value.typeId() == QMetaType::QString ? CellKind::Text : table.columns[c].kind;
                switch (kind) {
                case CellKind::Integer:
                    written = worksheet_write_number(sheet, row, c, double(value.toLongLong()), nullptr);
                    break;
                case CellKind::Amount:
                    written = worksheet_write_number(sheet, row, c, value.toDouble(), amount);
                    break;
                case CellKind::Date: {
                    const QDate d = value.toDate();
                    // The date is written as midnight of that day, so the cell holds a whole-day
                    // serial number.
                    lxw_datetime moment{d.year(), d.month(), d.day(), 0, 0, 0.0};
                    written = worksheet_write_datetime(sheet, row, c, &moment, date);
                    break;
                }
                case CellKind::Text:
                    // A cell holds at most 32,767 characters.
                    written = worksheet_write_string(sheet, row, c,
                                                     value.toString().left(kCellCharacters).toUtf8().constData(), nullptr);
                    break;
                }
                if (written != LXW_NO_ERROR)
                    throw VelmarError(WriteError(path) + QStringLiteral(": ")
                                      + QString::fromUtf8(lxw_strerror(written)));
            }
            ++row;
        }
        // The workbook must be closed before the rename, since closing is what writes the file.
        // The handle is then cleared so the guard does not close it a second time.
        const lxw_error closed = workbook_close(book.handle);
        book.handle = nullptr;
        if (closed != LXW_NO_ERROR)
            throw VelmarError(WriteError(path) + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(closed)));
    }
    // The new workbook replaces an old one in one step.
    if (std::rename(temporaryName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        throw VelmarError(WriteError(path));
    // After the rename the temporary name is gone. Without this line, QTemporaryFile would try to
    // remove a file under that name when it is destroyed.
    temporary.setAutoRemove(false);
}
