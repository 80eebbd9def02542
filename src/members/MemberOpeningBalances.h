#pragma once

#include "platform/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <array>

namespace kovrel {

// The opening balances of a member's five ledger accounts.
namespace memberopenings {

// Rows in screen order: deposit, milk purchase, advance, cattle feed, milk sale.
enum Account { Deposit, MilkPurchase, Advance, Feed, MilkSale, AccountCount };

struct OpeningRow {
    qint64 code = 0;     // 0: the member has no such account
    QString name;        // the account's name, empty when there is none
    QString balanceText; // the stored opening as plain number text ("0" without an account)
};
using Openings = std::array<OpeningRow, AccountCount>;

// The member's accounts with their stored openings.
Openings loadOpenings(Database& db, const QSqlRecord& member);

// Writes each row's amount as its account's opening balance and recomputes the account's closing
// balance, all in one transaction. Rows without an account are skipped. Returns how many accounts
// were written; throws DbError (nothing written) when a statement fails.
int saveOpenings(Database& db, const Openings& rows);

} // namespace memberopenings

} // namespace kovrel
