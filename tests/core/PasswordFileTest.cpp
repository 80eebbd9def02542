/*
 * Checks that a password can be rebuilt from the records of a file, that malformed files give an
 * error instead, and that the writer and the reader are inverses. The reading rules are a table of
 * parameterized cases; generated passwords then go through passwordFileFor and derivePassword and
 * must come back unchanged.
 */
#include "core/PasswordFile.h"

#include <gtest/gtest.h>

using namespace kovrel;

namespace {

// A null password and an empty one differ: a file holding only the key is valid and yields "",
// while an empty file is refused.
struct DeriveCase {
    const char* name;
    QByteArray file;
    const char* password; // nullptr: the file yields none
};

class DerivePassword : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DerivePassword, BuildsThePasswordFromTheRecords)
{
    // The key is the last record. With the key '!' (33), a record starting with 'b' (98) gives 65,
    // which is 'A'. A record starting with 'A' (65) gives 32, a blank, which is dropped, and one
    // starting with a blank gives -1, which refuses the file.
    const DeriveCase& c = GetParam();
    QString error;
    const auto password = derivePassword(c.file, &error);
    if (!c.password) {
        EXPECT_FALSE(password) << c.name;
        EXPECT_FALSE(error.isEmpty());
    } else {
        ASSERT_TRUE(password) << c.name << ": " << error.toStdString();
        EXPECT_EQ(*password, QString::fromLatin1(c.password)) << c.name;
    }
}

// Each record gives the character of (its first code - the key's first code).
INSTANTIATE_TEST_SUITE_P(Cases, DerivePassword,
                         ::testing::Values(DeriveCase{"one record a line", "b\r\nc\r\nd\r\n!\r\n", "ABC"},
                                           DeriveCase{"only the first character counts", "bxyz\nczz\n!key\n", "AB"},
                                           DeriveCase{"a comma ends a record too", "b,c\nd,!", "ABC"},
                                           DeriveCase{"no line end after the key", "b\nc\n!", "AB"},
                                           DeriveCase{"n records give n - 1 characters", "Q\nR\nS\nT\n!\n", "0123"},
                                           DeriveCase{"blanks inside do not survive", "b\nA\nc\n!\n", "AB"},
                                           DeriveCase{"leading blanks are dropped", "A\nb\n!\n", "A"},
                                           DeriveCase{"a key of its own gives nothing", "!\n", ""},
                                           DeriveCase{"an empty file", "", nullptr},
                                           DeriveCase{"an empty record inside", "b\n\nc\n!\n", nullptr},
                                           DeriveCase{"a record below the key", "b\n \n!\n", nullptr},
                                           DeriveCase{"a code below the key's", "b\n\x10\n!\n", nullptr}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest does not accept blanks or punctuation in a case name,
                             // and the names must stay distinct after the replacement. The cast
                             // matters because isalnum is undefined for negative char values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(PasswordFile, AGeneratedPasswordRoundTripsThroughItsFile)
{
    // Each call makes a new password, so several passes try more of the possible characters.
    for (int i = 0; i < 20; ++i) {
        const QString password = generatePassword();
        ASSERT_EQ(password.size(), 16);
        const auto file = passwordFileFor(password);
        // ASSERT and not EXPECT, because the next step dereferences the optional.
        ASSERT_TRUE(file);
        const auto back = derivePassword(*file);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, password);
    }
    // Two installations do not share a password.
    EXPECT_NE(generatePassword(), generatePassword());
}

TEST(PasswordFile, RefusesCharactersItCannotWrite)
{
    // The reader drops blanks, so this password could not come back whole. With '!' as key, a
    // lower-case 'l' (108) would need code 141, beyond ASCII.
    EXPECT_FALSE(passwordFileFor(QStringLiteral("a b")));
    EXPECT_FALSE(passwordFileFor(QStringLiteral("lower")));
    EXPECT_TRUE(passwordFileFor(QStringLiteral("UPPER09")));
}

} // namespace
