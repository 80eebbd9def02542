/*
 * Runs the advances code's queries and saves on a small database and fails if a data table is read
 * in full without being allowed. The fixture stores a member and a posted payment, then hotPaths()
 * pairs names with callables that exercise one piece of work apiece. Some paths also name tables
 * that may be read whole. The test hands the list to fullScansOf() and expects nothing back. What
 * the calls return is used only to feed later calls, so a wrong result would not show here.
 */
#include "AdvancesFixture.h"

#include "advances/DeductionSheets.h"
#include "advances/MemberVoucher.h"
#include "advances/OlderVouchers.h"
#include "advances/RefundRun.h"
#include "advances/VoucherPickList.h"
#include "advances/VoucherPrint.h"
#include "feed/FeedStock.h"
#include "support/QueryPlan.h"

namespace kovrel::test {

namespace {

using namespace membervouchers;

// The member vouchers' statements find their rows through an index; the refund run reads the
// company's members whole by design.
class AdvancesQueryPlanTest : public AdvancesTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the member and the posting are written through the
        // fixture it prepares.
        AdvancesTest::SetUp();
        member(1, QStringLiteral("gaNaoSa"), 300);
        // Date and voucher type are the ones the day list path asks for.
        post(QDate(2026, 12, 19), 1, 201, 1, 100, vouchertype::kPayment);
    }
    QList<HotPath> hotPaths()
    {
        // The callables run after this method has returned, so what payment refers to must outlive
        // the call. A plain local captured by reference here would be gone by then.
        const MemberVoucherSetup& payment = MemberVoucherSetup::of(MemberVoucherScreen::AdvancePayment);
        return {
            {"member by number and by name",
             [this] {
                 memberByNumber(db(), 1, 1);
                 memberByName(db(), 1, QStringLiteral("gaNaoSa"));
                 accountByTrimmedName(db(), QStringLiteral("x"));
             }},
            {"day list, total and next number",
             [&] {
                 // The list holds a statement with its parameters: records() runs it as it stands,
                 // and dayTotal() takes the same list for the total.
                 const auto list = dayList(payment, vouchertype::kPayment, QDate(2026, 12, 19), 1);
                 db().records(list.sql, list.params);
                 quickvoucher::dayTotal(db(), list);
                 Journal::nextNumber(db(), QDate(2026, 12, 19));
             }},
            {"a save's checks",
             [&] {
                 // The values are filled by position, so a field added to or moved within Entry
                 // shifts what they mean here.
                 Entry e{QStringLiteral("2"),
                         QDate(2026, 12, 19),
                         vouchertype::kPayment,
                         QStringLiteral("201"),
                         {},
                         QStringLiteral("1"),
                         QStringLiteral("x"),
                         QStringLiteral("5"),
                         {},
                         {},
                         {}};
                 e.drName = QStringLiteral("x");
                 JournalRow row;
                 // The entry's date, 19/12/2026, lies inside the year 01/04/2026 to 31/03/2027
                 // passed here. The outcome is ignored, and memberNoOf() works on row however the
                 // check leaves it.
                 checkSave(db(), e, {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")}, &row);
                 memberNoOf(db(), payment, row);
             }},
            {"an older advance voucher stored, found, printed, changed and deleted",
             [this] {
                 const QDate day(2026, 12, 19);
                 advances::WorkingLines lines;
                 lines.put(advances::kAdvanceMark, 10);
                 // The number is taken once, before the save, and reused by the load, print,
                 // change and delete, so they address the voucher just stored.
                 const int n = advances::nextVoucherNo(db(), 1, day);
                 advances::SaveAdvanceGiven(db(), 1, {day, n, 1, QStringLiteral("gaNaoSa"), 0, lines});
                 advances::memberNameOf(db(), 1, 1);
                 advances::memberNoOf(db(), 1, QStringLiteral("gaNaoSa"));
                 advances::isAdvanceType(db(), advances::kAdvanceMark);
                 // The load must follow the save and come before the delete, since the change
                 // below dereferences what it found.
                 const auto v = advances::LoadAdvanceGiven(db(), 1, day, n);
                 advances::PrintPaymentVoucher(db(), 1, day, n, QStringLiteral("x"), {});
                 advances::ModifyAdvanceGiven(db(), 1, *v);
                 advances::DeleteAdvanceGiven(db(), 1, day, n);
             },
             // The advance types are a handful of delivered rows; the print copy holds the one voucher printed.
             {QStringLiteral("UchalTypes"), QStringLiteral("TransactionsMasterTemp")}},
            // The pick list shows every advance voucher of the company.
            {"the voucher pick list",
             [this] { advances::LoadVoucherList(db(), 1); },
             {QStringLiteral("TransactionsMaster")}},
            {"refund to all",
             [this] {
                 refunds::Setup s;
                 s.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
                 s.date = QDate(2026, 12, 19);
                 s.typeWord = vouchertype::kPayment;
                 // plan() works out the refunds for company 1 and run() takes that plan with the
                 // setup, so the statements of both steps are covered.
                 refunds::run(db(), refunds::plan(db(), 1), s);
             },
             {QStringLiteral("MembersMaster"), QStringLiteral("AccountMaster")}},
            {"a deduction sheet's save, load and delete",
             [this] {
                 // The stock update is registered before the save so that the feed stock's
                 // statements belong to the path as well.
                 advances::registerFeedStock([](Database& d, const QString& item) { UpdateFeedClosingStock(d, item); });
                 advances::DeductionSheet s;
                 s.date = QDate(2026, 12, 19);
                 s.memberNo = 1;
                 s.feedItem = QStringLiteral("paoMD");
                 // The number given by the save is what the load and the delete look for.
                 const int n = advances::saveSheet(db(), 1, s).sheetNo;
                 advances::loadSheet(db(), 1, n);
                 advances::deleteSheet(db(), 1, n);
                 // An empty function takes the registration back, so it does not carry over into
                 // code that runs later.
                 advances::registerFeedStock({});
             },
             // The feed stock finds its item by the name with blanks around it removed; the item list is short.
             {QStringLiteral("KhadyaMaster")}},
        };
    }
};

TEST_F(AdvancesQueryPlanTest, HotStatementsReadNoDataTableInFull)
{
    // An empty list is a pass; otherwise the entries are joined one to a line as the failure
    // message.
    const QStringList scans = fullScansOf(db(), hotPaths());
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace

} // namespace kovrel::test
