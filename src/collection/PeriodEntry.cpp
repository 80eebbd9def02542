/*
 * Builds a row of cell texts for each date of a period, tidies the rows as cells are left, decides
 * where Enter goes, and saves the rows as pourings. The rows remain texts from the build to the
 * save, which reads the numbers out of them again and prices them itself. Date, litres and fat
 * have the same columns on both grids, but SNF is the last column, so its place depends on the
 * grid. The save accepts the rows only for the period they were built for.
 */
#include "collection/PeriodEntry.h"

#include "collection/Admission.h"
#include "collection/PouringStore.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "core/Numbers.h"
#include "members/MemberLookup.h"
#include "rates/PurchaseCharts.h"

#include <QSqlRecord>
#include <cmath>

namespace kovrel::collection {

namespace {

namespace n = numbers;

// Column positions on both grids.
constexpr int kLitres = 1;
constexpr int kFat = 2;
constexpr int kDegree = 3; // member-wise only

// Mends the cell as well as reading it: a text that is no number becomes "0" in the row itself.
// The column is not checked here, so the caller must have made sure that the row is long enough.
double cellValue(QStringList& row, int column)
{
    if (!n::isNumeric(row[column])) {
        row[column] = QStringLiteral("0");
        return 0;
    }
    return n::val(row[column]);
}

// TranId, the collection time and the transport, commission, depreciation and extra amounts are
// fixed in the statement. The last three bound values are the city, CLR and SNF, in that order.
const QString kInsertPeriodPouring = QStringLiteral(
    "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, "
    "Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, "
    "CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,0,'',?,?,?,0,0,0,0,0,0,0)");
// The stored animal is trimmed for the comparison because the insert keeps the animal as it was
// given; the value bound here must therefore be trimmed already.
const QString kDeletePeriodPouring =
    QStringLiteral("DELETE FROM MilkCollections WHERE CompanyId = ? AND CollectionDate = ? AND CollectionTime = ? "
                   "AND MemberNo = ? AND trim(Animal) = ?");

} // namespace

int periodColumns(PeriodGrid grid)
{
    return grid == PeriodGrid::Memberwise ? 5 : 4;
}

int periodSnfColumn(PeriodGrid grid)
{
    // SNF closes the row on both grids: column 4 member-wise, column 3 on the card.
    return periodColumns(grid) - 1;
}

QString periodDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate periodDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

std::optional<PeriodRows> BuildPeriodRows(PeriodGrid grid, const QString& shift, const QString& animal,
                                          const QDate& first, const QDate& last, const FixedLabels& labels)
{
    if (shift.trimmed().isEmpty() || animal.trimmed().isEmpty() || !first.isValid() || !last.isValid() || last < first)
        return std::nullopt;
    PeriodRows out;
    // Works the degree out only when fat and SNF are both positive numbers; otherwise the label
    // keeps the text it had.
    auto fixedClr = [](const QString& fat, const QString& snf, const QString& current) {
        if (n::isNumeric(fat) && n::isNumeric(snf) && n::val(fat) > 0 && n::val(snf) > 0)
            return qualityText(clrFromSnf(n::val(snf), n::val(fat)));
        return current;
    };
    out.cowClr = fixedClr(labels.cowFat, labels.cowSnf, labels.cowClr);
    out.buffClr = fixedClr(labels.buffFat, labels.buffSnf, labels.buffClr);
    // Any animal other than the exact cow word takes the buffalo labels.
    const bool cow = animal.trimmed() == Cow;
    const QString& fat = cow ? labels.cowFat : labels.buffFat;
    const QString& snf = cow ? labels.cowSnf : labels.buffSnf;
    const QString& clr = cow ? out.cowClr : out.buffClr;
    const int columns = periodColumns(grid);
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // The cells start empty, and the litres stay so for the user to fill in.
        QStringList row(columns);
        row[0] = periodDateText(d);
        if (n::isNumeric(fat) && n::val(fat) > 0)
            row[kFat] = fat;
        if (n::isNumeric(snf) && n::val(snf) > 0) {
            // Column 3 is the degree on the member-wise grid but the SNF on the card, so the
            // degree is written only for the former.
            if (grid == PeriodGrid::Memberwise)
                row[kDegree] = clr;
            row[periodSnfColumn(grid)] = snf;
        }
        out.rows.append(row);
    }
    return out;
}

