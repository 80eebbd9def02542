#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace kovrel {

// Company logins. A password is kept as a salted PBKDF2 hash and a typed password matches only when it
// derives the same key, character for character (no trimming, no letter-case folding). User names
// match as the screens always did: blanks around them and letter case do not count.
namespace companylogin {

// "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>" with a fresh random salt.
QString hashPassword(const QString& password);
// False for anything stored that is not such a hash: a password kept in clear never opens a company.
bool verifyPassword(const QString& typed, const QString& stored);

// The company's CompanyMaster row in the open file has this user name.
bool userNameMatches(Database& db, qint64 companyId, const QString& typedUser);
// ... and the typed password matches that row's stored hash.
bool passwordMatches(Database& db, qint64 companyId, const QString& typedUser, const QString& typedPassword);

} // namespace companylogin

} // namespace kovrel
