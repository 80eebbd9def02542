/*
 * Prepares the tables behind the MIS reports and names the report file to print. prepareMisReport
 * drives the work: it fills MilkCollectionSNFReportMETable for the first two boxes, adds member
 * details to it, stores the period and builds the quality summaries. The two public fill functions
 * share one statement and differ in which column splits the pourings into halves. The fill has to
 * come before UpdateStatementCriteria, because it replaces the rows which that update completes.
 */
#include "reports/MisStatements.h"

#include "billing/ReportLists.h"
#include "collection/Words.h"
#include "reports/QualitySummary.h"

namespace kovrel::reports {

namespace {

// One row per pouring; the test column's value picks the half, the other half is 0.
void fill(Database& db, int companyId, const QDate& from, const QDate& to, bool byAnimal)
{
    Transaction t(db);
    // This empties the table for all companies, so it holds one company's pourings after a fill.
    db.execute(QStringLiteral("DELETE FROM MilkCollectionSNFReportMETable"));
    // One column chooses the half and the other is stored in the Animal column. By shift, a 5
    // litre cow morning gives LitersM 5, LitersE 0 and the animal's word. By animal, the litres
    // fall the same way but the shift's word is stored.
    const QString test = byAnimal ? QStringLiteral("Animal") : QStringLiteral("CollectionTime");
    const QString shown = byAnimal ? QStringLiteral("CollectionTime") : QStringLiteral("Animal");
    // Both column names are fixed here, never taken from outside.
    db.execute(QStringLiteral(
                   "INSERT INTO MilkCollectionSNFReportMETable (CompanyId, Criteria1, Criteria2, Criteria3, Criteria4, "
                   "Criteria5, CollectionDate, MemberNo, MemberName, Animal, LitersM, FatM, RateM, AmountM, LitersE, "
                   "FatE, RateE, AmountE, SNFM, SNFE) SELECT ?, City, ' ', City, ' ', ' ', CollectionDate, MemberNo, "
                   "MemberName, %2, CASE WHEN m THEN Liters ELSE 0 END, CASE WHEN m THEN Fat ELSE 0 END, CASE WHEN m "
                   "THEN Rate ELSE 0 END, CASE WHEN m THEN Amount ELSE 0 END, CASE WHEN m THEN 0 ELSE Liters END, "
                   "CASE WHEN m THEN 0 ELSE Fat END, CASE WHEN m THEN 0 ELSE Rate END, CASE WHEN m THEN 0 ELSE Amount "
                   "END, CASE WHEN m THEN SNF ELSE 0 END, CASE WHEN m THEN 0 ELSE SNF END FROM (SELECT *, "
                   "COALESCE(%1 = ?, 0) AS m FROM MilkCollections WHERE CompanyId = ? AND CollectionDate >= ? AND "
                   "CollectionDate <= ?) ORDER BY rowid")
                   .arg(test, shown),
               {companyId, byAnimal ? collection::Cow : collection::Morning, companyId, from, to});
    // The flag m is 1 or 0, never NULL, so a pouring whose tested column is empty lands in the
    // evening half. The bound values follow the placeholders: the company to store, the word to
    // test, then the company and dates to filter by.
    t.commit();
}

} // namespace

void FillMorningEveningByShift(Database& db, int companyId, const QDate& from, const QDate& to)
{
    fill(db, companyId, from, to, false);
}

void FillMorningEveningByAnimal(Database& db, int companyId, const QDate& from, const QDate& to)
{
    fill(db, companyId, from, to, true);
}

// Fills in what the pouring itself doesn't carry. Criteria2 and Criteria5 take the member's City
// and Criteria4 the member type, with empty text for NULL. Criteria1 and Criteria3 keep the
// pouring's own City. The EXISTS test leaves rows without a matching member as they were, where
// otherwise the subqueries would set them to NULL.
void UpdateStatementCriteria(Database& db, int companyId)
{
    // The member read last of a number wins, as a member-by-member update leaves it.
    const QString member = QStringLiteral(
        "FROM MembersMaster m WHERE m.CompanyId = MilkCollectionSNFReportMETable.CompanyId AND m.MemberNo = "
        "MilkCollectionSNFReportMETable.MemberNo ORDER BY m.rowid DESC LIMIT 1");
    Transaction t(db);
    db.execute(QStringLiteral("UPDATE MilkCollectionSNFReportMETable SET Criteria2 = (SELECT COALESCE(m.City, '') %1), "
                              "Criteria4 = (SELECT COALESCE(m.MemberType, '') %1), Criteria5 = (SELECT "
                              "COALESCE(m.City, '') %1) WHERE CompanyId = ? AND EXISTS (SELECT 1 %1)")
                   .arg(member),
               {companyId});
    t.commit();
}

// The position in the array is the box number, so the order must match MisChoice::mis. A number
// outside 0 to 6 gives an empty string.
QString misReportFile(int box)
{
    static const char* const files[] = {"MIS1CollectionReport.rpt",
                                        "MIS2CollectionReport.rpt",
                                        "MilkBillPaymentSummaryZonewise.rpt",
                                        "MilkBillGrandPaymentSummary.rpt",
                                        "Qualitywise Milk Statement.rpt",
                                        "Qualitywise Milk Statement Ekatrit.rpt",
                                        "Qualitywise Milk Statement Supplierwise.rpt"};
    return box >= 0 && box < 7 ? QString::fromLatin1(files[box]) : QString();
}

QString prepareMisReport(Database& db, int companyId, const MisChoice& choice)
{
    QString report;
    // Later boxes overwrite earlier ones: with boxes 0 and 3 checked, both are prepared but the
    // file of box 3 is returned.
    for (int box = 0; box < 7; ++box)
        if (choice.mis[box])
            report = misReportFile(box);
    if (companyId == 0 || report.isEmpty())
        return {};
    Transaction t(db);
    // The first two reports read the same table, so one fill serves both. The last three boxes
    // have no fill of their own here.
    if (choice.mis[0] || choice.mis[1]) {
        if (choice.byAnimal)
            FillMorningEveningByAnimal(db, companyId, choice.from, choice.to);
        else
            FillMorningEveningByShift(db, companyId, choice.from, choice.to);
    }
    // This runs whichever box is checked, so without a new fill it refreshes the company's rows
    // from an earlier one.
    UpdateStatementCriteria(db, companyId);
    billing::writeReportDates(db, companyId, choice.from, choice.to);
    db.execute(QStringLiteral("DELETE FROM MilkCollectionSNFReportMETable WHERE CompanyId = 999"));
    if (choice.mis[2])
        FillQualityLiterAmtTable(db, companyId, choice.from, choice.to, AreaWise);
    if (choice.mis[3])
        FillQualityLiterAmtTable(db, companyId, choice.from, choice.to, Grand);
    t.commit();
    return report;
}

} // namespace kovrel::reports
