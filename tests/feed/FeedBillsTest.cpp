/*
 * Saves, changes and deletes cattle-feed bills in a new database and reads the tables back to see
 * what each step left. Lines go into a working table first; a BillSave then carries the header and
 * the party, and the save turns both into a master row, detail rows, one journal posting and new
 * account balances. The lines must therefore be in place before a bill is checked or saved.
 * Balances are compared with a sum made from the journal itself. The later tests cover refusals,
 * party lookup and the numbering of lines and bills.
 */
#include "FeedFixture.h"

#include "accounts/Journal.h"
#include "core/AmountInWords.h"

#include <gtest/gtest.h>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

// Lies inside the year from 1 April 2026 to 31 March 2027 that the checks use, and equals the
// default date of addLine.
const QDate kDay(2026, 12, 19);

class FeedBillsTest : public test::FeedTest {
protected:
    void SetUp() override
    {
        // Has to come first: the rows added below need the database that the base fixture opens.
        FeedTest::SetUp();
        // addMember returns the code of the member's feed account, not the member number. Bill
        // headers carry the number 12, while journal rows and balances go by this code.
        feedAccount = addMember(12, QStringLiteral("raama"));
        otherAccount = addMember(13, QStringLiteral("saama"));
        addSupplier(501, QStringLiteral("gaNaoSa TraoDsa-"));
        addItem(1, QStringLiteral("saugarasa"), 900, 1000, 10);
        addItem(2, QStringLiteral("paoND"), 40, 50);
    }
    // Builds the header and party of a sale but no lines; the caller puts those in with addLine.
    // The fixed -40 makes the net differ from the total, so a test can tell which of the two was
    // stored. The company is always 1 here, and a test that needs another one changes the header
    // afterwards.
    BillSave saleOf(qint64 billNo, qint64 member, double total, const QDate& date = kDay)
    {
        BillSave s;
        s.header = {1, billNo, date, member, partyName(BillKind::Sale, member), total, -40, total - 40};
        s.billNoText = QString::number(billNo);
        s.party = bills::partyByNumber(db(), 1, BillKind::Sale, member).party;
        return s;
    }
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. If the query
    // gives no record, the caller gets an empty one and its own checks fail too. The condition is
    // pasted into the SQL, and only params are bound.
    QSqlRecord journalRow(const QString& where, const QVariantList& params)
    {
        const auto r = db().record(QStringLiteral("SELECT * FROM OtherPaymentReceipt WHERE %1").arg(where), params);
        EXPECT_TRUE(r.has_value()) << where.toStdString();
        return r.value_or(QSqlRecord());
    }
    // Works out each balance afresh as opening plus journal movement and compares it with the
    // stored one, so it holds whatever the earlier steps of a test were.
    void expectBalancesFollowTheJournal(const QList<qint64>& codes)
    {
        for (const qint64 c : codes) {
            // 1 for an account in a 'CR' group and 0 otherwise. It decides the direction: credits
            // raise the first kind of account, debits the other.
            const double nature =
                value(QStringLiteral("SELECT g.Gr_CrDr = 'CR' FROM AccountMaster a JOIN GroupMaster g "
                                     "ON g.Gr_Name = a.Ac_Gr_Name WHERE a.Ac_Code = ?"),
                      {c})
                    .toInt();
            const double opening =
                value(QStringLiteral("SELECT Ac_Op_Bal FROM AccountMaster WHERE Ac_Code = ?"), {c}).toDouble();
            const double movement = nature ? journalCredits(c) - journalDebits(c)
                                           : journalDebits(c) - journalCredits(c);
            // Compares sizes only, with the sign dropped on both sides; which side the balance
            // stands on is not part of this check.
            EXPECT_DOUBLE_EQ(std::abs(storedBalance(c)), std::abs(opening + movement)) << c;
        }
    }
    qint64 feedAccount = 0;
    qint64 otherAccount = 0;
};

