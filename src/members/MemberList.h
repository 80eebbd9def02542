#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QString>

namespace kovrel {

// The member list: chosen members collected into MembersListReport, then printed.
namespace memberlist {

inline const QString kReport = QStringLiteral("ReportListMembers.rpt");

enum class Criterion { None, Complete, Area, Milk };

// Rebuilds MembersListReport in one transaction: every member (Complete), the members of one centre
// (Area; an empty centre lists every member under its own centre) or the members whose animal is
// exactly the word given (Milk; no word lists none). Rows of company 0 are left out. Returns the
// number of rows kept.
int fillMembersList(Database& db, int companyId, Criterion criterion, const QString& area = {},
                    const QString& animal = {});

// The rows of MembersListReport as the layout shows them, by criterion value and member number.
ReportData reportData(Database& db, const QString& societyName);

} // namespace memberlist

} // namespace kovrel
