/*
 * Checks how a milk sale is saved, changed, removed, totalled and copied to the receipt. A save
 * writes the sale and its working copy, posts a voucher to the accounts and brings the customer's
 * closing balance and litres up to date, so the tests read the tables back after each step instead
 * of trusting the returned result alone. The expected figures build on the fixture's opening
 * state: customer 101 starts with a balance of 500, 100 cow litres and 20 buffalo litres. Rates,
 * the society's own litres and fat, and the refusal messages are checked apart from the posting.
 */
#include "SalesFixture.h"

#include "accounts/Journal.h"
#include "core/AmountInWords.h"
#include "sales/SaleRates.h"

#include <QSqlRecord>

namespace kovrel::test {
namespace {

using namespace sales;

class MilkSaleStoreTest : public SalesTest {};

TEST_F(MilkSaleStoreTest, ACreditSaleIsStoredTwicePostedAndCounted)
{
    MilkSale s = sale(1, 101, 12.5, 31);
    // Only the society's rate and litres are given here, so its fat and SNF have to be filled in
    // by the save. Its amount is 2.125 x 30.5 = 64.8125, stored as 64.81.
    s.ourRate = 30.5;
    s.ourLiters = 2.125;
    const SaveResult r = store().save(s);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.voucher, 1);
    const QStringList rows = rowsOf(db(), QStringLiteral("MilkSales"));
    ASSERT_EQ(rows.size(), 1);
    // Society's fat and SNF default to the sale's; its amount is its rate times its litres.
    EXPECT_EQ(rows.first().toStdString(),
              "1|2026-06-05|sakaL|]Qaar iva\u00CBI|1|101|paTIla|gaaya|12.5|4.5|31|387.5|2.125|8.5|4.5|30.5|64.81|"
              "sqaainak iva\u00CBI|8.5");
    // The working copy must match the stored sale field for field.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSalesTemp")), rows);
    EXPECT_EQ(posting(1), QStringLiteral("1|1|2026-06-05|101|paTIla|8|dUQa iva\u00CBI|387.5|]Qaar dUQa iva\u00CBI|"
                                         "]Qaar iva\u00CBI|0|0|0|1|%1||2026-06-05|sakaL|")
                              .arg(AmountInWords(db(), QStringLiteral("387.50"))));
    // The sale of 12.5 x 31 = 387.5 raises the customer from 500 to 887.5 and account 8 from 0 to
    // 387.5.
    EXPECT_DOUBLE_EQ(closing(101), 887.5);
    EXPECT_DOUBLE_EQ(closing(8), 387.5);
    EXPECT_EQ(litres(), "112.5/20.0");
    // Sale numbers run separately for each shift of a date, so the morning sale leaves the evening
    // at 1.
    EXPECT_EQ(store().nextNumber(day, Morning), 2);
    EXPECT_EQ(store().nextNumber(day, Evening), 1);
}

// A number read for one day names that day's sale: saved under another date or shift, by either form,
// the sale takes its own day's next number and changes no sale of that number; read for its own day it
// changes that day's sale as before.
TEST_F(MilkSaleStoreTest, ANumberReadForAnotherDayChangesNoSaleOfThatDay)
{
    const QDate next = day.addDays(1);
    struct Case {
        const char* what;
        // Chooses saveOlder, which is given the customer's name as well, instead of save.
        bool older;
        // The date and shift the number was read for. They go into numberDate and numberShift,
        // while the sale itself is always for the morning of the next day.
        QDate readFor;
        QString readShift;
        qint64 stored; // the number the sale is stored under
        bool changed;
    } cases[] = {
        {"another date", false, day, Morning, 3, false},
        {"another shift", false, next, Evening, 3, false},
        {"its own day", false, next, Morning, 1, true},
        {"older form, another date", true, day, Morning, 3, false},
        {"older form, its own day", true, next, Morning, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction t(db()); // undone for the next case
        // Sales 1 and 2 already exist on the target day, so a sale that may not keep number 1 must
        // become 3.
        for (qint64 no : {1, 2}) {
            MilkSale stored = sale(no, 102, 10, 30);
            stored.date = next;
            store().save(stored);
        }
        MilkSale s = sale(1, 101, 7, 31);
        s.date = next;
        s.numberDate = c.readFor;
        s.numberShift = c.readShift;
        if (c.older)
            s.customerName = QStringLiteral("paTIla");
        const SaveResult r = c.older ? store().saveOlder(s) : store().save(s);
        EXPECT_EQ(r.number, c.stored);
        EXPECT_EQ(r.changed, c.changed);
        // The inner query fixes the order of the joined rows, and the cast prints 7 instead of
        // 7.0. A change gives 1:7 2:10, a new sale 1:10 2:10 3:7.
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(SalesNo || ':' || CAST(Liters AS INTEGER), ' ') FROM "
                                       "(SELECT * FROM MilkSales WHERE SalesDate = ? ORDER BY SalesNo)"),
                        {next})
                      .toString(),
                  c.changed ? QStringLiteral("1:7 2:10") : QStringLiteral("1:10 2:10 3:7"));
    }
}

