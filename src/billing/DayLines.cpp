/*
 * Turns a member's milk pourings into the numbered day-line rows of a bill. Both builders open a
 * transaction, delete the lines they replace, read the pourings in date and CollectionNo order,
 * feed them row by row to a SlotLayer and let it insert what it gathered. The layer works in
 * memory and knows nothing of members, so one layer serves exactly one member and period; the
 * range build starts a fresh one at each change of member number.
 */
#include "billing/DayLines.h"

#include "collection/WorkingCopies.h"
#include "collection/Words.h"

#include <QHash>
#include <QMap>
#include <array>
#include <optional>

#include <QSqlQuery>

namespace kovrel::billing {

namespace {

// The placeholders follow the order of the values in deleteLines; the two must change together.
const QString kDeleteBillLines = QStringLiteral(
    "DELETE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND MemberNo = ? AND FromDate = ? AND ToDate = ? "
    "AND PaymentDate = ? AND TranId = ?");
const QString kDeleteAnyNumberLines = QStringLiteral(
    "DELETE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND MemberNo = ? AND FromDate = ? AND ToDate = ? "
    "AND PaymentDate = ?");
// Twenty columns, filled by lineValues in this same order.
const QString kInsertLine = QStringLiteral(
    "INSERT INTO DudhBillCollectionDetails (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
    "BillwiseSrNo, CollectionDate, Animal, LitersM, FatM, SNFM, RateM, AmountM, LitersE, FatE, SNFE, RateE, AmountE) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Two shifts of five make the ten serials of a day, so the factor 10 in SlotLayer::add depends on
// this number.
constexpr int kSlotsPerShift = 5;
// With ten serials a day the last one that fits is 3276 * 10 + 7 = 32767, the second evening line
// of day 3276.
constexpr int kLargestSerial = 32767; // the serial is a 16-bit number

// One half of a line; zeros stand for a side that got no pouring.
struct Side {
    double liters = 0, fat = 0, snf = 0, rate = 0, amount = 0;
};

// m holds the cow pouring and e that of any other animal. Here the letters do not mean morning and
// evening, which the shift field tells.
struct Line {
    QDate date;
    QString shift;
    Side m, e;
};

// Opens no transaction of its own: the caller's must cover both this and the inserts that follow.
void deleteLines(Database& db, const BillKey& k, ReplaceLines replace)
{
    if (replace == ReplaceLines::OfThisBill)
        db.execute(kDeleteBillLines, {k.companyId, k.memberNo, k.fromDate, k.toDate, k.paymentDate, k.tranId});
    else
        db.execute(kDeleteAnyNumberLines, {k.companyId, k.memberNo, k.fromDate, k.toDate, k.paymentDate});
}

// Values are bound by position, so a column added to kInsertLine needs its value at the same place
// here.
QVariantList lineValues(const BillKey& k, const QString& name, const QVariant& serial, const Line& l)
{
    return {k.companyId, k.fromDate, k.toDate, k.paymentDate, k.tranId, k.memberNo, name,
            serial,      l.date,     l.shift,  l.m.liters,    l.m.fat,  l.m.snf,    l.m.rate,
            l.m.amount,  l.e.liters, l.e.fat,  l.e.snf,       l.e.rate, l.e.amount};
}

// Lays one member's pourings of a period, read in CollectionDate and CollectionNo order, into the
// slots of his day lines.
class SlotLayer {
public:
    // The from-date is day 0 of the serials.
    explicit SlotLayer(const QDate& from) : m_from(from) {}

    // The row's columns from first on: date, shift, animal, litres, fat, SNF, rate, amount.
    void add(const QSqlQuery& q, int first)
    {
        // The first ten characters are the ISO date, so a time stored after it does no harm; a row
        // whose date can't be read is passed over.
        const QDate date = QDate::fromString(q.value(first).toString().left(10), Qt::ISODate);
        if (!date.isValid())
            return;
        const qint64 day = m_from.daysTo(date);
        const QString shiftWord = q.value(first + 1).toString();
        // Whatever is not the morning word counts as evening. That holds because both queries let
        // only the two shift words through.
        const int shift = shiftWord == collection::Morning ? 0 : 1;
        const bool cow = q.value(first + 2).toString() == collection::Cow;
        // The counter's key is day * 2 + shift, so the evening of day 3 has key 7. A new key
        // starts with both counts at 0, and n refers into the hash so that the increment below is
        // kept.
        int& n = m_used[int(day) * 2 + shift][cow ? 0 : 1];
        if (n >= kSlotsPerShift)
            return;
        // n still counts the earlier pourings of this side. The second cow pouring on the evening
        // of day 2 has n = 1 and gets 2 * 10 + 1 * 5 + 1 + 1 = 27.
        const qint64 serial = day * 10 + shift * kSlotsPerShift + n + 1;
        ++n;
        if (serial > kLargestSerial)
            return;
        // The n-th cow pouring and the n-th pouring of another animal reach the same serial and
        // share the line; whichever comes first creates it, and the other fills its own side only.
        Line& line = m_lines[int(serial)];
        line.date = date;
        line.shift = shiftWord;
        Side& s = cow ? line.m : line.e;
        s = {q.value(first + 3).toDouble(), q.value(first + 4).toDouble(), q.value(first + 5).toDouble(),
             q.value(first + 6).toDouble(), q.value(first + 7).toDouble()};
    }

    // Inserts the lines that carry litres on either side.
    void write(Database& db, const BillKey& key, const QString& memberName) const
    {
        // The map runs in rising serial order, so rows are inserted by day, shift and slot. A
        // skipped line leaves a gap in the numbers; later lines keep theirs.
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it) {
            if (it->m.liters == 0 && it->e.liters == 0)
                continue;
            db.execute(kInsertLine, lineValues(key, memberName, it.key(), *it));
        }
    }

private:
    QDate m_from;
    QMap<int, Line> m_lines; // by serial
    // Per day and shift, how many pourings each side has filled.
    QHash<int, std::array<int, 2>> m_used;
};

} // namespace

void BuildBillDayLines(Database& db, const BillKey& key, const QString& memberName, ReplaceLines replace)
{
    Transaction t(db);
    deleteLines(db, key, replace);
    SlotLayer layer(key.fromDate);
    // The sort order decides the slot numbers, as the layer counts pourings in the order they
    // arrive.
    auto q = db.exec(QStringLiteral("SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, Rate, Amount "
                                    "FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? AND CollectionDate >= ? "
                                    "AND CollectionDate <= ? AND CollectionTime IN (?, ?) "
                                    "ORDER BY CollectionDate, CollectionNo"),
                     {key.companyId, key.memberNo, key.fromDate, key.toDate, collection::Morning, collection::Evening});
    while (q.next())
        layer.add(q, 0);
    layer.write(db, key, memberName);
    t.commit();
}

void BuildBillDayLinesForRange(Database& db, int companyId, const QDate& from, const QDate& paymentDate, qint64 fromNo,
                               qint64 toNo)
{
    Transaction t(db);
    // TranId is not in the filter, so lines of any bill number with this period and payment date
    // go.
    db.execute(QStringLiteral("DELETE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND FromDate = ? AND "
                              "ToDate = ? AND PaymentDate = ? AND MemberNo >= ? AND MemberNo <= ?"),
               {companyId, from, paymentDate, paymentDate, fromNo, toNo});
    // A few members are read by their number, a society by the dates of the period; the unary plus keeps
    // the other index out.
    static const QString byMember = QStringLiteral(
        "SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, Rate, Amount, MemberNo FROM MilkCollections "
        "WHERE CompanyId = ? AND MemberNo >= ? AND MemberNo <= ? AND +CollectionDate >= ? AND +CollectionDate <= ? "
        "AND CollectionTime IN (?, ?) ORDER BY MemberNo, CollectionDate, CollectionNo");
    static const QString byDate = QStringLiteral(
        "SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, Rate, Amount, MemberNo FROM MilkCollections "
        "WHERE CompanyId = ? AND +MemberNo >= ? AND +MemberNo <= ? AND CollectionDate >= ? AND CollectionDate <= ? "
        "AND CollectionTime IN (?, ?) ORDER BY MemberNo, CollectionDate, CollectionNo");
    // Both statements take the same values in the same order, so one list serves either.
    auto q = db.exec(collection::fewMembers(fromNo, toNo) ? byMember : byDate,
                     {companyId, fromNo, toNo, from, paymentDate, collection::Morning, collection::Evening});
    std::optional<SlotLayer> layer;
    BillKey key{companyId, from, paymentDate, paymentDate, 0, 0};
    // Writes the member gathered so far; before the first row there is no layer and nothing
    // happens.
    auto flush = [&] {
        if (layer)
            layer->write(db, key, QString::number(key.memberNo));
    };
    while (q.next()) {
        const qint64 member = q.value(8).toLongLong();
        // The flush must come before key.memberNo changes, because it writes under that number.
        // Sorting by MemberNo keeps a member's rows together, so each member is flushed once.
        if (!layer || member != key.memberNo) {
            flush();
            key.memberNo = member;
            layer.emplace(from);
        }
        layer->add(q, 0);
    }
    // No further row follows the last member to trigger his flush.
    flush();
    t.commit();
}

// Takes the rows of every company, as there is no filter.
void deleteAllDayLines(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM DudhBillCollectionDetails"));
}

} // namespace kovrel::billing
