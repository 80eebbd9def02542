#include "BillingFixture.h"
#include "billing/DayLines.h"
#include "billing/ReportLists.h"
#include "collection/Words.h"
#include "engine/Rows.h"

namespace kovrel::test {
namespace {

using namespace billing;
using collection::Buffalo;
using collection::Cow;
using collection::Evening;
using collection::Morning;

using ReportListsTest = BillingTest;

// A report's period replaces whatever rows other reports left, of every company.
TEST_F(ReportListsTest, ReportDatesHoldOneRow)
{
    db().execute(QStringLiteral("INSERT INTO ReportDates VALUES (2, '2026-01-01', '2026-01-10'), (1, 'x', 'y')"));
    writeReportDates(db(), 1, QDate(2026, 4, 1), QDate(2026, 4, 10));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-04-01|2026-04-10")});
}

// The bill run's rows leave the four columns it does not write empty; the scratch delete keeps real rows.
TEST_F(ReportListsTest, VendorRowsFillClearAndList)
{
    VendorRemainingRow debtor{
        0, 900, QStringLiteral("Kata"), QStringLiteral("rasta"), QStringLiteral("gaava"), QStringLiteral("98"), 5.0, 10,
        2, 13};
    VendorRemainingRow member;
    member.companyId = 1;
    member.code = 7;
    member.name = QStringLiteral("naava'j");
    member.paymentBalance = 40;
    member.receivedBalance = 60;
    member.closingBalance = 125.5;
    fillVendorRemainingPayment(db(), {debtor, member});
    EXPECT_EQ(rowsOf(db(), QStringLiteral("VendorRemainingPayment")),
              (QStringList{QStringLiteral("0|900|Kata|rasta|gaava|98|5|10|2|13"),
                           QStringLiteral("1|7|naava'j|<null>|<null>|<null>|<null>|40|60|125.5")}));
    const auto list = vendorRemainingList(db());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].code, 7);
    EXPECT_FALSE(list[0].address.has_value());
    deleteVendorRemainingScratch(db());
    EXPECT_EQ(count(QStringLiteral("VendorRemainingPayment")), 1);
    clearVendorRemainingPayment(db());
    EXPECT_EQ(count(QStringLiteral("VendorRemainingPayment")), 0);
}

class DayLinesTest : public BillingTest {
protected:
    BillKey key{1, QDate(2026, 4, 1), QDate(2026, 4, 10), QDate(2026, 4, 10), 12, 5};
    QStringList lines()
    {
        QStringList out;
        auto q = db().exec(QStringLiteral("SELECT BillwiseSrNo, CollectionDate, Animal, LitersM, FatM, LitersE, FatE, "
                                          "TranId, MemberName FROM DudhBillCollectionDetails ORDER BY BillwiseSrNo"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 9; ++i)
                v << q.value(i).toString();
            out << v.join('|');
        }
        return out;
    }
};

// Morning cow and evening buffalo of the first day; two cows and a buffalo share a morning; the cows of a
// shift come in pouring-number order whatever order they were stored in.
TEST_F(DayLinesTest, SlotsByDayShiftAndSide)
{
    addPouring(5, QDate(2026, 4, 1), Morning, 3, Cow, 4.5, 4.1, 30, 135);
    addPouring(5, QDate(2026, 4, 1), Evening, 4, Buffalo, 6, 6.5, 40, 240);
    addPouring(5, QDate(2026, 4, 3), Morning, 9, Cow, 2, 4.2, 30, 60);
    addPouring(5, QDate(2026, 4, 3), Morning, 2, Cow, 3, 4.0, 30, 90);
    addPouring(5, QDate(2026, 4, 3), Morning, 5, QStringLiteral("daonhI"), 1, 7.0, 40, 40);
    addPouring(6, QDate(2026, 4, 1), Morning, 1, Cow, 9, 4, 30, 270);       // another member
    addPouring(5, QDate(2026, 4, 11), Morning, 1, Cow, 9, 4, 30, 270);      // after the period
    addPouring(5, QDate(2026, 4, 2), Morning, 1, Cow, 9, 4, 30, 270, 0, 2); // another company
    BuildBillDayLines(db(), key, QStringLiteral("rama"));
    EXPECT_EQ(lines(), (QStringList{
                           QStringLiteral("1|2026-04-01|sakaL|4.5|4.1|0|0|12|rama"),
                           QStringLiteral("6|2026-04-01|saMQyaakaL|0|0|6|6.5|12|rama"),
                           QStringLiteral("21|2026-04-03|sakaL|3|4|1|7|12|rama"),
                           QStringLiteral("22|2026-04-03|sakaL|2|4.2|0|0|12|rama"),
                       }));
}

// A sixth pouring of a side finds no line; a line of 0 litres alone is dropped; a second build replaces.
TEST_F(DayLinesTest, OverflowZeroLitresAndRebuild)
{
    for (int n = 1; n <= 6; ++n)
        addPouring(5, QDate(2026, 4, 2), Evening, n, Cow, n, 4, 30, 30.0 * n);
    addPouring(5, QDate(2026, 4, 4), Morning, 1, Buffalo, 0, 6, 40, 0);
    BuildBillDayLines(db(), key, QStringLiteral("rama"));
    BuildBillDayLines(db(), key, QStringLiteral("rama"));
    const auto got = lines();
    ASSERT_EQ(got.size(), 5);
    EXPECT_TRUE(got.front().startsWith(QStringLiteral("16|2026-04-02|saMQyaakaL|1|")));
    EXPECT_TRUE(got.back().startsWith(QStringLiteral("20|2026-04-02|saMQyaakaL|5|")));
}

// Lines of other bills of the member stay; the printing build replaces the lines of any bill number.
TEST_F(DayLinesTest, ReplacesOnlyItsOwnLines)
{
    addPouring(5, QDate(2026, 4, 1), Morning, 1, Cow, 4, 4, 30, 120);
    BillKey other = key;
    other.tranId = 13;
    BuildBillDayLines(db(), other, QStringLiteral("rama"));
    BuildBillDayLines(db(), key, QStringLiteral("rama"));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 2);
    BillKey printing = key;
    printing.tranId = 0;
    BuildBillDayLines(db(), printing, QStringLiteral("5"), ReplaceLines::OfAnyBillNumber);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("1|2026-04-01|sakaL|4|4|0|0|0|5")});
}

// A period whose start comes after its end writes no line.
TEST_F(DayLinesTest, ABackwardsPeriodWritesNone)
{
    addPouring(5, QDate(2026, 4, 2), Morning, 1, Cow, 4, 4, 30, 120);
    BillKey backwards = key;
    backwards.toDate = QDate(2026, 3, 31);
    BuildBillDayLines(db(), backwards, QStringLiteral("rama"));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
}

} // namespace
} // namespace kovrel::test