// The save stores the header, the lines with the header's date, one journal row under the date's next
// number, and both balances.
TEST_F(FeedBillsTest, ASaleBillIsStoredWithItsOnePostingAndBothBalances)
{
    // Four rows already on this date make 5 the next number, which saveNew must return. They post
    // between accounts 1 and 2, so they don't touch the balances checked below.
    for (int n = 1; n <= 4; ++n)
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount) VALUES (1, ?, ?, 1, 2, 5)"),
            {n, kDay});
    // The lines are dated three days before the header on purpose: the count by kDay further down
    // finds both only if the save wrote the header's date over theirs.
    addLine(BillKind::Sale, 7, 1, QStringLiteral("saugarasa"), 2, 1000, kDay.addDays(-3));
    addLine(BillKind::Sale, 7, 2, QStringLiteral("paoND"), 2.5, 10.25, kDay.addDays(-3));
    // 2 x 1000 plus 2.5 x 10.25 is 2025.625, given here rounded to 2025.63. With the -40 the net
    // in the master row is 1985.63.
    BillSave s = saleOf(7, 12, 2025.63);
    ASSERT_EQ(bills::check(db(), BillKind::Sale, s, QDate(2026, 4, 1), QDate(2027, 3, 31)), bills::Refusal::None);
    EXPECT_EQ(bills::saveNew(db(), BillKind::Sale, s), 5);

    EXPECT_EQ(rows(QStringLiteral("OutwardMaster")),
              QStringList{QStringLiteral("1|7|2026-12-19|12|raama|2025.63|-40|1985.63")});
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Bill_No = 7 AND Out_Sales_Date = ?"), {kDay}),
              2);
    // A sale puts its bill number in OPR_Bill_No and leaves OPR_Purchase_R_ID at 0; a purchase
    // does the reverse. That keeps a sale and a purchase of the same number apart in the one
    // journal.
    const QSqlRecord j = journalRow(QStringLiteral("OPR_Bill_No = 7"), {});
    EXPECT_EQ(j.value("OPR_TransactionID").toInt(), 5);
    EXPECT_EQ(j.value("OPR_DR_Code").toLongLong(), feedAccount);
    EXPECT_EQ(j.value("OPR_DR_Name").toString(), s.party.accountName.trimmed());
    EXPECT_EQ(j.value("OPR_CR_Code").toInt(), 10);
    EXPECT_EQ(j.value("OPR_CR_Name").toString(), QStringLiteral("KaV iva\u00CBI"));
    // The posting carries the total, not the net of 1985.63.
    EXPECT_DOUBLE_EQ(j.value("OPR_Amount").toDouble(), 2025.63);
    EXPECT_EQ(j.value("OPR_Narration").toString(), QStringLiteral("]Qaar KaV iva\u00CBI jaavak naM.7"));
    EXPECT_EQ(j.value("OPR_VoucherType").toString(), QStringLiteral("]Qaar iva\u00CBI"));
    EXPECT_EQ(j.value("OPR_DocumentType").toString(), QStringLiteral("]Qaar iva\u00CBI"));
    EXPECT_EQ(j.value("OPR_Purchase_R_ID").toInt(), 0);
    // The words are made from the amount written with two decimals, so the expected text must be
    // asked for in the same form.
    EXPECT_EQ(j.value("OPR_Inword").toString(), AmountInWords(db(), QStringLiteral("2025.63")));
    EXPECT_EQ(j.value("OPR_ChequeeDate").toString(), QStringLiteral("2026-12-19"));
    // Passes for NULL as well as for empty text, since both turn into an empty QString.
    EXPECT_EQ(j.value("OPR_ChequeeNo").toString(), QString());
    EXPECT_DOUBLE_EQ(storedBalance(feedAccount), 2025.63);
    expectBalancesFollowTheJournal({feedAccount, 10});
    // The same number again is refused whole: the stored bill and its one posting stay.
    addLine(BillKind::Sale, 7, 1, QStringLiteral("paoND"), 1, 50);
    // The second bill 7 names member 13, so the party code read below would show it if the stored
    // header had been overwritten.
    EXPECT_THROW(bills::saveNew(db(), BillKind::Sale, saleOf(7, 13, 50)), DbError);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No = 7")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Out_Party_Code FROM OutwardMaster WHERE Out_Bill_No = 7")).toInt(), 12);
}

