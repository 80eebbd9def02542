/*
 * Runs the collection review over one member with settings and one without, and checks the second
 * member's zero rates, the transport taken from his own over-rates, and that the run-time
 * transport setting is the same afterwards.
 */
#include "ReportsScreenFixture.h"

#include "reports/CollectionReview.h"

namespace kovrel::test {
namespace {

using namespace reports;

// The review run leaves the program's own transport setting as it found it.
class ReviewTest : public ReportsTest {
protected:
    QDate d1{2026, 6, 1};
    QDate d2{2026, 6, 10};
    ReviewResult review(qint64 from = 1, qint64 to = 100, const QString& shift = collection::BothAnimals)
    {
        return computeReview(db(), 1, {d1, d2, from, to, shift});
    }
};

TEST_F(ReviewTest, MemberWithoutSettingsGetsZeroRatesAndHisOwnTransport)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("gaava"), collection::Yes);
    addSettings(1, 1, 1, 1, 1);
    addMember(2, QStringLiteral("B"), QStringLiteral("gaava"), QString());
    // Member 2 has an over-rates row but no settings row, so he is listed in withoutSettings and
    // still gets a line.
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (2, 4, 1, 1)"));
    // Set before the run so that a value left behind by it would show in the last check.
    runtime().gFixTransport = QStringLiteral("company");
    pour({d1, Morning, 1, 1, Cow, 10});
    pour({d1, Morning, 2, 2, Cow, 10});
    const ReviewResult r = review();
    EXPECT_EQ(r.withoutSettings, QList<qint64>{2});
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_DOUBLE_EQ(r.lines[1].thev, 0);
    EXPECT_DOUBLE_EQ(r.lines[1].sankalan, 10); // his own (not fixed) transport from his over-rates
    EXPECT_EQ(runtime().gFixTransport, QStringLiteral("company"));
}

} // namespace
} // namespace kovrel::test
