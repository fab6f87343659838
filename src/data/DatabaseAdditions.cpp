#include "data/DatabaseAdditions.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/SchemaReference.h"

#include <QSet>

// Additions to the file.
//
// The fourteen tables stay exactly as they are, so earlier versions of the program and
// the plain sqlite3 shell keep reading and writing the file. Whatever the program keeps
// beyond them is an entry of the list below: its name and its exact CREATE statement.
// Nothing else is needed: a new file is built with it, a file made before it gains it at
// the next start (one transaction, after the instance lock), and the restore check
// accepts it by this statement, present or absent.
//
// Rules (tst_additions checks them):
// - a new table (columns of type INTEGER, REAL, TEXT or BLOB, at most an INTEGER PRIMARY
//   KEY; no defaults, constraints or references), or a plain index on columns
//   ("CREATE INDEX name ON table(column,...)"; not UNIQUE, no expression, no WHERE);
// - never a trigger or a view, nothing that calls a function;
// - append only: an entry is never changed or removed once released, since files and
//   backups carry its statement;
// - a table comes before the indexes on it;
// - rows an addition needs are written by the code that owns it, in the transaction
//   UpgradeDatabase runs (see the start-up).
const std::vector<AdditionDefinition>& DatabaseAdditions()
{
    static const std::vector<AdditionDefinition> additions = {
        // Row 1 holds the format version of the file (kFileFormatVersion).
        {QStringLiteral("tblFormatVersion"),
         QStringLiteral("CREATE TABLE tblFormatVersion(intFormatVersionID INTEGER PRIMARY KEY,"
                        "intFormatVersion INTEGER);")},
        // Row 1, once the user has saved them, holds the automatic backup settings
        // (app/AutomaticBackupSettings.h); without it backups are on, into the default folder.
        {QStringLiteral("tblBackupSettings"),
         QStringLiteral("CREATE TABLE tblBackupSettings(intBackupSettingsID INTEGER PRIMARY KEY,"
                        "strBackupsOn TEXT,strBackupFolder TEXT);")},
    };
    return additions;
}

namespace {

// The file's own objects by lower-cased name, with the statement the engine keeps.
QHash<QString, QString> objectsOf(Connection& db)
{
    QHash<QString, QString> objects;
    Statement& rows = db.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master;"));
    while (rows.next())
        objects.insert(rows.columnText(0).toLower(), rows.columnText(1));
    rows.reset();
    return objects;
}

} // namespace

int StoredFormatVersion(Connection& db)
{
    Statement& table = db.exec(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'tblFormatVersion';"));
    const bool present = table.columnInt(0) > 0;
    table.reset();
    if (!present)
        return 0;
    Statement& row = db.exec(QStringLiteral(
        "SELECT intFormatVersion FROM tblFormatVersion WHERE intFormatVersionID = 1;"));
    const int version = int(row.columnInt(0));
    row.reset();
    return version;
}

QStringList CreateMissingAdditions(Connection& db)
{
    const QHash<QString, QString> present = objectsOf(db);
    QStringList created;
    for (const AdditionDefinition& addition : DatabaseAdditions()) {
        const auto found = present.constFind(addition.name.toLower());
        if (found == present.cend()) {
            db.exec(addition.createStatement);
            created << addition.name;
            continue;
        }
        // Something else under our name would fail later, and less clearly.
        const SchemaObject* known = FindKnownSchemaObject(addition.name);
        if (!known || found.value() != known->sql)
            throw VelmarError(QStringLiteral("%1 holds a \"%2\" that this program did not make, "
                                             "so it cannot be used.")
                                  .arg(db.path(), addition.name));
    }
    if (StoredFormatVersion(db) < kFileFormatVersion) {
        db.exec(QStringLiteral("INSERT OR REPLACE INTO tblFormatVersion(intFormatVersionID,"
                               "intFormatVersion) VALUES (1,?);"),
                {kFileFormatVersion});
    }
    return created;
}

void UpgradeDatabase(const QString& path, const std::function<void(Connection&)>& alsoInTransaction)
{
    Connection db = OpenDatabase(path);
    Transaction transaction(db);
    CreateMissingAdditions(db);
    if (alsoInTransaction)
        alsoInTransaction(db);
    transaction.commit();
}
