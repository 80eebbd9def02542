/*
 * Builds the payment, deposit or advance register of a period for a range of members in working
 * tables, then reads those tables back as report data. runPreviousModelRegister has to come first
 * and report found: it copies the range's pourings and payments into the working tables and goes
 * through the payments one by one to write the register rows. For the full payment register it
 * also sorts the deductions by kind into KapatSummary, to which AddArrearsToKapatSummary then adds
 * the arrears. previousRegisterData joins the two tables without filtering by company or range, so
 * it shows what the last run left. previousPersonalAdvanceData stands apart and turns one member's
 * rows of AdvanceTemp into a statement with a running balance.
 */
#include "billing/PreviousRegisters.h"

#include "collection/WorkingCopies.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel::billing {

namespace {

// These texts are compared with the stored AdvanceType after trimming, so they must stay exactly
// as the data spells them. The first two together divide the deduction lines into deposits and
// everything else.
const QString kCowDeposit = QStringLiteral("gaaya zova");
const QString kBuffDeposit = QStringLiteral("mhOsa zova");
const QString kArrears = QStringLiteral("maagaIla baakI");
// A payment without a row of the period is looked for on this day, as the older program did.
const QDate kNoPaymentDate(1940, 1, 1);

QString money(double v)
{
    return numbers::format(v, 2);
}

double sum(Database& db, const QString& sql, const QVariantList& params)
{
    return db.scalar(sql, params).toDouble();
}

// A line without an AdvanceType fails the IN test and so does not count as a deposit. COALESCE
// turns the NULL that SUM gives over no rows into 0.
const QString kDepositLinesOn = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE "
                                               "CompanyId = ? AND MemberNo = ? AND TranDate = ? AND "
                                               "TRIM(AdvanceType) IN (?, ?)");
// The start day is included and the end day is not, so with the payment date as the end the
// payment's own lines stay out and are counted by kDepositLinesOn alone.
const QString kDepositLinesSince = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE "
                                                  "CompanyId = ? AND MemberNo = ? AND TranDate >= ? AND "
                                                  "TranDate < ? AND TRIM(AdvanceType) IN (?, ?)");
// The inner COALESCE matters here: NULL NOT IN (...) is not true in SQL, so without it a line with
// no AdvanceType would drop out of the sum instead of counting as a non-deposit line.
const QString kOtherLinesBefore = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE "
                                                 "CompanyId = ? AND MemberNo = ? AND TranDate < ? AND "
                                                 "COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?)");
const QString kOtherLinesOn = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE CompanyId "
                                             "= ? AND MemberNo = ? AND TranDate = ? AND "
                                             "COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?)");
const QString kAdvancesBefore = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM TransactionsDetails WHERE "
                                               "CompanyId = ? AND MemberNo = ? AND TranDate < ? AND "
                                               "COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?)");
const QString kReceiptsBefore = QStringLiteral(
    "SELECT COALESCE(SUM(Amount), 0) FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ? AND TranDate < ?");
// There is no company condition because the pourings copy is emptied and refilled for one company
// at the start of the run. Used on its own, this query would mix the members of different
// companies that share a number.
const QString kLitres = QStringLiteral(
    "SELECT COALESCE(SUM(CASE WHEN Animal = 'gaaya' THEN Liters END), 0), "
    "COALESCE(SUM(CASE WHEN Animal = 'mhOsa' THEN Liters END), 0) FROM MilkCollectionsTemp WHERE MemberNo = ?");
// Both end days are included, and the kind is trimmed so that it can be matched with the trimmed
// names from UchalTypes.
const QString kLinesByKind = QStringLiteral(
    "SELECT TRIM(AdvanceType), SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ? AND "
    "TranDate >= ? AND TranDate <= ? GROUP BY TRIM(AdvanceType)");

