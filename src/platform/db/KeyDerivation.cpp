#include "platform/db/KeyDerivation.h"

#include "platform/db/HardwareSha256.h"

#include <QLibrary>
#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <cstring>

namespace kovrel {

namespace {

// Each start checks two database passwords of 20,000 rounds, on threads beside the application object
// and the first screens, which they slow down by every processor cycle they take. On the processor's
// SHA instructions a round is two blocks on the key's prepared states, kept in registers; else it is
// one copy of a prepared state and one block on OpenSSL's SHA-256 (several times faster than Qt's).
// OpenSSL's own PBKDF2 copies, wipes and frees whole digest contexts in every round, half of its
// time. The library is loaded by the first derivation that needs it (a start-up thread) rather than
// with the program, so the program's own symbol look-ups never search it.
struct Crypto {
    int (*init)(void*) = nullptr;
    int (*update)(void*, const void*, size_t) = nullptr;
    int (*final)(unsigned char*, void*) = nullptr;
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
            c.init = reinterpret_cast<decltype(c.init)>(lib->resolve("SHA256_Init"));
            c.update = reinterpret_cast<decltype(c.update)>(lib->resolve("SHA256_Update"));
            c.final = reinterpret_cast<decltype(c.final)>(lib->resolve("SHA256_Final"));
            if (c.init && c.update && c.final)
                break;
            c = {};
        }
        return c;
    }();
    return loaded;
}

// OpenSSL's SHA-256 with the same face as HardwareSha256.
class OpenSslSha256 {
public:
    explicit OpenSslSha256(const Crypto& c) : m_c(&c) { m_c->init(&m_state); }
    void add(const void* data, std::size_t size) { m_c->update(&m_state, data, size); }
    void finish(unsigned char* digest) { m_c->final(digest, &m_state); }

private:
    const Crypto* m_c;
    // Room for OpenSSL's SHA256_CTX (112 bytes), treated as opaque.
    struct alignas(16) {
        unsigned char bytes[128];
    } m_state;
};

constexpr int kDigest = 32;
constexpr int kBlock = 64;

// HMAC-SHA-256 with the key's inner and outer states prepared once; fresh() gives a new hash.
template <class Sha>
class Hmac {
public:
    Hmac(const Sha& fresh, QByteArray key) : m_inner(fresh), m_outer(fresh)
    {
        if (key.size() > kBlock) {
            Sha s = fresh;
            s.add(key.constData(), size_t(key.size()));
            key.resize(kDigest);
            s.finish(reinterpret_cast<unsigned char*>(key.data()));
        }
        unsigned char inner[kBlock];
        unsigned char outer[kBlock];
        for (int i = 0; i < kBlock; ++i) {
            const unsigned char k = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
            inner[i] = k ^ 0x36;
            outer[i] = k ^ 0x5c;
        }
        m_inner.add(inner, kBlock);
        m_outer.add(outer, kBlock);
    }

    const Sha& innerPad() const { return m_inner; }
    const Sha& outerPad() const { return m_outer; }

    // The MAC of the two pieces one after the other.
    void mac(const void* a, size_t aSize, const void* b, size_t bSize, unsigned char* out) const
    {
        Sha s = m_inner;
        s.add(a, aSize);
        s.add(b, bSize);
        unsigned char digest[kDigest];
        s.finish(digest);
        s = m_outer;
        s.add(digest, kDigest);
        s.finish(out);
    }

private:
    Sha m_inner;
    Sha m_outer;
};

// The rounds after the first, XORed into t.
template <class Sha>
void laterRounds(const Hmac<Sha>& hmac, unsigned char* u, unsigned char* t, int count)
{
    for (; count > 0; --count) {
        hmac.mac(u, kDigest, nullptr, 0, u);
        for (int k = 0; k < kDigest; ++k)
            t[k] ^= u[k];
    }
}

// On the instructions they run on words, in registers.
void laterRounds(const Hmac<HardwareSha256>& hmac, unsigned char* u, unsigned char* t, int count)
{
    HardwareSha256::Rounds job;
    hmac.innerPad().blockState(job.inner);
    hmac.outerPad().blockState(job.outer);
    for (int w = 0; w < 8; ++w) {
        job.u[w] = qFromBigEndian<quint32>(u + 4 * w);
        job.t[w] = qFromBigEndian<quint32>(t + 4 * w);
    }
    HardwareSha256::runRounds(job, count);
    for (int w = 0; w < 8; ++w) {
        qToBigEndian(job.u[w], u + 4 * w);
        qToBigEndian(job.t[w], t + 4 * w);
    }
}

template <class Sha>
QByteArray pbkdf2(const Sha& fresh, const QString& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    const Hmac<Sha> hmac(fresh, password.toUtf8());
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        unsigned char index[4];
        qToBigEndian(block, index);
        unsigned char u[kDigest];
        unsigned char t[kDigest];
        hmac.mac(salt.constData(), size_t(salt.size()), index, sizeof index, u);
        std::memcpy(t, u, kDigest);
        laterRounds(hmac, u, t, iterations - 1);
        key.append(reinterpret_cast<const char*>(t), kDigest);
    }
    key.truncate(length);
    return key;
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

QByteArray withOpenSsl(const QString& password, const QByteArray& salt, int iterations, int length)
{
    const Crypto& c = crypto();
    return c.init ? pbkdf2(OpenSslSha256(c), password, salt, iterations, length) : QByteArray();
}

QByteArray withShaInstructions(const QString& password, const QByteArray& salt, int iterations, int length)
{
    return HardwareSha256::available() ? pbkdf2(HardwareSha256(), password, salt, iterations, length) : QByteArray();
}

} // namespace keyderivation

QByteArray pbkdf2Sha256(const QString& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    if (HardwareSha256::available())
        return keyderivation::withShaInstructions(password, salt, iterations, length);
    if (crypto().init)
        return keyderivation::withOpenSsl(password, salt, iterations, length);
    return keyderivation::withQt(password, salt, iterations, length);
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
