#include "accounts/AccountBalances.h"

#include "core/Numbers.h"

#include <QSqlRecord>
#include <algorithm>
#include <array>
#include <cmath>

namespace kovrel {

namespace {

const QString kCr = QStringLiteral("CR");
const QString kDr = QStringLiteral("DR");

struct Account {
    bool found = false;
    double opening = 0;
    QString openingSide;
    QString nature;
    double debits = 0;
    double credits = 0;
};

// Which journal rows a balance counts, by date; d1, d2 and lim are bound from the dates and limit.
enum class Rows { All, ThroughD1, ThroughD1BeforeLimit, BeforeD1, D1ToD2, AfterD1ToD2, Count };

// The statement that reads an account's row and group nature with the debits and credits of its
// journal rows. The texts are built once; each is prepared once per connection.
const QString& accountSql(Rows rows)
{
    static const std::array<QString, size_t(Rows::Count)> texts = [] {
        const char* conditions[] = {"",
                                    " AND OPR_Date <= k.d1",
                                    " AND OPR_Date <= k.d1 AND (OPR_Date < k.d1 OR OPR_TransactionID < k.lim)",
                                    " AND OPR_Date < k.d1",
                                    " AND OPR_Date >= k.d1 AND OPR_Date <= k.d2",
                                    " AND OPR_Date > k.d1 AND OPR_Date <= k.d2"};
        std::array<QString, size_t(Rows::Count)> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = QStringLiteral(
                         "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code%1), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = k.code%1), "
                         "a.Ac_Code IS NOT NULL, a.Ac_Op_Bal, a.Ac_Op_CrDr, "
                         "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) "
                         "FROM (SELECT ? AS code, ? AS d1, ? AS d2, ? AS lim) k "
                         "LEFT JOIN AccountMaster a ON a.Ac_Code = k.code LIMIT 1")
                         .arg(QLatin1String(conditions[i]));
        return out;
    }();
    return texts[size_t(rows)];
}

// The statement that reads an account's balance before a period (rows before its first day, or through
// it) and its movement within the period together: the subqueries of accountSql's two statements, so
// the sums are the same, in one read of the account and its group.
const QString& beforeAndMovementSql(bool throughFirst)
{
    static const std::array<QString, 2> texts = [] {
        std::array<QString, 2> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = QStringLiteral(
                         "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code AND "
                         "OPR_Date %1 k.d1), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = k.code AND "
                         "OPR_Date %1 k.d1), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code AND "
                         "OPR_Date >= k.d1 AND OPR_Date <= k.d2), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = k.code AND "
                         "OPR_Date >= k.d1 AND OPR_Date <= k.d2), "
                         "a.Ac_Code IS NOT NULL, a.Ac_Op_Bal, a.Ac_Op_CrDr, "
                         "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) "
                         "FROM (SELECT ? AS code, ? AS d1, ? AS d2) k "
                         "LEFT JOIN AccountMaster a ON a.Ac_Code = k.code LIMIT 1")
                         .arg(i == 0 ? QLatin1String("<") : QLatin1String("<="));
        return out;
    }();
    return texts[throughFirst ? 1 : 0];
}

Account readAccount(Database& db, qint64 code, Rows rows = Rows::All, const QVariant& d1 = {}, const QVariant& d2 = {},
                    const QVariant& lim = {})
{
    const auto r = db.values(accountSql(rows), {code, d1, d2, lim});
    Account a;
    a.debits = r->at(0).toDouble();
    a.credits = r->at(1).toDouble();
    a.found = r->at(2).toBool();
    if (a.found) {
        a.opening = r->at(3).toDouble();
        a.openingSide = r->at(4).toString();
        a.nature = r->at(5).toString();
    }
    return a;
}

void requireDate(const QDate& date)
{
    if (!date.isValid())
        throw DbError("The date given for an account balance is not a valid date.");
}

// Rounded to the paisa, so that a residue of floating-point addition counts as zero; never -0.
double toPaisa(double value)
{
    const double r = numbers::roundHalfAway(value, 2);
    return r == 0 ? 0.0 : r;
}

double signedBalance(const QString& nature, double opening, double debits, double credits)
{
    return nature == kCr ? opening - debits + credits : opening + debits - credits;
}

AccountBalance balanceOf(const QString& nature, double opening, double debits, double credits, double balance)
{
    AccountBalance b;
    b.nature = nature;
    b.opening = opening;
    b.debits = debits;
    b.credits = credits;
    b.balance = toPaisa(balance);
    if (b.balance >= 0)
        b.side = nature;
    else
        b.side = nature == kDr ? kCr : kDr;
    return b;
}

AccountBalance finish(const Account& a, double opening, double debits, double credits, double balance)
{
    AccountBalance b = balanceOf(a.nature, opening, debits, credits, balance);
    b.openingSide = a.openingSide;
    return b;
}

// A sum of amounts in whole paise, give or take the residue of floating-point addition.
bool wholePaise(double value)
{
    const double paise = value * 100.0;
    return std::fabs(paise - std::round(paise)) < 1e-4;
}

// Four-decimal fixed point, a tie to the even digit.
qint64 tenThousandths(double value)
{
    return std::llround(numbers::roundHalfEven(value, 4) * 10000.0);
}

} // namespace

AccountBalance balanceByNature(const QString& nature, double opening, double debits, double credits)
{
    return balanceOf(nature, opening, debits, credits, signedBalance(nature, opening, debits, credits));
}

qint64 accountCodeFromText(const QString& text)
{
    const QString t = text.trimmed();
    const double v = numbers::isNumeric(t) ? numbers::val(t) : std::nan("");
    if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) > 9.0e15)
        throw DbError(("Not an account code: " + t).toStdString());
    return qint64(v);
}

