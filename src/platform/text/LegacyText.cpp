#include "platform/text/LegacyText.h"

#include "platform/text/KeyTable.h"
#include "platform/text/Windows1252.h"

#include <QHash>
#include <QStringList>

namespace kovrel {

namespace {

constexpr char16_t kVirama = u'\u094D';
constexpr char16_t kISign = u'\u093F';
constexpr char16_t kAaSign = u'\u093E';
constexpr char16_t kZwnj = u'\u200C';
constexpr char16_t kZwj = u'\u200D';

enum class Role {
    Half,       // a letter without its stem: the bar completes it, a letter after it joins it
    Full,       // a full letter or a conjunct
    Vowel,      // an independent vowel
    Bar,        // the stem bar: completes a half form, otherwise the aa-sign
    PreI,       // the i-sign, typed before its letters
    Reph,       // typed after its syllable
    InCluster,  // nukta and rakar: belong right after the letters of the cluster
    Virama,     // the visible virama
    Sign,       // the other vowel signs and marks
    Standalone, // punctuation and signs of their own (om, avagraha)
};

struct Key {
    Role role;
    QString text;
};

Role roleOf(const QString& kind, const QString& text)
{
    if (kind == u"half")
        return text.endsWith(QChar(kVirama)) ? Role::Half : Role::Full;
    if (kind == u"consonant" || kind == u"conjunct")
        return Role::Full;
    if (kind == u"vowel")
        return Role::Vowel;
    if (kind == u"sign") {
        if (text == QString(QChar(kAaSign)))
            return Role::Bar;
        if (text == QString(QChar(kISign)))
            return Role::PreI;
        if (text == u"\u0930\u094D")
            return Role::Reph;
        if (text == u"\u093C" || text == u"\u094D\u0930")
            return Role::InCluster;
        if (text == QString(QChar(kVirama)))
            return Role::Virama;
        if (!text.isEmpty() && text.front().isMark())
            return Role::Sign;
    }
    return Role::Standalone;
}

const QHash<char16_t, Key>& keys()
{
    static const QHash<char16_t, Key> table = [] {
        QHash<char16_t, Key> t;
        const QStringList lines = QString::fromUtf8(marathiKeyTable()).split(u'\n');
        for (const QString& line : lines) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList cols = line.split(u'\t');
            if (cols.size() < 4)
                continue;
            bool ok = false;
            const uint byte = cols[0].toUInt(&ok, 16);
            if (!ok || byte > 0xFF || cols[3].isEmpty())
                continue;
            t.insert(windows1252Char(static_cast<unsigned char>(byte)), Key{roleOf(cols[2], cols[3]), cols[3]});
        }
        return t;
    }();
    return table;
}

// A sign typed after the bar or after an independent vowel that Unicode writes as one character.
char16_t combined(char16_t before, char16_t sign)
{
    struct Pair {
        char16_t before, sign, result;
    };
    static constexpr Pair pairs[] = {
        {u'\u093E', u'\u0947', u'\u094B'}, // aa + e = o
        {u'\u093E', u'\u0948', u'\u094C'}, // aa + ai = au
        {u'\u093E', u'\u0945', u'\u0949'}, // aa + candra e = candra o
        {u'\u0906', u'\u0947', u'\u0913'}, // AA + e = O
        {u'\u0906', u'\u0948', u'\u0914'}, // AA + ai = AU
        {u'\u0906', u'\u0945', u'\u0911'}, // AA + candra e = candra O
        {u'\u0905', u'\u0945', u'\u0972'}, // A + candra e = candra A
        {u'\u090F', u'\u0947', u'\u0910'}, // E + e = AI
        {u'\u090F', u'\u0945', u'\u090D'}, // E + candra e = candra E
    };
    for (const Pair& p : pairs)
        if (p.before == before && p.sign == sign)
            return p.result;
    return 0;
}

class Converter {
public:
    QString run(const QString& legacy)
    {
        const QHash<char16_t, Key>& table = keys();
        for (QChar c : legacy) {
            const auto it = table.constFind(c.unicode());
            if (it == table.constEnd()) {
                endCluster();
                m_out.append(c);
                continue;
            }
            take(*it);
        }
        keepHalfShape();
        flushISign();
        return m_out;
    }

private:
    void take(const Key& key)
    {
        switch (key.role) {
        case Role::Half:
        case Role::Full:
            if (!m_openHalf) {
                if (m_afterVirama)
                    m_out.append(QChar(kZwnj));
                m_clusterStart = int(m_out.size());
            }
            m_afterVirama = false;
            m_out.append(key.text);
            if (key.role == Role::Half) {
                m_clusterEnd = int(m_out.size()) - 1;
                m_openHalf = true;
            } else {
                m_clusterEnd = int(m_out.size());
                m_openHalf = false;
                placeISign();
            }
            break;
        case Role::Bar:
            m_afterVirama = false;
            if (m_openHalf) {
                m_out.chop(1);
                m_openHalf = false;
                placeISign();
            } else if (!m_out.isEmpty() && m_out.back() == u'\u0905') {
                m_out.back() = QChar(u'\u0906');
            } else {
                m_out.append(QChar(kAaSign));
            }
            break;
        case Role::PreI:
            flushISign();
            m_pendingI = true;
            break;
        case Role::Reph:
            m_afterVirama = false;
            if (!m_out.isEmpty() && m_out.back() == u'\u0907') {
                m_out.back() = QChar(u'\u0908'); // the reph over i draws ii
            } else if (m_clusterStart >= 0) {
                m_out.insert(m_clusterStart, key.text);
                m_clusterEnd += int(key.text.size());
            } else {
                m_out.append(key.text);
            }
            break;
        case Role::InCluster:
            if (m_clusterStart >= 0 && !m_afterVirama) {
                m_out.insert(m_clusterEnd, key.text);
                m_clusterEnd += int(key.text.size());
            } else {
                m_out.append(key.text);
            }
            break;
        case Role::Virama:
            flushISign();
            m_out.append(key.text);
            m_openHalf = false;
            m_afterVirama = true;
            break;
        case Role::Sign: {
            flushISign();
            m_afterVirama = false;
            const char16_t c = m_out.isEmpty() ? 0 : combined(m_out.back().unicode(), key.text.front().unicode());
            if (c && key.text.size() == 1)
                m_out.back() = QChar(c);
            else
                m_out.append(key.text);
            break;
        }
        case Role::Vowel:
        case Role::Standalone:
            endCluster();
            m_out.append(key.text);
            break;
        }
    }

    // The cluster is complete: its i-sign follows it.
    void placeISign()
    {
        if (m_pendingI) {
            m_out.append(QChar(kISign));
            m_pendingI = false;
        }
    }

    // An i-sign with no letter after it stays where it was typed.
    void flushISign()
    {
        if (m_pendingI) {
            m_out.append(QChar(kISign));
            m_pendingI = false;
        }
    }

    // A half form no letter joins is drawn as the half form, as the key draws it, not with a virama.
    void keepHalfShape()
    {
        if (m_openHalf)
            m_out.append(QChar(kZwj));
        m_openHalf = false;
    }

    void endCluster()
    {
        keepHalfShape();
        flushISign();
        m_clusterStart = -1;
        m_clusterEnd = -1;
        m_openHalf = false;
        m_afterVirama = false;
    }

    QString m_out;
    int m_clusterStart = -1; // where the last letter cluster begins, for the reph
    int m_clusterEnd = -1;   // just after its letters (before a virama or i-sign), for nukta and rakar
    bool m_openHalf = false;
    bool m_pendingI = false;
    bool m_afterVirama = false;
};

} // namespace

QString legacyToUnicode(const QString& legacy)
{
    return Converter().run(legacy);
}

} // namespace kovrel
