/*
 * Checks how amounts given as text are turned into words for rupees and for paise. The expected
 * sentences are put together from the rswords table of the open database, so the tests fix the
 * grouping and the joining rather than each number's spelling. Further tests check the table's
 * contents, the switch to another database file and the case of no table at all.
 */
#include "core/AmountInWords.h"
#include "core/Installation.h"
#include "core/PasswordFile.h"
#include "engine/EngineTest.h"

#include <QDir>
#include <QFile>
#include <vector>

using namespace kovrel;

namespace {

class AmountInWordsTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // Number words are kept between calls, so they are dropped before each test; otherwise
        // words read in one test could be used in the next.
        forgetNumberWords();
        EngineTest::SetUp();
    }

    // Reads the table directly, bypassing any kept words. A number without a row gives an empty
    // string.
    QString W(int number)
    {
        return db().scalar(QStringLiteral("SELECT word1 FROM rswords WHERE no1 = ?"), {number}).toString();
    }
};

// One group of the expected text: the table's word for number, then after, joined without a space.
// The suffix carries its own leading space where one is wanted, so "Sao" sticks to its word and "
// laaK" does not.
struct Part {
    int number;
    const char* after;
};

struct WordsCase {
    const char* text;
    bool paise; // PaiseInWords instead of AmountInWords
    // Empty when the text must give no words at all.
    std::vector<Part> parts;
};

TEST_F(AmountInWordsTest, WritesRupeesAndPaiseInTheDeliveredWords)
{
    // The thousands are spelled " hjaar" in an amount below one lakh and " Hajaar" in the
    // seven-digit part of a larger one. Crores are worded as an amount of their own: 12345678901
    // is 1234 crores, giving 1, 2 and 34 with the small spelling, and a rest of 5678901. Zero
    // groups are left out. Paise are rounded, so 0.285 gives 29 and 0.5 gives 50.
    const std::vector<WordsCase> cases = {
        {"7", false, {{7, ""}}},
        {"100", false, {{1, "Sao"}}},
        {"1000", false, {{1, " hjaar"}}},
        {"1050", false, {{1, " hjaar"}, {50, ""}}},
        {"4025", false, {{4, " hjaar"}, {25, ""}}},
        {"40500", false, {{40, " hjaar"}, {5, "Sao"}}},
        {"405030", false, {{4, " laaK"}, {5, " Hajaar"}, {30, ""}}},
        {"1000500", false, {{10, " laaK"}, {5, "Sao"}}},
        {"1220000", false, {{12, " laaK"}, {20, " Hajaar"}}},
        {"1234567", false, {{12, " laaK"}, {34, " Hajaar"}, {5, "Sao"}, {67, ""}}},
        {"9999999", false, {{99, " laaK"}, {99, " Hajaar"}, {9, "Sao"}, {99, ""}}},
        // One crore and more: the crores' words, then the rest as a seven-digit amount.
        {"10000000", false, {{1, " kaoTI"}}},
        {"10004025", false, {{1, " kaoTI"}, {4, " Hajaar"}, {25, ""}}},
        {"123456789", false, {{12, " kaoTI"}, {34, " laaK"}, {56, " Hajaar"}, {7, "Sao"}, {89, ""}}},
        {"12345678901",
         false,
         {{1, " hjaar"}, {2, "Sao"}, {34, " kaoTI"}, {56, " laaK"}, {78, " Hajaar"}, {9, "Sao"}, {1, ""}}},
        // The fraction never adds to the rupees.
        {"1234.99", false, {{1, " hjaar"}, {2, "Sao"}, {34, ""}}},
        // Grouping commas between digits are read through.
        {"1,234.99", false, {{1, " hjaar"}, {2, "Sao"}, {34, ""}}},
        {"12,34,567", false, {{12, " laaK"}, {34, " Hajaar"}, {5, "Sao"}, {67, ""}}},
        {",123", false, {}},
        {" 45 ", false, {{45, ""}}},
        {"0", false, {}},
        {"0.75", false, {}},
        {"", false, {}},
        {"abc", false, {}},
        {"12abc", false, {}},
        {"-50", false, {}},
        {"100000000000000", false, {}},
        // Paise are the fraction as a whole number of paise, whatever the text's last characters.
        {"0.45", true, {{45, ""}}},
        {"0.05", true, {{5, ""}}},
        {"0.5", true, {{50, ""}}},
        {"0.9", true, {{90, ""}}},
        {"0.450000000000003", true, {{45, ""}}},
        {"0.285", true, {{29, ""}}},
        {"1234.07", true, {{7, ""}}},
        {"1,234.45", true, {{45, ""}}},
        {"0.4a", true, {}},
        {"abc", true, {}},
        {"0", true, {}},
        {"0.00", true, {}},
        {"12", true, {}},
        {"", true, {}},
    };
    for (const WordsCase& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        QStringList parts;
        for (const Part& p : c.parts)
            parts << W(p.number) + QString::fromLatin1(p.after);
        // For 1050 the parts are the word for 1 with " hjaar" and the word for 50, with one space
        // between them. An empty list joins to an empty string.
        const QString expected = parts.join(QLatin1Char(' '));
        const QString got = c.paise ? PaiseInWords(db(), text) : AmountInWords(db(), text);
        EXPECT_EQ(got, expected) << c.text << (c.paise ? " (paise)" : "");
    }
}

