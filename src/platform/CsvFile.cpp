/*
 * Reads CSV bytes into rows of strings and writes spreadsheet tables as CSV, with libcsv handling
 * quotes both ways. Reading decodes the bytes and refuses empty, binary or NUL-holding text. It
 * picks a separator from the first line, then feeds the text, re-encoded as UTF-8, to libcsv one
 * line at a time. Callbacks gather the fields into a Reader, which keeps only the first error.
 * Writing builds the whole file in memory and saves it in one step.
 */
#include "platform/CsvFile.h"

#include "platform/VelmarError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <csv.h>

#include <array>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// Windows-1252 where it differs from Latin-1 (0x80 to 0x9F); 0 marks the five unused codes.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Each byte becomes one character. Bytes 0x80 to 0x9F take their table entry, except that a zero
// entry keeps the byte's own code, as every other byte does.
QString FromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const char16_t high = code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : 0;
        *out++ = QChar(high ? high : char16_t(code));
    }
    return text;
}

int LineAt(const QString& text, qsizetype position)
{
    return int(QStringView(text).left(position).count(QLatin1Char('\n'))) + 1;
}

bool LooksBinary(const QString& text)
{
    const QStringView start = QStringView(text).left(8192);
    qsizetype controls = 0;
    for (const QChar c : start) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f') || u == 0xFFFF || u == 0xFFFE)
            ++controls;
    }
    // The text is binary when more than one in twenty of its first 8192 characters are control
    // characters (other than tab, line feed, carriage return and form feed) or U+FFFE and U+FFFF.
    // Of 8192 characters, 410 such makes it binary and 409 does not.
    return controls * 20 > start.size();
}

// The separator the first line uses most: comma, semicolon (spreadsheets in languages
// with a decimal comma) or tab.
unsigned char Separator(const QString& text)
{
    const QStringView first = QStringView(text).left(text.indexOf(QLatin1Char('\n')));
    const qsizetype commas = first.count(QLatin1Char(','));
    const qsizetype semicolons = first.count(QLatin1Char(';'));
    const qsizetype tabs = first.count(QLatin1Char('\t'));
    // Ties go to the comma: semicolons win only when they outnumber commas and are at least as
    // many as tabs. So "a;b;c,d" gives ';' and "a;b,c" gives ','.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

struct Reader {
    CsvContent content;
    QStringList record;
    int line = 1;        // the physical line being fed
    int recordLine = 1;  // where the current record began

    // Only the first error is kept, so later callbacks cannot replace the line that failed first.
    void fail(const QString& message, int at)
    {
        if (content.ok()) {
            content.error = message;
            content.errorLine = at;
        }
    }
};

void OnField(void* field, size_t length, void* data)
{
    auto* reader = static_cast<Reader*>(data);
    if (!reader->content.ok())
        return;
    // A UTF-8 byte count is never below its character count, so only a field longer in bytes than
    // the limit needs decoding to be measured.
    if (length > size_t(kCsvMaxFieldCharacters)) {
        const QString value = QString::fromUtf8(static_cast<const char*>(field), qsizetype(length));
        if (value.size() > kCsvMaxFieldCharacters) {
            reader->fail(QStringLiteral("A field at line %1 is longer than %2 characters.")
                             .arg(reader->line)
                             .arg(kCsvMaxFieldCharacters),
                         reader->line);
            return;
        }
    }
    // A record that already holds kCsvMaxColumns fields refuses the next one, and the error names
    // the line where the record began.
    if (reader->record.size() >= kCsvMaxColumns) {
        reader->fail(QStringLiteral("Line %1 has more than %2 columns.").arg(reader->recordLine).arg(kCsvMaxColumns),
                     reader->recordLine);
        return;
    }
    reader->record << QString::fromUtf8(static_cast<const char*>(field), qsizetype(length));
}

void OnRecord(int, void* data)
{
    auto* reader = static_cast<Reader*>(data);
    // Rows are kept only while no error is recorded. The record is cleared either way, which also
    // resets the moved-from list for the next record.
    if (reader->content.ok())
        reader->content.rows.push_back(std::move(reader->record));
    reader->record.clear();
}

int IsBlank(unsigned char c)
{
    // Only a space counts as a blank for libcsv, so tabs stay inside fields and can serve as the
    // separator.
    return c == ' ';
}

QByteArray QuotedField(const QString& text)
{
    const QByteArray raw = text.toUtf8();
    const bool quote = raw.contains(',') || raw.contains('"') || raw.contains('\n') || raw.contains('\r')
                       || raw.startsWith(' ') || raw.endsWith(' ') || raw.startsWith('\t') || raw.endsWith('\t');
    if (!quote)
        return raw;
    // Doubling every byte and adding two quotes is the most that quoting can need: a"b (3 bytes)
    // becomes "a""b" (6 of the 8). The buffer is then cut to the byte count csv_write returns.
    QByteArray field(qsizetype(raw.size() * 2 + 2), Qt::Uninitialized);
    const size_t written = csv_write(field.data(), size_t(field.size()), raw.constData(), size_t(raw.size()));
    field.truncate(qsizetype(written));
    return field;
}

} // namespace

