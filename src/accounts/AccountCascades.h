#pragma once

#include "core/Cascade.h"

#include <QString>
#include <QtGlobal>

namespace kovrel::accounts {

// A ledger account as it was saved: the name it had and the name it has now (the same when only
// other columns changed).
struct AccountChange {
    qint64 code = 0;
    QString previousName;
    QString name;
};

// A ledger account deleted.
struct AccountRemoval {
    qint64 code = 0;
};

// Run by LedgerAccounts::modifyAccount and deleteAccount inside their transactions.
Cascade<AccountChange>& accountChanged();
Cascade<AccountRemoval>& accountDeleted();

} // namespace kovrel::accounts
