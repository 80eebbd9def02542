/*
 * Runs SQL on one named SQLite connection that Qt's driver opens, mostly by stepping statements on
 * the driver's own sqlite3 handle. direct() keeps prepared statements by their SQL text and binds
 * the values; its callers step the statement and reset it, or lend it to a Cursor. Where the raw
 * handle is not held, run() does the work through QSqlQuery instead. An authorizer callback notes
 * the tables a statement writes while it is prepared, and running it advances those tables' marks.
 * Transactions nest by a depth counter, with savepoints inside the outermost one. Statements must
 * be dropped before their connection closes.
 */
#include "platform/db/Database.h"

#include "platform/db/KeyDerivation.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlResult>
#include <QTime>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <unordered_map>

namespace kovrel {

namespace {

// Used by create() only. The count is stored beside the key, so changing it here leaves existing
// databases readable with the count they were made with.
constexpr int kIterations = 20000;

// Each stored password record is derived once per program, whichever thread asks first (start-up
// checks the databases' passwords on threads of their own before their connections open); a
// second asker waits for the first one's answer instead of deriving again. Only matches are kept.
struct KeyHash {
    size_t operator()(const QByteArray& b) const noexcept { return qHash(b); }
};

bool passwordMatches(const QByteArray& salt, const QByteArray& stored, int iterations, const QString& password)
{
    static std::mutex guard;
    static std::unordered_map<QByteArray, std::shared_future<bool>, KeyHash> derived;
    // The map's key is a digest of the salt, key, count and password together, so the map holds no
    // password, and a changed record or another password is a separate question.
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(stored);
    h.addData(QByteArray::number(iterations));
    h.addData(password.toUtf8());
    const QByteArray record = h.result();

    std::shared_future<bool> asked;
    std::promise<bool> answer;
    {
        // Finding and inserting happen under one lock, so exactly one thread becomes the deriver
        // for a record. The slow derivation and the wait for it both run outside the lock, so
        // other records are not held up.
        std::lock_guard lock(guard);
        if (const auto it = derived.find(record); it != derived.end())
            asked = it->second;
        else
            derived.emplace(record, answer.get_future().share());
    }
    if (asked.valid())
        return asked.get();
    // The count comes from the database file: zero, a negative or one above kMaxKeyIterations
    // counts as no match without deriving anything.
    const bool matched = iterations > 0 && iterations <= kMaxKeyIterations &&
                         sameKey(pbkdf2Sha256(password, salt, iterations), stored);
    // The answer goes out before a mismatch is erased. Threads already waiting hold their own copy
    // of the shared future, so the erase does not disturb them; a later try derives again.
    answer.set_value(matched);
    if (!matched) {
        std::lock_guard lock(guard);
        derived.erase(record);
    }
    return matched;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// One count for every connection, so that a mark taken before a connection closed never matches one taken
// after it opened again.
std::atomic<qint64> g_writeMarks{0};

// Values that do not fit the statement's parameters one for one. The driver's query takes some such lists
// (a numbered parameter used more than once), so the reads that came through it go that way again.
class ParameterCountMismatch : public DbError {
public:
    using DbError::DbError;
};

} // namespace

Database::Database(QString connectionName) : m_name(std::move(connectionName)) {}

Database::~Database()
{
    close();
}

// A caller keeps the mark and compares it later: a higher one means the table may have changed. If
// the connection opened at mark 5 and a write to the table took 9, this gives 9, and 5 for a table
// not written since. After reopening at 12, both give 12.
qint64 Database::writesTo(const QString& table) const
{
    const auto it = m_writes.find(table.toLower());
    return it == m_writes.end() ? m_openedAt : std::max(it->second, m_openedAt);
}

// Expects lower-case names, as authorize() collects them, because writesTo() looks them up in
// lower case. Each table gets a fresh mark of its own.
void Database::noteWrites(const QStringList& tables)
{
    for (const QString& t : tables)
        m_writes[t] = ++g_writeMarks;
}

// SQLite calls this while it compiles a statement, not while it steps it, with the table name in
// the first text argument for the three write actions. Tables written through triggers are
// reported too. It only observes: the answer is SQLITE_OK on every path.
int Database::authorize(void* self, int action, const char* first, const char*, const char*, const char*)
{
    auto* db = static_cast<Database*>(self);
    ++db->m_authorized;
    if ((action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE) || !first)
        return SQLITE_OK;
    const QString table = QString::fromUtf8(first).toLower();
    if (db->m_preparing) {
        // One statement can report a table several times, for instance an UPDATE once for each
        // column it sets; one entry is enough.
        if (!db->m_preparing->contains(table))
            db->m_preparing->append(table);
    } else {
        // Prepared past the kept statements (or prepared again by SQLite itself): counted now.
        db->noteWrites({table});
    }
    return SQLITE_OK;
}

void Database::attachAuthorizer()
{
    // Taken before the handle is checked, so marks from an earlier connection go stale even if no
    // authorizer can be attached. Clearing the table marks loses nothing, since m_openedAt is
    // higher than all of them.
    m_openedAt = ++g_writeMarks;
    m_writes.clear();
    const QVariant h = handle().driver()->handle();
    // The driver passes its handle inside a QVariant; the type name must be checked before the
    // cast. When it is another type, m_sqlite stays null and statements go through run().
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return;
    m_sqlite = *static_cast<sqlite3* const*>(h.constData());
    if (m_sqlite)
        sqlite3_set_authorizer(m_sqlite, &Database::authorize, this);
}

QSqlDatabase Database::handle() const
{
    // The false keeps Qt from opening the connection as a side effect of looking it up.
    return QSqlDatabase::database(m_name, false);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_name) && handle().isOpen();
}

bool Database::openConnection(const QString& path, QString* error)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (!db.open()) {
        setError(error, db.lastError().text());
        // Qt wants no QSqlDatabase copy alive when a connection is removed, so the local one is
        // emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    attachAuthorizer();
    return makeDurable(error);
}

bool Database::makeDurable(QString* error)
{
    try {
        // A closed database is then one self-contained file, safe to copy. The commit is the journal's
        // unlink, and EXTRA syncs the folder after it: what was said saved survives a power cut.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=EXTRA"));
    } catch (const DbError& e) {
        setError(error, QString::fromUtf8(e.what()));
        close();
        return false;
    }
    return true;
}

bool Database::open(const QString& path, const QString& password, QString* error)
{
    // SQLite would create a missing file when opening it for writing, so a mistyped path must be
    // stopped here.
    if (!QFileInfo(path).isFile()) {
        setError(error, QString::fromLatin1(kFileNotFound));
        return false;
    }
    if (!openConnection(path, error))
        return false;
    if (!checkPassword(password, error)) {
        close();
        return false;
    }
    // Remembered only once the password has matched, so reopen() goes back to the last database
    // that really opened.
    m_path = path;
    m_password = password;
    return true;
}

bool Database::openWithoutPassword(const QString& path, bool readOnly, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        setError(error, QString::fromLatin1(kFileNotFound));
        return false;
    }
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    // Connect options take effect only when set before open().
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        setError(error, db.lastError().text());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    attachAuthorizer();
    // Skipped for a read-only connection, which has no commits to make durable. On failure
    // makeDurable() has already closed the connection and set the error.
    if (!readOnly && !makeDurable(error))
        return false;
    m_path = path;
    m_password.clear();
    return true;
}

