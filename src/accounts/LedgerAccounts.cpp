#include "accounts/LedgerAccounts.h"

#include "accounts/AccountCascades.h"
#include "accounts/Journal.h"
#include "accounts/AccountBalances.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel {

namespace {

const QString kColumns = QStringLiteral(
    "CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, "
    "Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, Ac_Address, Ac_City, Ac_Mobile, Ac_VatTinNo, Ac_CstTinNo, "
    "Ac_FoodRegNo, CustType, MemberNo");

AccountRecord fromRecord(const QSqlRecord& r)
{
    AccountRecord a;
    a.companyId = r.value(0).toInt();
    a.groupCode = r.value(1).toLongLong();
    a.groupName = r.value(2).toString();
    a.code = r.value(3).toLongLong();
    a.name = r.value(4).toString();
    a.openingBalance = r.value(5).toDouble();
    a.closingBalance = r.value(6).toDouble();
    a.openingSide = r.value(7).toString();
    a.closingSide = r.value(8).toString();
    a.baseGroup = r.value(9).toString();
    a.statement = r.value(10).toString();
    a.location = r.value(11).toString();
    a.address = r.value(12).toString();
    a.city = r.value(13).toString();
    a.mobile = r.value(14).toString();
    a.vatTinNo = r.value(15).toString();
    a.cstTinNo = r.value(16).toString();
    a.foodRegNo = r.value(17).toString();
    a.custType = r.value(18).toString();
    if (!r.value(19).isNull())
        a.memberNo = r.value(19).toLongLong();
    return a;
}

// The texts the screen stores trimmed; address, mobile and tax numbers are kept as typed.
AccountRecord trimmed(AccountRecord a)
{
    for (QString* s : {&a.groupName, &a.name, &a.openingSide, &a.closingSide, &a.baseGroup, &a.statement, &a.location,
                       &a.city, &a.custType})
        *s = s->trimmed();
    return a;
}

bool complete(const AccountRecord& a)
{
    return !a.groupName.isEmpty() && !a.name.isEmpty();
}

} // namespace

