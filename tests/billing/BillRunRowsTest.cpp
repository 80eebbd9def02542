/*
 * Pins down what a payment run writes and how much database work it costs. One test builds a small
 * society, runs two successive periods and compares a text dump of five tables, line by line, with
 * a recorded one. Another reads a member's accounts through BillAccounts with blank, missing and
 * doubled names. The last counts the statements SQLite starts during two runs of different size
 * and limits the cost per member. The second run builds on the balances and bill numbers the first
 * one left, so their order is part of the expected result.
 */
#include "BillingFixture.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "engine/Rows.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace kovrel::test {
namespace {

using namespace billing;

// A society whose payment run reaches every case the run reads its accounts and over-rates for: the two
// hand-worked members, a member with two over-rates of one fat (the first row counts), a pouring without
// fat (it takes the over-rate of fat 0), an account without a name (no deduction to it), balances before
// and within the period on one account, a member without milk who still owes (listed), and vouchers
// already on the payment date (the postings are numbered after them).
class BillRunRowsTest : public BillingTest {
protected:
    // The order of the calls matters, because the expected rows hold account codes, voucher
    // numbers and row order as they arise here. A member or voucher added in between shifts the
    // codes or numbers after it, and the recorded text no longer matches. New cases are least
    // disturbing at the end, but they still change the stored balances of the accounts they touch.
    void society()
    {
        using namespace collection;
        handWorkedSociety();
        // The returned member carries the codes of his own accounts, which the vouchers below
        // need. In the expected rows his accounts are 22 to 27, following those of members 5 and
        // 6.
        const BillMember saku =
            addMember(7, QStringLiteral("saKU"), members::ProducerAndCustomer, members::No, members::Cow);
        // The two pourings come to 301.5 + 140.25 = 441.75, which the bill shows as 442, so the
        // case also covers rounding of the milk amount.
        addPouring(7, QDate(2026, 4, 2), Morning, 7, Cow, 10, 4.0, 30, 301.5);
        addPouring(7, QDate(2026, 4, 4), Evening, 7, Cow, 5, 0, 28, 140.25);
        // The fat is first written as 0 and then set to NULL by this update. The date in the
        // condition keeps the pouring of 2 April at fat 4.0, which needs its own over-rate.
        db().execute(QStringLiteral("UPDATE MilkCollections SET Fat = NULL WHERE MemberNo = 7 AND CollectionDate = ?"),
                     {QDate(2026, 4, 4)});
        // The over-rate amount is 10 litres x 0.3 + 5 litres x 0.2 = 4, giving 442 + 4 = 446 on
        // the bill. If the second row of fat 4.0 counted instead, it would be 9.9 + 1 = 10.9. The
        // order of the rows in this insert is therefore part of the case.
        db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES "
                                    "(7, 4.0, 0.3, 0), (7, 4.0, 0.99, 0), (7, 0, 0.2, 0)"));
        // The values are bound by position, in the order of the columns named. The deposit is
        // taken per litre: 15 x 0.25 = 3.75. The four instalments then show different outcomes: 2
        // is taken in full, 100 is not taken because its account has no name, 150 is taken from a
        // larger advance, and of the 20 only 15.5 is taken, because no more is owed.
        settings(7,
                 QStringLiteral("CowThev = ?, CowDepoFatCondition = ?, Uchal1Installment = ?, "
                                "Uchal2Installment = ?, Uchal3Installment = ?, Uchal4Installment = ?"),
                 {0.25, kPerLitre, 2, 100, 150, 20});
        // The first account is debited and the second credited. Account 1 is the cash account, so
        // this voucher makes the member owe 100 for feed. The run leaves that debt untouched:
        // account 25 still stands at 100 afterwards, and the amount is part of the 350 he is
        // listed with in the second run.
        voucher(QDate(2026, 4, 4), saku.khadyaSaleAccount, 1, 100);
        // The name becomes two spaces, not an empty text, so the check for a usable name has to
        // trim before it decides. The recorded account row keeps both spaces between its
        // separators; an editor that strips or joins spaces would break the comparison.
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Name = '  ' WHERE Ac_Code = ?"),
                     {saku.khadyaSaleAccount});
        // This advance was given before the period and 100 of it is paid back within the period by
        // the next voucher. The deduction row shows the steps: 500 - 100 = 400, less the
        // instalment of 150, leaves 250, which is also the balance stored for the account.
        voucher(QDate(2026, 3, 25), saku.advanceAccount, 1, 500);
        voucher(QDate(2026, 4, 5), 1, saku.advanceAccount, 100);
        // This deposit falls on the first day of the period and the next one on the second day.
        // The recorded deduction row holds 12, 3.75 and 15.75, so it counts the 12 and leaves out
        // the 7. The balance stored in the account has all of them: 12 + 7 + 3.75 = 22.75. Moving
        // either date by one day changes the expected rows.
        voucher(QDate(2026, 4, 1), 1, saku.thevAccount, 12);
        voucher(QDate(2026, 4, 2), 1, saku.thevAccount, 7);
        // The society already has one voucher on 10 April, so this is number 2 of that day and the
        // first run's postings are numbered 3 to 15. In the same way the voucher of 20 April at
        // the end of this method is number 1 of its day, and the second run's postings go from 2
        // to 6.
        voucher(QDate(2026, 4, 10), saku.dudhSaleAccount, 1, 15.5);

        // He gets no pouring, so neither run can write a bill for him. He still has to appear in
        // the list of remaining payments because of the two vouchers below.
        const BillMember balu = addMember(8, QStringLiteral("baaLU"));
        settings(8, QStringLiteral("Uchal3Installment = ?"), {50});
        voucher(QDate(2026, 3, 28), balu.advanceAccount, 1, 300);
        // Together with the advance of 300 he owes 345. Both runs list that sum, but the 45
        // appears in a column of its own only in the first run, whose period contains the voucher;
        // in the second run that column is 0.
        voucher(QDate(2026, 4, 6), balu.khadyaSaleAccount, 1, 45);

        // The next period: one more bill of member 5.
        voucher(QDate(2026, 4, 20), 1, 2, 10);
    }

    // The dump starts with a summary of the run's report and then gives each table's name followed
    // by its rows. The tables are read whole, not just for the period, so the second dump also
    // proves that the second run left the bills, deduction rows and postings of the first as they
    // were.
    QStringList dump(const RunReport& r)
    {
        QStringList out;
        // An empty list gives an empty text. With nobody refused, the summary therefore has two
        // spaces between "refused" and "listed", and the expected text must keep both.
        const auto list = [](const QList<qint64>& l) {
            QStringList s;
            for (const qint64 m : l)
                s << QString::number(m);
            return s.join(u',');
        };
        // The two lists go in through one arg call, which fills %1 and %2 together; the calls
        // after it fill the lowest place left, so listed becomes %3 and stoppedAt %4.
        out << QStringLiteral("billed %1 refused %2 listed %3 stopped %4")
                   .arg(list(r.billed), list(r.refused))
                   .arg(r.listed)
                   .arg(r.stoppedAt);
        // The order of these names has to match the expected text. A table added here needs its
        // name and rows in both halves of that text, as the dump is made once after each run.
        for (const char* table :
             {"DudhBillTable", "DudhBillNaveTable", "OtherPaymentReceipt", "VendorRemainingPayment", "AccountMaster"}) {
            out << QString::fromLatin1(table);
            out << rowsOf(db(), QString::fromLatin1(table));
        }
        return out;
    }
};