// Needs the connection open. A missing DatabaseSecurity table is reported as an unknown format and
// a failed read with SQLite's text, while an empty table gives the same answer as a wrong
// password.
bool Database::checkPassword(const QString& password, QString* error)
{
    std::optional<QSqlRecord> row;
    try {
        if (!tableExists(QStringLiteral("DatabaseSecurity"))) {
            setError(error, QStringLiteral("Unrecognized database format '%1'.")
                                .arg(m_path.isEmpty() ? handle().databaseName() : m_path));
            return false;
        }
        row = record(QStringLiteral("SELECT Salt, KeyHash, Iterations FROM DatabaseSecurity"));
    } catch (const DbError& e) {
        setError(error, QString::fromUtf8(e.what()));
        return false;
    }
    if (!row) {
        setError(error, QString::fromLatin1(kWrongPassword));
        return false;
    }
    // Salt and key are stored as hex text, so 32 characters give a salt of 16 bytes.
    const QByteArray salt = QByteArray::fromHex(row->value(0).toString().toLatin1());
    const QByteArray stored = QByteArray::fromHex(row->value(1).toString().toLatin1());
    const int iterations = row->value(2).toInt();
    if (!passwordMatches(salt, stored, iterations, password)) {
        setError(error, QString::fromLatin1(kWrongPassword));
        return false;
    }
    return true;
}

