#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::feed {

// The older single-line feed entries: feed received (inward, AavakMaster) and feed given to a member
// (outward, JavakMaster). They post nothing and do not count in the stock; each write recomputes the
// item's stored closing quantity from the bills, in the same transaction.
enum class EntryKind { Inward, Outward };

struct OlderEntry {
    QDate date;
    qint64 no = 0;
    QString memberName; // outward only
    QString itemName;
    double qty = 0;
    double rate = 0;
    double total = 0;
};

namespace entries {

std::optional<qint64> nextNo(Database& db, EntryKind kind);
std::optional<OlderEntry> byNo(Database& db, EntryKind kind, qint64 no);
void add(Database& db, EntryKind kind, int companyId, const OlderEntry& e);
// False when no entry has the number (nothing written).
bool change(Database& db, EntryKind kind, const OlderEntry& e);
// Deletes the entries of the number; itemName is the item whose stock is recomputed.
void remove(Database& db, EntryKind kind, qint64 no, const QString& itemName);

// The vendor names of the inward screen's list, or the member names of the outward one.
QStringList partyNames(Database& db, EntryKind kind);

} // namespace entries

} // namespace kovrel::feed