// The first seven columns are the same, in the same order, in all three insert statements, because
// the run binds them from one shared list. A column added among them has to be added to each
// statement and to that list.
const QString kInsertFull = QStringLiteral(
    "INSERT INTO MilkPaymentsRegister (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, Animal, "
    "CowLiters, BuffLiters, Amount, ThevKapat, OtherKapat, NetAmount, PreviousBalance, CurrentBalance, ActualKapat, "
    "PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertDeposit = QStringLiteral(
    "INSERT INTO MilkPaymentsRegister (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
    "ThevKapat, PreviousBalance, CurrentBalance, ActualKapat, PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");
const QString kInsertAdvance = QStringLiteral(
    "INSERT INTO MilkPaymentsRegister (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
    "OtherKapat, PreviousBalance, CurrentBalance, ActualKapat, PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?)");

struct Payment {
    QDate from;
    QDate paid;
    qint64 tranId = 0;
    qint64 member = 0;
    QString name;
    QString animal;
    // Kept as QVariant so that a NULL in the table can still be told from 0 when the run decides
    // whether the payment is worth a line.
    QVariant amount, kapat, netAmount, previousBalance, currentBalance;
    double thevCow = 0;
    double thevBuff = 0;
    double previousAdvance = 0;
};

bool presentAndNotAbove0(const QVariant& v)
{
    return !v.isNull() && v.toDouble() <= 0;
}

struct UchalType {
    QString name;
    int typeId;
};

} // namespace

// The deduction lines by kind are summed over this period, which is the register's own range
// unchanged.
RegisterPeriod StoreRegisterPeriod(const RegisterRange& r)
{
    return {r.from, r.to};
}

// Adds to what Uchal already holds, so it has to run once on a freshly built KapatSummary; a
// second call would add the arrears again. With Uchal 200 and an arrears line of 50 the row ends
// at 250.
void AddArrearsToKapatSummary(Database& db, const RegisterRange& r)
{
    // The numbers are collected first so that the read of KapatSummary is over before the loop
    // below updates the same table. DISTINCT keeps a member with several rows from having the
    // arrears added more than once.
    QList<qint64> members;
    {
        auto q =
            db.exec(QStringLiteral("SELECT DISTINCT MemberNo FROM KapatSummary WHERE CompanyId = ? AND MemberNo >= ? "
                                   "AND MemberNo <= ? ORDER BY MemberNo"),
                    {r.companyId, r.firstMember, r.lastMember});
        while (q.next())
            members.append(q.value(0).toLongLong());
    }
    for (qint64 n : members) {
        const QVariant paid =
            db.scalar(QStringLiteral("SELECT PaymentDate FROM MilkPayments WHERE CompanyId = ? AND FromDate = ? AND "
                                     "ToDate = ? AND MemberNo = ? LIMIT 1"),
                      {r.companyId, r.from, r.to, n});
        const QVariant d = paid.isNull() ? QVariant(dates::isoDate(kNoPaymentDate)) : paid;
        const auto line = db.values(QStringLiteral("SELECT Amount FROM MilkPaymentsDetails WHERE CompanyId = ? AND "
                                                   "TranDate = ? AND MemberNo = ? AND TRIM(AdvanceType) = ? LIMIT 1"),
                                    {r.companyId, d, n, kArrears});
        // A member without an arrears line on that day keeps his Uchal as it is.
        if (!line)
            continue;
        db.execute(QStringLiteral("UPDATE KapatSummary SET Uchal = COALESCE(Uchal, 0) + ? WHERE CompanyId = ? AND "
                                  "MemberNo = ?"),
                   {line->at(0).toDouble(), r.companyId, n});
    }
}

