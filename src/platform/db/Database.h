#pragma once

#include <QHashFunctions>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kovrel {

// A statement that failed; carries the driver's text.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one connection to a database file over QSQLITE, with bound statements.
// SQLite has no passwords of its own, so a database keeps a salted hash of its password
// and open() refuses a password that does not match it.
//
// Each SQL text is prepared once per connection and kept; a kept statement is reset as soon as its
// rows are read, so none is ever left mid-read (an active statement makes VACUUM INTO, the backup
// API and closing fail). Closing drops them all. Callers pass SQL texts that do not change from call
// to call (values are bound), so the kept statements stay few.
class Database {
public:
    explicit Database(QString connectionName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file. Fails (with a message in error) when the file is missing,
    // is not a database of ours, or the password does not match.
    bool open(const QString& path, const QString& password, QString* error = nullptr);
    // Whether the password is the file's, read apart from any connection of the program; safe on any
    // thread. The answer is kept, so an open() of the file with it afterwards (or meanwhile) does not
    // derive the key again: start-up runs the checks beside its other work.
    static bool checkPasswordOf(const QString& path, const QString& password);
    // Opens another installation's or edition's file by path, without the password check (each sets its
    // own); read-only when asked, so nothing can be written there by mistake.
    bool openWithoutPassword(const QString& path, bool readOnly, QString* error = nullptr);
    // Creates a new, empty database file protected by the password. Fails when the file exists.
    bool create(const QString& path, const QString& password, QString* error = nullptr);
    void close();
    // Opens again the file and password of the last successful open().
    bool reopen(QString* error = nullptr);
    bool isOpen() const;
    QString path() const { return m_path; }
    QString connectionName() const { return m_name; }
    QSqlDatabase handle() const;

    // Every value is bound; QDate, QTime and QDateTime are bound as ISO text.
    // A statement that returns rows gives the caller a live cursor over the kept statement, lent until the
    // cursor is read to its end, finished or dropped (the same text run meanwhile runs on a second kept one);
    // any other statement runs on the kept one and the result holds nothing.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // Runs a statement that returns no rows on the kept statement; the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    std::optional<QSqlRecord> record(const QString& sql, const QVariantList& params = {});
    // The first row's values by position, without building a record: for the reads run per account.
    std::optional<QVariantList> values(const QString& sql, const QVariantList& params = {});
    QList<QSqlRecord> records(const QString& sql, const QVariantList& params = {});
    bool tableExists(const QString& table);

    int userVersion();
    void setUserVersion(int version);

    // begin() starts a transaction, or a savepoint inside one. commit() ends the innermost; when the
    // outermost COMMIT fails (a reader holds a lock), the transaction is rolled back and DbError
    // thrown, so no transaction is left open behind the caller's back.
    void begin();
    // A transaction that only reads (SQLite takes its lock at the first read, not before): several reads
    // then take and drop the file's lock once. Ended by commit() or rollback() as any other.
    void beginRead();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    static QVariant bindable(const QVariant& value);

    // A mark that moves on whenever a statement run on this connection may have written the table (its own
    // writes or those of its triggers), and when the connection opens; unchanged means the table is as it was
    // read. A statement prepared past this class on the connection counts when it is prepared. For caches of
    // rows that rarely change (settings) read on every step of a screen.
    qint64 writesTo(const QString& table) const;

    // The statements kept for this connection (for tests).
    int keptStatements() const { return int(m_statements.size() + m_direct.size()); }
    // The actions SQLite has asked this connection to authorize. Every preparation adds some (ours, the
    // driver's, or SQLite's own after a change of the schema); running a prepared statement adds none. For
    // tests that count the statements a routine prepares.
    qint64 authorizedActions() const { return m_authorized; }
    // While set, every SQL text run is added to the list once (for the query-plan checks); nullptr stops it.
    void traceStatements(QStringList* into) { m_trace = into; }

    static constexpr const char* kWrongPassword = "Not a valid password.";
    static constexpr const char* kFileNotFound = "file cannot be found";

private:
    bool openConnection(const QString& path, QString* error);
    bool makeDurable(QString* error);
    bool checkPassword(const QString& password, QString* error);
    // The kept statement of the text, prepared on first use, with the values bound and run.
    QSqlQuery& run(const QString& sql, const QVariantList& params);
    // The same straight in SQLite, bound as the driver binds. Null when the driver is not SQLite.
    class Cursor;
    friend class Cursor;
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        QSqlRecord columns;       // the result's field names, read again when SQLite prepares the statement anew
        int columnsOf = -1;       // the count of SQLite's preparations they were read at
        QStringList writes;       // the tables it may write, lower case
        Cursor* lentTo = nullptr; // the cursor reading it, while one is
    };
    // A free kept statement of the text: the first, or another kept beside it while the first is lent.
    Kept* direct(const QString& sql, const QVariantList& params);
    int stepToEnd(Kept& kept, const QString& sql);
    // The result's field names, as the driver names and types them.
    const QSqlRecord& columnsOf(Kept& kept);
    // The current row of a kept statement as the driver's record holds it.
    QSqlRecord rowOf(Kept& kept);
    void attachAuthorizer();
    static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    void noteWrites(const QStringList& tables);
    void dropStatements();
    [[noreturn]] void fail(const QSqlQuery& q, const QString& sql) const;

    // A statement's text is hashed on every call. Seeded, Qt hashes it with the processor's AES steps, several
    // times faster than its unseeded hash. Not noexcept, so the map keeps each text's hash and a look-up neither
    // hashes the kept texts again nor compares texts whose hashes differ.
    struct TextHash {
        size_t operator()(const QString& s) const { return qHash(s, QHashSeed::globalSeed()); }
    };
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>, TextHash> m_statements;
    std::unordered_map<QString, Kept, TextHash> m_direct;
    // Further statements of a text whose first is lent to a cursor.
    std::unordered_map<QString, std::vector<std::unique_ptr<Kept>>, TextHash> m_spares;
    qint64 m_authorized = 0;
    // The tables each statement kept as a query may write, by its text.
    std::unordered_map<QString, QStringList, TextHash> m_queryWrites;
    // While a statement is prepared here, the tables it may write are gathered into this list.
    QStringList* m_preparing = nullptr;
    std::unordered_map<QString, qint64, TextHash> m_writes;
    qint64 m_openedAt = 0;
    sqlite3* m_sqlite = nullptr;
    QStringList* m_trace = nullptr;
    QString m_name;
    QString m_path;
    QString m_password;
    int m_depth = 0;
};

// Begins a transaction; rolls it back on destruction unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

// Reads under one lock, for a routine that reads many times and writes nothing of its own; inside a
// transaction it adds nothing. Ends with the object.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database& m_db;
    bool m_own;
};

} // namespace kovrel
