#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel::reports {

// Fills ShortMemberList with the pourings of the shift and animal on the day before the date that have no
// pouring of the same member, shift and animal on the date, in stored order (a member is listed once per such
// pouring), under the open company. One transaction. False, with nothing written, while no company is open.
bool fillAbsentMembers(Database& db, int companyId, const QDate& date, const QString& shift, const QString& animal);

// Lists a member without milk in a payment period (the older payment), then drops the scratch company 0's rows.
void addMemberWithoutMilk(Database& db, int companyId, qint64 memberNo, const QString& name);

// The same for the previous edition, which has no animal: a pouring of either animal on the day before is
// listed when the member has no pouring of the shift on the date.
bool fillAbsentMembersAnyAnimal(Database& db, int companyId, const QDate& date, const QString& shift);

// Empties ShortMemberList, as the screen does when it opens.
void clearAbsentMembers(Database& db);

} // namespace kovrel::reports
