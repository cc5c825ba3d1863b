#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

struct sqlite3_stmt;

namespace SQLite {
class Database;
}

namespace KivSQLite {

// One statement at a time on a connection, with named parameters (":Id").
// Nothing here throws: failures come back as false, with lastError telling
// SQLite's message. On an empty connection every call fails.
class KivSqlQuery
{
public:
    explicit KivSqlQuery(std::shared_ptr<SQLite::Database> database);
    virtual ~KivSqlQuery();
    KivSqlQuery(const KivSqlQuery &) = delete;
    KivSqlQuery &operator=(const KivSqlQuery &) = delete;

    // Compiles one statement; its parameters are NULL until bound.
    bool prepare(const QString &sql);
    // Sets every parameter of the prepared statement back to NULL, so that
    // one statement serves row after row of a batch.
    bool clearBindings();
    bool bindValue(const QString &name, int value);
    bool bindValue(const QString &name, quint64 value);
    bool bindValue(const QString &name, const QString &value);
    // Stored as its text, read back by parsing it.
    bool bindValue(const QString &name, const QUrl &value);
    // Stored as a blob.
    bool bindValue(const QString &name, const QByteArray &value);

    // Runs the prepared statement; a query then stands on its first row.
    bool exec();
    // Prepares and runs one statement.
    bool exec(const QString &sql);
    bool hasRow() const;
    // The current row's column: an integer, text or bytes; NULL (or no such
    // column) gives an empty value, read as 0, empty text or empty bytes.
    QVariant value(const QString &column) const;
    // Moves to the next row; false when there is none.
    bool getNextRow();

    bool transaction();
    bool commit();
    bool rollback();

    QString lastError() const;

private:
    bool fail(const QString &message);
    int columnIndex(const QString &column) const;
    bool failFromDatabase();
    int parameterIndex(const QString &name);
    bool checkBind(int code);
    bool step();
    bool execDirect(const char *sql);
    void finalize();

    std::shared_ptr<SQLite::Database> m_database;
    sqlite3_stmt *m_statement = nullptr;
    // Looked up once per statement: the indexes of its parameters and
    // columns by name (a column's first index, -1 for none).
    QHash<QString, int> m_parameters;
    mutable QHash<QString, int> m_columns;
    bool m_hasRow = false;
    bool m_stepped = false;
    bool m_prepareFailed = false;
    QString m_lastError;
};

} // namespace KivSQLite
