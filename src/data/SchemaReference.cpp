/*
 * Builds the reference list of schema objects by running every table and addition create statement
 * in a fresh in-memory SQLite database. It then reads back sqlite_master in rowid order, so the
 * list follows creation order. An object is marked required when its name is a table name. The
 * list is built once and searched by name without regard to case; an SQLite failure closes the
 * handle and throws DatabaseError.
 */
#include "data/SchemaReference.h"

#include "data/DatabaseAdditions.h"
#include "data/DatabaseError.h"
#include "data/DatabaseSchema.h"

#include <QSet>
#include <sqlite3.h>

namespace {

QString columnText(sqlite3_stmt* statement, int column)
{
    // A NULL sql column, as for the engine's own indexes, gives a null pointer and so an empty
    // text.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

std::vector<SchemaObject> buildReference()
{
    sqlite3* db = nullptr;
    // sqlite3_open_v2 may hand back a handle even when it fails, so it is closed before throwing.
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("Cannot open an in-memory database"));
    }
    // The code and message are read before sqlite3_close, which ends the handle they come from.
    const auto failure = [db](const QString& sql) {
        const DatabaseError error(sqlite3_errcode(db),
                                  QStringLiteral("SQLite Error %1 - %2 in \"%3\"")
                                      .arg(sqlite3_errcode(db))
                                      .arg(QString::fromUtf8(sqlite3_errmsg(db)), sql));
        sqlite3_close(db);
        return error;
    };
    QSet<QString> required;
    for (const TableDefinition& table : DatabaseTables())
        required.insert(table.name);
    QStringList statements;
    for (const TableDefinition& table : DatabaseTables())
        statements << table.createStatement;
    for (const AdditionDefinition& addition : DatabaseAdditions())
        statements << addition.createStatement;
    for (const QString& sql : std::as_const(statements)) {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failure(sql);
    }

    std::vector<SchemaObject> objects;
    sqlite3_stmt* rows = nullptr;
    const char* query = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid;";
    if (sqlite3_prepare_v2(db, query, -1, &rows, nullptr) != SQLITE_OK)
        throw failure(QString::fromLatin1(query));
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const QString name = columnText(rows, 1);
        objects.push_back({columnText(rows, 0), name, columnText(rows, 2), columnText(rows, 3),
                           required.contains(name)});
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return objects;
}

} // namespace

const std::vector<SchemaObject>& KnownSchemaObjects()
{
    // Built on the first call; if building throws, the static stays uninitialized and the next
    // call tries again.
    static const std::vector<SchemaObject> objects = buildReference();
    return objects;
}

const SchemaObject* FindKnownSchemaObject(const QString& name)
{
    for (const SchemaObject& object : KnownSchemaObjects()) {
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}