// Tests a password on a short-lived read-only connection of its own, without Qt's connection
// registry. A match stays in passwordMatches(), so a later open() with the same record and
// password need not derive the key again.
bool Database::checkPasswordOf(const QString& path, const QString& password)
{
    if (!QFileInfo(path).isFile())
        return false;
    sqlite3* db = nullptr;
    QByteArray salt;
    QByteArray stored;
    int iterations = 0;
    bool read = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Salt, KeyHash, Iterations FROM DatabaseSecurity", -1, &q, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW) {
            const auto text = [q](int column) {
                return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(q, column)),
                                  sqlite3_column_bytes(q, column));
            };
            // fromHex() builds new arrays, which matters because SQLite's column text is gone
            // after the finalize below.
            salt = QByteArray::fromHex(text(0));
            stored = QByteArray::fromHex(text(1));
            iterations = sqlite3_column_int(q, 2);
            read = true;
        }
        // Finalizing a null statement does nothing, so this also covers a failed prepare.
        sqlite3_finalize(q);
    }
    // sqlite3_open_v2 usually hands back a handle even when it fails, so the close stands outside
    // the success branch; closing null does nothing.
    sqlite3_close(db);
    return read && passwordMatches(salt, stored, iterations, password);
}

bool Database::create(const QString& path, const QString& password, QString* error)
{
    // An existing file is refused whatever it holds, so create() cannot add its table to
    // somebody's data.
    if (QFileInfo::exists(path)) {
        setError(error, QStringLiteral("The file %1 exists already.").arg(path));
        return false;
    }
    if (!openConnection(path, error))
        return false;
    QByteArray salt(16, '\0');
    for (auto& c : salt)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    try {
        // Table and row appear together or not at all. When a statement throws, t is destroyed and
        // rolls back before the catch block closes the connection.
        Transaction t(*this);
        exec(QStringLiteral("CREATE TABLE DatabaseSecurity (Salt TEXT NOT NULL, KeyHash TEXT NOT NULL, "
                            "Iterations INTEGER NOT NULL)"));
        exec(QStringLiteral("INSERT INTO DatabaseSecurity (Salt, KeyHash, Iterations) VALUES (?, ?, ?)"),
             {QString::fromLatin1(salt.toHex()), QString::fromLatin1(pbkdf2Sha256(password, salt, kIterations).toHex()),
              kIterations});
        t.commit();
    } catch (const DbError& e) {
        setError(error, QString::fromUtf8(e.what()));
        close();
        return false;
    }
    m_path = path;
    m_password = password;
    return true;
}

// Works on a connection that is closed or was never opened. Path and password stay, because
// reopen() needs them.
void Database::close()
{
    // Comes first because prepared statements, the driver's and the direct ones alike, must be
    // finalized while the connection still exists.
    dropStatements();
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        // The block ends this copy's life before removeDatabase(), which warns of a connection in
        // use while a copy remains.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    // An open transaction ends with its connection, so the count must start from zero; otherwise
    // the next begin() would issue a SAVEPOINT in place of BEGIN.
    m_depth = 0;
}

bool Database::reopen(QString* error)
{
    if (m_path.isEmpty()) {
        setError(error, QString::fromLatin1(kFileNotFound));
        return false;
    }
    // Copies, so that the arguments do not alias the members open() assigns.
    const QString path = m_path;
    const QString password = m_password;
    return open(path, password, error);
}

// Turns dates and times into ISO text and lets other values through. An invalid date or time
// becomes an empty QVariant, which is bound as NULL. Date-times lose their milliseconds.
QVariant Database::bindable(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            return QVariant();
        int year, month, day;
        d.getDate(&year, &month, &day);
        // The digits below are cut for exactly four places; other years take the general
        // formatting.
        if (year < 1000 || year > 9999)
            return QVariant(d.toString(QStringLiteral("yyyy-MM-dd")));
        // The ISO text written out: every pouring's look-ups bind the day, and the library's general
        // formatting is most of what binding it costs.
        const char16_t text[10] = {char16_t(u'0' + year / 1000),
                                   char16_t(u'0' + year / 100 % 10),
                                   char16_t(u'0' + year / 10 % 10),
                                   char16_t(u'0' + year % 10),
                                   u'-',
                                   char16_t(u'0' + month / 10),
                                   char16_t(u'0' + month % 10),
                                   u'-',
                                   char16_t(u'0' + day / 10),
                                   char16_t(u'0' + day % 10)};
        return QVariant(QString(reinterpret_cast<const QChar*>(text), 10));
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
    }
    default:
        return value;
    }
}

