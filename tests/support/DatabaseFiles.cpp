/*
 * Helpers that let backup and restore tests reach database files without going through the
 * program's normal paths. They work on raw bytes through QFile, on SQL through the SQLite library,
 * or through the program's own OpenDatabase connection.
 */
#include "support/DatabaseFiles.h"

#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

namespace DatabaseFiles {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY2 returns from this function when the open fails, so nothing is written then, and the
    // path becomes the failure message.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void rawExec(const QString& path, const char* sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &handle);
    char* error = nullptr;
    const int result = sqlite3_exec(handle, sql, nullptr, nullptr, &error);
    // The message is copied and the handle closed before the check, because QVERIFY2 returns at
    // once on failure and would leave both behind.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

QString companyName(const QString& path)
{
    Connection db = OpenDatabase(path);
    // Only the row with ID 1 is read.
    return db.exec(QStringLiteral("SELECT strCompName FROM tblCompanyInfo WHERE intCompInfoID = 1;")).columnText(0);
}

void setCompanyName(const QString& path, const QString& name)
{
    Connection db = OpenDatabase(path);
    db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = ? WHERE intCompInfoID = 1;"), {name});
}

void scribblePages(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The first 4096 bytes stay intact and every seventh byte after them is overwritten, e.g.
    // offsets 4096, 4103 and 4110; the file keeps its length.
    for (qsizetype i = 4096; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    file.seek(0);
    file.write(bytes);
}

} // namespace DatabaseFiles
