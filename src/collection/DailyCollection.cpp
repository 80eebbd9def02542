/*
 * Holds the checks, pricing and lookups for entering one pouring at a time from box texts.
 * priceFat and amountOf return the texts the boxes should show next, firstBadField names the first
 * unusable box, and pouringOf converts the entry to a Pouring. Since pouringOf substitutes values
 * instead of refusing them, firstBadField has to come first. Nothing is remembered between calls,
 * and the database is only read.
 */
#include "collection/DailyCollection.h"

#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/DatedCharts.h"

#include <QSqlRecord>

namespace kovrel::collection::daily {

namespace n = numbers;

namespace {

const QString kFatPattern = QStringLiteral("#########0.0");
const QString kMoneyPattern = QStringLiteral("#########0.00");

bool isPositive(const QString& text)
{
    return n::isNumeric(text) && n::val(text) > 0;
}

bool isShift(const QString& text)
{
    return text == Morning || text == Evening;
}

bool isAnimalWord(const QString& text)
{
    return text == Cow || text == Buffalo;
}

// The round trip through an integer rejects fractions: 12.5 is cut to 12, no longer equals itself
// and fails, while 12 passes.
bool isPouringNo(const QString& text)
{
    if (!n::isNumeric(text))
        return false;
    const double v = n::val(text);
    return v == double(qint64(v)) && v >= 1 && v <= kLargestPouringNo;
}

// The result may be empty, so it is tested before its value is read.
bool isMemberNo(const QString& text)
{
    const auto no = n::code(text);
    return no && *no >= 1;
}

} // namespace

// Gaps are not filled: stored numbers 1, 2 and 5 give 6. MAX over no rows yields NULL, which is
// why the empty case is tested apart.
int nextNumber(Database& db, int companyId, const QDate& date)
{
    const QVariant largest = db.scalar(
        QStringLiteral("SELECT MAX(CollectionNo) FROM MilkCollections WHERE CompanyId = ? AND CollectionDate = ?"),
        {companyId, date});
    return largest.isNull() ? 1 : largest.toInt() + 1;
}

FatPricing priceFat(Database& db, const QDate& date, const QString& animal, const QString& liters, const QString& fat,
                    const QString& rate, const QString& amount)
{
    // Starting from the given texts means an early return changes only the boxes it names.
    FatPricing p{FatPricing::Outcome::Priced, liters, fat, rate, amount};
    // Litres come before fat, so when both are bad only the litres are reported and the fat text
    // stays as typed.
    if (!isPositive(liters)) {
        p.outcome = FatPricing::Outcome::BadLitres;
        p.liters = QStringLiteral("0");
        return p;
    }
    if (!isPositive(fat)) {
        p.outcome = FatPricing::Outcome::BadFat;
        p.fat = QStringLiteral("0");
        return p;
    }
    const double fatValue = n::val(fat);
    if (fatValue > kLargestFat) {
        // A refused fat must not leave the price of the fat before it, ready to be saved.
        p.outcome = FatPricing::Outcome::FatTooHigh;
        p.fat = QStringLiteral("0.0");
        p.rate = QStringLiteral("0.00");
        p.amount = QStringLiteral("0.00");
        return p;
    }
    p.fat = n::formatPattern(fatValue, kFatPattern);
    // The chart is read with the fat as formatted above, not as typed, so the rate belongs to the
    // figure the box will show.
    const datedcharts::FatOnlyRate chart = datedcharts::GetFatRate(db, date, n::val(p.fat), animal);
    if (chart.outcome == datedcharts::FatOnlyRate::Outcome::NoChart) {
        p.outcome = FatPricing::Outcome::NoChart;
        return p;
    }
    // Any other outcome keeps the rate passed in, yet the amount is still worked out anew from it.
    if (chart.outcome == datedcharts::FatOnlyRate::Outcome::Rate)
        p.rate = n::formatPattern(chart.rate, kMoneyPattern);
    // The rate is read back from its formatted text, so the amount agrees with the displayed
    // figures: 12.5 litres at 30.20 give 377.50.
    p.amount = n::formatPattern(n::val(liters) * n::val(p.rate), kMoneyPattern);
    return p;
}

RatedAmount amountOf(const QString& liters, const QString& rate)
{
    RatedAmount a;
    a.rate = n::isNumeric(rate) ? rate : QStringLiteral("0");
    a.amount = n::plainText(n::val(liters) * n::val(a.rate));
    return a;
}

std::optional<Field> firstBadField(const Entry& e, Use use)
{
    if (!isMemberNo(e.memberNo))
        return Field::MemberNo;
    if (!dates::parseDateText(e.date).isValid())
        return Field::Date;
    if (!isShift(e.shift))
        return Field::Shift;
    if (!isPouringNo(e.number))
        return Field::Number;
    // A removal needs only the member, date, shift and number that identify the pouring, so bad
    // figures do not block it.
    if (use == Use::Remove)
        return std::nullopt;
    // Surrounding spaces are accepted here because pouringOf trims the animal too; the shift is
    // not trimmed and must match exactly.
    if (!isAnimalWord(e.animal.trimmed()))
        return Field::Animal;
    if (!isPositive(e.liters))
        return Field::Liters;
    // The limit itself is allowed: 30 passes and 30.1 does not.
    if (!isPositive(e.fat) || n::val(e.fat) > kLargestFat)
        return Field::Fat;
    if (!isPositive(e.rate))
        return Field::Rate;
    if (!isPositive(e.amount))
        return Field::Amount;
    return std::nullopt;
}

Pouring pouringOf(const Entry& e, int companyId)
{
    Pouring p;
    p.companyId = companyId;
    p.memberNo = n::code(e.memberNo).value_or(0);
    p.memberName = e.memberName;
    p.animal = e.animal.trimmed();
    p.date = dates::parseDateText(e.date);
    p.shift = e.shift;
    // Text that is no pouring number becomes 0, as an unreadable member number does above; both
    // lie below the smallest accepted value of 1.
    p.number = isPouringNo(e.number) ? int(n::val(e.number)) : 0;
    p.liters = n::val(e.liters);
    p.fat = n::val(e.fat);
    p.rate = n::val(e.rate);
    p.amount = n::val(e.amount);
    return p;
}

std::optional<Pouring> findPouring(Database& db, int companyId, const QDate& date, int number, qint64 memberNo,
                                   const QString& shift)
{
    // The comparison in ORDER BY yields 1 for the wanted shift and 0 otherwise, so descending
    // order puts that shift first and rowid settles ties. Values are bound in the order of the
    // question marks, which differs from the parameter order, with the shift last.
    const auto r = db.record(
        QStringLiteral("SELECT CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
                       "Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, "
                       "BuffTransport, CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode "
                       "FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? AND CollectionDate = ? AND "
                       "CollectionNo = ? ORDER BY CollectionTime = ? DESC, rowid LIMIT 1"),
        {companyId, memberNo, date, number, shift});
    if (!r)
        return std::nullopt;
    return pouringFrom(*r);
}

QString pouringsGridQuery()
{
    return QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, Animal, Liters, Fat, Rate, Amount "
                          "FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? ORDER BY rowid");
}

QString paidMessage(Use use)
{
    // Save and Change share one wording; only a removal has its own.
    return use == Use::Remove ? PaidDeleteMessage : PaidEditMessage;
}

} // namespace kovrel::collection::daily
