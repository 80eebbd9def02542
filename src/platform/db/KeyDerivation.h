#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// PBKDF2 with HMAC-SHA-256 over the password's UTF-8 bytes: the stored password hashes of the
// databases and the company logins. Empty when the key cannot be derived (iterations below 1).
QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length = 32);

// Compares two keys in a time that does not tell where they differ.
bool sameKey(const QByteArray& a, const QByteArray& b);

namespace keyderivation {
// The same derivation through Qt's own HMAC: what is used where OpenSSL's library cannot be loaded.
QByteArray withQt(const QString& password, const QByteArray& salt, int iterations, int length = 32);
// Whether OpenSSL's library was found (loading it on the first call).
bool withOpenSsl();
} // namespace keyderivation

} // namespace kovrel
