#pragma once

#include "collection/PouringStore.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

// Pourings taken over from another database (a station's transfer file, the previous edition), as
// they stand: no re-pricing, no working copy, receipts or balances.
namespace kovrel::collection {

// Inserts the pouring with all its columns.
void insertImportedPouring(Database& db, const Pouring& p);

// Inserts the pouring into the previous edition's table, which lacks City, EntryMode and the
// transport columns; CLR and SNF only when withSnf.
void insertPreviousEditionPouring(Database& db, const Pouring& p, bool withSnf);

class MemberLitres;

// Deletes the company's pourings dated from..to; the number deleted. Their members are marked in litres.
int deletePeriodPourings(Database& db, int companyId, const QDate& from, const QDate& to, MemberLitres& litres);

// The pouring numbers of the company's pourings of the date and shift with the member, animal (blanks at
// either end do not count) and litres that were not imported: what a screen saved stays.
QList<int> counterMatches(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                          const QString& animal, double liters);

// Deletes the company's earlier imports (time "NA", entry mode "Mannual", TranId 0) of the date and shift with
// the member, animal and litres of the pouring. The number deleted.
int deleteImportedMatch(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                        const QString& animal, double liters);

} // namespace kovrel::collection
