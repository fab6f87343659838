#pragma once

#include <QString>
#include <vector>

// One row of sqlite_master as the engine writes it for one of our statements.
struct SchemaObject {
    QString type;   // "table" or "index"
    QString name;
    QString table;  // tbl_name: the table itself, or the table an index is on
    QString sql;    // the statement as the engine keeps it (empty for its own indexes)
    bool required;  // one of the fourteen tables; an addition may be absent
};

// Every object our statements make, the fourteen tables first and the additions after,
// taken from an in-memory database built with them: the engine normalizes what it keeps
// (no semicolon, no "IF NOT EXISTS"), so comparing with its own form is exact.
const std::vector<SchemaObject>& KnownSchemaObjects();

// The known object of that name, or nullptr.
const SchemaObject* FindKnownSchemaObject(const QString& name);