TEST_F(MilkSaleStoreTest, VoucherNumbersFollowTheDateOverEveryWriter)
{
    // Three journal vouchers take numbers 1 to 3 of the date without any sale, so the first sale
    // must get 4. Numbering by sales alone would give 1 again.
    for (int i = 1; i <= 3; ++i) {
        JournalRow v;
        v.companyId = 1;
        v.number = i;
        v.date = day;
        v.drCode = 1;
        v.crCode = 2;
        v.amount = 10;
        Journal::insertVoucher(db(), v);
    }
    EXPECT_EQ(store().save(sale(1, 101, 1, 30)).voucher, 4);
    EXPECT_EQ(store().save(sale(2, 101, 1, 30)).voucher, 5);
}

TEST_F(MilkSaleStoreTest, ACreditSaleChangedToCashKeepsItsVoucherAndReturnsTheCustomersBalance)
{
    store().save(sale(1, 102, 1, 30)); // voucher 1 of the date
    store().save(sale(2, 101, 10, 31));
    EXPECT_DOUBLE_EQ(closing(101), 810);
    // Same number, date and shift, so this changes sale 2: the 310 leaves customer 101, who
    // returns to 500, and goes to account 1.
    const SaveResult r = store().save(sale(2, 101, 10, 31, CashSale));
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.voucher, 2);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 2);
    EXPECT_EQ(posting(2).section(u'|', 0, 9),
              QStringLiteral(
                  "1|2|2026-06-05|1|raoK \u00B3k^Sa\u00B4|8|dUQa iva\u00CBI|310|raoK dUQa iva\u00CBI|raoK iva\u00CBI"));
    EXPECT_DOUBLE_EQ(closing(101), 500);
    EXPECT_DOUBLE_EQ(closing(1), 310);
    // Account 8 is credited by both sales, 30 + 310, whether the buyer pays in cash or on credit.
    EXPECT_DOUBLE_EQ(closing(8), 340);
    // A change to another customer and animal recounts the litres of both customers and animals.
    store().save(sale(2, 102, 10, 31, CreditSale, Buffalo));
    // The litres read are those of customer 101, who has lost the sale to 102 and is back at his
    // opening figures.
    EXPECT_EQ(litres(), "100.0/20.0");
    store().save(sale(2, 101, 10, 31, CreditSale, Buffalo));
    EXPECT_EQ(litres(), "100.0/30.0");
}