const QString kStoreClosing =
    QStringLiteral("UPDATE AccountMaster SET Ac_Cl_CrDr = ?, Ac_Cl_Bal = ? WHERE Ac_Code = ?");

AccountBalance UpdateAccountClosingBalance(Database& db, qint64 accountCode)
{
    const Account a = readAccount(db, accountCode);
    const AccountBalance b =
        finish(a, a.opening, a.debits, a.credits, signedBalance(a.nature, a.opening, a.debits, a.credits));
    // Side and balance in one statement, so they never disagree.
    db.execute(kStoreClosing, {b.side, b.balance, accountCode});
    return b;
}

QHash<qint64, AccountBalance> UpdateClosingBalances(Database& db, qint64 companyId, const QSet<qint64>& codes)
{
    // The same sums as the one-account statement, each through its side's covering index in the same
    // order, so the totals come out bit for bit the same.
    static const QString read =
        QStringLiteral("SELECT a.Ac_Code, a.Ac_Op_Bal, "
                       "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1), "
                       "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code), "
                       "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code) "
                       "FROM AccountMaster a WHERE a.CompanyID = ? AND a.Ac_Code IN (SELECT value FROM json_each(?)) "
                       "ORDER BY a.rowid");
    // Only the given accounts are summed: the others' journal rows are none of this call's work.
    QStringList list;
    list.reserve(codes.size());
    for (const qint64 code : codes)
        list.append(QString::number(code));
    const QString wanted = QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']');
    QHash<qint64, AccountBalance> out;
    out.reserve(codes.size());
    Transaction t(db);
    QSqlQuery q = db.exec(read, {companyId, wanted});
    while (q.next()) {
        const qint64 code = q.value(0).toLongLong();
        if (!codes.contains(code) || out.contains(code))
            continue;
        const double opening = q.value(1).toDouble();
        const QString nature = q.value(2).toString();
        const double debits = q.value(3).toDouble(), credits = q.value(4).toDouble();
        const AccountBalance b =
            balanceOf(nature, opening, debits, credits, signedBalance(nature, opening, debits, credits));
        db.execute(kStoreClosing, {b.side, b.balance, code});
        out.insert(code, b);
    }
    t.commit();
    return out;
}

