/*
 * Works out the trading account, the profit and loss account and the balance sheet, each resting
 * on the one before. The gross result of trading becomes the first lines of profitAndLoss, and its
 * net result becomes a line of balanceSheet, so the order of these calls matters. Each step
 * empties and refills a report table and returns its totals in a Result. tradingData and
 * balanceSheetData later join the table's lines with that Result, so both must come from the same
 * run.
 */
#include "accounts/FinalAccounts.h"

#include "accounts/AccountGroups.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QMap>
#include <QSqlQuery>
#include <algorithm>

namespace kovrel::accountreports {

namespace {

// These words are stored in the report tables and compared again when the rows are read, so
// writing and reading must use the same spelling.
const QString kExpenses = QStringLiteral("Expenses");
const QString kIncomes = QStringLiteral("Incomes");
const QString kAssets = QStringLiteral("Assets");
const QString kLiabilities = QStringLiteral("Liabilities");
const QString kDr = QStringLiteral("DR");
const QString kCr = QStringLiteral("CR");

const QString kTradingLine =
    QStringLiteral("INSERT INTO TradingReport (CompanyId, AccountName, OpBal, AccGroup) VALUES (?, ?, ?, ?)");
const QString kSheetLine = QStringLiteral("INSERT INTO BalanceSheetReport (CompanyId, AccountName, OpBal, AccGroup, "
                                          "AccBaseGroup, OrderNo) VALUES (?, ?, ?, ?, ?, 0)");

// Writes lines to TradingReport and sums them by side as it goes. The sums stay unrounded until
// settle, and the database must outlive the object.
struct Lines {
    Database& db;
    int companyId;
    double expenses = 0;
    double incomes = 0;

    void add(const QString& name, double amount, const QString& side)
    {
        // Any side other than kExpenses is added to the incomes.
        db.execute(kTradingLine, {companyId, name, amount, side});
        (side == kExpenses ? expenses : incomes) += amount;
    }
};

// Loss when the first side is the larger, profit otherwise; both from totals rounded to the paisa.
Result settle(double first, double second, int companyId, const QDate& from, const QDate& to)
{
    // With 600 and 750 the profit is 150 and the loss 0; equal sides leave both at 0. The balance
    // sheet calls it with liabilities first and assets second, so there expenses holds the
    // liabilities, incomes the assets, and loss the excess of liabilities.
    Result r;
    r.expenses = paisa(first);
    r.incomes = paisa(second);
    if (r.expenses > r.incomes)
        r.loss = paisa(r.expenses - r.incomes);
    else
        r.profit = paisa(r.incomes - r.expenses);
    r.header.companyId = companyId;
    r.header.from = from;
    r.header.to = to;
    // The first four numbers of the header row are the two totals, the loss and the profit, in
    // that order.
    r.header.numbers[0] = r.expenses;
    r.header.numbers[1] = r.incomes;
    r.header.numbers[2] = r.loss;
    r.header.numbers[3] = r.profit;
    return r;
}

// The range's movement of one account, on the side given whatever its group's nature.
double movementOf(const QList<AccountFigures>& accounts, qint64 code, const QString& side)
{
    // An account code that is not in the list keeps both sums at 0 and so gives a movement of 0.
    double debits = 0, credits = 0;
    for (const AccountFigures& a : accounts)
        if (a.code == code) {
            debits = a.debits;
            credits = a.credits;
            break;
        }
    // The opening is passed as 0, so only the range counts: debits of 500 and credits of 20 give
    // 480 on the DR side and -480 on the CR side.
    return balanceByNature(side, 0, debits, credits).balance;
}

QVariantMap line(const QString& name, double amount)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("amount"), numbers::format(amount, 2)}};
}

void setPeriod(ReportData& d, const QString& societyName, const QString& title, const QDate& from, const QDate& to)
{
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, title);
    d.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" to ") + dates::dateText(to));
}

} // namespace

