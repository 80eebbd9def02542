/*
 * Turns milk pourings or payment records into bonus rows per member and lets a single member's row
 * be read, recalculated and saved afterwards. checkRange turns the typed inputs into a Range, and
 * each run then works inside one transaction: it empties its result table, sums the litres in
 * grouped queries, inserts the priced rows and commits last. BonusPayments is shared state: the
 * member, pouring and payment runs replace its content for every company, while the deposit and
 * fat-band runs have tables of their own. The editor functions work on the rows a run left there,
 * so a later run into BonusPayments discards what saveEditorRow stored.
 */
#include "bonus/BonusRuns.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "members/MemberLookup.h"

#include <QHash>
#include <QSqlQuery>

namespace kovrel::bonus {

namespace {

// SUM over a CASE without ELSE gives NULL when no row matches, as for the buffalo litres of a
// member who brought only cow milk. Such a NULL counts as 0 here, as does an unset rate or an
// unfilled column.
double orZero(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

struct Member {
    qint64 no = 0;
    QString name;
};

// The order of this list decides the serial numbers of the runs, which count up while walking it.
// Both ends of the range are included, and members without any milk are in the list too, so they
// also get their turn in a run.
QList<Member> membersOf(Database& db, int companyId, const Range& r)
{
    QList<Member> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, MemberName FROM MembersMaster WHERE CompanyId = ? AND "
                                         "MemberNo BETWEEN ? AND ? ORDER BY MemberNo"),
                          {companyId, r.fromNo, r.toNo});
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// Cow and buffalo litres of each member's pourings of the period, any company.
struct Litres {
    double cow = 0;
    double buff = 0;
};
// One grouped query serves the whole run instead of one query per member. A member without
// pourings in the period has no entry, so callers read with value(), which then gives a Litres of
// zeros.
QHash<qint64, Litres> pouredLitres(Database& db, const Range& r)
{
    QHash<qint64, Litres> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, SUM(CASE WHEN Animal = ? THEN Liters END), "
                                         "SUM(CASE WHEN Animal = ? THEN Liters END) FROM MilkCollections "
                                         "WHERE MemberNo BETWEEN ? AND ? AND CollectionDate BETWEEN ? AND ? "
                                         "GROUP BY MemberNo"),
                          {words::kCow, words::kBuffalo, r.fromNo, r.toNo, r.from, r.to});
    while (q.next())
        out.insert(q.value(0).toLongLong(), {orZero(q.value(1)), orZero(q.value(2))});
    return out;
}

} // namespace

// Has no transaction of its own. The runs that fill BonusPayments empty it again themselves, so
// they do not depend on this having been called.
void clearBonusRows(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM BonusPayments"));
}

