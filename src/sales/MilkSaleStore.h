#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::sales {

// One milk sale as MilkSales stores it. `salesType` is the sale-type box's word, which chooses the
// posting; the stored SalesType of a new cash-customer sale is "raoK".
struct MilkSale {
    int companyId = 0;
    QDate date;
    QString shift;
    QString salesType;
    qint64 number = 0;
    qint64 customerNo = 0;
    QString customerName;
    QString animal;
    double liters = 0;
    double fat = 0;
    double rate = 0;
    double amount = 0;
    double ourLiters = 0;
    double snf = 0; // the society's SNF
    double ourFat = 0;
    double ourRate = 0;
    double ourAmount = 0;
    QString saleType1;          // empty: not written
    std::optional<double> snf1; // the buyer's SNF; unset: not written
    bool union_ = false;
    // The date and shift the number was read for; unset: the sale's own. A number read for another day
    // names that day's sale, so the save takes its own day's next number instead.
    QDate numberDate;
    QString numberShift;

    bool isCashCustomer() const;
};

// A buyer's ledger account.
struct SaleAccount {
    qint64 code = 0;
    QString name;
};

// A member who buys milk, and the member's milk-sale account (unset when it has none or names none).
struct SaleMember {
    qint64 number = 0;
    QString name;
    std::optional<SaleAccount> account;
};

// The eight figures of a shift: litres and amounts of local and union sales of cow and buffalo milk.
struct SaleTotals {
    double localCowLiters = 0, localCowAmount = 0, localBuffLiters = 0, localBuffAmount = 0;
    double unionCowLiters = 0, unionCowAmount = 0, unionBuffLiters = 0, unionBuffAmount = 0;
};
// Litres to three decimals and amounts to four, without trailing zeros ("14.5", "435", "0").
QString litresTotalText(double v);
QString amountTotalText(double v);

// How a shift's sales fall into local and union sales: by the union box's word (SaleType1), or, in
// the previous edition's form, by the sale type its customer carries (SalesType: "raoK" and
// "sqaainak ivaËI" are local, every other word union).
enum class TotalsBy { UnionBox, SaleType };

// What keeps a sale of the previous edition's form from being stored, as the message to show: a
// customer name, a number, an animal, litres and a rate above 0 and at most 60.
QString olderRefusal(const MilkSale& sale);

// What a save did.
struct SaveResult {
    bool changed = false; // a stored sale was changed (else a new one stored)
    qint64 voucher = 0;   // the posting's voucher number
    qint64 number = 0;    // the number the sale is stored under
};

// The milk sales of a company-year and their postings, closing litres and working copy. Every write
// runs in one transaction; postings go through the journal's writer.
class MilkSaleStore {
public:
    MilkSaleStore(Database& db, int companyId) : m_db(db), m_companyId(companyId) {}

    // The largest number of the date and shift plus 1 (any company), or 1.
    qint64 nextNumber(const QDate& date, const QString& shift);
    // The working copy holds nothing (the screen starts with it empty).
    void clearWorkingCopy();
    // The working copy holds the company's sales of the date and shift, newest first or, for the
    // previous edition's form, in ascending number.
    void refillWorkingCopy(const QDate& date, const QString& shift, bool ascending = false);
    std::optional<MilkSale> load(const QDate& date, const QString& shift, qint64 number);

    // Buyers: accounts of the milk-sale group, by code or by name; the group's names in name order.
    std::optional<SaleAccount> saleAccount(qint64 code);
    std::optional<SaleAccount> saleAccountByName(const QString& name);
    QStringList saleAccountNames();
    std::optional<SaleMember> memberByNumber(qint64 number);
    std::optional<SaleMember> memberByName(const QString& name);
    QStringList memberNames();

    // The society's readings default to the sale's (0 takes the sale's litres, fat and SNF); the
    // society's amount is its rate times its litres to the paisa.
    static void fillSocietyReadings(MilkSale& sale);
    // What keeps the sale from being stored, as the message to show; empty when it may be saved.
    QString refusal(const MilkSale& sale);
    // Stores a new sale or changes the stored one of its date, shift and number, with its posting,
    // the balances of every account the posting had and has, and the closing litres of every
    // customer it touched. Throws DbError when it is refused or a statement fails; nothing is kept.
    SaveResult save(MilkSale sale);
    // Deletes the sale of the date, shift and number with its posting; recomputes its account, 1 and 8
    // and its customer's litres. False when no sale has that key.
    bool remove(const QDate& date, const QString& shift, qint64 number);

    SaleTotals totals(const QDate& date, const QString& shift, TotalsBy by = TotalsBy::UnionBox);

    // The previous edition's form. Its buyers are "raoK" (cash) and the customer register's names in
    // the register's order.
    QStringList olderCustomerNames();
    // Stores a new sale or changes the stored one, taking the customer's number and sale type from
    // the register by name (0 and empty when the name is not there; "raoK" for the cash customer);
    // without the union word and the buyer's SNF, without a posting; the society's readings as
    // entered. Closing litres as for any sale. Throws DbError when refused; nothing is kept.
    SaveResult saveOlder(MilkSale sale);
    // Deletes the sale and its working row and recounts its customer's litres; nothing is posted in
    // this form, so no posting or balance is touched. False when no sale has that key.
    bool removeOlder(const QDate& date, const QString& shift, qint64 number);
    // Opening litres plus the customer's sales of each animal, to two decimals, into CustomersMaster.
    void recountClosingLitres(const QString& customerName);

    // The receipt table holds the sale's row from the working copy; the receipt's data.
    void fillReceipt(const QDate& date, const QString& shift, qint64 number);
    ReportData receiptData(const QString& societyName);

private:
    void takeNumberOfItsDay(MilkSale& sale);
    qint64 postingNumber(const QDate& date, const QString& shift, qint64 number);
    void copyToWorkingCopy(const QDate& date, const QString& shift, qint64 number);

    Database& m_db;
    int m_companyId;
};

// The milk-sale comparison: MilkSalesTemp emptied and given the company's sales to the buyer (names
// compared trimmed) dated from to to, both included, without rows of company 0. Returns the rows copied.
int copyBuyerSales(Database& db, int companyId, const QString& buyer, const QDate& from, const QDate& to);
// The comparison's rows copied and, when there are any, the report's dates written, in one transaction.
// Returns the rows copied.
int prepareBuyerComparison(Database& db, int companyId, const QString& buyer, const QDate& from, const QDate& to);

} // namespace kovrel::sales