namespace {

// The three statements of one click read the accounts' figures once.
Result trading(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks, bool forPrint,
               const Progress& progress, const QList<AccountFigures>& accounts)
{
    Transaction t(db);
    // TradingReport also holds the lines of the profit and loss account, so what either one left
    // is cleared first.
    db.execute(QStringLiteral("DELETE FROM TradingReport"));
    Lines lines{db, companyId};
    lines.add(kMilkOpeningStock, stocks.milkOpening, kExpenses);
    lines.add(kFeedOpeningStock, stocks.feedOpening, kExpenses);
    // Purchases count debits - credits, sales credits - debits, whatever their groups' natures.
    lines.add(kMilkPurchase, movementOf(accounts, 7, kDr), kExpenses);
    lines.add(kFeedPurchase, movementOf(accounts, 9, kDr), kExpenses);
    lines.add(kMilkSale, movementOf(accounts, 8, kCr), kIncomes);
    lines.add(kFeedSale, movementOf(accounts, 10, kCr), kIncomes);
    int done = 0;
    for (const AccountFigures& a : accounts) {
        // Other accounts are picked by base group, and each counts its movement by its own nature,
        // not by the side it is put on.
        if (a.baseGroup == u"Direct Expenses")
            lines.add(a.name, a.movement().balance, kExpenses);
        else if (a.baseGroup == u"Direct Incomes")
            lines.add(a.name, a.movement().balance, kIncomes);
        if (progress)
            progress(++done, int(accounts.size()));
    }
    // Closing stock stands with the incomes because it was paid for but not used up. With opening
    // stock 100, purchases 500, sales 700 and closing stock 50, expenses are 600, incomes 750 and
    // the gross profit 150.
    lines.add(kMilkStock, stocks.milkClosing, kIncomes);
    lines.add(kFeedStock, stocks.feedClosing, kIncomes);
    const Result r = settle(lines.expenses, lines.incomes, companyId, from, to);
    // The totals are already settled, so removing these rows changes the printed lines but not the
    // Result.
    if (forPrint)
        db.execute(QStringLiteral("DELETE FROM TradingReport WHERE CompanyId = 0"));
    t.commit();
    return r;
}

Result profitAndLoss(Database& db, int companyId, const QDate& from, const QDate& to, const Result& trading,
                     bool forPrint, const Progress& progress, const QList<AccountFigures>& accounts)
{
    Transaction t(db);
    // The trading lines go here; from now on only the Result passed in still knows the gross
    // figures.
    db.execute(QStringLiteral("DELETE FROM TradingReport"));
    Lines lines{db, companyId};
    // Both lines are written although at most one of them is not 0. A gross profit of 150 with
    // indirect expenses of 40 ends in a net profit of 110.
    lines.add(kGrossProfit, trading.profit, kIncomes);
    lines.add(kGrossLoss, trading.loss, kExpenses);
    int done = 0;
    for (const AccountFigures& a : accounts) {
        if (a.baseGroup == u"Indirect Expenses")
            lines.add(a.name, a.movement().balance, kExpenses);
        else if (a.baseGroup == u"Indirect Incomes")
            lines.add(a.name, a.movement().balance, kIncomes);
        if (progress)
            progress(++done, int(accounts.size()));
    }
    const Result r = settle(lines.expenses, lines.incomes, companyId, from, to);
    if (forPrint)
        db.execute(QStringLiteral("DELETE FROM TradingReport WHERE CompanyId = 0"));
    t.commit();
    return r;
}

Result balanceSheet(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks,
                    const Result& profitAndLoss, const QList<AccountFigures>& accounts)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM TradingReport"));
    // TradingReport was emptied just above as well, so after this step only the balance sheet's
    // lines remain.
    db.execute(QStringLiteral("DELETE FROM BalanceSheetReport"));
    double liabilities = 0, assets = 0;
    // Headings in order of first appearance, each with the side of its first line.
    QList<std::pair<QString, QString>> headings;
    // Writes one line, adds it to its side and notes its heading once. A side that is neither of
    // the two words is still written but enters neither total.
    const auto add = [&](const QString& name, double amount, const QString& side, const QString& heading) {
        db.execute(kSheetLine, {companyId, name, amount, side, heading});
        if (side == kLiabilities)
            liabilities += amount;
        else if (side == kAssets)
            assets += amount;
        if (std::none_of(headings.begin(), headings.end(), [&heading](const auto& h) { return h.first == heading; }))
            headings.append({heading, side});
    };
    add(kMilkStock, stocks.milkClosing, kAssets, kClosingStock);
    add(kFeedStock, stocks.feedClosing, kAssets, kClosingStock);
    // A profit is owed to the owners and so stands with the liabilities; a loss stands with the
    // assets. At least one of the two is 0 and is removed at the end.
    add(kNetProfit, profitAndLoss.profit, kLiabilities, kNetProfit);
    add(kNetLoss, profitAndLoss.loss, kAssets, kNetLoss);
    for (const AccountFigures& a : accounts) {
        if (a.statement != u"Balance Sheet")
            continue;
        // The group master offers only these two locations for a balance-sheet group.
        const QString side = a.location == kLiabilities ? kLiabilities : a.location == kAssets ? kAssets : a.location;
        // Uses the closing balance, opening included, where the other two statements use the
        // range's movement alone.
        add(a.name, a.closing().balance, side, a.groupName);
    }
    // Settled before the lines of 0 are deleted, which add nothing to either side.
    Result r = settle(liabilities, assets, companyId, from, to);

