/*
 * Works out a member's milk payment for a period, saves it, loads it and deletes it again.
 * computeMemberPayment adds up milk and deposits, CalUchal lists what the member owes, and
 * CalTotalKapat decides how much of that the milk can bear. SavePayment takes the resulting
 * Payment back, bounds the advance anew and writes the bill, its lines, the recovery and the
 * closing figures in one transaction. DeletePayment reverses the closing figures from the stored
 * row. Detail lines are tied to a payment by member and bill date, not by bill number, so
 * alreadyPaid refuses a second payment on the same date.
 */
#include "previous-edition/Payment.h"

#include "advances/PaymentRecoveries.h"
#include "billing/PaymentPeriod.h"
#include "collection/WorkingCopies.h"
#include "core/Numbers.h"
#include "members/MemberRows.h"
#include "reports/AbsentMembers.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace kovrel::previous {

namespace {

double number(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The five kinds the list keeps, in the order it writes them.
struct Kind {
    const QString& type;
    // Ends up as TranId in AdvanceTemp. It is not the position in the table below: the previous
    // balance is written fourth but carries 0.
    int order;
    // Lets a sum below zero stay in the list. For the other kinds a negative sum is dropped like a
    // zero one.
    bool negativeKept;
};
const Kind kKinds[] = {
    {words::kAdvance, 1, true},          {words::kFeed, 2, false},  {words::kGrocery, 3, false},
    {words::kPreviousBalance, 0, false}, {words::kOther, 4, false},
};

} // namespace

// Without a settings row the defaults of PaymentSettings apply, and a null rate reads as 0. The
// paise word is trimmed because applyPaiseRule compares it exactly.
PaymentSettings readPaymentSettings(Database& db)
{
    PaymentSettings s;
    const auto r = db.record(QStringLiteral("SELECT ThevKapatCow, ThevKapatBuff, FixedKapat, DecimalPayment FROM "
                                            "AutoSettings ORDER BY rowid LIMIT 1"));
    if (!r)
        return s;
    s.thevKapatCow = number(r->value(0));
    s.thevKapatBuff = number(r->value(1));
    s.fixedKapat = number(r->value(2));
    s.decimalPayment = r->value(3).toString().trimmed();
    return s;
}

double litres(double value)
{
    return numbers::roundHalfAway(value, 3);
}

// Applied after nearly every step, so that tests such as "!= 0" see whole paise and not the tiny
// remainder that binary fractions leave, as in 0.1 + 0.2 - 0.3.
double rupees(double value)
{
    return numbers::roundHalfAway(value, 2);
}

// Two periods overlap when each starts no later than the other ends. A stored payment for days 1
// to 10 blocks a request for 10 to 20 but not one for 11 to 20. The same bill date blocks as well,
// whatever the period, because the detail lines are found by that date.
bool alreadyPaid(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to,
                 const QDate& billDate)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ? AND "
                               "((FromDate <= ? AND ToDate >= ?) OR PaymentDate = ?))"),
                {companyId, memberNo, to, from, billDate})
        .toBool();
}

// Sums the lines by kind, so feed of 100 and 50 becomes one feed line of 150 with order 2. Lines
// of a type outside kKinds are left out, and so are kinds that add up to 0.
QList<DeductionLine> GroupUchals(const QList<DeductionLine>& lines)
{
    QList<DeductionLine> out;
    for (const Kind& k : kKinds) {
        double sum = 0;
        for (const DeductionLine& l : lines)
            if (l.type == k.type)
                sum += l.amount;
        sum = rupees(sum);
        if (sum > 0 || (k.negativeKept && sum != 0))
            out.append({k.order, k.type, sum});
    }
    return out;
}

