/*
 * Prints the member statements and the member list from a test database and compares the cells
 * that reach the page, so the figures and the report layout are checked together. The helpers
 * store members and journal rows; print() runs a report, and the preview hook set in SetUp copies
 * the document's first table into the shared list the tests read. Building a statement also writes
 * a heading row to ReportDataTable and clears the rows of company 999 from OtherPaymentReceipt, so
 * several tests look at those tables too. The font test renders directly instead, because it needs
 * the document and not just its texts.
 */
#include "MembersFixture.h"

#include "members/MemberList.h"
#include "members/MemberStatement.h"
#include "members/Members.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/font/MarathiFont.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace kovrel::test {

namespace {

namespace ms = memberstatement;

class MemberReportsTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // The hook is called with the finished document during ReportOutput::run, and table 0 is
        // the one kept. Each print() therefore adds one entry to the list.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { tables.append(reportTableCells(d, 0)); });
    }
    // The type decides which accounts the member gets: the default one includes a milk-sale
    // account, which the aggregate test avoids for member 1 by passing another type.
    void add(qint64 no, const QString& name, const QString& city, const QString& animal,
             const QString& type = QStringLiteral("]%padk va g`aahk"))
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.city = city;
        e.animal = animal;
        e.paymentType = QStringLiteral("raoK");
        e.memberType = type;
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next line.
        ASSERT_TRUE(members::addMember(db(), 1, e));
    }
    // The fixed names 'dr' and 'cr' show which side a statement prints: a row that debits the
    // account carries the name of the credit side, and the other way round.
    void journal(const QString& date, qint64 dr, qint64 cr, double amount, int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) "
                           "VALUES (?, 1, ?, ?, 'dr', ?, 'cr', ?, 'jana-la')"),
            {company, date, dr, cr, amount});
    }
    // The member must have been added before, since the record is dereferenced unchecked. The
    // query goes by number alone, which is enough while the tests add members to company 1.
    ms::MemberAccounts accountsOf(qint64 no)
    {
        return ms::loadAccounts(*db().record(QStringLiteral("SELECT * FROM MembersMaster WHERE MemberNo = ?"), {no}));
    }
    void print(const QString& report, const ReportData& data)
    {
        ReportRequest r;
        r.reportName = report;
        r.data = data;
        const ReportResult result = ReportOutput::run(r);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
    }
    static QString line(const QStringList& cells) { return cells.join(QLatin1Char('|')); }

    // One entry per printed report, each a list of rows of cell texts. A test that prints more
    // than once has to clear it in between.
    QList<QList<QStringList>> tables;
};

// The feed account (a "DR" group) of member 1: 20 opening, 100 before the year, 50 and 30 in it, one
// row after the date and a scratch row of company 999.
TEST_F(MemberReportsTest, TheAccountStatementShowsTheYearsRowsUnderTheBroughtForwardOpening)
{
    add(1, QStringLiteral("rama"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
    const auto acc = accountsOf(1);
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 20 WHERE Ac_Code = ?"), {acc.khadya});
    journal(QStringLiteral("2026-03-10"), acc.khadya, 1, 100);
    journal(QStringLiteral("2026-05-01"), acc.khadya, 1, 50);
    journal(QStringLiteral("2026-06-01"), 1, acc.khadya, 30);
    journal(QStringLiteral("2026-12-25"), acc.khadya, 1, 999);
    // This row touches none of the member's accounts. It is there to be cleared, which the last
    // check of the test looks for.
    journal(QStringLiteral("2026-06-02"), 1, 2, 5, 999);

    // The name is passed with blanks around it, and the heading row below expects it trimmed.
    const auto s = ms::accountStatement(db(), 1, acc, ms::Feed, 1, QStringLiteral(" rama "), QDate(2026, 4, 1),
                                        QDate(2026, 12, 19));
    print(ms::kAccountReport, ms::reportData(s, QStringLiteral("saMsqaa")));
    ASSERT_EQ(tables.size(), 1);
    QStringList lines;
    for (const QStringList& row : tables.first())
        lines.append(line(row));
    // The opening is 20 + 100 = 120, because the March row lies before the first date. Then 120 +
    // 50 = 170 and 170 - 30 = 140. The total line sums the debits and credits of the period alone,
    // and the 999 of 25 December falls after the last date.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Date|No.|Particulars|Narration|Debit|Credit|Balance|"),
                                  QStringLiteral("Opening balance|120.00|DR"),
                                  QStringLiteral("01/05/2026|1|cr||50.00||170.00|DR"),
                                  QStringLiteral("01/06/2026|1|dr|||30.00|140.00|DR"),
                                  QStringLiteral("Total|50.00|30.00|140.00|DR")}));
    // The heading row the report files read, and no scratch rows left.
    EXPECT_EQ(
        value(QStringLiteral("SELECT FromDate || '|' || ToDate || '|' || TextField1 || '|' || TextField2 || '|' || "
                             "TextField3 || '|' || TextField4 || '|' || NumField1 || '|' || NumField2 "
                             "FROM ReportDataTable"))
            .toString(),
        QStringLiteral("01/04/2026|19/12/2026|DR|DR|rama|KaV|120.0|%1.0").arg(acc.khadya));
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("CompanyID = 999")), 0);
}

