#pragma once

#include "base/units.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <optional>

namespace sandbox {

/// One row of a result, read by column name.
class Row {
public:
    explicit Row(const QSqlRecord& record)
        : _record(record)
    {
    }

    int integer(const char* column) const { return value(column).toInt(); }
    bool flag(const char* column) const { return value(column).toBool(); }
    Paise paise(const char* column) const { return value(column).toLongLong(); }
    Time time(const char* column) const { return value(column).toLongLong(); }
    QString text(const char* column) const { return value(column).toString(); }
    QByteArray bytes(const char* column) const { return value(column).toByteArray(); }

private:
    QVariant value(const char* column) const;

    QSqlRecord _record;
};

/// The SQLite file. A statement is a literal and its values are bound; a failure throws std::runtime_error.
class Database {
public:
    /// Opens the file, or creates it, and keeps other processes out of it.
    explicit Database(const QString& path);

    /// Returns the number of rows changed.
    int run(const char* sql, const QVariantList& values = {});
    /// Returns the new row's id.
    int insert(const char* sql, const QVariantList& values);

    QList<Row> rows(const char* sql, const QVariantList& values = {});
    std::optional<Row> row(const char* sql, const QVariantList& values = {});
    /// The first row; refuses the request when there is none.
    Row rowOr(const QString& refusal, const char* sql, const QVariantList& values);
    /// The first column of the first row; an invalid value, which reads as 0 or "", when there is none.
    QVariant value(const char* sql, const QVariantList& values = {});
    int count(const char* sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }

private:
    QSqlQuery execute(const char* sql, const QVariantList& values);

    QSqlDatabase _connection;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& _db;
    bool _committed = false;
};

} // namespace sandbox
