#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// PBKDF2 with HMAC-SHA-256 over the password's UTF-8 bytes: the stored password hashes of the
// databases and the company logins. Empty when the key cannot be derived (iterations below 1).
QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length = 32);

// Compares two keys in a time that does not tell where they differ.
bool sameKey(const QByteArray& a, const QByteArray& b);

// The same derivation by each of the ways pbkdf2Sha256 chooses from, in its order: the processor's SHA
// instructions, OpenSSL's SHA-256 (its library loaded on the first call), Qt's own HMAC. Empty when
// the way is missing here.
namespace keyderivation {
QByteArray withShaInstructions(const QString& password, const QByteArray& salt, int iterations, int length = 32);
QByteArray withOpenSsl(const QString& password, const QByteArray& salt, int iterations, int length = 32);
QByteArray withQt(const QString& password, const QByteArray& salt, int iterations, int length = 32);
} // namespace keyderivation

} // namespace kovrel
