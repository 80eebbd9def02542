/*
 * Checks the milk statement, which writes a member's pourings or an account's sales over a period
 * as lines pairing morning with evening. The lines go to MilkCollectionsME, the balance to
 * ReportDataTable and the period to ReportDates. The fixture sets up one member with a linked
 * account and its receipts; each test adds pourings or sales, runs a request and reads the tables
 * back. A statement that reports no records must leave the period table untouched.
 */
#include "ReportsEngineTest.h"

#include "reports/MilkStatement.h"

namespace kovrel::test {
namespace {

using namespace reports;

const QString kSaleGroup = QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4");

class MilkStatementTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        addMember(15, QStringLiteral("raama"));
        // Links member 15 to account 501, from which the balance line is worked out.
        db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhSaleNo = 501 WHERE MemberNo = 15"));
        account(501, QStringLiteral("raama iva\u00CBI"), 100);
        // In the period, account 501 is debited 40 on the first day and credited 15 on the last.
        // The debit of 1000 falls one day later and must stay out of the balance.
        db().execute(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount) VALUES (1, 1, ?, 501, 1, 40), (1, 2, ?, 1, 501, 15), "
                           "(1, 3, ?, 501, 1, 1000)"),
            {from, to, to.addDays(1)});
    }
    // The opening balance is entered as a debit, whatever the account.
    void account(qint64 code, const QString& name, double opening = 0)
    {
        db().execute(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                                    "Ac_Op_CrDr) VALUES (1, ?, ?, ?, ?, 'DR')"),
                     {kSaleGroup, code, name, opening});
    }
    // Fat, rate and SNF are fixed. The amount is passed separately and need not be liters times
    // the rate of 30.
    void sale(const QDate& d, const QString& shift, int no, qint64 customer, const QString& animal, double liters,
              double amount)
    {
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerNo, "
                           "Animal, Liters, Fat, Rate, Amount, SNF) VALUES (1, ?, ?, ?, ?, ?, ?, 4, 30, ?, 8.5)"),
            {d, shift, no, customer, animal, liters, amount});
    }
    void repeats(const char* word)
    {
        db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = ? WHERE CompanyId = 1"),
                     {QString::fromLatin1(word)});
    }
    // Joins cells with a bar and lines with a blank, in the order they were written. A comparison
    // with this text therefore checks the order of the lines as well as their figures.
    QString lines()
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT CollectionDate, MemberNo, Animal, LitersM, AmountM, LitersE, AmountE FROM MilkCollectionsME "
                 "ORDER BY rowid"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            out << cells.join(u'|');
        }
        return out.join(u' ');
    }
    // The default name has blanks around it, so the tests that use it also show that the member is
    // found by the trimmed name.
    StatementRequest request(StatementKind kind = StatementKind::Collections,
                             const QString& name = QStringLiteral(" raama "))
    {
        StatementRequest r;
        r.companyId = 1;
        r.from = from;
        r.to = to;
        r.name = name;
        r.kind = kind;
        return r;
    }
    QDate from{2026, 6, 1};
    QDate to{2026, 6, 3};
};

// repeat is the word put into RepeatCollection, and want is the expected text in the form that
// lines() gives.
struct PairCase {
    const char* name;
    const char* repeat;
    const char* want;
};

