/*
 * Sums litres and amounts of a company's pourings into quality classes and stores them as wide
 * rows, one per zone or one for the whole company. The class limits are constant bands for cow and
 * buffalo, and one prepared query serves each class by taking two bands at a time. The values are
 * gathered in the column order of the insert, so the order of bands, animals and columns must
 * change together.
 */
#include "reports/QualitySummary.h"

#include "collection/Words.h"

#include <QSqlRecord>
#include <QStringList>
#include <limits>

namespace kovrel::reports {

namespace {

// lowest() is the most negative double, so as a lower bound it lets through any value; min() would
// be the smallest positive one.
constexpr double kNone = std::numeric_limits<double>::lowest();
constexpr double kAll = std::numeric_limits<double>::max();

// One band: fat and SNF each within inclusive bounds. A class holds up to two bands; an unused band has an
// empty fat range.
struct Band {
    double fatLow, fatHigh, snfLow, snfHigh;
};
// The low bound 1 lies above the high bound 0, so no value meets both. It lets a class with one
// band still fill all eight bound placeholders.
constexpr Band kUnused{1, 0, 1, 0};

// The classes of one animal in column order: good, standard, sour; rejected is the rate alone.
struct AnimalBands {
    Band good[2];
    Band standard[2];
    Band sour[2];
};

// A cow pouring with fat 4 and SNF 8.5 is good, while SNF 8.2 makes it standard. Fat 3.2 is
// standard for an SNF up to 9, with no lower limit.
constexpr AnimalBands kCowBands{
    {{3.5, 5, 8.5, 9}, kUnused}, {{3, 3.4, kNone, 9}, {3.5, 5, 8, 8.4}}, {{0, 0, 0, 0}, kUnused}};
constexpr AnimalBands kBuffBands{
    {{6, 10, 9, 9.5}, kUnused}, {{5.5, 5.9, 8.5, 9.5}, {6, 10, 8.5, 8.9}}, {{0, 0, 0, 0}, kUnused}};

// TOTAL gives 0.0 where SUM would give NULL, so a class without pourings yields zeros. Both bands
// sit in one OR, so a pouring counts once within its class.
const QString kBandSum = QStringLiteral(
    "SELECT TOTAL(Liters), TOTAL(Amount) FROM MilkCollectionsSNF WHERE CompanyId = ? AND Animal = ? AND "
    "(? OR ZoneName = ?) AND CollectionDate >= ? AND CollectionDate <= ? AND "
    "((Fat >= ? AND Fat <= ? AND Snf >= ? AND Snf <= ?) OR (Fat >= ? AND Fat <= ? AND Snf >= ? AND Snf <= ?))");
const QString kRejectedSum =
    QStringLiteral("SELECT TOTAL(Liters), TOTAL(Amount) FROM MilkCollectionsSNF WHERE CompanyId = ? AND Animal = ? AND "
                   "(? OR ZoneName = ?) AND CollectionDate >= ? AND CollectionDate <= ? AND Rate = 0");

} // namespace

void FillQualityLiterAmtTable(Database& db, int companyId, const QDate& from, const QDate& to, const QString& mode)
{
    // The delete and the inserts share this transaction, which is committed after the last zone.
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM DudhQualityLiterAmtTable"));
    QStringList zones;
    // Bound as the first half of "? OR ZoneName = ?", so true switches the zone test off.
    const bool grand = mode == Grand;
    if (mode == AreaWise) {
        for (const QSqlRecord& r : db.records(QStringLiteral("SELECT ZoneName FROM ZoneMaster ORDER BY ZoneName")))
            zones.append(r.value(0).toString());
    } else if (grand) {
        zones.append(QString(""));
    }
    for (const QString& zone : zones) {
        // The row ends with 21 values: four here, eight for each animal and the zone name.
        QVariantList row{companyId, from, to, to};
        for (const auto& [animal, bands] :
             {std::pair{collection::Cow, kCowBands}, std::pair{collection::Buffalo, kBuffBands}}) {
            for (const Band* cls : {bands.good, bands.standard, bands.sour}) {
                QVariantList p{companyId, animal, grand, zone, from, to};
                for (int b = 0; b < 2; ++b)
                    p << cls[b].fatLow << cls[b].fatHigh << cls[b].snfLow << cls[b].snfHigh;
                const auto v = db.values(kBandSum, p);
                row << v->at(0).toDouble() << v->at(1).toDouble();
            }
            const auto v = db.values(kRejectedSum, {companyId, animal, grand, zone, from, to});
            row << v->at(0).toDouble() << v->at(1).toDouble();
        }
        row << zone;
        db.execute(QStringLiteral("INSERT INTO DudhQualityLiterAmtTable (CompanyId, FromDate, ToDate, PaymentDate, "
                                  "CowGoodLtr, CowGoodAmount, CowStdLtr, CowStdAmount, CowSourLtr, CowSourAmount, "
                                  "CowRejectedLtr, CowRejectedAmount, BuffGoodLtr, BuffGoodAmount, BuffStdLtr, "
                                  "BuffStdAmount, BuffSourLtr, BuffSourAmount, BuffRejectedLtr, BuffRejectedAmount, "
                                  "ZoneName) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   row);
    }
    t.commit();
}

} // namespace kovrel::reports
