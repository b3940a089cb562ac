#include "base/database.h"

#include "base/refusal.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace sandbox {
namespace {

std::runtime_error failure(const QSqlError& error)
{
    return std::runtime_error(error.databaseText().toStdString());
}

// Qt binds a default-constructed QString as NULL; here it is just an empty text.
QVariant bindable(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().isEmpty() ? QVariant("") : value;
}

} // namespace

QVariant Row::value(const char* column) const
{
    const int index = _record.indexOf(column);
    if (index < 0)
        throw std::runtime_error(std::string("no column named ") + column);
    return _record.value(index);
}

Database::Database(const QString& path)
    : _connection(QSqlDatabase::addDatabase("QSQLITE"))
{
    _connection.setDatabaseName(path);
    _connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    if (!_connection.open())
        throw failure(_connection.lastError());
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");
}

QSqlQuery Database::execute(const char* sql, const QVariantList& values)
{
    QSqlQuery query(_connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw failure(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(bindable(value));
    if (!query.exec())
        throw failure(query.lastError());
    return query;
}

int Database::run(const char* sql, const QVariantList& values)
{
    return execute(sql, values).numRowsAffected();
}

int Database::insert(const char* sql, const QVariantList& values)
{
    return execute(sql, values).lastInsertId().toInt();
}

QList<Row> Database::rows(const char* sql, const QVariantList& values)
{
    QList<Row> result;
    for (QSqlQuery query = execute(sql, values); query.next();)
        result.emplace_back(query.record());
    return result;
}

std::optional<Row> Database::row(const char* sql, const QVariantList& values)
{
    QSqlQuery query = execute(sql, values);
    return query.next() ? std::optional(Row(query.record())) : std::nullopt;
}

Row Database::rowOr(const QString& refusal, const char* sql, const QVariantList& values)
{
    const std::optional<Row> found = row(sql, values);
    if (!found)
        throw Refusal{refusal};
    return *found;
}

QVariant Database::value(const char* sql, const QVariantList& values)
{
    QSqlQuery query = execute(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

Transaction::Transaction(Database& db)
    : _db(db)
{
    _db.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    try {
        if (!_committed)
            _db.run("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some errors, a full disk among them, SQLite has already rolled back.
    }
}

void Transaction::commit()
{
    _db.run("COMMIT");
    _committed = true;
}

} // namespace sandbox
