#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kovrel::feed {

// The number boxes of the feed screens take five characters, so numbers stop here.
inline constexpr qint64 kLargestBoxNumber = 99999;

// The number after the largest one stored (1 when there is none), or nothing once it would pass
// the five-character box.
std::optional<qint64> nextBoxNumber(const QVariant& largest);
// The notice when the next number does not fit its box.
QString numbersUsedUpMessage();

// One feed item of KhadyaMaster.
struct FeedItem {
    qint64 no = 0;
    QString name;
    double purchaseRate = 0;
    double salesRate = 0;
    double opQty = 0;
    double clQty = 0;
};

namespace items {

std::optional<qint64> nextNo(Database& db);
std::optional<FeedItem> byNo(Database& db, qint64 no);
// The item whose name, blanks around it ignored, is the trimmed name; case counts.
std::optional<FeedItem> byName(Database& db, const QString& name);
// Every item name that is not empty, once, sorted without regard to case.
QStringList names(Database& db);

// Inserts the item as given, its name without blanks around it (stock is matched by the trimmed name).
void add(Database& db, int companyId, const FeedItem& item);

// Changes the item of that number, its name stored trimmed. When its stored name changes, the older
// entries and the bill lines (saved and working) under the old name take the new one, so the item keeps
// its stock; then its stored closing quantity is recomputed. False when no item has the number (nothing
// written).
bool modify(Database& db, const FeedItem& item);

// True when older entries or bill lines name the item, which therefore cannot be deleted.
bool inUse(Database& db, const QString& name);

enum class Removal { Removed, NoSuchItem, InUse };
// Deletes the item of that number unless older entries or bill lines name it by its stored name.
Removal remove(Database& db, qint64 no);

} // namespace items

// Sorts a list of names without regard to case (ties in their stored order).
void sortNames(QStringList& names);

} // namespace kovrel::feed