// Takes the money received in the period off the grouped lines, from the advance first. With an
// advance of 300, feed of 200 and receipts of 400 the advance line goes, 100 remains, and feed
// drops to 100. No value in receipts means that there were none, and the lines are then only
// grouped. What is left after the last line is not carried further.
QList<DeductionLine> AdjustReceipts(QList<DeductionLine> lines, std::optional<double> receipts)
{
    lines = GroupUchals(lines);
    if (!receipts)
        return lines;
    double remainder = *receipts;
    const auto advance =
        std::find_if(lines.begin(), lines.end(), [](const DeductionLine& l) { return l.type == words::kAdvance; });
    if (advance != lines.end()) {
        if (advance->amount > remainder) {
            advance->amount = rupees(advance->amount - remainder);
            remainder = 0;
        } else {
            // A negative advance raises the remainder: receipts of 50 against an advance of -20
            // leave 70 to take off the other kinds.
            remainder = rupees(remainder - advance->amount);
            lines.erase(advance);
        }
    }
    // The rest comes off the other kinds in the order they were written: feed, grocery, balance, other.
    for (auto it = lines.begin(); it != lines.end() && remainder != 0;) {
        if (it->type == words::kAdvance || it->type == words::kCowDeposit || it->type == words::kBuffDeposit) {
            ++it;
            continue;
        }
        if (it->amount > remainder) {
            it->amount = rupees(it->amount - remainder);
            remainder = 0;
            ++it;
        } else {
            remainder = rupees(remainder - it->amount);
            // erase returns the line after the removed one, so the iterator must not be stepped
            // again here or that line would be skipped.
            it = lines.erase(it);
        }
    }
    return lines;
}

// Splits advances and receipts at the first day. What came before is netted into one previous
// balance, what falls in the period becomes lines, and receipts of the period are taken off those
// lines. The fixed deduction is added last, then the total is capped if the request asks for it.
AdvanceList CalUchal(Database& db, const PaymentRequest& r, const PaymentSettings& s)
{
    AdvanceList a;
    const QString from = r.from.toString(Qt::ISODate);
    QList<DeductionLine> lines;
    double paidBefore = 0;
    for (const QSqlRecord& row :
         db.records(QStringLiteral("SELECT TranDate, AdvanceType, Amount FROM TransactionsDetails WHERE CompanyId = ? "
                                   "AND MemberNo = ? AND TranDate <= ?"),
                    {r.companyId, r.memberNo, r.to})) {
        // Both sides are ISO text, year first, so comparing them as strings gives the order of the
        // dates: "2024-03-09" is less than "2024-03-11".
        if (row.value(0).toString() < from)
            paidBefore += number(row.value(2));
        else
            lines.append({0, row.value(1).toString(), number(row.value(2))});
    }
    double receivedBefore = 0;
    std::optional<double> receipts;
    for (const QSqlRecord& row :
         db.records(QStringLiteral("SELECT TranDate, AdvanceType, Amount FROM AdvanceReceipt WHERE CompanyId = ? AND "
                                   "MemberNo = ? AND TranDate <= ?"),
                    {r.companyId, r.memberNo, r.to})) {
        // Receipts before the period count whatever their type, including recoveries made by
        // earlier payments, which is how an advance already deducted leaves the previous balance.
        if (row.value(0).toString() < from)
            receivedBefore += number(row.value(2));
        else if (row.value(1).toString() != advances::kPaymentRecovery)
            receipts = receipts.value_or(0) + number(row.value(2));
    }
    const double previous = rupees(paidBefore - receivedBefore);
    if (previous != 0) {
        // Keeps the sign. A negative balance is still recorded here, although GroupUchals then
        // drops its line.
        a.previousAdvance = previous;
        lines.append({0, words::kPreviousBalance, previous});
    }
    if (receipts)
        receipts = rupees(*receipts);
    a.lines = AdjustReceipts(lines, receipts);

    // Added after AdjustReceipts, so receipts never reduce the fixed deduction. It joins the line
    // of other deductions if one is left, or else gets a line of its own with order 10.
    a.fixedKapat = s.fixedKapat;
    if (a.fixedKapat != 0) {
        bool added = false;
        for (DeductionLine& l : a.lines)
            if (l.type == words::kOther) {
                l.amount = rupees(l.amount + a.fixedKapat);
                added = true;
            }
        if (!added)
            a.lines.append({10, words::kOther, a.fixedKapat});
    }
    double due = 0;
    for (const DeductionLine& l : a.lines)
        due += l.amount;
    due = rupees(due);
    // The cap is the member's instalment plus the fixed deduction: with 1000 due, an instalment of
    // 300 and a fixed 20, due becomes 320. A null instalment leaves due uncapped. The lines keep
    // their full amounts, so after a cap they can add up to more than advanceDue.
    if (r.installmentCap) {
        const QVariant kapat =
            db.scalar(QStringLiteral("SELECT Kapat FROM InstallmentTable WHERE MemberNo = ? ORDER BY rowid LIMIT 1"),
                      {r.memberNo});
        if (!kapat.isNull())
            due = std::min(due, rupees(kapat.toDouble() + a.fixedKapat));
    }
    a.advanceDue = due;
    return a;
}

