/*
 * Reads, normalises and writes the MembersPersonalSetting rows, passing them to and from the
 * screen as text. Both the single-member save and the apply-to-all path clean the caller's fields
 * in place, then go through one delete-and-insert helper inside their own transaction. The
 * default-row writers open no transaction and rely on the caller's. The order of the Amount enum
 * ties everything together: the text array, the column name table and the INSERT's column list
 * must all follow it.
 */
#include "settings/MemberSettings.h"

#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::MemberSettings {

namespace {

using F = MemberSettingFields;

// Text that passes the number test stays exactly as typed; only the rest is overwritten.
void zeroIfNotNumber(QString& text)
{
    if (!numbers::isAmount(text))
        text = QStringLiteral("0");
}

// Deleting before inserting covers members with and without a row alike, and leaves one row for
// the pair. It must run inside a transaction, since a failure between the two statements would
// otherwise lose the old settings.
void replaceRow(Database& db, int companyId, qint64 memberNo, const MemberSettingFields& f)
{
    db.exec(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE CompanyId = ? AND MemberNo = ?"),
            {companyId, memberNo});
    // Binding is by position: 2 keys, 14 amounts and 4 conditions fill the 20 placeholders. A new
    // amount needs a matching change in the enum, the column names, this INSERT and the two
    // default INSERTs.
    QVariantList params = {companyId, memberNo};
    for (const QString& a : f.amounts)
        params.append(numbers::val(a));
    params << f.CowDepoFatCondition << f.BuffDepoFatCondition << f.CowVikasNidhiFatCondition
           << f.BuffVikasNidhiFatCondition;
    db.exec(
        QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, BuffTransport, "
                       "CowCommission, BuffCommission, CowThev, BuffThev, Uchal1Installment, Uchal2Installment, "
                       "Uchal3Installment, Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                       "EkunUchalInstallment, CowDepoFatCondition, BuffDepoFatCondition, CowVikasNidhiFatCondition, "
                       "BuffVikasNidhiFatCondition) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)"),
        params);
}

} // namespace

// Entry i names the column of amounts[i]; a swapped pair would load values into the wrong fields
// without any error.
const std::array<const char*, F::AmountCount>& amountColumns()
{
    static const std::array<const char*, F::AmountCount> columns = {
        "CowTransport",      "BuffTransport",     "CowCommission",     "BuffCommission",      "CowThev",
        "BuffThev",          "Uchal1Installment", "Uchal2Installment", "Uchal3Installment",   "Uchal4Installment",
        "Uchal5Installment", "Uchal6Installment", "Uchal7Installment", "EkunUchalInstallment"};
    return columns;
}

void ZeroFillAmounts(MemberSettingFields& f)
{
    for (QString& a : f.amounts)
        zeroIfNotNumber(a);
}

void CalcInstalmentTotal(MemberSettingFields& f)
{
    // Runs before the sum so that unreadable instalments count as 0, and the screen shows them so.
    ZeroFillAmounts(f);
    double total = 0;
    // Relies on the seven instalments being consecutive in the enum, 6 to 12; the total sits at
    // 13, outside the loop, so an old total is never added in.
    for (int i = F::Uchal1Installment; i <= F::Uchal7Installment; ++i)
        total += numbers::val(f.amounts[i]);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". The default of six
    // would turn 1234567.5 into "1.23457e+06".
    f[F::EkunUchalInstallment] = QString::number(total, 'g', 15);
}

std::optional<MemberRef> FindMemberRecord(Database& db, int companyId, const QString& numberText)
{
    const auto row =
        db.record(QStringLiteral("SELECT MemberNo, MemberName FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?"),
                  {companyId, numbers::val(numberText)});
    if (!row)
        return std::nullopt;
    // The number handed back comes from the table, not from the typed text.
    return MemberRef{row->value(0).toLongLong(), row->value(1).toString()};
}

