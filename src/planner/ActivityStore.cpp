/*
 * Stores planner activities in tblPlanner as one row per calendar day they span, all rows sharing
 * a master id equal to the intActID of the first row. SearchPlannerActivity marks a year's days
 * that have rows. ListActivities reads one month's rows and orders them for the list. SaveActivity
 * replaces an activity's rows in a transaction, and DeleteActivity removes them by master id.
 * Texts that cannot be read as numbers or date-times raise ConversionError.
 */
#include "planner/ActivityStore.h"

#include "platform/Regional.h"
#include "data/Database.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace {

// Surrounding blanks are trimmed: " 12 " gives 12, while an empty or non-numeric id throws
// ConversionError.
qint64 MasterNumber(const QString& masterId)
{
    bool ok = false;
    const qint64 number = masterId.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(masterId));
    return number;
}

QDateTime ReadStored(const QString& text)
{
    const QDateTime moment = Regional::ParseDateTime(text);
    if (!moment.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return moment;
}

} // namespace

namespace {

// ReadRow reads the columns by these positions. The trailing blank lets a WHERE clause be
// appended.
constexpr const char* kRowColumns =
    "SELECT strActStartDateTime,strActEndDateTime,strActivity,strActNote,intActMasterID,"
    "intActDayOfYear,intActYear,strActPriority,intActID FROM tblPlanner ";

ActivityRow ReadRow(Statement& rows)
{
    ActivityRow row;
    row.startText = rows.columnText(0);
    row.endText = rows.columnText(1);
    row.activity = rows.columnText(2);
    row.note = rows.columnText(3);
    row.masterId = rows.columnInt(4);
    row.dayOfYear = int(rows.columnInt(5));
    row.year = int(rows.columnInt(6));
    row.priority = rows.columnText(7);
    row.activityId = rows.columnInt(8);
    return row;
}

void Mark(DayMarks& marks, int day, bool priority)
{
    // Stored days outside 1..366 are dropped rather than marked.
    if (day < 1 || day > 366)
        return;
    marks.activity[day] = true;
    if (priority)
        marks.priority[day] = true;
}

// The rows of the marked days of the range, in day order, then sorted by start.
std::vector<ActivityRow> OrderListed(const DayRange& range, const DayMarks& marks,
                                     std::map<int, std::vector<ActivityRow>>& byDay, PlannerView view)
{
    std::vector<ActivityRow> list;
    // Days are looked up by day of the year, which works because a range stays within one month of
    // one year.
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        // Rows of an unmarked day are left out even though the query returned them.
        if (!marks.activity[day.dayOfYear()])
            continue;
        auto found = byDay.find(day.dayOfYear());
        if (found == byDay.end())
            continue;
        for (ActivityRow& row : found->second) {
            row.listedDay = day;
            // The rows are moved out of byDay, so the caller's map is emptied of them.
            list.push_back(std::move(row));
        }
    }

    struct Keyed {
        bool readable;
        QDateTime key;
        ActivityRow* row;
    };
    // The rows of an activity of several days share their texts; each is read once.
    QHash<QString, QDateTime> read;
    // Caches parsed texts, including those that fail to parse, so each distinct text is parsed
    // once.
    const auto readOnce = [&read](const QString& text) {
        auto found = read.constFind(text);
        if (found == read.constEnd())
            found = read.insert(text, Regional::ParseDateTime(text));
        return *found;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (ActivityRow& row : list) {
        row.start = readOnce(row.startText);
        row.end = readOnce(row.endText);
        QDateTime start = row.start;
        // Outside the day view the key is the start date at WallClock time, so rows with the same
        // date tie and the stable sort keeps them in day order.
        if (start.isValid() && view != PlannerView::Day)
            start = Regional::WallClock(start.date());
        keyed.push_back({start.isValid(), start, &row});
    }
    // Readable keys sort before unreadable ones. Two unreadable keys compare equal, so they keep
    // their list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.readable != b.readable)
            return a.readable;
        return a.readable && a.key < b.key;
    });
    std::vector<ActivityRow> sorted;
    sorted.reserve(list.size());
    // The pointers refer into `list`, which is still alive here, so each row is moved exactly
    // once.
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(*k.row));
    return sorted;
}

bool ValidRange(const DayRange& range)
{
    return range.first.isValid() && range.last >= range.first;
}

} // namespace

DayMarks SearchPlannerActivity(int year)
{
    DayMarks marks;
    Connection db = OpenDatabase();
    // One pass gives both marks of every row.
    Statement& rows = db.prepare(QStringLiteral(
        "SELECT intActDayOfYear,strActPriority <> '0' FROM tblPlanner WHERE intActYear = ?;"));
    rows.bind(1, year);
    while (rows.next())
        Mark(marks, int(rows.columnInt(0)), rows.columnInt(1) != 0);
    return marks;
}