qint64 LedgerAccounts::GenerateNewNo(Database& db)
{
    return numbers::nextCode(db.scalar(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")), "account");
}

std::optional<AccountRecord> LedgerAccounts::byCode(Database& db, qint64 code)
{
    const auto r = db.record(
        QStringLiteral("SELECT %1 FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid LIMIT 1").arg(kColumns), {code});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

std::optional<AccountRecord> LedgerAccounts::byName(Database& db, const QString& name)
{
    const auto r =
        db.record(QStringLiteral("SELECT %1 FROM AccountMaster WHERE Ac_Name = ? ORDER BY rowid LIMIT 1").arg(kColumns),
                  {name.trimmed()});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QStringList LedgerAccounts::accountNames(Database& db)
{
    QStringList list;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT DISTINCT Ac_Name FROM AccountMaster WHERE Ac_Name IS NOT NULL AND Ac_Name <> ''")))
        list.append(r.value(0).toString());
    return list;
}

double LedgerAccounts::signedOpeningBalance(Database& db, const QString& amountText, const QString& side,
                                            const QString& groupName)
{
    const double amount = numbers::isAmount(amountText) ? numbers::val(amountText) : 0.0;
    const QVariant nature =
        db.scalar(QStringLiteral("SELECT Gr_CrDr FROM GroupMaster WHERE Gr_Name = ? ORDER BY rowid LIMIT 1"),
                  {groupName.trimmed()});
    if (!nature.isNull() && side == nature.toString())
        return amount;
    return amount == 0 ? 0.0 : -amount;
}

LedgerAccounts::Result LedgerAccounts::addAccount(Database& db, const AccountRecord& account)
{
    const AccountRecord a = trimmed(account);
    if (!complete(a))
        return Result::Incomplete;
    if (a.code < 1 || a.code > numbers::kLargestCode)
        return Result::CodeOutOfRange;
    Transaction t(db);
    if (byCode(db, a.code))
        return Result::CodeTaken;
    if (byName(db, a.name))
        return Result::NameTaken;
    db.exec(QStringLiteral("INSERT INTO AccountMaster (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?)")
                .arg(kColumns),
            {a.companyId,   a.groupCode,      a.groupName,      a.code,
             a.name,        a.openingBalance, a.closingBalance, a.openingSide,
             a.closingSide, a.baseGroup,      a.statement,      a.location,
             a.address,     a.city,           a.mobile,         a.vatTinNo,
             a.cstTinNo,    a.foodRegNo,      a.custType,       a.memberNo ? QVariant(*a.memberNo) : QVariant()});
    t.commit();
    return Result::Saved;
}

LedgerAccounts::Result LedgerAccounts::modifyAccount(Database& db, const AccountRecord& account)
{
    const AccountRecord a = trimmed(account);
    if (!complete(a))
        return Result::Incomplete;
    Transaction t(db);
    const auto before = byCode(db, a.code);
    if (!before)
        return Result::NotFound;
    if (const auto other = byName(db, a.name); other && other->code != a.code)
        return Result::NameTaken;
    db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Gr_Code = ?, Ac_Gr_Name = ?, Ac_Name = ?, Ac_Op_Bal = ?, "
                           "Ac_Cl_Bal = ?, Ac_Op_CrDr = ?, Ac_Cl_CrDr = ?, Ac_Gr_Base_Group = ?, Ac_Gr_Statement = ?, "
                           "Ac_Gr_Location = ?, Ac_Address = ?, Ac_City = ?, Ac_Mobile = ?, Ac_VatTinNo = ?, "
                           "Ac_CstTinNo = ?, Ac_FoodRegNo = ?, CustType = ? WHERE Ac_Code = ?"),
            {a.groupCode, a.groupName, a.name, a.openingBalance, a.closingBalance, a.openingSide, a.closingSide,
             a.baseGroup, a.statement, a.location, a.address, a.city, a.mobile, a.vatTinNo, a.cstTinNo, a.foodRegNo,
             a.custType, a.code});
    UpdateAccountClosingBalance(db, a.code);
    const QString oldName = before->name;
    if (oldName != a.name) {
        Journal::renameNameCopies(db, oldName, a.name);
    }
    accounts::accountChanged().run(db, accounts::AccountChange{a.code, oldName, a.name});
    t.commit();
    return Result::Saved;
}

void LedgerAccounts::rename(Database& db, qint64 code, const QString& name)
{
    db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Name = ? WHERE Ac_Code = ?"), {name, code});
}

void LedgerAccounts::setOpeningBalance(Database& db, qint64 code, double amount)
{
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = ? WHERE Ac_Code = ?"), {amount, code});
    UpdateAccountClosingBalance(db, code);
    t.commit();
}

bool LedgerAccounts::usedInJournal(Database& db, qint64 code)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM OtherPaymentReceipt WHERE OPR_DR_Code = ? UNION ALL SELECT 1 FROM "
                               "OtherPaymentReceipt WHERE OPR_CR_Code = ? LIMIT 1"),
                {code, code})
        .has_value();
}

LedgerAccounts::Result LedgerAccounts::deleteAccount(Database& db, qint64 code)
{
    Transaction t(db);
    if (usedInJournal(db, code))
        return Result::InJournal;
    if (isEssential(code))
        return Result::Essential;
    if (!byCode(db, code))
        return Result::NotFound;
    db.exec(QStringLiteral("DELETE FROM AccountMaster WHERE Ac_Code = ?"), {code});
    accounts::accountDeleted().run(db, accounts::AccountRemoval{code});
    t.commit();
    return Result::Deleted;
}

bool Cities::exists(Database& db, const QString& name)
{
    return db.record(QStringLiteral("SELECT 1 FROM CityMaster WHERE trim(CityName) = ? LIMIT 1"), {name.trimmed()})
        .has_value();
}

bool Cities::add(Database& db, int companyId, const QString& name)
{
    const QString city = name.trimmed();
    if (city.isEmpty())
        return false;
    Transaction t(db);
    if (exists(db, city))
        return false;
    insert(db, companyId, city);
    t.commit();
    return true;
}

void Cities::insert(Database& db, int companyId, const QString& name)
{
    Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (?, ?)"), {companyId, name.trimmed()});
    t.commit();
}

void Cities::replaceCompanyCities(Database& db, int companyId, const QStringList& names)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM CityMaster WHERE CompanyID = ?"), {companyId});
    for (const QString& name : names)
        db.execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (?, ?)"),
                   {companyId, name.trimmed()});
    t.commit();
}

QStringList Cities::names(Database& db)
{
    QStringList list;
    for (const QSqlRecord& r : db.records(QStringLiteral(
             "SELECT DISTINCT trim(CityName) FROM CityMaster WHERE CityName IS NOT NULL AND trim(CityName) <> ''")))
        list.append(r.value(0).toString());
    return list;
}

} // namespace kovrel