std::optional<MemberSettingFields> LoadMemberSetting(Database& db, int companyId, qint64 memberNo)
{
    // Has no WHERE clause and runs before the lookup, so the scratch table is emptied even when
    // the member turns out to have no row.
    db.exec(QStringLiteral("DELETE FROM MembersPersonalSettingTemp"));
    const auto row =
        db.record(QStringLiteral("SELECT * FROM MembersPersonalSetting WHERE CompanyId = ? AND MemberNo = ?"),
                  {companyId, memberNo});
    if (!row)
        return std::nullopt;
    MemberSettingFields f;
    // Values are fetched by column name, so the table's physical column order does not matter
    // despite the SELECT *.
    for (int i = 0; i < F::AmountCount; ++i)
        f.amounts[i] = row->value(QString::fromLatin1(amountColumns()[i])).toString();
    f.CowDepoFatCondition = row->value(QStringLiteral("CowDepoFatCondition")).toString();
    f.BuffDepoFatCondition = row->value(QStringLiteral("BuffDepoFatCondition")).toString();
    // Turns a null threshold into "0", whereas a null basis above simply becomes empty text.
    const auto threshold = [&](const char* column) {
        const QVariant v = row->value(QString::fromLatin1(column));
        return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    f.CowVikasNidhiFatCondition = threshold("CowVikasNidhiFatCondition");
    f.BuffVikasNidhiFatCondition = threshold("BuffVikasNidhiFatCondition");
    return f;
}

SaveResult save(Database& db, int companyId, qint64 memberNo, MemberSettingFields& f, QString* error)
{
    try {
        Transaction t(db);
        // Checked in the same transaction as the write, and before f is touched: on NoSuchMember
        // the caller's fields are unchanged.
        const bool found = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersMaster WHERE CompanyId = ? AND "
                                                    "MemberNo = ?"),
                                     {companyId, memberNo})
                               .toInt() > 0;
        if (!found)
            return SaveResult::NoSuchMember;
        // The instalment total is stored as f holds it, not summed again, so CalcInstalmentTotal
        // has to run beforehand if an instalment changed. Bases are stored as they are, even when
        // empty.
        ZeroFillAmounts(f);
        zeroIfNotNumber(f.CowVikasNidhiFatCondition);
        zeroIfNotNumber(f.BuffVikasNidhiFatCondition);
        replaceRow(db, companyId, memberNo, f);
        t.commit();
    } catch (const DbError& e) {
        // Only database errors become Failed; other exceptions pass through. The zeros already put
        // into f remain.
        if (error)
            *error = QString::fromUtf8(e.what());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

void writeNewMemberDefaults(Database& db, int companyId, qint64 memberNo)
{
    static const QString insert =
        QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, BuffTransport, "
                       "CowCommission, BuffCommission, CowThev, BuffThev, Uchal1Installment, Uchal2Installment, "
                       "Uchal3Installment, Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                       "EkunUchalInstallment, CowDepoFatCondition, BuffDepoFatCondition, CowVikasNidhiFatCondition, "
                       "BuffVikasNidhiFatCondition) VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, "
                       "0, 0, 0, 0, 0, 0, 0, '', '', '', '')");
    // Clears the number first, so that a leftover row cannot sit beside the new one.
    deleteMemberSettings(db, memberNo);
    db.execute(insert, {companyId, memberNo});
}

// Differs from the defaults of a newly added member in the two deposit bases, which start as the
// per-litre word instead of empty.
void writeImportedMemberDefaults(Database& db, int companyId, qint64 memberNo)
{
    deleteMemberSettings(db, memberNo);
    db.execute(
        QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, BuffTransport, "
                       "CowCommission, BuffCommission, CowThev, BuffThev, Uchal1Installment, Uchal2Installment, "
                       "Uchal3Installment, Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                       "EkunUchalInstallment, CowDepoFatCondition, BuffDepoFatCondition, CowVikasNidhiFatCondition, "
                       "BuffVikasNidhiFatCondition) VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                       "0, ?, ?, '', '')"),
        {companyId, memberNo, depositbasis::PerLitre, depositbasis::PerLitre});
}

void deleteMemberSettings(Database& db, qint64 memberNo)
{
    // Filters on the number alone, unlike replaceRow, which also matches the company.
    db.execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = ?"), {memberNo});
}

std::optional<int> applyToAllMembers(Database& db, int companyId, MemberSettingFields& f, QString* error)
{
    // Done once, ahead of the loop, so all members receive the same values. The changes to f stay
    // even if the transaction fails.
    zeroIfNotNumber(f.BuffVikasNidhiFatCondition);
    zeroIfNotNumber(f.CowVikasNidhiFatCondition);
    zeroIfNotNumber(f[F::CowThev]);
    zeroIfNotNumber(f[F::BuffThev]);
    if (f.CowDepoFatCondition.isEmpty())
        f.CowDepoFatCondition = depositbasis::PerLitre;
    if (f.BuffDepoFatCondition.isEmpty())
        f.BuffDepoFatCondition = depositbasis::PerLitre;

    int count = 0;
    try {
        Transaction t(db);
        // The list is read in full before the first row is replaced.
        const QList<QSqlRecord> members = db.records(
            QStringLiteral("SELECT MemberNo FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberNo"), {companyId});
        for (const QSqlRecord& m : members) {
            replaceRow(db, companyId, m.value(0).toLongLong(), f);
            ++count;
        }
        t.commit();
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    // A company without members gives 0, which is distinct from nullopt. If the fifth member
    // fails, the four already counted are not reported.
    return count;
}

} // namespace kovrel::MemberSettings