void Database::fail(const QSqlQuery& q, const QString& sql) const
{
    throw DbError((q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
}

// Runs a statement through the driver and returns the kept query, positioned before its first row.
// The caller must finish() it or take it out of m_statements, as exec() does for a cursor; the
// reference is good only while the entry stays there.
QSqlQuery& Database::run(const QString& sql, const QVariantList& params)
{
    if (!isOpen())
        throw DbError("The database is not open.");
    // Notes each text once, in order of first use. direct() does the same, so a statement that
    // falls back from there to here is not listed twice.
    if (m_trace && !m_trace->contains(sql))
        m_trace->append(sql);
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        auto q = std::make_unique<QSqlQuery>(handle());
        q->setForwardOnly(true);
        QStringList writes;
        m_preparing = &writes;
        const bool prepared = q->prepare(sql);
        // Cleared before a failure can throw, since it points at a local list.
        m_preparing = nullptr;
        if (!prepared)
            fail(*q, sql);
        it = m_statements.emplace(sql, std::move(q)).first;
        // The text may have been prepared before and its query handed out by exec(), so an older
        // list is replaced or removed.
        if (writes.isEmpty())
            m_queryWrites.erase(sql);
        else
            m_queryWrites[sql] = writes;
    }
    if (const auto w = m_queryWrites.find(sql); w != m_queryWrites.end())
        noteWrites(w->second);
    QSqlQuery& q = *it->second;
    for (qsizetype i = 0; i < params.size(); ++i)
        q.bindValue(int(i), bindable(params[i]));
    if (!q.exec()) {
        // The error is copied first, because finish() resets the query and its error with it.
        const QSqlError error = q.lastError();
        q.finish();
        throw DbError((error.text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    return q;
}

// Returns a kept statement bound and ready but not yet stepped, or null when the connection is
// open without a raw handle, in which case the caller uses run(). The caller must reset the
// statement or lend it to a Cursor, since SQLite refuses new values on a statement still in
// progress.
Database::Kept* Database::direct(const QString& sql, const QVariantList& params)
{
    // The handle is taken at open and dropped at close, so while it is held the connection is open: asking
    // the driver's registry each time costs a lock and a look-up on every statement.
    if (!m_sqlite) {
        if (!isOpen())
            throw DbError("The database is not open.");
        return nullptr;
    }
    if (m_trace && !m_trace->contains(sql))
        m_trace->append(sql);
    const auto error = [this, &sql]() {
        return DbError((QString::fromUtf8(sqlite3_errmsg(m_sqlite)) + QStringLiteral(" [") + sql + QStringLiteral("]"))
                           .toStdString());
    };
    auto it = m_direct.find(sql);
    if (it == m_direct.end()) {
        Kept kept;
        const QByteArray text = sql.toUtf8();
        m_preparing = &kept.writes;
        const int rc = sqlite3_prepare_v2(m_sqlite, text.constData(), int(text.size()), &kept.statement, nullptr);
        m_preparing = nullptr;
        if (rc != SQLITE_OK) {
            sqlite3_finalize(kept.statement);
            throw error();
        }
        it = m_direct.emplace(sql, std::move(kept)).first;
    }
    // A statement with lentTo set is in the middle of a cursor's rows; binding or resetting it
    // here would break that cursor.
    Kept* free = &it->second;
    if (free->lentTo) {
        // Read again while a cursor reads it (a nested loop over the same rows): a second statement, kept too.
        auto& spares = m_spares[sql];
        const auto spare = std::find_if(spares.begin(), spares.end(), [](const auto& k) { return !k->lentTo; });
        if (spare != spares.end()) {
            free = spare->get();
        } else {
            auto kept = std::make_unique<Kept>();
            const QByteArray text = sql.toUtf8();
            m_preparing = &kept->writes;
            const int rc = sqlite3_prepare_v2(m_sqlite, text.constData(), int(text.size()), &kept->statement, nullptr);
            m_preparing = nullptr;
            if (rc != SQLITE_OK) {
                sqlite3_finalize(kept->statement);
                throw error();
            }
            // Spares are held by pointer, so a growing list does not move a Kept that a cursor
            // points to.
            free = spares.emplace_back(std::move(kept)).get();
        }
    }
    Kept& kept = *free;
    sqlite3_stmt* s = kept.statement;
    // Resetting a statement keeps its old values. With equal counts each parameter is overwritten
    // below, so nothing from an earlier run is left. exec(), record() and records() catch this
    // exception and try run(); from execute(), scalar() and values() it reaches the caller.
    if (sqlite3_bind_parameter_count(s) != params.size())
        throw ParameterCountMismatch(("Parameter count mismatch [" + sql + "]").toStdString());
    // Bound as the driver binds them, so the same value is stored the same way on either path.
    for (int i = 0; i < int(params.size()); ++i) {
        const QVariant v = bindable(params[i]);
        // SQLite numbers parameters from 1, the list from 0.
        const int n = i + 1;
        int rc = SQLITE_OK;
        // In Qt 6 a QVariant holding a null QString is not null itself, hence the second test. An
        // empty string that is not null is bound as empty text, not as NULL.
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) {
            rc = sqlite3_bind_null(s, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes; the local array ends before the
                // statement is stepped.
                rc = sqlite3_bind_blob(s, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(s, n, v.toInt());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(s, n, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(s, n, v.toDouble());
                break;
            // Types not named above, unsigned 64-bit numbers among them, are bound as their text.
            // The length is in bytes, so three UTF-16 units count as 6.
            default: {
                const QString t = v.toString();
                rc = sqlite3_bind_text16(s, n, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(s);
            throw error();
        }
    }
    // Marked after binding has succeeded but before the statement runs, so a write that then fails
    // still advances the marks: a mark can announce a change that did not happen.
    noteWrites(kept.writes);
    return &kept;
}

namespace {

// A column as the driver reads it: whole numbers as qlonglong, a null as a null text.
QVariant columnValue(sqlite3_stmt* s, int c)
{
    // Goes by what this row stores, not by the column's declared type, so one column may give
    // different types in different rows. Text and blobs are copied, as SQLite's pointers last only
    // until the next step or reset.
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, c));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c)));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(s, c)),
                                sqlite3_column_bytes16(s, c) / int(sizeof(QChar))));
    }
}

} // namespace