// The aggregate takes every row stamped with the member, whatever its date, against feed + advance +
// milk sale - deposit; a member without an account of a kind stamps no row of code 0.
TEST_F(MemberReportsTest, TheAggregateStatementTakesTheMembersStampedRows)
{
    add(1, QStringLiteral("rama"), QStringLiteral("gaava"), QStringLiteral("gaaya"), QStringLiteral("]%padk"));
    add(2, QStringLiteral("shama"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
    const auto acc = accountsOf(1);
    const auto other = accountsOf(2);
    // The aggregate opening is advance less deposit, 70 - 25 = 45. The 1000 belongs to the other
    // member and would be plain to see in any figure it leaked into.
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 70 WHERE Ac_Code = ?"), {acc.advance});
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 25 WHERE Ac_Code = ?"), {acc.thev});
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 1000 WHERE Ac_Code = ?"), {other.dudhSale});
    journal(QStringLiteral("2026-03-10"), acc.advance, 1, 100);
    // Dated after the statement's 19 December 2026 and still expected on it, since the aggregate
    // goes by the member stamp and not by the date.
    journal(QStringLiteral("2027-01-05"), 1, acc.thev, 40);
    journal(QStringLiteral("2026-07-01"), other.khadya, 1, 500);
    // Member 1 has no milk-sale account, so that code is 0. Stamping by code without leaving out 0
    // would claim this row for the member.
    journal(QStringLiteral("2026-07-02"), 0, 1, 7);

    // The other member's balances first: its milk-sale opening must not reach this member's aggregate.
    ms::memberBalances(runtime().gConnection, other, QDate(2026, 12, 19));
    // The journal helper leaves MemberNo unset, so the rows must be stamped before the aggregate
    // can find them.
    ms::StampMemberNo(db(), 2, other);
    ms::StampMemberNo(db(), 1, acc);
    const auto b = ms::memberBalances(runtime().gConnection, acc, QDate(2026, 12, 19));
    // The opening 70 plus the 100 debited in March.
    EXPECT_DOUBLE_EQ(b.advance, 170);
    EXPECT_DOUBLE_EQ(b.dudhSale, 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_DR_Code = 0 AND MemberNo IS NULL")), 1);

    db().exec(QStringLiteral("DELETE FROM ReportDataTable"));
    const auto s = ms::aggregateStatement(db(), 1, acc, 1, QStringLiteral("rama"), QDate(2026, 12, 19),
                                          runtime().gYearFrom, runtime().gAccountType);
    print(ms::kAggregateReport, ms::reportData(s, QStringLiteral("saMsqaa")));
    ASSERT_EQ(tables.size(), 1);
    const auto& rows = tables.first();
    // Heading, opening, two entries and total: neither the other member's 500 nor the row of code
    // 0 may appear.
    ASSERT_EQ(rows.size(), 5);
    // The balance runs 45 + 100 = 145, then 145 - 40 = 105. A credit to the deposit account lowers
    // the aggregate, which agrees with an advance of 170 less a deposit of 25 + 40 = 65.
    EXPECT_EQ(line(rows[1]), QStringLiteral("Opening balance|45.00|DR"));
    EXPECT_EQ(line(rows[2]), QStringLiteral("10/03/2026|1|cr||100.00||145.00|DR"));
    EXPECT_EQ(line(rows[3]), QStringLiteral("05/01/2027|1|dr|||40.00|105.00|DR"));
    EXPECT_EQ(line(rows[4]), QStringLiteral("Total|100.00|40.00|105.00|DR"));
    // With the table empty the heading row is written, not lost.
    EXPECT_EQ(value(QStringLiteral("SELECT NumField1 || '|' || NumField2 FROM ReportDataTable")).toString(),
              QStringLiteral("45.0|1.0"));
}

// A statement writes its heading and clears the scratch rows in one transaction: when the clearing
// fails, the heading the previous statement left is still there, whole.
TEST_F(MemberReportsTest, AStatementThatFailsHalfWayLeavesTheHeadingAsItWas)
{
    add(1, QStringLiteral("rama"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
    const auto acc = accountsOf(1);
    // These dates and balances differ from those of the statements below, so a heading they
    // overwrote could not pass for the old one.
    ms::writeHeading(db(), 1, QDate(2026, 4, 1), QDate(2026, 5, 1));
    ms::writeHeadingBalances(db(), 11, 22, 33, 7);
    const QStringList before = rowsOf(QStringLiteral("ReportDataTable"));
    // The trigger fires per deleted row, so without a scratch row to delete nothing would fail and
    // no exception would come.
    journal(QStringLiteral("2026-06-02"), 1, 2, 5, 999);
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction open, so the
    // heading comes back only if the code under test rolls back.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON OtherPaymentReceipt WHEN old.CompanyID = 999 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(
        ms::accountStatement(db(), 1, acc, ms::Feed, 1, QStringLiteral("rama"), QDate(2026, 4, 1), QDate(2026, 12, 19)),
        DbError);
    EXPECT_EQ(rowsOf(QStringLiteral("ReportDataTable")), before);
    EXPECT_THROW(ms::aggregateStatement(db(), 1, acc, 1, QStringLiteral("rama"), QDate(2026, 12, 19),
                                        runtime().gYearFrom, runtime().gAccountType),
                 DbError);
    EXPECT_EQ(rowsOf(QStringLiteral("ReportDataTable")), before);
    // A transaction left open would swallow the writes that follow it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(MemberReportsTest, TheMemberListHoldsTheChosenMembers)
{
    add(1, QStringLiteral("a"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
    add(2, QStringLiteral("b"), QStringLiteral("vaaDI"), QStringLiteral("daonhI"));
    add(3, QStringLiteral("c"), QStringLiteral("gaava"), QStringLiteral("mhOsa"));
    using C = memberlist::Criterion;
    struct Case {
        C criterion;
        QString area;
        QString animal;
        int company;
        QStringList rows; // criterion value|number
    };
    // An empty area lists every centre, sorted by centre and then by number, while an unknown one
    // lists nobody. Milk without an animal, no criterion and company 0 each give an empty list.
    const Case cases[] = {
        {C::Complete,
         {},
         {},
         1,
         {QStringLiteral("Complete|1"), QStringLiteral("Complete|2"), QStringLiteral("Complete|3")}},
        {C::Area, QStringLiteral(" gaava "), {}, 1, {QStringLiteral("gaava|1"), QStringLiteral("gaava|3")}},
        {C::Area, {}, {}, 1, {QStringLiteral("gaava|1"), QStringLiteral("gaava|3"), QStringLiteral("vaaDI|2")}},
        {C::Area, QStringLiteral("naahI"), {}, 1, {}},
        {C::Milk, {}, QStringLiteral("daonhI"), 1, {QStringLiteral("daonhI|2")}},
        {C::Milk, {}, {}, 1, {}},
        {C::None, {}, {}, 1, {}},
        {C::Complete, {}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        // The list is stored in the database and read back by reportData, so each fill has to
        // replace the rows of the case before.
        memberlist::fillMembersList(db(), c.company, c.criterion, c.area, c.animal);
        tables.clear();
        print(memberlist::kReport, memberlist::reportData(db(), QStringLiteral("saMsqaa")));
        ASSERT_EQ(tables.size(), 1);
        QStringList got;
        const auto& table = tables.first();
        // Skips the heading row and the total row. Of those between, the ones with five cells are
        // the member rows.
        for (int i = 1; i + 1 < table.size(); ++i)
            if (table[i].size() == 5)
                got.append(table[i][0] + QLatin1Char('|') + table[i][1]);
        EXPECT_EQ(got, c.rows) << c.area.toStdString() << c.animal.toStdString() << int(c.criterion);
        // The last cell of the table is the number of members, so an empty list must still print a
        // total row with 0.
        EXPECT_EQ(table.last().last(), QString::number(c.rows.size()));
    }
}

// The criterion column: the English "Complete" in the system font, a stored centre in the display font.
TEST_F(MemberReportsTest, TheMemberListDrawsEachCriterionInItsFont)
{
    add(1, QStringLiteral("a"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
    using C = memberlist::Criterion;
    const struct {
        C criterion;
        bool marathi;
    } cases[] = {{C::Complete, false}, {C::Area, true}};
    for (const auto& c : cases) {
        memberlist::fillMembersList(db(), 1, c.criterion, {}, {});
        // The renderer owns the document, so it has to stay alive while the table and the cursor
        // are in use.
        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(memberlist::kReport, memberlist::reportData(db(), QStringLiteral("saMsqaa"))).ok);
        QTextTable* table = nullptr;
        // Tables are among the child frames of the root frame. The pointer is null again after
        // each frame that is no table, so the check below catches a document without one.
        for (QTextFrame* f : renderer.document().rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(f)))
                break;
        ASSERT_NE(table, nullptr);
        // Row 0 is the heading, so this is the criterion cell of the first row under it.
        QTextCursor cursor = table->cellAt(1, 0).firstCursorPosition();
        // charFormat() describes the character before the cursor, and this step puts the cell's
        // first character there.
        cursor.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList().contains(marathiFontFamily()), c.marathi)
            << int(c.criterion);
    }
}

} // namespace

} // namespace kovrel::test
