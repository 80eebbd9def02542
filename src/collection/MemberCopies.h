#pragma once

#include "platform/db/Database.h"

#include <QString>

// The member's details the saved pourings carry a copy of.
namespace kovrel::collection {

// The member's city onto its pourings of the company; in the caller's transaction when there is one.
void copyMemberCity(Database& db, int companyId, qint64 memberNo, const QString& city);

} // namespace kovrel::collection
