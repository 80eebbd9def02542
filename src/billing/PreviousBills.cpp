/*
 * Rebuilds the bills of a past payment date for a range of members from the stored payments.
 * runPreviousModelBills fills the scratch tables MilkPaymentsTemp, KapatSummary and KapatDetails
 * and the pourings copy, and hands the day lines to the caller's store, all in one transaction.
 * previousBillData afterwards reads the three tables and MilkCollectionsME back and joins them by
 * member into the rows of the report, so it must come after the run. The scratch tables are
 * emptied whole at each run and hold one run's bills at a time.
 */
#include "billing/PreviousBills.h"

#include "billing/PaymentPeriod.h"
#include "collection/WorkingCopies.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel::billing {

namespace {

// These words are compared exactly with stored text, and some are also written as labels of the
// deduction lines. A changed letter makes a lookup miss silently and the figure come out as 0.
const QString kCow = QStringLiteral("gaaya");
const QString kBuffalo = QStringLiteral("mhOsa");
const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");
const QString kYes = QStringLiteral("haoya");
const QString kCowDeposit = QStringLiteral("gaaya zova");
const QString kBuffDeposit = QStringLiteral("mhOsa zova");
const QString kPreviousBalance = QStringLiteral("maagaIla baakI");
const QString kAdvance = QStringLiteral("]cala");
const QString kFeed = QStringLiteral("KaV");
const QString kGrocery = QString::fromUtf16(u"ikraNaa maala\u00C0roSana");
const QString kOther = QStringLiteral("[tr");
const QString kFixed = QStringLiteral("isqar kpat");

// Each animal of a bill shows at least this many dated lines.
constexpr int kLeastLines = 6;

// The litres decide which animal's lines are dropped; fixedKapat and previousAdvance go into the
// dated deduction lines.
struct Payment {
    QDate from, to, paid;
    qint64 member = 0;
    QString name;
    double litersCow = 0, litersBuff = 0;
    double fixedKapat = 0, previousAdvance = 0;
};

// The zero defaults stand in for a morning or evening that has no pouring.
struct Poured {
    double liters = 0, fat = 0, rate = 0, amount = 0;
};

// The date is the stored text, so it matches only while MilkCollectionsTemp keeps dates in the
// form dates::isoDate gives. The three texts go in with one arg call, so a percent sign in one of
// them is not taken for a placeholder.
QString pouringKey(qint64 member, const QString& date, const QString& animal, const QString& shift)
{
    return QStringLiteral("%1|%2|%3|%4").arg(member).arg(date, animal, shift);
}

// The name is kept trimmed so that it meets the trimmed AdvanceType of the payment's lines.
struct UchalType {
    QString name;
    int typeId;
};

// Shared by the read into memory and the copy into MilkPaymentsTemp, so both cover the same
// payments. Its four values are rangeValues.
const QString kPaymentRows =
    QStringLiteral("FROM MilkPayments WHERE CompanyId = ? AND PaymentDate = ? AND MemberNo >= ? AND MemberNo <= ?");

// Only null prints blank here; a zero is printed as a number, unlike in figure.
QString money(const QVariant& v)
{
    return v.isNull() ? QString() : numbers::format(v.toDouble(), 2);
}

// A day line's figure as the bill prints it: blank where nothing was poured.
QString figure(const QVariant& v, int decimals)
{
    return v.isNull() || v.toDouble() == 0 ? QString() : numbers::format(v.toDouble(), decimals);
}

} // namespace

// A word other than the five gives an empty name. The run does not stop for that and still fills
// its tables.
QString previousBillReport(const QString& word)
{
    if (word == duration::kOneDay)
        return QStringLiteral("MilkPaymentsReport1D.rpt");
    if (word == duration::kSevenDays)
        return QStringLiteral("MilkPaymentsReport7D.rpt");
    if (word == duration::kTenDays)
        return QStringLiteral("MilkPaymentsReport10D.rpt");
    if (word == duration::kFifteenDays)
        return QStringLiteral("MilkPaymentsReport15D.rpt");
    if (word == duration::kOneMonth)
        return QStringLiteral("MilkPaymentsReport1M.rpt");
    return {};
}