// The mirror of a sale: account 9 is debited and the supplier's own account credited. The supplier
// number 501 is itself the account code, whereas a member leads to a separate account.
TEST_F(FeedBillsTest, APurchaseBillCreditsTheSupplierAndDebitsFeedPurchases)
{
    addLine(BillKind::Purchase, 3, 1, QStringLiteral("saugarasa"), 10, 900);
    BillSave s;
    s.header = {1, 3, kDay, 501, QStringLiteral("gaNaoSa TraoDsa-"), 9000, 0, 9000};
    s.billNoText = QStringLiteral("3");
    s.party = bills::partyByNumber(db(), 1, BillKind::Purchase, 501).party;
    // The journal has no row for this date yet, so the posting gets number 1.
    EXPECT_EQ(bills::saveNew(db(), BillKind::Purchase, s), 1);
    const QSqlRecord j = journalRow(QStringLiteral("OPR_Purchase_R_ID = 3"), {});
    EXPECT_EQ(j.value("OPR_DR_Code").toInt(), 9);
    EXPECT_EQ(j.value("OPR_DR_Name").toString(), QStringLiteral("KaV KrodI"));
    EXPECT_EQ(j.value("OPR_CR_Code").toInt(), 501);
    EXPECT_EQ(j.value("OPR_Bill_No").toInt(), 0);
    EXPECT_EQ(j.value("OPR_Narration").toString(), QStringLiteral("]Qaar KaV KrodI Aavak naM.3"));
    EXPECT_EQ(j.value("OPR_VoucherType").toString(), QStringLiteral("]Qaar KrodI"));
    EXPECT_EQ(rows(QStringLiteral("InwardDetails")).size(), 1);
    expectBalancesFollowTheJournal({9, 501});
}

// A sale is re-posted under the date's next number; a purchase's posting is changed in place.
TEST_F(FeedBillsTest, AChangedBillReplacesItsLinesAndItsPosting)
{
    // The three saves take journal numbers 1, 2 and 3: sales and purchases on one date share one
    // series. This is why the re-posted sale gets 4 below while the purchase keeps 3.
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 2}});
    saveBill(BillKind::Sale, 2, kDay, 13, {{QStringLiteral("saugarasa"), 1}});
    saveBill(BillKind::Purchase, 1, kDay, 501, {{QStringLiteral("saugarasa"), 5}});
    ASSERT_EQ(*bills::journalNoOf(db(), BillKind::Sale, 1), 1);
    ASSERT_EQ(*bills::journalNoOf(db(), BillKind::Purchase, 1), 3);

    // Opened twice, the bill's lines are there once.
    bills::loadIntoWorking(db(), BillKind::Sale, 1);
    bills::loadIntoWorking(db(), BillKind::Sale, 1);
    ASSERT_EQ(bills::workingLines(db(), BillKind::Sale, 1).size(), 1);
    addLine(BillKind::Sale, 1, 1, QStringLiteral("saugarasa"), 3, 10);
    bills::saveChanged(db(), BillKind::Sale, saleOf(1, 12, 30));
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Bill_No = 1")), 1);
    // Number 3 is still the largest on the date, so the new posting gets 4, and the count that
    // follows shows the old one is gone.
    EXPECT_EQ(*bills::journalNoOf(db(), BillKind::Sale, 1), 4);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No = 1")), 1);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT OPR_Amount FROM OtherPaymentReceipt WHERE OPR_Bill_No = 1")).toDouble(), 30);

    bills::loadIntoWorking(db(), BillKind::Purchase, 1);
    addLine(BillKind::Purchase, 1, 1, QStringLiteral("saugarasa"), 6, 10);
    BillSave p;
    p.header = {1, 1, kDay, 501, QStringLiteral("gaNaoSa TraoDsa-"), 60, 0, 60};
    p.billNoText = QStringLiteral("1");
    p.party = bills::partyByNumber(db(), 1, BillKind::Purchase, 501).party;
    bills::saveChanged(db(), BillKind::Purchase, p);
    const QSqlRecord j = journalRow(QStringLiteral("OPR_Purchase_R_ID = 1"), {});
    // The same number with a new amount, 6 x 10 = 60. The words must change along with it.
    EXPECT_EQ(j.value("OPR_TransactionID").toInt(), 3);
    EXPECT_DOUBLE_EQ(j.value("OPR_Amount").toDouble(), 60);
    EXPECT_EQ(j.value("OPR_Inword").toString(), AmountInWords(db(), QStringLiteral("60.00")));
    // The sale bill of the same number is another bill.
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT OPR_Amount FROM OtherPaymentReceipt WHERE OPR_Bill_No = 1")).toDouble(), 30);
    // Covers both sides of all three bills, including sale 2, which was not changed and must still
    // agree.
    expectBalancesFollowTheJournal({feedAccount, otherAccount, 10, 9, 501});
}

