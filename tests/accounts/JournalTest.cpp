#include "AccountsFixture.h"

#include "accounts/Journal.h"
#include "accounts/LedgerAccounts.h"
#include "core/NewInstallation.h"

namespace kovrel {
namespace {

using test::AccountsTest;

const QDate kDay(2026, 4, 1);

class JournalTest : public AccountsTest {
protected:
    JournalRow voucher(qint64 number, qint64 dr, qint64 cr, double amount, const QDate& date = kDay)
    {
        JournalRow r;
        r.companyId = 1;
        r.number = number;
        r.date = date;
        r.drCode = dr;
        r.drName = LedgerAccounts::byCode(db(), dr) ? LedgerAccounts::byCode(db(), dr)->name : QString();
        r.crCode = cr;
        r.crName = LedgerAccounts::byCode(db(), cr) ? LedgerAccounts::byCode(db(), cr)->name : QString();
        r.amount = amount;
        r.voucherType = vouchertype::kReceipt;
        return r;
    }
    double stored(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }
    QString storedSide(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_CrDr FROM AccountMaster WHERE Ac_Code = ?"), {code}).toString();
    }
};

TEST_F(JournalTest, NumbersRunOnPerDateOverEveryWriter)
{
    EXPECT_EQ(Journal::nextNumber(db(), kDay), 1);
    // A milk bill's postings 1 to 40 of the date, of another company and type.
    for (int i = 0; i < 40; ++i) {
        JournalRow p = voucher(0, 7, 11, 10);
        p.companyId = 2;
        p.voucherType = vouchertype::kCreditPurchase;
        p.purchaseId = 5;
        p.documentType = vouchertype::kCreditPurchase;
        EXPECT_EQ(Journal::insertPosting(db(), p), i + 1);
    }
    EXPECT_EQ(Journal::nextNumber(db(), kDay), 41);
    EXPECT_EQ(Journal::nextNumber(db(), kDay.addDays(1)), 1);
    // The highest number comes back once deleted; a lower one never.
    EXPECT_TRUE(Journal::deleteVoucher(db(), kDay, 40));
    EXPECT_EQ(Journal::nextNumber(db(), kDay), 40);
    EXPECT_TRUE(Journal::deleteVoucher(db(), kDay, 3));
    EXPECT_EQ(Journal::nextNumber(db(), kDay), 40);
    EXPECT_FALSE(Journal::deleteVoucher(db(), kDay, 3));
}

TEST_F(JournalTest, InsertWritesEveryColumnAndBothBalances)
{
    addAccount(11, QStringLiteral("it's ivaja"), QStringLiteral("Indirect Expenses"), 100);
    JournalRow r = voucher(1, 1, 11, 1250.5);
    r.narration = QStringLiteral("O'Brien's \"tea\"");
    r.inWords = QStringLiteral("words");
    r.chequeNo = QStringLiteral("77");
    r.chequeDate = QStringLiteral("01/04/2026");
    Journal::insertVoucher(db(), r);
    EXPECT_EQ(rowsOf(QStringLiteral("OtherPaymentReceipt")),
              QStringList{QStringLiteral("1|1|2026-04-01|1|raoK \u00B3k^Sa\u00B4|11|it's ivaja|1250.5|O'Brien's "
                                         "\"tea\"|irsaIT|0|0|0|0|words|77|2026-04-01|<null>|<null>")});
    EXPECT_DOUBLE_EQ(stored(1), 1250.5);
    EXPECT_EQ(storedSide(1), QStringLiteral("DR"));
    // 100 opening on the debit nature, credited 1250.5.
    EXPECT_DOUBLE_EQ(stored(11), -1150.5);
    EXPECT_EQ(storedSide(11), QStringLiteral("CR"));
    const auto back = Journal::find(db(), kDay, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->narration, r.narration);
    EXPECT_FALSE(back->isDocumentRow());
}

TEST_F(JournalTest, ChangeKeepsDateNumberLinksAndRecomputesTheAccountsTakenOff)
{
    addAccount(11, QStringLiteral("ek"));
    addAccount(12, QStringLiteral("dona"));
    JournalRow r = voucher(1, 1, 11, 500);
    r.billNo = 9;
    r.inWords = QStringLiteral("old words");
    Journal::insertVoucher(db(), r);
    EXPECT_DOUBLE_EQ(stored(11), -500);

    JournalChange c;
    c.drCode = 2;
    c.drName = QStringLiteral("ba^nk");
    c.crCode = 12;
    c.crName = QStringLiteral("dona");
    c.amount = 300;
    c.voucherType = vouchertype::kReceipt;
    EXPECT_TRUE(Journal::changeVoucher(db(), kDay, 1, c));
    const auto back = Journal::find(db(), kDay, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->date, kDay);
    EXPECT_EQ(back->billNo, 9);
    EXPECT_EQ(back->inWords, QStringLiteral("old words"));
    // The accounts taken off the voucher are back at their openings.
    EXPECT_DOUBLE_EQ(stored(1), 0);
    EXPECT_DOUBLE_EQ(stored(11), 0);
    EXPECT_DOUBLE_EQ(stored(2), 300);
    EXPECT_DOUBLE_EQ(stored(12), -300);

    // A change of a voucher that is not there writes nothing.
    EXPECT_FALSE(Journal::changeVoucher(db(), kDay, 2, c));
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 1);
}

TEST_F(JournalTest, DeleteRecomputesTheAccountsOfTheDeletedRow)
{
    addAccount(11, QStringLiteral("ek"));
    Journal::insertVoucher(db(), voucher(1, 1, 11, 500));
    Journal::insertVoucher(db(), voucher(2, 1, 11, 200));
    EXPECT_TRUE(Journal::deleteVoucher(db(), kDay, 1));
    EXPECT_DOUBLE_EQ(stored(1), 200);
    EXPECT_DOUBLE_EQ(stored(11), -200);
}

TEST_F(JournalTest, AFailedWriteLeavesJournalAndBalancesAsTheyWere)
{
    addAccount(11, QStringLiteral("ek"));
    Journal::insertVoucher(db(), voucher(1, 1, 11, 500));
    // The recompute fails half-way: the insert is rolled back with it.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON AccountMaster WHEN NEW.Ac_Code = 11 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(Journal::insertVoucher(db(), voucher(2, 1, 11, 200)), DbError);
    EXPECT_THROW(Journal::deleteVoucher(db(), kDay, 1), DbError);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 1);
    EXPECT_DOUBLE_EQ(stored(1), 500);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(JournalTest, DocumentRowsAreThoseWithALinkOrADocumentType)
{
    const struct {
        qint64 JournalRow::*link;
        const char* what;
    } links[] = {{&JournalRow::purchaseId, "milk bill"},
                 {&JournalRow::purchaseRId, "feed purchase"},
                 {&JournalRow::billNo, "feed sale"},
                 {&JournalRow::billRNo, "milk sale"}};
    for (const auto& l : links) {
        JournalRow r;
        r.*l.link = 3;
        EXPECT_TRUE(r.isDocumentRow()) << l.what;
    }
    JournalRow typed;
    typed.documentType = vouchertype::kCreditSale;
    EXPECT_TRUE(typed.isDocumentRow());
    EXPECT_FALSE(JournalRow{}.isDocumentRow());
}

TEST_F(JournalTest, ScratchRowsOfOneCompanyGo)
{
    // The two scratch companies of the list screens and the statements, and any other company given.
    for (const int company : {0, 999, 5}) {
        SCOPED_TRACE(company);
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        for (const int c : {1, 0, 999, 5}) {
            JournalRow r = voucher(0, 1, 2, 5);
            r.companyId = c;
            Journal::insertPosting(db(), r);
        }
        Journal::deleteScratchRows(db(), company);
        EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 3);
        EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("CompanyID = ?"), {company}), 0);
    }
}

