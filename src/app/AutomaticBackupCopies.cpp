/*
 * Names, finds and prunes the dated copies of the database in one folder. Every name starts from
 * baseName(), so the file name written, the pattern that reads it back and the folder globs all
 * agree. Listing, pruning and leftover removal act only on names that AutomaticBackupDate turns
 * into a valid date. RemoveExpiredCopies lists the folder, asks ExpiredCopies which dates go, and
 * rebuilds each path from its date.
 */
#include "app/AutomaticBackupCopies.h"

#include "platform/AppPaths.h"
#include "platform/SafeFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <sqlite3.h>

namespace {

QString baseName()
{
    return QFileInfo(DatabaseFileName()).completeBaseName();
}

const QRegularExpression& copyName()
{
    // Built once; the base name is escaped so a dot in it matches only a dot.
    static const QRegularExpression name(QStringLiteral("^%1-(\\d{4})-(\\d{2})-(\\d{2})\\.db$")
                                             .arg(QRegularExpression::escape(baseName())));
    return name;
}

// Consecutive months differ by one across a year's end: December 2025 gives 2025*12+11 = 24311,
// January 2026 gives 24312.
int monthIndex(const QDate& date)
{
    return date.year() * 12 + date.month() - 1;
}

} // namespace

QString AutomaticBackupFileName(const QDate& date)
{
    return baseName() + date.toString(QStringLiteral("-yyyy-MM-dd")) + QStringLiteral(".db");
}

QDate AutomaticBackupDate(const QString& fileName)
{
    const QRegularExpressionMatch match = copyName().match(fileName);
    if (!match.hasMatch())
        return {};
    // Digits that form no real day, such as month 13, give an invalid date, so such a name is not
    // a copy.
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

std::vector<AutomaticBackupCopy> ListAutomaticBackups(const QString& folder)
{
    std::vector<AutomaticBackupCopy> copies;
    // The glob is wider than the pattern, so each name is checked again below; hidden and system
    // files are included.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {baseName() + QStringLiteral("-*.db")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QDate date = AutomaticBackupDate(file.fileName());
        if (date.isValid())
            copies.push_back({file.absoluteFilePath(), date, file.size()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const AutomaticBackupCopy& a, const AutomaticBackupCopy& b) { return a.date > b.date; });
    return copies;
}

int CountDocumentsIn(const QString& databasePath)
{
    // Read-only and outside the access layer: a copy is looked at, never changed.
    sqlite3* handle = nullptr;
    // Stays -1 when the open, the prepare or the step fails.
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &handle, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT count(*) FROM tblInvHeader;", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return count;
}

QList<QDate> ExpiredCopies(const QList<QDate>& copies, const QDate& today)
{
    // For today 2026-12-10, firstDay is 2026-12-01 and firstMonth is January 2026, so a copy of
    // 2025-12-31 goes even though it is its month's newest. A copy dated after today passes the
    // day test and stays.
    const QDate firstDay = today.addDays(-9);
    const int firstMonth = monthIndex(today) - 11;
    QHash<int, QDate> newestOfMonth;
    for (const QDate& date : copies) {
        // A month seen for the first time gets an invalid date here, which the first copy of that
        // month replaces.
        QDate& newest = newestOfMonth[monthIndex(date)];
        if (!newest.isValid() || date > newest)
            newest = date;
    }
    QList<QDate> expired;
    for (const QDate& date : copies) {
        const bool recentDay = date >= firstDay;
        const bool keptForItsMonth = monthIndex(date) >= firstMonth && newestOfMonth.value(monthIndex(date)) == date;
        if (!recentDay && !keptForItsMonth)
            expired << date;
    }
    return expired;
}

QStringList RemoveExpiredCopies(const QString& folder, const QDate& today)
{
    QList<QDate> dates;
    for (const AutomaticBackupCopy& copy : ListAutomaticBackups(folder))
        dates << copy.date;
    QStringList removed;
    const QDir dir(folder);
    for (const QDate& date : ExpiredCopies(dates, today)) {
        const QString path = dir.filePath(AutomaticBackupFileName(date));
        // A copy that cannot be removed is left and not reported.
        if (QFile::remove(path))
            removed << path;
    }
    return removed;
}

void RemoveBackupLeftovers(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('.') + baseName() + QStringLiteral("-*.partial")},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        // Only leftovers whose target would be a dated copy are removed.
        if (AutomaticBackupDate(TargetOfPartialCopy(name)).isValid())
            QFile::remove(dir.filePath(name));
    }
}