void MoveClosingBalances(Database& db, const QHash<qint64, AccountMove>& moves)
{
    // One statement an account: the first row of the code gives the stored balance and the nature
    // the full recompute reads, and every row of the code is stored alike. Counted in whole paise, so
    // the sum is exact and comes out as the journal's sum rounded to the paisa would.
    static const QString move = QStringLiteral(
        "UPDATE AccountMaster SET (Ac_Cl_CrDr, Ac_Cl_Bal) = (SELECT CASE WHEN p >= 0 THEN n WHEN n = 'DR' THEN 'CR' "
        "ELSE 'DR' END, p / 100.0 FROM (SELECT n, CAST(round(COALESCE(b, 0) * 100) AS INTEGER) + CASE WHEN n = 'CR' "
        "THEN ?3 - ?2 ELSE ?2 - ?3 END AS p FROM (SELECT a.Ac_Cl_Bal AS b, (SELECT g.Gr_CrDr FROM GroupMaster g "
        "WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) AS n FROM AccountMaster a WHERE a.Ac_Code = ?1 LIMIT 1))) "
        "WHERE Ac_Code = ?1");
    QList<qint64> codes = moves.keys();
    std::sort(codes.begin(), codes.end());
    // Inside the caller's transaction no savepoint is needed: a failure rolls the whole action back.
    std::optional<Transaction> own;
    if (!db.inTransaction())
        own.emplace(db);
    for (const qint64 code : codes) {
        const AccountMove& m = moves[code];
        if (wholePaise(m.debits) && wholePaise(m.credits)) {
            db.execute(move, {code, qint64(std::llround(m.debits * 100.0)), qint64(std::llround(m.credits * 100.0))});
            continue;
        }
        // The stored balance is rounded to the paisa, so a part of a paisa added to it would round
        // differently from the journal's sum: such an account is worked out from its journal.
        const Account a = readAccount(db, code);
        if (!a.found)
            continue;
        const AccountBalance b = balanceOf(a.nature, a.opening, a.debits, a.credits,
                                           signedBalance(a.nature, a.opening, a.debits, a.credits));
        db.execute(kStoreClosing, {b.side, b.balance, code});
    }
    if (own)
        own->commit();
}

AccountBalance AccountBalanceAsOf(Database& db, qint64 accountCode, const QDate& asOf,
                                  std::optional<qint64> voucherLimit)
{
    requireDate(asOf);
    const Account a = voucherLimit ? readAccount(db, accountCode, Rows::ThroughD1BeforeLimit, asOf, {}, *voucherLimit)
                                   : readAccount(db, accountCode, Rows::ThroughD1, asOf);
    const double debits = a.debits, credits = a.credits;

    return finish(a, a.opening, debits, credits, signedBalance(a.nature, a.opening, debits, credits));
}

namespace {

// The balance brought forward from the account's opening and the rows before the date, in fixed point.
AccountBalance broughtForward(const Account& a)
{
    const double debits = a.debits, credits = a.credits;
    const qint64 o = tenThousandths(a.opening);
    const qint64 d = tenThousandths(debits);
    const qint64 c = tenThousandths(credits);
    const qint64 balance = a.nature == kCr ? o - d + c : o + d - c;
    AccountBalance b = finish(a, a.opening, debits, credits, double(balance) / 10000.0);
    b.exact = double(balance) / 10000.0;
    return b;
}

AccountBalance movementOf(const Account& a)
{
    return finish(a, 0, a.debits, a.credits, signedBalance(a.nature, 0, a.debits, a.credits));
}

} // namespace

AccountBalance AccountBalanceBefore(Database& db, qint64 accountCode, const QDate& date, const QString& kind)
{
    requireDate(date);
    const bool throughDate = kind.trimmed() == u"Thev";
    return broughtForward(readAccount(db, accountCode, throughDate ? Rows::ThroughD1 : Rows::BeforeD1, date));
}

BalanceAndMovement AccountBalanceBeforeAndMovement(Database& db, qint64 accountCode, const QDate& first,
                                                   const QDate& last, const QString& kind)
{
    requireDate(first);
    requireDate(last);
    const bool throughDate = kind.trimmed() == u"Thev";
    const auto r = db.values(beforeAndMovementSql(throughDate), {accountCode, first, last});
    Account before;
    before.found = r->at(4).toBool();
    if (before.found) {
        before.opening = r->at(5).toDouble();
        before.openingSide = r->at(6).toString();
        before.nature = r->at(7).toString();
    }
    Account moved = before;
    before.debits = r->at(0).toDouble();
    before.credits = r->at(1).toDouble();
    moved.debits = r->at(2).toDouble();
    moved.credits = r->at(3).toDouble();
    return {broughtForward(before), movementOf(moved)};
}

AccountBalance AccountMovement(Database& db, qint64 accountCode, const QDate& first, const QDate& last)
{
    requireDate(first);
    requireDate(last);
    return movementOf(readAccount(db, accountCode, Rows::D1ToD2, first, last));
}

AccountBalance AccountMovementAfter(Database& db, qint64 accountCode, const QDate& after, const QDate& last)
{
    requireDate(after);
    requireDate(last);
    const Account a = readAccount(db, accountCode, Rows::AfterD1ToD2, after, last);
    const double debits = a.debits, credits = a.credits;
    return finish(a, 0, debits, credits, signedBalance(a.nature, 0, debits, credits));
}

} // namespace kovrel
