/*
 * Derives password keys through OpenSSL's PBKDF2 and compares them. A derivation that fails gives
 * an empty array, which sameKey() never accepts as a match.
 */
#include "platform/db/KeyDerivation.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace kovrel {

QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    const QByteArray secret = password.toUtf8();
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), length, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

bool sameKey(const QByteArray& a, const QByteArray& b)
{
    // Two empty keys do not match, so derivations that failed on both sides cannot count as the
    // right password.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace kovrel