// Three results are told apart: the date has no payment at all, it has some but none in the member
// range, or bills were found. Progress is reported after each payment, while the transaction is
// still open.
PreviousBillResult runPreviousModelBills(Database& db, const PreviousBillInput& in, const OlderBillDayLineStore& store,
                                         const std::function<void(int, int)>& progress)
{
    PreviousBillResult result;
    result.report = previousBillReport(in.durationWord);
    // Asked without the member range, so that an unknown date can be told from an empty range.
    result.paymentDateKnown =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND PaymentDate = ?)"),
                  {in.companyId, in.paymentDate})
            .toBool();
    const QVariantList rangeValues = {in.companyId, in.paymentDate, in.firstMember, in.lastMember};
    QList<Payment> payments;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT FromDate, ToDate, PaymentDate, MemberNo, MemberName, LitersCow, LitersBuff, "
                                   "FixedKapat, PreviousAdvance ") +
                        kPaymentRows + QStringLiteral(" ORDER BY MemberNo, rowid"),
                    rangeValues)) {
        Payment p;
        p.from = dates::fromIsoDate(r.value(0).toString());
        p.to = dates::fromIsoDate(r.value(1).toString());
        p.paid = dates::fromIsoDate(r.value(2).toString());
        p.member = r.value(3).toLongLong();
        p.name = r.value(4).toString();
        p.litersCow = r.value(5).toDouble();
        p.litersBuff = r.value(6).toDouble();
        p.fixedKapat = r.value(7).toDouble();
        p.previousAdvance = r.value(8).toDouble();
        payments.append(p);
    }
    // Returns before the transaction starts, so the scratch tables still hold the bills of the run
    // before.
    if (payments.isEmpty())
        return result;
    result.found = true;

    // The start of the company's year decides below whether a second copy of pourings is needed.
    const QDate yearStart = dates::fromIsoDate(
        db.scalar(QStringLiteral("SELECT FromDate FROM CompanyMaster WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
                  {in.companyId})
            .toString());
    // Only the first settings row counts; with no row the answer is no.
    const bool repeats = db.scalar(QStringLiteral("SELECT RepeatCollection FROM AutoSettings ORDER BY rowid LIMIT 1"))
                             .toString()
                             .trimmed() == kYes;
    QList<UchalType> types;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT UchalType, TypeId FROM UchalTypes WHERE CompanyId = ? ORDER BY rowid"),
                    {in.companyId}))
        types.append({r.value(0).toString().trimmed(), r.value(1).toInt()});

    // Payments of one date may cover different periods: the pourings of every one of them are copied.
    QDate spanFrom = payments.first().from, spanTo = payments.first().to;
    // Payments for days 1 to 10 and 1 to 15 give a span of 1 to 15. Each payment later picks only
    // the days of its own period from the copy.
    for (const Payment& p : payments) {
        spanFrom = std::min(spanFrom, p.from);
        spanTo = std::max(spanTo, p.to);
    }

    // Covers everything from the emptying to the store call, so a failure between them never
    // reaches the commit.
    Transaction t(db);
    // None of the three deletes has a company filter: rows of other companies go as well.
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsTemp"));
    db.execute(QStringLiteral("DELETE FROM KapatSummary"));
    db.execute(QStringLiteral("DELETE FROM KapatDetails"));
    // SELECT * matches columns by position, so MilkPaymentsTemp must have the columns of
    // MilkPayments in the same order.
    db.execute(QStringLiteral("INSERT INTO MilkPaymentsTemp SELECT * ") + kPaymentRows, rangeValues);
    collection::clearPouringsCopy(db);
    // A span that begins before the year start needs the extra copy made with true; the copy with
    // false is made in any case. The clearing stands before both so that neither wipes the other.
    if (yearStart.isValid() && spanFrom < yearStart)
        collection::copyPouringsOfMembers(db, true, in.companyId, spanFrom, spanTo, in.firstMember, in.lastMember);
    collection::copyPouringsOfMembers(db, false, in.companyId, spanFrom, spanTo, in.firstMember, in.lastMember);

    // Each shift's pourings of a member, day and animal in the order of their numbers.
    QHash<QString, QList<Poured>> poured;
    {
        // The lists keep this order, and the place in a list is what pairs a morning with an
        // evening below. The rowid settles equal collection numbers.
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT MemberNo, CollectionDate, Animal, CollectionTime, Liters, Fat, Rate, "
                                   "Amount FROM MilkCollectionsTemp WHERE CompanyId = ? ORDER BY MemberNo, "
                                   "CollectionDate, CollectionNo, rowid"),
                    {in.companyId});
        while (q.next())
            poured[pouringKey(q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString())]
                .append({q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble()});
    }

    // Grouping by the trimmed word adds up rows of one kind that differ only in their blanks.
    const QString linesOfPayment = QStringLiteral(
        "SELECT TRIM(AdvanceType), SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ? AND "
        "TranDate = ? GROUP BY TRIM(AdvanceType)");
    // The range stops short of the payment date, whose deposits the next statement sums; adding
    // the two counts no row twice.
    const QString depositBefore = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE "
                                                 "CompanyId = ? AND MemberNo = ? AND TranDate >= ? "
                                                 "AND TranDate < ? AND TRIM(AdvanceType) IN (?, ?)");
    const QString depositOn = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM MilkPaymentsDetails WHERE CompanyId "
                                             "= ? AND MemberNo = ? AND TranDate = ? "
                                             "AND TRIM(AdvanceType) IN (?, ?)");
    const QString insertSummary = QStringLiteral(
        "INSERT INTO KapatSummary (CompanyId, MemberNo, Other, Uchal, Khadya, Kirana, PrevThev, CurrentThev, BalThev) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString insertDetail = QStringLiteral(
        "INSERT INTO KapatDetails (CompanyId, MemberNo, CollectionDate, Label1, Value1) VALUES (?, ?, ?, ?, ?)");
    // The rows written for each payment: six carry a label and the other 10 or 5 are blank
    // padding, which previousBillData leaves out.
    const int detailLines = in.durationWord == duration::kFifteenDays ? 16 : 11;

    QList<OlderBillDayLine> dayLines;
    // Kept apart from the real lines so that they can go to the store after all of them.
    QList<OlderBillDayLine> fillers;
    const int n = int(payments.size());
    int done = 0;
    for (const Payment& p : payments) {
        QList<OlderBillDayLine> own;
        // The isValid test ends the loop for an unreadable from-date: an invalid date sorts before
        // any valid one and addDays leaves it invalid, so the comparison alone would never stop
        // it.
        for (QDate d = p.from; d.isValid() && d <= p.to; d = d.addDays(1)) {
            const QString day = dates::isoDate(d);
            for (const QString& animal : {kCow, kBuffalo}) {
                const QList<Poured> mornings = poured.value(pouringKey(p.member, day, animal, kMorning));
                const QList<Poured> evenings = poured.value(pouringKey(p.member, day, animal, kEvening));
                // The day's first pourings always make a line; further ones only where a member may pour
                // more than once a shift, the n-th morning beside the n-th evening.
                const qsizetype pairs = repeats ? std::max<qsizetype>(1, std::max(mornings.size(), evenings.size()))
                                                : 1;
                // With repeats on, two mornings and one evening give two pairs, the second with a
                // zero evening. With repeats off only the first of each is taken.
                for (qsizetype i = 0; i < pairs; ++i) {
                    const Poured m = i < mornings.size() ? mornings[i] : Poured{};
                    const Poured e = i < evenings.size() ? evenings[i] : Poured{};
                    // The first pair is exempt, so a day without pourings still gets its line of
                    // zeros. A further pair without any amount ends the day for this animal.
                    if (i > 0 && m.amount == 0 && e.amount == 0)
                        break;
                    own.append({in.companyId, d, p.member, p.name, animal, false, m.liters, m.fat, m.rate, m.amount,
                                e.liters, e.fat, e.rate, e.amount});
                }
            }
        }
        // The animal he did not pour goes, as his payment's litres say.
        const QString dropped = p.litersCow <= 0 ? kCow : p.litersBuff <= 0 ? kBuffalo : QString();
        // The cow is tested first, so when neither animal has litres only the cow's lines go and
        // the buffalo's zero lines stay.
        if (!dropped.isEmpty())
            own.removeIf([&](const OlderBillDayLine& l) { return l.animal == dropped; });

        // The payment's deduction lines by kind, whatever blanks their stored words carry.
        QHash<QString, double> byKind;
        {
            // Uses the payment date as the date of the deduction lines; a kind without lines is
            // later read as 0.
            QSqlQuery q = db.exec(linesOfPayment, {in.companyId, p.member, p.paid});
            while (q.next())
                byKind.insert(q.value(0).toString(), q.value(1).toDouble());
        }
        double other = 0, uchal = 0, khadya = 0, kirana = 0;
        // Type 0 adds to Khadya whatever its name. Type 1 counts only under one of three names,
        // and anything else stays out of the summary, though it may still show among the dated
        // lines.
        for (const UchalType& ty : types) {
            const double v = byKind.value(ty.name);
            if (ty.typeId == 0)
                khadya += v;
            else if (ty.typeId == 1 && ty.name == kOther)
                other += v;
            else if (ty.typeId == 1 && ty.name == kAdvance)
                uchal += v;
            else if (ty.typeId == 1 && ty.name == kGrocery)
                kirana += v;
        }
        const double previousDeposit =
            db.scalar(depositBefore, {in.companyId, p.member, in.yearFrom, p.paid, kCowDeposit, kBuffDeposit})
                .toDouble();
        const double currentDeposit =
            db.scalar(depositOn, {in.companyId, p.member, p.paid, kCowDeposit, kBuffDeposit}).toDouble();
        // The last value is the deposit balance: 300 from before and 50 on the payment date give
        // 350.
        db.execute(insertSummary, {in.companyId, p.member, other, uchal, khadya, kirana, previousDeposit,
                                   currentDeposit, previousDeposit + currentDeposit});

        // The deduction lines dated beside the first days of the period. The advance line is the one the
        // payment stored: the period's repayments were taken off it when the payment was worked out.
        const QList<std::pair<QString, double>> named = {{kPreviousBalance, p.previousAdvance},
                                                         {kAdvance, byKind.value(kAdvance)},
                                                         {kFeed, byKind.value(kFeed)},
                                                         {kGrocery, byKind.value(kGrocery)},
                                                         {kOther, byKind.value(kOther) - p.fixedKapat},
                                                         {kFixed, p.fixedKapat}};
        // The fixed deduction is part of the stored kOther sum and gets a line of its own, so it
        // is taken off there: 120 with a fixed 20 shows as 100 and 20. The summary's Other keeps
        // the full sum. The running dates preserve the order of the labels, because
        // previousBillData sorts by them.
        for (int i = 0; i < detailLines; ++i) {
            const bool labelled = i < named.size();
            db.execute(insertDetail,
                       {in.companyId, p.member, p.from.addDays(i), labelled ? named[i].first : QStringLiteral(""),
                        labelled ? named[i].second : 0.0});
        }
        // Runs for both animals, also the one dropped above: it has no lines left and gets six
        // fillers.
        for (const QString& animal : {kCow, kBuffalo}) {
            QSet<QDate> dated;
            for (const OlderBillDayLine& l : own)
                if (l.animal == animal)
                    dated.insert(l.date);
            const qsizetype count =
                std::count_if(own.cbegin(), own.cend(), [&](const OlderBillDayLine& l) { return l.animal == animal; });
            // Counts lines, not days, so an animal with several pairs a day can reach the minimum
            // within fewer days.
            if (count >= kLeastLines)
                continue;
            // Only the first six dates from the period's start are tried, and they may run past
            // its end. A one-day bill with one line has day 0 and gets fillers for days 1 to 5,
            // six in all; with two pairs on that day it ends with seven.
            for (int i = 0; i < kLeastLines; ++i) {
                const QDate d = p.from.addDays(i);
                if (dated.contains(d))
                    continue;
                OlderBillDayLine f;
                f.companyId = in.companyId;
                f.date = d;
                f.memberNo = p.member;
                f.animal = animal;
                f.filler = true;
                fillers.append(f);
                dated.insert(d);
            }
        }
        dayLines += own;
        ++done;
        if (progress)
            progress(done, n);
    }
    // Called once for all payments and before the commit, with the real lines first and the
    // fillers behind them.
    store(db, dayLines + fillers);
    t.commit();
    return result;
}

