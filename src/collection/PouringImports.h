#pragma once

#include "collection/PouringStore.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>

// Pourings taken over from another database (a station's transfer file, the previous edition), as
// they stand: no re-pricing, no working copy, receipts or balances.
namespace kovrel::collection {

// Inserts the pouring with all its columns.
void insertImportedPouring(Database& db, const Pouring& p);

// Inserts the pouring into the previous edition's table, which lacks City, EntryMode and the
// transport columns; CLR and SNF only when withSnf.
void insertPreviousEditionPouring(Database& db, const Pouring& p, bool withSnf);

// Deletes the company's pourings dated from..to; the number deleted.
int deletePeriodPourings(Database& db, int companyId, const QDate& from, const QDate& to);

// Deletes the company's pourings of the date and shift with the member, animal (blanks at either end
// do not count) and litres: the earlier import of the same pouring. The number deleted.
int deleteImportedMatch(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                        const QString& animal, double liters);

} // namespace kovrel::collection