TEST_F(MilkSaleStoreTest, TheCashCustomerIsStoredWithoutUnionWordAndSaleSnf)
{
    store().save(sale(1, 103, 5, 30, CashSale));
    // The columns are tested with IS NULL because joining a NULL with || would make the whole text
    // NULL.
    EXPECT_EQ(value(QStringLiteral("SELECT SalesType || '|' || (SaleType1 IS NULL) || '|' || (SNF1 IS NULL) FROM "
                                   "MilkSales"))
                  .toString(),
              "raoK|1|1");
    EXPECT_EQ(litres(), "100.0/20.0");
    EXPECT_EQ(posting(1).section(u'|', 3, 4), QStringLiteral("1|raoK \u00B3k^Sa\u00B4"));
    // Changed, the words of an ordinary sale are written.
    store().save(sale(1, 103, 6, 30, CreditSale));
    // Here the columns are joined directly: if either were still NULL, the result would be empty
    // and the comparison would fail.
    EXPECT_EQ(value(QStringLiteral("SELECT SalesType || '|' || SaleType1 || '|' || SNF1 FROM MilkSales")).toString(),
              "]Qaar iva\u00CBI|sqaainak iva\u00CBI|8.5");
    // The debit moves from account 1 to the customer's own account 103 once the sale is on credit.
    EXPECT_EQ(posting(1).section(u'|', 3, 4), QStringLiteral("103|raoK"));
}

TEST_F(MilkSaleStoreTest, ClosingLitresAreRecountedEvenBelowTheOpening)
{
    // A stored closing below the opening: the old advance would store 2 x 100 - 50 + 12.5.
    db().execute(QStringLiteral("UPDATE CustomersMaster SET CowClosingLits = 50"));
    store().save(sale(1, 101, 12.5, 30));
    // The recount starts from the opening and adds the stored sales: 100 + 12.5 = 112.5, whatever
    // closing stood there before.
    EXPECT_EQ(litres(), "112.5/20.0");
    store().save(sale(2, 101, 7.25, 30));
    EXPECT_EQ(litres(), "119.75/20.0");
    store().save(sale(3, 101, 3, 30, CreditSale, Buffalo));
    EXPECT_EQ(litres(), "119.75/23.0");
    // Removing the buffalo sale takes its 3 litres back out and leaves the cow litres alone.
    EXPECT_TRUE(store().remove(day, Morning, 3));
    EXPECT_EQ(litres(), "119.75/20.0");
}

TEST_F(MilkSaleStoreTest, ASaleLackingAPartIsRefusedByName)
{
    struct Case {
        const char* what;
        // Spoils one part of an otherwise valid sale, so the message can only come from that part.
        std::function<void(MilkSale&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no buyer", [](MilkSale& s) { s.customerNo = 0; }, NoCustomerMessage},
        {"an account outside the group", [](MilkSale& s) { s.customerNo = 8; }, NoCustomerMessage},
        {"no number", [](MilkSale& s) { s.number = 0; }, NoNumberMessage},
        {"no animal", [](MilkSale& s) { s.animal.clear(); }, NoAnimalMessage},
        {"no litres", [](MilkSale& s) { s.liters = 0; }, NoLitersMessage},
        {"rate 0", [](MilkSale& s) { s.rate = 0; }, NoRateMessage},
        {"rate 100.01", [](MilkSale& s) { s.rate = 100.01; }, NoRateMessage},
        {"the cash customer's word as type", [](MilkSale& s) { s.salesType = CashCustomer; }, NoSaleTypeMessage},
        {"no type", [](MilkSale& s) { s.salesType.clear(); }, NoSaleTypeMessage},
    };
    for (const Case& c : cases) {
        MilkSale s = sale(1, 101, 10, 30);
        c.change(s);
        EXPECT_EQ(store().refusal(s), c.message) << c.what;
        // The save must refuse the same sale by throwing, not rely on the caller having asked for
        // the refusal first.
        EXPECT_THROW(store().save(s), DbError) << c.what;
    }
    // A refused save leaves neither a sale nor a posting behind.
    EXPECT_EQ(count(QStringLiteral("MilkSales")) + count(QStringLiteral("OtherPaymentReceipt")), 0);
    // A rate of exactly 100 is still allowed, and an empty message means that nothing is refused.
    EXPECT_EQ(store().refusal(sale(1, 101, 10, 100)), QString());
    // No company-year open: nothing is stored.
    EXPECT_THROW(MilkSaleStore(db(), 0).save(sale(1, 101, 10, 30)), DbError);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 0);
}