// A document's postings take the numbers insertPosting would give them one by one: on from the date's
// highest, each date counted apart; nothing is written when one of them fails.
TEST_F(JournalTest, PostingsOfADocumentAreNumberedOnFromTheDate)
{
    const QDate next = kDay.addDays(1);
    Journal::insertVoucher(db(), voucher(1, 1, 2, 5));
    Journal::insertVoucher(db(), voucher(4, 1, 2, 5));
    const struct {
        QDate date;
        qint64 number;
    } rows[] = {{kDay, 5}, {kDay, 6}, {next, 1}, {kDay, 7}, {next, 2}};
    QList<JournalRow> postings;
    for (const auto& r : rows) {
        JournalRow p = voucher(0, 7, 11, 10, r.date);
        p.purchaseId = 9;
        postings << p;
    }
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside the caller's transaction" : "in its own");
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE OPR_Purchase_ID = 9"));
        std::optional<Transaction> t;
        if (inside)
            t.emplace(db());
        Journal::insertPostings(db(), postings);
        if (t)
            t->commit();
        EXPECT_FALSE(db().inTransaction());
        for (const auto& r : rows)
            EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"),
                            QStringLiteral("OPR_Date = ? AND OPR_TransactionID = ? AND OPR_Purchase_ID = 9"),
                            {r.date, r.number}),
                      1)
                << r.date.toString(Qt::ISODate).toStdString() << " " << r.number;
    }

    db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE OPR_Purchase_ID = 9"));
    db().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OtherPaymentReceipt WHEN NEW.OPR_Date = '2026-04-02' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(Journal::insertPostings(db(), postings), DbError);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID = 9")), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(JournalTest, TheVoucherTypeWordsAreExact)
{
    EXPECT_EQ(vouchertype::all().size(), 8);
    for (const QString& w : vouchertype::all())
        EXPECT_TRUE(vouchertype::isValid(w)) << w.toStdString();
    for (const QString& w : {QStringLiteral(" irsaIT"), QStringLiteral("IRSAIT"), QString(), QStringLiteral("jamaa")})
        EXPECT_FALSE(vouchertype::isValid(w)) << w.toStdString();
}

