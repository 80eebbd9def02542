#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::feed {

// The older vendor list (VendorMaster). The phone number keeps the digits as typed.
struct Vendor {
    qint64 no = 0;
    QString name;
    double openingBalance = 0;
    QString phone;
};

namespace vendors {

std::optional<qint64> nextNo(Database& db);
std::optional<Vendor> byNo(Database& db, qint64 no);
// The vendor whose name, blanks around it ignored, is the trimmed name; case counts.
std::optional<Vendor> byName(Database& db, const QString& name);
QStringList names(Database& db);
void add(Database& db, int companyId, const Vendor& v);
// False when no vendor has the number.
bool change(Database& db, const Vendor& v);
void remove(Database& db, qint64 no);

} // namespace vendors

} // namespace kovrel::feed
