#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

// The working copies of the pourings (MilkCollectionsTemp, MilkCollectionsDetailsTemp) that the bills,
// registers and reports fill and read. Each runs in the caller's transaction when there is one.
namespace kovrel::collection {

// Whether a period's pourings of these member numbers are read by number (a few members) rather than by
// the dates of the period (a society).
inline bool fewMembers(qint64 firstMember, qint64 lastMember)
{
    return lastMember - firstMember < 50;
}

// Empties the copy of the pourings.
void clearPouringsCopy(Database& db);

// Adds to the copy the company's pourings of the dates and member numbers, from the year's table or,
// with older set, from the pourings kept of the years before.
void copyPouringsOfMembers(Database& db, bool older, int companyId, const QDate& from, const QDate& to,
                           qint64 firstMember, qint64 lastMember);

// Adds to the copy the pourings of one day, of one shift and one animal when given, in entry order.
void copyPouringsOfDay(Database& db, const QDate& date, const std::optional<QString>& shift,
                       const std::optional<QString>& animal);

// Sets each copied pouring's route (kept in ActualCollectionTime) to its member's city, noRoute for a
// member without one; pourings of unknown members keep what they hold. With routes off, clears them.
void markCopyRoutes(Database& db, const QString& noRoute);
void clearCopyRoutes(Database& db);

// The older payment's copy: the company's rows of the copy give way to the member's pourings of the period.
void refillMemberPouringsCopy(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to);

// Drops the copy's rows of the scratch company 0.
void dropScratchCopyRows(Database& db);

// Refills the bill's copy of the pourings with the company's pourings of the dates and member numbers.
void copyPouringsForBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 firstMember,
                          qint64 lastMember);

// Drops the saved pourings of the scratch company 0.
void dropScratchPourings(Database& db);

} // namespace kovrel::collection