// A line a date and animal, cow first; further pairs only when repeats are allowed, a shift short of pourings
// giving zeros; a date with nothing in either shift gives no line.
TEST_F(MilkStatementTest, DayLinesPairTheMorningWithTheEvening)
{
    // The pourings are stored out of order on purpose: buffalo before cow, and morning number 7
    // before number 3. The statement has to sort them itself.
    pour({from, Evening, 4, 15, Buffalo, 6, 6.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    pour({from, Morning, 7, 15, Cow, 2, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    pour({from, Morning, 3, 15, Cow, 1, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    pour({from, Evening, 5, 15, Cow, 3, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    pour({to, Evening, 1, 15, Cow, 4, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    // One day after the period; its 9 litres must not appear in any line.
    pour({to.addDays(1), Morning, 1, 15, Cow, 9, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    // On 1 June cow pouring 3 (1 litre, 30) pairs with evening pouring 5 (3 litres, 90). Morning
    // pouring 7 (2 litres, 60) has no evening partner, so it gets a line with zeros when repeats
    // are allowed and is dropped when they are not. 2 June has no pourings and no line.
    const PairCase cases[] = {
        {"repeats", "haoya",
         "2026-06-01|15|gaaya|1|30|3|90 2026-06-01|15|gaaya|2|60|0|0 2026-06-01|15|mhOsa|0|0|6|180 "
         "2026-06-03|15|gaaya|0|0|4|120"},
        {"no repeats", "naahI",
         "2026-06-01|15|gaaya|1|30|3|90 2026-06-01|15|mhOsa|0|0|6|180 2026-06-03|15|gaaya|0|0|4|120"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        repeats(c.repeat);
        const StatementResult r = MilkStatement(db(), request());
        EXPECT_FALSE(r.noRecords);
        EXPECT_EQ(r.memberNo, 15);
        EXPECT_EQ(lines().toStdString(), c.want);
    }
    // The working copy is not the statement's: it stays as the entry screen left it.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0);
}

// The balance line is the member's own milk-sale account, up to the last date.
TEST_F(MilkStatementTest, TheBalanceLineTakesTheMembersMilkSaleAccount)
{
    // A pouring is needed here, because a member without one gets no statement at all and so no
    // balance line.
    pour({from, Morning, 1, 15, Cow, 1, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
    ASSERT_FALSE(MilkStatement(db(), request()).noRecords);
    // The opening 100 and the debit of 40 make 140, the credit is 15, and 140 - 15 leaves 125.
    EXPECT_EQ(value(QStringLiteral("SELECT NumField7 || '|' || NumField8 || '|' || NumField9 FROM ReportDataTable"))
                  .toString(),
              "140.0|15.0|125.0");
    EXPECT_EQ(count(QStringLiteral("ReportDataTable")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT FromDate || '|' || ToDate FROM ReportDates")).toString(),
              "2026-06-01|2026-06-03");
}

struct NoRecordsCase {
    const char* name;
    StatementKind kind;
    const char* who;
    qint64 account;
    bool noRecords;
};

TEST_F(MilkStatementTest, WithNothingToShowTheStatementSaysSoAndWritesNothing)
{
    account(502, QStringLiteral("hoTola"));
    // Five days after the period, so account 502 has bought milk, but not within the dates asked
    // for.
    sale(to.addDays(5), Morning, 1, 502, Cow, 3, 90);
    // An account with sales at some other time still gets a statement, with its period stored and
    // no lines. The other three cases report no records.
    const NoRecordsCase cases[] = {
        {"a name no member has", StatementKind::Collections, "kaoNaI", 0, true},
        {"a member without pourings", StatementKind::Collections, "raama", 0, true},
        {"an account that never bought", StatementKind::Sales, "raama iva\u00CBI", 501, true},
        {"an account whose sales lie outside", StatementKind::Sales, "hoTola", 502, false},
    };
    for (const NoRecordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so the count below shows what this one call wrote.
        db().execute(QStringLiteral("DELETE FROM ReportDates"));
        StatementRequest r = request(c.kind, QString::fromUtf8(c.who));
        r.salesAccount = c.account;
        EXPECT_EQ(MilkStatement(db(), r).noRecords, c.noRecords);
        EXPECT_EQ(count(QStringLiteral("ReportDates")), c.noRecords ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("MilkCollectionsME")), 0);
    }
}

// A sale statement has one line a date and animal: the lowest-numbered sale of each shift.
TEST_F(MilkStatementTest, ASaleStatementShowsTheFirstSaleOfEachShift)
{
    account(502, QStringLiteral("hoTola"));
    repeats("haoya");
    // Sale 2 is stored before sale 1, yet the 4 litres of sale 1 must be shown: the number
    // decides, not the order of storing. Sale 2 gets no line of its own even though repeats are
    // allowed.
    sale(from, Morning, 2, 502, Cow, 5, 150);
    sale(from, Morning, 1, 502, Cow, 4, 120);
    sale(from, Evening, 1, 502, Buffalo, 2, 80);
    StatementRequest r = request(StatementKind::Sales, QStringLiteral("hoTola"));
    r.salesAccount = salesAccountOf(db(), QStringLiteral("hoTola"));
    EXPECT_EQ(r.salesAccount, 502);
    ASSERT_FALSE(MilkStatement(db(), r).noRecords);
    // Lines of a sale statement carry member number 0, and a shift without a sale shows zeros.
    EXPECT_EQ(lines().toStdString(), "2026-06-01|0|gaaya|4|120|0|0 2026-06-01|0|mhOsa|0|0|2|80");
}

TEST_F(MilkStatementTest, ARepeatedAccountNameTakesTheLowestCode)
{
    // The higher code is stored first, so taking the first row found would give 700 instead of
    // 650. The lookup also ignores the blank before the name and gives 0 for an unknown one.
    account(700, QStringLiteral("hoTola"));
    account(650, QStringLiteral("hoTola"));
    EXPECT_EQ(salesAccountOf(db(), QStringLiteral(" hoTola")), 650);
    EXPECT_EQ(salesAccountOf(db(), QStringLiteral("kaoNaI")), 0);
}

} // namespace
} // namespace kovrel::test
