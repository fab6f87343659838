#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Connection;

// What the program keeps in the file beyond the fourteen tables, which never change.
// An addition is a new table or a plain index, declared once in the list of
// DatabaseAdditions.cpp; see the comment there for the rules.
struct AdditionDefinition {
    QString name;
    QString createStatement;
};

// The additions in creation order.
const std::vector<AdditionDefinition>& DatabaseAdditions();

// Recorded in tblFormatVersion. Raise it only when what stored values mean changes;
// adding a table or an index leaves it as it is.
constexpr int kFileFormatVersion = 1;

// On the caller's connection and inside its transaction: creates every addition the
// file lacks, in list order, and records the format version (a newer file keeps its
// own). Raises an error when an object of the file carries an addition's name but
// another statement. Returns the names created.
QStringList CreateMissingAdditions(Connection& db);

// Whether the file holds the addition of that name. Only a file an earlier version made
// and this one has not started on yet lacks one: the commands that only read (velmar
// --pdf) leave such a file as it is.
bool AdditionPresent(Connection& db, const QString& name);

// The format version the file records; 0 when it has none (made before the additions).
int StoredFormatVersion(Connection& db);

// The start-up step for a file that exists: in one transaction, the missing additions
// and the format version, then `alsoInTransaction` on the same connection.
void UpgradeDatabase(const QString& path,
                     const std::function<void(Connection&)>& alsoInTransaction = {});
