#pragma once

#include "core/CompanyYear.h"
#include "tools/ToolResult.h"

#include <QString>

// The transfers with a collection station's transfer file, and the repairs of the working database.
namespace kovrel::tools::transfer {

inline constexpr const char* kNoMembersToExport = "No Members to export!";
inline constexpr const char* kMembersExported = "Members Master exported successfully!";
inline constexpr const char* kNoCollection = "No collection found!";
inline constexpr const char* kCollectionImported = "Collection imported successfully!";

// The company's centres in name order.
QStringList centres(const CompanyYear& cy);

// The centre's members of the company go to the transfer file, replacing its members of that centre.
ToolResult exportMembers(const CompanyYear& cy, const QString& transferFile, const QString& centre);

// Whether the typed date may start the collection import ("dd/MM/yyyy", a real date).
bool importDateAccepted(const QString& dateText);

// The station's pourings of the date and shift come in, each replacing an earlier import of the same
// pouring (member, animal and litres), numbered after the shift's highest number; one transaction. A
// pouring saved at the counter is never replaced; the closing message names it. A date outside the open
// year, or a pouring the admission rule refuses (no member of the company, no litres, a billed period, a
// fat or rate out of bounds), refuses the whole import.
ToolResult importCollections(const CompanyYear& cy, const QString& transferFile, const QString& dateText,
                             const QString& shift, const Progress& progress = {});

// The newest dated version of the group's cow and buffalo charts go to the transfer file, each
// replacing that group's chart there; a chart not found here leaves the station's chart as it is.
// progress gets the line lblRateExporting shows.
ToolResult exportRateCharts(const CompanyYear& cy, const QString& transferFile, const QString& group,
                            const Progress& progress = {});

// Every member's centre onto its pourings and bills, in one transaction.
ToolResult repairPlaces(const CompanyYear& cy, const Progress& progress = {});

// The text txtAdd is left holding ("0" when it held no number), and whether the repair may run.
bool salesRepairAccepted(QString* addText);
// Every member's milk-sale account column points at the member's own milk-sale account; members
// without one are named.
ToolResult repairSalesAccounts(const CompanyYear& cy, const Progress& progress = {});

} // namespace kovrel::tools::transfer
