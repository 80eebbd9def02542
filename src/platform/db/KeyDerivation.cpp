#include "platform/db/KeyDerivation.h"

#include <QLibrary>
#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <openssl/evp.h>

namespace kovrel {

namespace {

// OpenSSL's PBKDF2 gives the same key as any other, several times faster: each start checks two
// database passwords of 20,000 rounds. Its library is loaded by the first derivation (a start-up
// thread) rather than with the program, so the program's own symbol look-ups never search it.
struct Crypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
};

const Crypto& crypto()
{
    static const Crypto loaded = [] {
        Crypto c;
        QLibrary unix(QStringLiteral("crypto"), 3);
        QLibrary windows64(QStringLiteral("libcrypto-3-x64"));
        QLibrary windows(QStringLiteral("libcrypto-3"));
        for (QLibrary* lib : {&unix, &windows64, &windows}) {
            if (!lib->load())
                continue;
            c.pbkdf2 = reinterpret_cast<decltype(c.pbkdf2)>(lib->resolve("PKCS5_PBKDF2_HMAC"));
            c.sha256 = reinterpret_cast<decltype(c.sha256)>(lib->resolve("EVP_sha256"));
            if (c.pbkdf2 && c.sha256)
                break;
            c = {};
        }
        return c;
    }();
    return loaded;
}

} // namespace

namespace keyderivation {

QByteArray withQt(const QString& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        QByteArray index(4, Qt::Uninitialized);
        qToBigEndian(block, index.data());
        mac.reset();
        mac.addData(salt);
        mac.addData(index);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        key += t;
    }
    key.truncate(length);
    return key;
}

bool withOpenSsl()
{
    return crypto().pbkdf2 != nullptr;
}

} // namespace keyderivation

QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    const Crypto& c = crypto();
    if (!c.pbkdf2)
        return keyderivation::withQt(password, salt, iterations, length);
    const QByteArray secret = password.toUtf8();
    QByteArray key(length, Qt::Uninitialized);
    if (c.pbkdf2(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                 int(salt.size()), iterations, c.sha256(), length, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

bool sameKey(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    // Every byte is looked at, whatever the first difference.
    volatile unsigned char differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differ = differ | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    return differ == 0;
}

} // namespace kovrel
