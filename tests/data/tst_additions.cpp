/*
 * Checks the schema additions, the program's tables and indexes beyond the fourteen base tables.
 * It checks that their create statements keep a plain shape and that a new file holds all of them
 * at the current format version. It checks that an older file gains the missing ones with the
 * fourteen tables' rows untouched, that a higher stored version is kept, and that a foreign object
 * under an addition's name stops the start without changing a byte. Helpers read the file back
 * through separate connections and compare sqlite_master with the non-required entries of
 * KnownSchemaObjects, field for field. init gives every test, and every data row, a fresh
 * database.
 */
#include "platform/AppPaths.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"
#include "data/DatabaseSchema.h"
#include "data/SchemaReference.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

namespace {

// Returns an empty array when the file cannot be opened; tests compare whole contents before and
// after a start, so any write, even to the header, shows up.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `sql` with the plain engine, as the sqlite3 shell would: none of our functions.
QString plainExec(const QString& sql)
{
    sqlite3* handle = nullptr;
    // Opens without SQLITE_OPEN_CREATE, so a missing file is not made here.
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    QStringList values;
    sqlite3_exec(
        handle, sql.toUtf8().constData(),
        [](void* out, int count, char** texts, char**) {
            for (int i = 0; i < count; ++i)
                static_cast<QStringList*>(out)->append(texts[i] ? QString::fromUtf8(texts[i])
                                                                 : QStringLiteral("<null>"));
            return 0;
        },
        &values, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
    // Rows and columns are joined into one string with '|', so two rows of one column "a" and "b"
    // give "a|b"; a statement that succeeds without rows gives an empty string, and any failure
    // gives "error: " and the engine's message.
    return message.isEmpty() ? values.join(QLatin1Char('|')) : QStringLiteral("error: ") + message;
}

// Every row of the fourteen tables, in row order, as text.
QStringList contentsOfTheFourteen()
{
    QStringList rows;
    for (const TableDefinition& table : DatabaseTables())
        rows << table.name + QLatin1Char(':') + plainExec(QStringLiteral("SELECT * FROM %1;").arg(table.name));
    return rows;
}

// The file's objects beyond the fourteen tables: type, name, table and statement.
QStringList objectsBeyondTheFourteen()
{
    QSet<QString> fourteen;
    for (const TableDefinition& table : DatabaseTables())
        fourteen.insert(table.name);
    QStringList objects;
    Connection db = OpenDatabase();
    // No ORDER BY: the comparison with knownAdditions holds only while the file lists its objects
    // in the same order as KnownSchemaObjects.
    Statement& rows = db.prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master;"));
    while (rows.next()) {
        // Filters by exact name, so indexes on the fourteen tables still count as beyond them.
        if (!fourteen.contains(rows.columnText(1)))
            objects << QStringList{rows.columnText(0), rows.columnText(1), rows.columnText(2), rows.columnText(3)}
                           .join(QLatin1Char('|'));
    }
    return objects;
}

// The non-required known objects, in the same four-field '|' form as objectsBeyondTheFourteen, so
// the stored statement text must match character for character.
QStringList knownAdditions()
{
    QStringList objects;
    for (const SchemaObject& object : KnownSchemaObjects()) {
        if (!object.required)
            objects << QStringList{object.type, object.name, object.table, object.sql}.join(QLatin1Char('|'));
    }
    return objects;
}

int formatVersion()
{
    Connection db = OpenDatabase();
    return StoredFormatVersion(db);
}

// Takes the additions named out of the file, leaving it as an earlier version left it.
void dropAdditions(const QStringList& names)
{
    Connection db = OpenDatabase();
    for (const QString& name : names) {
        const SchemaObject* known = FindKnownSchemaObject(name);
        QVERIFY(known);
        // The known type is upper-cased to make the statement, e.g. type "table" and name
        // tblFormatVersion give "DROP TABLE tblFormatVersion;".
        db.exec(QStringLiteral("DROP %1 %2;").arg(known->type.toUpper(), name));
    }
}

// In DatabaseAdditions order, so last() is the final entry of the list.
QStringList additionNames()
{
    QStringList names;
    for (const AdditionDefinition& addition : DatabaseAdditions())
        names << addition.name;
    return names;
}

} // namespace

class TestAdditions : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }

    // What keeps the file readable and writable by earlier versions and the plain shell.
    void theListFollowsTheRules()
    {
        // One-line tables only: the first column may be INTEGER PRIMARY KEY, later ones carry just
        // a type, with no constraints and no space after commas; "CREATE TABLE tblX(intXID INTEGER
        // PRIMARY KEY,strX TEXT);" matches with tblX as capture 1.
        static const QRegularExpression table(QStringLiteral(
            R"(^CREATE TABLE (\w+)\(\w+ (?:INTEGER PRIMARY KEY|INTEGER|REAL|TEXT|BLOB)(?:,\w+ (?:INTEGER|REAL|TEXT|BLOB))*\);$)"));
        // Plain non-unique indexes; capture 2 is the table and capture 3 the column list.
        static const QRegularExpression index(QStringLiteral(R"(^CREATE INDEX (\w+) ON (\w+)\((\w+(?:,\w+)*)\);$)"));
        QSet<QString> names;
        // Names are compared lower-cased, since the engine ignores case in names, so "TBLX" would
        // clash with "tblX".
        for (const TableDefinition& fourteen : DatabaseTables())
            names.insert(fourteen.name.toLower());
        for (const AdditionDefinition& addition : DatabaseAdditions()) {
            const QRegularExpressionMatch asTable = table.match(addition.createStatement);
            const QRegularExpressionMatch asIndex = index.match(addition.createStatement);
            QVERIFY2(asTable.hasMatch() || asIndex.hasMatch(), qPrintable(addition.createStatement));
            // Either way capture 1 is the object's name, which must equal the listed name.
            const QRegularExpressionMatch& match = asTable.hasMatch() ? asTable : asIndex;
            QCOMPARE(match.captured(1), addition.name);
            // Checked before the insert, so each addition is tested only against the fourteen and
            // the additions before it.
            QVERIFY2(!names.contains(addition.name.toLower()), qPrintable(addition.name));
            names.insert(addition.name.toLower());
            // An index's table comes before it, among ours.
            if (asIndex.hasMatch())
                QVERIFY2(names.contains(asIndex.captured(2).toLower()), qPrintable(addition.createStatement));
            // Builds on the fourteen and the entries before it.
            QVERIFY(FindKnownSchemaObject(addition.name));
        }
        // The list must start with the version table.
        QCOMPARE(DatabaseAdditions().front().name, QStringLiteral("tblFormatVersion"));
    }

    void aNewFileHasEveryAddition()
    {
        QCOMPARE(objectsBeyondTheFourteen(), knownAdditions());
        QCOMPARE(formatVersion(), kFileFormatVersion);
        // A second start finds nothing to do and writes nothing.
        const QByteArray before = fileBytes(DatabasePath());
        AppState state;
        // A start on a complete file must return false.
        QVERIFY(!PrepareApplicationData(state));
        QCOMPARE(fileBytes(DatabasePath()), before);
    }

    void aFileFromBeforeGainsThem_data()
    {
        QTest::addColumn<QStringList>("missing");
        const QStringList all = additionNames();
        QTest::newRow("made before the additions") << all;
        // Only the final addition is missing.
        QTest::newRow("made before the last one") << QStringList{all.last()};
    }

    void aFileFromBeforeGainsThem()
    {
        QFETCH(QStringList, missing);
        // The contents are captured after the drop, so they show the file as the earlier version
        // left it.
        dropAdditions(missing);
        const QStringList contents = contentsOfTheFourteen();

        AppState state;
        QVERIFY(!PrepareApplicationData(state));
        QCOMPARE(objectsBeyondTheFourteen(), knownAdditions());
        QCOMPARE(formatVersion(), kFileFormatVersion);
        // Nothing of the fourteen tables changes, and the plain engine still reads and
        // writes them.
        QCOMPARE(contentsOfTheFourteen(), contents);
        // Both statements go in one plainExec call; the INSERT yields no rows, so the joined
        // result is only the name, read from the row expected at intCustomerID 4.
        QCOMPARE(plainExec(QStringLiteral("INSERT INTO tblCustomers(strCustLastName) VALUES ('Plain');"
                                          "SELECT strCustLastName FROM tblCustomers WHERE intCustomerID = 4;")),
                 QStringLiteral("Plain"));
    }

    void aNewerFileKeepsItsVersion()
    {
        Connection db = OpenDatabase();
        // Five above what this program writes; the start must leave it there rather than lower it.
        db.exec(QStringLiteral("UPDATE tblFormatVersion SET intFormatVersion = ? WHERE intFormatVersionID = 1;"),
                {kFileFormatVersion + 5});
        // Closed so no connection of the test is open while the start works on the file.
        db.close();
        AppState state;
        PrepareApplicationData(state);
        QCOMPARE(formatVersion(), kFileFormatVersion + 5);
    }

    void aForeignObjectUnderOurNameStopsTheStartAndChangesNothing()
    {
        // The others are missing and would come first; the one transaction takes them back.
        const QStringList names = additionNames();
        dropAdditions(names);
        // An empty result means the plain engine created the table without error.
        QCOMPARE(plainExec(QStringLiteral("CREATE TABLE %1(strWhatever TEXT);").arg(names.last())), QString());
        const QByteArray before = fileBytes(DatabasePath());
        AppState state;
        // Only VelmarError is caught; any other exception leaves the test as a failure.
        try {
            PrepareApplicationData(state);
            QFAIL("the start must stop");
        } catch (const VelmarError& error) {
            QCOMPARE(error.text(), QStringLiteral("%1 holds a \"%2\" that this program did not make, so it "
                                                  "cannot be used.")
                                       .arg(DatabasePath(), names.last()));
        }
        // Byte equality shows that the additions created before the clash were taken back too.
        QCOMPARE(fileBytes(DatabasePath()), before);
    }
};

VELMAR_TEST_MAIN(TestAdditions)
#include "tst_additions.moc"