// Runs a statement for its effect and throws away any rows. The count returned means something
// only after INSERT, UPDATE or DELETE: SQLite leaves it untouched for others, so after a BEGIN it
// is still that of an earlier write.
int Database::stepToEnd(Kept& kept, const QString& sql)
{
    sqlite3_stmt* s = kept.statement;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The message is copied before the reset, as later calls on the connection may replace it.
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    sqlite3_reset(s);
    return sqlite3_changes(m_sqlite);
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    Kept* kept = direct(sql, params);
    if (!kept) {
        QSqlQuery& q = run(sql, params);
        const int changed = q.numRowsAffected();
        q.finish();
        return changed;
    }
    return stepToEnd(*kept, sql);
}

// Gives the first column of the first row and ignores the rest. No row gives an invalid QVariant,
// a stored NULL a null text; toInt() makes 0 of both.
QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    Kept* kept = direct(sql, params);
    if (!kept) {
        QSqlQuery& q = run(sql, params);
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    }
    sqlite3_stmt* s = kept->statement;
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    const QVariant v = rc == SQLITE_ROW && sqlite3_column_count(s) > 0 ? columnValue(s, 0) : QVariant();
    sqlite3_reset(s);
    return v;
}

// No row gives nullopt, which keeps it apart from a row whose columns are all NULL.
std::optional<QVariantList> Database::values(const QString& sql, const QVariantList& params)
{
    Kept* kept = direct(sql, params);
    if (!kept) {
        const auto r = record(sql, params);
        if (!r)
            return std::nullopt;
        QVariantList out;
        for (int i = 0; i < r->count(); ++i)
            out.append(r->value(i));
        return out;
    }
    sqlite3_stmt* s = kept->statement;
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    std::optional<QVariantList> out;
    if (rc == SQLITE_ROW) {
        out.emplace();
        const int n = sqlite3_column_count(s);
        out->reserve(n);
        for (int i = 0; i < n; ++i)
            out->append(columnValue(s, i));
    }
    sqlite3_reset(s);
    return out;
}

