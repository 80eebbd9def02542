/*
 * Reviews the milk of a range of members over a period, and lists or deletes the pourings behind
 * one member's line. computeReview loads pourings and over-rates into memory first, then walks
 * them member by member, filling both the returned lines and SankalanReport. memberPourings is the
 * common read for the details and for deleteMemberPourings, which narrows it to the open company
 * and hands each pouring to the PouringStore. Amounts and litres are rounded as they are added, so
 * the order of the pourings matters.
 */
#include "reports/CollectionReview.h"

#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/PurchaseCharts.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <vector>

namespace kovrel::reports {

namespace n = numbers;

namespace {

// Up to this many member numbers the review reads each member's pourings by number.
constexpr qint64 kFewMembers = 50;

// The word for both animals also stands for both shifts here.
bool bothShifts(const QString& shift)
{
    return shift.trimmed() == collection::BothAnimals;
}

// Rates per litre by animal; they stay zero for a member without a settings row. The transport
// pair is used only when fixed is set, the thev pair in either case.
struct MemberRates {
    double cowTransport = 0;
    double buffTransport = 0;
    double cowThev = 0;
    double buffThev = 0;
    bool fixed = false;
};

struct OverRateRow {
    double fat;
    double cow;
    double buff;
};

// The over-rates of the members of the range, read once for all their pourings; of each member the first
// row of a fat counts, as in a look-up by member and fat. A fat stored as text never equals a pouring's fat.
using OverRates = std::map<std::pair<qint64, double>, OverRateRow>;

// Rows arrive by rowid within a member and fat, and try_emplace ignores a key already present. Of
// two rows for member 12 at fat 4.0, the one with the lower rowid therefore stays.
OverRates overRatesOf(Database& db, qint64 fromNo, qint64 toNo)
{
    OverRates table;
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, Fat, CowRate, BuffRate FROM OverRates WHERE MemberNo >= ? "
                                         "AND MemberNo <= ? AND typeof(Fat) IN ('integer', 'real') ORDER BY MemberNo, "
                                         "Fat, rowid"),
                          {fromNo, toNo});
    while (q.next()) {
        const double fat = q.value(1).toDouble();
        table.try_emplace({q.value(0).toLongLong(), fat},
                          OverRateRow{fat, q.value(2).toDouble(), q.value(3).toDouble()});
    }
    return table;
}

double overRateIn(const OverRates& table, qint64 member, double fat, const QString& animal)
{
    // The fat is matched exactly, with no nearest or lower step: a pouring at 4.1 finds nothing in
    // a table holding 4.0 and 4.2, and gets 0.
    const auto it = table.find({member, fat});
    if (it == table.end())
        return 0;
    return animal.trimmed() == rates::kCow ? it->second.cow : it->second.buff;
}

} // namespace

// The bounds are collapsed, not exchanged: members 20 to 5 become 20 to 20, and a From date after
// the To date leaves the single To day.
ReviewRequest normalised(ReviewRequest r)
{
    if (r.from > r.to)
        r.from = r.to;
    if (r.toNo < r.fromNo)
        r.fromNo = r.toNo;
    return r;
}