TEST_F(AmountInWordsTest, ANewDatabaseHasTheWordsForOneToNinetyNine)
{
    // Read with the row count below, this proves the table exact: 99 different numbers from 1 to
    // 99 have a word, and there are 99 rows, so no number is repeated or out of range.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT no1) FROM rswords WHERE no1 BETWEEN 1 AND 99 "
                                         "AND word1 <> ''"))
                  .toInt(),
              99);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM rswords")).toInt(), 99);
    EXPECT_EQ(W(1), QStringLiteral("ek"));
    EXPECT_EQ(W(2), QStringLiteral("daona"));
    EXPECT_EQ(W(3), QStringLiteral("tIna"));
}

// The words are kept per database: after the connection moves to another file its words are used.
TEST_F(AmountInWordsTest, WordsFollowTheDatabaseTheConnectionHasOpen)
{
    // Path and password are noted while the first file is open, as both are needed to come back to
    // it.
    const QString first = db().path();
    QString error;
    const auto read = readPasswordFile(paths::passwordFile(), &error);
    ASSERT_TRUE(read.has_value()) << error.toStdString();
    const QString password = *read;
    // Makes the first file's words the ones in memory before the connection moves.
    EXPECT_EQ(AmountInWords(db(), QStringLiteral("7")), W(7));

    const QString second = QDir(home()).filePath(QStringLiteral("Other.db"));
    // Closed first, so the copy is not taken from a file this connection is still using.
    db().close();
    ASSERT_TRUE(QFile::copy(first, second));
    ASSERT_TRUE(db().open(second, password));
    // The two files now differ in one word. The change is made before the first amount is worded
    // from this file, so the new word is the one read.
    db().exec(QStringLiteral("UPDATE rswords SET word1 = 'saata' WHERE no1 = 7"));
    EXPECT_EQ(AmountInWords(db(), QStringLiteral("7")), QStringLiteral("saata"));

    db().close();
    ASSERT_TRUE(db().open(first, password));
    EXPECT_EQ(AmountInWords(db(), QStringLiteral("7")), W(7));
    // Guards the test itself: if the delivered word were also 'saata', the checks above could not
    // tell the files apart.
    EXPECT_NE(W(7), QStringLiteral("saata"));
}

TEST_F(AmountInWordsTest, WithoutTheWordsTableTheWordsAreEmpty)
{
    // Dropped before any amount is worded in this test, so no kept words can stand in for the
    // table. Both functions then give an empty string instead of failing.
    db().exec(QStringLiteral("DROP TABLE rswords"));
    EXPECT_EQ(AmountInWords(db(), QStringLiteral("1234")), QString());
    EXPECT_EQ(PaiseInWords(db(), QStringLiteral("0.45")), QString());
}

} // namespace
