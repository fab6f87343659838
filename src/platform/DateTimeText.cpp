/*
 * Parses date and date-time text that QLocale wrote, using the same format strings. Tokenize
 * splits a format into field and literal tokens. The Reader constructor tokenizes the date format,
 * and a date-blank-time format, once. It also gathers the locale's digits, AM/PM texts and month
 * and day names. Each read trims the text and runs a Scan over it, which fills a Fields record
 * token by token. dateOf and timeOf then check that the fields make a real date and time.
 */
#include "platform/DateTimeText.h"

#include <QStringList>

namespace DateTimeText {

namespace {

constexpr char16_t kQuote = u'\'';

// A quoted part of a format from its opening quote, as QLocale reads it: "''" stands for
// one quote, inside or outside a quoted part; `index` moves past the part.
QString readQuoted(const QString& format, qsizetype& index)
{
    // The index starts at the opening quote. A quote that ends the format, or two quotes in a row,
    // stand for one quote. Otherwise the part runs to the closing quote, or to the end when none
    // closes it: 'o''clock' gives o'clock and moves the index past the last quote.
    qsizetype i = index + 1;
    if (i == format.size()) {
        index = i;
        return QString(QChar(kQuote));
    }
    if (format.at(i) == kQuote) {
        index = i + 1;
        return QString(QChar(kQuote));
    }
    QString result;
    while (i < format.size()) {
        if (format.at(i) == kQuote) {
            if (i + 1 < format.size() && format.at(i + 1) == kQuote) {
                result += QChar(kQuote);
                i += 2;
                continue;
            }
            break;
        }
        result += format.at(i++);
    }
    if (i < format.size())
        ++i;
    index = i;
    return result;
}

bool containsAmPm(const QString& format)
{
    qsizetype i = 0;
    while (i < format.size()) {
        // Letters inside quoted parts are text, so they never make the format twelve-hour.
        if (format.at(i) == kQuote) {
            readQuoted(format, i);
            continue;
        }
        if (format.at(i).toLower() == u'a')
            return true;
        ++i;
    }
    return false;
}

void addLiteral(std::vector<Token>& tokens, const QString& text)
{
    if (text.isEmpty())
        return;
    // Neighbouring literals merge, so Scan matches them as one prefix.
    if (!tokens.empty() && tokens.back().kind == Token::Literal)
        tokens.back().text += text;
    else
        tokens.push_back({Token::Literal, 0, text});
}

struct Fields {
    // A value of -1 marks a field not read. Minute, second and millisecond start at 0, so a time
    // format without them still gives a time.
    int year = -1, month = -1, day = -1;
    int hour = -1, minute = 0, second = 0, millisecond = 0;
    bool twelveHour = false;
    int afternoon = -1; // 0 AM, 1 PM
};

std::optional<QDate> dateOf(const Fields& fields)
{
    const QDate date(fields.year, fields.month, fields.day);
    // A format without a year, month or day leaves -1 there, which gives no date; so does an
    // impossible day such as 30 February.
    if (fields.year < 0 || !date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> timeOf(const Fields& fields)
{
    int hour = fields.hour;
    if (hour < 0)
        return std::nullopt;
    if (fields.twelveHour) {
        if (fields.afternoon < 0 || hour < 1 || hour > 12)
            return std::nullopt;
        // Twelve-hour text needs an AM/PM text and an hour from 1 to 12: 12 AM gives 0, 12 PM
        // gives 12 and 3 PM gives 15.
        hour = hour % 12 + (fields.afternoon == 1 ? 12 : 0);
    }
    const QTime time(hour, fields.minute, fields.second, fields.millisecond);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

// One reading of one text.
class Scan {
public:
    // Holds references to both, so a Scan must not outlive the reader or the text.
    Scan(const Reader& reader, const QString& text) : m_reader(reader), m_text(text) {}

    bool read(const std::vector<Token>& tokens, Fields& fields)
    {
        for (const Token& token : tokens) {
            if (!readToken(token, fields))
                return false;
        }
        // Every token must match and the text must be used up; anything left over fails the read.
        return m_at == m_text.size();
    }

private:
    bool readToken(const Token& token, Fields& fields)
    {
        switch (token.kind) {
        case Token::Literal:
            if (!QStringView(m_text).mid(m_at).startsWith(token.text))
                return false;
            m_at += token.text.size();
            return true;
        case Token::Day:
            return number(1, 2, fields.day);
        case Token::DayName:
            // A day name is checked but not stored; the date comes from the day, month and year
            // fields.
            return name(m_reader.m_days[token.width == 3 ? 0 : 1]) >= 0;
        case Token::Month:
            return number(1, 2, fields.month);
        case Token::MonthName: {
            const int found = name(m_reader.m_months[token.width == 3 ? 0 : 1]);
            // A name not found leaves month 0, but the false result ends the read.
            fields.month = found + 1;
            return found >= 0;
        }
        case Token::Year:
            if (token.width == 2) {
                if (!number(2, 2, fields.year))
                    return false;
                // Exactly two digits are required, and "24" gives 1924.
                fields.year += 1900; // as QDate reads a two-digit year
                return true;
            }
            return number(4, 4, fields.year);
        case Token::Hour12:
            fields.twelveHour = true;
            return number(1, 2, fields.hour);
        case Token::Hour24:
            return number(1, 2, fields.hour);
        case Token::Minute:
            return number(1, 2, fields.minute);
        case Token::Second:
            return number(1, 2, fields.second);
        case Token::Millisecond:
            return number(1, 3, fields.millisecond);
        case Token::AmPm: {
            const int found = name(m_reader.m_amPm);
            if (found < 0)
                return false;
            fields.afternoon = found % 2;
            return true;
        }
        // A time-zone field is never read, so a format that holds one reads nothing.
        case Token::Zone:
            return false;
        }
        return false;
    }

    // Between `fewest` and `most` digits, of the locale or plain.
    bool number(int fewest, int most, int& value)
    {
        int count = 0;
        int result = 0;
        // Reading is greedy up to `most` digits, so with at most 2 the text "071" gives 7 and
        // leaves "1" for the next token. The locale's digits are tried before plain ASCII ones.
        // The value is written even when too few digits were found.
        while (count < most && m_at < m_text.size()) {
            int digit = -1;
            const QStringView rest = QStringView(m_text).mid(m_at);
            for (int n = 0; n < 10 && digit < 0; ++n) {
                if (rest.startsWith(m_reader.m_digits[n])) {
                    digit = n;
                    m_at += m_reader.m_digits[n].size();
                }
            }
            if (digit < 0 && rest.front() >= u'0' && rest.front() <= u'9') {
                digit = rest.front().unicode() - u'0';
                ++m_at;
            }
            if (digit < 0)
                break;
            result = result * 10 + digit;
            ++count;
        }
        value = result;
        return count >= fewest;
    }

    // The longest of `names` at the current place, compared exactly, then without regard
    // to case; its index, or -1.
    int name(const QStringList& names)
    {
        const QStringView rest = QStringView(m_text).mid(m_at);
        // The case-sensitive pass comes first, so an exact match beats one that only matches
        // without regard to case. Within a pass the longest name wins, so "June" beats "Jun" in
        // "June 3".
        for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            int best = -1;
            for (int i = 0; i < names.size(); ++i) {
                const QString& candidate = names.at(i);
                if (candidate.isEmpty() || !rest.startsWith(candidate, sensitivity))
                    continue;
                if (best < 0 || candidate.size() > names.at(best).size())
                    best = i;
            }
            if (best >= 0) {
                m_at += names.at(best).size();
                return best;
            }
        }
        return -1;
    }

    const Reader& m_reader;
    const QString& m_text;
    qsizetype m_at = 0;
};


std::vector<Token> Tokenize(const QString& format, Part part)
{
    std::vector<Token> tokens;
    const bool amPm = part == Part::Time && containsAmPm(format);
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == kQuote) {
            addLiteral(tokens, readQuoted(format, i));
            continue;
        }
        int repeat = 1;
        // Counts the run of one letter. The cases below may shorten it, and the rest of the run is
        // read again on the next pass.
        while (i + repeat < format.size() && format.at(i + repeat) == c)
            ++repeat;
        Token token{Token::Literal, 0, QString()};
        if (part == Part::Date) {
            switch (c.unicode()) {
            case u'y':
                // A single y is literal. Two or three become a two-digit year and four or more a
                // four-digit year, so yyy reads as yy followed by a literal y.
                if (repeat >= 2) {
                    repeat = repeat >= 4 ? 4 : 2;
                    token = {Token::Year, repeat, {}};
                } else {
                    repeat = 1;
                }
                break;
            case u'M':
                repeat = qMin(repeat, 4);
                // One or two letters are a number and three or four a name; widths 3 and 4 pick
                // the short and long name lists.
                token = {repeat >= 3 ? Token::MonthName : Token::Month, repeat, {}};
                break;
            case u'd':
                repeat = qMin(repeat, 4);
                token = {repeat >= 3 ? Token::DayName : Token::Day, repeat, {}};
                break;
            default:
                break;
            }
        } else {
            switch (c.unicode()) {
            case u'h':
                repeat = qMin(repeat, 2);
                // h is twelve-hour only when the format has an AM/PM letter outside quotes.
                token = {amPm ? Token::Hour12 : Token::Hour24, repeat, {}};
                break;
            case u'H':
                repeat = qMin(repeat, 2);
                token = {Token::Hour24, repeat, {}};
                break;
            case u'm':
                repeat = qMin(repeat, 2);
                token = {Token::Minute, repeat, {}};
                break;
            case u's':
                repeat = qMin(repeat, 2);
                token = {Token::Second, repeat, {}};
                break;
            case u'a':
            case u'A':
                // The run length is ignored here: a or A takes one letter, or two when followed by
                // p or P, so aa gives two AM/PM tokens.
                repeat = i + 1 < format.size() && format.at(i + 1).toLower() == u'p' ? 2 : 1;
                token = {Token::AmPm, repeat, {}};
                break;
            case u'z':
                // zzz or longer makes a width-3 token, while shorter runs take one letter each;
                // both widths read one to three digits.
                repeat = repeat >= 3 ? 3 : 1;
                token = {Token::Millisecond, repeat, {}};
                break;
            case u't':
                token = {Token::Zone, repeat, {}};
                break;
            default:
                break;
            }
        }
        if (token.kind == Token::Literal)
            addLiteral(tokens, QString(repeat, c));
        else
            tokens.push_back(token);
        i += repeat;
    }
    return tokens;
}

Reader::Reader(const QLocale& locale, const QString& dateFormat, const QString& timeFormat)
    : m_date(Tokenize(dateFormat, Part::Date))
{
    m_dateAndTime = m_date;
    // The date and time are joined by one blank, which merges into any literal that ends the date
    // or starts the time.
    addLiteral(m_dateAndTime, QStringLiteral(" "));
    for (const Token& token : Tokenize(timeFormat, Part::Time)) {
        if (token.kind == Token::Literal)
            addLiteral(m_dateAndTime, token.text);
        else
            m_dateAndTime.push_back(token);
    }
    const QString zero = locale.zeroDigit();
    // The zero digit may take two UTF-16 units; the other nine digits are the nine code points
    // that follow it.
    const char32_t first = zero.size() == 2 ? QChar::surrogateToUcs4(zero.at(0), zero.at(1))
                                            : char32_t(zero.isEmpty() ? u'0' : zero.at(0).unicode());
    for (char32_t n = 0; n < 10; ++n) {
        const char32_t code = first + n;
        m_digits[n] = QString::fromUcs4(&code, 1);
    }
    const QString am = locale.amText();
    const QString pm = locale.pmText();
    // AM and PM alternate, so an index found among these six gives AM when even and PM when odd.
    m_amPm = {am, pm, am.toUpper(), pm.toUpper(), am.toLower(), pm.toLower()};
    for (int form = 0; form < 2; ++form) {
        // Index 0 holds the short names and index 1 the long names, matching token widths 3 and 4.
        const QLocale::FormatType type = form == 0 ? QLocale::ShortFormat : QLocale::LongFormat;
        for (int month = 1; month <= 12; ++month)
            m_months[form] << locale.monthName(month, type);
        for (int day = 1; day <= 7; ++day)
            m_days[form] << locale.dayName(day, type);
    }
}

namespace {

// The fields of a whole text read with `tokens`; none when it does not read.
std::optional<Fields> scan(const Reader& reader, const QString& text, const std::vector<Token>& tokens)
{
    // Whitespace around the text is ignored.
    const QString trimmed = text.trimmed();
    Fields fields;
    if (!Scan(reader, trimmed).read(tokens, fields))
        return std::nullopt;
    return fields;
}

} // namespace

std::optional<QDate> Reader::date(const QString& text) const
{
    const std::optional<Fields> fields = scan(*this, text, m_date);
    return fields ? dateOf(*fields) : std::nullopt;
}

std::optional<std::pair<QDate, QTime>> Reader::dateAndTime(const QString& text) const
{
    const std::optional<Fields> fields = scan(*this, text, m_dateAndTime);
    if (!fields)
        return std::nullopt;
    const std::optional<QDate> date = dateOf(*fields);
    const std::optional<QTime> time = timeOf(*fields);
    // Both parts must be valid, so a good date with a time such as 13 PM gives nothing.
    if (!date || !time)
        return std::nullopt;
    return std::make_pair(*date, *time);
}

} // namespace DateTimeText
