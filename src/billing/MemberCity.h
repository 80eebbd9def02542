#pragma once

#include "platform/db/Database.h"

namespace kovrel::billing {

// Copies every member's city into that member's collection and bill rows, in one transaction.
void propagateMemberCity(Database& db);

// The member's city onto its bills of the company; in the caller's transaction when there is one.
void copyMemberCityToBills(Database& db, int companyId, qint64 memberNo, const QString& city);

} // namespace kovrel::billing