std::vector<ActivityRow> ListActivities(const DayRange& range, const DayMarks& marks, PlannerView view)
{
    // An invalid range returns an empty list without opening the database.
    if (!ValidRange(range))
        return {};
    // A range never leaves its month, so one query over its days of the year does.
    std::map<int, std::vector<ActivityRow>> byDay;
    {
        Connection db = OpenDatabase();
        Statement& rows = db.prepare(QString::fromLatin1(kRowColumns)
                                     + QStringLiteral("WHERE intActYear = ? AND intActDayOfYear BETWEEN ? AND ?;"));
        // The year comes from the first day only. For example, March 2024 gives days 61 to 91 of
        // 2024.
        rows.bindAll({range.first.year(), range.first.dayOfYear(), range.last.dayOfYear()});
        while (rows.next()) {
            ActivityRow row = ReadRow(rows);
            byDay[row.dayOfYear].push_back(std::move(row));
        }
    }
    return OrderListed(range, marks, byDay, view);
}

QString ListDateTimeText(const QString& storedText)
{
    return ListDateTimeText(Regional::ParseDateTime(storedText), storedText);
}

QString ListDateTimeText(const QDateTime& moment, const QString& storedText)
{
    if (!moment.isValid())
        return storedText;
    const QLocale locale = Regional::Locale();
    return Regional::FormatShortDate(moment.date()) + QLatin1Char(' ')
           + locale.toString(moment.time(), locale.timeFormat(QLocale::ShortFormat));
}

TrecActivityEdit ActivityOfRow(const ActivityRow& row)
{
    TrecActivityEdit activity;
    // The stored texts are parsed again instead of using row.start, so an unreadable start throws
    // here instead of yielding an invalid time.
    activity.start = ReadStored(row.startText);
    activity.end = ReadStored(row.endText);
    activity.activity = row.activity;
    activity.notes = row.note;
    activity.priority = ReadFlag(row.priority);
    activity.masterId = QString::number(row.masterId);
    return activity;
}

TrecActivityEdit NewActivityOn(const QDate& day)
{
    TrecActivityEdit activity;
    activity.start = Regional::WallClock(day);
    activity.end = activity.start;
    return activity;
}

int DayRowCount(const QDateTime& start, const QDateTime& end)
{
    // Only dates count: 30 January 22:00 to 1 February 01:00 gives 2 + 1 = 3 rows. An end before
    // the start gives a negative difference and still one row.
    return int(qMax<qint64>(1, start.date().daysTo(end.date()) + 1));
}

qint64 SaveActivity(const TrecActivityEdit& activity)
{
    const QString startText = Regional::FormatActivityDateTime(activity.start);
    const QString endText = Regional::FormatActivityDateTime(activity.end);
    const QString priority = FlagText(activity.priority);
    const int days = DayRowCount(activity.start, activity.end);

    Connection db = OpenDatabase();
    // The old rows go only together with the new ones arriving.
    Transaction transaction(db);
    // MasterNumber runs inside the transaction, so a bad id throws before any row changes.
    if (!activity.masterId.isEmpty())
        db.exec(QStringLiteral("DELETE FROM tblPlanner WHERE intActMasterID = ?;"),
                {MasterNumber(activity.masterId)});
    Statement& insert = db.prepare(QStringLiteral(
        "INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,"
        "strActEndDateTime,strActivity,strActPriority,strActNote)VALUES(?,?,?,?,?,?,?,?);"));
    // The first row is inserted with master 0, and its own id then becomes the master. Every later
    // row is bound with that id.
    qint64 master = 0;
    for (int i = 0; i < days; ++i) {
        const QDate day = activity.start.date().addDays(i);
        insert.reset();
        insert.bindAll({master, day.year(), day.dayOfYear(), startText, endText, activity.activity,
                        priority, activity.notes});
        insert.step();
        if (i == 0) {
            master = db.lastInsertId();
            // Writes the first row's id back as its own master, so DeleteActivity also removes
            // that row.
            db.exec(QStringLiteral("UPDATE tblPlanner SET intActMasterID = ? WHERE intActID = ?;"),
                    {master, master});
        }
    }
    transaction.commit();
    return master;
}

void DeleteActivity(const QString& masterId)
{
    Connection db = OpenDatabase();
    // Any number of rows may match, including none; MasterNumber throws on an id that is not a
    // number.
    db.exec(QStringLiteral("DELETE FROM tblPlanner WHERE intActMasterID = ?;"), {MasterNumber(masterId)});
}
