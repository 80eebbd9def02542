#pragma once

#include "billing/Bill.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <optional>

namespace kovrel::billing {

// The member of the company by number, or by his name exactly as stored.
std::optional<BillMember> LoadBillMember(Database& db, int companyId, qint64 memberNo);
std::optional<BillMember> LoadBillMemberByName(Database& db, int companyId, const QString& name);

// The member's ledger accounts as his bill reads them, read once for the member: whether each has a row,
// whether a row has a name, and the first row's name (trimmed). Codes of 0 or less are no account.
class BillAccounts {
public:
    BillAccounts(Database& db, const BillMember& member);
    bool exists(qint64 code) const;    // a row with a name: a deduction can be posted to it
    bool rowExists(qint64 code) const; // any row
    QString name(qint64 code) const;

private:
    struct Row {
        bool named = false;
        QString name;
    };
    QHash<qint64, Row> m_rows;
};

std::optional<MemberBillSettings> LoadMemberSettings(Database& db, int companyId, qint64 memberNo);

// The member's pourings of the period: cow litres and amounts ("gaaya") and the rest as buffalo, the
// over-rates into the transports. False when he poured nothing in the period.
bool SumPeriodMilk(Database& db, int companyId, Bill& bill, const BillOptions& options);

// Gross amount, commissions (0), the per-litre transport under the member's "haoya" and the gross purchase.
// Format 2 counts the pourings of at least the threshold's litres, the others those of at least its fat.
void CalCommissionTransport(Database& db, int companyId, Bill& bill, const MemberBillSettings& settings,
                            const QString& fixTransport, const BillOptions& options);

// The deposit and each head's instalment while what is left of the bill covers it, in the bill's format's
// head order; format 2's heads 4, 2 and 3 without an instalment take what they owe as far as the bill goes.
void CalAutoDeductions(Bill& bill, const MemberBillSettings& settings, const BillOptions& options);

// What is left of the bill worked out again; heads 2 to 4 capped in the many-members run (format 2: 4, 2, 3),
// 5 to 7 always:
// a head that owes nothing takes 0, otherwise the least of its deduction (what it owes when the deduction
// is not above 0), what it owes and what is left, never below 0. Each head's balance after the bill then
// follows its deduction.
void AllocateDeductions(Bill& bill, const BillOptions& options);

// The "Auto Deduction" switch (none on format 2) and the total deductions, not rounded: deposit and heads 1
// to 4, on format 3 with head 7 and the previous difference.
void CalTotalDeductions(Bill& bill, const BillOptions& options);

// A deduction field of head k left: its balance after the bill, the allocation and the total.
void DeductionLeft(Bill& bill, int k, const BillOptions& options);

// The balance after the bill of head k from its deduction: head 1 a running total; heads 2 and 3 nothing
// when they owed nothing; the rest previous + added - deducted.
void CalHeadBalance(Bill& bill, int k);

// The totals: total deductions (as CalTotalDeductions sums them) to the rupee; false (nothing else changed) when they exceed the credit;
// else gross bill, discount 0, net bill and the member's current balance.
bool CalBillTotals(Bill& bill);

// How a preparation ended.
enum class Prepared {
    Bill,              // the bill is prepared
    NoSettings,        // the member has no personal settings: no milk figures, his balances only
    NoMilk,            // he poured nothing in the period: his balances only
    NoSupplierAccount, // he has no milk-supplier account to credit his milk to: no bill
};

// Prepares the member's bill of the period (the checks against saved bills are the caller's): milk,
// transport, total credit, previous balances and period movements from his accounts, head 1 from his
// last bill, and the automatic deductions. The bill's key takes the company, the period, the period's
// last day as payment date and the member.
Prepared PrepareMemberBill(Database& db, int companyId, const BillMember& member, const QDate& from, const QDate& to,
                           const BillOptions& options, Bill& bill);
// The same with the member's accounts read already.
Prepared PrepareMemberBill(Database& db, int companyId, const BillMember& member, const BillAccounts& accounts,
                           const QDate& from, const QDate& to, const BillOptions& options, Bill& bill);

} // namespace kovrel::billing

namespace kovrel::billing {
// A previous-balance field left: heads 2 and 5 deduct nothing, the previous-balance total is summed again
// and each head's balance after the bill follows.
void PreviousBalanceLeft(Bill& bill);
} // namespace kovrel::billing