ReviewResult computeReview(Database& db, int companyId, const ReviewRequest& request)
{
    ReviewResult result;
    if (companyId == 0)
        return result;
    const ReviewRequest q = normalised(request);
    const bool both = bothShifts(q.shift);
    const QString shift = q.shift.trimmed();

    // The pourings of the range in one read, each with its member's settings and transport flag.
    // A few members are read by their number, a society by the dates of the period.
    const bool byMember = q.toNo - q.fromNo < kFewMembers;
    // %1 is the member column and %2 the date column in both forms, so one parameter order fits
    // both. Numbers 1 to 50 differ by 49 and are read by member; 1 to 51 are read by date. The
    // bound flag makes the shift test pass for every row when both shifts are wanted.
    const QString sql = QStringLiteral(
        "SELECT MemberNo, MemberName, Animal, Liters, Fat, Amount FROM MilkCollections "
        "WHERE %1 >= ? AND %1 <= ? AND %2 >= ? AND %2 <= ? AND (? OR CollectionTime = ?) ORDER BY MemberNo, rowid");
    // Both column expressions are fixed texts; the unary plus keeps the other column's index out.
    QSqlQuery read = db.exec(byMember ? sql.arg(QStringLiteral("MemberNo"), QStringLiteral("+CollectionDate"))
                                      : sql.arg(QStringLiteral("+MemberNo"), QStringLiteral("CollectionDate")),
                             {q.fromNo, q.toNo, q.from, q.to, both, shift});
    struct Row {
        qint64 member;
        QString name;
        QString animal;
        double liters, fat, amount;
    };
    // The pourings are held in memory so that the read is finished before the transaction starts
    // writing.
    std::vector<Row> rows;
    while (read.next())
        rows.push_back({read.value(0).toLongLong(), read.value(1).toString(), read.value(2).toString(),
                        read.value(3).toDouble(), read.value(4).toDouble(), read.value(5).toDouble()});
    read.finish();

    const OverRates overRates = overRatesOf(db, q.fromNo, q.toNo);

    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM SankalanReport"));
    size_t i = 0;
    // Both loops share i: the inner one consumes all rows of a member, which the sort by MemberNo
    // keeps adjacent. It always takes at least one row, so the outer loop advances even when the
    // member's line is skipped.
    while (i < rows.size()) {
        const qint64 member = rows[i].member;
        ReviewLine line;
        line.memberNo = member;
        // The name is the one on the member's first stored pouring in the range.
        line.memberName = rows[i].name;
        MemberRates rates;
        const auto settings = db.values(QStringLiteral("SELECT CowTransport, BuffTransport, CowThev, BuffThev FROM "
                                                       "MembersPersonalSetting WHERE CompanyId = ? AND MemberNo = ? "
                                                       "ORDER BY rowid LIMIT 1"),
                                        {companyId, member});
        if (settings) {
            rates.cowTransport = settings->at(0).toDouble();
            rates.buffTransport = settings->at(1).toDouble();
            rates.cowThev = settings->at(2).toDouble();
            rates.buffThev = settings->at(3).toDouble();
        } else {
            // Noted before the litres are known, so a member listed here may have no line in the
            // result.
            result.withoutSettings.append(member);
        }
        const auto fix = db.values(QStringLiteral("SELECT FixTransport FROM MembersMaster WHERE CompanyId = ? AND "
                                                  "MemberNo = ? ORDER BY rowid LIMIT 1"),
                                   {companyId, member});
        rates.fixed = fix && fix->at(0).toString() == collection::Yes;
        double cowExtra = 0;
        double buffExtra = 0;
        for (; i < rows.size() && rows[i].member == member; ++i) {
            const Row& r = rows[i];
            const bool cow = r.animal == collection::Cow;
            const double liters = r.liters;
            if (cow) {
                // Rounding at each step can differ from rounding once: two pourings of 10.04
                // litres give 10.0 and then 20.0, while their sum 20.08 would round to 20.1.
                line.cowLtr = n::roundHalfAway(line.cowLtr + liters, 1);
                line.cowAmt = n::roundHalfAway(line.cowAmt + r.amount, 2);
            } else {
                line.buffLtr = n::roundHalfAway(line.buffLtr + liters, 1);
                line.buffAmt = n::roundHalfAway(line.buffAmt + r.amount, 2);
            }
            if (!rates.fixed) {
                // The over-rate is rounded to two decimals before it is multiplied, but the extra
                // itself is not. A fat without an over-rate adds 0 and still sets the result's
                // transport value for that animal.
                const double over = n::roundHalfAway(overRateIn(overRates, member, r.fat, r.animal), 2);
                (cow ? cowExtra : buffExtra) += liters * over;
                (cow ? result.cowTransport : result.buffTransport) = cow ? cowExtra : buffExtra;
            } else {
                // Assigned, not added: the extra is worked out afresh from the running litres, so
                // the value after the last pouring stands.
                cowExtra = line.cowLtr * rates.cowTransport;
                buffExtra = line.buffLtr * rates.buffTransport;
            }
        }
        line.totalLtr = line.cowLtr + line.buffLtr;
        line.totalAmt = line.cowAmt + line.buffAmt;
        line.sankalan = cowExtra + buffExtra;
        line.thev = line.cowLtr * rates.cowThev + line.buffLtr * rates.buffThev;
        // The thev is taken off and the transport extra added: 20 litres for 600 with a thev rate
        // of 0.5 and a transport rate of 0.25 give 600 - 10 + 5 = 595.
        line.netAmt = line.totalAmt - line.thev + line.sankalan;
        // A member whose litres sum to zero or less gets no line, no table row and no share in the
        // totals.
        if (!(line.totalLtr > 0))
            continue;
        db.execute(QStringLiteral("INSERT INTO SankalanReport (CompanyID, FDate, TDate, MemberNo, MemberName, CowLtr, "
                                  "BuffLtr, TotalLtr, CowAmt, BuffAmt, TotalAmt, Thev, Sankalan, NetAmt) "
                                  "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {companyId, q.from, q.to, line.memberNo, line.memberName, line.cowLtr, line.buffLtr, line.totalLtr,
                    line.cowAmt, line.buffAmt, line.totalAmt, line.thev, line.sankalan, line.netAmt});
        result.lines.append(line);
        // Sums the finished lines, so the totals agree with what is listed; the member number and
        // name stay at their defaults.
        ReviewLine& s = result.totals;
        s.cowLtr += line.cowLtr;
        s.buffLtr += line.buffLtr;
        s.totalLtr += line.totalLtr;
        s.cowAmt += line.cowAmt;
        s.buffAmt += line.buffAmt;
        s.totalAmt += line.totalAmt;
        s.thev += line.thev;
        s.sankalan += line.sankalan;
        s.netAmt += line.netAmt;
    }
    t.commit();
    result.done = true;
    return result;
}

