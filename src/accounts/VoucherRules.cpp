/*
 * Holds the posting rules of the quick vouchers: two constant tables map a type word to a debit
 * and a credit condition on base groups, one for the name lists and one for typed codes. Callers
 * look a condition up first, then pass it to the account queries, which turn it into SQL with
 * bound names. The remaining functions are plain calculations on the values handed in, covering
 * the same-account test, the cheque boxes, number text and the new balance. Nothing is kept
 * between calls except the two tables.
 */
#include "accounts/VoucherRules.h"

#include "accounts/Journal.h"

#include <QCollator>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace kovrel {

namespace {

using namespace vouchertype;

const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
const QString kSales = QStringLiteral("Sales");
const QString kPurchases = QStringLiteral("Purchases");

BaseGroupCondition in(QStringList names, bool once = false)
{
    return {std::move(names), false, once};
}

BaseGroupCondition notIn(QStringList names)
{
    return {std::move(names), true, false};
}

// These lists copy the names above while the program starts, so they must stay below them in the
// file.
const QStringList kCashOrBank = {kCash, kBank};
const QStringList kNotTrading = {kCash, kBank, kSales, kPurchases};

struct ListRule {
    QString word;
    std::optional<QuickScreen> screen; // unset: every screen
    SideConditions sides;
};

// What the two name lists offer, by type word (and screen where the screens differ).
const QList<ListRule>& listRules()
{
    // In each row the debit side comes first, then the credit side. Built on the first call and
    // shared afterwards. The flag true asks for a name shared by several accounts to be offered
    // once; only accountNames reads it, so it changes neither meets nor the SQL condition.
    static const QList<ListRule> rules = {
        {kReceipt, QuickScreen::CashReceipt, {in({kCash}, true), notIn(kCashOrBank)}},
        {kReceipt, QuickScreen::CashPayment, {in(kCashOrBank, true), notIn(kCashOrBank)}},
        {kReceipt, QuickScreen::Cheque, {in({kBank}, true), notIn(kCashOrBank)}},
        {kPayment, QuickScreen::CashReceipt, {notIn(kNotTrading), in(kCashOrBank)}},
        {kPayment, QuickScreen::CashPayment, {notIn(kNotTrading), in({kCash}, true)}},
        {kPayment, QuickScreen::Cheque, {notIn(kNotTrading), in({kBank})}},
        {kContra, QuickScreen::CashReceipt, {in({kCash}), in({kBank})}},
        {kContra, QuickScreen::CashPayment, {in({kBank}, true), in({kCash}, true)}},
        {kContra, QuickScreen::Cheque, {in(kCashOrBank), in(kCashOrBank)}},
        {kJournal, std::nullopt, {notIn(kCashOrBank), notIn(kCashOrBank)}},
        {kCreditPurchase, std::nullopt, {in({kPurchases}), in({QStringLiteral("Sundry Creditors")})}},
        {kCashPurchase, std::nullopt, {in({kPurchases}), in({kCash})}},
        {kCreditSale, std::nullopt, {in({QStringLiteral("Sundry Debtors")}), in({kSales})}},
        {kCashSale, std::nullopt, {in({kCash}), in({kSales})}},
    };
    return rules;
}

// Which base groups a typed code is taken from; wider or narrower than the lists in places.
const QList<std::pair<QString, SideConditions>>& codeRules()
{
    // No screen is stored here, so one row serves all three. A receipt's debit code may be Cash or
    // Bank even on the cash receipt screen, whose list offers only Cash; a journal's debit code
    // may not be Sales or Purchases, though the list offers both.
    static const QList<std::pair<QString, SideConditions>> rules = {
        {kReceipt, {in(kCashOrBank), notIn(kCashOrBank)}},
        {kPayment, {notIn(kNotTrading), in(kCashOrBank)}},
        {kContra, {in(kCashOrBank), in(kCashOrBank)}},
        {kJournal, {notIn(kNotTrading), notIn(kCashOrBank)}},
        {kCreditPurchase, {in({kPurchases}), in({QStringLiteral("Sundry Creditors")})}},
        {kCashPurchase, {in({kPurchases}), in({kCash})}},
        {kCreditSale, {in({QStringLiteral("Sundry Debtors")}), in({kSales})}},
        {kCashSale, {in({kCash}), in({kSales})}},
    };
    return rules;
}

// Reads by position, so every query passed through here must select code, name and base group in
// that order.
AccountChoice choiceOf(const QSqlRecord& r)
{
    return {r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString()};
}

} // namespace

// Must give the same answer as sql() for the same condition. With Cash and Bank negated, "Sales"
// is not contained, and false != true accepts it; "Cash" gives true != true and is refused. The
// empty group is turned away first, because negation would otherwise let it in.
bool BaseGroupCondition::meets(const QString& baseGroup) const
{
    if (baseGroup.isEmpty())
        return false;
    return names.contains(baseGroup) != negated;
}