namespace {

// The type the driver gives a field of the declared column type.
QMetaType declaredType(const char* declared)
{
    // A column that is an expression, such as count(*), has no declared type and is named as text.
    if (!declared)
        return QMetaType::fromType<QString>();
    QString t = QString::fromLatin1(declared).toLower().trimmed();
    // Drops a length: INT(11) becomes int and gives an int field, while VARCHAR(20) becomes
    // varchar and falls through to text.
    if (const qsizetype paren = t.indexOf(QLatin1Char('(')); paren >= 0)
        t = t.left(paren).trimmed();
    if (t == QLatin1String("integer") || t == QLatin1String("int"))
        return QMetaType::fromType<int>();
    if (t == QLatin1String("double") || t == QLatin1String("real") || t == QLatin1String("float"))
        return QMetaType::fromType<double>();
    if (t.startsWith(QLatin1String("blob")))
        return QMetaType::fromType<QByteArray>();
    if (t == QLatin1String("boolean") || t == QLatin1String("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

} // namespace

// Builds the field names and types once and keeps them with the statement. Call it after stepping,
// because SQLite prepares a statement again inside the step, and only then does the counter show
// it.
const QSqlRecord& Database::columnsOf(Kept& kept)
{
    sqlite3_stmt* s = kept.statement;
    const int n = sqlite3_column_count(s);
    // A change of the schema makes SQLite prepare the statement again, perhaps with other columns.
    const int preparations = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (kept.columnsOf != preparations || kept.columns.count() != n) {
        // Named as the driver names them: quotes dropped, a table's prefix too.
        QSqlRecord columns;
        for (int c = 0; c < n; ++c) {
            QString name = QString(static_cast<const QChar*>(sqlite3_column_name16(s, c))).remove(QLatin1Char('"'));
            // p.Name becomes Name. Without a dot lastIndexOf() gives -1, so mid(0) keeps the whole
            // name.
            name = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
            columns.append(QSqlField(name, declaredType(sqlite3_column_decltype(s, c))));
        }
        kept.columns = columns;
        kept.columnsOf = preparations;
    }
    return kept.columns;
}

// Needs the statement to stand on a row. The values are written into a copy, so the kept columns
// stay empty for the next row.
QSqlRecord Database::rowOf(Kept& kept)
{
    QSqlRecord row = columnsOf(kept);
    for (int c = 0; c < row.count(); ++c)
        row.setValue(c, columnValue(kept.statement, c));
    return row;
}

// The rows of a kept statement read at the caller's pace. The statement goes back to its keeper, reset, once
// its last row is read or the cursor is finished or dropped; a connection that closes meanwhile takes it back.
class Database::Cursor : public QSqlResult {
public:
    Cursor(const QSqlDriver* driver, Kept& kept, const QString& sql, bool hasRow, QSqlRecord columns)
        : QSqlResult(driver), m_kept(&kept), m_columns(std::move(columns)), m_pending(hasRow)
    {
        // Makes direct() pick a spare for the same text, and lets dropStatements() find this
        // cursor when the connection closes.
        kept.lentTo = this;
        setQuery(sql);
        setSelect(true);
        setForwardOnly(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
        // With no rows there is nothing to wait for, so the statement is free again at once.
        if (!hasRow)
            giveBack();
    }
    ~Cursor() override { giveBack(); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Called just before the statement is finalized. With m_kept null, neither the destructor nor
    // a later read touches it, and the position after the last row makes further fetches fail.
    void orphan()
    {
        m_kept = nullptr;
        setAt(QSql::AfterLastRow);
        setActive(false);
    }

protected:
    QVariant data(int i) override
    {
        return m_kept && i >= 0 && i < m_columns.count() ? columnValue(m_kept->statement, i) : QVariant();
    }
    bool isNull(int i) override
    {
        return !m_kept || i < 0 || i >= m_columns.count() || sqlite3_column_type(m_kept->statement, i) == SQLITE_NULL;
    }
    bool reset(const QString&) override { return false; }
    // Forward only, as the driver's cursors were; a row further on is reached by stepping to it.
    bool fetch(int i) override
    {
        if (i < 0 || at() == QSql::AfterLastRow || i < at())
            return false;
        // From row 2, fetch(5) steps three times; fetching the current row again steps not at all.
        // When the rows run out step() moves the position past the end, so the loop must leave at
        // once.
        while (at() < i)
            if (!step())
                return false;
        return true;
    }
    bool fetchFirst() override { return at() == QSql::BeforeFirstRow && step(); }
    bool fetchLast() override { return false; }
    // Qt's value for an unknown size: SQLite cannot tell the number of rows before they are read.
    int size() override { return -1; }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return m_columns; }
    // QSqlQuery::finish() ends up here, so finishing early frees the statement before the query
    // object goes.
    void detachFromResultSet() override { giveBack(); }

private:
    bool step()
    {
        if (m_pending) {
            // The first row was stepped to when the statement ran.
            m_pending = false;
            setAt(0);
            return true;
        }
        if (!m_kept)
            return false;
        sqlite3_stmt* s = m_kept->statement;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            setAt(at() + 1);
            return true;
        }
        // A failure in the middle of the rows does not throw. It looks like the end of the rows,
        // and only lastError() tells them apart; it is read before giveBack() resets the
        // statement.
        if (rc != SQLITE_DONE)
            setLastError(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(s))),
                                   QSqlError::StatementError));
        giveBack();
        setAt(QSql::AfterLastRow);
        return false;
    }
    // May be called repeatedly: the end of the rows, finish() and the destructor can all come here
    // for one cursor. The reset also ends the statement's read, which could otherwise hold a lock
    // on the file.
    void giveBack()
    {
        m_pending = false;
        if (!m_kept)
            return;
        sqlite3_reset(m_kept->statement);
        m_kept->lentTo = nullptr;
        m_kept = nullptr;
    }