// Reads pourings of every company and keeps the companyId on each, which the delete relies on. The
// bounds are used as given, so a From date after the To date gives an empty list. For one shift
// the CASE yields NULL, and the rows of a day fall back to stored order.
QList<ReviewPouring> memberPourings(Database& db, qint64 memberNo, const QDate& from, const QDate& to,
                                    const QString& shift)
{
    const bool both = bothShifts(shift);
    QList<ReviewPouring> list;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, Animal, Liters, Fat, CLR, SNF, Rate, "
                            "Amount, CompanyId FROM MilkCollections WHERE MemberNo = ? AND CollectionDate >= ? AND "
                            "CollectionDate <= ? AND (? OR CollectionTime = ?) ORDER BY CollectionDate, "
                            "CASE WHEN ? THEN CollectionTime END, rowid"),
             {memberNo, from, to, both, shift.trimmed(), both})) {
        ReviewPouring p;
        p.date = dates::fromIsoDate(r.value(0).toString());
        p.shift = r.value(1).toString();
        p.number = r.value(2).toInt();
        p.animal = r.value(3).toString();
        p.liters = r.value(4).toDouble();
        p.fat = r.value(5).toDouble();
        p.clr = r.value(6).toDouble();
        p.snf = r.value(7).toDouble();
        p.rate = r.value(8).toDouble();
        p.amount = r.value(9).toDouble();
        p.companyId = r.value(10).toInt();
        list.append(p);
    }
    return list;
}

ReviewDelete deleteMemberPourings(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to,
                                  const QString& shift, int* count)
{
    // Set first so that each refusal below also reports 0.
    if (count)
        *count = 0;
    if (companyId == 0)
        return ReviewDelete::NoCompany;
    collection::PouringStore store(db, companyId);
    QList<ReviewPouring> own;
    for (const ReviewPouring& p : memberPourings(db, memberNo, from, to, shift))
        if (p.companyId == companyId)
            own.append(p);
    if (own.isEmpty())
        return ReviewDelete::NothingFound;
    // All dates are checked before the first delete, so one paid pouring refuses the whole request
    // instead of leaving it half done.
    for (const ReviewPouring& p : own)
        if (store.isPaid(memberNo, p.date))
            return ReviewDelete::Paid;
    const collection::PouringSettings settings = collection::readPouringSettings(db, companyId);
    int deleted = 0;
    Transaction t(db);
    // Only pourings the store reports as Deleted are counted. If it deletes none, the answer is
    // NothingFound although pourings were listed.
    for (const ReviewPouring& p : own)
        if (store.deleteMembersPouring(p.date, p.shift, p.number, memberNo, settings) ==
            collection::DeleteOutcome::Deleted)
            ++deleted;
    t.commit();
    if (count)
        *count = deleted;
    return deleted > 0 ? ReviewDelete::Deleted : ReviewDelete::NothingFound;
}

void clearReview(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM SankalanReport"));
}

} // namespace kovrel::reports
