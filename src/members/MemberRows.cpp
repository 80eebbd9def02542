/*
 * Writes single groups of columns on member and customer rows for the areas that work the figures
 * out. Some functions store the figures as given; UpdateMemberBalance and moveMemberAdvance read
 * the stored ones first and apply a difference, so calling them twice counts twice. Only
 * CreateMemberAccounts opens a transaction here. A caller that needs several of the other writes
 * to stand or fall together has to hold one itself.
 */
#include "members/MemberRows.h"

#include "accounts/MemberAccounts.h"
#include "core/Numbers.h"

namespace kovrel::members {

namespace {

// The member column's update that keeps an account's code; none for grocery credit.
struct Link {
    QString update;
};

// Points into a static table, so the result stays valid after the call. Null means that the kind
// has no column on the member's row; it is not treated as an error.
const Link* linkOf(const QString& kind)
{
    static const Link links[] = {
        {QStringLiteral("UPDATE MembersMaster SET AccThevNo = ? WHERE MemberNo = ?")},
        {QStringLiteral("UPDATE MembersMaster SET AccDudhPurchaseNo = ? WHERE MemberNo = ?")},
        {QStringLiteral("UPDATE MembersMaster SET AccAdvanceNo = ? WHERE MemberNo = ?")},
        {QStringLiteral("UPDATE MembersMaster SET AccKhadyaSaleNo = ? WHERE MemberNo = ?")},
        {QStringLiteral("UPDATE MembersMaster SET AccDudhSaleNo = ? WHERE MemberNo = ?")},
    };
    if (kind == u"Thev")
        return &links[0];
    if (kind == u"DudhPurchase")
        return &links[1];
    if (kind == u"Advance")
        return &links[2];
    if (kind == u"KhadyaSale")
        return &links[3];
    if (kind == u"DudhSale")
        return &links[4];
    return nullptr;
}

} // namespace

// Both animals are written at once, so a caller that changes one must pass the stored litres of
// the other as well.
void setClosingLits(Database& db, int companyId, qint64 memberNo, double cow, double buff)
{
    db.execute(QStringLiteral("UPDATE MembersMaster SET CowClosingLits = ?, BuffClosingLits = ? WHERE CompanyId = ? "
                              "AND MemberNo = ?"),
               {cow, buff, companyId, memberNo});
}

// The detour through text removes the tail that single precision leaves when widened to double.
// 0.1 + 0.2 in single precision widens to about 0.300000012; its seven-digit text is 0.3, which
// reads back as plain 0.3.
double closingLitres(double opening, double poured)
{
    const float total = numbers::toSingle(opening) + numbers::toSingle(poured);
    return numbers::val(numbers::sevenDigitText(total));
}

// The figures replace the stored ones and are not added to them, so the caller passes final
// totals.
void setOlderPaymentFigures(Database& db, int companyId, qint64 memberNo, double closingBalance, double cowThev,
                            double buffThev, double closingUchal)
{
    db.execute(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = ?, CowClosingThev = ?, BuffClosingThev = ?, "
                              "ClosingUchal = ? WHERE CompanyId = ? AND MemberNo = ?"),
               {closingBalance, cowThev, buffThev, closingUchal, companyId, memberNo});
}

void UpdateMemberBalance(Database& db, int companyId, qint64 memberNo, double amount)
{
    const auto r = db.record(
        QStringLiteral(
            "SELECT ClosingBalance FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? ORDER BY rowid LIMIT 1"),
        {companyId, memberNo});
    // A missing member ends the call quietly, so the caller gets no sign that the amount went
    // nowhere.
    if (!r)
        return;
    // A null balance reads as 0. The result keeps its sign beside the side letter: 50 with an
    // amount of -80 is stored as -30 and "D", and an exact 0 is "D" too.
    const double balance = r->value(0).toDouble() + amount;
    db.execute(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = ?, ClosingDorC = ? WHERE CompanyId = ? AND "
                              "MemberNo = ?"),
               {balance, balance > 0 ? QStringLiteral("C") : QStringLiteral("D"), companyId, memberNo});
}