PreviousRegisterResult runPreviousModelRegister(Database& db, const PreviousRegisterInput& in,
                                                const std::function<void(int, int)>& progress)
{
    const RegisterRange& r = in.range;
    const RegisterPeriod period = StoreRegisterPeriod(r);
    PreviousRegisterResult result;
    const QDate yearStart = dates::fromIsoDate(
        db.scalar(QStringLiteral("SELECT FromDate FROM CompanyMaster WHERE CompanyId = ? LIMIT 1"), {r.companyId})
            .toString());
    // The same condition and values serve the check for a first payment and the copy into
    // MilkPaymentsTemp, so a found payment is also among the copied ones.
    const QString where = QStringLiteral("WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? AND MemberNo >= ? AND "
                                         "MemberNo <= ?");
    const QVariantList whereValues = {r.companyId, r.from, r.to, r.firstMember, r.lastMember};
    const auto first = db.values(
        QStringLiteral("SELECT FromDate FROM MilkPayments ") + where + QStringLiteral(" LIMIT 1"), whereValues);
    // Returns before anything is deleted, so the working tables still hold the previous run. The
    // caller has to look at found before asking previousRegisterData for rows.
    if (!first)
        return result;
    result.found = true;

    Transaction t(db);
    // The tables are emptied for all companies, not just this one. The later reads of
    // MilkPaymentsTemp and MilkPaymentsRegister have no company condition and depend on this.
    for (const char* table : {"MilkPaymentsTemp", "MilkPaymentsRegister", "KapatSummary"})
        db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    collection::clearPouringsCopy(db);
    collection::copyPouringsOfMembers(db, false, r.companyId, r.from, r.to, r.firstMember, r.lastMember);
    const QDate paymentsFrom = dates::fromIsoDate(first->at(0).toString());
    // The second copy, with the flag set, is made when the payments begin before the company's own
    // FromDate. If the company has no row or no readable date, yearStart is invalid and this step
    // is skipped.
    if (yearStart.isValid() && paymentsFrom < yearStart)
        collection::copyPouringsOfMembers(db, true, r.companyId, r.from, r.to, r.firstMember, r.lastMember);
    // SELECT * fills the columns by position, so MilkPaymentsTemp must keep the same columns in
    // the same order as MilkPayments.
    db.execute(QStringLiteral("INSERT INTO MilkPaymentsTemp SELECT * FROM MilkPayments ") + where, whereValues);

    QList<Payment> payments;
    {
        // Sorting by member and then rowid fixes the order in which register rows are written, and
        // the report falls back on that order for a member with several payments.
        auto q =
            db.exec(QStringLiteral("SELECT FromDate, PaymentDate, TranId, MemberNo, MemberName, Animal, Amount, Kapat, "
                                   "NetAmount, PreviousBalance, CurrentBalance, ThevKapatCow, ThevKapatBuff, "
                                   "PreviousAdvance FROM MilkPaymentsTemp ORDER BY MemberNo, rowid"));
        while (q.next()) {
            Payment p;
            p.from = dates::fromIsoDate(q.value(0).toString());
            p.paid = dates::fromIsoDate(q.value(1).toString());
            p.tranId = q.value(2).toLongLong();
            p.member = q.value(3).toLongLong();
            p.name = q.value(4).toString();
            p.animal = q.value(5).toString();
            p.amount = q.value(6);
            p.kapat = q.value(7);
            p.netAmount = q.value(8);
            p.previousBalance = q.value(9);
            p.currentBalance = q.value(10);
            p.thevCow = q.value(11).toDouble();
            p.thevBuff = q.value(12).toDouble();
            p.previousAdvance = q.value(13).toDouble();
            payments.append(p);
        }
    }
    QList<UchalType> types;
    {
        auto q = db.exec(QStringLiteral("SELECT UchalType, TypeId FROM UchalTypes WHERE CompanyId = ? ORDER BY rowid"),
                         {r.companyId});
        while (q.next())
            types.append({q.value(0).toString().trimmed(), q.value(1).toInt()});
    }

    const int n = int(payments.size());
    int done = 0;
    for (const Payment& p : payments) {
        // The deduction without the deposits, taken from the payment's own columns: Kapat 500 with
        // deposits of 100 and 50 gives 350. The full register's OtherKapat is worked out from the
        // dated deduction lines instead, so the two can differ.
        const double actualKapat = p.kapat.toDouble() - p.thevCow - p.thevBuff;
        const QVariantList head = {r.companyId, r.from, r.to, p.paid, p.tranId, p.member, p.name};
        if (in.type == regtype::kDeposit) {
            // Deposits from the start of the working period up to the day before payment; the
            // member's opening deposits are added below. With openings of 100 and 50, earlier
            // lines of 300 and 80 on the payment date, the row shows a previous balance of 450 and
            // a current one of 530.
            double previous =
                sum(db, kDepositLinesSince, {r.companyId, p.member, in.yearFrom, p.paid, kCowDeposit, kBuffDeposit});
            const double tKapat = sum(db, kDepositLinesOn, {r.companyId, p.member, p.paid, kCowDeposit, kBuffDeposit});
            if (const auto m =
                    db.values(QStringLiteral("SELECT CowOpeningThev, BuffOpeningThev FROM MembersMaster WHERE "
                                             "CompanyId = ? AND MemberNo = ? LIMIT 1"),
                              {r.companyId, p.member})) {
                previous += m->at(0).toDouble() + m->at(1).toDouble();
            }
            // A member with neither an earlier deposit nor one on this payment gets no row in the
            // deposit register.
            if (previous > 0 || tKapat > 0)
                db.execute(kInsertDeposit, QVariantList(head) << tKapat << previous << previous + tKapat << actualKapat
                                                              << p.previousAdvance);
        } else if (in.type == regtype::kAdvance) {
            // Advances and receipts are cut off at the first day of the period, which is itself
            // left out. Advances of 1000 and receipts of 300 before that day give a previous
            // balance of 700.
            const double tUchal = sum(db, kAdvancesBefore, {r.companyId, p.member, p.from, kCowDeposit, kBuffDeposit});
            const double paidBack = sum(db, kReceiptsBefore, {r.companyId, p.member, p.from});
            const double earlier =
                sum(db, kOtherLinesBefore, {r.companyId, p.member, p.from, kCowDeposit, kBuffDeposit});
            const double uKapat = sum(db, kOtherLinesOn, {r.companyId, p.member, p.paid, kCowDeposit, kBuffDeposit});
            if (uKapat > 0 || earlier > 0)
                db.execute(kInsertAdvance, QVariantList(head) << uKapat << tUchal - paidBack << uKapat - actualKapat
                                                              << actualKapat << p.previousAdvance);
        } else {
            // The litres come from the pourings copy and are totalled per member, not per payment.
            const auto lit = db.values(kLitres, {p.member});
            const double cLit = lit ? lit->at(0).toDouble() : 0;
            const double bLit = lit ? lit->at(1).toDouble() : 0;
            const double tKapat = sum(db, kDepositLinesOn, {r.companyId, p.member, p.paid, kCowDeposit, kBuffDeposit});
            // The line is dropped when every one of these figures is present and not above 0; a
            // single positive or NULL figure keeps it.
            const bool nothing = presentAndNotAbove0(p.amount) && tKapat <= 0 && presentAndNotAbove0(p.kapat) &&
                                 presentAndNotAbove0(p.netAmount) && presentAndNotAbove0(p.previousBalance) &&
                                 presentAndNotAbove0(p.currentBalance);
            // Kapat is split by the deposit lines of the payment date: 500 with 150 of deposit
            // lines gives ThevKapat 150 and OtherKapat 350. The previous advance is added to both
            // balances, so the difference between them stays the same.
            if (!nothing)
                db.execute(kInsertFull, QVariantList(head) << p.animal << cLit << bLit << p.amount.toDouble() << tKapat
                                                           << p.kapat.toDouble() - tKapat << p.netAmount.toDouble()
                                                           << p.previousBalance.toDouble() + p.previousAdvance
                                                           << p.currentBalance.toDouble() + p.previousAdvance
                                                           << actualKapat << p.previousAdvance);
            // Built anew for each payment, so one member's amounts cannot carry over to the next.
            QHash<QString, double> byKind;
            {
                auto q = db.exec(kLinesByKind, {r.companyId, p.member, period.from, period.to});
                while (q.next())
                    byKind.insert(q.value(0).toString(), q.value(1).toDouble());
            }
            double other = 0, uchal = 0, khadya = 0, kirana = 0;
            // The list of types decides what is counted: a deduction kind missing from UchalTypes
            // reaches no column, and a type without lines adds 0. Type 0 is gathered whatever its
            // name, so two such kinds of 40 and 60 give Khadya 100, while type 1 counts for the
            // three names below.
            for (const UchalType& ty : types) {
                const double v = byKind.value(ty.name);
                if (ty.typeId == 0)
                    khadya += v;
                else if (ty.typeId == 1 && ty.name == QLatin1String("[tr"))
                    other += v;
                else if (ty.typeId == 1 && ty.name == QLatin1String("]cala"))
                    uchal += v;
                else if (ty.typeId == 1 && ty.name == QString::fromUtf16(u"ikraNaa maala\u00C0roSana"))
                    kirana += v;
            }
            // Written even when the payment got no register line. Such a row does not show in the
            // report, which starts from MilkPaymentsRegister.
            db.execute(QStringLiteral("INSERT INTO KapatSummary (CompanyId, MemberNo, Other, Uchal, Khadya, Kirana) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {r.companyId, p.member, other, uchal, khadya, kirana});
        }
        // Payments that produced no row count too, so the last call reports done equal to the
        // total. The calls come before the commit.
        ++done;
        if (progress)
            progress(done, n);
    }
    // The same test as the last branch of the loop, since KapatSummary is filled there and stays
    // empty for the deposit and advance registers.
    if (in.type != regtype::kDeposit && in.type != regtype::kAdvance)
        AddArrearsToKapatSummary(db, r);
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister WHERE CompanyId = 0"));
    t.commit();

    // The page direction matters for the full register alone; the deposit and advance registers
    // have one layout each.
    if (in.type == regtype::kDeposit)
        result.report = QStringLiteral("ThevRegister.rpt");
    else if (in.type == regtype::kAdvance)
        result.report = QStringLiteral("UchalRegisterNew.rpt");
    else
        result.report = in.portrait ? QStringLiteral("MilkPaymentsRegisterPortrait.rpt")
                                    : QStringLiteral("MilkPaymentsRegisterLandscape.rpt");
    return result;
}

// The input supplies the headings and the kind of register but does not filter the rows, so it has
// to be the one given to the last run.
ReportData previousRegisterData(Database& db, const PreviousRegisterInput& in)
{
    ReportData d;
    d.setParameter(QStringLiteral("fromDate"), dates::dateText(in.range.from));
    d.setParameter(QStringLiteral("toDate"), dates::dateText(in.range.to));
    d.setParameter(ReportData::Period,
                   dates::dateText(in.range.from) + QStringLiteral(" - ") + dates::dateText(in.range.to));
    // The LEFT JOIN keeps the deposit and advance rows, which have no KapatSummary row to match;
    // their four kind columns come back NULL.
    auto q = db.exec(QStringLiteral(
        "SELECT r.MemberNo, r.MemberName, r.PaymentDate, r.CowLiters, r.BuffLiters, r.Amount, r.ThevKapat, "
        "r.OtherKapat, "
        "r.NetAmount, r.PreviousBalance, r.CurrentBalance, r.ActualKapat, k.Other, k.Uchal, k.Khadya, k.Kirana "
        "FROM MilkPaymentsRegister r LEFT JOIN KapatSummary k ON k.CompanyId = r.CompanyId AND k.MemberNo = r.MemberNo "
        "ORDER BY r.MemberNo, r.rowid"));
    QList<QVariantMap> rows;
    // The order must follow the SELECT list from its fourth column on, because the loop pairs them
    // by position: index 3, ThevKapat, reads column 6.
    const QStringList keys = {
        QStringLiteral("CowLiters"),       QStringLiteral("BuffLiters"),     QStringLiteral("Amount"),
        QStringLiteral("ThevKapat"),       QStringLiteral("OtherKapat"),     QStringLiteral("NetAmount"),
        QStringLiteral("PreviousBalance"), QStringLiteral("CurrentBalance"), QStringLiteral("ActualKapat"),
        QStringLiteral("Other"),           QStringLiteral("Uchal"),          QStringLiteral("Khadya"),
        QStringLiteral("Kirana")};
    QHash<QString, double> sums;
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("PaymentDate"), dates::dateText(dates::fromIsoDate(q.value(2).toString())));
        for (int i = 0; i < keys.size(); ++i) {
            const QVariant v = q.value(3 + i);
            // A NULL prints as an empty cell, which keeps it apart from a real 0, and adds nothing
            // to the column's sum.
            row.insert(keys[i], v.isNull() ? QString() : money(v.toDouble()));
            sums[keys[i]] += v.toDouble();
        }
        rows.append(row);
    }
    d.setRows(ReportData::DefaultRows, rows);
    // The sums are rounded once at the end, not added up from the printed cells: three values of
    // 1.004 each show as 1.00 but total 3.01. Without rows each total is still set, as zero.
    for (const QString& key : keys)
        d.setTotal(key, money(sums.value(key)));
    d.setTotal(QStringLiteral("count"), QString::number(rows.size()));
    if (in.type != regtype::kDeposit && in.type != regtype::kAdvance) {
        d.setParameter(QStringLiteral("paymentRegister"), QStringLiteral("1"));
        // Fourteen columns across the upright page take a smaller type.
        if (in.portrait)
            d.setParameter(QStringLiteral("upright"), QStringLiteral("1"));
    }
    return d;
}

