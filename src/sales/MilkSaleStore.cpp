/*
 * Stores milk sales under date, shift and number, and keeps the tables that depend on them in
 * step. save and remove take the buyer from the sale accounts and also maintain a journal voucher;
 * saveOlder and removeOlder take the buyer from the customer list and leave the journal alone.
 * Each of the four works in one transaction, updates the working copy MilkSalesTemp and recounts
 * the customer's closing litres. Receipts are made from that working copy: fillReceipt moves one
 * sale into the receipt table and receiptData formats it. Totals are read from the stored sales.
 */
#include "sales/MilkSaleStore.h"

#include "accounts/Journal.h"
#include "accounts/AccountBalances.h"
#include "billing/ReportLists.h"
#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "members/MemberLookup.h"
#include "members/Customers.h"
#include "members/MemberRows.h"
#include "sales/SaleWords.h"

#include <QSqlRecord>

namespace kovrel::sales {

namespace n = numbers;

namespace {

// The order of these 19 columns is a contract. saleOf reads them by position, both save methods
// line up their insert values with them, and the working and receipt tables are filled by INSERT
// without a column list, so those tables must have the same columns in the same order.
const QString kColumns = QStringLiteral(
    "CompanyId, SalesDate, SalesTime, SalesType, SalesNo, CustomerNo, CustomerName, Animal, Liters, Fat, Rate, "
    "Amount, OurLiters, SNF, OurFat, OurRate, OurAmount, SaleType1, SNF1");

// An invalid QVariant is bound as NULL, so an empty text is stored as NULL and not as an empty
// string.
QVariant orNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Expects a record selected with kColumns; the indexes below are positions in that list.
MilkSale saleOf(const QSqlRecord& r)
{
    MilkSale s;
    s.companyId = r.value(0).toInt();
    s.date = dates::fromIsoDate(r.value(1).toString());
    s.shift = r.value(2).toString();
    s.salesType = r.value(3).toString();
    s.number = r.value(4).toLongLong();
    s.customerNo = r.value(5).toLongLong();
    s.customerName = r.value(6).toString();
    s.animal = r.value(7).toString();
    s.liters = r.value(8).toDouble();
    s.fat = r.value(9).toDouble();
    s.rate = r.value(10).toDouble();
    s.amount = r.value(11).toDouble();
    s.ourLiters = r.value(12).toDouble();
    s.snf = r.value(13).toDouble();
    s.ourFat = r.value(14).toDouble();
    s.ourRate = r.value(15).toDouble();
    s.ourAmount = r.value(16).toDouble();
    s.saleType1 = r.value(17).toString();
    // NULL leaves snf1 unset, which keeps "no reading" apart from a reading of 0.
    if (!r.value(18).isNull())
        s.snf1 = r.value(18).toDouble();
    // The flag has no column of its own: it is derived from SaleType1 here and turned back into
    // SaleType1 by save.
    s.union_ = s.saleType1.trimmed() == UnionSale;
    return s;
}

// A total without trailing zeros after the point.
QString trimmed(QString text)
{
    // Without the test for a point, a whole number such as "100" would be cut to "1". With it,
    // "12.500" becomes "12.5", "100.000" becomes "100", and "-0.000" becomes "-0" and then "0".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

// Decided by the name, not by the customer number.
bool MilkSale::isCashCustomer() const
{
    return customerName.trimmed() == CashCustomer;
}

QString litresTotalText(double v)
{
    return trimmed(n::format(v, 3));
}

// Four decimals match the ten-thousandths in which totals adds the amounts.
QString amountTotalText(double v)
{
    return trimmed(n::format(v, 4));
}

// Numbers run separately for each date and shift, and across all companies, because the key of a
// sale has no company in it. It takes the highest plus one, so gaps are not filled: after 1, 2 and
// 5 comes 6. An empty shift starts at 1.
qint64 MilkSaleStore::nextNumber(const QDate& date, const QString& shift)
{
    const QVariant max = m_db.scalar(
        QStringLiteral("SELECT MAX(SalesNo) FROM MilkSales WHERE SalesDate = ? AND SalesTime = ?"), {date, shift});
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

void MilkSaleStore::clearWorkingCopy()
{
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesTemp"));
}

// Replaces the whole working copy with one shift of the open company. The order asked for is the
// order of insertion. If the open company is 0, the last condition matches nothing and the copy
// stays empty.
void MilkSaleStore::refillWorkingCopy(const QDate& date, const QString& shift, bool ascending)
{
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesTemp"));
    m_db.execute(QStringLiteral("INSERT INTO MilkSalesTemp SELECT %1 FROM MilkSales WHERE CompanyId = ? AND "
                                "SalesDate = ? AND SalesTime = ? AND CompanyId <> 0 ORDER BY SalesNo %2")
                     .arg(kColumns, ascending ? QStringLiteral("ASC") : QStringLiteral("DESC")),
                 {m_companyId, date, shift});
    t.commit();
}

// Looks the sale up by date, shift and number without the company, the same key that the updates
// and deletes use.
std::optional<MilkSale> MilkSaleStore::load(const QDate& date, const QString& shift, qint64 number)
{
    const auto r = m_db.record(QStringLiteral("SELECT %1 FROM MilkSales WHERE SalesDate = ? AND SalesTime = ? AND "
                                              "SalesNo = ? LIMIT 1")
                                   .arg(kColumns),
                               {date, shift, number});
    if (!r)
        return std::nullopt;
    return saleOf(*r);
}

// Only accounts in the sale group count, so a code that belongs to another group gives no result.
// If a code occurs twice, the earliest row wins.
std::optional<SaleAccount> MilkSaleStore::saleAccount(qint64 code)
{
    const auto r = m_db.values(QStringLiteral("SELECT Ac_Code, Ac_Name FROM AccountMaster WHERE Ac_Code = ? AND "
                                              "Ac_Gr_Name = ? ORDER BY rowid LIMIT 1"),
                               {code, SaleGroup});
    if (!r)
        return std::nullopt;
    return SaleAccount{(*r)[0].toLongLong(), (*r)[1].toString()};
}

// The name must match exactly as stored; it is not trimmed here.
std::optional<SaleAccount> MilkSaleStore::saleAccountByName(const QString& name)
{
    const auto r = m_db.values(QStringLiteral("SELECT Ac_Code, Ac_Name FROM AccountMaster WHERE Ac_Name = ? AND "
                                              "Ac_Gr_Name = ? ORDER BY rowid LIMIT 1"),
                               {name, SaleGroup});
    if (!r)
        return std::nullopt;
    return SaleAccount{(*r)[0].toLongLong(), (*r)[1].toString()};
}

QStringList MilkSaleStore::saleAccountNames()
{
    QStringList names;
    for (const QSqlRecord& r : m_db.records(
             QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Gr_Name = ? ORDER BY Ac_Name"), {SaleGroup}))
        names.append(r.value(0).toString());
    return names;
}

namespace {

// Keeps two cases apart for the caller: an empty result means no such member, while a member with
// an empty account means that the member exists but has no usable buyer account.
std::optional<SaleMember> memberOf(MilkSaleStore& store, const std::optional<members::MemberRow>& r)
{
    if (!r)
        return std::nullopt;
    SaleMember m;
    m.number = r->number;
    m.name = r->name;
    const qint64 code = r->milkSaleAccount.value_or(0);
    // A member without a milk-sale account, or one whose account is gone, has no buyer account.
    if (code > 0)
        m.account = store.saleAccount(code);
    return m;
}

} // namespace

// The search is limited to the open company, as is the one by name, so the same number in another
// company is not found.
std::optional<SaleMember> MilkSaleStore::memberByNumber(qint64 number)
{
    return memberOf(*this, members::findMember(m_db, members::By::Number(number), members::Company::Open(m_companyId),
                                               members::Order::RowId));
}

std::optional<SaleMember> MilkSaleStore::memberByName(const QString& name)
{
    return memberOf(*this, members::findMember(m_db, members::By::TrimmedName(name),
                                               members::Company::Open(m_companyId), members::Order::RowId));
}

// Repeated names are listed once, and members with a null or empty name are left out.
QStringList MilkSaleStore::memberNames()
{
    QStringList names;
    for (const QSqlRecord& r : m_db.records(QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE "
                                                           "CompanyId = ? AND COALESCE(MemberName, '') <> ''"),
                                            {m_companyId}))
        names.append(r.value(0).toString());
    return names;
}

// A zero reading counts as not entered and is filled from the sale itself. The amount must be
// worked out last, because it uses the filled litres: with ourLiters 0, liters 10.3 and ourRate
// 42.5, ourLiters becomes 10.3 and ourAmount 437.75. The rate has no fallback, so a rate of 0
// gives an amount of 0.
void MilkSaleStore::fillSocietyReadings(MilkSale& s)
{
    if (s.ourLiters == 0)
        s.ourLiters = s.liters;
    if (s.ourFat == 0)
        s.ourFat = s.fat;
    if (s.snf == 0)
        s.snf = s.snf1.value_or(0);
    s.ourAmount = n::roundHalfAway(s.ourRate * s.ourLiters, 2);
}

// Gives the message for the first rule that fails, in the order below, and an empty text when the
// sale may be saved.
QString MilkSaleStore::refusal(const MilkSale& s)
{
    if (s.customerNo <= 0 || !saleAccount(s.customerNo))
        return NoCustomerMessage;
    if (s.number <= 0)
        return NoNumberMessage;
    if (s.animal.trimmed() != Cow && s.animal.trimmed() != Buffalo)
        return NoAnimalMessage;
    if (s.liters <= 0)
        return NoLitersMessage;
    // Written as a negated range, so a value that is not a number is refused too. Exactly 100
    // passes.
    if (!(s.rate > 0 && s.rate <= 100))
        return NoRateMessage;
    // Compared without trimming, unlike the animal, so the type must be one of the two constants
    // exactly.
    if (s.salesType != CashSale && s.salesType != CreditSale)
        return NoSaleTypeMessage;
    return {};
}

// Finds the voucher of a sale through the date, the sale's number and the shift. save sets billRNo
// to the number and documentType to the shift for this purpose, so the two must change together. 0
// means that there is no voucher.
qint64 MilkSaleStore::postingNumber(const QDate& date, const QString& shift, qint64 number)
{
    const QVariant v =
        m_db.scalar(QStringLiteral("SELECT OPR_TransactionID FROM OtherPaymentReceipt WHERE OPR_Date = ? "
                                   "AND OPR_Bill_R_No = ? AND OPR_DocumentType = ? ORDER BY rowid LIMIT 1"),
                    {date, number, shift});
    return v.isNull() ? 0 : v.toLongLong();
}

// Reads the sale back from MilkSales, so it must run after the sale is written there. Deleting the
// old copy first means that a changed sale replaces its row and does not appear twice.
void MilkSaleStore::copyToWorkingCopy(const QDate& date, const QString& shift, qint64 number)
{
    const QVariantList key{date, shift, number};
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesTemp WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"),
                 key);
    m_db.execute(QStringLiteral("INSERT INTO MilkSalesTemp SELECT %1 FROM MilkSales WHERE SalesDate = ? AND "
                                "SalesTime = ? AND SalesNo = ?")
                     .arg(kColumns),
                 key);
}

void MilkSaleStore::takeNumberOfItsDay(MilkSale& s)
{
    if (s.numberDate.isValid() && (s.numberDate != s.date || s.numberShift.trimmed() != s.shift))
        s.number = nextNumber(s.date, s.shift);
}

// Takes a copy because the name, shift, number and society readings are settled here. The result
// tells whether a stored sale was changed, and gives the voucher and the number really used, which
// may differ from the one passed in. Both checks throw before the transaction starts, so a refused
// sale writes nothing.
SaveResult MilkSaleStore::save(MilkSale s)
{
    if (m_companyId <= 0)
        throw DbError(NoCompanyMessage.toStdString());
    // The buyer is the account the number names; its stored name goes with the sale.
    if (const auto a = saleAccount(s.customerNo))
        s.customerName = a->name;
    if (const QString refused = refusal(s); !refused.isEmpty())
        throw DbError("The sale is not complete; nothing was saved.");
    s.companyId = m_companyId;
    s.shift = s.shift.trimmed();
    fillSocietyReadings(s);

    Transaction t(m_db);
    takeNumberOfItsDay(s);
    // Must follow the settling of the number, because what is found under the final key decides
    // between update and insert. The old row is also kept for its customer name, needed after the
    // update.
    const auto before = load(s.date, s.shift, s.number);
    const bool changed = before.has_value();
    QString storedType = s.salesType;
    QString saleType1 = s.union_ ? UnionSale : LocalSale;
    QVariant snf1(s.snf1.value_or(0.0));
    // A new sale to the cash customer is stored with that name as its type and with NULL for
    // SaleType1 and SNF1; a changed one takes the usual values. s.salesType itself is left alone,
    // because the posting below still needs to know cash from credit.
    if (!changed && s.isCashCustomer()) {
        storedType = CashCustomer;
        saleType1.clear();
        snf1 = QVariant();
    }
    const QVariantList key{s.date, s.shift, s.number};
    // The order follows the SET list of the UPDATE, with the three key values appended for its
    // WHERE. The insert rearranges the same list.
    const QVariantList values{
        m_companyId, storedType, s.customerNo, s.customerName, s.animal,    s.liters,          s.fat, s.rate, s.amount,
        s.ourLiters, s.snf,      s.ourFat,     s.ourRate,      s.ourAmount, orNull(saleType1), snf1};
    if (changed) {
        m_db.execute(
            QStringLiteral("UPDATE MilkSales SET CompanyId = ?, SalesType = ?, CustomerNo = ?, CustomerName = ?, "
                           "Animal = ?, Liters = ?, Fat = ?, Rate = ?, Amount = ?, OurLiters = ?, SNF = ?, "
                           "OurFat = ?, OurRate = ?, OurAmount = ?, SaleType1 = ?, SNF1 = ? "
                           "WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"),
            values + key);
    } else {
        // Weaves the key into the column order: company, date, shift, then the type at index 1,
        // the number, and the rest from index 2 on. That makes 3 + 1 + 1 + 14 = 19 values.
        QVariantList row{m_companyId, s.date, s.shift};
        row += values.mid(1, 1);
        row += s.number;
        row += values.mid(2);
        m_db.execute(
            QStringLiteral("INSERT INTO MilkSales (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)")
                .arg(kColumns),
            row);
    }
    copyToWorkingCopy(s.date, s.shift, s.number);

    // The posting: a credit sale debits the buyer's account, a cash sale the cash account.
    const bool credit = s.salesType == CreditSale;
    // Both branches below use this one record, so a changed voucher and a new one carry the same
    // accounts, amount and texts.
    JournalChange c;
    c.drCode = credit ? s.customerNo : CashAccount;
    c.drName = credit ? s.customerName.trimmed() : CashAccountName;
    c.crCode = MilkSaleAccount;
    c.crName = MilkSaleAccountName;
    c.amount = s.amount;
    c.narration = credit ? CreditNarration : CashNarration;
    c.voucherType = s.salesType;
    c.chequeDate = dates::dateText(s.date);
    // The words are made from the amount at two decimals. Setting the field here is also what
    // allows the new-voucher branch to dereference it.
    c.inWords = AmountInWords(m_db, n::format(s.amount, 2));
    // Only a changed sale looks for its voucher; a new one takes 0 and goes straight to the
    // insert.
    qint64 voucher = changed ? postingNumber(s.date, s.shift, s.number) : 0;
    if (voucher > 0) {
        Journal::changeVoucher(m_db, s.date, voucher, c);
    } else {
        // A new sale, or a stored one whose posting is missing: the sale is posted now.
        JournalRow r;
        r.companyId = m_companyId;
        r.number = Journal::nextNumber(m_db, s.date);
        r.date = s.date;
        r.drCode = c.drCode;
        r.drName = c.drName;
        r.crCode = c.crCode;
        r.crName = c.crName;
        r.amount = c.amount;
        r.narration = c.narration;
        r.voucherType = c.voucherType;
        r.billRNo = s.number;
        r.inWords = *c.inWords;
        r.chequeDate = c.chequeDate;
        r.documentType = s.shift;
        Journal::insertVoucher(m_db, r);
        voucher = r.number;
    }
    // Runs for credit sales too, since changing a stored sale from cash to credit takes its debit
    // off the cash account.
    UpdateAccountClosingBalance(m_db, CashAccount);

    // Closing litres of the customer before and after, unless a new cash-customer sale.
    if (changed || !s.isCashCustomer())
        recountClosingLitres(s.customerName);
    // When a changed sale moves to another buyer, the former one must be recounted as well, or the
    // litres would stay counted for both. If a sale of 20 litres moves from one customer to
    // another, the first total drops by 20 and the second rises by 20.
    if (changed && before->customerName.trimmed() != s.customerName.trimmed())
        recountClosingLitres(before->customerName);
    t.commit();
    return {changed, voucher, s.number};
}

bool MilkSaleStore::remove(const QDate& date, const QString& shift, qint64 number)
{
    Transaction t(m_db);
    // Read before the delete, because the buyer's code and name are needed afterwards for the
    // balances and the litres.
    const auto sale = load(date, shift, number);
    const QVariantList key{date, shift, number};
    m_db.execute(QStringLiteral("DELETE FROM MilkSales WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"), key);
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesTemp WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"),
                 key);
    // With no stored sale the journal is left alone, but the commit still keeps the clearing of a
    // leftover row in the working copy.
    if (!sale) {
        t.commit();
        return false;
    }
    // Repeats because more than one voucher may carry the same date, number and shift. The search
    // gives 0 when none is left; the break prevents an endless loop when a voucher found cannot be
    // deleted.
    while (const qint64 voucher = postingNumber(date, shift, number))
        if (!Journal::deleteVoucher(m_db, date, voucher))
            break;
    // The accounts are refreshed after the vouchers are gone. A sale saved without a customer
    // number holds 0 there and is skipped.
    for (const qint64 code : {sale->customerNo, CashAccount, MilkSaleAccount})
        if (code > 0)
            UpdateAccountClosingBalance(m_db, code);
    recountClosingLitres(sale->customerName);
    t.commit();
    return true;
}

SaleTotals MilkSaleStore::totals(const QDate& date, const QString& shift, TotalsBy by)
{
    SaleTotals totals;
    // Amounts are summed in whole ten-thousandths, as fixed-point currency adds them.
    qint64 amounts[4] = {0, 0, 0, 0};
    double litres[4] = {0, 0, 0, 0};
    for (const QSqlRecord& r : m_db.records(QStringLiteral("SELECT Animal, Liters, Amount, SaleType1, SalesType FROM "
                                                           "MilkSales WHERE CompanyId = ? AND SalesDate = ? AND "
                                                           "SalesTime = ?"),
                                            {m_companyId, date, shift.trimmed()})) {
        const bool cow = r.value(0).toString().trimmed() == Cow;
        const QString type = r.value(4).toString().trimmed();
        // Two ways to tell union from local: UnionBox goes by SaleType1, and the other way goes by
        // SalesType, where whatever is neither the cash customer's type nor the local one counts
        // as union.
        const bool isUnion = by == TotalsBy::UnionBox ? r.value(3).toString().trimmed() == UnionSale
                                                      : type != CashCustomer && type != LocalSale;
        // The slots are 0 local cow, 1 local buffalo, 2 union cow and 3 union buffalo. An animal
        // other than cow is counted as buffalo, so a union buffalo sale gives 2 + 1 = 3.
        const int i = (isUnion ? 2 : 0) + (cow ? 0 : 1);
        litres[i] += r.value(1).toDouble();
        // Whole units keep the sum free of binary fractions: 0.1 and 0.2 are added as 1000 + 2000
        // = 3000 and come back as 0.3. Litres are added as plain doubles.
        amounts[i] += qint64(n::roundHalfAway(r.value(2).toDouble() * 10000.0, 0));
    }
    totals.localCowLiters = litres[0];
    totals.localBuffLiters = litres[1];
    totals.unionCowLiters = litres[2];
    totals.unionBuffLiters = litres[3];
    totals.localCowAmount = double(amounts[0]) / 10000.0;
    totals.localBuffAmount = double(amounts[1]) / 10000.0;
    totals.unionCowAmount = double(amounts[2]) / 10000.0;
    totals.unionBuffAmount = double(amounts[3]) / 10000.0;
    return totals;
}

// Differs from refusal in three ways: the buyer needs only a name, the rate may not exceed 60, and
// the sale type is not checked because saveOlder sets it itself.
QString olderRefusal(const MilkSale& s)
{
    if (s.customerName.trimmed().isEmpty())
        return NoCustomerMessage;
    if (s.number <= 0)
        return NoNumberMessage;
    if (s.animal.trimmed() != Cow && s.animal.trimmed() != Buffalo)
        return NoAnimalMessage;
    if (s.liters <= 0)
        return NoLitersMessage;
    if (!(s.rate > 0 && s.rate <= 60))
        return NoRateMessage;
    return {};
}

// The cash customer is put first by hand, so it can be chosen without a row in the customer table.
QStringList MilkSaleStore::olderCustomerNames()
{
    QStringList names{CashCustomer};
    for (const QSqlRecord& r : m_db.records(QStringLiteral("SELECT CustomerName FROM CustomersMaster ORDER BY rowid")))
        names.append(r.value(0).toString());
    return names;
}

// Saves without a voucher, so the result carries voucher 0. The buyer comes from the customer
// table by name; the rest of the path runs as in save: settle the number, look for a stored sale,
// write, copy, recount.
SaveResult MilkSaleStore::saveOlder(MilkSale s)
{
    if (m_companyId <= 0)
        throw DbError(NoCompanyMessage.toStdString());
    if (const QString refused = olderRefusal(s); !refused.isEmpty())
        throw DbError("The sale is not complete; nothing was saved.");
    s.customerName = s.customerName.trimmed();
    // The number and type passed in are dropped, so they come only from the customer's record. A
    // name that is not found is still saved, with number 0 and, unless it is the cash customer, an
    // empty type.
    s.customerNo = 0;
    s.salesType.clear();
    if (const auto c = customers::findByName(m_db, s.customerName)) {
        s.customerNo = c->value(QStringLiteral("CustomerNo")).toLongLong();
        s.salesType = c->value(QStringLiteral("CustomerType")).toString();
    }
    // The cash customer's sales stay "raoK" when changed too, so they keep counting as local sales.
    if (s.isCashCustomer())
        s.salesType = CashCustomer;
    s.companyId = m_companyId;
    s.shift = s.shift.trimmed();
    // Only the amount is worked out here. Society readings left at 0 are not filled from the sale
    // as save does, so ourLiters 0 gives an amount of 0.
    s.ourAmount = n::roundHalfAway(s.ourRate * s.ourLiters, 2);

    Transaction t(m_db);
    takeNumberOfItsDay(s);
    const auto before = load(s.date, s.shift, s.number);
    const bool changed = before.has_value();
    const QVariantList values{m_companyId, s.salesType, s.customerNo, s.customerName, s.animal, s.liters,  s.fat,
                              s.rate,      s.amount,    s.ourLiters,  s.snf,          s.ourFat, s.ourRate, s.ourAmount};
    const QVariantList key{s.date, s.shift, s.number};
    // Changing a sale here also clears SaleType1 and SNF1, so a sale first stored by save reads
    // back without its snf1.
    if (changed) {
        m_db.execute(
            QStringLiteral("UPDATE MilkSales SET CompanyId = ?, SalesType = ?, CustomerNo = ?, CustomerName = ?, "
                           "Animal = ?, Liters = ?, Fat = ?, Rate = ?, Amount = ?, OurLiters = ?, SNF = ?, "
                           "OurFat = ?, OurRate = ?, OurAmount = ?, SaleType1 = NULL, SNF1 = NULL "
                           "WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"),
            values + key);
    } else {
        // The 5 leading values and the 12 from index 2 on fill the 17 placeholders; the last two
        // columns are NULL in the statement itself.
        QVariantList row{m_companyId, s.date, s.shift, s.salesType, s.number};
        row += values.mid(2);
        m_db.execute(
            QStringLiteral("INSERT INTO MilkSales (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "NULL, NULL)")
                .arg(kColumns),
            row);
    }
    copyToWorkingCopy(s.date, s.shift, s.number);
    if (changed || !s.isCashCustomer())
        recountClosingLitres(s.customerName);
    if (changed && before->customerName.trimmed() != s.customerName)
        recountClosingLitres(before->customerName);
    t.commit();
    return {changed, 0, s.number};
}

// Removes the sale and its working copy without looking for vouchers. The result tells whether the
// sale existed.
bool MilkSaleStore::removeOlder(const QDate& date, const QString& shift, qint64 number)
{
    Transaction t(m_db);
    const auto sale = load(date, shift, number);
    const QVariantList key{date, shift, number};
    m_db.execute(QStringLiteral("DELETE FROM MilkSales WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"), key);
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesTemp WHERE SalesDate = ? AND SalesTime = ? AND SalesNo = ?"),
                 key);
    if (sale)
        recountClosingLitres(sale->customerName);
    t.commit();
    return sale.has_value();
}

// Works the totals out afresh from the opening litres and all sales, so running it twice does no
// harm, but it must run after the sale has been written or deleted. With 100 litres at opening and
// 250.5 sold, the closing is 350.5. A blank name, or one without a row in the customer table,
// changes nothing.
void MilkSaleStore::recountClosingLitres(const QString& customerName)
{
    const QString name = customerName.trimmed();
    if (name.isEmpty())
        return;
    const auto customer = m_db.values(QStringLiteral("SELECT COALESCE(CowOpeningLits, 0), COALESCE(BuffOpeningLits, 0) "
                                                     "FROM CustomersMaster WHERE trim(CustomerName) = ? ORDER BY rowid "
                                                     "LIMIT 1"),
                                      {name});
    if (!customer)
        return;
    // Matches the name exactly as given, untrimmed, so callers must pass it as the sale stores it.
    // Only sales of the open company are counted.
    const auto sold = [&](const QString& animal) {
        return m_db
            .scalar(QStringLiteral("SELECT COALESCE(SUM(Liters), 0) FROM MilkSales WHERE CompanyId = ? AND "
                                   "CustomerName = ? AND Animal = ?"),
                    {m_companyId, customerName, animal})
            .toDouble();
    };
    const double cow = n::roundHalfAway((*customer)[0].toDouble() + sold(Cow), 2);
    const double buff = n::roundHalfAway((*customer)[1].toDouble() + sold(Buffalo), 2);
    members::setCustomerClosingLits(m_db, m_companyId, name, cow, buff);
}

// Leaves just this sale in the receipt table. It is taken from the working copy, not from
// MilkSales, so the sale must have been copied there first, as both save methods do; otherwise the
// receipt is empty.
void MilkSaleStore::fillReceipt(const QDate& date, const QString& shift, qint64 number)
{
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkSalesReceipt"));
    m_db.execute(QStringLiteral("INSERT INTO MilkSalesReceipt SELECT %1 FROM MilkSalesTemp WHERE SalesDate = ? AND "
                                "SalesTime = ? AND SalesNo = ? AND CompanyId <> 0")
                     .arg(kColumns),
                 {date, shift, number});
    t.commit();
}

// Prints what fillReceipt left in the table, so that call must come first. The values are
// formatted here as text, with 3 decimals for litres, 1 for fat and 2 for the rest, and a missing
// snf1 is shown as zero.
ReportData MilkSaleStore::receiptData(const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, MilkSaleAccountName);
    QList<QVariantMap> rows;
    for (const QSqlRecord& r :
         m_db.records(QStringLiteral("SELECT %1 FROM MilkSalesReceipt ORDER BY rowid").arg(kColumns))) {
        const MilkSale s = saleOf(r);
        rows.append({{QStringLiteral("date"), dates::dateText(s.date)},
                     {QStringLiteral("shift"), s.shift},
                     {QStringLiteral("number"), QString::number(s.number)},
                     {QStringLiteral("customerNo"), QString::number(s.customerNo)},
                     {QStringLiteral("customerName"), s.customerName},
                     {QStringLiteral("salesType"), s.salesType},
                     {QStringLiteral("animal"), s.animal},
                     {QStringLiteral("liters"), n::format(s.liters, 3)},
                     {QStringLiteral("fat"), n::format(s.fat, 1)},
                     {QStringLiteral("snf"), n::format(s.snf1.value_or(0), 2)},
                     {QStringLiteral("rate"), n::format(s.rate, 2)},
                     {QStringLiteral("amount"), n::format(s.amount, 2)}});
    }
    d.setRows(ReportData::DefaultRows, rows);
    return d;
}

// Replaces the whole working copy with one buyer's sales, both end dates included, so a shift
// listed there before is gone. The buyer is matched by trimmed name.
int copyBuyerSales(Database& db, int companyId, const QString& buyer, const QDate& from, const QDate& to)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MilkSalesTemp"));
    db.execute(
        QStringLiteral("INSERT INTO MilkSalesTemp SELECT %1 FROM MilkSales WHERE CompanyId = ? AND SalesDate >= ? "
                       "AND SalesDate <= ? AND trim(CustomerName) = ? ORDER BY SalesDate, SalesTime, SalesNo")
            .arg(kColumns),
        {companyId, from, to, buyer.trimmed()});
    db.execute(QStringLiteral("DELETE FROM MilkSalesTemp WHERE CompanyId = 0"));
    // Counted after the rows of company 0 are removed, so the result is what the working copy
    // really holds.
    const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MilkSalesTemp")).toInt();
    t.commit();
    return rows;
}

// Wraps the copy and the report dates in one outer transaction, within which copyBuyerSales opens
// its own.
int prepareBuyerComparison(Database& db, int companyId, const QString& buyer, const QDate& from, const QDate& to)
{
    Transaction t(db);
    const int rows = copyBuyerSales(db, companyId, buyer, from, to);
    // Without sales the stored report dates stay as they were; the caller learns of it from the 0
    // returned.
    if (rows > 0)
        billing::writeReportDates(db, companyId, from, to);
    t.commit();
    return rows;
}

} // namespace kovrel::sales
