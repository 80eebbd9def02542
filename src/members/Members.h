#pragma once

#include "platform/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// The member register: members with their ledger accounts, default settings and the copies of
// their names in other tables. Every add, modify and delete is one transaction. Names of members,
// centres and banks are stored and compared without blanks at either end.
namespace members {

// Stored words.
inline const QString Cow = QStringLiteral("gaaya");
inline const QString Buffalo = QStringLiteral("mhOsa");
inline const QString Both = QStringLiteral("daonhI");
inline const QString Cash = QStringLiteral("raoK");
inline const QString BankPayment = QStringLiteral("ba^nk");
inline const QString Yes = QStringLiteral("haoya");
inline const QString No = QStringLiteral("naahI");
inline const QString Producer = QStringLiteral("]%padk");
inline const QString ProducerAndCustomer = QStringLiteral("]%padk va g`aahk");

// The member number box takes four digits, the name box fifty characters.
inline constexpr qint64 kLargestMemberNo = 9999;
inline constexpr int kLongestMemberName = 50;

// What the member screen holds for one member, as typed.
struct MemberEntry {
    qint64 memberNo = 0;
    QString memberName;
    QString address;
    QString city;
    QString animal;
    QString paymentType;
    QString bankName;
    QString bankAccountNo;
    QString openingBalanceText = QStringLiteral("0.00");
    QString openingWord = QStringLiteral("doNao");
    QString cowOpeningThev = QStringLiteral("0");
    QString buffOpeningThev = QStringLiteral("0");
    QString openingUchal = QStringLiteral("0");
    QString cowOpeningLits = QStringLiteral("0");
    QString buffOpeningLits = QStringLiteral("0");
    // The litres stored with the member when it was shown (modify only).
    double storedCowOpeningLits = 0;
    double storedCowClosingLits = 0;
    double storedBuffOpeningLits = 0;
    double storedBuffClosingLits = 0;
    QString fixFatCow = QStringLiteral("0");
    QString fixSnfCow = QStringLiteral("0");
    QString fixFatBuff = QStringLiteral("0");
    QString fixSnfBuff = QStringLiteral("0");
    QString branchName;
    QString payTo;
    QString rtgs;
    QString ifsc;
    QString memberType = ProducerAndCustomer;
    QString fixTransport = Yes;
    // The font each bank text was typed in (true: the Marathi layout). Unset: an add takes the boxes'
    // defaults (members/MemberTextFonts), a modify keeps what the member had.
    std::optional<bool> bankNameMarathi;
    std::optional<bool> branchNameMarathi;
    std::optional<bool> payToMarathi;
    std::optional<bool> ifscMarathi;
};

// The first required field that is empty, in the order the saves check them.
enum class Field { None, MemberNo, MemberName, Animal, PaymentType, MemberType, Rtgs };
Field firstMissingField(const MemberEntry& e);

enum class Outcome {
    Saved,
    Missing,     // a required field is empty (see missing)
    NumberTaken, // add: another member has the number
    NameTaken,   // another member has the name
    NotShown,    // modify, delete: the number is not the member that was shown, or it is gone
    Failed       // a statement failed; nothing was written
};

struct Result {
    Outcome outcome = Outcome::Saved;
    Field missing = Field::None;
    QString error;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};

// The largest member number plus 1 (1 for an empty table).
qint64 nextMemberNo(Database& db);
bool anyMember(Database& db);
// The member's whole row, whatever its company.
std::optional<QSqlRecord> findByNumber(Database& db, qint64 memberNo);
std::optional<QSqlRecord> findByName(Database& db, const QString& name);
// Every member's name, trimmed, in name order.
QStringList memberNames(Database& db);

// A new member: the row, its ledger accounts (five, six for a producer who also buys milk) and its
// default settings row, which replaces any row of that number in any company. The row keeps the codes
// the accounts were created under.
Result addMember(Database& db, int companyId, const MemberEntry& entry);

// Saves the member the screen showed (shownMemberNo, with its stored name oldName): creates missing
// accounts, rewrites the row, and carries the name and centre into the tables that copy them: its own,
// the accounts', and those of the areas registered in memberChanged().
Result modifyMember(Database& db, int companyId, const MemberEntry& entry, qint64 shownMemberNo,
                    const QString& oldName);

// Deletes the member the screen showed with its collections, older-model payments and advances,
// settings and member-voucher journal rows (the collections through memberDeleted()). Its ledger
// accounts, bills and feed bills stay.
Result deleteMember(Database& db, int companyId, qint64 shownMemberNo, const QString& shownName);

// The previous edition's register keeps members in the same table but knows only its first 24
// columns (CompanyId to BuffClosingLits): no member type, fixed transport, branch, pay-to, RTGS,
// IFSC or fixed fat and SNF, no ledger accounts and no per-member settings of its own.
namespace previousedition {

// Its saves look, after the number, only at the name, the animal and the payment type.
Field firstMissingField(const MemberEntry& e);

// The row with its first 24 columns; no accounts, no settings row.
Result addMember(Database& db, int companyId, const MemberEntry& entry);

// Rewrites the older columns of the row, from MemberName to BuffClosingLits, and carries the name
// into the pourings, the older-model payments and the older journal. No accounts are made or
// renamed, and no centre, bill or feed bill copy follows.
Result modifyMember(Database& db, int companyId, const MemberEntry& entry, qint64 shownMemberNo,
                    const QString& oldName);

// Deletes the member with his pourings, older-model payments and advances. His member-voucher
// journal rows stay, as the older edition never wrote any against him; his settings row goes, so a
// later member given the same number does not take it over.
Result deleteMember(Database& db, int companyId, qint64 shownMemberNo, const QString& shownName);

} // namespace previousedition

// Centres and banks of the company's lists.
bool cityExists(Database& db, int companyId, const QString& name);
void addCity(Database& db, int companyId, const QString& name);
bool bankExists(Database& db, int companyId, const QString& name);
void addBank(Database& db, int companyId, const QString& name);

} // namespace members

} // namespace kovrel