// With several settings rows for the company the one with the lowest rowid counts. A missing row
// and a NULL rate both end as 0, which callers cannot tell apart.
std::pair<double, double> storedBonusRates(Database& db, int companyId)
{
    const auto v = db.values(QStringLiteral("SELECT CowBonusRate, BuffBonusRate FROM AutoSettings WHERE CompanyId = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {companyId});
    if (!v)
        return {0, 0};
    return {orZero(v->at(0)), orZero(v->at(1))};
}

qint64 largestMemberNo(Database& db)
{
    return members::largestMemberNo(db, members::Company::Any()).value_or(1);
}

// An empty milk type gives neither a range nor a message, the same answer as a blank date. The
// type is only tested for being filled in; it is not compared with the stored words and does not
// travel in the Range, so the caller has to put it into the run itself.
RangeCheck checkRange(const QString& fromText, const QString& toText, const QString& fromNoText,
                      const QString& toNoText, const QString& milkType)
{
    if (milkType.isEmpty())
        return {};
    return checkRange(fromText, toText, fromNoText, toNoText);
}

// The result has three forms: a range, a message, or neither. Callers should test for the range
// first, since an empty message alone does not mean the input was accepted.
RangeCheck checkRange(const QString& fromText, const QString& toText, const QString& fromNoText,
                      const QString& toNoText)
{
    RangeCheck out;
    // Tested before any parsing, so that a form still being filled in ends quietly instead of with
    // the invalid-date message.
    if (fromText.trimmed() == kBlankDate || toText.trimmed() == kBlankDate || fromNoText.trimmed().isEmpty() ||
        toNoText.trimmed().isEmpty())
        return out;
    Range r;
    r.from = dates::parseDateText(fromText);
    r.to = dates::parseDateText(toText);
    if (!r.from.isValid() || !r.to.isValid()) {
        // Only one date is named. If both are invalid it is the first one, since toText is chosen
        // only when r.from is valid.
        out.message = QStringLiteral("Please enter valid Date") + (r.from.isValid() ? toText : fromText);
        return out;
    }
    // The numbers stay doubles until the limits are checked, because converting a double outside
    // the range of qint64 is undefined in C++. Moving the casts further down above this test would
    // lose that protection.
    const double from = numbers::val(fromNoText);
    const double to = numbers::val(toNoText);
    if (from > double(numbers::kLargestCode) || to > double(numbers::kLargestCode) || from < 0 || to < 0) {
        out.message = numbers::codeLimitMessage("A member number");
        return out;
    }
    // The cast drops any fraction, so 12.7 becomes 12. The order is compared after that: 12.7 to
    // 12.3 passes as the single member 12.
    r.fromNo = qint64(from);
    r.toNo = qint64(to);
    if (r.fromNo > r.toNo) {
        out.message = QStringLiteral("The first member number is above the last one.");
        return out;
    }
    out.range = r;
    return out;
}

// The milk type is stored in every row but does not narrow the litres. The advance is kept in its
// own column and is not taken off TotalBonus; that subtraction happens in editorTotals. The return
// value equals the last serial number, 0 when the range holds no members.
int runByMember(Database& db, const MemberRun& run, const ProgressFn& progress)
{
    const Range& r = run.range;
    Transaction t(db);
    // Runs inside the transaction, so the old rows go and the new ones arrive with the same
    // commit.
    db.execute(QStringLiteral("DELETE FROM BonusPayments"));
    const QList<Member> members = membersOf(db, run.companyId, r);
    const QHash<qint64, Litres> litres = pouredLitres(db, r);
    // Advances paid by the member's name, received by number; a receipt of the first day counts as a
    // payment of that day does.
    QHash<QString, double> paid;
    // The two maps have different keys because TransactionsMaster is grouped by account name and
    // AdvanceReceipt by member number. They meet per member in the loop below.
    QHash<qint64, double> received;
    if (run.advance) {
        QSqlQuery p = db.exec(QStringLiteral("SELECT DAccountName, SUM(Amount) FROM TransactionsMaster WHERE "
                                             "CompanyId = ? AND TranDate BETWEEN ? AND ? AND Narration = ? "
                                             "GROUP BY DAccountName"),
                              {run.companyId, r.from, r.to, words::kAdvancePaid});
        while (p.next())
            paid.insert(p.value(0).toString(), orZero(p.value(1)));
        QSqlQuery g =
            db.exec(QStringLiteral("SELECT MemberNo, SUM(Amount) FROM AdvanceReceipt WHERE CompanyId = ? "
                                   "AND MemberNo BETWEEN ? AND ? AND TranDate BETWEEN ? AND ? GROUP BY MemberNo"),
                    {run.companyId, r.fromNo, r.toNo, r.from, r.to});
        while (g.next())
            received.insert(g.value(0).toLongLong(), orZero(g.value(1)));
    }
    const QString insert = QStringLiteral(
        "INSERT INTO BonusPayments (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, CowBonusRate, "
        "BuffBonusRate, SerialNo, MemberNo, MemberName, CurrentCowLiters, CurrentBuffLiters, TotalCowLiters, "
        "TotalBuffLiters, TotalCowBonus, TotalBuffBonus, TotalBonus, Advance) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int serial = 0;
    for (const Member& m : members) {
        // Gives zeros for a member without pourings, who therefore still gets a row with a bonus
        // of 0.
        const Litres l = litres.value(m.no);
        const double cow = l.cow;
        const double buff = l.buff;
        // The name has to equal DAccountName exactly as stored, otherwise the paid side counts as
        // 0. With 500 paid and 200 received the advance is 300; with only the 200 received it is
        // -200.
        const double advance = run.advance ? paid.value(m.name) - received.value(m.no) : 0.0;
        const double cowBonus = cow * run.cowRate;
        const double buffBonus = buff * run.buffRate;
        const double total = cowBonus + buffBonus;
        ++serial;
        // The litres are bound twice, as current and as total litres, because a run knows no
        // previous litres. The totals start to differ once the editor adds previous litres and
        // saves. The values must keep the order of the column list above.
        db.execute(insert, {run.companyId, r.from, r.to, r.fromNo, r.toNo, run.milkType, run.cowRate, run.buffRate,
                            serial, m.no, m.name, cow, buff, cow, buff, cowBonus, buffBonus, total, advance});
        // Called after the member's insert but before the commit, so the rows reported here are
        // not yet committed.
        if (progress)
            progress({serial, m.no, m.name, cow, buff, cowBonus, buffBonus, total});
    }
    t.commit();
    return serial;
}

// The rate texts price the period totals, while the rates in run price the account rows, so
// callers should pass the same rates in both forms. The returned totals are the same figures that
// are written into the rows.
PeriodTotals runByPouring(Database& db, const MemberRun& run, const QString& cowRateText, const QString& buffRateText)
{
    const Range& r = run.range;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM BonusPayments"));
    // The final copy takes everything in this table, so rows left from an earlier run would end up
    // in BonusPayments again.
    db.execute(QStringLiteral("DELETE FROM BonusPaymentsTemp"));

    // One account per member number and animal of the selected pourings, ascending number, cow first; its name
    // is that of its first pouring in date order.
    struct Account {
        qint64 no = 0;
        QString animal;
        QString name;
        double litres = 0;
    };
    QList<Account> accounts;
    // The milk type decides which animals get account rows. The period totals further down do not
    // look at it.
    const bool both = run.milkType == words::kBoth;
    const QString cow = both || run.milkType == words::kCow ? words::kCow : QString();
    const QString buffalo = both || run.milkType == words::kBuffalo ? words::kBuffalo : QString();
    // The inner query sums the litres and the subquery picks the name, with rowid deciding between
    // pourings of the same day. As the subquery also matches the animal, a member's cow and
    // buffalo rows can carry different names. The placeholders are positional, so the dates of the
    // subquery are bound before the range of the inner query. The last sort term is 0 for cow and
    // 1 for buffalo, which puts cow first.
    QSqlQuery q = db.exec(QStringLiteral("SELECT g.MemberNo, g.Animal, (SELECT c.MemberName FROM MilkCollections c "
                                         "WHERE c.MemberNo = g.MemberNo AND c.CollectionDate BETWEEN ? AND ? AND "
                                         "c.Animal = g.Animal ORDER BY c.CollectionDate, c.rowid LIMIT 1), g.Litres "
                                         "FROM (SELECT MemberNo, Animal, SUM(Liters) AS Litres FROM MilkCollections "
                                         "WHERE MemberNo BETWEEN ? AND ? AND CollectionDate BETWEEN ? AND ? "
                                         "AND Animal IN (?, ?) GROUP BY MemberNo, Animal) g "
                                         "ORDER BY g.MemberNo, g.Animal = ?"),
                          {r.from, r.to, r.fromNo, r.toNo, r.from, r.to, cow, buffalo, words::kBuffalo});
    while (q.next())
        accounts.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), orZero(q.value(3))});

    PeriodTotals totals;
    // Without GROUP BY this gives one row even when nothing matches, with NULL sums that become 0.
    // A run for cow milk alone still gets the buffalo litres of the range here.
    const auto sums = db.values(QStringLiteral("SELECT SUM(CASE WHEN Animal = ? THEN Liters END), "
                                               "SUM(CASE WHEN Animal = ? THEN Liters END) FROM MilkCollections "
                                               "WHERE CollectionDate BETWEEN ? AND ? AND MemberNo BETWEEN ? AND ?"),
                                {words::kCow, words::kBuffalo, r.from, r.to, r.fromNo, r.toNo});
    totals.cowLiters = sums ? orZero(sums->at(0)) : 0;
    totals.buffLiters = sums ? orZero(sums->at(1)) : 0;
    totals.cowLitersText = numbers::formatPattern(totals.cowLiters, QStringLiteral("#####0.000"));
    totals.buffLitersText = numbers::formatPattern(totals.buffLiters, QStringLiteral("#####0.000"));
    totals.cowBonusText =
        numbers::formatPattern(numbers::val(cowRateText) * totals.cowLiters, QStringLiteral("#####0.00"));
    totals.buffBonusText =
        numbers::formatPattern(numbers::val(buffRateText) * totals.buffLiters, QStringLiteral("####0.00"));
    // Adds the two formatted amounts rather than the raw products, so the three figures on screen
    // agree: 100.25 and 50.50 give 150.75.
    totals.totalBonusText = numbers::formatPattern(
        numbers::val(totals.cowBonusText) + numbers::val(totals.buffBonusText), QStringLiteral("####0.00"));

    const QString insert = QStringLiteral(
        "INSERT INTO BonusPaymentsTemp (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, CowBonusRate, "
        "BuffBonusRate, SerialNo, AcNo, AccountName, Animal, TotalMilk, BonusCharges, CurrentCowLiters, "
        "CurrentBuffLiters, TotalCowBonus, TotalBuffBonus, TotalBonus) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int serial = 0;
    for (const Account& a : accounts) {
        ++serial;
        // The query lets through only the two animal words, so whatever is not cow here is
        // buffalo.
        const double rate = a.animal == words::kCow ? run.cowRate : run.buffRate;
        // Only TotalMilk and BonusCharges belong to the account; the litres and bonus columns
        // after them repeat the period totals in each row. Adding up TotalBonus over the rows
        // would count the period once per account. Number and name go into AcNo and AccountName,
        // where runByMember fills MemberNo and MemberName.
        db.execute(insert, {run.companyId, r.from, r.to, r.fromNo, r.toNo, run.milkType, run.cowRate, run.buffRate,
                            serial, a.no, a.name, a.animal, a.litres, rate * a.litres, totals.cowLiters,
                            totals.buffLiters, numbers::val(totals.cowBonusText), numbers::val(totals.buffBonusText),
                            numbers::val(totals.totalBonusText)});
    }
    // SELECT * matches columns by position, not by name, so the two tables must keep the same
    // columns in the same order. A column added to one has to be added to the other at the same
    // place.
    db.execute(QStringLiteral("INSERT INTO BonusPayments SELECT * FROM BonusPaymentsTemp"));
    t.commit();
    return totals;
}

// Gives nullopt when the member has no bonus row. The runs do not fill the previous litres and
// deposit, so a NULL there reads as 0 until the editor has saved values.
std::optional<EditorRow> editorRow(Database& db, qint64 memberNo)
{
    const auto v = db.values(QStringLiteral("SELECT MemberName, CurrentCowLiters, CurrentBuffLiters, Advance, "
                                            "PreviousCowLiters, PreviousBuffLiters, PreviousThev FROM BonusPayments "
                                            "WHERE MemberNo = ? ORDER BY rowid LIMIT 1"),
                             {memberNo});
    if (!v)
        return std::nullopt;
    EditorRow row;
    row.memberName = v->at(0).toString();
    row.currentCowLiters = orZero(v->at(1));
    row.currentBuffLiters = orZero(v->at(2));
    row.advance = orZero(v->at(3));
    row.previousCowLiters = orZero(v->at(4));
    row.previousBuffLiters = orZero(v->at(5));
    row.previousThev = orZero(v->at(6));
    return row;
}

// Pure calculation without database access. Previous 100.5 and current 20.25 cow litres give
// "120.750"; at a rate of 2 the bonus is 241.50. With an advance of 50 and a previous deposit of
// 10, "201.50" remains.
EditorTotals editorTotals(const EditorRow& row, double cowRate, double buffRate)
{
    EditorTotals t;
    t.totalBuffLiters =
        numbers::formatPattern(row.previousBuffLiters + row.currentBuffLiters, QStringLiteral("######0.000"));
    t.totalCowLiters =
        numbers::formatPattern(row.previousCowLiters + row.currentCowLiters, QStringLiteral("######0.000"));
    // Priced from the formatted litres, not from the raw sum, so the bonus matches the three
    // decimals the user sees.
    t.cowBonus = numbers::roundHalfAway(numbers::val(t.totalCowLiters) * cowRate, 2);
    t.buffBonus = numbers::roundHalfAway(numbers::val(t.totalBuffLiters) * buffRate, 2);
    const double total = t.cowBonus + t.buffBonus;
    t.totalBonus = numbers::formatPattern(total, QStringLiteral("#####0.00"));
    // Starts from the formatted total for the same reason. The advance lowers the amount and the
    // previous deposit raises it; the result is negative when the advance is larger than both
    // together.
    t.remainingBonus = numbers::formatPattern(numbers::val(t.totalBonus) - row.advance + row.previousThev,
                                              QStringLiteral("#####0.00"));
    return t;
}

// Writes the totals as given without recalculating them, so they have to come from editorTotals
// for this same row. The member name and the current litres are not written. If no row has the
// member number, nothing is changed.
void saveEditorRow(Database& db, qint64 memberNo, const EditorRow& row, const EditorTotals& totals)
{
    Transaction t(db);
    // The previous litres pass through a three-decimal format and back, so they are stored with
    // the precision of the total litres. The advance and the previous deposit are stored as they
    // come.
    db.execute(QStringLiteral("UPDATE BonusPayments SET PreviousCowLiters = ?, PreviousBuffLiters = ?, "
                              "TotalCowLiters = ?, TotalBuffLiters = ?, TotalCowBonus = ?, TotalBuffBonus = ?, "
                              "TotalBonus = ?, Advance = ?, RemainingBonus = ?, PreviousThev = ? WHERE MemberNo = ?"),
               {numbers::val(numbers::formatPattern(row.previousCowLiters, QStringLiteral("#####0.000"))),
                numbers::val(numbers::formatPattern(row.previousBuffLiters, QStringLiteral("#####0.000"))),
                numbers::val(totals.totalCowLiters), numbers::val(totals.totalBuffLiters), totals.cowBonus,
                totals.buffBonus, numbers::val(totals.totalBonus), row.advance, numbers::val(totals.remainingBonus),
                row.previousThev, memberNo});
    t.commit();
}

namespace {

// The payment records wholly inside the period, summed per member whatever their animal says.
struct Paid {
    // The first two fields are litres, the other two the deposit amounts deducted for each animal.
    double cow = 0;
    double buff = 0;
    double thevCow = 0;
    double thevBuff = 0;
};
// A record counts in full or not at all. For a period of days 1 to 30, a record of days 21 to 30
// is summed, while one of days 26 to 35 is left out entirely. Members without such a record have
// no entry.
QHash<qint64, Paid> paymentSums(Database& db, const Range& r)
{
    QHash<qint64, Paid> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, SUM(LitersCow), SUM(LitersBuff), SUM(ThevKapatCow), "
                                         "SUM(ThevKapatBuff) FROM MilkPayments WHERE MemberNo BETWEEN ? AND ? AND "
                                         "FromDate >= ? AND ToDate <= ? GROUP BY MemberNo"),
                          {r.fromNo, r.toNo, r.from, r.to});
    while (q.next())
        out.insert(q.value(0).toLongLong(),
                   {orZero(q.value(1)), orZero(q.value(2)), orZero(q.value(3)), orZero(q.value(4))});
    return out;
}

} // namespace

