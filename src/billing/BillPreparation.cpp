/*
 * Works out one member's milk bill for a period and recalculates parts of it when a figure
 * changes. PrepareMemberBill starts from an empty Bill and fills it in stages: pourings give
 * litres, amounts and transport, these give the total credit, the ledger and the last bill give
 * the balances, and the deductions then come out of the credit. The stages hand their results on
 * through that one Bill, so their order matters. AllocateDeductions, CalTotalDeductions and
 * CalBillTotals rework the same Bill without the database. The bill's format decides head order,
 * rounding and what enters the totals.
 */
#include "billing/BillPreparation.h"

#include "collection/Words.h"
#include "accounts/AccountBalances.h"
#include "core/Numbers.h"

#include <QStringList>
#include <algorithm>

namespace kovrel::billing {

// Halves go to the even rupee: 12.5 gives 12 and 13.5 gives 14.
double toRupees(double value)
{
    return numbers::roundHalfEven(value, 0);
}

double toPaise(double value)
{
    return numbers::roundHalfEven(value, 2);
}

// The order in which CalAutoDeductions lets heads 1 to 4 draw on the bill; when the bill is short,
// the later ones go without. With 100 left and instalments of 80 on heads 2 and 4 alone, format 2
// serves head 4 and the other formats head 2.
std::array<int, 4> headOrder(PaymentFormat format)
{
    if (format == PaymentFormat::Two)
        return {1, 4, 2, 3};
    return {1, 2, 3, 4};
}

namespace {

// memberFrom reads these columns by position, so a change of order here has to be made there too.
// The text ends in AND: a caller appends its own condition, and the company is the first value
// bound.
const QString kMemberColumns = QStringLiteral(
    "SELECT MemberNo, MemberName, Animal, City, Address, FixTransport, AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
    "AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster WHERE CompanyId = ? AND ");

// A Null account code reads as 0, which BillAccounts and headFromAccount take as no account.
BillMember memberFrom(const QVariantList& r)
{
    BillMember m;
    m.memberNo = r.at(0).toLongLong();
    m.name = r.at(1).toString();
    m.animal = r.at(2).toString();
    m.city = r.at(3).toString();
    m.address = r.at(4).toString();
    m.fixTransport = r.at(5).toString();
    m.thevAccount = r.at(6).toLongLong();
    m.dudhPurchaseAccount = r.at(7).toLongLong();
    m.advanceAccount = r.at(8).toLongLong();
    m.khadyaSaleAccount = r.at(9).toLongLong();
    m.dudhSaleAccount = r.at(10).toLongLong();
    return m;
}

// Whatever is not exactly the cow word counts as buffalo, an empty animal included; the two
// queries of qualifyingLitres split the pourings the same way.
bool isCow(const QString& animal)
{
    return animal == collection::Cow;
}

// Litres of the member's pourings of one side of the period that qualify for transport: with at least
// this fat, or in format 2 each pouring of at least this many litres.
double qualifyingLitres(Database& db, int companyId, const Bill& bill, bool cow, double threshold)
{
    static const QString kCow = QStringLiteral("SELECT SUM(Liters) FROM MilkCollections WHERE CompanyId = ? AND "
                                               "MemberNo = ? AND CollectionDate >= ? AND CollectionDate <= ? AND "
                                               "Animal = ? AND ");
    // A Null animal compared with <> gives Null and would drop the pouring from both sides; as an
    // empty text it counts as buffalo, as it does in SumPeriodMilk.
    static const QString kBuff = QStringLiteral("SELECT SUM(Liters) FROM MilkCollections WHERE CompanyId = ? AND "
                                                "MemberNo = ? AND CollectionDate >= ? AND CollectionDate <= ? AND "
                                                "COALESCE(Animal, '') <> ? AND ");
    // The threshold is the last value bound under either condition, so one list of values serves
    // both.
    const QString condition = bill.format == PaymentFormat::Two ? QStringLiteral("Liters >= ?")
                                                                : QStringLiteral("Fat >= ?");
    return db
        .scalar((cow ? kCow : kBuff) + condition,
                {companyId, bill.key.memberNo, bill.key.fromDate, bill.key.toDate, collection::Cow, threshold})
        .toDouble();
}

double perLitreTransport(Database& db, int companyId, const Bill& bill, bool cow, const QString& threshold,
                         double litres, double perLitre, bool roundUp)
{
    QString t = threshold.trimmed();
    if (t.isEmpty())
        t = QStringLiteral("0");
    // Without a threshold the litres already summed are used and no query runs. The test is on the
    // text, so "0.0" does go to the query, where a pouring with a Null fat does not pass.
    const double qualifying = t == QLatin1String("0") ? litres
                                                      : qualifyingLitres(db, companyId, bill, cow, numbers::val(t));
    // 25 qualifying litres at 0.50 make 12.50, or 12 when rounded.
    const double amount = qualifying * perLitre;
    return roundUp ? toRupees(amount) : amount;
}

// Takes the closing deposit and head 1's running total from the latest bill that ended before this
// period; a bill reaching into the period does not count. With no such bill the deposit is 0 and
// head 1 keeps what it had.
void loadPreviousBillBalances(Database& db, Bill& bill)
{
    bill.preDepoBal = 0;
    const auto row =
        db.values(QStringLiteral("SELECT CurrDepoBal, CurrUchal1 FROM DudhBillNaveTable WHERE CompanyId = ? "
                                 "AND MemberNo = ? AND ToDate < ? ORDER BY FromDate DESC LIMIT 1"),
                  {bill.key.companyId, bill.key.memberNo, bill.key.fromDate});
    if (row) {
        bill.preDepoBal = row->value(0).toDouble();
        bill.head(1).previous = row->value(1).toDouble();
    }
}

// A head's figures from the member's account: the balance before the period and the period's movement.
void headFromAccount(Database& db, Bill& bill, int k, qint64 code, const QString& kind, double* periodCredit)
{
    if (code <= 0)
        return;
    const BalanceAndMovement b = AccountBalanceBeforeAndMovement(db, code, bill.key.fromDate, bill.key.toDate, kind);
    // Format 2 shows the balance as the ledger sums it, format 3 that sum to the paisa, format 1 the
    // ledger's balance to the paisa.
    if (bill.format == PaymentFormat::One)
        bill.head(k).previous = toPaise(b.before.balance);
    else
        bill.head(k).previous = bill.format == PaymentFormat::Two ? b.before.exact : toPaise(b.before.exact);
    const AccountBalance& moved = b.movement;
    bill.head(k).added = moved.balance;
    // The caller's period credit is written only when the movement's nature is not CR and there
    // were credits; otherwise it keeps its value.
    if (moved.nature != QLatin1String("CR") && moved.credits > 0)
        *periodCredit = moved.credits;
}

// Heads count from 1 and hasHeadAccount from 0, hence the k - 1. Both callers run this before they
// sum, so a deduction with no account to go to does not lower the bill.
void dropUnpostable(Bill& bill)
{
    for (int k = 2; k <= 4; ++k)
        if (!bill.hasHeadAccount[size_t(k - 1)])
            bill.head(k).deducted = 0;
}

// Transports and deposits go to whole rupees only on format 1's screen, which has the switch.
bool roundsUp(const Bill& bill, const BillOptions& options)
{
    return options.roundUp && bill.format == PaymentFormat::One;
}

// Format 2's rule for heads 4, 2 and 3: the instalment while what is left covers it, and with no
// instalment what the head owes, as far as the bill goes. A head that owes nothing, or is in credit,
// takes 0: a negative deduction would post nothing and pay the credit out of the bill.
double owedDeduction(double instalment, double left, double owed)
{
    // An instalment is taken whole or not at all: with 100 left, one of 120 takes 0 and one of 80
    // takes 80.
    if (left < instalment || left <= 0)
        return 0;
    if (instalment > 0)
        return instalment;
    if (owed <= 0)
        return 0;
    // With 100 left, a head owing 150 takes 100 and one owing 60 takes 60.
    return owed > left ? left : owed;
}

// The total deductions, not rounded: the deposit and heads 1 to 4, and in format 3 head 7 and the
// previous difference too.
double deductionSum(const Bill& bill)
{
    // Left unrounded so that CalBillTotals rounds once, over the sum: 10.40 and 10.40 make 20.80
    // and so 21, while rounding each first would make 20.
    double total = bill.depositPlus;
    for (int k = 1; k <= 4; ++k)
        total += bill.head(k).deducted;
    if (bill.format == PaymentFormat::Three)
        total += bill.head(7).deducted + bill.magilFarakNave;
    return total;
}

} // namespace

BillAccounts::BillAccounts(Database& db, const BillMember& member)
{
    // One row for the five codes: of each, whether it has a row, the first row's name (the one a read
    // by the code's index finds) and whether any row of it has a name.
    static const QString read = [] {
        // arg replaces each %1 in the part, so one bound code serves its three sub-selects, and
        // five values feed fifteen columns.
        QStringList parts;
        for (int i = 1; i <= 5; ++i)
            parts << QStringLiteral("EXISTS (SELECT 1 FROM AccountMaster WHERE Ac_Code = ?%1), (SELECT Ac_Name FROM "
                                    "AccountMaster WHERE Ac_Code = ?%1 ORDER BY rowid LIMIT 1), EXISTS (SELECT 1 FROM "
                                    "AccountMaster WHERE Ac_Code = ?%1 AND trim(COALESCE(Ac_Name, '')) <> '')")
                         .arg(i);
        return QStringLiteral("SELECT ") + parts.join(QStringLiteral(", "));
    }();
    // The order here fixes the parameters ?1 to ?5 and so the columns: code i, counted from 0, has
    // its answers in columns 3i (row found), 3i + 1 (first name) and 3i + 2 (some row named).
    const qint64 codes[] = {member.thevAccount, member.khadyaSaleAccount, member.advanceAccount, member.dudhSaleAccount,
                            member.dudhPurchaseAccount};
    const auto r = db.values(read, {codes[0], codes[1], codes[2], codes[3], codes[4]});
    // A code without a row stays out of m_rows, which is what rowExists relies on. A code that
    // serves two purposes is stored once, as its answers are the same.
    for (int i = 0; i < 5; ++i)
        if (r && r->at(3 * i).toBool() && !m_rows.contains(codes[i]))
            m_rows.insert(codes[i], Row{r->at(3 * i + 2).toBool(), r->at(3 * i + 1).toString().trimmed()});
}

// For a code that is not in the hash, value gives a default Row, whose named is false.
bool BillAccounts::exists(qint64 code) const
{
    return code > 0 && m_rows.value(code).named;
}

// Looser than exists: a row with a blank name is enough here. PrepareMemberBill asks this of the
// milk purchase account and exists of the deposit and head accounts.
bool BillAccounts::rowExists(qint64 code) const
{
    return code > 0 && m_rows.contains(code);
}

// This is the first row's name, so it can be empty for a code that exists accepts because a later
// row has a name.
QString BillAccounts::name(qint64 code) const
{
    return code > 0 ? m_rows.value(code).name : QString();
}

// Where a number is stored twice in the company, the row with the lowest rowid wins; the look-up
// by name settles shared names the same way.
std::optional<BillMember> LoadBillMember(Database& db, int companyId, qint64 memberNo)
{
    static const QString byNumber = kMemberColumns + QStringLiteral("MemberNo = ? ORDER BY rowid LIMIT 1");
    const auto r = db.values(byNumber, {companyId, memberNo});
    return r ? std::optional(memberFrom(*r)) : std::nullopt;
}

std::optional<BillMember> LoadBillMemberByName(Database& db, int companyId, const QString& name)
{
    static const QString byName = kMemberColumns + QStringLiteral("MemberName = ? ORDER BY rowid LIMIT 1");
    const auto r = db.values(byName, {companyId, name});
    return r ? std::optional(memberFrom(*r)) : std::nullopt;
}

// Columns are read by position: 0 to 5 are the per-litre figures, 6 to 12 the instalments, 13 to
// 16 the conditions.
std::optional<MemberBillSettings> LoadMemberSettings(Database& db, int companyId, qint64 memberNo)
{
    const auto r =
        db.values(QStringLiteral("SELECT CowTransport, BuffTransport, CowCommission, BuffCommission, CowThev, "
                                 "BuffThev, Uchal1Installment, Uchal2Installment, Uchal3Installment, "
                                 "Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                                 "CowDepoFatCondition, BuffDepoFatCondition, CowVikasNidhiFatCondition, "
                                 "BuffVikasNidhiFatCondition FROM MembersPersonalSetting WHERE CompanyId = ? "
                                 "AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                  {companyId, memberNo});
    if (!r)
        return std::nullopt;
    MemberBillSettings s;
    const auto n = [&](int i) { return r->value(i).toDouble(); }; // a Null number counts 0
    s.cowTransportPerLtr = n(0);
    s.buffTransportPerLtr = n(1);
    s.cowCommissionPerLtr = n(2);
    s.buffCommissionPerLtr = n(3);
    s.cowThevPerLtr = n(4);
    s.buffThevPerLtr = n(5);
    // Instalment k sits in column 6 + k, counted from 0. kHeads has to match the seven instalment
    // columns, or the loop would run into the conditions.
    for (int k = 0; k < kHeads; ++k)
        s.instalments[size_t(k)] = n(6 + k);
    // The conditions stay text: CalAutoDeductions compares the deposit ones with the per-litre
    // word, and perLitreTransport reads the other two as a threshold that may be blank.
    s.cowDepoFatCondition = r->value(13).toString();
    s.buffDepoFatCondition = r->value(14).toString();
    s.cowVikasNidhiFatCondition = r->value(15).toString();
    s.buffVikasNidhiFatCondition = r->value(16).toString();
    return s;
}

bool SumPeriodMilk(Database& db, int companyId, Bill& bill, const BillOptions& options)
{
    // Each pouring with its over-rate row: the first row of the member's fat, in the order a look-up by
    // member and fat reads them; only a number can equal a pouring's fat (a missing fat counts 0).
    auto q = db.exec(QStringLiteral("SELECT p.Animal, p.Liters, p.Amount, o.rowid IS NOT NULL, o.CowRate, o.BuffRate "
                                    "FROM MilkCollections p LEFT JOIN OverRates o ON o.rowid = (SELECT r.rowid FROM "
                                    "OverRates r WHERE r.MemberNo = ? AND r.Fat = COALESCE(p.Fat, 0) AND "
                                    "typeof(r.Fat) IN ('integer', 'real') ORDER BY r.rowid LIMIT 1) "
                                    "WHERE p.CompanyId = ? AND p.MemberNo = ? AND p.CollectionDate >= ? AND "
                                    "p.CollectionDate <= ? ORDER BY p.CollectionDate, p.CollectionTime, "
                                    "p.CollectionNo"),
                     {bill.key.memberNo, companyId, bill.key.memberNo, bill.key.fromDate, bill.key.toDate});
    // The pourings are gathered before the bill is touched, so a period without milk returns false
    // and leaves its figures as they were.
    struct Row {
        bool cow;
        double liters, amount;
        bool over;
        double cowRate, buffRate;
    };
    QList<Row> rows;
    while (q.next())
        rows.push_back({isCow(q.value(0).toString()), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toBool(),
                        q.value(4).toDouble(), q.value(5).toDouble()});
    if (rows.isEmpty())
        return false;
    bill.cowLiters = bill.buffLiters = bill.cowAmount = bill.buffAmount = 0;
    bill.cowTransport = bill.buffTransport = 0;
    double cowOver = 0, buffOver = 0;
    for (const Row& r : rows) {
        (r.cow ? bill.cowLiters : bill.buffLiters) += r.liters;
        (r.cow ? bill.cowAmount : bill.buffAmount) += r.amount;
        double rate = 0;
        // The over-rate counts to two decimals: a stored 0.256 acts as 0.26, so 10 litres add
        // 2.60. A pouring without an over-rate row adds 0.
        if (r.over)
            rate = numbers::val(numbers::format(r.cow ? r.cowRate : r.buffRate, 2));
        double& total = r.cow ? cowOver : buffOver;
        // The running total stays unrounded and the transport is set afresh from it: three
        // pourings adding 0.40 each give 1.20 and so 1 rupee, where rounding at each step would
        // give 0.
        total += r.liters * rate;
        (r.cow ? bill.cowTransport : bill.buffTransport) = roundsUp(bill, options) ? toRupees(total) : total;
    }
    // Amounts go to whole rupees per side and in every format, after the pourings are summed, so
    // the gross amount is a sum of two whole figures.
    bill.cowAmount = toRupees(bill.cowAmount);
    bill.buffAmount = toRupees(bill.buffAmount);
    // Taken from the unrounded totals; CalCommissionTransport sums the two sides again and
    // replaces it.
    bill.ekunTransport = cowOver + buffOver;
    return true;
}

void CalCommissionTransport(Database& db, int companyId, Bill& bill, const MemberBillSettings& settings,
                            const QString& fixTransport, const BillOptions& options)
{
    bill.grossAmount = bill.cowAmount + bill.buffAmount;
    bill.cowCommission = bill.buffCommission = bill.ekunCommission = 0;
    // The per-litre transport replaces the over-rate transport that SumPeriodMilk left in the
    // bill; for other members that one stands. SumPeriodMilk therefore has to run first, also for
    // the litres used here.
    if (fixTransport == kYes) {
        bill.cowTransport = perLitreTransport(db, companyId, bill, true, settings.cowVikasNidhiFatCondition,
                                              bill.cowLiters, settings.cowTransportPerLtr, roundsUp(bill, options));
        bill.buffTransport = perLitreTransport(db, companyId, bill, false, settings.buffVikasNidhiFatCondition,
                                               bill.buffLiters, settings.buffTransportPerLtr, roundsUp(bill, options));
    }
    // Summed after the branch above, so it follows whichever transport applies.
    bill.ekunTransport = bill.cowTransport + bill.buffTransport;
    bill.ekunCommission = bill.cowCommission + bill.buffCommission;
    bill.grossKharediAmount = bill.grossAmount + bill.ekunCommission + bill.ekunTransport;
}

void CalAutoDeductions(Bill& bill, const MemberBillSettings& settings, const BillOptions& options)
{
    // Without credit nothing is written: deposits, deductions and what is left keep the values the
    // caller set.
    if (bill.ekunJama <= 0)
        return;
    // With the per-litre word the setting is a rate, so 40 litres at 0.50 give 20; otherwise it is
    // a fixed sum for the bill.
    bill.cowDeposit = settings.cowDepoFatCondition == kPerLitre ? bill.cowLiters * settings.cowThevPerLtr
                                                                : settings.cowThevPerLtr;
    bill.buffDeposit = settings.buffDepoFatCondition == kPerLitre ? bill.buffLiters * settings.buffThevPerLtr
                                                                  : settings.buffThevPerLtr;
    if (roundsUp(bill, options)) {
        bill.cowDeposit = toRupees(bill.cowDeposit);
        bill.buffDeposit = toRupees(bill.buffDeposit);
    }
    // Cleared before the sums below, so a deposit with no account to go to neither raises the
    // deposit balance nor lowers what the heads can draw on.
    if (!bill.hasThevAccount)
        bill.cowDeposit = bill.buffDeposit = 0;
    bill.depositPlus = bill.cowDeposit + bill.buffDeposit;
    bill.currDepoBal = bill.preDepoBal + bill.depositPlus;
    // What the heads share once the deposit is off. take lowers it at each call, so the order of
    // the calls decides who goes short.
    double left = bill.ekunJama - bill.depositPlus;
    const bool owedRule = bill.format == PaymentFormat::Two;
    // Outside format 2's own rule a head gets its instalment whole or nothing, and a head that is
    // passed over does not stop the next: with 100 left, instalments of 60, 50 and 40 take 60, 0
    // and 40. The head's balance after the bill is not set here; CalHeadBalance does that.
    const auto take = [&](int k) {
        const double instalment = settings.instalments[size_t(k - 1)];
        Head& h = bill.head(k);
        if (!bill.hasHeadAccount[size_t(k - 1)])
            h.deducted = 0;
        else if (owedRule && k >= 2 && k <= 4)
            h.deducted = owedDeduction(instalment, left, h.previous + h.added);
        else
            h.deducted = left >= instalment ? instalment : 0;
        left -= h.deducted;
    };
    // Heads 1 to 4 go first, in the format's order; the rest follow by number in every format.
    for (const int k : headOrder(bill.format))
        take(k);
    for (int k = 5; k <= kHeads; ++k)
        take(k);
    bill.reducingBill = left;
}

void CalHeadBalance(Bill& bill, int k)
{
    Head& h = bill.head(k);
    if (k == 1) {
        // Head 1 grows by its deduction: 500 before the bill and 50 deducted make 550, which the
        // next bill reads back as its previous figure.
        h.current = h.previous + h.deducted;
    } else if ((k == 2 || k == 3) && h.previous + h.added <= 0) {
        // A credit is not carried for these two heads: -40 before and 30 added leave 0. The
        // deduction is cleared as well, so this has to run before the deductions are summed.
        h.current = 0;
        h.deducted = 0;
    } else {
        // 300 before, 100 added and 50 deducted leave 350.
        h.current = h.previous + h.added - h.deducted;
    }
}

void AllocateDeductions(Bill& bill, const BillOptions& options)
{
    dropUnpostable(bill);
    // The deposit and head 1 come off first and are not capped; the other heads share the rest.
    double left = bill.ekunJama - bill.depositPlus - bill.head(1).deducted;
    const auto cap = [&left](Head& h) {
        const double owed = h.previous + h.added;
        if (owed <= 0) {
            h.deducted = 0;
            return;
        }
        // A deduction of 0 asks for all that is owed: owing 50 with 30 left it takes 30. A typed
        // 20 stays 20. When nothing is left, or less than nothing, the outer max makes it 0.
        const double wanted = h.deducted > 0 ? h.deducted : owed;
        h.deducted = std::max(0.0, std::min({wanted, owed, left}));
    };
    // Format 2's run serves milk sold to the member before feed and advance.
    const std::array<int, 6> order = bill.format == PaymentFormat::Two ? std::array<int, 6>{4, 2, 3, 5, 6, 7}
                                                                       : std::array<int, 6>{2, 3, 4, 5, 6, 7};
    // Outside the many-members run heads 2 to 4 keep their deductions as they stand, but these
    // still lower what heads 5 to 7 can take.
    for (const int k : order) {
        Head& h = bill.head(k);
        if (k >= 5 || options.multiRun)
            cap(h);
        left -= h.deducted;
    }
    bill.reducingBill = left;
    // Comes after the loop because a balance depends on the head's final deduction.
    for (int k = 1; k <= kHeads; ++k)
        CalHeadBalance(bill, k);
}

void CalTotalDeductions(Bill& bill, const BillOptions& options)
{
    dropUnpostable(bill);
    // With the switch off, heads 2 to 4 deduct nothing, and their balances are worked out again to
    // match. Format 2 keeps its deductions whatever the switch says.
    if (!options.autoDeduction && bill.format != PaymentFormat::Two)
        for (int k = 2; k <= 4; ++k) {
            bill.head(k).deducted = 0;
            CalHeadBalance(bill, k);
        }
    bill.ekunNave = deductionSum(bill);
}

// The order matters. The head's own balance comes first because it clears a deduction typed for
// head 2 or 3 when that head owes nothing, before the allocation takes it off the bill. The total
// comes last because the allocation can change other heads.
void DeductionLeft(Bill& bill, int k, const BillOptions& options)
{
    CalHeadBalance(bill, k);
    AllocateDeductions(bill, options);
    CalTotalDeductions(bill, options);
}

bool CalBillTotals(Bill& bill)
{
    // The comparison uses the rounded total: against a credit of 500, deductions of 500.40 round
    // to 500 and pass, while 500.60 rounds to 501 and is refused. The total is written in both
    // cases.
    bill.ekunNave = toRupees(deductionSum(bill));
    if (bill.ekunJama < bill.ekunNave)
        return false;
    bill.grossBill = std::max(0.0, toRupees(bill.ekunJama - bill.ekunNave));
    bill.discount = 0;
    bill.netBill = bill.grossBill - bill.discount;
    // Heads 1 and 6 stay out, as in the previous balance that PrepareMemberBill and
    // PreviousBalanceLeft sum; the three lists have to agree. 1000 before, 200 added and 300
    // deducted leave 900.
    double current = bill.previousBalance;
    for (int k : {2, 3, 4, 5, 7})
        current += bill.head(k).added - bill.head(k).deducted;
    bill.currentBalance = current;
    return true;
}

Prepared PrepareMemberBill(Database& db, int companyId, const BillMember& member, const QDate& from, const QDate& to,
                           const BillOptions& options, Bill& bill)
{
    // Every read of the preparation under one lock, not each taking and dropping it.
    ReadTransaction read(db);
    // The accounts are read inside this lock too; the overload opens its own ReadTransaction,
    // nested in this one.
    return PrepareMemberBill(db, companyId, member, BillAccounts(db, member), from, to, options, bill);
}

Prepared PrepareMemberBill(Database& db, int companyId, const BillMember& member, const BillAccounts& accounts,
                           const QDate& from, const QDate& to, const BillOptions& options, Bill& bill)
{
    ReadTransaction read(db);
    // Whatever the caller had in the bill is dropped; the format is then set first because
    // rounding, balances and head order depend on it.
    bill = Bill{};
    bill.format = options.format;
    bill.key = {companyId, from, to, to, 0, member.memberNo};
    bill.memberName = member.name;
    bill.animal = member.animal;
    bill.address = member.address;
    bill.city = member.city;
    bill.hasThevAccount = accounts.exists(member.thevAccount);
    // Index 1 is head 2, index 2 head 3 and index 3 head 4.
    bill.hasHeadAccount[1] = accounts.exists(member.khadyaSaleAccount);
    bill.hasHeadAccount[2] = accounts.exists(member.advanceAccount);
    bill.hasHeadAccount[3] = accounts.exists(member.dudhSaleAccount);

    // A member without settings or milk does not end the preparation: the outcome is kept and his
    // balances are still read below.
    Prepared outcome = Prepared::Bill;
    const auto settings = LoadMemberSettings(db, companyId, member.memberNo);
    if (!settings)
        outcome = Prepared::NoSettings;
    else if (!SumPeriodMilk(db, companyId, bill, options))
        outcome = Prepared::NoMilk;
    else
        CalCommissionTransport(db, companyId, bill, *settings, member.fixTransport, options);
    // The credit is whole rupees before a deduction is taken, and what is left starts out equal to
    // it.
    bill.ekunJama = toRupees(bill.grossKharediAmount + bill.magilFarakJama);
    bill.reducingBill = bill.ekunJama;

    // Runs before the ledger is asked: the last bill's deposit balance stands only for a member
    // without a deposit account.
    loadPreviousBillBalances(db, bill);
    if (member.thevAccount > 0) {
        const AccountBalance deposit = AccountBalanceBefore(db, member.thevAccount, from, QStringLiteral("Thev"));
        // Formats 2 and 3 take the deposit as the ledger sums it.
        bill.preDepoBal = bill.format == PaymentFormat::One ? deposit.balance : deposit.exact;
    }
    headFromAccount(db, bill, 2, member.khadyaSaleAccount, QStringLiteral("KaV"), &bill.periodCrKhadya);
    headFromAccount(db, bill, 3, member.advanceAccount, QStringLiteral("A^Dvhansa"), &bill.periodCrAdvance);
    headFromAccount(db, bill, 4, member.dudhSaleAccount, QStringLiteral("Dudh Sale"), &bill.periodCrDudhSale);
    // Set here because CalAutoDeductions returns early for a bill without credit and would leave
    // this balance unset.
    bill.currDepoBal = bill.preDepoBal + bill.depositPlus;
    bill.previousBalance = 0;
    for (int k : {2, 3, 4, 5, 7})
        bill.previousBalance += bill.head(k).previous;
    // Needs the credit and the heads' balances from above: format 2 deducts by what a head owes.
    if (settings)
        CalAutoDeductions(bill, *settings, options);
    // His milk is credited to this account; without one it would go to no account at all.
    if (outcome == Prepared::Bill && !accounts.rowExists(member.dudhPurchaseAccount))
        return Prepared::NoSupplierAccount;
    // Missing settings or milk are reported ahead of a missing supplier account, which is checked
    // only for a bill that is otherwise prepared.
    return outcome;
}

void PreviousBalanceLeft(Bill& bill)
{
    // Both are cleared before the balances are worked out below, which subtract them.
    bill.head(2).deducted = 0;
    bill.head(5).deducted = 0;
    bill.previousBalance = 0;
    for (int k : {2, 3, 4, 5, 7})
        bill.previousBalance += bill.head(k).previous;
    // The balances after the bill follow the retyped balance and the deductions it cleared.
    for (int k = 1; k <= kHeads; ++k)
        CalHeadBalance(bill, k);
}

} // namespace kovrel::billing