void moveMemberAdvance(Database& db, int companyId, qint64 memberNo, double amount)
{
    const auto r =
        db.record(QStringLiteral("SELECT ClosingBalance, ClosingUchal FROM MembersMaster WHERE CompanyId = ? "
                                 "AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                  {companyId, memberNo});
    if (!r)
        return;
    // Rounding before and after the sum keeps binary residue from building up over many advances.
    const auto paisa = [](double v) { return numbers::roundHalfAway(v, 2); };
    // With a balance of 500, an advance of 200 outstanding and an amount of 150, the balance
    // becomes 350 and the advance 350. An amount of -150 afterwards restores 500 and 200.
    const double balance = paisa(paisa(r->value(0).toDouble()) - amount);
    const double uchal = paisa(paisa(r->value(1).toDouble()) + amount);
    db.execute(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = ?, ClosingUchal = ? WHERE CompanyId = ? AND "
                              "MemberNo = ?"),
               {balance, uchal, companyId, memberNo});
}

// The stored name and the given one are both trimmed, so " Asha" and "Asha" are the same customer.
// Every customer of the company with that name gets the figures.
void setCustomerClosingLits(Database& db, int companyId, const QString& customerName, double cow, double buff)
{
    db.execute(QStringLiteral("UPDATE CustomersMaster SET CowClosingLits = ?, BuffClosingLits = ? WHERE CompanyId = ? "
                              "AND trim(CustomerName) = ?"),
               {cow, buff, companyId, customerName.trimmed()});
}

// The order is a contract with insertMemberRow and its callers, who pass values by position. A
// name inserted in the middle would shift each later value into the wrong column.
const QStringList& memberColumns()
{
    static const QStringList columns = {QStringLiteral("CompanyId"),
                                        QStringLiteral("MemberNo"),
                                        QStringLiteral("MemberName"),
                                        QStringLiteral("AccountId"),
                                        QStringLiteral("Address"),
                                        QStringLiteral("City"),
                                        QStringLiteral("Animal"),
                                        QStringLiteral("PaymentType"),
                                        QStringLiteral("BankName"),
                                        QStringLiteral("BankAccountNo"),
                                        QStringLiteral("OpeningBalance"),
                                        QStringLiteral("OpeningDorC"),
                                        QStringLiteral("ClosingBalance"),
                                        QStringLiteral("ClosingDorC"),
                                        QStringLiteral("CowOpeningThev"),
                                        QStringLiteral("CowClosingThev"),
                                        QStringLiteral("BuffOpeningThev"),
                                        QStringLiteral("BuffClosingThev"),
                                        QStringLiteral("OpeningUchal"),
                                        QStringLiteral("ClosingUchal"),
                                        QStringLiteral("CowOpeningLits"),
                                        QStringLiteral("CowClosingLits"),
                                        QStringLiteral("BuffOpeningLits"),
                                        QStringLiteral("BuffClosingLits"),
                                        QStringLiteral("FixFatCow"),
                                        QStringLiteral("FixSnfCow"),
                                        QStringLiteral("FixFatBuff"),
                                        QStringLiteral("FixSnfBuff"),
                                        QStringLiteral("BranchName"),
                                        QStringLiteral("PayTo"),
                                        QStringLiteral("RTGS"),
                                        QStringLiteral("IFSC"),
                                        QStringLiteral("MemberType"),
                                        QStringLiteral("AccThevNo"),
                                        QStringLiteral("AccDudhPurchaseNo"),
                                        QStringLiteral("AccAdvanceNo"),
                                        QStringLiteral("AccKhadyaSaleNo"),
                                        QStringLiteral("AccDudhSaleNo"),
                                        QStringLiteral("FixTransport")};
    return columns;
}

// Three values, for instance, give the columns CompanyId, MemberNo, MemberName and the marks ?, ?,
// ?. The list must hold 1 to 39 values: beyond 39 there are more marks than names and the
// statement fails.
void insertMemberRow(Database& db, const QVariantList& columns)
{
    const QStringList named = memberColumns().mid(0, columns.size());
    const QStringList marks(columns.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO MembersMaster (%1) VALUES (%2)")
                   .arg(named.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               columns);
}

// Touches the link alone; the account itself is neither created nor checked here.
void setMilkSaleAccount(Database& db, int companyId, qint64 memberNo, qint64 code)
{
    db.execute(QStringLiteral("UPDATE MembersMaster SET AccDudhSaleNo = ? WHERE CompanyId = ? AND MemberNo = ?"),
               {code, companyId, memberNo});
}

qint64 CreateMemberAccounts(Database& db, int companyId, const QString& accountName, const QString& kind,
                            qint64 memberNo)
{
    Transaction t(db);
    // The account comes first because its code is known only once it has been created. The link is
    // then written before the commit, so no account is kept whose member row lacks its code.
    const qint64 code = createMemberAccount(db, companyId, accountName, kind, memberNo);
    const Link* link = linkOf(kind);
    // Grocery credit has no column on the member's row, so for that kind the returned code is all
    // the caller gets from here.
    if (link)
        db.execute(link->update, {code, memberNo});
    t.commit();
    return code;
}

} // namespace kovrel::members