// Opens no transaction and writes nothing; it can be called again for the same run.
ReportData previousBillData(Database& db, int companyId, const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    QList<QVariantMap> bills;
    // Each name is both a column of MilkPaymentsTemp and the key under which the report finds the
    // figure.
    const QStringList amounts = {
        QStringLiteral("Liters"),     QStringLiteral("Amount"),          QStringLiteral("Kapat"),
        QStringLiteral("NetAmount"),  QStringLiteral("PreviousBalance"), QStringLiteral("CurrentBalance"),
        QStringLiteral("TotalUchal"), QStringLiteral("ThevKapatCow"),    QStringLiteral("ThevKapatBuff"),
        QStringLiteral("LitersCow"),  QStringLiteral("LitersBuff"),      QStringLiteral("CowAmount"),
        QStringLiteral("BuffAmount"), QStringLiteral("FixedKapat"),      QStringLiteral("PreviousAdvance")};
    // Must stay in the order of the columns after MemberNo in the query below, since kinds[i]
    // takes column 1 + i.
    const QStringList kinds = {QStringLiteral("Other"),  QStringLiteral("Uchal"),    QStringLiteral("Khadya"),
                               QStringLiteral("Kirana"), QStringLiteral("PrevThev"), QStringLiteral("CurrentThev"),
                               QStringLiteral("BalThev")};
    // Each scratch table is read once, its rows kept by member, so a society's bills read in one pass.
    QHash<qint64, QVariantMap> summaries;
    for (const QSqlRecord& k : db.records(QStringLiteral("SELECT MemberNo, Other, Uchal, Khadya, Kirana, PrevThev, "
                                                         "CurrentThev, BalThev FROM KapatSummary WHERE CompanyId = ? "
                                                         "ORDER BY rowid"),
                                          {companyId})) {
        const qint64 member = k.value(0).toLongLong();
        // The row with the lowest rowid wins when a member has more than one summary.
        if (summaries.contains(member))
            continue;
        QVariantMap m;
        for (int i = 0; i < kinds.size(); ++i)
            m.insert(kinds[i], money(k.value(1 + i)));
        summaries.insert(member, m);
    }
    QHash<qint64, QVariantList> dayLines;
    // Sorting by the stored animal word puts the cow's lines before the buffalo's, each by date;
    // the rowid keeps several lines of one day in the order they were inserted.
    for (const QSqlRecord& l : db.records(
             QStringLiteral("SELECT MemberNo, CollectionDate, Animal, LitersM, FatM, RateM, AmountM, LitersE, FatE, "
                            "RateE, AmountE FROM MilkCollectionsME WHERE CompanyId = ? ORDER BY MemberNo, Animal, "
                            "CollectionDate, rowid"),
             {companyId})) {
        QVariantMap line;
        line.insert(QStringLiteral("date"), dates::dateText(dates::fromIsoDate(l.value(1).toString())));
        line.insert(QStringLiteral("animal"), l.value(2).toString());
        const char* const sides[] = {"LitersM", "FatM", "RateM", "AmountM", "LitersE", "FatE", "RateE", "AmountE"};
        // Each side has litres, fat, rate and amount in turn, so i % 4 picks the decimals: 3, 1, 2
        // and 2. For i = 5 that is FatE from column 8, with 1 decimal.
        for (int i = 0; i < 8; ++i)
            line.insert(QLatin1String(sides[i]), figure(l.value(3 + i), i % 4 == 0 ? 3 : i % 4 == 1 ? 1 : 2));
        dayLines[l.value(0).toLongLong()].append(line);
    }
    QHash<qint64, QVariantList> details;
    // The label test drops the blank padding rows.
    for (const QSqlRecord& k : db.records(QStringLiteral("SELECT MemberNo, Label1, Value1 FROM KapatDetails WHERE "
                                                         "CompanyId = ? AND Label1 <> '' ORDER BY MemberNo, "
                                                         "CollectionDate, rowid"),
                                          {companyId})) {
        QVariantMap detail;
        detail.insert(QStringLiteral("label"), k.value(1).toString());
        detail.insert(QStringLiteral("value"), money(k.value(2)));
        details[k.value(0).toLongLong()].append(detail);
    }
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT * FROM MilkPaymentsTemp WHERE CompanyId = ? ORDER BY MemberNo, rowid"),
                    {companyId})) {
        // The bill starts as a copy of the member's summary and the payment's own fields are added
        // to it; without a summary it starts empty.
        QVariantMap bill = summaries.value(r.value(QStringLiteral("MemberNo")).toLongLong());
        const qint64 member = r.value(QStringLiteral("MemberNo")).toLongLong();
        bill.insert(QStringLiteral("MemberNo"), member);
        bill.insert(QStringLiteral("TranId"), r.value(QStringLiteral("TranId")).toLongLong());
        bill.insert(QStringLiteral("MemberName"), r.value(QStringLiteral("MemberName")).toString());
        for (const char* date : {"FromDate", "ToDate", "PaymentDate"})
            bill.insert(QLatin1String(date),
                        dates::dateText(dates::fromIsoDate(r.value(QLatin1String(date)).toString())));
        // Litre figures get three decimals and print a null as zero; the money figures get two and
        // leave a null blank.
        for (const QString& a : amounts)
            bill.insert(a, a.startsWith(QLatin1String("Liters")) ? numbers::format(r.value(a).toDouble(), 3)
                                                                 : money(r.value(a)));
        // A member without lines or details gets an empty list, and his bill is still made.
        bill.insert(QStringLiteral("lines"), dayLines.value(member));
        bill.insert(QStringLiteral("details"), details.value(member));
        bills.append(bill);
    }
    // Each bill starts a sheet; the last one leaves no blank sheet after it.
    if (!bills.isEmpty())
        bills.last().insert(QStringLiteral("lastBill"), true);
    data.setRows(ReportData::DefaultRows, bills);
    return data;
}

} // namespace kovrel::billing