TEST_F(FeedBillsTest, ADeletedBillTakesItsLinesAndPostingWithIt)
{
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 2}});
    saveBill(BillKind::Sale, 2, kDay, 12, {{QStringLiteral("paoND"), 2}});
    // Takes the bill's date and the party's account code as well as its number.
    bills::remove(db(), BillKind::Sale, 1, kDay, feedAccount);
    EXPECT_EQ(count(QStringLiteral("OutwardMaster")), 1);
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Bill_No = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No = 1")), 0);
    // Each bill was 2 x 10 = 20, so the account stood at 40 and the remaining bill leaves 20.
    EXPECT_DOUBLE_EQ(storedBalance(feedAccount), 20);
    expectBalancesFollowTheJournal({feedAccount, 10});
}

// The refusals a save checks after the fields, in their order.
TEST_F(FeedBillsTest, ABillIsRefusedWithoutLinesCompanyYearOrFeedAccount)
{
    // 0 stands for no feed account. It is set before any saleOf call, because saleOf looks the
    // party up and carries its account into the check.
    db().exec(QStringLiteral("UPDATE MembersMaster SET AccKhadyaSaleNo = 0 WHERE MemberNo = 13"));
    struct Case {
        const char* what;
        int company;
        QDate date;
        qint64 member;
        bool lines;
        bills::Refusal refusal;
    };
    // The two dates lie one day outside the year on either side, so the year's first and last day
    // are the exact limits.
    const Case cases[] = {
        {"no lines", 1, kDay, 12, false, bills::Refusal::NoLines},
        {"no company", 0, kDay, 12, true, bills::Refusal::NoCompany},
        {"before the year", 1, QDate(2026, 3, 31), 12, true, bills::Refusal::OutsideYear},
        {"after the year", 1, QDate(2027, 4, 1), 12, true, bills::Refusal::OutsideYear},
        {"no feed account", 1, kDay, 13, true, bills::Refusal::NoFeedAccount},
        {"accepted", 1, kDay, 12, true, bills::Refusal::None},
    };
    for (const Case& c : cases) {
        // Empties the working table so that the case's own lines flag alone decides whether bill 4
        // has a line.
        bills::clearWorking(db(), BillKind::Sale);
        if (c.lines)
            addLine(BillKind::Sale, 4, 1, QStringLiteral("paoND"), 1, 50);
        BillSave s = saleOf(4, c.member, 50, c.date);
        // Changed only after saleOf has looked the member up in company 1, so the party is
        // complete and the company is the one thing wrong.
        s.header.companyId = c.company;
        EXPECT_EQ(bills::check(db(), BillKind::Sale, s, QDate(2026, 4, 1), QDate(2027, 3, 31)), c.refusal) << c.what;
    }
    EXPECT_EQ(bills::refusalText(bills::Refusal::NoFeedAccount, saleOf(4, 13, 50)),
              QStringLiteral("The member saama has no cattle-feed account; the bill is not saved."));
}

// Keeps two failures apart: account 1 exists but belongs to another group, so it is NotSupplier,
// while 999 exists nowhere and is NotFound. Blanks around a name don't matter, but upper and lower
// case do, as "Saama" shows.
TEST_F(FeedBillsTest, SuppliersAreTheFeedSupplierGroupByNumberAndByName)
{
    EXPECT_EQ(bills::partyByNumber(db(), 1, BillKind::Purchase, 501).status, PartyLookup::Found);
    EXPECT_EQ(bills::partyByNumber(db(), 1, BillKind::Purchase, 1).status, PartyLookup::NotSupplier);
    EXPECT_EQ(bills::partyByNumber(db(), 1, BillKind::Purchase, 999).status, PartyLookup::NotFound);
    const QString cash = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = 1")).toString();
    EXPECT_EQ(bills::partyByName(db(), 1, BillKind::Purchase, cash).status, PartyLookup::NotSupplier);
    EXPECT_EQ(bills::partyByName(db(), 1, BillKind::Purchase, QStringLiteral(" gaNaoSa TraoDsa- ")).party.code, 501);
    EXPECT_EQ(bills::partyNames(db(), BillKind::Purchase), QStringList{QStringLiteral("gaNaoSa TraoDsa-")});
    // A member found by name brings its number and its feed account.
    const PartyLookup m = bills::partyByName(db(), 1, BillKind::Sale, QStringLiteral("saama "));
    EXPECT_EQ(m.party.code, 13);
    EXPECT_EQ(m.party.accountCode, otherAccount);
    EXPECT_EQ(bills::partyByName(db(), 1, BillKind::Sale, QStringLiteral("Saama")).status, PartyLookup::NotFound);
}