// Gives the smallest of the advance asked for, the advance due and the milk money left after
// deposits, but not less than 0. With an advance of 500, 450 due, milk of 500 and deposits of 40
// and 60 the result is 400.
double boundAdvance(double advance, double due, double milk, double cowDeposit, double buffDeposit)
{
    const double left = rupees(milk - cowDeposit - buffDeposit);
    return rupees(std::max(0.0, std::min({advance, due, left})));
}

// Because the advance can't exceed what the deposits leave, the total payment falls below zero
// only when the deposits alone are more than the milk amount. SavePayment refuses that case.
NetFigures CalNetPayment(double advance, double due, double milk, double cowDeposit, double buffDeposit)
{
    NetFigures f;
    f.advance = boundAdvance(advance, due, milk, cowDeposit, buffDeposit);
    f.totalKapat = rupees(f.advance + cowDeposit + buffDeposit);
    f.totalPayment = rupees(milk - f.totalKapat);
    return f;
}

// No advance has been chosen yet, so the amount due serves as the advance too. For the previous
// edition the advance is cut to whole rupees.
NetFigures CalTotalKapat(const Payment& p, bool previousEdition)
{
    if (!previousEdition)
        return CalNetPayment(p.advanceDue, p.advanceDue, p.milkAmount, p.cowDeposit, p.buffDeposit);
    // Bounding comes before cutting. With 500 due and 320.75 left from the milk this gives 320,
    // whereas cutting first would let the bound bring the 0.75 back.
    const double advance =
        wholeRupees(boundAdvance(p.advanceDue, p.advanceDue, p.milkAmount, p.cowDeposit, p.buffDeposit));
    return CalNetPayment(advance, p.advanceDue, p.milkAmount, p.cowDeposit, p.buffDeposit);
}

double wholeRupees(double advance)
{
    // Rounding first keeps a value such as 99.999999, meant as 100, from being cut to 99.
    return std::trunc(rupees(advance));
}

