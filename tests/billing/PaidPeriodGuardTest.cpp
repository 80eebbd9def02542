/*
 * Checks that a stored bill locks the milk pourings it covers, both in the pouring store and in
 * the check made before a re-rating. The first test saves a pouring, stores a bill row by direct
 * SQL, then tries an edit and a delete through the same store. The second asks paidPeriodReaches
 * directly, with no pourings involved. Both depend on saveBill writing company 1.
 */
#include "BillingFixture.h"
#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "rates/PaidPeriodGuard.h"

namespace kovrel::test {
namespace {

using namespace collection;

class PaidPeriodGuardTest : public BillingTest {
protected:
    void saveBill(qint64 member, const QDate& from, const QDate& to)
    {
        db().execute(
            QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo) "
                           "VALUES (1, ?, ?, ?, 1, ?)"),
            {from, to, to, member});
    }
    // Number 1 on a Morning shift is the key the delete below uses, so the two must stay in step.
    Pouring pouring(qint64 member, const QDate& date)
    {
        Pouring p;
        p.companyId = 1;
        p.date = date;
        p.shift = Morning;
        p.number = 1;
        p.memberNo = member;
        p.memberName = QStringLiteral("raama");
        p.animal = Cow;
        p.liters = 10;
        p.fat = 4.5;
        p.rate = 30;
        p.amount = 300;
        p.city = QStringLiteral("gaava");
        return p;
    }
};

// A saved bill covers its member's pourings from its first to its last day: no edit, no delete.
TEST_F(PaidPeriodGuardTest, SavedBillBlocksEditAndDelete)
{
    db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal) "
                                "VALUES (1, 15, 'raama', 'gaava', 'gaaya')"));
    const PouringSettings settings = readPouringSettings(db(), 1);
    // The pouring is member 15's on 5 June. A bill for 5 June alone still blocks, so both ends
    // count; one ending 4 June misses by a day, and member 16's does not matter.
    const struct {
        qint64 member;
        QDate from, to;
        bool paid;
    } cases[] = {
        {15, {2026, 6, 1}, {2026, 6, 10}, true},
        {15, {2026, 6, 5}, {2026, 6, 5}, true},
        {16, {2026, 6, 1}, {2026, 6, 10}, false},
        {15, {2026, 5, 21}, {2026, 6, 4}, false},
    };
    const QDate day(2026, 6, 5);
    for (const auto& c : cases) {
        // Last case's bill would refuse the first save, and its surviving pouring would upset the
        // row count.
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        PouringStore store(db(), 1);
        store.loadShift(day, Morning);
        Pouring p = pouring(15, day);
        ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
        // The bill must come after the first save, which has to succeed as Saved.
        saveBill(c.member, c.from, c.to);
        p.liters = 11;
        EXPECT_EQ(store.save(p, settings), c.paid ? SaveOutcome::Paid : SaveOutcome::Edited);
        store.loadShift(day, Morning);
        EXPECT_EQ(store.deleteOne(day, Morning, 1, settings), c.paid ? DeleteOutcome::Paid : DeleteOutcome::Deleted);
        // The table itself is counted, so a refusal must also leave the row in place.
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), c.paid ? 1 : 0);
    }
}

// A re-rating from a date is refused while any bill of the company ends on or after it.
TEST_F(PaidPeriodGuardTest, SavedBillBlocksReRating)
{
    saveBill(3, QDate(2026, 6, 1), QDate(2026, 6, 10));
    EXPECT_TRUE(rates::paidPeriodReaches(db(), 1, QDate(2026, 6, 10)));
    EXPECT_TRUE(rates::paidPeriodReaches(db(), 1, QDate(2026, 5, 1)));
    EXPECT_FALSE(rates::paidPeriodReaches(db(), 1, QDate(2026, 6, 11)));
    // Same bill, but asked for company 2: the bill belongs to company 1.
    EXPECT_FALSE(rates::paidPeriodReaches(db(), 2, QDate(2026, 6, 1)));
}

} // namespace
} // namespace kovrel::test