// A sale takes the members of the open company only, by number and by name.
TEST_F(FeedBillsTest, MembersAreLookedUpInTheOpenCompanyOnly)
{
    // Member 20 has no feed account and is still found in company 2: the lookup does not refuse
    // for that, and bills::check does so later.
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, AccKhadyaSaleNo) "
                             "VALUES (2, 20, 'kaoNa', 0)"));
    struct Case {
        int company;
        qint64 number;
        const char* name;
        PartyLookup::Status status;
    };
    const Case cases[] = {
        {1, 12, "raama", PartyLookup::Found},
        {1, 20, "kaoNa", PartyLookup::NotFound},
        {2, 20, "kaoNa", PartyLookup::Found},
        {2, 12, "raama", PartyLookup::NotFound},
    };
    // Asks by number and by name for the same member, so both ways must keep to the company alike.
    for (const Case& c : cases) {
        const PartyLookup byNumber = bills::partyByNumber(db(), c.company, BillKind::Sale, c.number);
        EXPECT_EQ(byNumber.status, c.status) << c.company << ' ' << c.number;
        const PartyLookup byName = bills::partyByName(db(), c.company, BillKind::Sale, QString::fromLatin1(c.name));
        EXPECT_EQ(byName.status, c.status) << c.company << ' ' << c.name;
        if (c.status == PartyLookup::Found) {
            EXPECT_EQ(byName.party.code, c.number) << c.company << ' ' << c.name;
        }
    }
}

// Line numbers: a line of the bill is found again; a number no line has becomes the next free one over
// every working row; removing leaves the others' numbers.
TEST_F(FeedBillsTest, WorkingLinesAreNumberedOverTheWholeWorkingTable)
{
    EXPECT_EQ(bills::nextLineNo(db(), BillKind::Sale), 1);
    for (int sr = 1; sr <= 3; ++sr)
        addLine(BillKind::Sale, 5, sr, QStringLiteral("paoND"), sr, 50);
    EXPECT_EQ(bills::workingLine(db(), BillKind::Sale, 5, 2)->qty, 2);
    EXPECT_FALSE(bills::workingLine(db(), BillKind::Sale, 5, 9));
    EXPECT_EQ(bills::nextLineNo(db(), BillKind::Sale), 4);
    addLine(BillKind::Sale, 5, 2, QStringLiteral("paoND"), 7, 50); // replaced, not added
    EXPECT_EQ(bills::workingLines(db(), BillKind::Sale, 5).size(), 3);
    // Quantities 1, 7 and 3 at 50 each; the 7 shows that the second line was replaced.
    EXPECT_DOUBLE_EQ(bills::workingTotal(db(), BillKind::Sale, 5), 50 + 350 + 150);
    bills::removeLine(db(), BillKind::Sale, 5, 2);
    EXPECT_EQ(bills::nextLineNo(db(), BillKind::Sale), 4);
    bills::removeLine(db(), BillKind::Sale, 5, 3);
    EXPECT_EQ(bills::nextLineNo(db(), BillKind::Sale), 2);
    EXPECT_EQ(bills::workingLines(db(), BillKind::Purchase, 5).size(), 0);
}

// The next bill number also follows the largest, here 7 and not the 3 entered after it. Sales and
// purchases count separately. 99999 is the last number given out, and once it is used there is no
// next one.
TEST_F(FeedBillsTest, BillNumbersStopAtTheLargestTheBoxTakes)
{
    EXPECT_EQ(*bills::nextBillNo(db(), BillKind::Sale), 1);
    db().exec(QStringLiteral("INSERT INTO OutwardMaster (CompanyID, Out_Bill_No) VALUES (1, 7), (1, 3)"));
    EXPECT_EQ(*bills::nextBillNo(db(), BillKind::Sale), 8);
    db().exec(QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No) VALUES (1, 99998)"));
    EXPECT_EQ(*bills::nextBillNo(db(), BillKind::Purchase), 99999);
    db().exec(QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No) VALUES (1, 99999)"));
    EXPECT_FALSE(bills::nextBillNo(db(), BillKind::Purchase));
}

} // namespace
