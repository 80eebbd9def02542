/*
 * Keeps the advance vouchers given to members as a header, its type lines and the member's running
 * advance, and changes the three together in one transaction. A new voucher adds its total to the
 * advance and a deletion takes it off again. A change reverses the stored amount before it applies
 * the new one. The header amount is computed from the lines each time, so header and advance move
 * by the same figure. The remaining functions offer the types, member names and next number from
 * which a voucher is made up.
 */
#include "advances/OlderVouchers.h"

#include "core/Numbers.h"
#include "members/MemberRows.h"
#include "platform/db/Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace kovrel::advances {

namespace {

double paisa(double v)
{
    return numbers::roundHalfAway(v, 2);
}

// What a voucher did to a member's advance as the tables now hold it; deleting and changing need
// this to undo it.
struct Stored {
    double amount = 0;
    qint64 memberNo = 0;
    QString memberName;
};

// The member a stored voucher was written for: its first line's, else the company's member of its header name.
qint64 memberOfVoucher(Database& db, int companyId, const QDate& date, int voucherNo, const QString& name)
{
    // A null covers both a voucher without lines and a first line without a member number; either
    // falls through to the name.
    const QVariant line = db.scalar(QStringLiteral("SELECT MemberNo FROM TransactionsDetails WHERE CompanyId = ? AND "
                                                   "TranDate = ? AND TranId = ? ORDER BY rowid LIMIT 1"),
                                    {companyId, date, voucherNo});
    if (!line.isNull())
        return line.toLongLong();
    // When no member has the name either, the empty result reads as member number 0.
    return db
        .scalar(QStringLiteral("SELECT MemberNo FROM MembersMaster WHERE CompanyId = ? AND trim(MemberName) = ? "
                               "ORDER BY MemberNo LIMIT 1"),
                {companyId, name.trimmed()})
        .toLongLong();
}

// No header means no voucher, even if lines with that number exist. The member is looked up
// through the lines, so this must run before they are deleted.
std::optional<Stored> stored(Database& db, int companyId, const QDate& date, int voucherNo)
{
    const auto r =
        db.record(QStringLiteral("SELECT Amount, DAccountName FROM TransactionsMaster WHERE CompanyId = ? AND "
                                 "TranDate = ? AND TranId = ? ORDER BY rowid LIMIT 1"),
                  {companyId, date, voucherNo});
    if (!r)
        return std::nullopt;
    Stored s;
    s.amount = paisa(r->value(0).toDouble());
    s.memberName = r->value(1).toString().trimmed();
    s.memberNo = memberOfVoucher(db, companyId, date, voucherNo, s.memberName);
    return s;
}

// The voucher's lines, under its company, date, number and member.
void insertLines(Database& db, int companyId, const AdvanceVoucher& v)
{
    // Line amounts are stored as entered; only the header total is rounded. A voucher without
    // lines inserts nothing here.
    for (const VoucherLine& l : v.lines.lines())
        db.execute(
            QStringLiteral("INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                           "Amount) VALUES (?, ?, ?, ?, ?, ?)"),
            {companyId, v.date, v.voucherNo, v.memberNo, l.advanceType, l.amount});
}

// Opens no transaction of its own; both callers run it inside theirs, so the lines never go
// without the matching header and advance changes.
void deleteLines(Database& db, int companyId, const QDate& date, int voucherNo)
{
    db.execute(QStringLiteral("DELETE FROM TransactionsDetails WHERE CompanyId = ? AND TranDate = ? AND TranId = ?"),
               {companyId, date, voucherNo});
}

} // namespace

bool creditSalesAreAdvances(Database& db)
{
    // An absent settings row or an empty value reads as an empty text and so gives false.
    return db.scalar(QStringLiteral("SELECT UchalEntry FROM AutoSettings ORDER BY rowid LIMIT 1"))
               .toString()
               .trimmed() == QLatin1String("Sales");
}

QStringList FillAdvanceTypes(Database& db)
{
    if (creditSalesAreAdvances(db))
        return {kAdvanceMark};
    return {kAdvanceMark, QStringLiteral("KaV"), QStringLiteral("ikraNaa maalaÀroSana"), QStringLiteral("[tr")};
}

// The query selects a constant, so the result is valid exactly when a row matched.
bool isAdvanceType(Database& db, const QString& type)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM UchalTypes WHERE trim(UchalType) = ? LIMIT 1"), {type.trimmed()})
        .isValid();
}

QList<VoucherMember> voucherMembers(Database& db, int companyId)
{
    QList<VoucherMember> list;
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, MemberName FROM MembersMaster WHERE CompanyId = ? ORDER BY "
                                         "MemberName, MemberNo"),
                          {companyId});
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString()});
    return list;
}

// A member whose stored name is null gives an empty text, while an unknown number gives no value;
// callers can tell the two apart.
std::optional<QString> memberNameOf(Database& db, int companyId, qint64 memberNo)
{
    const auto r = db.record(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {companyId, memberNo});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

std::optional<qint64> memberNoOf(Database& db, int companyId, const QString& name)
{
    const QVariant no = db.scalar(QStringLiteral("SELECT MemberNo FROM MembersMaster WHERE CompanyId = ? AND "
                                                 "trim(MemberName) = ? ORDER BY rowid LIMIT 1"),
                                  {companyId, name.trimmed()});
    if (!no.isValid())
        return std::nullopt;
    return no.toLongLong();
}

// Numbering starts again for each date: with 7 as the day's largest the next is 8, and a day
// without vouchers gives 0 + 1 = 1.
int nextVoucherNo(Database& db, int companyId, const QDate& date)
{
    const qint64 largest =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(TranId), 0) FROM TransactionsMaster WHERE CompanyId = ? AND "
                                 "TranDate = ?"),
                  {companyId, date})
            .toLongLong();
    // Numbers are 32-bit.
    return int(std::clamp<qint64>(largest + 1, 1, std::numeric_limits<int>::max()));
}

