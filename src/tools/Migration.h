#pragma once

#include "core/CompanyYear.h"
#include "tools/ToolResult.h"

#include <QDate>
#include <QString>

// Taking over the previous edition's database: its collections of a period, its cities, settings,
// port row and members, and a fresh set of accounts for every member.
namespace kovrel::tools::migration {

inline const QString kWithoutSnf = QStringLiteral("Kovrel Ver 1 / 2");
inline const QString kWithSnf = QStringLiteral("Kovrel Ver 1 SNF");

inline constexpr const char* kNoOldRecords = "No any records for the given period in old database";
inline constexpr const char* kNoOldMembers = "Members not found in Old Ver. database";
inline constexpr const char* kImportingStarts = "Importing Starts...";
inline constexpr const char* kImportingMembers = "Importing Member Master Record...";
inline constexpr const char* kMembersImported = "Member Master Record Imported Successfully.";
inline constexpr const char* kNoMembers = "Members not found";
inline constexpr const char* kDeleteQuestion =
    "I found some data of given period in the KovrelPlus database. Do you want to delete it?";
inline constexpr const char* kRecreateQuestion = "Please use carefully... Are you sure to re-create accounts ?";

// The period of a collection import as typed, checked.
struct Period {
    QDate from;
    QDate to;
};

// Empty when the import may start: two valid dates, the first not after the last, a known choice,
// and no milk bill or payment of the company over the period; else why not.
QString collectionImportProblem(const CompanyYear& cy, const QString& fromText, const QString& toText,
                                const QString& choice, Period* period);
// Whether the working database holds pourings of the company in the period (the import asks first).
bool periodHasPourings(const CompanyYear& cy, const Period& period);
// Empty when the previous edition's database can be read for the import; else why not.
QString collectionSourceProblem(const QString& oldDatabase, const QString& choice);

// Replaces the company's pourings of the period by the previous edition's, as they stand, in one
// transaction. Old pourings of a member the old member list does not hold are skipped and named in one
// message; rows no screen could have written (a figure not a finite number or no number at all, negative
// litres, a member number the member number box does not take) are left out and counted in another. The
// closing litres of each member whose pourings went or came are worked out again at the end.
ToolResult importCollections(const CompanyYear& cy, const QString& oldDatabase, const Period& period,
                             const QString& choice, const Progress& progress = {});

// The cities, the settings row and the members of the previous edition, each member with its five
// accounts and default settings row, in one transaction. Members already here are skipped and named, and
// so are numbers the member number box does not take. An imported member's closing litres count the
// pourings of its number already here.
// starting runs once the members are found, before the first is written.
ToolResult importMembers(const CompanyYear& cy, const QString& oldDatabase, const QString& snfMode,
                         const std::function<void()>& starting = {}, const Progress& progress = {});

// The settings row's migrated columns and the port row, from the previous edition, in one transaction.
ToolResult copySettingsAndPort(const CompanyYear& cy, const QString& oldDatabase);

// A fresh set of five accounts for every member of the company, in one transaction; members whose
// accounts have journal rows are skipped and named.
ToolResult recreateMemberAccounts(const CompanyYear& cy, const std::function<void()>& starting = {},
                                  const Progress& progress = {});

} // namespace kovrel::tools::migration