// Replaces the whole table, so it holds the list of the last member worked out. The line's order
// is stored as TranId, and the lines are dated with the bill date.
void writeAdvanceTemp(Database& db, int companyId, qint64 memberNo, const QDate& billDate,
                      const QList<DeductionLine>& lines)
{
    clearAdvanceTemp(db);
    for (const DeductionLine& l : lines)
        db.execute(
            QStringLiteral("INSERT INTO AdvanceTemp (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {companyId, billDate, l.order, memberNo, l.type, l.amount});
}

// Has no filter by company or member. The advance statement fills the same table, so either use
// wipes the other's rows.
void clearAdvanceTemp(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM AdvanceTemp"));
}

// Commits after a refusal as well, since a member without milk has been put on the absent list by
// then and that entry must be kept.
Payment computeMemberPayment(Database& db, const PaymentRequest& r)
{
    Transaction t(db);
    Payment p = CalMemberPayment(db, r, readPaymentSettings(db));
    t.commit();
    return p;
}

// The order matters: CalTotalKapat reads the milk amount, the deposits and advanceDue from p, so
// these are set before it is called. A refusal returns before the pourings copy and AdvanceTemp
// are refilled, so both then keep their earlier contents.
Payment CalMemberPayment(Database& db, const PaymentRequest& r, const PaymentSettings& s)
{
    Payment p;
    p.memberNo = r.memberNo;
    p.from = r.from;
    p.to = r.to;
    p.billDate = r.billDate;
    if (alreadyPaid(db, r.companyId, r.memberNo, r.from, r.to, r.billDate)) {
        p.refusal = Refusal::AlreadyPaid;
        return p;
    }
    bool cowRows = false, buffRows = false;
    for (const QSqlRecord& row : db.records(
             QStringLiteral("SELECT Animal, SUM(Liters), SUM(Amount) FROM MilkCollections WHERE CompanyId = ? AND "
                            "MemberNo = ? AND CollectionDate >= ? AND CollectionDate <= ? GROUP BY Animal"),
             {r.companyId, r.memberNo, r.from, r.to})) {
        const QString animal = row.value(0).toString();
        if (animal == words::kCow) {
            cowRows = true;
            p.cowLitres = litres(number(row.value(1)));
            p.cowAmount = rupees(number(row.value(2)));
        } else if (animal == words::kBuffalo) {
            buffRows = true;
            p.buffLitres = litres(number(row.value(1)));
            p.buffAmount = rupees(number(row.value(2)));
        }
    }
    if (cowRows)
        p.animal = words::kCow;
    if (buffRows)
        p.animal = words::kBuffalo;
    // Both litre figures are tested after rounding to three decimals. Rows with an amount but no
    // litres count as no milk, and their amounts are cleared so that the refused payment carries
    // no money.
    if (p.cowLitres == 0 && p.buffLitres == 0) {
        p.refusal = Refusal::NoMilk;
        p.cowAmount = p.buffAmount = 0;
        reports::addMemberWithoutMilk(db, r.companyId, r.memberNo, r.memberName);
        return p;
    }
    if (p.cowLitres != 0 && p.buffLitres != 0)
        p.animal = words::kBoth;
    p.milkAmount = rupees(p.cowAmount + p.buffAmount);

    if (r.previousEdition) {
        // The previous edition has no deposit by list and always shows both products.
        p.depositApplied = true;
        p.cowDeposit = rupees(s.thevKapatCow * p.cowLitres);
        p.buffDeposit = rupees(s.thevKapatBuff * p.buffLitres);
    } else if (r.depositByList) {
        // These rates belong to the member. If he has no row, the deposits stay as they were and
        // depositApplied is not set. A cow rate of 0.5 on 120.4 litres gives 60.20.
        const auto rates = db.record(QStringLiteral("SELECT CowDKapat, BuffDKapat FROM InstallmentTable1 WHERE "
                                                    "MemberNo = ? ORDER BY rowid LIMIT 1"),
                                     {r.memberNo});
        if (rates) {
            p.depositApplied = true;
            p.cowDeposit = rupees(number(rates->value(0)) * p.cowLitres);
            p.buffDeposit = rupees(number(rates->value(1)) * p.buffLitres);
        }
    } else if (s.thevKapatCow > 0 || s.thevKapatBuff > 0) {
        p.depositApplied = true;
        p.cowDeposit = rupees(s.thevKapatCow * p.cowLitres);
        p.buffDeposit = rupees(s.thevKapatBuff * p.buffLitres);
    }

    collection::refillMemberPouringsCopy(db, r.companyId, r.memberNo, r.from, r.to);

    const AdvanceList a = CalUchal(db, r, s);
    writeAdvanceTemp(db, r.companyId, r.memberNo, r.billDate, a.lines);
    p.lines = a.lines;
    p.previousAdvance = a.previousAdvance;
    p.fixedKapat = a.fixedKapat;
    p.advanceDue = a.advanceDue;
    const NetFigures f = CalTotalKapat(p, r.previousEdition);
    p.advance = f.advance;
    p.totalKapat = f.totalKapat;
    p.totalPayment = f.totalPayment;
    return p;
}

// Numbers start at 1 for each company and bill date; if the largest is 7 the next is 8.
// SavePayment calls this in the transaction that inserts the row, so the number is read and used
// together.
qint64 GenerateBillNo(Database& db, int companyId, const QDate& billDate)
{
    const QVariant largest =
        db.scalar(QStringLiteral("SELECT MAX(TranId) FROM MilkPayments WHERE CompanyId = ? AND PaymentDate = ?"),
                  {companyId, billDate});
    return largest.isNull() ? 1 : largest.toLongLong() + 1;
}

// Decides what happens to the paise of the net. Take a payment of 845.30 with deductions of
// 154.70. "AddThev" makes a paise line of 0.30, deductions of 155.00 and a payment and net of
// 845.00. "Payable" and "Discount" lower just the net to 845.00 and leave both totals. With
// another word, or with no paise, the figures stay as they are.
PaiseOutcome applyPaiseRule(const QString& decimalPayment, double totalPayment, double totalKapat)
{
    PaiseOutcome o;
    o.net = rupees(totalPayment);
    o.totalKapat = totalKapat;
    o.totalPayment = totalPayment;
    // Rounds instead of cutting, because 845.30 * 100 may come out a hair under 84530 and would
    // then lose a paisa.
    const qint64 cents = std::llround(std::fabs(o.net) * 100) % 100;
    const double paise = double(cents) / 100;
    if (paise <= 0)
        return o;
    if (decimalPayment == QLatin1String("AddThev")) {
        o.paiseLine = paise;
        o.totalKapat = rupees(totalKapat + paise);
        o.totalPayment = rupees(totalPayment - paise);
        o.net = rupees(o.net - paise);
    } else if (decimalPayment == QLatin1String("Payable") || decimalPayment == QLatin1String("Discount")) {
        o.net = rupees(o.net - paise);
    }
    return o;
}

// Add books a payment and Del takes it back with the signs turned, so both must get the same
// figures. With a net of 800, a cow deposit of 50 and an advance of 150, Add lowers the closing
// balance by 700, raises the cow deposit by 50 and lowers ClosingUchal by 150. Without a member
// row nothing is changed.
void UpdateMemberClosing(Database& db, int companyId, qint64 memberNo, ClosingMode mode, double net, double cowDeposit,
                         double buffDeposit, double advance)
{
    const auto r =
        db.record(QStringLiteral("SELECT ClosingBalance, CowClosingThev, BuffClosingThev, ClosingUchal FROM "
                                 "MembersMaster WHERE CompanyId = ? AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                  {companyId, memberNo});
    if (!r)
        return;
    const double sign = mode == ClosingMode::Add ? 1 : -1;
    members::setOlderPaymentFigures(
        db, companyId, memberNo, rupees(number(r->value(0)) - sign * (net + cowDeposit + buffDeposit - advance)),
        rupees(number(r->value(1)) + sign * cowDeposit), rupees(number(r->value(2)) + sign * buffDeposit),
        rupees(number(r->value(3)) - sign * advance));
}

SaveOutcome SavePayment(Database& db, const PaymentRequest& r, const Payment& p, const PaymentSettings& s)
{
    SaveOutcome o;
    // The figures in p hold only for the member and dates they were worked out for, so a request
    // that differs in one of them is refused before the database is touched.
    if (p.memberNo != r.memberNo || p.from != r.from || p.to != r.to || p.billDate != r.billDate) {
        o.refusal = Refusal::OtherPeriod;
        return o;
    }
    Transaction t(db);
    // Asked again although the calculation asked already, because that ran in an earlier
    // transaction and another payment may have been saved since.
    if (alreadyPaid(db, r.companyId, r.memberNo, r.from, r.to, r.billDate)) {
        o.refusal = Refusal::AlreadyPaid;
        return o;
    }
    // Worked out from p.advance, which is bounded once more. The totals already held in p are not
    // used.
    const NetFigures f = CalNetPayment(p.advance, p.advanceDue, p.milkAmount, p.cowDeposit, p.buffDeposit);
    if (f.totalPayment < 0) {
        o.refusal = Refusal::NegativeNet;
        return o;
    }
    o.billNo = GenerateBillNo(db, r.companyId, r.billDate);
    const PaiseOutcome paise = applyPaiseRule(s.decimalPayment, f.totalPayment, f.totalKapat);
    o.net = paise.net;
    o.totalKapat = paise.totalKapat;
    o.totalPayment = paise.totalPayment;

    // Taken before the paise rule, so the stored Kapat leaves out the paise line that o.totalKapat
    // includes under "AddThev".
    const double kapat = rupees(f.advance + p.buffDeposit + p.cowDeposit);
    // The part of the due that this payment does not recover: with 320.75 due and 320 taken it is
    // 0.75.
    const double currentBalance = p.advanceDue > f.advance ? rupees(p.advanceDue - f.advance) : 0.0;
    db.execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                              "MemberName, Animal, Liters, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                              "TotalUchal, ThevKapatCow, ThevKapatBuff, LitersCow, LitersBuff, CowAmount, BuffAmount, "
                              "FixedKapat, PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?)"),
               {r.companyId,
                r.from,
                r.to,
                r.billDate,
                o.billNo,
                r.memberNo,
                r.memberName,
                p.animal,
                litres(p.cowLitres + p.buffLitres),
                p.milkAmount,
                kapat,
                o.net,
                p.previousAdvance,
                currentBalance,
                f.advance,
                p.cowDeposit,
                p.buffDeposit,
                p.cowLitres,
                p.buffLitres,
                p.cowAmount,
                p.buffAmount,
                p.fixedKapat,
                p.previousAdvance});
    // Uses the same net that went into NetAmount, since DeletePayment later reverses the booking
    // from the stored columns.
    UpdateMemberClosing(db, r.companyId, r.memberNo, ClosingMode::Add, o.net, p.cowDeposit, p.buffDeposit, f.advance);
    // The fixed deduction comes from the settings and not from an advance given, so it is taken
    // out of the recovery: an advance of 320 with a fixed 20 recovers 300.
    if (f.advance != 0)
        advances::addPaymentRecovery(db, r.companyId, r.billDate, o.billNo + 1, r.memberNo,
                                     rupees(f.advance - p.fixedKapat));

    // Works on a copy, so p stays as the caller passed it. Deposits and paise are added here
    // because CalUchal does not list them.
    QList<DeductionLine> lines = p.lines;
    if (p.cowDeposit > 0)
        lines.append({0, words::kCowDeposit, p.cowDeposit});
    if (p.buffDeposit > 0)
        lines.append({0, words::kBuffDeposit, p.buffDeposit});
    if (paise.paiseLine > 0)
        lines.append({0, words::kPaise, paise.paiseLine});
    for (const DeductionLine& l : lines)
        db.execute(
            QStringLiteral("INSERT INTO MilkPaymentsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                           "Amount) VALUES (?, ?, 0, ?, ?, ?)"),
            {r.companyId, r.billDate, r.memberNo, l.type, l.amount});
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsDetailsTemp"));
    // SELECT * matches columns by position, so both tables must keep the same columns in the same
    // order.
    db.execute(
        QStringLiteral("INSERT INTO MilkPaymentsDetailsTemp SELECT * FROM MilkPaymentsDetails WHERE CompanyId = ? "
                       "AND MemberNo = ? AND TranDate = ?"),
        {r.companyId, r.memberNo, r.billDate});
    t.commit();
    return o;
}

// Finds a payment by its exact first and last day; a period that merely overlaps is not found.
LoadOutcome loadPayment(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to)
{
    LoadOutcome o;
    const auto r = db.record(QStringLiteral("SELECT FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
                                            "LitersCow, LitersBuff, CowAmount, BuffAmount, Amount, ThevKapatCow, "
                                            "ThevKapatBuff, TotalUchal, Kapat, NetAmount, FixedKapat FROM MilkPayments "
                                            "WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {companyId, from, to, memberNo});
    if (!r) {
        o.refusal = LoadRefusal::NotFound;
        return o;
    }
    StoredPayment& s = o.payment;
    s.from = QDate::fromString(r->value(0).toString(), Qt::ISODate);
    s.to = QDate::fromString(r->value(1).toString(), Qt::ISODate);
    s.billDate = QDate::fromString(r->value(2).toString(), Qt::ISODate);
    s.billNo = r->value(3).toLongLong();
    s.memberNo = r->value(4).toLongLong();
    s.memberName = r->value(5).toString();
    s.cowLitres = number(r->value(6));
    s.buffLitres = number(r->value(7));
    s.cowAmount = number(r->value(8));
    s.buffAmount = number(r->value(9));
    s.amount = number(r->value(10));
    s.cowDeposit = number(r->value(11));
    s.buffDeposit = number(r->value(12));
    s.advance = number(r->value(13));
    s.kapat = number(r->value(14));
    s.net = number(r->value(15));
    s.fixedKapat = number(r->value(16));
    // A payment that starts after this one ends blocks the load. The refusal comes back with the
    // payment's fields already filled in, except the paise line.
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ? AND "
                                 "FromDate > ?)"),
                  {companyId, s.memberNo, s.to})
            .toBool()) {
        o.refusal = LoadRefusal::LaterPaymentExists;
        return o;
    }
    // The paise have no column of their own in MilkPayments and are read from the detail lines.
    // Without such a line SUM gives null, which becomes 0.
    s.paiseLine = number(db.scalar(QStringLiteral("SELECT SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? AND "
                                                  "MemberNo = ? AND TranDate = ? AND AdvanceType = ?"),
                                   {companyId, s.memberNo, s.billDate, words::kPaise}));
    return o;
}

// Returns false with nothing changed if no payment matches. Otherwise the row's figures are read
// first, because the closing figures and the bill date are needed after the row is gone.
bool DeletePayment(Database& db, int companyId, qint64 billNo, const QDate& from, const QDate& to, qint64 memberNo)
{
    Transaction t(db);
    const auto r =
        db.record(QStringLiteral("SELECT PaymentDate, NetAmount, ThevKapatCow, ThevKapatBuff, TotalUchal FROM "
                                 "MilkPayments WHERE CompanyId = ? AND TranId = ? AND FromDate = ? AND "
                                 "ToDate = ? AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                  {companyId, billNo, from, to, memberNo});
    if (!r)
        return false;
    const QDate billDate = QDate::fromString(r->value(0).toString(), Qt::ISODate);
    db.execute(QStringLiteral("DELETE FROM MilkPayments WHERE CompanyId = ? AND TranId = ? AND FromDate = ? AND "
                              "ToDate = ? AND MemberNo = ?"),
               {companyId, billNo, from, to, memberNo});
    UpdateMemberClosing(db, companyId, memberNo, ClosingMode::Del, number(r->value(1)), number(r->value(2)),
                        number(r->value(3)), number(r->value(4)));
    // Recoveries and detail lines are removed by bill date.
    advances::removePaymentRecoveries(db, companyId, memberNo, billDate);
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ? AND TranDate = ?"),
               {companyId, memberNo, billDate});
    t.commit();
    return true;
}

// Gives no value for text that is not a real day, such as 31/02/2024.
std::optional<QDate> acceptedDate(const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() || text.mid(3, 2).toInt() > 12)
        return std::nullopt;
    return d;
}

// Checks just the first day, not the length of the period. A duration word other than these three
// accepts any day.
bool startsPaymentPeriod(const QDate& from, const QString& durationWord)
{
    using namespace billing::duration;
    const int day = from.day();
    if (durationWord == kTenDays)
        return day == 1 || day == 11 || day == 21;
    if (durationWord == kFifteenDays)
        return day == 1 || day == 16;
    if (durationWord == kOneMonth)
        return day == 1;
    return true;
}

// A missing or null CostCenter reads as 0 and so as false.
bool installmentByList(Database& db, int companyId)
{
    return db.scalar(
                 QStringLiteral("SELECT CostCenter FROM CompanySelected WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
                 {companyId})
               .toInt() != 0;
}

// No value means that there is no such member, while a member stored with a null name gives an
// empty string.
std::optional<QString> memberName(Database& db, int companyId, qint64 memberNo)
{
    const auto r = db.record(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {companyId, memberNo});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

QString alreadyPaidMessage(qint64 memberNo)
{
    return QStringLiteral("Milk Payments for this member and milk collection period already exist  MemberNo:") +
           QString::number(memberNo);
}

QString noMilkMessage(qint64 memberNo)
{
    return QStringLiteral("No Milk Collection Found     MemberNO:") + QString::number(memberNo);
}

QString negativeNetMessage(qint64 memberNo)
{
    return QStringLiteral("The deductions are more than the milk amount, the payment is not saved.  MemberNo:") +
           QString::number(memberNo);
}

QString otherPeriodMessage(qint64 memberNo)
{
    return QStringLiteral("The dates were changed after the payment was worked out, the payment is not saved.  "
                          "MemberNo:") +
           QString::number(memberNo);
}

} // namespace kovrel::previous
