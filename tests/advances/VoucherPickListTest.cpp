/*
 * Checks which vouchers the pick list shows, in what order, and which row its two searches land
 * on. Rows are written straight into the table, listed once, and the searches then work on that
 * list in memory, so an expected row is an index into the sorted list.
 */
#include "AdvancesFixture.h"

#include "advances/OlderVouchers.h"
#include "advances/VoucherPickList.h"

namespace kovrel::test {

namespace {

using namespace advances;

class VoucherPickListTest : public AdvancesTest {
protected:
    // Inserts past the save code, so a test can store types and marks that the list must leave
    // out. The defaults make an advance.
    void header(int company, const QDate& d, int n, const QString& type = kPaymentType,
                const QString& mark = QStringLiteral(" ]cala "))
    {
        db().exec(
            QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, BillNo, Amount) "
                           "VALUES (?, ?, ?, ?, ?, 10)"),
            {company, d, n, type, mark});
    }
};

// The company's advance vouchers by date and number, and both searches over them.
TEST_F(VoucherPickListTest, ListsTheCompanysAdvancesAndFindsThemByNumberAndDate)
{
    // Stored out of order on purpose of the sort: the date decides first, then the number, giving
    // 12, 30 and 3 as rows 0, 1 and 2.
    header(1, QDate(2011, 4, 2), 3);
    header(1, QDate(2011, 4, 1), 30);
    header(1, QDate(2011, 4, 1), 12);
    header(2, QDate(2011, 4, 1), 1);                                      // another company's
    header(1, QDate(2011, 4, 1), 2, QStringLiteral("jamaa"));             // another kind
    header(1, QDate(2011, 4, 1), 4, kPaymentType, QStringLiteral("KaV")); // not an advance
    const QList<PickRow> rows = LoadVoucherList(db(), 1);
    QStringList listed;
    for (const PickRow& r : rows)
        listed << r.numberText() + "@" + r.dateText();
    EXPECT_EQ(listed, (QStringList{"12@01/04/2011", "30@01/04/2011", "3@02/04/2011"}));

    // The first row that fits wins and part of a number is enough: "3" alone stops at 30 in row 1,
    // ahead of the exact 3 in row 2. With 02/04/2011 added, row 1 drops out and row 2 is found. -1
    // means no row.
    struct Case {
        const char* name;
        bool byDate;
        QString number, date;
        int row;
    } cases[] = {
        {"number alone", false, "3", "__/__/____", 1},
        {"number within a date", false, "3", "02/04/2011", 2},
        {"number longer than any", false, "300", "__/__/____", -1},
        {"nothing typed", false, " ", "__/__/____", -1},
        {"a whole date", true, "", "02/04/2011", 2},
        {"a date in part", true, "", "01/0_/____", -1},
        {"date and number", true, "3", "01/04/2011", 1},
        {"the bare mask", true, "1", "__/__/____", -1},
    };
    for (const Case& c : cases) {
        const int found = c.byDate ? searchByDate(rows, c.date, c.number) : searchByNumber(rows, c.number, c.date);
        EXPECT_EQ(found, c.row) << c.name;
    }
    EXPECT_TRUE(LoadVoucherList(db(), 3).isEmpty());
}

} // namespace

} // namespace kovrel::test