void tidyPeriodRow(PeriodGrid grid, QStringList& row, int leftColumn, const QString& animal, double fixSnfCow,
                   double fixSnfBuff)
{
    // The fixed column numbers below rely on this check; a shorter row is left untouched.
    if (row.size() < periodColumns(grid))
        return;
    const double litres = cellValue(row, kLitres);
    const double fat = cellValue(row, kFat);
    if (grid == PeriodGrid::Card) {
        // Called only for its effect on the cell: an SNF that is no number becomes "0".
        cellValue(row, 3);
        if (litres > 0)
            row[kLitres] = n::format(litres, 3);
        if (fat > 0)
            row[kFat] = n::plainText(fat);
        return;
    }
    double degree = cellValue(row, kDegree);
    double snf = cellValue(row, 4);
    QString degreeText = n::plainText(degree);
    QString snfText = n::plainText(snf);
    const QString a = animal.trimmed();
    // A fixed SNF for the animal wins over the one computed from degree and fat. The number is
    // read back from the formatted text, so the steps that follow work with the value the cell
    // will show.
    auto snfFromDegree = [&]() {
        if (a == Cow && fixSnfCow > 0)
            snfText = qualityText(fixSnfCow);
        else if (a == Buffalo && fixSnfBuff > 0)
            snfText = qualityText(fixSnfBuff);
        else
            snfText = qualityText(snfFromClr(degree, fat));
        snf = n::val(snfText);
    };
    if (litres > 0)
        row[kLitres] = n::format(litres, 3);
    // With fat and degree both positive the SNF is derived again whichever cell was left, so an
    // SNF typed by hand holds only while the degree is 0.
    if (fat > 0) {
        row[kFat] = n::plainText(fat);
        if (degree > 0)
            snfFromDegree();
    }
    // Matters when the fat is still 0: the step above was passed over, yet leaving the degree cell
    // should fill the SNF.
    if (leftColumn == kDegree && degree > 0)
        snfFromDegree();
    if (snf > 0)
        row[4] = snfText;
    // Comes after the SNF has been settled, because the degree is computed from that final value.
    if (leftColumn == 4 && snf > 0) {
        degreeText = qualityText(clrFromSnf(snf, fat));
        degree = n::val(degreeText);
    }
    // A degree of 0 or less is not rewritten; the cell keeps what reading it left there.
    if (degree > 0)
        row[kDegree] = degreeText;
}

std::optional<int> periodLastColumn(PeriodGrid grid, bool snfMode, const QString& animal, double fixSnfCow,
                                    double fixSnfBuff)
{
    const int columns = periodColumns(grid);
    // Without SNF mode the walk ends at the fat, whatever the animal.
    if (!snfMode)
        return kFat;
    const QString a = animal.trimmed();
    double fixed = 0;
    if (a == Cow)
        fixed = fixSnfCow;
    else if (a == Buffalo)
        fixed = fixSnfBuff;
    else
        return std::nullopt;
    // No fixed SNF means that it has to be typed, so Enter goes on to the last column: 4
    // member-wise, 3 on the card.
    if (fixed == 0)
        return columns - 1;
    // A positive fixed SNF needs no typing, so the row ends at the fat. A negative one falls
    // through to no move at all.
    if (fixed > 0)
        return kFat;
    return std::nullopt;
}

GridCell periodEnterMove(const GridCell& from, int rowCount, int lastColumn)
{
    // With 31 rows and last column 2, Enter goes from row 5 column 1 to column 2, then to row 6
    // column 1; from row 31 column 2 it returns to row 1 column 0.
    if (from.column < lastColumn)
        return {from.row, from.column + 1};
    if (from.row < rowCount)
        return {from.row + 1, kLitres};
    return {1, 0};
}

QString typeIntoCell(const QString& cell, bool firstSinceEntered, QChar ch)
{
    return firstSinceEntered ? QString(ch) : cell + ch;
}

