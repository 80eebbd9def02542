#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// The three quick voucher screens that share one template.
enum class QuickScreen {
    CashReceipt, // frmQuickVoucher: cash on the debit side
    CashPayment, // frmQuickVoucherCashP: cash on the credit side
    Cheque,      // frmQuickVoucherCheque: both sides chosen
};

// A condition on an account's base group (Ac_Gr_Base_Group): one of the names, or, negated, none of
// them. An account without a base group meets no condition at all.
struct BaseGroupCondition {
    QStringList names;
    bool negated = false;
    bool eachNameOnce = false; // a list offers a name shared by several accounts once

    bool meets(const QString& baseGroup) const;
    // The condition as SQL over AccountMaster, its names appended to params.
    QString sql(QVariantList* params) const;
};

struct SideConditions {
    BaseGroupCondition debit;
    BaseGroupCondition credit;
};

// Which accounts the two name lists offer for a type word on a screen; nothing for a word that is
// not one of the eight.
std::optional<SideConditions> listConditions(QuickScreen screen, const QString& typeWord);
// Which base groups a typed code is accepted from, the same on every screen.
std::optional<SideConditions> codeConditions(const QString& typeWord);

struct AccountChoice {
    qint64 code = 0;
    QString name;
    QString baseGroup;
};

// Sorts names as the screens' sorted lists show them: ignoring case, equal ones in their order.
void sortIgnoringCase(QStringList& names);
// The names a list offers, sorted ignoring case; empty names left out.
QStringList accountNames(Database& db, const BaseGroupCondition& condition);
// The account of a code, when its base group meets the condition.
std::optional<AccountChoice> accountByCode(Database& db, qint64 code, const BaseGroupCondition& condition);
// The account of a name, any base group; several of one name give the lowest code.
std::optional<AccountChoice> accountByName(Database& db, const QString& name);

// The same account cannot stand on both sides. Leaving one name box: its kept name becomes the
// box's trimmed text, the other side's kept name is forgotten when that box is empty, and the box
// left is to be emptied when the two kept names are equal (exactly; two empty names are equal).
bool sameAccountRule(const QString& boxText, const QString& otherBoxText, QString* kept, QString* otherKept);

// Whether the cheque number and date are open for the base groups last found on the two sides.
bool chequeBoxesOpen(QuickScreen screen, const QString& debitBaseGroup, const QString& creditBaseGroup);

// A number in the general number-to-text form: no grouping, no fixed decimals (300, 12.5).
QString plainNumber(double value);

// A balance figure beside an account: its magnitude and the side word.
struct BalanceFigure {
    QString amount;
    QString side;
};

// The account's balance after this voucher, from its signed balance before and its group nature;
// debitSide says which side of the voucher the account stands on.
BalanceFigure balanceAfterVoucher(double signedBalance, const QString& nature, double amount, bool debitSide);

} // namespace kovrel