// AdvanceTemp must already hold the member's rows. The member is the first of the range; the last
// one is ignored, and the dates serve as headings without limiting the rows.
ReportData previousPersonalAdvanceData(Database& db, const RegisterRange& r, const QString& memberName)
{
    ReportData d;
    d.setParameter(QStringLiteral("fromDate"), dates::dateText(r.from));
    d.setParameter(QStringLiteral("toDate"), dates::dateText(r.to));
    d.setParameter(ReportData::Period, dates::dateText(r.from) + QStringLiteral(" - ") + dates::dateText(r.to));
    d.setParameter(QStringLiteral("memberNo"), QString::number(r.firstMember));
    d.setParameter(QStringLiteral("memberName"), memberName);
    double balance = 0;
    double given = 0, received = 0;
    QList<QVariantMap> rows;
    const QString opening = QStringLiteral("OpeningBalance");
    for (const QSqlRecord& row : db.records(
             QStringLiteral("SELECT TranDate, TranId, AdvanceType, Amount FROM AdvanceTemp WHERE CompanyId = ? AND "
                            "MemberNo = ? ORDER BY TranDate, rowid"),
             {r.companyId, r.firstMember})) {
        const double amount = row.value(3).toDouble();
        // Added before the opening row is set aside, so the balance carries the opening amount
        // forward. An opening of 200, then 500 given and 300 received shows balances of 700 and
        // 400.
        balance += amount;
        // The opening amount goes to the heading and gets no line, and it stays out of the given
        // and received totals. Without such a row the parameter is left unset.
        if (row.value(2).toString() == opening) {
            d.setParameter(QStringLiteral("opening"), money(amount));
            continue;
        }
        QVariantMap line;
        line.insert(QStringLiteral("date"), dates::dateText(dates::fromIsoDate(row.value(0).toString())));
        line.insert(QStringLiteral("tranId"), row.value(1).toLongLong());
        // The sign decides the side: a negative amount is money received and is shown and totalled
        // as positive, while zero falls on the given side.
        if (amount < 0) {
            received -= amount;
            line.insert(QStringLiteral("receivedAs"), row.value(2).toString());
            line.insert(QStringLiteral("received"), money(-amount));
        } else {
            given += amount;
            line.insert(QStringLiteral("kind"), row.value(2).toString());
            line.insert(QStringLiteral("given"), money(amount));
        }
        line.insert(QStringLiteral("balance"), money(balance));
        rows.append(line);
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("given"), money(given));
    d.setTotal(QStringLiteral("received"), money(received));
    // The closing balance equals opening plus given minus received, as in 200 + 500 - 300 = 400.
    d.setTotal(QStringLiteral("balance"), money(balance));
    return d;
}

} // namespace kovrel::billing
