#pragma once

#include "platform/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace kovrel::members {

// Finding one member row. Screens differ in how they find a member (by number or by name, within the
// open company or in any, the first stored row or the lowest number), so each call names its choice.

// What the row is found by. Names compare case exact; TrimmedName ignores blanks at either end of the
// stored and the given name, Name takes the stored name exactly as given.
class By {
public:
    enum class Kind { Number, Name, TrimmedName };
    static By Number(qint64 memberNo) { return By(Kind::Number, memberNo, {}); }
    static By Name(const QString& name) { return By(Kind::Name, 0, name); }
    static By TrimmedName(const QString& name) { return By(Kind::TrimmedName, 0, name); }

    Kind kind() const { return m_kind; }
    qint64 number() const { return m_number; }
    const QString& name() const { return m_name; }

private:
    By(Kind k, qint64 number, const QString& name) : m_kind(k), m_number(number), m_name(name) {}
    Kind m_kind;
    qint64 m_number;
    QString m_name;
};

// Whose members: those of one company, or of every company in the file.
class Company {
public:
    static Company Open(int companyId) { return Company(companyId); }
    static Company Any() { return Company(std::nullopt); }

    const std::optional<int>& id() const { return m_id; }

private:
    explicit Company(std::optional<int> id) : m_id(id) {}
    std::optional<int> m_id;
};

// Which of several matching rows: the first stored, or the lowest member number.
enum class Order { RowId, Number };

// The columns the screens take from a found member.
struct MemberRow {
    qint64 number = 0;
    QString name;    // null when the stored name is
    QString address; // the mobile number
    QString city;
    QString animal;
    double fixFatCow = 0;
    double fixSnfCow = 0;
    double fixFatBuff = 0;
    double fixSnfBuff = 0;
    // Links to the member's ledger accounts, unset when never set (empty or blank).
    std::optional<qint64> advanceAccount;  // AccAdvanceNo
    std::optional<qint64> depositAccount;  // AccThevNo
    std::optional<qint64> feedAccount;     // AccKhadyaSaleNo
    std::optional<qint64> milkSaleAccount; // AccDudhSaleNo
};

std::optional<MemberRow> findMember(Database& db, const By& by, const Company& company, Order order);
// The same row with every column, for the screens that show a member whole.
std::optional<QSqlRecord> findMemberRecord(Database& db, const By& by, const Company& company, Order order);

// The largest member number stored, unset when there is no member.
std::optional<qint64> largestMemberNo(Database& db, const Company& company);

} // namespace kovrel::members