    for (const auto& [heading, side] : headings) {
        // GroupSetting is searched by the trimmed name, while the update below needs the heading
        // exactly as the lines hold it. Headings that differ only in outer blanks share one order
        // number.
        const QString key = heading.trimmed();
        const auto found = db.values(
            QStringLiteral("SELECT OrderNo FROM GroupSetting WHERE BaseGroup = ? ORDER BY rowid LIMIT 1"), {key});
        qint64 order = 0;
        if (found) {
            order = found->at(0).toLongLong();
        } else {
            // A heading not yet known goes after all others and is saved, so it keeps its place in
            // later runs. If the highest number is 5, two new headings get 6 and 7; an empty table
            // starts at 1.
            order = db.scalar(QStringLiteral("SELECT coalesce(MAX(OrderNo), 0) + 1 FROM GroupSetting")).toLongLong();
            db.execute(QStringLiteral("INSERT INTO GroupSetting (CompanyId, BaseGroup, Statement, Location, OrderNo) "
                                      "VALUES (?, ?, 'Balance Sheet', ?, ?)"),
                       {companyId, key, side, order});
        }
        db.execute(QStringLiteral("UPDATE BalanceSheetReport SET OrderNo = ? WHERE AccBaseGroup = ?"),
                   {order, heading});
    }
    // Only when every heading has its order: a heading whose lines are all 0 still keeps its place.
    db.execute(QStringLiteral("DELETE FROM BalanceSheetReport WHERE OpBal = 0"));
    t.commit();
    return r;
}

} // namespace

Result FillTradingAccount(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks,
                          bool forPrint, const Progress& progress)
{
    return trading(db, companyId, from, to, stocks, forPrint, progress, accountFigures(db, from, to));
}

Result ProfitAndLossClick(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks,
                          const Progress& progress)
{
    // Opened before the figures are read, so that the read and both fills belong to one
    // transaction. The accounts are walked twice, so progress runs from 1 to the number of
    // accounts two times.
    Transaction t(db);
    const QList<AccountFigures> accounts = accountFigures(db, from, to);
    const Result gross = trading(db, companyId, from, to, stocks, false, progress, accounts);
    const Result net = profitAndLoss(db, companyId, from, to, gross, true, progress, accounts);
    t.commit();
    return net;
}

Result BalanceSheetClick(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks)
{
    Transaction t(db);
    const QList<AccountFigures> accounts = accountFigures(db, from, to);
    // Neither inner step is for printing, and they get an empty progress callback; they run only
    // for the results they hand on.
    const Result gross = trading(db, companyId, from, to, stocks, false, {}, accounts);
    const Result net = profitAndLoss(db, companyId, from, to, gross, false, {}, accounts);
    const Result sheet = balanceSheet(db, companyId, from, to, stocks, net, accounts);
    t.commit();
    return sheet;
}