// The rows two runs of this society write, kept as first recorded: a change here is a change of what the
// run writes.
const char* const kExpectedRows = R"rows(billed 5,6,7 refused  listed 1 stopped 0
DudhBillTable
1|2026-04-01|2026-04-10|2026-04-10|1|5|rama|daonhI|20.5|8|28.5|636|362|998|0|0|5.23|4|1007.23|0|1007|10.25|15|0|1007|0|0|0|300|518.25|9876543210|gaava|
1|2026-04-01|2026-04-10|2026-04-10|2|6|gaNoSa|daonhI|22|5|27|672|250|922|0|0|12|2.5|936.5|0|936|20|0|0|25|911|0|911|0|0|9876543210|gaava|na}Sao Akra $pyao f@t
1|2026-04-01|2026-04-10|2026-04-10|3|7|saKU|gaaya|15|0|15|442|0|442|0|0|4|0|446|0|446|3.75|0|0|171|275|0|275|500|350|9876543210|gaava|daonaSao pMcyaah<ar $pyao f@t
DudhBillNaveTable
1|2026-03-21|2026-03-31|2026-03-31|0|5|<null>|<null>|999|<null>|<null>|<null>|20|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>
1|2026-04-01|2026-04-10|2026-04-10|1|5|30|25.25|55.25|20|0|10|30|300|150|450|0|0|1000|521.75|478.25|0|40|0|40|0|0|0|0|0|0|0|0|0|50|0|0
1|2026-04-01|2026-04-10|2026-04-10|2|6|0|20|20|0|0|5|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0
1|2026-04-01|2026-04-10|2026-04-10|3|7|12|3.75|15.75|0|0|2|2|0|100|0|0|500|-100|150|250|0|15.5|15.5|0|0|0|0|0|0|0|0|0|0|0|100|0
OtherPaymentReceipt
1|1|2026-04-05|14|<null>|1|<null>|200|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-06|1|<null>|14|<null>|50|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-01|13|<null>|1|<null>|1000|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-11|13|<null>|1|<null>|77|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-10|16|<null>|1|<null>|40|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-01|1|<null>|11|<null>|30|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-04|25|<null>|1|<null>|100|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-03-25|24|<null>|1|<null>|500|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-05|1|<null>|24|<null>|100|<null>|jana-la|0|0|0|0||||<null>|<null>
1|3|2026-04-01|1|<null>|22|<null>|12|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-02|1|<null>|22|<null>|7|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-10|27|<null>|1|<null>|15.5|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-03-28|30|<null>|1|<null>|300|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-06|31|<null>|1|<null>|45|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-20|1|<null>|2|<null>|10|<null>|jana-la|0|0|0|0||||<null>|<null>
1|3|2026-04-10|7|dUQa KrodI|12|rama³dUQa purvazodar´|1007|dUQa KrodI ³baIla´|]Qaar KrodI|1|0|0|0|ek hjaar saat||2026-04-10|]Qaar KrodI|<null>
1|4|2026-04-10|12|rama³dUQa purvazodar´|11|rama³zova´|25.25|zova ³baIla kpat´|jana-la|1|0|0|0|pMcavaIsa||2026-04-10|]Qaar KrodI|<null>
1|5|2026-04-10|12|rama³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|10|sToSanarI caajao-sa ³baIla kpat´|jana-la|1|0|0|0|dha||2026-04-10|]Qaar KrodI|<null>
1|6|2026-04-10|12|rama³dUQa purvazodar´|14|rama³KaV ivaËI´|450|KaV ³baIla kpat´|jana-la|1|0|0|0|caarSao pnnaasa||2026-04-10|]Qaar KrodI|<null>
1|7|2026-04-10|12|rama³dUQa purvazodar´|13|rama³A^Dvhansaosa´|521.75|A^Dvhansa ³baIla kpat´|jana-la|1|0|0|0|pacaSao ekvaIsa||2026-04-10|]Qaar KrodI|<null>
1|8|2026-04-10|7|dUQa KrodI|18|gaNoSa³dUQa purvazodar´|936|dUQa KrodI ³baIla´|]Qaar KrodI|2|0|0|0|na}Sao C<aIsa||2026-04-10|]Qaar KrodI|<null>
1|9|2026-04-10|18|gaNoSa³dUQa purvazodar´|17|gaNoSa³zova´|20|zova ³baIla kpat´|jana-la|2|0|0|0|vaIsa||2026-04-10|]Qaar KrodI|<null>
1|10|2026-04-10|18|gaNoSa³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|5|sToSanarI caajao-sa ³baIla kpat´|jana-la|2|0|0|0|paca||2026-04-10|]Qaar KrodI|<null>
1|11|2026-04-10|7|dUQa KrodI|23|saKU³dUQa purvazodar´|446|dUQa KrodI ³baIla´|]Qaar KrodI|3|0|0|0|caarSao saohocaaLIsa||2026-04-10|]Qaar KrodI|<null>
1|12|2026-04-10|23|saKU³dUQa purvazodar´|22|saKU³zova´|3.75|zova ³baIla kpat´|jana-la|3|0|0|0|tIna||2026-04-10|]Qaar KrodI|<null>
1|13|2026-04-10|23|saKU³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|2|sToSanarI caajao-sa ³baIla kpat´|jana-la|3|0|0|0|daona||2026-04-10|]Qaar KrodI|<null>
1|14|2026-04-10|23|saKU³dUQa purvazodar´|24|saKU³A^Dvhansaosa´|150|A^Dvhansa ³baIla kpat´|jana-la|3|0|0|0|ekSao pnnaasa||2026-04-10|]Qaar KrodI|<null>
1|15|2026-04-10|23|saKU³dUQa purvazodar´|27|saKU³dUQa ivaËI´|15.5|dUQa ivaËI ³baIla kpat´|jana-la|3|0|0|0|pMQara||2026-04-10|]Qaar KrodI|<null>
VendorRemainingPayment
1|8|baaLU|<null>|<null>|<null>|<null>|45|0|345
AccountMaster
1|4|Cash|1|raoK ³k^Sa´|0|-2068.5|DR|CR|Cash|Balance Sheet|Assets||||||||0
1|9|Bank|2|ba^nk|0|-10|DR|CR|Bank|Balance Sheet|Assets||||||||0
1|38|Trading Expenses|3|dUQa vaahtUk Kca-|0|0|DR|DR|Direct Expenses|Trading A/c|Expense||||||||0
1|36|Indirect Income|4|sToSanarI caajao-sa ³Gaotlaolao´|0|17|CR|CR|Indirect Incomes|P & L A/c|Income||||||||0
1|36|Indirect Income|5|isqar kpat|0|0|CR|CR|Indirect Incomes|P & L A/c|Income||||||||0
1|18|Reserves & Surplus|6|inavvaL nafa|0|0|CR|CR|Reserves & Surplus|Balance Sheet|Liabilities||||||||0
1|35|Purchase|7|dUQa KrodI|0|2389|DR|DR|Purchases|Trading A/c|Expense||||||||0
1|20|Sales|8|dUQa ivaËI|0|0|CR|CR|Sales|Trading A/c|Income||||||||0
1|35|Purchase|9|KaV KrodI|0|0|DR|DR|Purchases|Trading A/c|Expense||||||||0
1|20|Sales|10|KaV ivaËI|0|0|CR|CR|Sales|Trading A/c|Income||||||||0
1|29|zova|11|rama³zova´|0|55.25|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|30|dUQa purvazodar|12|rama³dUQa purvazodar´|0|0|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|31|A^Dvhansaosa ³yaoNao´|13|rama³A^Dvhansaosa´|0|555.25|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|32|KaV ivaËI ³yaoNao´|14|rama³KaV ivaËI´|300|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|33|ikraNaa ivaËI ³yaoNao´|15|ramaikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|34|dUQa ivaËI ³yaoNao´|16|rama³dUQa ivaËI´|0|40|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|29|zova|17|gaNoSa³zova´|0|20|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|30|dUQa purvazodar|18|gaNoSa³dUQa purvazodar´|0|911|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|31|A^Dvhansaosa ³yaoNao´|19|gaNoSa³A^Dvhansaosa´|0|0|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|32|KaV ivaËI ³yaoNao´|20|gaNoSa³KaV ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|33|ikraNaa ivaËI ³yaoNao´|21|gaNoSaikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|29|zova|22|saKU³zova´|0|22.75|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|30|dUQa purvazodar|23|saKU³dUQa purvazodar´|0|274.75|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|31|A^Dvhansaosa ³yaoNao´|24|saKU³A^Dvhansaosa´|0|250|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|32|KaV ivaËI ³yaoNao´|25|  |0|100|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|33|ikraNaa ivaËI ³yaoNao´|26|saKUikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|34|dUQa ivaËI ³yaoNao´|27|saKU³dUQa ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|29|zova|28|baaLU³zova´|0|0|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|30|dUQa purvazodar|29|baaLU³dUQa purvazodar´|0|0|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|31|A^Dvhansaosa ³yaoNao´|30|baaLU³A^Dvhansaosa´|0|300|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|32|KaV ivaËI ³yaoNao´|31|baaLU³KaV ivaËI´|0|45|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|33|ikraNaa ivaËI ³yaoNao´|32|baaLUikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|34|dUQa ivaËI ³yaoNao´|33|baaLU³dUQa ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
billed 5 refused  listed 2 stopped 0
DudhBillTable
1|2026-04-01|2026-04-10|2026-04-10|1|5|rama|daonhI|20.5|8|28.5|636|362|998|0|0|5.23|4|1007.23|0|1007|10.25|15|0|1007|0|0|0|300|518.25|9876543210|gaava|
1|2026-04-01|2026-04-10|2026-04-10|2|6|gaNoSa|daonhI|22|5|27|672|250|922|0|0|12|2.5|936.5|0|936|20|0|0|25|911|0|911|0|0|9876543210|gaava|na}Sao Akra $pyao f@t
1|2026-04-01|2026-04-10|2026-04-10|3|7|saKU|gaaya|15|0|15|442|0|442|0|0|4|0|446|0|446|3.75|0|0|171|275|0|275|500|350|9876543210|gaava|daonaSao pMcyaah<ar $pyao f@t
1|2026-04-11|2026-04-20|2026-04-20|4|5|rama|daonhI|99|0|99|2970|0|2970|0|0|24.75|0|2994.75|0|2995|49.5|15|0|660|2335|0|2335|518.25|10|9876543210|gaava|daona hjaar tInaSao pstIsa $pyao f@t
DudhBillNaveTable
1|2026-03-21|2026-03-31|2026-03-31|0|5|<null>|<null>|999|<null>|<null>|<null>|20|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>
1|2026-04-01|2026-04-10|2026-04-10|1|5|30|25.25|55.25|20|0|10|30|300|150|450|0|0|1000|521.75|478.25|0|40|0|40|0|0|0|0|0|0|0|0|0|50|0|0
1|2026-04-01|2026-04-10|2026-04-10|2|6|0|20|20|0|0|5|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0
1|2026-04-01|2026-04-10|2026-04-10|3|7|12|3.75|15.75|0|0|2|2|0|100|0|0|500|-100|150|250|0|15.5|15.5|0|0|0|0|0|0|0|0|0|0|0|100|0
1|2026-04-11|2026-04-20|2026-04-20|4|5|55.25|64.5|119.75|30|0|10|40|0|0|0|0|478.25|77|555.25|0|40|0|30|10|0|0|0|0|0|0|0|0|0|0|0|0
OtherPaymentReceipt
1|1|2026-04-05|14|<null>|1|<null>|200|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-06|1|<null>|14|<null>|50|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-01|13|<null>|1|<null>|1000|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-11|13|<null>|1|<null>|77|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-10|16|<null>|1|<null>|40|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-01|1|<null>|11|<null>|30|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-04|25|<null>|1|<null>|100|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-03-25|24|<null>|1|<null>|500|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-05|1|<null>|24|<null>|100|<null>|jana-la|0|0|0|0||||<null>|<null>
1|3|2026-04-01|1|<null>|22|<null>|12|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-02|1|<null>|22|<null>|7|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-10|27|<null>|1|<null>|15.5|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-03-28|30|<null>|1|<null>|300|<null>|jana-la|0|0|0|0||||<null>|<null>
1|2|2026-04-06|31|<null>|1|<null>|45|<null>|jana-la|0|0|0|0||||<null>|<null>
1|1|2026-04-20|1|<null>|2|<null>|10|<null>|jana-la|0|0|0|0||||<null>|<null>
1|3|2026-04-10|7|dUQa KrodI|12|rama³dUQa purvazodar´|1007|dUQa KrodI ³baIla´|]Qaar KrodI|1|0|0|0|ek hjaar saat||2026-04-10|]Qaar KrodI|<null>
1|4|2026-04-10|12|rama³dUQa purvazodar´|11|rama³zova´|25.25|zova ³baIla kpat´|jana-la|1|0|0|0|pMcavaIsa||2026-04-10|]Qaar KrodI|<null>
1|5|2026-04-10|12|rama³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|10|sToSanarI caajao-sa ³baIla kpat´|jana-la|1|0|0|0|dha||2026-04-10|]Qaar KrodI|<null>
1|6|2026-04-10|12|rama³dUQa purvazodar´|14|rama³KaV ivaËI´|450|KaV ³baIla kpat´|jana-la|1|0|0|0|caarSao pnnaasa||2026-04-10|]Qaar KrodI|<null>
1|7|2026-04-10|12|rama³dUQa purvazodar´|13|rama³A^Dvhansaosa´|521.75|A^Dvhansa ³baIla kpat´|jana-la|1|0|0|0|pacaSao ekvaIsa||2026-04-10|]Qaar KrodI|<null>
1|8|2026-04-10|7|dUQa KrodI|18|gaNoSa³dUQa purvazodar´|936|dUQa KrodI ³baIla´|]Qaar KrodI|2|0|0|0|na}Sao C<aIsa||2026-04-10|]Qaar KrodI|<null>
1|9|2026-04-10|18|gaNoSa³dUQa purvazodar´|17|gaNoSa³zova´|20|zova ³baIla kpat´|jana-la|2|0|0|0|vaIsa||2026-04-10|]Qaar KrodI|<null>
1|10|2026-04-10|18|gaNoSa³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|5|sToSanarI caajao-sa ³baIla kpat´|jana-la|2|0|0|0|paca||2026-04-10|]Qaar KrodI|<null>
1|11|2026-04-10|7|dUQa KrodI|23|saKU³dUQa purvazodar´|446|dUQa KrodI ³baIla´|]Qaar KrodI|3|0|0|0|caarSao saohocaaLIsa||2026-04-10|]Qaar KrodI|<null>
1|12|2026-04-10|23|saKU³dUQa purvazodar´|22|saKU³zova´|3.75|zova ³baIla kpat´|jana-la|3|0|0|0|tIna||2026-04-10|]Qaar KrodI|<null>
1|13|2026-04-10|23|saKU³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|2|sToSanarI caajao-sa ³baIla kpat´|jana-la|3|0|0|0|daona||2026-04-10|]Qaar KrodI|<null>
1|14|2026-04-10|23|saKU³dUQa purvazodar´|24|saKU³A^Dvhansaosa´|150|A^Dvhansa ³baIla kpat´|jana-la|3|0|0|0|ekSao pnnaasa||2026-04-10|]Qaar KrodI|<null>
1|15|2026-04-10|23|saKU³dUQa purvazodar´|27|saKU³dUQa ivaËI´|15.5|dUQa ivaËI ³baIla kpat´|jana-la|3|0|0|0|pMQara||2026-04-10|]Qaar KrodI|<null>
1|2|2026-04-20|7|dUQa KrodI|12|rama³dUQa purvazodar´|2995|dUQa KrodI ³baIla´|]Qaar KrodI|4|0|0|0|daona hjaar na}Sao pMcyaaNNava||2026-04-20|]Qaar KrodI|<null>
1|3|2026-04-20|12|rama³dUQa purvazodar´|11|rama³zova´|64.5|zova ³baIla kpat´|jana-la|4|0|0|0|caaOsaYT||2026-04-20|]Qaar KrodI|<null>
1|4|2026-04-20|12|rama³dUQa purvazodar´|4|sToSanarI caajao-sa ³Gaotlaolao´|10|sToSanarI caajao-sa ³baIla kpat´|jana-la|4|0|0|0|dha||2026-04-20|]Qaar KrodI|<null>
1|5|2026-04-20|12|rama³dUQa purvazodar´|13|rama³A^Dvhansaosa´|555.25|A^Dvhansa ³baIla kpat´|jana-la|4|0|0|0|pacaSao pMcaavanna||2026-04-20|]Qaar KrodI|<null>
1|6|2026-04-20|12|rama³dUQa purvazodar´|16|rama³dUQa ivaËI´|30|dUQa ivaËI ³baIla kpat´|jana-la|4|0|0|0|tIsa||2026-04-20|]Qaar KrodI|<null>
VendorRemainingPayment
1|7|saKU|<null>|<null>|<null>|<null>|0|0|350
1|8|baaLU|<null>|<null>|<null>|<null>|0|0|345
AccountMaster
1|4|Cash|1|raoK ³k^Sa´|0|-2068.5|DR|CR|Cash|Balance Sheet|Assets||||||||0
1|9|Bank|2|ba^nk|0|-10|DR|CR|Bank|Balance Sheet|Assets||||||||0
1|38|Trading Expenses|3|dUQa vaahtUk Kca-|0|0|DR|DR|Direct Expenses|Trading A/c|Expense||||||||0
1|36|Indirect Income|4|sToSanarI caajao-sa ³Gaotlaolao´|0|27|CR|CR|Indirect Incomes|P & L A/c|Income||||||||0
1|36|Indirect Income|5|isqar kpat|0|0|CR|CR|Indirect Incomes|P & L A/c|Income||||||||0
1|18|Reserves & Surplus|6|inavvaL nafa|0|0|CR|CR|Reserves & Surplus|Balance Sheet|Liabilities||||||||0
1|35|Purchase|7|dUQa KrodI|0|5384|DR|DR|Purchases|Trading A/c|Expense||||||||0
1|20|Sales|8|dUQa ivaËI|0|0|CR|CR|Sales|Trading A/c|Income||||||||0
1|35|Purchase|9|KaV KrodI|0|0|DR|DR|Purchases|Trading A/c|Expense||||||||0
1|20|Sales|10|KaV ivaËI|0|0|CR|CR|Sales|Trading A/c|Income||||||||0
1|29|zova|11|rama³zova´|0|119.75|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|30|dUQa purvazodar|12|rama³dUQa purvazodar´|0|2335.25|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|31|A^Dvhansaosa ³yaoNao´|13|rama³A^Dvhansaosa´|0|0|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|32|KaV ivaËI ³yaoNao´|14|rama³KaV ivaËI´|300|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|33|ikraNaa ivaËI ³yaoNao´|15|ramaikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|34|dUQa ivaËI ³yaoNao´|16|rama³dUQa ivaËI´|0|10|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|5
1|29|zova|17|gaNoSa³zova´|0|20|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|30|dUQa purvazodar|18|gaNoSa³dUQa purvazodar´|0|911|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|31|A^Dvhansaosa ³yaoNao´|19|gaNoSa³A^Dvhansaosa´|0|0|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|32|KaV ivaËI ³yaoNao´|20|gaNoSa³KaV ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|33|ikraNaa ivaËI ³yaoNao´|21|gaNoSaikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|6
1|29|zova|22|saKU³zova´|0|22.75|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|30|dUQa purvazodar|23|saKU³dUQa purvazodar´|0|274.75|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|31|A^Dvhansaosa ³yaoNao´|24|saKU³A^Dvhansaosa´|0|250|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|32|KaV ivaËI ³yaoNao´|25|  |0|100|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|33|ikraNaa ivaËI ³yaoNao´|26|saKUikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|34|dUQa ivaËI ³yaoNao´|27|saKU³dUQa ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|7
1|29|zova|28|baaLU³zova´|0|0|CR|CR|Deposits (Liabilities)|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|30|dUQa purvazodar|29|baaLU³dUQa purvazodar´|0|0|CR|CR|Current Liabilities|Balance Sheet|Liabilities|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|31|A^Dvhansaosa ³yaoNao´|30|baaLU³A^Dvhansaosa´|0|300|DR|DR|Advances Given|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|32|KaV ivaËI ³yaoNao´|31|baaLU³KaV ivaËI´|0|45|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|33|ikraNaa ivaËI ³yaoNao´|32|baaLUikraNaa ]QaarI|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8
1|34|dUQa ivaËI ³yaoNao´|33|baaLU³dUQa ivaËI´|0|0|DR|DR|Current Assets|Balance Sheet|Assets|<null>|<null>|<null>|<null>|<null>|<null>|<null>|8)rows";

