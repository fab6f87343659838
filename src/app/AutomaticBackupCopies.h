#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

// The dated copies the program makes on closing: "velmar7-2026-12-10.db".
QString AutomaticBackupFileName(const QDate& date);
// The date a copy's file name carries; invalid for any other name.
QDate AutomaticBackupDate(const QString& fileName);

struct AutomaticBackupCopy {
    QString path;
    QDate date;
    qint64 size = 0;
};

// The copies in `folder`, newest first. Other files are never listed.
std::vector<AutomaticBackupCopy> ListAutomaticBackups(const QString& folder);

// The number of documents a copy holds; -1 when it cannot be read.
int CountDocumentsIn(const QString& databasePath);

// Which of the copies dated `copies` go on `today`: a copy stays when it is from the last
// ten days (today and the nine before), or the newest of its month in the last twelve
// months (this month and the eleven before); one dated after today stays too.
QList<QDate> ExpiredCopies(const QList<QDate>& copies, const QDate& today);

// Removes the expired copies from `folder`; returns the paths removed.
QStringList RemoveExpiredCopies(const QString& folder, const QDate& today);

// Removes what interrupted copies left in `folder`.
void RemoveBackupLeftovers(const QString& folder);
