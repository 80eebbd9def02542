/*
 * Turns passwords into self-describing hash texts and checks typed logins against CompanyMaster
 * rows. Hashing and checking share one key derivation, so both must keep the same algorithm and
 * key length. The row checks read the company's rows afresh on each call and give false when the
 * file is closed or has no such table.
 */
#include "company/CompanyLogin.h"

#include "platform/db/KeyDerivation.h"

#include <QRandomGenerator>
#include <QSqlRecord>
#include <QStringList>

namespace kovrel::companylogin {

namespace {

constexpr int kIterations = 20000;
constexpr int kKeyLength = 32;

QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    return pbkdf2Sha256(password, salt, iterations, kKeyLength);
}

bool sameUser(const QString& stored, const QString& typed)
{
    return QString::compare(stored.trimmed(), typed.trimmed(), Qt::CaseInsensitive) == 0;
}

QList<QSqlRecord> loginRows(Database& db, qint64 companyId)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("CompanyMaster")))
        return {};
    return db.records(QStringLiteral("SELECT UserName, PassWord FROM CompanyMaster WHERE CompanyId = ?"), {companyId});
}

} // namespace

QString hashPassword(const QString& password)
{
    // The salt's 16 bytes become 32 hex digits and the 32-byte key 64, so neither part can contain
    // the "$" that separates the fields.
    QByteArray salt(16, '\0');
    for (auto& c : salt)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(deriveKey(password, salt, kIterations).toHex()));
}

bool verifyPassword(const QString& typed, const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    // The count comes from the stored text, so raising kIterations leaves older hashes verifiable.
    // The upper bound limits the work one row can demand.
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0 || iterations > kMaxKeyIterations)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromHex(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kKeyLength)
        return false;
    return sameKey(deriveKey(typed, salt, iterations), key);
}

bool userNameMatches(Database& db, qint64 companyId, const QString& typedUser)
{
    for (const QSqlRecord& r : loginRows(db, companyId))
        if (sameUser(r.value(0).toString(), typedUser))
            return true;
    return false;
}

bool passwordMatches(Database& db, qint64 companyId, const QString& typedUser, const QString& typedPassword)
{
    // Name and password must match in the same row. The name is compared first, which spares the
    // slow derivation for other rows.
    for (const QSqlRecord& r : loginRows(db, companyId))
        if (sameUser(r.value(0).toString(), typedUser) && verifyPassword(typedPassword, r.value(1).toString()))
            return true;
    return false;
}

} // namespace kovrel::companylogin
