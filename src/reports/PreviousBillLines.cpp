/*
 * Replaces the whole of MilkCollectionsME, which MilkStatement also fills, with the given bill
 * lines in list order; an empty list leaves the table empty.
 */
#include "reports/PreviousBillLines.h"

namespace kovrel::reports {

void storePreviousBillLines(Database& db, const QList<billing::OlderBillDayLine>& lines)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsME"));
    const QString line = QStringLiteral(
        "INSERT INTO MilkCollectionsME (CompanyId, CollectionDate, MemberNo, MemberName, Animal, LitersM, FatM, RateM, "
        "AmountM, LitersE, FatE, RateE, AmountE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A filler names no columns for the member's name or the figures, so these keep the table's
    // defaults and no explicit zeros are written.
    const QString filler = QStringLiteral(
        "INSERT INTO MilkCollectionsME (CompanyId, CollectionDate, MemberNo, Animal) VALUES (?, ?, ?, ?)");
    for (const billing::OlderBillDayLine& l : lines) {
        if (l.filler)
            db.execute(filler, {l.companyId, l.date, l.memberNo, l.animal});
        else
            db.execute(line, {l.companyId, l.date, l.memberNo, l.memberName, l.animal, l.litersM, l.fatM, l.rateM,
                              l.amountM, l.litersE, l.fatE, l.rateE, l.amountE});
    }
    t.commit();
}

} // namespace kovrel::reports