PeriodSaveResult SavePeriodPourings(Database& db, int companyId, const PeriodSaveInput& in)
{
    PeriodSaveResult out;
    // Fills in the result and returns a copy of it. The checks run in a fixed order, so the first
    // one that fails decides the message and the focus.
    auto refuse = [&](PeriodRefusal why, const QString& message, PeriodBox box) {
        out.refusal = why;
        out.message = message;
        out.focus = box;
        return out;
    };
    if (in.shift.trimmed().isEmpty() || !in.first.isValid() || !in.last.isValid() || in.last < in.first)
        return refuse(PeriodRefusal::Silent, {}, PeriodBox::None);
    if (companyId == 0)
        return refuse(PeriodRefusal::NoCompany, NoCompanyMessage, PeriodBox::None);
    // The number and the name must name the same member.
    const qint64 memberNo = numbers::wholeNumber(in.memberNo);
    // A number box that yields 0 or less is not looked up at all and ends in the same refusal as
    // an unknown member.
    const auto member = memberNo > 0 ? members::findMember(db, members::By::Number(memberNo),
                                                           members::Company::Open(companyId), members::Order::RowId)
                                     : std::nullopt;
    if (!member || in.memberName.trimmed().isEmpty() || member->name.trimmed() != in.memberName.trimmed())
        return refuse(PeriodRefusal::NoMember, NoMemberNameMessage, PeriodBox::MemberName);
    const QString animal = in.animal.trimmed();
    if (animal != Cow && animal != Buffalo)
        return refuse(PeriodRefusal::NoAnimal, NoAnimalMessage, PeriodBox::Animal);
    const QString centre = in.centre.trimmed();
    if (centre.isEmpty())
        return refuse(PeriodRefusal::NoCentre, NoCentreMessage, PeriodBox::None);
    // daysTo leaves out the first day: from the 1st to the 10th is 9, and the grid must hold 10
    // rows.
    if (in.first != in.builtFirst || in.last != in.builtLast || in.rows.size() != in.first.daysTo(in.last) + 1)
        return refuse(PeriodRefusal::PeriodChanged, PeriodChangedMessage, PeriodBox::FirstDate);

    const bool card = in.grid == PeriodGrid::Card;
    const int snfColumn = periodSnfColumn(in.grid);
    const QString shift = in.shift.trimmed();
    PouringStore store(db, companyId);
    PouringAdmission admission(db, companyId, PouringPath::Period);
    QStringList paid, outOfBounds;
    Transaction t(db);
    // The whole period lies in the open year, or nothing is saved.
    if (!admission.inYear(in.first) || !admission.inYear(in.last))
        return refuse(PeriodRefusal::OutsideYear, {}, PeriodBox::FirstDate);
    for (const QStringList& cells : in.rows) {
        if (cells.size() < periodColumns(in.grid))
            continue;
        const QDate date = periodDate(cells[0]);
        if (!date.isValid())
            continue;
        // A cell that was never tidied may still be empty or hold other text; it counts as 0 here.
        auto numeric = [&](int column) { return n::isNumeric(cells[column]) ? n::val(cells[column]) : 0.0; };
        const double litres = numeric(kLitres);
        double fat = numeric(kFat);
        double snf = numeric(snfColumn);
        // The card has no degree column, so its pourings are stored with a CLR of 0.
        double clr = card ? 0.0 : numeric(kDegree);
        // These texts serve only the message about a missing rate; the pouring is stored from the
        // numbers.
        QString fatText = n::isNumeric(cells[kFat]) ? cells[kFat] : QStringLiteral("0");
        QString snfText = n::isNumeric(cells[snfColumn]) ? cells[snfColumn] : QStringLiteral("0");
        if (card) {
            // A minus sign typed on the card is dropped.
            fat = std::fabs(fat);
            snf = std::fabs(snf);
            fatText = n::plainText(fat);
            snfText = n::plainText(snf);
        }
        // The rate is rounded to two decimals and read back before it is used, so the amount
        // agrees with the rate shown: 32.456 becomes 32.46, and 10.5 litres give 340.83. The label
        // ends up with the rate of the last row priced.
        out.lastRate = n::format(rates::GetFatSnfRate(db, animal, centre, date, fat, snf), 2);
        const double rate = n::val(out.lastRate);
        // The row is not left here. Its amount comes out as 0, and the test below passes it over
        // unless its litres are negative.
        if (rate == 0) {
            out.lastRate = QStringLiteral("0");
            out.rateMessages.append(QStringLiteral("Rate not found for Fat = ") + fatText +
                                    QStringLiteral("  and SNF = ") + snfText + QStringLiteral("  Record Not Saved..."));
        }
        const double amount = n::val(n::format(rate * litres, 2));
        // An empty or unpriced row is passed over; one with litres below 0 is the rule's to name.
        if (amount <= 0 && litres >= 0)
            continue;
        const Refusal refusal = admission.check(memberNo, date, litres, fat, rate, amount);
        // A refused row is noted by date and the loop goes on, so one paid date does not hold back
        // the rest of the period. Paid dates are listed apart from the others because they get
        // their own message.
        if (refusal == Refusal::Billed) {
            paid.append(date.toString(QStringLiteral("dd/MM/yyyy")));
            continue;
        }
        if (refusal != Refusal::None) {
            outOfBounds.append(date.toString(QStringLiteral("dd/MM/yyyy")));
            continue;
        }
        // The number is taken before the member's old pouring goes, so a saved-again pouring is renumbered.
        const int number = store.nextSavedNumber(date, shift);
        // The animal is part of the match, so the member's pouring of the other animal on the same
        // date and shift stays.
        db.execute(kDeletePeriodPouring, {companyId, date, shift, memberNo, animal});
        db.execute(kInsertPeriodPouring, {companyId, date, in.shift, number, memberNo, in.memberName, in.animal, litres,
                                          fat, rate, amount, centre, clr, snf});
        ++out.written;
    }
    // Done once after the loop, since all rows belong to one member, and before the commit, so
    // that the closing litres are committed together with the pourings they count.
    if (out.written > 0)
        store.UpdateMemberClosingLitres(memberNo);
    t.commit();
    // Rows kept out are reported beside a result whose refusal is None; written tells how many
    // pourings were saved, which may be 0.
    if (!paid.isEmpty())
        out.paidMessage = PeriodPaidMessage + paid.join(QStringLiteral(", "));
    if (!outOfBounds.isEmpty())
        out.boundsMessage = PeriodBoundsMessage + outOfBounds.join(QStringLiteral(", "));
    return out;
}

} // namespace kovrel::collection
