#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Looking at and changing database files from outside the program, as the tests of
// backup and restore need.
namespace DatabaseFiles {

QByteArray fileBytes(const QString& path);
// Fails the calling test when the file cannot be written.
void writeFile(const QString& path, const QByteArray& bytes);
// Every file in the folder, hidden ones included, sorted by name.
QStringList filesIn(const QString& folder);

// Runs `sql` on the file with the plain engine, outside our access layer; fails the
// calling test on an error.
void rawExec(const QString& path, const char* sql);

QString companyName(const QString& path);
void setCompanyName(const QString& path, const QString& name);

// Scribbles over the pages after the first, as a failing disk might.
void scribblePages(const QString& path);

} // namespace DatabaseFiles
