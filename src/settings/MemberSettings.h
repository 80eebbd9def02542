#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <optional>

namespace kovrel {

// Deposit bases as stored.
namespace depositbasis {
inline const QString PerLitre = QStringLiteral("p`it ila.");
inline const QString PerBill = QStringLiteral("p`it baIla");
} // namespace depositbasis

// A member's settings row as the member settings screen holds it: texts, in column order.
struct MemberSettingFields {
    enum Amount {
        CowTransport,
        BuffTransport,
        CowCommission,
        BuffCommission,
        CowThev,
        BuffThev,
        Uchal1Installment,
        Uchal2Installment,
        Uchal3Installment,
        Uchal4Installment,
        Uchal5Installment,
        Uchal6Installment,
        Uchal7Installment,
        EkunUchalInstallment,
        AmountCount
    };
    std::array<QString, AmountCount> amounts;
    QString CowDepoFatCondition;
    QString BuffDepoFatCondition;
    QString CowVikasNidhiFatCondition;
    QString BuffVikasNidhiFatCondition;

    QString& operator[](Amount a) { return amounts[a]; }
    const QString& operator[](Amount a) const { return amounts[a]; }
};

struct MemberRef {
    qint64 memberNo = 0;
    QString memberName;
};

namespace MemberSettings {

// The column names of the amounts, in column order.
const std::array<const char*, MemberSettingFields::AmountCount>& amountColumns();

// Every amount whose text is not a number becomes "0".
void ZeroFillAmounts(MemberSettingFields& fields);
// ZeroFillAmounts, then the total is the sum of the seven instalments, as a plain number.
void CalcInstalmentTotal(MemberSettingFields& fields);

// The member of the company with the number the text reads as; nullopt when there is none.
std::optional<MemberRef> FindMemberRecord(Database& db, int companyId, const QString& numberText);

// Empties the scratch copy, then reads the member's row: amounts as stored, the bases (empty
// when null), the thresholds ("0" when null). Nullopt when the member has no row.
std::optional<MemberSettingFields> LoadMemberSetting(Database& db, int companyId, qint64 memberNo);

enum class SaveResult { Saved, NoSuchMember, Failed };

// Replaces the member's row (the company's member only) in one transaction. Amounts and
// thresholds that are not numbers are made "0" in fields first.
SaveResult save(Database& db, int companyId, qint64 memberNo, MemberSettingFields& fields, QString* error = nullptr);

// The default row of a member just added, in the caller's transaction: it replaces any row of that
// number in any company; amounts and thresholds 0, bases empty.
void writeNewMemberDefaults(Database& db, int companyId, qint64 memberNo);

// Takes away the rows of that member number in every company, in the caller's transaction (a member
// deleted).
void deleteMemberSettings(Database& db, qint64 memberNo);

// The settings row of a member taken over from the previous edition: zeros, deposits per litre.
void writeImportedMemberDefaults(Database& db, int companyId, qint64 memberNo);

// The row of every member of the company becomes the fields, in one transaction. Thresholds
// and deposits that are not numbers become "0" and empty bases the per-litre word, in fields
// too. The number of members processed, or nullopt (nothing written) when a statement failed.
std::optional<int> applyToAllMembers(Database& db, int companyId, MemberSettingFields& fields,
                                     QString* error = nullptr);

} // namespace MemberSettings

} // namespace kovrel
