/*
 * Checks the conversion between Windows-1252 bytes and UTF-16 text in both directions. Two tests
 * run all 256 byte values through the decoder, one for a lossless round trip and one for distinct
 * characters, and a table then pins single bytes to exact code points. The rest covers the
 * encoder's lossy side: a character without a byte becomes '?' and turns the optional ok flag
 * false. No state passes from one test to another.
 */
#include "platform/text/Windows1252.h"

#include <gtest/gtest.h>

namespace kovrel {
namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    // The counter is an int because one of byte width could not reach 256, and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(Windows1252, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    const QString text = fromWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    // Starts as false so that an encoder which leaves the flag untouched fails the check below.
    bool ok = false;
    EXPECT_EQ(toWindows1252(text, &ok), bytes);
    EXPECT_TRUE(ok);
}

TEST(Windows1252, EveryByteHasItsOwnCharacter)
{
    const QString text = fromWindows1252(allBytes());
    for (int i = 0; i < 256; ++i) {
        // Starting above i compares each pair once, 256 * 255 / 2 = 32640 in all, and skips
        // comparing a character with itself.
        for (int j = i + 1; j < 256; ++j)
            ASSERT_NE(text[i], text[j]) << "bytes " << i << " and " << j;
    }
}

struct ByteCase {
    unsigned char byte;
    char16_t character;
};

class Windows1252Bytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(Windows1252Bytes, DecodesAndEncodes)
{
    const ByteCase c = GetParam();
    EXPECT_EQ(windows1252Char(c.byte), c.character);
    // The count and character constructor is used because it also holds the byte 0x00, which a C
    // string would take for its end.
    const QByteArray one(1, char(c.byte));
    EXPECT_EQ(fromWindows1252(one), QString(QChar(c.character)));
    bool ok = false;
    EXPECT_EQ(toWindows1252(QString(QChar(c.character)), &ok), one);
    EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Bytes,
    ::testing::Values(ByteCase{0x00, 0x0000}, ByteCase{0x41, 0x0041}, ByteCase{0x7F, 0x007F},
                      // The block where Windows-1252 differs from Latin-1.
                      ByteCase{0x80, 0x20AC}, ByteCase{0x82, 0x201A}, ByteCase{0x83, 0x0192}, ByteCase{0x84, 0x201E},
                      ByteCase{0x85, 0x2026}, ByteCase{0x86, 0x2020}, ByteCase{0x87, 0x2021}, ByteCase{0x88, 0x02C6},
                      ByteCase{0x89, 0x2030}, ByteCase{0x8A, 0x0160}, ByteCase{0x8B, 0x2039}, ByteCase{0x8C, 0x0152},
                      ByteCase{0x8E, 0x017D}, ByteCase{0x91, 0x2018}, ByteCase{0x92, 0x2019}, ByteCase{0x93, 0x201C},
                      ByteCase{0x94, 0x201D}, ByteCase{0x95, 0x2022}, ByteCase{0x96, 0x2013}, ByteCase{0x97, 0x2014},
                      ByteCase{0x98, 0x02DC}, ByteCase{0x99, 0x2122}, ByteCase{0x9A, 0x0161}, ByteCase{0x9B, 0x203A},
                      ByteCase{0x9C, 0x0153}, ByteCase{0x9E, 0x017E}, ByteCase{0x9F, 0x0178},
                      // Undefined bytes keep their number.
                      ByteCase{0x81, 0x0081}, ByteCase{0x8D, 0x008D}, ByteCase{0x8F, 0x008F}, ByteCase{0x90, 0x0090},
                      ByteCase{0x9D, 0x009D},
                      // Latin-1 half.
                      ByteCase{0xA0, 0x00A0}, ByteCase{0xB3, 0x00B3}, ByteCase{0xCB, 0x00CB}, ByteCase{0xFF, 0x00FF}));

TEST(Windows1252, StoredWordKeepsItsBytes)
{
    const QString word = QStringLiteral(u"iva\u00CBI");
    bool ok = false;
    const QByteArray bytes = toWindows1252(word, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytes, QByteArray("iva\xCBI"));
    EXPECT_EQ(fromWindows1252(bytes), word);
}

struct UnencodableCase {
    const char16_t* text;
    const char* bytes;
};

class Windows1252Unencodable : public ::testing::TestWithParam<UnencodableCase> {};

TEST_P(Windows1252Unencodable, BecomesQuestionMarkAndClearsOk)
{
    const UnencodableCase c = GetParam();
    // Starts as true, the reverse of the tests above, so the encoder has to clear it itself.
    bool ok = true;
    EXPECT_EQ(toWindows1252(QString::fromUtf16(c.text), &ok), QByteArray(c.bytes));
    EXPECT_FALSE(ok);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Unencodable,
    ::testing::Values(UnencodableCase{u"a\u0100b", "a?b"},     // Latin Extended-A outside the table
                      UnencodableCase{u"\u0080", "?"},         // C1 code point whose byte means the euro sign
                      UnencodableCase{u"\u009A", "?"},         // likewise for 0x9A
                      UnencodableCase{u"\u092E\u0930", "??"},  // Devanagari
                      UnencodableCase{u"x\U0001F600y", "x?y"}, // one character outside the BMP, one '?'
                      UnencodableCase{u"\xD800z", "?z"}));     // a lone surrogate

TEST(Windows1252, OkIsOptional)
{
    // Called without the flag, the encoder still puts 0x80 for U+20AC and '?' for U+0100.
    EXPECT_EQ(toWindows1252(QStringLiteral(u"\u20AC\u0100")), QByteArray("\x80?"));
}

TEST(Windows1252, EmptyInput)
{
    // Empty text counts as fully encoded: the result is empty, yet ok has to be set to true.
    bool ok = false;
    EXPECT_TRUE(toWindows1252(QString(), &ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fromWindows1252(QByteArray()).isEmpty());
}

} // namespace
} // namespace kovrel
