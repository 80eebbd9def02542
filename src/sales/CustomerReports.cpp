/*
 * Prepares and runs the customer sales reports, choosing everything by the report's title. One
 * list gives a title its input captions and report file, and a second gives its dates, table and
 * row selection; runCustomerReport needs both and refuses a title that lacks either. It checks the
 * typed input first, then writes the report's supporting tables, works out opening balances and
 * reads the rows inside one transaction. After the commit it packs the rows as text cells with
 * their headings, so one result shape serves all the tables.
 */
#include "billing/ReportLists.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "sales/PackSales.h"

#include <QSqlRecord>

namespace kovrel::sales {

namespace n = numbers;

namespace {

// Says what happens to the stored report dates: Period writes both, OneDate writes the from date
// as both ends, FromOnly leaves the end null, Emptied clears them and Untouched leaves what is
// there. Period is also the one value that makes a valid to date compulsory.
enum class Dates { Period, OneDate, Emptied, Untouched, FromOnly };
// Selects both the table and the set of printed columns, through tableOf and columnsOf; a new
// value needs a case in each.
enum class Source { MilkSales, PackSales, TankerLedger, PouchLedger, Bookings };

// How a title's report is prepared: its dates, the table it prints and the selection of its rows.
struct Plan {
    // The key of the plan, which must equal the title in customerReportKinds letter for letter.
    const char* title;
    Dates dates;
    Source source;
    bool byCustomer; // the selection takes the customer's number
    const char* dateColumn;
    // Independent of dates, with one rule: a plan that sets this must use Dates::Period, because
    // only then is the to date checked before it is bound.
    bool period;      // rows of the period, else of the one (from) date
    bool salesNoZero; // rows numbered 0 go before it runs
};

// The last two flags are period and salesNoZero. "Tanker Sale Bill Report", for example, asks for
// and stores both dates but selects the rows of the from date alone, while "Party Wise Crate
// Ledger" selects the whole period and first drops the rows numbered 0.
const Plan kPlans[] = {
    {"Tanker Sale Bill Report", Dates::Period, Source::MilkSales, true, "SalesDate", false, false},
    {"Sales Entry Difference Report (Tanker)", Dates::Period, Source::MilkSales, true, "SalesDate", true, false},
    {"Daily Packing Sales Report", Dates::OneDate, Source::PackSales, false, "SalesDate", false, false},
    {"Packing Milk Sales Details", Dates::Period, Source::PackSales, false, "SalesDate", true, false},
    {"Personal Sales Report (Packing)", Dates::Period, Source::PackSales, true, "SalesDate", true, false},
    {"Tanker Sale Bill Report Register", Dates::Period, Source::TankerLedger, false, "BillDate", true, false},
    {"Tanker Sale Party Ledger", Dates::Period, Source::TankerLedger, true, "ReceiptDate", true, false},
    {"Pouch Sale Party Ledger", Dates::Period, Source::PouchLedger, true, "ReceiptDate", true, false},
    {"Pouch Sale Bill Report", Dates::Emptied, Source::PackSales, true, "SalesDate", false, false},
    {"Pouch Sale Register", Dates::Period, Source::PouchLedger, false, "BillDate", true, false},
    {"Party Wise Crate Ledger", Dates::Period, Source::PackSales, true, "SalesDate", true, true},
    {"Daily Pouch Crosstab Report", Dates::Untouched, Source::PackSales, false, "SalesDate", false, true},
    {"Daily Pouch Crosstab Report with Crates", Dates::Untouched, Source::PackSales, false, "SalesDate", false, true},
    {"Crate Register", Dates::FromOnly, Source::PackSales, false, "SalesDate", false, false},
    {"Customer Account Statement", Dates::Period, Source::Bookings, true, "BookingDate", true, false},
};

// The result is pasted into SQL text, where a table name cannot be bound, so it must stay a fixed
// literal and never come from typed input.
QString tableOf(Source s)
{
    switch (s) {
    case Source::MilkSales:
        return QStringLiteral("MilkSales");
    case Source::PackSales:
        return QStringLiteral("PackSalesTable");
    case Source::TankerLedger:
        return QStringLiteral("MilkSaleDrCrTable");
    case Source::PouchLedger:
        return QStringLiteral("PouchSaleDrCrTable");
    case Source::Bookings:
        return QStringLiteral("PackSalesBooking");
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

// The columns each table's report prints, with their headings.
QString columnsOf(Source s, QStringList* headings)
{
    // Each case must list as many headings as columns, in the same order, because the cells are
    // matched to headings by position. Date columns must come first: the row loop turns the
    // leading cells into date text by counting them.
    switch (s) {
    case Source::MilkSales:
        *headings = {QStringLiteral("Date"),      QStringLiteral("Shift"),      QStringLiteral("No."),
                     QStringLiteral("Litres"),    QStringLiteral("Fat"),        QStringLiteral("Rate"),
                     QStringLiteral("Amount"),    QStringLiteral("Our litres"), QStringLiteral("Our fat"),
                     QStringLiteral("Our amount")};
        return QStringLiteral("SalesDate, SalesTime, SalesNo, Liters, Fat, Rate, Amount, OurLiters, OurFat, OurAmount");
    case Source::PackSales:
        *headings = {QStringLiteral("Date"), QStringLiteral("No."), QStringLiteral("Customer"),
                     QStringLiteral("Crates in"), QStringLiteral("Crates out")};
        return QStringLiteral("SalesDate, SalesNo, CustomerNo, CratesInward, CratesOutward");
    // Both ledgers have the same layout and begin with two dates, the receipt date and the bill
    // date.
    case Source::TankerLedger:
    case Source::PouchLedger:
        *headings = {QStringLiteral("Receipt date"), QStringLiteral("Bill date"), QStringLiteral("Customer"),
                     QStringLiteral("Debit"), QStringLiteral("Credit")};
        return QStringLiteral("ReceiptDate, BillDate, CustomerNo, DrAmt, CrAmt");
    case Source::Bookings:
        *headings = {QStringLiteral("Date"),     QStringLiteral("Route"),        QStringLiteral("Bill"),
                     QStringLiteral("Received"), QStringLiteral("Crates given"), QStringLiteral("Crates back")};
        return QStringLiteral("BookingDate, Route, NetBill, RecdAmt, GivenCrate, RecdCrate");
    }
    return {};
}

// Compares the whole title, case included. The pointer leads into the constant table, so it stays
// valid; null means that the title has no plan.
const Plan* planOf(const QString& title)
{
    for (const Plan& p : kPlans)
        if (title == QLatin1String(p.title))
            return &p;
    return nullptr;
}

// A number written as the report formulas take it: no grouping, as many decimals as it needs.
QString plain(double v)
{
    return n::plainText(v);
}

} // namespace

const QList<CustomerReportKind>& customerReportKinds()
{
    // The list is built on the first call and kept, so the returned reference stays valid for
    // later callers.
    static const QList<CustomerReportKind> kinds = [] {
        const QString from = QStringLiteral("Date From");
        const QString tanker = QStringLiteral("Tanker Sale");
        const QString packing = QStringLiteral("Packing Sale");
        return QList<CustomerReportKind>{
            {QStringLiteral("Tanker Sale Bill Report"), from, true, true, true, tanker,
             QStringLiteral("PersonalTankerSaleReport.rpt")},
            {QStringLiteral("Sales Entry Difference Report (Tanker)"), from, true, true, true, tanker,
             QStringLiteral("PersonalTankerSaleFarakReport.rpt")},
            {QStringLiteral("Daily Packing Sales Report"),
             QStringLiteral("Date"),
             false,
             false,
             false,
             {},
             QStringLiteral("DailyPackingSales.rpt")},
            {QStringLiteral("Packing Milk Sales Details"),
             from,
             true,
             false,
             false,
             {},
             QStringLiteral("PeriodicalPackSalesReport.rpt")},
            {QStringLiteral("Personal Sales Report (Packing)"), from, true, true, true, QStringLiteral("sqaainak"),
             QStringLiteral("PersonalPackSaleReport.rpt")},
            {QStringLiteral("Tanker Sale Bill Report Register"), from, true, true, true, tanker,
             QStringLiteral("MilkSalesPostingPersonalReport.rpt")},
            {QStringLiteral("Tanker Sale Party Ledger"), from, true, true, true, tanker,
             QStringLiteral("CustomerLedger(Tanker).rpt")},
            {QStringLiteral("Pouch Sale Party Ledger"), from, true, true, true, packing,
             QStringLiteral("CustomerLedger(Pouch).rpt")},
            {QStringLiteral("Pouch Sale Bill Report"), QStringLiteral("Bill Date"), false, true, true, packing,
             QStringLiteral("PackingSaleChalannew.rpt")},
            {QStringLiteral("Pouch Sale Register"),
             from,
             true,
             false,
             false,
             {},
             QStringLiteral("PouchSalesPostingPersonalReport.rpt")},
            {QStringLiteral("Party Wise Crate Ledger"),
             from,
             true,
             true,
             false,
             {},
             QStringLiteral("CrateLedgerPartywise.rpt")},
            {QStringLiteral("Daily Pouch Crosstab Report"),
             QStringLiteral("Date"),
             false,
             false,
             false,
             {},
             QStringLiteral("DailyPackSaleCrosstabwithAmt.rpt")},
            {QStringLiteral("Daily Pouch Crosstab Report with Crates"),
             QStringLiteral("Date"),
             false,
             false,
             false,
             {},
             QStringLiteral("DailyPackSaleCrosstabwithCrates.rpt")},
            {QStringLiteral("Crate Register"), from, false, false, false, {}, QStringLiteral("CrateRegister.rpt")},
            {QStringLiteral("Customer Account Statement"), from, true, true, true, packing,
             QStringLiteral("CustomerAccountStatement.rpt")},
            // Its inputs are asked, but it has no report.
            {QStringLiteral("Personal Sales Report (Tanker)"), from, true, true, true, tanker, {}},
        };
    }();
    return kinds;
}

// A title that is not listed still gets a usable kind, with its own title and the "Date From"
// caption, so a caller need not handle a missing entry. Running it is refused later, because
// planOf finds no plan for it.
CustomerReportKind customerReportKind(const QString& title)
{
    for (const CustomerReportKind& k : customerReportKinds())
        if (k.title == title)
            return k;
    CustomerReportKind other;
    other.title = title;
    other.dateLabel = QStringLiteral("Date From");
    return other;
}

CustomerReportRun runCustomerReport(Database& db, int companyId, const QString& title, const QString& fromText,
                                    const QString& toText, const QString& customerText, const QString& customerName)
{
    CustomerReportRun run;
    const CustomerReportKind kind = customerReportKind(title);
    const Plan* plan = planOf(title);
    // The null test has to come before the first use of plan. "Personal Sales Report (Tanker)"
    // ends here: it is listed for its inputs but has neither a plan nor a report file.
    if (!plan || kind.reportFile.isEmpty()) {
        run.refusal = QStringLiteral("There is no report for this title; nothing was printed.");
        return run;
    }
    const QDate from = dates::parseDateText(fromText);
    const QDate to = dates::parseDateText(toText);
    // The from date is required even where the stored report dates are cleared or left alone,
    // because the row selection binds it. A bad to date matters only to the Period plans; the
    // others ignore it.
    if (!from.isValid() || (plan->dates == Dates::Period && !to.isValid())) {
        run.refusal = QStringLiteral("Type a valid date (dd/MM/yyyy); nothing was printed.");
        return run;
    }
    // Equal dates pass and give a period of one day.
    if (plan->dates == Dates::Period && to < from) {
        run.refusal = QStringLiteral("The to date lies before the from date; nothing was printed.");
        return run;
    }
    // The number is read for each title, but only a plan that selects by customer refuses when it
    // cannot be read. Elsewhere it falls back to 0, and no query uses it there, since each block
    // below that binds it belongs to a by-customer title.
    const std::optional<qint64> customer = n::code(customerText);
    if (plan->byCustomer && !customer) {
        run.refusal = QStringLiteral("Type the customer's number; nothing was printed.");
        return run;
    }
    const qint64 no = customer.value_or(0);
    const QString table = tableOf(plan->source);

    // Covers the supporting writes, the sums and the final read, so the rows are read in the same
    // state that the preparation left.
    Transaction t(db);
    // The pouch ledger's opening starts from the customer's own opening; without such a customer it stops.
    double base = 0;
    // The opening is looked up by name, while the ledger rows are selected by number, so the
    // caller must pass the name and number of the same customer. The refusal below comes before
    // this run has written anything.
    if (title == QLatin1String("Pouch Sale Party Ledger")) {
        const auto c = db.values(QStringLiteral("SELECT COALESCE(OpBalRs, 0) FROM CustomersMaster WHERE "
                                                "trim(CustomerName) = ? AND CustomerType = ? ORDER BY rowid LIMIT 1"),
                                 {customerName.trimmed(), QStringLiteral("Packing Sale")});
        if (!c) {
            run.refusal = QStringLiteral("No packing-sale customer has that name; nothing was printed.");
            return run;
        }
        base = (*c)[0].toDouble();
    }
    if (title == QLatin1String("Customer Account Statement")) {
        // The customer's opening row: money owed and crates held before the from date, over every company.
        const auto c =
            db.values(QStringLiteral("SELECT COALESCE(OpBalRs, 0), COALESCE(OpCrates, 0) FROM CustomersMaster "
                                     "WHERE CustomerNo = ? ORDER BY rowid LIMIT 1"),
                      {no});
        // Sums without grouping give exactly one row even when nothing matches, and COALESCE turns
        // empty sums into 0, so the result is used without a test. The customer's own row may be
        // missing and is tested.
        const auto s = db.values(QStringLiteral("SELECT COALESCE(SUM(NetBill), 0), COALESCE(SUM(RecdAmt), 0), "
                                                "COALESCE(SUM(RecdCrate), 0), COALESCE(SUM(GivenCrate), 0) FROM "
                                                "PackSalesBooking WHERE CustomerNo = ? AND BookingDate < ?"),
                                 {no, from});
        RemainingRow r;
        r.companyId = companyId;
        r.code = no;
        r.name = QStringLiteral("ABCD");
        // Crates still held are the opening crates, less those brought back, plus those given.
        // With 10 at opening, 35 back and 40 given, the result is 10 - 35 + 40 = 15.
        r.first = (c ? (*c)[1].toDouble() : 0) - (*s)[2].toDouble() + (*s)[3].toDouble();
        r.charged = (*s)[0].toDouble();
        r.returned = (*s)[1].toDouble();
        // Money owed is the opening, plus the bills, less the receipts: 500 + 2000 - 1800 = 700.
        // charged and returned must be set before this line.
        r.balance = (c ? (*c)[0].toDouble() : 0) + r.charged - r.returned;
        r.bookingDate = fromText;
        writeRemaining(db, {r});
        run.formulas << QStringLiteral("OpeningBalance=%1").arg(plain(r.balance))
                     << QStringLiteral("OpeningCrates=%1").arg(plain(r.first));
    }
    // This sets only the stored report dates. The rows returned by this run are chosen further
    // down from the plan's period flag and the parsed dates.
    switch (plan->dates) {
    case Dates::Period:
        billing::writeReportDates(db, companyId, from, to);
        break;
    case Dates::OneDate:
        billing::writeReportDates(db, companyId, from, from);
        break;
    case Dates::FromOnly:
        billing::writeReportDates(db, companyId, from, QDate());
        break;
    case Dates::Emptied:
        billing::clearReportDates(db);
        break;
    case Dates::Untouched:
        break;
    }
    // This must come before the final read, or rows numbered 0 would show in the crosstabs and the
    // crate ledger. It is not limited to one company, and the commit makes it permanent.
    if (plan->salesNoZero)
        db.execute(QStringLiteral("DELETE FROM PackSalesTable WHERE SalesNo = 0"));
    // The table name is one of five fixed names; values are bound.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE CompanyId = ?").arg(table), {kScratchCompany});

    if (title == QLatin1String("Tanker Sale Party Ledger") || title == QLatin1String("Pouch Sale Party Ledger")) {
        // Sums the entries strictly before the from date, because those of the from date itself
        // appear among the printed rows.
        const auto s = db.values(QStringLiteral("SELECT SUM(DrAmt), SUM(CrAmt) FROM %1 WHERE CustomerNo = ? AND "
                                                "ReceiptDate < ?")
                                     .arg(table),
                                 {no, from});
        // SUM gives NULL when there are no earlier entries. Both sums must be present for them to
        // count; otherwise the opening is base alone.
        const bool some = !(*s)[0].isNull() && !(*s)[1].isNull();
        // For the pouch ledger, a base of 200 with earlier debits of 1500 and credits of 1200
        // gives 500. For the tanker ledger base is still 0, so only the earlier entries count.
        const double opening = some ? base + (*s)[0].toDouble() - (*s)[1].toDouble() : base;
        run.formulas << (plan->source == Source::TankerLedger ? QStringLiteral("OpeningBalance=")
                                                              : QStringLiteral("OpeningBalance =")) +
                            plain(opening);
    }
    // This balance goes by bill date and includes the from date itself, unlike the ledger openings
    // above, which go by receipt date and stop the day before. With no entries it is formatted
    // from 0.
    if (title == QLatin1String("Pouch Sale Bill Report")) {
        const auto s = db.values(QStringLiteral("SELECT COALESCE(SUM(DrAmt), 0), COALESCE(SUM(CrAmt), 0) FROM "
                                                "PouchSaleDrCrTable WHERE CustomerNo = ? AND BillDate <= ?"),
                                 {no, from});
        const QString balance = n::format((*s)[0].toDouble() - (*s)[1].toDouble(), 2);
        run.formulas << QStringLiteral("OpBal =") + balance << QStringLiteral("ClsBal =") + balance;
    }

    // The selection: the customer where the formula names one, and the date or the period.
    QString where;
    // Values are bound by position, so each condition added to where must add its values here in
    // the same order. run.filter collects the same conditions as readable text and takes no part
    // in the query.
    QVariantList params;
    if (plan->byCustomer) {
        where = QStringLiteral("CustomerNo = ? AND ");
        params << no;
        run.filter << QStringLiteral("CustomerNo = %1").arg(no);
    }
    const QString column = QString::fromLatin1(plan->dateColumn);
    // BETWEEN includes both ends, so sales on the to date are printed.
    if (plan->period) {
        where += QStringLiteral("%1 BETWEEN ? AND ?").arg(column);
        params << from << to;
        run.filter << QStringLiteral("%1 in %2 to %3").arg(column, dates::dateText(from), dates::dateText(to));
    } else {
        where += QStringLiteral("%1 = ?").arg(column);
        params << from;
        run.filter << QStringLiteral("%1 = %2").arg(column, dates::dateText(from));
    }
    QStringList headings;
    // Fills headings as well as returning the columns, so it must run before the headings are
    // handed to the data.
    const QString columns = columnsOf(plan->source, &headings);
    const auto records = db.records(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, rowid").arg(columns, table, where, column), params);
    // The rows have been fetched by now; what follows only reshapes them and needs no database.
    t.commit();

    // Only a committed run gets here; each refusal has already returned with its message.
    run.ran = true;
    run.reportFile = kind.reportFile;
    ReportData& d = run.data;
    d.setParameter(ReportData::Title, title);
    // The caption repeats the dates as they were typed, not as they were parsed. A plan that
    // selects one date shows only the from text.
    d.setParameter(ReportData::Period, plan->period ? QStringLiteral("%1 to %2").arg(fromText, toText) : fromText);
    d.setParameter(QStringLiteral("formulas"), run.formulas);
    d.setParameter(QStringLiteral("headings"), headings);
    QList<QVariantMap> rows;
    // The number of leading cells holding ISO dates, which depends on the column order in
    // columnsOf. Ledger rows begin with two dates and the others with one; the remaining cells
    // keep the database's text.
    const int dateCells = plan->source == Source::TankerLedger || plan->source == Source::PouchLedger ? 2 : 1;
    for (const QSqlRecord& r : records) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells << (i < dateCells ? dates::dateText(dates::fromIsoDate(r.value(i).toString()))
                                    : r.value(i).toString());
        // Each row carries a single list of cells, in the order of the headings parameter.
        rows.append({{QStringLiteral("cells"), cells}});
    }
    d.setRows(ReportData::DefaultRows, rows);
    return run;
}

} // namespace kovrel::sales
