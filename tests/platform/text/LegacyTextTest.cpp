/*
 * Checks legacyToUnicode() in two ways: with whole words from a tab-separated file whose path is
 * set by KOVREL_LEGACY_WORDS, and with short key sequences that single out one rule each.
 */
#include "platform/text/LegacyText.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace kovrel;

namespace {

// Stored words and captions, with what a reader sees in them.
TEST(LegacyTextTest, StoredWordsReadAsDevanagari)
{
    QFile file(QStringLiteral(KOVREL_LEGACY_WORDS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cols = line.split(u'\t');
        ASSERT_GE(cols.size(), 2) << line.toStdString();
        // The third column is an optional note; value(2) gives an empty string where it is absent,
        // while cols[2] would be out of range.
        EXPECT_EQ(legacyToUnicode(cols[0]).toStdString(), cols[1].toStdString()) << cols.value(2).toStdString();
        ++rows;
    }
    // Guards against an emptied or shortened word file, which would otherwise pass with little or
    // nothing compared.
    EXPECT_GT(rows, 40);
}

// Key sequences the stored words do not show, one rule each.
TEST(LegacyTextTest, KeyOrderRules)
{
    struct Case {
        const char16_t* legacy;
        const char16_t* unicode;
        const char* rule;
    };
    // Legacy keys follow the drawn order and Unicode the spoken one. In "ip`ya" the i-sign comes
    // first but must end up after the cluster it belongs to, and in "kI-" the reph comes last but
    // must move to the front.
    const Case cases[] = {
        {u"j,ar", u"ज़र", "nukta on a half form goes before its virama"},
        {u"f,", u"फ़", "nukta on a full letter"},
        {u"if,", u"फ़ि", "nukta before an i-sign already placed"},
        {u"ip`ya", u"प्रिय", "rakar before an i-sign already placed"},
        {u"iS`a", u"श्रि", "rakar on a half form, i-sign after the cluster"},
        {u"isqar", u"स्थिर", "i-sign after a cluster of two halves"},
        {u"k\\t", u"क्\u200Cत", "a visible virama stays visible"},
        {u"kI-", u"र्की", "reph before the cluster, vowel signs stay after"},
        {u"Aao Aa^ AaO A^ eo", u"ओ ऑ औ ॲ ऐ", "independent vowels with the bar and signs"},
        {u"i", u"ि", "a lone i-sign is kept"},
        {u"#", u"ख्\u200D", "a lone half form keeps its half shape"},
        {u"% ka", u"त्\u200D का", "a half form before a blank keeps its half shape"},
        {u"%ka #a", u"त्का ख", "a half form joined or completed takes no joiner"},
        {u"-", u"र्", "a lone reph is kept"},
        {u"12.50 ka", u"12.50 का", "digits and blanks pass"},
        {u"", u"", "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legacyToUnicode(QString::fromUtf16(c.legacy)).toStdString(),
                  QString::fromUtf16(c.unicode).toStdString())
            << c.rule;
}

} // namespace