// The run writes exactly these rows: the bills, their deduction rows, the postings and their numbers, the
// no-milk list and every account's stored balance, to the paisa.
TEST_F(BillRunRowsTest, ARunWritesTheseRows)
{
    // The society is built once and both runs work on it. The voucher of 20 April therefore exists
    // during the first run already, and it counts in the stored balances, which take in vouchers
    // after the period too: account 13 stands at 1000 + 77 - 521.75 = 555.25, although the 77
    // dates from 11 April.
    society();
    // Members 5, 6 and 7 are billed and member 8 is listed. Bills show whole amounts, while
    // postings and balances keep the paise. For member 7 the deductions are 3.75 + 2 + 150 + 15.5
    // = 171.25, shown as 171, and 446 - 171.25 = 274.75 is shown as 275 but stored as 274.75. The
    // purchase account receives the three rounded milk totals: 1007 + 936 + 446 = 2389.
    QStringList got = dump(runBills(db(), 1, from, to, 1, 100, RunKind::WithPostings, {}));
    // Only member 5 has milk in this period, so members 7 and 8 are listed with what they still
    // owe. The bill number goes on from the first run, 4 after 3. His advance of 478.25 left by
    // the first run plus the 77 given on 11 April is recovered in full as 555.25. Member 8 has a
    // single row in the list, so the earlier run's list is replaced and not extended.
    got << dump(runBills(db(), 1, QDate(2026, 4, 11), QDate(2026, 4, 20), 1, 100, RunKind::WithPostings, {}));
    // The text holds characters outside ASCII and is read as UTF-8. It is split at each line
    // break, so the raw string must begin and end directly with content: a break after its opening
    // or before its end would add an empty entry and shift or lengthen the list.
    const QStringList expected = QString::fromUtf8(kExpectedRows).split(u'\n');
    // The sizes must agree before the loop, because it reads expected[i] for every line got. On a
    // mismatch the whole dump is printed, which shows the missing or additional row that line
    // numbers alone would not.
    ASSERT_EQ(got.size(), expected.size()) << got.join(u'\n').toStdString();
    // Lines are compared one at a time, so a changed amount is reported with its own line number,
    // counted from 1 in the expected text, and the remaining lines are still checked.
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

// A member's accounts read once: an account with a name takes deductions, any row takes the milk, the
// first row's name is posted (trimmed), and a code of 0 or one without a row is no account.
TEST_F(BillRunRowsTest, TheMembersAccountsReadOnceAnswerPerCode)
{
    // The member isn't const, since one of his account codes is replaced further down. Adding him
    // also creates the named account rows that the updates below blank out.
    BillMember m = addMember(7, QStringLiteral("saKU"));
    db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Name = '  ' WHERE Ac_Code = ?"), {m.khadyaSaleAccount});
    // A missing name and one of spaces are both tried, since SQL treats them differently: a NULL
    // fails each ordinary comparison, while spaces pass a plain test against an empty text. Both
    // must end as an account that takes no deductions.
    db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Name = NULL WHERE Ac_Code = ?"), {m.advanceAccount});
    // A second row of the deposit account's code: the first row's name still stands.
    db().execute(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name) VALUES (1, ?, 'dusra')"),
                 {m.thevAccount});
    // A second row with a name makes the nameless milk-sale account one that takes deductions.
    db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Name = '' WHERE Ac_Code = ?"), {m.dudhSaleAccount});
    // Its first row has an empty name and this second one a usable name. The two questions then
    // get different answers: the account takes deductions because one of its rows is named, but
    // the name to post is that of the first row and so stays empty.
    db().execute(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name) VALUES (1, ?, ' tisra ')"),
                 {m.dudhSaleAccount});
    // Sorting by rowid gives the row made along with the member, not the one named 'dusra' that
    // was added later. The name is read from the table so the test doesn't repeat how account
    // names are put together.
    const QString thevName =
        value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid"), {m.thevAccount})
            .toString();
    // The code must be replaced before the accounts are built from the member. This way 9999 is
    // one of the codes the member names, and the answer for it comes from a row that isn't there.
    m.dudhPurchaseAccount = 9999;
    const BillAccounts accounts(db(), m);
    const struct {
        // exists tells whether deductions may go to the account and needs a name on some row;
        // rowExists needs just a row. The feed and advance accounts separate the two: the row is
        // there, but it has no usable name.
        qint64 code;
        bool exists, rowExists;
        QString name;
    } cases[] = {
        {m.thevAccount, true, true, thevName},
        {m.khadyaSaleAccount, false, true, QString()},
        {m.advanceAccount, false, true, QString()},
        {m.dudhSaleAccount, true, true, QString()},
        {9999, false, false, QString()},
        {0, false, false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(accounts.exists(c.code), c.exists);
        EXPECT_EQ(accounts.rowExists(c.code), c.rowExists);
        // Qt treats a null and an empty QString as equal, so this check accepts either for an
        // account without a name.
        EXPECT_EQ(accounts.name(c.code), c.name);
    }
}