// Cheque dates are kept yyyy-MM-dd whichever writer hands them over, on a new row and on a change.
TEST_F(JournalTest, ChequeDatesAreStoredAsIsoDates)
{
    addAccount(11, QStringLiteral("ek"));
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"19/12/2026", "2026-12-19"}, {"2026-12-19", "2026-12-19"}, {"", ""},
        {"__/__/____", "__/__/____"}, {"31/02/2026", "31/02/2026"}, // no day to turn round
    };
    qint64 number = 0;
    for (const Case& c : cases) {
        JournalRow r = voucher(++number, 1, 11, 10);
        r.chequeDate = QString::fromLatin1(c.given);
        Journal::insertVoucher(db(), r);
        EXPECT_EQ(Journal::find(db(), kDay, number)->chequeDate, QString::fromLatin1(c.stored)) << c.given;

        JournalChange ch;
        ch.drCode = 1;
        ch.crCode = 11;
        ch.amount = 20;
        ch.voucherType = vouchertype::kReceipt;
        ch.chequeDate = QString::fromLatin1(c.given);
        Journal::insertVoucher(db(), voucher(++number, 1, 11, 10));
        ASSERT_TRUE(Journal::changeVoucher(db(), kDay, number, ch));
        EXPECT_EQ(Journal::find(db(), kDay, number)->chequeDate, QString::fromLatin1(c.stored)) << c.given;
    }
}

// A database made before cheque dates were ISO has them turned round once, when it is opened.
TEST_F(JournalTest, AnOlderDatabaseHasItsChequeDatesTurnedWhenOpened)
{
    struct Case {
        const char* stored;
        const char* after;
    };
    const Case cases[] = {
        {"19/12/2026", "2026-12-19"}, {"01/04/2026", "2026-04-01"}, {"2026-05-02", "2026-05-02"}, {"", ""},
        {"__/__/____", "__/__/____"}, {"31/02/2026", "31/02/2026"}, {"1/4/2026", "1/4/2026"},
    };
    qint64 number = 0;
    for (const Case& c : cases)
        db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                 "OPR_ChequeeDate) VALUES (1, ?, '2026-04-01', ?)"),
                  {++number, QString::fromLatin1(c.stored)});
    db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                             "OPR_ChequeeDate) VALUES (1, 99, '2026-04-01', NULL)"));
    db().setUserVersion(1);

    // The cheque dates' step and the indexes' after it; the closing litres' step waits for the engines that
    // do its work, which only the programs set.
    EXPECT_EQ(NewInstallation::addMissingSchema(db()), 2);
    EXPECT_EQ(db().userVersion(), 3);
    number = 0;
    for (const Case& c : cases)
        EXPECT_EQ(Journal::find(db(), kDay, ++number)->chequeDate, QString::fromLatin1(c.after)) << c.stored;
    EXPECT_TRUE(
        value(QStringLiteral("SELECT OPR_ChequeeDate FROM OtherPaymentReceipt WHERE OPR_TransactionID = 99")).isNull());
    // Opened again: nothing more to do.
    EXPECT_EQ(NewInstallation::addMissingSchema(db()), 0);
}

} // namespace
} // namespace kovrel
