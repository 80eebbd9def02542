#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>

namespace kovrel {

namespace {

constexpr int kIterations = 20000;

QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, 32);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Opening the same file again (every backup reopens it) need not derive the key again: remember
// the stored records a password has matched, by a digest of both.
bool alreadyMatched(const QByteArray& salt, const QByteArray& stored, const QString& password, bool remember)
{
    static QSet<QByteArray> matched;
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(stored);
    h.addData(password.toUtf8());
    const QByteArray key = h.result();
    if (remember)
        matched.insert(key);
    return matched.contains(key);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

Database::Database(QString connectionName) : m_name(std::move(connectionName)) {}

Database::~Database()
{
    close();
}

QSqlDatabase Database::handle() const
{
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
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    try {
        // A closed database is then one self-contained file, safe to copy.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
    } catch (const DbError& e) {
        setError(error, QString::fromUtf8(e.what()));
        close();
        return false;
    }
    return true;
}

bool Database::open(const QString& path, const QString& password, QString* error)
{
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
    m_path = path;
    m_password = password;
    return true;
}

bool Database::checkPassword(const QString& password, QString* error)
{
    std::optional<QSqlRecord> row;
    try {
        if (!tableExists(QStringLiteral("DatabaseSecurity"))) {
            setError(error, QStringLiteral("Unrecognized database format '%1'.").arg(m_path.isEmpty() ? handle().databaseName() : m_path));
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
    const QByteArray salt = QByteArray::fromHex(row->value(0).toString().toLatin1());
    const QByteArray stored = QByteArray::fromHex(row->value(1).toString().toLatin1());
    const int iterations = row->value(2).toInt();
    if (alreadyMatched(salt, stored, password, false))
        return true;
    if (iterations <= 0 || !sameBytes(deriveKey(password, salt, iterations), stored)) {
        setError(error, QString::fromLatin1(kWrongPassword));
        return false;
    }
    alreadyMatched(salt, stored, password, true);
    return true;
}

bool Database::create(const QString& path, const QString& password, QString* error)
{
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
        Transaction t(*this);
        exec(QStringLiteral("CREATE TABLE DatabaseSecurity (Salt TEXT NOT NULL, KeyHash TEXT NOT NULL, "
                            "Iterations INTEGER NOT NULL)"));
        exec(QStringLiteral("INSERT INTO DatabaseSecurity (Salt, KeyHash, Iterations) VALUES (?, ?, ?)"),
             {QString::fromLatin1(salt.toHex()),
              QString::fromLatin1(deriveKey(password, salt, kIterations).toHex()), kIterations});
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

void Database::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_depth = 0;
}

bool Database::reopen(QString* error)
{
    if (m_path.isEmpty()) {
        setError(error, QString::fromLatin1(kFileNotFound));
        return false;
    }
    const QString path = m_path;
    const QString password = m_password;
    return open(path, password, error);
}

QVariant Database::bindable(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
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

QSqlQuery Database::exec(const QString& sql, const QVariantList& params)
{
    if (!isOpen())
        throw DbError("The database is not open.");
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError((q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    for (const QVariant& p : params)
        q.addBindValue(bindable(p));
    if (!q.exec())
        throw DbError((q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    return q;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = exec(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

std::optional<QSqlRecord> Database::record(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = exec(sql, params);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QList<QSqlRecord> Database::records(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = exec(sql, params);
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

bool Database::tableExists(const QString& table)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"), {table})
               .toInt() > 0;
}

int Database::userVersion()
{
    return scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void Database::setUserVersion(int version)
{
    // PRAGMA takes no bound value; the number is ours, not outside input.
    exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void Database::begin()
{
    if (m_depth == 0)
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        exec(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    if (m_depth == 0)
        exec(QStringLiteral("COMMIT"));
    else
        exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_depth));
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    try {
        if (m_depth == 0)
            exec(QStringLiteral("ROLLBACK"));
        else {
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(m_depth));
            exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_depth));
        }
    } catch (const DbError&) {
        // SQLite may already have rolled the transaction back itself.
    }
}

Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    m_db.commit();
    m_done = true;
}

} // namespace kovrel