    Kept* m_kept;
    QSqlRecord m_columns;
    bool m_pending;
};

// Each cursor is cut loose before its statement is finalized, so QSqlQuery objects still held by
// callers stay harmless. The authorizer is removed because it carries a pointer to this object,
// and the null handle sends later calls to the isOpen() check in direct().
void Database::dropStatements()
{
    m_statements.clear();
    m_queryWrites.clear();
    const auto drop = [](Kept& kept) {
        if (kept.lentTo)
            kept.lentTo->orphan();
        sqlite3_finalize(kept.statement);
    };
    for (auto& [text, kept] : m_direct)
        drop(kept);
    for (auto& [text, spares] : m_spares)
        for (auto& kept : spares)
            drop(*kept);
    m_direct.clear();
    m_spares.clear();
    if (m_sqlite)
        sqlite3_set_authorizer(m_sqlite, nullptr, nullptr);
    m_sqlite = nullptr;
}

// Returns a live cursor for a statement that yields columns, and an empty query otherwise. Rows
// are read as the caller asks, so the statement stays lent until the cursor ends.
QSqlQuery Database::exec(const QString& sql, const QVariantList& params)
{
    Kept* kept = nullptr;
    try {
        kept = direct(sql, params);
    } catch (const ParameterCountMismatch&) {
    }
    if (!kept) {
        QSqlQuery& q = run(sql, params);
        if (q.isSelect()) {
            // The driver's own statement: the caller takes it, and the text is prepared anew next time.
            auto it = m_statements.find(sql);
            QSqlQuery cursor = std::move(*it->second);
            m_statements.erase(it);
            return cursor;
        }
        q.finish();
        return QSqlQuery();
    }
    sqlite3_stmt* s = kept->statement;
    if (sqlite3_column_count(s) == 0) {
        stepToEnd(*kept, sql);
        return QSqlQuery();
    }
    // The first row is stepped to here, so that a failing statement throws as the others do.
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    // QSqlQuery takes ownership of the Cursor. columnsOf() is asked after the step, when a renewed
    // preparation is already known.
    return QSqlQuery(new Cursor(handle().driver(), *kept, sql, rc == SQLITE_ROW, columnsOf(*kept)));
}

// Reads the first row with its field names and drops the others; nullopt means no row.
std::optional<QSqlRecord> Database::record(const QString& sql, const QVariantList& params)
{
    Kept* kept = nullptr;
    try {
        kept = direct(sql, params);
    } catch (const ParameterCountMismatch&) {
    }
    if (!kept) {
        QSqlQuery& q = run(sql, params);
        std::optional<QSqlRecord> row;
        if (q.next())
            row = q.record();
        q.finish();
        return row;
    }
    sqlite3_stmt* s = kept->statement;
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    std::optional<QSqlRecord> row;
    if (rc == SQLITE_ROW)
        row = rowOf(*kept);
    sqlite3_reset(s);
    return row;
}

