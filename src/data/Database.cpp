/*
 * Wraps SQLite for the program. A Connection opens its file on the first prepare, registers a
 * Unicode-aware UPPER and the begins-with function, and owns the Statements it hands out until
 * close. Statements bind QVariants, step with retries while the file is busy or locked, and read
 * columns, including flags kept as "-1"/"0" text. A Transaction takes the write lock when
 * constructed and rolls back on destruction unless commit ran. Errors become DatabaseError built
 * by the connection's error().
 */
#include "data/Database.h"

#include "platform/AppPaths.h"
#include "data/BeginsWith.h"

#include <QThread>
#include <sqlite3.h>
#include <string>

namespace {

// Up to 8 tries with a 10 ms sleep between them, so about 70 ms of waiting before a busy code is
// thrown.
constexpr int kBusyAttempts = 8;
constexpr int kBusyWaitMs = 10;

bool isBusy(int rc)
{
    // Masking drops the extended part of a result code, so an extended busy or locked code counts
    // like the plain one.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite's own UPPER changes only ASCII letters, so a search typed as "é" would never
// find "élodie". Searches upper-case both sides, so one Unicode-aware UPPER serves them.
void unicodeUpper(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int length = sqlite3_value_bytes(arguments[0]);
    // Most text is plain ASCII; upper-case it in place without going through QString.
    std::string ascii(utf8 ? utf8 : "", size_t(length));
    bool plain = true;
    for (char& c : ascii) {
        // The first byte at or above 0x80 ends the fast path, and the original bytes, not this
        // half-changed copy, then go through QString. For example, "abc" becomes "ABC" here, while
        // "café" takes the QString path and becomes "CAFÉ".
        if (static_cast<unsigned char>(c) >= 0x80) {
            plain = false;
            break;
        }
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    if (plain) {
        // TRANSIENT makes SQLite copy the text, since ascii and upper are freed when the function
        // returns.
        sqlite3_result_text(context, ascii.data(), length, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray upper = QString::fromUtf8(utf8, length).toUpper().toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

QString FlagText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool ReadFlag(const QString& text)
{
    // Any integer text counts, non-zero as true: "-1" and "1" give true and "0" gives false. The
    // words true and false are also accepted in any case; anything else, including empty text,
    // throws.
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    if (isNumber)
        return number != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw ConversionError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Connection& connection, sqlite3_stmt* handle)
    : m_connection(connection), m_handle(handle)
{
}

Statement::~Statement()
{
    if (m_handle)
        sqlite3_finalize(m_handle);
}

Statement& Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // A null or invalid variant binds SQL NULL.
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(m_handle, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            rc = sqlite3_bind_int64(m_handle, index, value.toLongLong());
            break;
        case QMetaType::Bool:
            // Flags in TEXT columns are "-1"/"0"; callers that need the integer
            // form pass an int.
            rc = sqlite3_bind_text16(m_handle, index, FlagText(value.toBool()).utf16(), -1,
                                     SQLITE_TRANSIENT);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_handle, index, value.toDouble());
            break;
        // Any other type binds its toString text as UTF-16, with the length given in bytes.
        default: {
            const QString text = value.toString();
            rc = sqlite3_bind_text16(m_handle, index, text.utf16(),
                                     int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // A failed bind throws; otherwise the statement is returned so binds can be chained.
    if (rc != SQLITE_OK)
        throw m_connection.error(rc);
    return *this;
}

Statement& Statement::bindAll(std::initializer_list<QVariant> values)
{
    // SQLite numbers parameters from 1.
    int index = 1;
    for (const QVariant& v : values)
        bind(index++, v);
    return *this;
}

Statement& Statement::bindAll(const std::vector<QVariant>& values)
{
    int index = 1;
    for (const QVariant& v : values)
        bind(index++, v);
    return *this;
}

int Statement::step()
{
    int rc = SQLITE_OK;
    for (int attempt = 1;; ++attempt) {
        rc = sqlite3_step(m_handle);
        if (!isBusy(rc) || attempt >= kBusyAttempts)
            break;
        // The statement is reset before the next try so the step starts over.
        sqlite3_reset(m_handle);
        QThread::msleep(kBusyWaitMs);
    }
    // A row, the end of the rows, or OK is returned; any other code, including a busy one after
    // the last try, throws.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE || rc == SQLITE_OK)
        return rc;
    throw m_connection.error(rc);
}

bool Statement::next()
{
    return step() == SQLITE_ROW;
}

void Statement::reset()
{
    sqlite3_reset(m_handle);
    // Bindings are cleared too, so a reused statement's parameters read as NULL until bound again.
    sqlite3_clear_bindings(m_handle);
}

qint64 Statement::columnInt(int column) const
{
    return sqlite3_column_int64(m_handle, column);
}

double Statement::columnReal(int column) const
{
    return sqlite3_column_double(m_handle, column);
}

QString Statement::columnText(int column) const
{
    // Text is kept as UTF-8; reading it so spares the engine a converted copy per value.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    // A NULL column gives a null QString.
    if (!data)
        return QString();
    return QString::fromUtf8(data, sqlite3_column_bytes(m_handle, column));
}

bool Statement::columnFlag(int column) const
{
    return ReadFlag(columnText(column));
}

bool Statement::columnIsNull(int column) const
{
    return sqlite3_column_type(m_handle, column) == SQLITE_NULL;
}

// ---------------------------------------------------------------- Connection

Connection::Connection(QString path) : m_path(std::move(path)) {}

Connection::~Connection()
{
    close();
}

void Connection::connect(bool create)
{
    // A connection lives in the one thread of the operation that made it, so the engine
    // need not lock it around every call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_handle, flags, nullptr);
    // The custom UPPER replaces the built-in one for this connection only.
    if (rc == SQLITE_OK) {
        sqlite3_create_function_v2(m_handle, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   unicodeUpper, nullptr, nullptr, nullptr);
        RegisterBeginsWith(m_handle);
        return;
    }
    // The message is built before closing, since error() reads sqlite3_errmsg from the handle. A
    // failed open can still leave a handle, which is closed and nulled so the next prepare tries
    // again.
    DatabaseError failure = (rc & 0xff) == SQLITE_CANTOPEN
        ? DatabaseError(rc, create ? QStringLiteral("Cannot create file %1").arg(m_path)
                                   : QStringLiteral("Cannot open file %1").arg(m_path))
        : error(rc);
    sqlite3_close(m_handle);
    m_handle = nullptr;
    throw failure;
}

DatabaseError Connection::error(int code) const
{
    if (!m_handle)
        return DatabaseError(code, QStringLiteral("SQLite Error %1").arg(code));
    return DatabaseError(code, QStringLiteral("SQLite Error %1 - %2")
                                   .arg(code)
                                   .arg(QString::fromUtf8(sqlite3_errmsg(m_handle))));
}

Statement& Connection::prepare(const QString& sql)
{
    // The file is opened here, on first use, without being created.
    if (!m_handle)
        connect(false);
    sqlite3_stmt* handle = nullptr;
    int rc = SQLITE_OK;
    for (int attempt = 1;; ++attempt) {
        rc = sqlite3_prepare16_v2(m_handle, sql.utf16(), int(sql.size() * sizeof(char16_t)),
                                  &handle, nullptr);
        if (!isBusy(rc) || attempt >= kBusyAttempts)
            break;
        QThread::msleep(kBusyWaitMs);
    }
    if (rc != SQLITE_OK)
        throw error(rc);
    // SQL with no statement in it, only spaces or comments, prepares without a handle.
    if (!handle)
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("Empty SQL Statement"));
    // The returned reference stays valid until close, because the connection keeps every statement
    // it prepares.
    m_statements.push_back(std::unique_ptr<Statement>(new Statement(*this, handle)));
    return *m_statements.back();
}

Statement& Connection::exec(const QString& sql, std::initializer_list<QVariant> values)
{
    // The statement comes back stepped once, so a SELECT's first row is ready to read.
    Statement& statement = prepare(sql);
    statement.bindAll(values);
    statement.step();
    return statement;
}

Statement& Connection::exec(const QString& sql, const std::vector<QVariant>& values)
{
    Statement& statement = prepare(sql);
    statement.bindAll(values);
    statement.step();
    return statement;
}

void Connection::vacuum()
{
    // VACUUM refuses to run while a statement of this connection still holds a row.
    resetAll();
    exec(QStringLiteral("VACUUM;"));
}

void Connection::resetAll()
{
    for (const auto& statement : m_statements)
        sqlite3_reset(statement->m_handle);
}

qint64 Connection::lastInsertId() const
{
    return m_handle ? sqlite3_last_insert_rowid(m_handle) : 0;
}

void Connection::close()
{
    // Statements are finalized first, because sqlite3_close refuses to close a connection that
    // still has any.
    m_statements.clear();
    if (m_handle) {
        sqlite3_close(m_handle);
        m_handle = nullptr;
    }
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    // IMMEDIATE takes the write lock now, so a busy file fails here and not half-way.
    m_connection.exec(QStringLiteral("BEGIN IMMEDIATE;"));
    m_open = true;
}

Transaction::~Transaction()
{
    // sqlite3_exec is called directly so the destructor neither throws nor adds a statement.
    if (m_open && m_connection.handle())
        sqlite3_exec(m_connection.handle(), "ROLLBACK;", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    // Leaves no statement mid-step when COMMIT runs. If COMMIT throws, m_open stays true and the
    // destructor rolls back.
    m_connection.resetAll();
    m_connection.exec(QStringLiteral("COMMIT;"));
    m_open = false;
}

Connection OpenDatabase()
{
    // The file is not opened here; the first prepare opens it.
    return Connection(DatabasePath());
}

Connection OpenDatabase(const QString& path)
{
    return Connection(path);
}
