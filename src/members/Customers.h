#pragma once

#include "platform/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// The register of milk customers. Names are stored and compared without blanks at either end; a
// rename and a delete reach the milk sales in the same transaction.
namespace customers {

inline const QString LocalSale = QStringLiteral("sqaainak iva\u00cbI");
inline const QString UnionSale = QStringLiteral("saMGa iva\u00cbI");

struct CustomerEntry {
    qint64 customerNo = 0;
    QString customerName;
    QString animal;
    QString customerType;
    double cowOpeningLits = 0;
    double cowClosingLits = 0;
    double buffOpeningLits = 0;
    double buffClosingLits = 0;
};

// The closing litres kept in step with a changed opening: |opening + closing as read - opening as read|.
double closingLits(double opening, double openingAsRead, double closingAsRead);

qint64 nextCustomerNo(Database& db);
bool anyCustomer(Database& db);
std::optional<QSqlRecord> findByNumber(Database& db, qint64 customerNo);
std::optional<QSqlRecord> findByName(Database& db, const QString& name);
QStringList customerNames(Database& db);

enum class Outcome { Saved, NameMissing, NameTaken, NotShown, Failed };
struct Result {
    Outcome outcome = Outcome::Saved;
    QString error;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};

Result addCustomer(Database& db, int companyId, const CustomerEntry& entry);
// Rewrites the open company's row of the customer shown and runs members::customerChanged() (the
// milk sales carry the new name in place of the old one), in one transaction.
Result modifyCustomer(Database& db, int companyId, const CustomerEntry& entry, qint64 shownCustomerNo,
                      const QString& oldName);
// Deletes the open company's row of the customer shown and runs members::customerDeleted() (its milk
// sales of the company go), in one transaction.
Result deleteCustomer(Database& db, int companyId, qint64 shownCustomerNo);

} // namespace customers

} // namespace kovrel
