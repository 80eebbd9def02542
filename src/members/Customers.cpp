/*
 * Stores, finds, changes and removes rows of CustomersMaster. The three writing functions check
 * their input, open a transaction, check again against the table, write, and commit last; the
 * outcome comes back as a Result, with a database error turned into one as well. Changing or
 * deleting a customer also runs the registered cascades inside the same transaction, so the
 * customer and the records that depend on it change together or not at all. Lookups by name and by
 * number search all companies, while updates and deletes are tied to one.
 */
#include "members/Customers.h"

#include "core/Numbers.h"
#include "members/MemberCascades.h"

#include <cmath>

namespace kovrel::customers {

namespace {

// Turns a database exception into a Failed result carrying its text, so callers have one kind of
// answer to handle.
Result failed(const DbError& e)
{
    return {Outcome::Failed, QString::fromUtf8(e.what())};
}

bool nameTakenByOther(Database& db, const QString& name, qint64 customerNo)
{
    // The customer's own row is left out, so saving without a change of name is no clash. Only the
    // stored side is trimmed here, so the name must be passed in already trimmed.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM CustomersMaster WHERE trim(CustomerName) = ? AND "
                                    "CustomerNo <> ?"),
                     {name, customerNo})
               .toInt() > 0;
}

} // namespace

double closingLits(double opening, double openingAsRead, double closingAsRead)
{
    // Moves the closing figure by as much as the opening one was changed, and drops the sign. With
    // 10 opening and 25 closing as read, a new opening of 12 gives 12 + 25 - 10 = 27.
    return std::fabs(opening + closingAsRead - openingAsRead);
}

qint64 nextCustomerNo(Database& db)
{
    // The highest number is taken over the whole table and not per company, so numbers are not
    // reused between companies.
    return numbers::nextCode(db.scalar(QStringLiteral("SELECT MAX(CustomerNo) FROM CustomersMaster")), "customer");
}

bool anyCustomer(Database& db)
{
    // Stops at the first row, which is cheaper than counting them all.
    return db.record(QStringLiteral("SELECT 1 FROM CustomersMaster LIMIT 1")).has_value();
}

std::optional<QSqlRecord> findByNumber(Database& db, qint64 customerNo)
{
    // If several rows share a number, the lowest rowid wins, so repeated lookups give the same
    // row.
    return db.record(QStringLiteral("SELECT * FROM CustomersMaster WHERE CustomerNo = ? ORDER BY rowid LIMIT 1"),
                     {customerNo});
}

std::optional<QSqlRecord> findByName(Database& db, const QString& name)
{
    // Both sides are trimmed, so stray spaces around a stored or typed name do not hide a match.
    return db.record(
        QStringLiteral("SELECT * FROM CustomersMaster WHERE trim(CustomerName) = ? ORDER BY rowid LIMIT 1"),
        {name.trimmed()});
}

QStringList customerNames(Database& db)
{
    QStringList names;
    // Names are trimmed after the query has sorted them, so the order follows the stored text,
    // leading spaces included. Repeated names are kept.
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT CustomerName FROM CustomersMaster ORDER BY CustomerName")))
        names.append(r.value(0).toString().trimmed());
    return names;
}

Result addCustomer(Database& db, int companyId, const CustomerEntry& e)
{
    const QString name = e.customerName.trimmed();
    if (name.isEmpty())
        return {Outcome::NameMissing, {}};
    try {
        Transaction t(db);
        // The name is checked inside the transaction, together with the insert it guards, and
        // across all companies.
        if (findByName(db, name))
            return {Outcome::NameTaken, {}};
        // The number is taken afresh, so it stays unique whatever the screen offered.
        const qint64 no = e.customerNo <= 0 || e.customerNo > numbers::kLargestCode || findByNumber(db, e.customerNo)
                              ? nextCustomerNo(db)
                              : e.customerNo;
        db.exec(
            QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, Animal, CustomerType, "
                           "CowOpeningLits, CowClosingLits, BuffOpeningLits, BuffClosingLits) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {companyId, no, name, e.animal, e.customerType, e.cowOpeningLits, e.cowClosingLits, e.buffOpeningLits,
             e.buffClosingLits});
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

Result modifyCustomer(Database& db, int companyId, const CustomerEntry& e, qint64 shownCustomerNo,
                      const QString& oldName)
{
    // The number identifies the row and cannot be changed here: an entry whose number differs from
    // the one shown is turned away, as when 7 is on screen and 8 has been typed.
    const QString name = e.customerName.trimmed();
    if (shownCustomerNo <= 0 || e.customerNo != shownCustomerNo)
        return {Outcome::NotShown, {}};
    if (name.isEmpty())
        return {Outcome::NameMissing, {}};
    try {
        Transaction t(db);
        // An UPDATE that matches no row is not an error in SQL, so the row is looked for first;
        // otherwise a customer already gone would be reported as saved.
        if (!db.record(QStringLiteral("SELECT 1 FROM CustomersMaster WHERE CompanyId = ? AND CustomerNo = ?"),
                       {companyId, shownCustomerNo}))
            return {Outcome::NotShown, {}};
        if (nameTakenByOther(db, name, shownCustomerNo))
            return {Outcome::NameTaken, {}};
        db.exec(QStringLiteral("UPDATE CustomersMaster SET CustomerName = ?, Animal = ?, CustomerType = ?, "
                               "CowOpeningLits = ?, CowClosingLits = ?, BuffOpeningLits = ?, BuffClosingLits = ? "
                               "WHERE CompanyId = ? AND CustomerNo = ?"),
                {name, e.animal, e.customerType, e.cowOpeningLits, e.cowClosingLits, e.buffOpeningLits,
                 e.buffClosingLits, companyId, shownCustomerNo});
        // Runs after the update and before the commit. The old name has to be handed over because
        // the table already holds the new one, and a database error in a cascade skips the commit
        // of the update too.
        members::customerChanged().run(db,
                                       members::CustomerChange{companyId, shownCustomerNo, oldName.trimmed(), name});
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

Result deleteCustomer(Database& db, int companyId, qint64 shownCustomerNo)
{
    if (shownCustomerNo <= 0)
        return {Outcome::NotShown, {}};
    try {
        Transaction t(db);
        // As with the update, a DELETE that matches nothing raises no error, so a missing customer
        // is caught here.
        if (!db.record(QStringLiteral("SELECT 1 FROM CustomersMaster WHERE CompanyId = ? AND CustomerNo = ?"),
                       {companyId, shownCustomerNo}))
            return {Outcome::NotShown, {}};
        db.exec(QStringLiteral("DELETE FROM CustomersMaster WHERE CompanyId = ? AND CustomerNo = ?"),
                {companyId, shownCustomerNo});
        // The row is already deleted when the cascades run, so they are given the company and the
        // number and cannot read the customer from the table.
        members::customerDeleted().run(db, members::CustomerRemoval{companyId, shownCustomerNo});
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

} // namespace kovrel::customers