// Sets the amount and does not add to it: 100 and then 40 put under the same type leave 40. The
// line keeps its place, and a type put in this way never gets a second line.
void WorkingLines::put(const QString& advanceType, double amount)
{
    for (VoucherLine& l : m_lines)
        if (l.advanceType == advanceType) {
            l.amount = amount;
            return;
        }
    m_lines.append({advanceType, amount});
}

// No value means the type has no line, which differs from a line with amount 0.
std::optional<double> WorkingLines::amountOf(const QString& advanceType) const
{
    for (const VoucherLine& l : m_lines)
        if (l.advanceType == advanceType)
            return l.amount;
    return std::nullopt;
}

// Sums first and rounds once: two lines of 10.004 give 20.008 and so 20.01, where rounding each
// line first would give 20.00.
double TotalVoucherLines(const WorkingLines& lines)
{
    double sum = 0;
    for (const VoucherLine& l : lines.lines())
        sum += l.amount;
    return paisa(sum);
}

// A number of 0 or less is refused before anything is opened or written. After that the header,
// the lines and the member's advance are committed together, the advance rising by the amount
// stored in the header.
VoucherOutcome SaveAdvanceGiven(Database& db, int companyId, const AdvanceVoucher& v)
{
    if (v.voucherNo <= 0)
        return VoucherOutcome::NumberNotValid;
    Transaction t(db);
    const double amount = TotalVoucherLines(v.lines);
    db.execute(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, DAccountName, "
                              "CAccountName, Amount, BillNo, Narration) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {companyId, v.date, v.voucherNo, kPaymentType, v.memberName, kCashAccount, amount, kAdvanceMark,
                kAdvanceGivenNarration});
    insertLines(db, companyId, v);
    members::moveMemberAdvance(db, companyId, v.memberNo, amount);
    t.commit();
    return VoucherOutcome::Done;
}

VoucherOutcome DeleteAdvanceGiven(Database& db, int companyId, const QDate& date, int voucherNo)
{
    Transaction t(db);
    // Read before the deletes, because afterwards neither the amount nor the member to reverse
    // could be found.
    const auto s = stored(db, companyId, date, voucherNo);
    if (!s)
        return VoucherOutcome::NotFound;
    db.execute(QStringLiteral("DELETE FROM TransactionsMaster WHERE CompanyId = ? AND TranDate = ? AND TranId = ?"),
               {companyId, date, voucherNo});
    deleteLines(db, companyId, date, voucherNo);
    members::moveMemberAdvance(db, companyId, s->memberNo, -s->amount);
    t.commit();
    return VoucherOutcome::Done;
}

// Company, date and number are the key and stay as they are, as do the header's bill mark and
// narration. If a stored 500 for member 12 becomes 300 for member 15, member 12 moves by -500 and
// member 15 by +300; with the same member on both sides the net move is -200.
VoucherOutcome ModifyAdvanceGiven(Database& db, int companyId, const AdvanceVoucher& v)
{
    Transaction t(db);
    const auto s = stored(db, companyId, v.date, v.voucherNo);
    if (!s)
        return VoucherOutcome::NotFound;
    const double amount = TotalVoucherLines(v.lines);
    db.execute(QStringLiteral("UPDATE TransactionsMaster SET TranType = ?, DAccountName = ?, CAccountName = ?, "
                              "Amount = ? WHERE CompanyId = ? AND TranDate = ? AND TranId = ?"),
               {kPaymentType, v.memberName, kCashAccount, amount, companyId, v.date, v.voucherNo});
    // The lines are replaced as a whole, so a type dropped from the voucher leaves no old line
    // behind.
    deleteLines(db, companyId, v.date, v.voucherNo);
    insertLines(db, companyId, v);
    // Uses the member and amount read before the update, since the voucher may now name another
    // member.
    members::moveMemberAdvance(db, companyId, s->memberNo, -s->amount);
    members::moveMemberAdvance(db, companyId, v.memberNo, amount);
    t.commit();
    return VoucherOutcome::Done;
}

// The total is the header's stored amount and is not summed again from the lines. The lines come
// back in rowid order, and a voucher without any loads with an empty list.
std::optional<AdvanceVoucher> LoadAdvanceGiven(Database& db, int companyId, const QDate& date, int voucherNo)
{
    const auto s = stored(db, companyId, date, voucherNo);
    if (!s)
        return std::nullopt;
    AdvanceVoucher v{date, voucherNo, s->memberNo, s->memberName, s->amount, {}};
    QList<VoucherLine> lines;
    QSqlQuery q = db.exec(QStringLiteral("SELECT AdvanceType, Amount FROM TransactionsDetails WHERE CompanyId = ? AND "
                                         "TranDate = ? AND TranId = ? ORDER BY rowid"),
                          {companyId, date, voucherNo});
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toDouble()});
    v.lines.assign(std::move(lines));
    return v;
}

} // namespace kovrel::advances