// Works like runByMember, but takes its litres from paymentSums and puts the same stationery
// charge into Advance for every member, including those without litres. The deposit rates in run
// are not used here.
int runByPayments(Database& db, const PaymentRun& run, const ProgressFn& progress)
{
    const Range& r = run.range;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM BonusPayments"));
    const QList<Member> members = membersOf(db, run.companyId, r);
    const QHash<qint64, Paid> sums = paymentSums(db, r);
    const QString insert = QStringLiteral(
        "INSERT INTO BonusPayments (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, CowBonusRate, "
        "BuffBonusRate, SerialNo, MemberNo, MemberName, CurrentCowLiters, CurrentBuffLiters, TotalCowLiters, "
        "TotalBuffLiters, TotalCowBonus, TotalBuffBonus, TotalBonus, Advance) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int serial = 0;
    for (const Member& m : members) {
        const Paid p = sums.value(m.no);
        const double cow = p.cow;
        const double buff = p.buff;
        const double cowBonus = cow * run.cowRate;
        const double buffBonus = buff * run.buffRate;
        const double total = buffBonus + cowBonus;
        ++serial;
        db.execute(insert, {run.companyId, r.from, r.to, r.fromNo, r.toNo, run.milkType, run.cowRate, run.buffRate,
                            serial, m.no, m.name, cow, buff, cow, buff, cowBonus, buffBonus, total, run.stationery});
        if (progress)
            progress({serial, m.no, m.name, cow, buff, cowBonus, buffBonus, total});
    }
    t.commit();
    return serial;
}

// Uses the same members and payment sums as runByPayments but leaves BonusPayments untouched. The
// milk type in run is not used.
int runWithDepositRefund(Database& db, const PaymentRun& run, const ProgressFn& progress)
{
    const Range& r = run.range;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM ThevAndBonusPayments"));
    const QList<Member> members = membersOf(db, run.companyId, r);
    const QHash<qint64, Paid> sums = paymentSums(db, r);
    const QString insert = QStringLiteral(
        "INSERT INTO ThevAndBonusPayments (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, CowBonusRate, "
        "BuffBonusRate, CowThevRate, BuffThevRate, SerialNo, MemberNo, MemberName, CurrentCowLiters, "
        "CurrentBuffLiters, TotalCowLiters, TotalBuffLiters, TotalCowThev, TotalBuffThev, TotalThev, TotalCowBonus, "
        "TotalBuffBonus, TotalBonus, Advance, RemainingBonus) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int serial = 0;
    for (const Member& m : members) {
        const Paid p = sums.value(m.no);
        // A refund rate above 0 refunds by the litre; else the deposit deducted in the period comes back.
        const double cowThev = run.cowThevRate > 0 ? run.cowThevRate * p.cow : p.thevCow;
        // Each animal is decided on its own. A cow rate of 0.5 on 200 litres refunds 100, while
        // with a buffalo rate of 0 a deducted deposit of 80 comes back, 180 together.
        const double buffThev = run.buffThevRate > 0 ? run.buffThevRate * p.buff : p.thevBuff;
        const double thev = buffThev + cowThev;
        const double cowBonus = run.cowRate * p.cow;
        const double buffBonus = run.buffRate * p.buff;
        const double total = buffBonus + cowBonus;
        ++serial;
        // The last value, RemainingBonus, is bonus plus refund: a bonus of 300 and a refund of 180
        // give 480. The stationery charge is stored only in Advance. The name is trimmed here,
        // unlike in the other runs.
        db.execute(insert, {run.companyId,
                            r.from,
                            r.to,
                            r.fromNo,
                            r.toNo,
                            run.cowRate,
                            run.buffRate,
                            run.cowThevRate,
                            run.buffThevRate,
                            serial,
                            m.no,
                            m.name.trimmed(),
                            p.cow,
                            p.buff,
                            p.cow,
                            p.buff,
                            cowThev,
                            buffThev,
                            thev,
                            cowBonus,
                            buffBonus,
                            total,
                            run.stationery,
                            total + thev});
        if (progress)
            progress({serial, m.no, m.name, p.cow, p.buff, cowBonus, buffBonus, total});
    }
    t.commit();
    return serial;
}

// The milk type is stored but does not limit the animals. The result counts the rows written,
// which can be lower than the number of members reported through progress.
int runByFatBands(Database& db, const FatBandRun& run, const ProgressFn& progress)
{
    const Range& r = run.range;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM BonusPaymentsConditional"));
    const QList<Member> members = membersOf(db, run.companyId, r);
    struct Bands {
        // The suffix 1 marks the litres at or above the first fat condition, 2 those below the
        // second.
        double cow1 = 0, cow2 = 0, buff1 = 0, buff2 = 0;
    };
    QHash<qint64, Bands> bands;
    // The two conditions of an animal are tested independently. When both are 4.0, each litre with
    // a fat value falls into exactly one band, and a pouring of exactly 4.0 belongs to the first.
    // A pouring with NULL fat matches neither comparison and is not counted.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT MemberNo, SUM(CASE WHEN Animal = ? AND Fat >= ? THEN Liters END), "
                       "SUM(CASE WHEN Animal = ? AND Fat < ? THEN Liters END), "
                       "SUM(CASE WHEN Animal = ? AND Fat >= ? THEN Liters END), "
                       "SUM(CASE WHEN Animal = ? AND Fat < ? THEN Liters END) FROM MilkCollections "
                       "WHERE MemberNo BETWEEN ? AND ? AND CollectionDate BETWEEN ? AND ? GROUP BY MemberNo"),
        {words::kCow, numbers::val(run.cowCond1), words::kCow, numbers::val(run.cowCond2), words::kBuffalo,
         numbers::val(run.buffCond1), words::kBuffalo, numbers::val(run.buffCond2), r.fromNo, r.toNo, r.from, r.to});
    while (q.next())
        bands.insert(q.value(0).toLongLong(),
                     {orZero(q.value(1)), orZero(q.value(2)), orZero(q.value(3)), orZero(q.value(4))});

    const QString insert = QStringLiteral(
        "INSERT INTO BonusPaymentsConditional (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, CowFatCond1, "
        "CowFatCond2, BuffFatCond1, BuffFatCond2, CowBonusRate, CowBonusRate2, BuffBonusRate, BuffBonusRate2, "
        "SerialNo, MemberNo, MemberName, CowLiters, CowLiters2, BuffLiters, BuffLiters2, TotalCowLiters, "
        "TotalBuffLiters, CowBonus, CowBonus2, TotalCowBonus, BuffBonus, BuffBonus2, TotalBuffBonus, TotalBonus, "
        "PreviousThev, Advance, RemainingBonus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Each band's bonus is rounded before it is added, so the stored parts add up to the stored
    // totals: 12.345 litres at 1.5 are 18.5175 and enter the sum as 18.52. The second rounding of
    // a sum only removes binary residue.
    const auto money = [](double v) { return numbers::roundHalfAway(v, 2); };
    int serial = 0;
    int written = 0;
    for (const Member& m : members) {
        const Bands b = bands.value(m.no);
        const double cowBonus1 = money(b.cow1 * run.cowRate1);
        const double cowBonus2 = money(b.cow2 * run.cowRate2);
        const double buffBonus1 = money(b.buff1 * run.buffRate1);
        const double buffBonus2 = money(b.buff2 * run.buffRate2);
        const double total = money(cowBonus1 + cowBonus2 + buffBonus1 + buffBonus2);
        const double cowLiters = numbers::roundHalfAway(b.cow1 + b.cow2, 3);
        const double buffLiters = numbers::roundHalfAway(b.buff1 + b.buff2, 3);
        const double cowBonus = money(cowBonus1 + cowBonus2);
        const double buffBonus = money(buffBonus1 + buffBonus2);
        // Counted before the bonus is tested, so the stored serial numbers can have gaps. If the
        // second of three members earns nothing, the rows carry 1 and 3 and the function returns
        // 2.
        ++serial;
        if (total > 0) {
            // The fat conditions are bound as the typed texts, while the query above compared
            // their numeric values. The band litres are stored unrounded, their sums with three
            // decimals. PreviousThev and RemainingBonus are set to 0.
            db.execute(insert, {run.companyId, r.from,         r.to,
                                r.fromNo,      r.toNo,         run.milkType,
                                run.cowCond1,  run.cowCond2,   run.buffCond1,
                                run.buffCond2, run.cowRate1,   run.cowRate2,
                                run.buffRate1, run.buffRate2,  serial,
                                m.no,          m.name,         b.cow1,
                                b.cow2,        b.buff1,        b.buff2,
                                cowLiters,     buffLiters,     cowBonus1,
                                cowBonus2,     cowBonus,       buffBonus1,
                                buffBonus2,    buffBonus,      total,
                                0.0,           run.stationery, 0.0});
            ++written;
        }
        // Stands outside the test, so members without a row are reported too and the panel keeps
        // moving.
        if (progress)
            progress({serial, m.no, m.name, cowLiters, buffLiters, cowBonus, buffBonus, total});
    }
    t.commit();
    return written;
}

} // namespace kovrel::bonus
