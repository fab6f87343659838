#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QStringList>
#include <optional>
#include <vector>

// Date and time texts in Qt's format letters, read back. QLocale writes them; its own
// reading fails for some locales (digits outside the basic plane, some AM/PM texts), so
// the texts are read here, in the locale's digits and AM/PM texts, as QLocale wrote them.
namespace DateTimeText {

enum class Part { Date, Time };

struct Token {
    enum Kind { Literal, Day, DayName, Month, MonthName, Year, Hour12, Hour24, Minute, Second,
                Millisecond, AmPm, Zone };
    Kind kind = Literal;
    int width = 0;      // letters of the field ("dd" is 2)
    QString text;       // a literal's characters
};

// The fields and literals of a format as QLocale::toString reads it for a date (`Part::Date`:
// time letters are literal) or a time (date letters are literal).
std::vector<Token> Tokenize(const QString& format, Part part);

// Reads texts as QLocale::toString wrote them with one locale, a date format and a time
// format: a date, or a date, one blank and a time. Nothing is read when the text
// is anything else or names no valid value.
class Reader {
public:
    Reader(const QLocale& locale, const QString& dateFormat, const QString& timeFormat);

    std::optional<QDate> date(const QString& text) const;
    std::optional<std::pair<QDate, QTime>> dateAndTime(const QString& text) const;

private:
    friend class Scan;
    std::vector<Token> m_date;
    std::vector<Token> m_dateAndTime;
    QString m_digits[10];
    QStringList m_amPm;          // AM, PM, then as upper and as lower case
    QStringList m_months[2];     // short, long
    QStringList m_days[2];
};

} // namespace DateTimeText