// The statements the connection starts while action runs, each run of each statement counted.
long long statementsStarted(Database& db, const std::function<void()>& action)
{
    // The variant is kept in a local because the next line reads the pointer from inside it; a
    // temporary would be gone by then.
    const QVariant h = db.handle().driver()->handle();
    // The variant holds a sqlite3 pointer, so constData points to that pointer and one dereference
    // gives the connection. This holds only for Qt's SQLite driver; another driver would put a
    // different type there.
    sqlite3* c = *static_cast<sqlite3* const*>(h.constData());
    long long n = 0;
    // SQLite calls back as a statement starts to run, so a prepared statement that is run five
    // times counts five times. The lambda captures nothing, as it must turn into a plain C
    // function pointer; the counter reaches it through the context pointer passed last.
    sqlite3_trace_v2(
        c, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void*) {
            ++*static_cast<long long*>(count);
            return 0;
        },
        &n);
    action();
    // An empty mask and a null callback end the tracing. This has to happen before the return,
    // because the callback writes to n, which lives only as long as this call.
    sqlite3_trace_v2(c, 0, nullptr, nullptr);
    return n;
}

// A member of the run reads his accounts and over-rates once and numbers his postings by counting, so
// the statements a member costs stay few. Counted as the difference between a run of eight members and
// one of four, which takes away what a run does once.
TEST_F(BillRunRowsTest, AMemberOfTheRunCostsFewStatements)
{
    // All twelve members get the same settings, pourings, over-rates and vouchers. That equality
    // is what makes the two runs comparable: apart from the number of members, both have the same
    // work to do.
    for (qint64 no = 1; no <= 12; ++no) {
        const BillMember m = addMember(no, QStringLiteral("saBaasad %1").arg(no));
        settings(no,
                 QStringLiteral("CowThev = ?, Uchal1Installment = ?, Uchal2Installment = ?, Uchal3Installment = ?, "
                                "Uchal4Installment = ?"),
                 {5, 2, 20, 30, 10});
        // Six mornings of 10 litres come to 1800, well above the sums owed below, so milk money
        // doesn't run out before the deductions are made. The fats go from 4.0 to 4.5, so the
        // over-rates are looked up for several values and not for one.
        for (int i = 0; i < 6; ++i)
            addPouring(no, from.addDays(i), collection::Morning, int(no), collection::Cow, 10, 4.0 + 0.1 * i, 30, 300);
        db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES "
                                    "(?, 4.0, 0.2, 0), (?, 4.2, 0.3, 0), (?, 4.4, 0.4, 0)"),
                     {no, no, no});
        // This debt is from before the period, while the advance and the milk sale below fall
        // within it. Each member thus has opening balances and movements to read and several
        // deductions to post, which keeps the measured cost close to that of a full bill.
        voucher(from.addDays(-3), m.khadyaSaleAccount, 1, 100);
        voucher(from.addDays(2), m.advanceAccount, 1, 200);
        voucher(from.addDays(4), m.dudhSaleAccount, 1, 50);
    }
    // The ranges 1 to 4 and 5 to 12 don't overlap, so the second run meets members without a bill,
    // as the first did. The check on the number billed guards the measurement: a run that refused
    // or skipped members would look cheap.
    const long long four = statementsStarted(
        db(), [&] { EXPECT_EQ(runBills(db(), 1, from, to, 1, 4, RunKind::WithPostings, {}).billed.size(), 4); });
    const long long eight = statementsStarted(
        db(), [&] { EXPECT_EQ(runBills(db(), 1, from, to, 5, 12, RunKind::WithPostings, {}).billed.size(), 8); });
    // His reads (member, two bill checks, accounts, settings, pourings with their over-rates, last bill, three
    // balances), the save (number, three rows, one journal number and an insert per posting) and one
    // update per account moved, inside his one transaction.
    const long long perMember = (eight - four) / 4;
    // If a run costs F once and m for each member, the difference is (F + 8m) - (F + 4m) = 4m, and
    // a quarter of it is m. The whole-number division drops a remainder. The limit is a ceiling,
    // not an exact count, so a change may save statements freely, but a new query for each pouring
    // or posting would soon exceed it.
    EXPECT_LE(perMember, 35) << perMember << " statements a member";
}

} // namespace
} // namespace kovrel::test
