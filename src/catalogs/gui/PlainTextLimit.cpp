#include "catalogs/gui/PlainTextLimit.h"

#include "data/LongText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A change replaced a stretch of `before` by a stretch of `after`, ending at `cursor`.
// Returns `after` with the new stretch kept only up to the first character that would go
// past a limit, and the position just after what was kept.
std::pair<QString, int> keepWhatFits(const QString& before, const QString& after, int cursor, int maxChars,
                                     int maxLines)
{
    const qsizetype common = qMin(before.size(), after.size());
    // The change ends at the cursor where the texts agree with that; otherwise at the
    // longest common end.
    qsizetype suffix = after.size() - cursor;
    if (suffix < 0 || suffix > common || !before.endsWith(QStringView(after).mid(cursor))) {
        suffix = 0;
        while (suffix < common && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
            ++suffix;
    }
    qsizetype prefix = 0;
    while (prefix < common - suffix && before.at(prefix) == after.at(prefix))
        ++prefix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    const QStringView inserted = QStringView(after).mid(prefix, after.size() - prefix - suffix);

    qsizetype chars = LongText::StoredLength(head) + LongText::StoredLength(tail);
    qsizetype lines = head.count(QLatin1Char('\n')) + tail.count(QLatin1Char('\n')) + 1;
    qsizetype taken = 0;
    while (taken < inserted.size()) {
        const QChar c = inserted.at(taken);
        const bool pair = c.isHighSurrogate() && taken + 1 < inserted.size() && inserted.at(taken + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const bool lineBreak = c == QLatin1Char('\n');
        const qsizetype stored = lineBreak ? 2 : units; // a line break is stored as CR LF
        if ((maxChars > 0 && chars + stored > maxChars) || (maxLines > 0 && lineBreak && lines + 1 > maxLines))
            break;
        chars += stored;
        lines += lineBreak ? 1 : 0;
        taken += units;
    }
    return {head + inserted.left(taken).toString() + tail, int(prefix + taken)};
}

} // namespace

PlainTextLimit::PlainTextLimit(QPlainTextEdit* field, int maxChars, int maxLines)
    : QObject(field), m_field(field), m_maxChars(maxChars), m_maxLines(maxLines),
      m_accepted(field->toPlainText())
{
    connect(field, &QPlainTextEdit::textChanged, this, &PlainTextLimit::onChange);
    connect(field, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!m_restoring)
            m_acceptedCursor = m_field->textCursor().position();
    });
}

bool PlainTextLimit::fits(const QString& text, int maxChars, int maxLines)
{
    if (maxChars > 0 && LongText::StoredLength(text) > maxChars)
        return false;
    if (maxLines > 0 && text.count(QLatin1Char('\n')) + 1 > maxLines)
        return false;
    return true;
}

void PlainTextLimit::setText(const QString& storedText)
{
    const QString text = LongText::ToWidget(storedText);
    m_stored = storedText;
    m_restoring = true;
    m_field->setPlainText(text);
    m_accepted = text;
    m_acceptedCursor = 0;
    m_restoring = false;
    emit changed();
}

QString PlainTextLimit::storedText() const
{
    return LongText::ForSave(m_stored, m_field->toPlainText());
}

void PlainTextLimit::onChange()
{
    if (m_restoring)
        return;
    const QString text = m_field->toPlainText();
    // Shortening a text that came in too long is always allowed.
    const bool shorter = LongText::StoredLength(text) < LongText::StoredLength(m_accepted)
        && !fits(m_accepted, m_maxChars, m_maxLines);
    if (shorter || fits(text, m_maxChars, m_maxLines)) {
        m_accepted = text;
        if (m_keepsNoUndo)
            m_field->document()->clearUndoRedoStacks();
        emit changed();
        return;
    }
    const auto [kept, position] =
        keepWhatFits(m_accepted, text, m_field->textCursor().position(), m_maxChars, m_maxLines);
    m_restoring = true;
    m_field->setPlainText(kept);
    QTextCursor cursor = m_field->textCursor();
    cursor.setPosition(position);
    m_field->setTextCursor(cursor);
    m_restoring = false;
    m_accepted = kept;
    m_acceptedCursor = position;
    emit changed();
}
