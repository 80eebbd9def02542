/*
 * Checks that a stored company password does not hold its plain text, differs each time it is
 * hashed and matches its exact text alone, and that malformed and older records are handled too.
 */
#include "company/CompanyLogin.h"

#include <gtest/gtest.h>

using namespace kovrel;

namespace {

TEST(CompanyPassword, MatchesOnlyTheExactTextItWasMadeFrom)
{
    const QString stored = companylogin::hashPassword(QStringLiteral("S3cret"));
    EXPECT_FALSE(stored.contains(QStringLiteral("S3cret")));
    EXPECT_NE(companylogin::hashPassword(QStringLiteral("S3cret")), stored); // salted
    const struct {
        const char* typed;
        bool matches;
    } cases[] = {{"S3cret", true},   {"s3cret", false}, {"S3CRET", false}, {"S3cret ", false},
                 {" S3cret", false}, {"S3cre", false},  {"", false}};
    // Case and blanks count: "S3cret " fails for its one trailing blank, so the typed text must
    // not be trimmed or folded before the check.
    for (const auto& c : cases)
        EXPECT_EQ(companylogin::verifyPassword(QString::fromLatin1(c.typed), stored), c.matches) << c.typed;
    // Anything stored that is not one of our hashes opens nothing, its own text included.
    for (const char* bad :
         {"S3cret", "", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$20000$zz$zz", "pbkdf2-sha256$999999999$0011$0011"})
        EXPECT_FALSE(companylogin::verifyPassword(QString::fromLatin1(bad), QString::fromLatin1(bad))) << bad;
    // A record written by an earlier version still checks.
    const QString earlier = QStringLiteral("pbkdf2-sha256$20000$00112233445566778899aabbccddeeff$"
                                           "c4884cf6d7ef30920058aa6e2143edd634fb1234badcdd078f818671217bee47");
    // This record is fixed text, so it fails when the stored layout is no longer read, which
    // hashes made afresh would not show.
    EXPECT_TRUE(companylogin::verifyPassword(QStringLiteral("Secret1"), earlier));
    EXPECT_FALSE(companylogin::verifyPassword(QStringLiteral("secret1"), earlier));
}

} // namespace
