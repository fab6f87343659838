#include "catalogs/AllowNumDecimalOnly.h"

#include "platform/Regional.h"

AllowNumDecimalOnly::AllowNumDecimalOnly(QObject* parent)
    : QValidator(parent), m_separator(Regional::DecimalSeparator())
{
    setObjectName(QStringLiteral("AllowNumDecimalOnly"));
}

bool AllowNumDecimalOnly::accepts(const QString& text, QChar separator)
{
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (c == separator && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

QValidator::State AllowNumDecimalOnly::validate(QString& input, int&) const
{
    // The numeric keypad's decimal key gives a point whatever the settings: a point or a
    // comma typed where the other is the separator enters the separator.
    QString entered = input;
    for (QChar& c : entered) {
        if (c == u'.' || c == u',')
            c = m_separator;
    }
    if (!accepts(entered, m_separator))
        return Invalid;
    input = entered;
    return Acceptable;
}