TEST_F(MilkSaleStoreTest, DeletingASaleTakesItsPostingOnlyAndRecomputesItsAccounts)
{
    store().save(sale(3, 101, 10, 30));
    // Same number and date as the morning sale, so only the shift tells the two sales and their
    // postings apart.
    MilkSale evening = sale(3, 101, 5, 30);
    evening.shift = Evening;
    store().save(evening);
    EXPECT_DOUBLE_EQ(closing(101), 950);
    EXPECT_TRUE(store().remove(day, Morning, 3));
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);
    // The posting keeps the shift in this column, which shows that the evening's posting is the
    // one left.
    EXPECT_EQ(value(QStringLiteral("SELECT OPR_DocumentType FROM OtherPaymentReceipt")).toString(), Evening);
    // 500 + 300 + 150 = 950 before the removal, and 650 once the morning's 300 is gone.
    EXPECT_DOUBLE_EQ(closing(101), 650);
    EXPECT_DOUBLE_EQ(closing(8), 150);
    EXPECT_EQ(litres(), "105.0/20.0");
    // Removing a sale that is no longer there returns false and does not throw.
    EXPECT_FALSE(store().remove(day, Morning, 3));
    EXPECT_EQ(store().nextNumber(day, Morning), 1);
}

TEST_F(MilkSaleStoreTest, ShiftTotalsAddLocalAndUnionSalesByAnimal)
{
    MilkSale a = sale(1, 101, 10.5, 30);
    MilkSale b = sale(2, 102, 4, 30);
    MilkSale u = sale(3, 102, 200, 32.0025);
    // The flag decides the group, not the buyer: customer 102 also has a local sale here.
    u.union_ = true;
    for (MilkSale* s : {&a, &b, &u})
        store().save(*s);
    store().save(sale(4, 103, 1, 30, CashSale, Buffalo)); // the cash customer counts as local
    const SaleTotals t = store().totals(day, Morning);
    EXPECT_EQ(litresTotalText(t.localCowLiters), "14.5");
    // 10.5 x 30 + 4 x 30 = 435. The total texts drop trailing zeros, unlike the receipt's amount.
    EXPECT_EQ(amountTotalText(t.localCowAmount), "435");
    EXPECT_EQ(litresTotalText(t.unionCowLiters), "200");
    EXPECT_EQ(amountTotalText(t.unionCowAmount), "6400.5");
    EXPECT_EQ(litresTotalText(t.localBuffLiters), "1");
    EXPECT_EQ(amountTotalText(t.unionBuffAmount), "0");
    const SaleTotals none = store().totals(day, Evening);
    EXPECT_EQ(litresTotalText(none.localCowLiters), "0");
}