// The lines come from the table but the totals from r, so r must be the Result of the fill that
// last wrote TradingReport. profitAndLoss only chooses between the gross and the net wording.
ReportData tradingData(Database& db, const Result& r, const QString& societyName, const QString& title,
                       const QDate& from, const QDate& to, bool profitAndLoss)
{
    ReportData d;
    setPeriod(d, societyName, title, from, to);
    QList<QVariantMap> expenses, incomes;
    QSqlQuery q = db.exec(QStringLiteral("SELECT AccountName, OpBal, AccGroup FROM TradingReport ORDER BY rowid"));
    while (q.next())
        (q.value(2).toString() == kExpenses ? expenses : incomes)
            .append(line(q.value(0).toString(), q.value(1).toDouble()));
    d.setRows(QStringLiteral("expenses"), expenses);
    d.setRows(QStringLiteral("incomes"), incomes);
    d.setTotal(QStringLiteral("expenses"), numbers::format(r.expenses, 2));
    d.setTotal(QStringLiteral("incomes"), numbers::format(r.incomes, 2));
    const QString lossWord = profitAndLoss ? QStringLiteral("Net Loss") : QStringLiteral("Gross Loss");
    const QString profitWord = profitAndLoss ? QStringLiteral("Net Profit") : QStringLiteral("Gross Profit");
    // Equal sides have no loss and therefore read as a profit of 0.
    if (r.loss != 0)
        d.setParameter(QStringLiteral("result"), lossWord + QStringLiteral(": ") + numbers::format(r.loss, 2));
    else
        d.setParameter(QStringLiteral("result"), profitWord + QStringLiteral(": ") + numbers::format(r.profit, 2));
    return d;
}

ReportData balanceSheetData(Database& db, const Result& r, const QString& societyName, const QString& title,
                            const QDate& from, const QDate& to)
{
    ReportData d;
    setPeriod(d, societyName, title, from, to);
    QMap<QString, QList<QVariantMap>> sides;
    // Ordering by OrderNo brings the lines of a heading together; within it rowid keeps the order
    // in which they were written.
    QSqlQuery q = db.exec(QStringLiteral("SELECT AccountName, OpBal, AccGroup, AccBaseGroup FROM BalanceSheetReport "
                                         "ORDER BY OrderNo, rowid"));
    while (q.next()) {
        QList<QVariantMap>& headings = sides[q.value(2).toString()];
        const QString heading = q.value(3).toString();
        // A new heading starts whenever the name differs from the last one on the same side, so
        // this relies on the query's order.
        if (headings.isEmpty() || headings.last().value(QStringLiteral("heading")) != heading) {
            // The fixed headings are Marathi words; the others are group names, Marathi unless the group
            // master takes them as English.
            const bool marathi = !groupwords::isEnglishGroupName(heading);
            headings.append({{QStringLiteral("heading"), heading},
                             {QStringLiteral("headingClass"), marathi ? QStringLiteral("mr") : QString()},
                             {QStringLiteral("lines"), QVariantList()}});
        }
        // The map gives the list out as a copy, so it has to be stored back after the line is
        // added.
        QVariantList lines = headings.last().value(QStringLiteral("lines")).toList();
        lines.append(line(q.value(0).toString(), q.value(1).toDouble()));
        headings.last()[QStringLiteral("lines")] = lines;
    }
    // Only these two sides are handed on; a side without lines gives an empty list.
    d.setRows(QStringLiteral("liabilities"), sides.value(kLiabilities));
    d.setRows(QStringLiteral("assets"), sides.value(kAssets));
    // The Result of the balance sheet carries the liabilities in expenses and the assets in
    // incomes.
    d.setTotal(QStringLiteral("liabilities"), numbers::format(r.expenses, 2));
    d.setTotal(QStringLiteral("assets"), numbers::format(r.incomes, 2));
    // Stays empty when both sides agree to the paisa.
    d.setParameter(QStringLiteral("difference"),
                   r.loss != 0     ? QStringLiteral("Liabilities exceed assets by ") + numbers::format(r.loss, 2)
                   : r.profit != 0 ? QStringLiteral("Assets exceed liabilities by ") + numbers::format(r.profit, 2)
                                   : QString());
    return d;
}

} // namespace kovrel::accountreports
