#include "AdvancesFixture.h"

#include "company/CompanyYears.h"

namespace kovrel::test {

namespace {

class AdvanceKindsTest : public AdvancesTest {};

// A new database holds the four advance kinds of the delivered company, and a new year keeps them with the
// deposit rates, while the advance deductions are entered afresh.
TEST_F(AdvanceKindsTest, ANewYearKeepsTheKindsAndTheDepositRates)
{
    const QString kinds = QString::fromUtf16(u"]cala:1,KaV:0,ikraNaa maala\u00C0roSana:1,[tr:1");
    auto stored = [&] {
        return value(QStringLiteral("SELECT group_concat(UchalType || ':' || TypeId) FROM (SELECT * FROM UchalTypes "
                                    "WHERE CompanyId = 1 ORDER BY rowid)"))
            .toString();
    };
    EXPECT_EQ(stored(), kinds);
    db().exec(QStringLiteral("INSERT INTO InstallmentTable (MemberNo, MemberName, Kapat) VALUES (1, 'gaNaoSa', 200)"));
    db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, MemberName, CowDKapat, BuffDKapat) VALUES "
                             "(1, 'gaNaoSa', 0.5, 0.75)"));
    companyyears::NewYearReset(db());
    EXPECT_EQ(stored(), kinds);
    EXPECT_EQ(count(QStringLiteral("InstallmentTable1")), 1);
    EXPECT_EQ(count(QStringLiteral("InstallmentTable")), 0);
}

} // namespace

} // namespace kovrel::test