// Adds one question mark and one parameter per name, in step. Names go to the end of params, so
// values for earlier marks in the statement must already be there.
QString BaseGroupCondition::sql(QVariantList* params) const
{
    QStringList marks;
    for (const QString& n : names) {
        marks.append(QStringLiteral("?"));
        params->append(n);
    }
    return QStringLiteral("COALESCE(Ac_Gr_Base_Group, '') <> '' AND Ac_Gr_Base_Group %1 (%2)")
        .arg(negated ? QStringLiteral("NOT IN") : QStringLiteral("IN"), marks.join(QStringLiteral(", ")));
}

// The first matching row wins; a row without a screen matches on all of them.
std::optional<SideConditions> listConditions(QuickScreen screen, const QString& typeWord)
{
    for (const ListRule& r : listRules())
        if (r.word == typeWord && (!r.screen || *r.screen == screen))
            return r.sides;
    return std::nullopt;
}

std::optional<SideConditions> codeConditions(const QString& typeWord)
{
    for (const auto& [word, sides] : codeRules())
        if (word == typeWord)
            return sides;
    return std::nullopt;
}

// Sorted here and not by the query, so the order follows the collator and not the database.
QStringList accountNames(Database& db, const BaseGroupCondition& condition)
{
    QVariantList params;
    const QString where = condition.sql(&params);
    QStringList names;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT %1 Ac_Name FROM AccountMaster WHERE %2 AND COALESCE(Ac_Name, '') <> ''")
                        .arg(condition.eachNameOnce ? QStringLiteral("DISTINCT") : QString(), where),
                    params))
        names.append(r.value(0).toString());
    sortIgnoringCase(names);
    return names;
}

void sortIgnoringCase(QStringList& names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

// The code is put into params before sql() adds the names, matching the order of the marks. An
// account that exists but fails the condition gives the same empty result as an unknown code.
std::optional<AccountChoice> accountByCode(Database& db, qint64 code, const BaseGroupCondition& condition)
{
    QVariantList params = {code};
    const QString where = condition.sql(&params);
    const auto r = db.record(QStringLiteral("SELECT Ac_Code, Ac_Name, Ac_Gr_Base_Group FROM AccountMaster WHERE "
                                            "Ac_Code = ? AND %1 LIMIT 1")
                                 .arg(where),
                             params);
    if (!r)
        return std::nullopt;
    return choiceOf(*r);
}

std::optional<AccountChoice> accountByName(Database& db, const QString& name)
{
    const auto r = db.record(QStringLiteral("SELECT Ac_Code, Ac_Name, Ac_Gr_Base_Group FROM AccountMaster WHERE "
                                            "Ac_Name = ? ORDER BY Ac_Code LIMIT 1"),
                             {name});
    if (!r)
        return std::nullopt;
    return choiceOf(*r);
}

// The other kept name is cleared before the comparison, so a name left over from an emptied box
// cannot cause a match. "Rent " against a kept "Rent" gives true after trimming; "rent" against
// "Rent" gives false.
bool sameAccountRule(const QString& boxText, const QString& otherBoxText, QString* kept, QString* otherKept)
{
    *kept = boxText.trimmed();
    if (otherBoxText.isEmpty())
        otherKept->clear();
    return *kept == *otherKept;
}

// A Bank account on either side is enough on any screen; the loan group counts on the cheque
// screen only.
bool chequeBoxesOpen(QuickScreen screen, const QString& debitBaseGroup, const QString& creditBaseGroup)
{
    const auto opens = [screen](const QString& g) {
        return g == kBank || (screen == QuickScreen::Cheque && g == QLatin1String("Bank Loan Taken"));
    };
    return opens(debitBaseGroup) || opens(creditBaseGroup);
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads 0.3. Negative zero, infinity
// and NaN all give "0", and from 1e15 upwards the text turns to exponent form.
QString plainNumber(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

// The signed balance is positive on the account's own side. For a CR account at 500, a debit of
// 200 leaves 300 CR, and a debit of 700 gives -200, shown as 200 DR. Zero keeps the account's own
// side, and any nature other than "CR" counts as debit.
BalanceFigure balanceAfterVoucher(double b, const QString& nature, double amount, bool debitSide)
{
    const bool creditNature = nature == QLatin1String("CR");
    // A debit moves a credit-natured balance down and any other up; a credit the reverse.
    const double v = (debitSide != creditNature) ? b + amount : b - amount;
    const QString own = creditNature ? QStringLiteral("CR") : QStringLiteral("DR");
    const QString other = creditNature ? QStringLiteral("DR") : QStringLiteral("CR");
    return {plainNumber(std::fabs(v)), v >= 0 ? own : other};
}

} // namespace kovrel
