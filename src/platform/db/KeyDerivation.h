#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// PBKDF2 with HMAC-SHA-256 over the password's UTF-8 bytes: the stored password hashes of the
// databases and the company logins. Empty when the key cannot be derived (iterations below 1).
QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length = 32);

// The most rounds a stored password record may ask for: a damaged count cannot stall a start or a login.
constexpr int kMaxKeyIterations = 1000000;

// Compares two keys in a time that does not tell where they differ.
bool sameKey(const QByteArray& a, const QByteArray& b);

} // namespace kovrel
