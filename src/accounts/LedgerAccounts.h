#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace kovrel {

// One row of AccountMaster, in its column order. Balances are signed against the nature of the
// account's group: positive on the group's own side (Gr_CrDr), negative on the other.
struct AccountRecord {
    int companyId = 0;
    qint64 groupCode = 0;
    QString groupName;
    qint64 code = 0;
    QString name;
    double openingBalance = 0;
    double closingBalance = 0;
    QString openingSide;
    QString closingSide;
    QString baseGroup;
    QString statement;
    QString location;
    QString address;
    QString city;
    QString mobile;
    QString vatTinNo;
    QString cstTinNo;
    QString foodRegNo;
    QString custType;
    std::optional<qint64> memberNo; // only member accounts carry one
};

// The ledger accounts. Codes and names are looked up over the whole table, whatever the company.
// Every write is one transaction on the connection given, which must be the working connection
// (the closing balance is recomputed on it).
class LedgerAccounts {
public:
    enum class Result {
        Saved,
        Deleted,
        Incomplete,
        CodeOutOfRange,
        CodeTaken,
        NameTaken,
        NotFound,
        InJournal,
        Essential
    };

    // The largest Ac_Code plus 1, over every company; 1 for an empty table. Throws DbError once the
    // largest code there can be is taken.
    static qint64 GenerateNewNo(Database& db);

    // Accounts 1 to 10 come with the database and are never deleted.
    static bool isEssential(qint64 code) { return code >= 1 && code <= 10; }

    static std::optional<AccountRecord> byCode(Database& db, qint64 code);
    // The first account whose Ac_Name equals the name without blanks at either end.
    static std::optional<AccountRecord> byName(Database& db, const QString& name);

    // Distinct non-empty account names, in the order the database returns them.
    static QStringList accountNames(Database& db);

    // The amount typed (0 when it is not a number or not below the amount limit), negated unless the side typed is the nature of
    // the group named (blanks around the name ignored); a group without a nature always negates.
    static double signedOpeningBalance(Database& db, const QString& amountText, const QString& side,
                                       const QString& groupName);

    // Inserts a new account as given (names trimmed). Group code and name, account code and name
    // are required; a code outside 1 to the largest code, or a code or a name another account has, is refused.
    static Result addAccount(Database& db, const AccountRecord& account);

    // Rewrites the account with account.code (all but its company and member number), recomputes its
    // closing balance, carries a new name into the journal's name copies and runs the steps other
    // areas registered in accounts::accountChanged() (the feed purchase bills of the account), all in
    // one transaction. The old name is the one stored.
    static Result modifyAccount(Database& db, const AccountRecord& account);

    // The account's name becomes name, in the caller's transaction; nothing else follows it.
    static void rename(Database& db, qint64 code, const QString& name);
    // The account's opening balance becomes amount and its closing balance is worked out afresh.
    static void setOpeningBalance(Database& db, qint64 code, double amount);

    // Whether any journal row debits or credits the code.
    static bool usedInJournal(Database& db, qint64 code);

    // Deletes the account and runs the steps other areas registered in accounts::accountDeleted() (the
    // members unlink it from their account columns), in one transaction.
    // Refused (InJournal first, then Essential) while a journal row uses the code or for 1 to 10.
    static Result deleteAccount(Database& db, qint64 code);
};

// The village and centre names offered in the village lists. Names are trimmed when stored and
// when compared.
class Cities {
public:
    static bool exists(Database& db, const QString& name);
    // Adds the trimmed name unless it is empty or a row already holds it; true when a row was added.
    static bool add(Database& db, int companyId, const QString& name);
    // Adds the trimmed name to the company's list as it is, with no check, in one transaction.
    static void insert(Database& db, int companyId, const QString& name);
    static QStringList names(Database& db);
    // The company's list becomes names, trimmed, in the order given; other companies' lists stay.
    static void replaceCompanyCities(Database& db, int companyId, const QStringList& names);
};

} // namespace kovrel