// Reads all rows before returning, so no statement stays lent and the caller may run the same SQL
// while looping over the list.
QList<QSqlRecord> Database::records(const QString& sql, const QVariantList& params)
{
    Kept* kept = nullptr;
    try {
        kept = direct(sql, params);
    } catch (const ParameterCountMismatch&) {
    }
    if (!kept) {
        QSqlQuery& q = run(sql, params);
        QList<QSqlRecord> rows;
        while (q.next())
            rows.append(q.record());
        q.finish();
        return rows;
    }
    sqlite3_stmt* s = kept->statement;
    QList<QSqlRecord> rows;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        rows.append(rowOf(*kept));
    if (rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        sqlite3_reset(s);
        throw DbError((text + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    }
    sqlite3_reset(s);
    return rows;
}

// The name is compared exactly, letter case included, as it was written when the table was
// created.
bool Database::tableExists(const QString& table)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"), {table}).toInt() >
           0;
}

// SQLite gives 0 for a database where no version was ever set.
int Database::userVersion()
{
    return scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void Database::setUserVersion(int version)
{
    // PRAGMA takes no bound value; the number is ours, not outside input. Run once, so not kept.
    QSqlQuery q(handle());
    if (!isOpen() || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        fail(q, QStringLiteral("PRAGMA user_version"));
}

namespace {
// One savepoint name serves every depth: SQLite releases and rolls back to the innermost of that name.
const QString kBegin = QStringLiteral("BEGIN IMMEDIATE");
const QString kBeginRead = QStringLiteral("BEGIN DEFERRED");
const QString kCommit = QStringLiteral("COMMIT");
const QString kRollback = QStringLiteral("ROLLBACK");
const QString kSavepoint = QStringLiteral("SAVEPOINT kovrel");
const QString kRelease = QStringLiteral("RELEASE SAVEPOINT kovrel");
const QString kRollbackTo = QStringLiteral("ROLLBACK TO SAVEPOINT kovrel");
} // namespace

// Three nested calls issue BEGIN IMMEDIATE, SAVEPOINT, SAVEPOINT and leave the depth at 3.
// IMMEDIATE takes the write lock at the start, so a busy database fails here and not halfway
// through. The depth grows only after success, so a failed begin needs no rollback.
void Database::begin()
{
    execute(m_depth == 0 ? kBegin : kSavepoint);
    ++m_depth;
}

// DEFERRED takes no lock until the first read and leaves other readers alone. Inside a running
// transaction it is a savepoint like any other.
void Database::beginRead()
{
    execute(m_depth == 0 ? kBeginRead : kSavepoint);
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        return;
    // An inner commit only merges its changes into the level around it; an outer rollback still
    // undoes them. If RELEASE throws, the depth is unchanged, so the Transaction's destructor can
    // still roll this level back.
    if (m_depth > 1) {
        execute(kRelease);
        --m_depth;
        return;
    }
    try {
        execute(kCommit);
    } catch (const DbError&) {
        // SQLite keeps the transaction open after a failed COMMIT; nobody would ever end it.
        m_depth = 0;
        try {
            execute(kRollback);
        } catch (const DbError&) {
        }
        // Rethrows the COMMIT's error, not that of the ROLLBACK, which has been handled by now.
        throw;
    }
    m_depth = 0;
}

// Lets no DbError out, because ~Transaction() calls it, possibly while another exception is on its
// way.
void Database::rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    try {
        if (m_depth == 0) {
            execute(kRollback);
        } else {
            // ROLLBACK TO undoes the changes but leaves the savepoint standing. Without the
            // RELEASE, the next rollback one level up would stop at this leftover of the same
            // name.
            execute(kRollbackTo);
            execute(kRelease);
        }
    } catch (const DbError&) {
        // SQLite may already have rolled the transaction back itself.
    }
}

// If begin() throws, the object was never built and its destructor does not run, which fits the
// unchanged depth.
Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

// Holds one view of the data across several reads. Inside a running transaction it joins that one
// and neither begins nor ends anything.
ReadTransaction::ReadTransaction(Database& db) : m_db(db), m_own(!db.inTransaction())
{
    if (m_own)
        m_db.beginRead();
}

ReadTransaction::~ReadTransaction()
{
    if (!m_own)
        return;
    // Whatever a nested transaction committed inside it stays; a failing end leaves no transaction open.
    try {
        m_db.commit();
    } catch (const DbError&) {
    }
}

void Transaction::commit()
{
    // A failed outermost commit has rolled back already; the destructor then finds nothing to undo.
    m_db.commit();
    // Reached only when the commit did not throw; until then the destructor rolls back.
    m_done = true;
}

} // namespace kovrel