QString DecodeCsvText(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    // Without a mark, the text is taken as UTF-8 only when all of it decodes without error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: the text of a spreadsheet program in a Western European language.
    return FromWindows1252(bytes);
}

CsvContent ParseCsv(const QByteArray& bytes)
{
    const QString text = DecodeCsvText(bytes);
    Reader reader;
    if (text.trimmed().isEmpty()) {
        reader.fail(QStringLiteral("The file is empty."), 1);
        return reader.content;
    }
    if (LooksBinary(text)) {
        reader.fail(QStringLiteral("The file is not a text file."), 1);
        return reader.content;
    }
    // LooksBinary lets a few NUL characters through, so any one of them is refused here, with its
    // line.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        reader.fail(QStringLiteral("Line %1 holds a NUL character, which a text file never holds.")
                        .arg(LineAt(text, nul)),
                    LineAt(text, nul));
        return reader.content;
    }

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    csv_set_delim(&parser, Separator(text));
    csv_set_space_func(&parser, IsBlank);
    const QByteArray utf8 = text.toUtf8();
    // Fed a line at a time, so an error knows its line.
    qsizetype start = 0;
    while (start < utf8.size() && reader.content.ok()) {
        qsizetype end = utf8.indexOf('\n', start);
        // Each piece includes its own line break; a last line without one runs to the end of the
        // text.
        end = end < 0 ? utf8.size() : end + 1;
        const size_t length = size_t(end - start);
        // A line fed while no row has begun starts the next record (its state is part
        // of libcsv's public parser structure).
        if (parser.pstate == 0)
            reader.recordLine = reader.line;
        // In strict mode libcsv stops at a quote that breaks the rules, consuming fewer bytes than
        // it was given.
        if (csv_parse(&parser, utf8.constData() + start, length, OnField, OnRecord, &reader) != length) {
            reader.fail(QStringLiteral("A quote at line %1 stands inside a field or is not closed where it should be.")
                            .arg(reader.line),
                        reader.line);
        }
        ++reader.line;
        start = end;
    }
    // What the end of the text completes belongs to its last line.
    --reader.line;
    // csv_fini completes a last field and record that no line break ended; with CSV_STRICT_FINI, a
    // quote still open makes it fail.
    if (reader.content.ok() && csv_fini(&parser, OnField, OnRecord, &reader) != 0)
        reader.fail(QStringLiteral("A quote opened at line %1 is never closed.").arg(reader.recordLine),
                    reader.recordLine);
    csv_free(&parser);
    // Callers get either every row or none.
    if (!reader.content.ok())
        reader.content.rows.clear();
    return reader.content;
}

CsvContent ReadCsvFile(const QString& path)
{
    QFile file(path);
    CsvContent content;
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = QStringLiteral("Cannot read file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return content;
    }
    // The size is checked before the whole file is read into memory.
    if (file.size() > kCsvMaxFileBytes) {
        content.error = QStringLiteral("The file is larger than %1 MB.").arg(kCsvMaxFileBytes / (1024 * 1024));
        return content;
    }
    return ParseCsv(file.readAll());
}

void WriteCsvFile(const QString& path, const SpreadsheetTable& table)
{
    // Rows are always joined with commas, whatever separator a read file used.
    QByteArray out = kUtf8Mark;
    const auto appendRow = [&out](const auto& cells) {
        bool first = true;
        for (const QString& cell : cells) {
            if (!first)
                out += ',';
            out += QuotedField(cell);
            first = false;
        }
        out += "\r\n";
    };
    QStringList headings;
    for (const SpreadsheetColumn& column : table.columns)
        headings << column.heading;
    appendRow(headings);
    QStringList cells;
    for (const std::vector<QVariant>& row : table.rows) {
        cells.clear();
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            cells << CellText(row.at(c), table.columns[c].kind);
        appendRow(cells);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit raises VelmarError.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw VelmarError(QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path)));
}