TEST_F(MilkSaleStoreTest, RatesComeFromTheSettingsOrTheUnionChart)
{
    setting(QStringLiteral("SalesRateCow"), 32);
    setting(QStringLiteral("SalesRateBuff"), 45);
    db().execute(QStringLiteral("INSERT INTO FatSnfRates (Fat, Snf, CowRate, BuffRate) VALUES (4.5, 8.5, 31.5, 41)"));
    Database& d = db();
    EXPECT_EQ(SaleRates::settingsRate(d, 1, Cow), 32);
    EXPECT_EQ(SaleRates::settingsRate(d, 1, Buffalo), 45);
    // The animal's word must match exactly; a leading blank finds no rate.
    EXPECT_FALSE(SaleRates::settingsRate(d, 1, QStringLiteral(" gaaya")));
    EXPECT_FALSE(SaleRates::settingsRate(d, 2, Cow)); // no settings row of that company
    EXPECT_EQ(SaleRates::unionRate(d, Cow, 4.5, 8.50), 31.5);
    EXPECT_EQ(SaleRates::unionRate(d, Buffalo, 4.5, 8.5), 41);
    // A fat and SNF pair that is not in the chart gives rate 0; the nearest row is not used.
    EXPECT_EQ(SaleRates::unionRate(d, Cow, 4.6, 8.5), 0);
    EXPECT_EQ(SaleRates::ourRate(d, Buffalo, 4.5, 8.5), 41);
    EXPECT_EQ(SaleRates::ourRate(d, Cow, 5, 8.5), 0);
    EXPECT_FALSE(SaleRates::ourRate(d, QString(), 4.5, 8.5));
    struct Case {
        double rate;
        bool accepted;
    };
    // The accepted range lies above 0 and up to 100, with 100 included.
    for (const Case c : {Case{0, false}, Case{0.01, true}, Case{100, true}, Case{100.01, false}, Case{-5, false}})
        EXPECT_EQ(SaleRates::accepted(c.rate), c.accepted) << c.rate;
    // 12.345 x 31.25 = 385.78125, written with two decimals.
    EXPECT_EQ(SaleRates::amountText(12.345, 31.25), "385.78");
    EXPECT_EQ(SaleRates::amountText(10, 31), "310.00");
}

TEST_F(MilkSaleStoreTest, SocietysLitresAndFatComeFromTheShiftsPourings)
{
    const auto pour = [this](int no, const QString& shift, const QString& animal, double liters, double fat) {
        db().execute(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, Animal, Liters, Fat) VALUES (1, ?, ?, ?, 1, ?, ?, ?)"),
            {day, shift, no, animal, liters, fat});
    };
    pour(1, Evening, Cow, 10, 4.0);
    pour(2, Evening, Cow, 30, 5.0);
    pour(3, Evening, Buffalo, 50, 7.0);
    // The morning pouring and the buffalo one must stay out of the evening cow figures.
    pour(4, Morning, Cow, 99, 3.0);
    const auto r = SaleRates::ourLitersFat(db(), 1, day, Evening, Cow);
    EXPECT_EQ(numbers::format(r.liters, 3), "40.000");
    // Fat is weighted by litres: (10 x 4.0 + 30 x 5.0) / 40 = 4.75, shown as 4.8. A plain mean
    // would give 4.5.
    EXPECT_EQ(numbers::format(r.fat, 1), "4.8");
    const auto none = SaleRates::ourLitersFat(db(), 1, day.addDays(1), Evening, Cow);
    // A shift without pourings gives zeros, so the mean is never divided by zero litres.
    EXPECT_EQ(none.liters, 0);
    EXPECT_EQ(none.fat, 0);
}

TEST_F(MilkSaleStoreTest, TheReceiptHoldsTheOneSaleOfTheWorkingCopy)
{
    store().save(sale(1, 101, 10, 30));
    store().save(sale(2, 102, 4, 30));
    // A row left from an earlier receipt, even of another company, must be gone after the fill.
    db().execute(QStringLiteral("INSERT INTO MilkSalesReceipt (CompanyId, SalesNo) VALUES (2, 9)"));
    store().fillReceipt(day, Morning, 2);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSalesReceipt")),
              QStringList{rowsOf(db(), QStringLiteral("MilkSales")).last()});
    const ReportData d = store().receiptData(QStringLiteral("saMsqaa"));
    ASSERT_EQ(d.rows().size(), 1);
    EXPECT_EQ(d.rows().first().value(QStringLiteral("customerName")).toString(), "jaaQava");
    EXPECT_EQ(d.rows().first().value(QStringLiteral("amount")).toString(), "120.00");
}

} // namespace
} // namespace kovrel::test
