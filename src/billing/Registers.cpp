/*
 * Fills the working tables behind the bill, head, balance, dues, advance and statistics registers
 * and turns them into ReportData for printing. The text of a report type is first mapped to a
 * RegisterKind; a prepare or fill function then sets up working tables, and a data function
 * gathers rows, totals and parameters. Some data functions read only what a fill left in the
 * database, so that fill must run first, and the next fill replaces its rows. Others take the
 * range again and query the bills, collections or account entries directly. Account number 0
 * stands throughout for an account the member does not have.
 */
#include "billing/Registers.h"

#include "billing/BillPrinting.h"
#include "billing/ReportLists.h"
#include "accounts/AccountBalances.h"
#include "collection/WorkingCopies.h"
#include "members/MemberStatement.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <cmath>

namespace kovrel::billing {

namespace {

// Amounts leave this code as text with two decimals; code that adds them up again has to read them
// back through numbers::val.
QString money(double v)
{
    return numbers::format(v, 2);
}

// The same two decimals as money, but the row loops pick between the two by column, so litres can
// get another format here without touching amounts.
QString liters(double v)
{
    return numbers::format(v, 2);
}

QString shownDate(const QVariant& stored)
{
    return dates::dateText(dates::fromIsoDate(stored.toString()));
}

// The period goes out twice, as two separate dates and as one joined text, so a layout can use
// either form.
void setPeriod(ReportData& d, const QDate& from, const QDate& to)
{
    d.setParameter(QStringLiteral("fromDate"), dates::dateText(from));
    d.setParameter(QStringLiteral("toDate"), dates::dateText(to));
    d.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
}

// Sums of the named keys of the rows, written as money.
void addTotals(ReportData& d, const QList<QVariantMap>& rows, const QHash<QString, double>& sums)
{
    // The sums arrive as raw doubles and are rounded only here, so a total can differ by a paisa
    // from the printed rows: three values of 0.004 each print as 0.00 but total 0.01.
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        d.setTotal(it.key(), money(it.value()));
    // Set after the sums, so a sum that used the key "count" would be overwritten. The rows are
    // passed only for their number.
    d.setTotal(QStringLiteral("count"), QString::number(rows.size()));
}

// GetMemberInfo reads these columns by position, so their order is fixed. When a number is stored
// twice, the row with the lowest rowid wins.
const QString kSelectMember = QStringLiteral(
    "SELECT MemberName, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo, AccDudhPurchaseNo, AccThevNo FROM MembersMaster "
    "WHERE MemberNo = ? ORDER BY rowid LIMIT 1");

// A NULL account becomes 0, the value the head register and the personal advance statement test
// for before they look for entries.
qint64 link(const QVariant& v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

// Tests run from single types to groups, and the first match decides. The groups ask
// headRegisterOf and balanceStatementOf, so a type added there gets its kind here without a
// change.
RegisterKind registerKindOf(const QString& t)
{
    using namespace regtype;
    if (t == kBillRegister)
        return RegisterKind::BillRegister;
    if (t == kBillSummary)
        return RegisterKind::BillSummary;
    if (t == kStatistics)
        return RegisterKind::Statistics;
    if (headRegisterOf(t))
        return RegisterKind::HeadRegister;
    if (t == kPersonalAdvance)
        return RegisterKind::PersonalAdvance;
    if (balanceStatementOf(t))
        return RegisterKind::BalanceStatement;
    if (t == kDuesList)
        return RegisterKind::DuesList;
    // Whatever matched nothing above, an empty text included, is taken as a register of the older
    // payment tables.
    return RegisterKind::PreviousModel;
}

// True for the four kinds listed; the personal advance, the balance statements, the dues list and
// the previous model give false, although some of them also use both dates of a range.
bool isPeriodType(const QString& t)
{
    const RegisterKind k = registerKindOf(t);
    return k == RegisterKind::BillRegister || k == RegisterKind::BillSummary || k == RegisterKind::Statistics ||
           k == RegisterKind::HeadRegister;
}

// An unknown number is no error: the struct comes back as constructed, and found is what tells the
// caller. The account fields follow the column order of kSelectMember.
MemberAccountLinks GetMemberInfo(Database& db, qint64 memberNo)
{
    MemberAccountLinks m;
    const auto row = db.values(kSelectMember, {memberNo});
    if (!row)
        return m;
    m.found = true;
    m.name = row->at(0).toString();
    m.advance = link(row->at(1));
    m.khadyaSale = link(row->at(2));
    m.dudhSale = link(row->at(3));
    m.dudhPurchase = link(row->at(4));
    m.thev = link(row->at(5));
    return m;
}

// ---- Bill register

QString billRegisterReport(const QString& formatText, bool duesList)
{
    // The dues list has a layout of its own, so it is decided before the format text is looked at.
    if (duesList)
        return QStringLiteral("AllYeneYadi.rpt");
    if (formatText == QLatin1String("namaunaa 2"))
        return QStringLiteral("DudhBillRegisterReportCowOnly.rpt");
    if (formatText == QLatin1String("namaunaa 3"))
        return QStringLiteral("DudhBillRegisterCenterwise.rpt");
    // The format texts are compared exactly, case and spacing included; an empty or unknown one
    // ends here with the standard layout.
    return QStringLiteral("DudhBillRegister.rpt");
}

// Writes no register rows: billRegisterData reads the stored bills itself. Dates and the removal
// of scratch bills share a transaction, so a failure between them leaves neither half done.
void prepareBillRegister(Database& db, const RegisterRange& r)
{
    Transaction t(db);
    writeReportDates(db, r.companyId, r.from, r.to);
    deleteScratchBills(db);
    t.commit();
}

// Builds three row sets from one query: all bills as the default rows, the bills with a balance as
// "dues", and the same bills nested by centre as "centres". The report layout decides which of
// them is printed.
ReportData billRegisterData(Database& db, const RegisterRange& r)
{
    ReportData d;
    setPeriod(d, r.from, r.to);
    // Names and centres are stored Marathi, printed or not.
    d.markMarathi(QStringLiteral("MemberName"));
    d.markMarathi(QStringLiteral("City"));
    // A bill must lie wholly inside the period. For 1 to 15 of a month, a bill from 1 to 10 is
    // taken and one from 11 to 20 is not. TranId orders several bills of one member.
    auto q = db.exec(
        QStringLiteral("SELECT MemberNo, MemberName, City, PaymentDate, CowLiters, BuffLiters, GrossLiters, CowAmount, "
                       "BuffAmount, GrossAmount, EkunJama, EkunNave, NetBill, PreviousBalance, CurrentBalance "
                       "FROM DudhBillTable WHERE CompanyId = ? AND FromDate >= ? AND ToDate <= ? AND MemberNo >= ? "
                       "AND MemberNo <= ? ORDER BY MemberNo, TranId"),
        {r.companyId, r.from, r.to, r.firstMember, r.lastMember});
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    // These keys must stay in the order of the SELECT from CowLiters on, and the three litre
    // columns must stay first, because the loop below goes by index alone.
    const QStringList amounts = {
        QStringLiteral("CowLiters"),       QStringLiteral("BuffLiters"),    QStringLiteral("GrossLiters"),
        QStringLiteral("CowAmount"),       QStringLiteral("BuffAmount"),    QStringLiteral("GrossAmount"),
        QStringLiteral("EkunJama"),        QStringLiteral("EkunNave"),      QStringLiteral("NetBill"),
        QStringLiteral("PreviousBalance"), QStringLiteral("CurrentBalance")};
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("City"), q.value(2).toString());
        row.insert(QStringLiteral("PaymentDate"), shownDate(q.value(3)));
        for (int i = 0; i < amounts.size(); ++i) {
            // The first four columns are number, name, centre and payment date, so index 0 reads
            // CowLiters from column 4 and index 10 reads CurrentBalance from column 14.
            const double v = q.value(4 + i).toDouble();
            row.insert(amounts[i], i < 3 ? liters(v) : money(v));
            // Adds the unrounded value, not the text just put in the row.
            sums[amounts[i]] += v;
        }
        rows.append(row);
    }
    // The dues list shows only what is left owing or owed.
    QList<QVariantMap> dues;
    // The balance is tested and added from its two-decimal text. A balance of 0.004 therefore
    // reads as 0.00 and is left out, and this total agrees with the printed lines. Signs are kept:
    // 50 and -20 give 30.
    double duesTotal = 0;
    for (const QVariantMap& row : rows)
        if (numbers::val(row.value(QStringLiteral("CurrentBalance")).toString()) != 0) {
            dues.append(row);
            duesTotal += numbers::val(row.value(QStringLiteral("CurrentBalance")).toString());
        }
    d.setRows(ReportData::DefaultRows, rows);
    d.setRows(QStringLiteral("dues"), dues);
    addTotals(d, rows, sums);
    d.setTotal(QStringLiteral("dues"), money(duesTotal));
    d.setTotal(QStringLiteral("duesCount"), QString::number(dues.size()));
    // The centre-wise format: the same rows grouped by centre.
    QList<QVariantMap> centres;
    // The map sorts the centres by name, while each centre's rows keep the member order of the
    // query. Bills with an empty City form a group of their own, which sorts first.
    QMap<QString, QList<QVariantMap>> byCentre;
    for (const QVariantMap& row : rows)
        byCentre[row.value(QStringLiteral("City")).toString()].append(row);
    for (auto it = byCentre.cbegin(); it != byCentre.cend(); ++it) {
        QVariantMap c;
        c.insert(QStringLiteral("City"), it.key());
        QVariantList members;
        double net = 0;
        double lit = 0;
        // A centre's sums are taken from the formatted texts, so they match what is printed under
        // it to the last decimal.
        for (const QVariantMap& m : it.value()) {
            members.append(m);
            net += numbers::val(m.value(QStringLiteral("NetBill")).toString());
            lit += numbers::val(m.value(QStringLiteral("GrossLiters")).toString());
        }
        // The member rows go in as a list nested in the centre's row, which makes each centre one
        // record with its own details.
        c.insert(QStringLiteral("members"), members);
        c.insert(QStringLiteral("NetBill"), money(net));
        c.insert(QStringLiteral("GrossLiters"), liters(lit));
        centres.append(c);
    }
    d.setRows(QStringLiteral("centres"), centres);
    return d;
}

QString missingMemberMessage(qint64 memberNo)
{
    return QString::number(memberNo) + QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka");
}

// Copies the bills of one period and adds a balance line for each member of the range who has
// none. Numbers without a member go to missing when the caller passes a list. The result is the
// accounts of the last member who got a balance line, or an empty struct when nobody did.
MemberAccountLinks fillCombinedBillRegister(Database& db, const RegisterRange& r, QList<qint64>* missing)
{
    MemberAccountLinks last;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM DudhBillTableTemp"));
    // SELECT * ties the two tables together: both need the same columns in the same order. The
    // period is matched by its exact first day, not by a date range as in billRegisterData.
    db.execute(QStringLiteral("INSERT INTO DudhBillTableTemp SELECT * FROM DudhBillTable WHERE CompanyId = ? AND "
                              "FromDate = ? AND MemberNo >= ? AND MemberNo <= ?"),
               {r.companyId, r.from, r.firstMember, r.lastMember});

    // The members of the range, the first row of each number, as the lookup by number finds it.
    struct Member {
        qint64 no;
        QString name;
        QString address;
        QString city;
        MemberAccountLinks links;
    };
    // One entry per number, in rising order. The loop below depends on both, as it moves through
    // the list with a single index and never goes back.
    QList<Member> members;
    {
        auto q = db.exec(
            QStringLiteral("SELECT MemberNo, MemberName, Address, City, AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
                           "AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster m WHERE MemberNo >= ? AND MemberNo <= ? "
                           "AND rowid = (SELECT MIN(rowid) FROM MembersMaster x WHERE x.MemberNo = m.MemberNo) "
                           "ORDER BY MemberNo"),
            {r.firstMember, r.lastMember});
        while (q.next()) {
            Member m;
            m.no = q.value(0).toLongLong();
            m.name = q.value(1).toString();
            m.address = q.value(2).toString();
            m.city = q.value(3).toString();
            m.links.found = true;
            m.links.name = m.name;
            m.links.thev = link(q.value(4));
            m.links.dudhPurchase = link(q.value(5));
            m.links.advance = link(q.value(6));
            m.links.khadyaSale = link(q.value(7));
            m.links.dudhSale = link(q.value(8));
            members.append(m);
        }
    }
    // Read from the fresh copy, so a member counts as billed only when he has a bill in this very
    // period.
    QSet<qint64> billed;
    {
        auto q = db.exec(QStringLiteral("SELECT DISTINCT MemberNo FROM DudhBillTableTemp"));
        while (q.next())
            billed.insert(q.value(0).toLongLong());
    }

    // TranId 0 marks a balance line, and combinedBillRegisterData recognises it by that. The
    // sixteen zeros cover CowLiters to MagilFarakNave; the placeholders after them start at
    // EkunNave.
    const QString kInsertRow = QStringLiteral(
        "INSERT INTO DudhBillTableTemp (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
        "Animal, "
        "CowLiters, BuffLiters, GrossLiters, CowAmount, BuffAmount, GrossAmount, CowCommission, BuffCommission, "
        "CowTransport, BuffTransport, GrossKharediAmount, MagilFarakJama, EkunJama, CowDeposit, BuffDeposit, "
        "MagilFarakNave, EkunNave, GrossBill, Discount, NetBill, PreviousBalance, CurrentBalance, Address, City, "
        "RsInWords) VALUES (?, ?, ?, ?, 0, ?, ?, 'No Reff.', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, ?, "
        "?, ?, ?, ?, ?, '...')");
    // Passes on the figure alone; the debit or credit nature that comes with it is not used here.
    auto balance = [&](qint64 code, const QDate& asOf, const QString& /*kind*/) {
        return AccountBalanceAsOf(db, code, asOf, std::nullopt).balance;
    };
    QList<memberstatement::PeriodBalances> balances;
    int next = 0;
    // Counts through the numbers rather than the members so that gaps can be reported. Without a
    // missing list the gaps are skipped: after member 12, with 40 next, n is set to 39 and the
    // loop step makes it 40.
    for (qint64 n = r.firstMember; n <= r.lastMember; ++n) {
        if (next < members.size() && members[next].no == n) {
            // The index moves on before the billed test. If it stayed behind on a billed member,
            // no later number would match again.
            const Member& m = members[next++];
            if (billed.contains(n))
                continue;
            // The letters stand for the cattle feed, advance, milk sale and deposit accounts; 1 is
            // the balance as of the first day of the period and 2 as of the last.
            const double k1 = balance(m.links.khadyaSale, r.from, QStringLiteral("KaV"));
            const double a1 = balance(m.links.advance, r.from, QStringLiteral("A^Dvhansa"));
            const double s1 = balance(m.links.dudhSale, r.from, QStringLiteral("Dudh Sale"));
            const double t1 = balance(m.links.thev, r.from, QStringLiteral("Thev"));
            const double k2 = balance(m.links.khadyaSale, r.to, QStringLiteral("KaV"));
            const double a2 = balance(m.links.advance, r.to, QStringLiteral("A^Dvhansa"));
            const double s2 = balance(m.links.dudhSale, r.to, QStringLiteral("Dudh Sale"));
            const double t2 = balance(m.links.thev, r.to, QStringLiteral("Thev"));
            // Here the order is deposit, feed, advance, sale, first for the start and then for the
            // end, with the member number last. It differs from the order the balances are read
            // in.
            balances.append({r.companyId, r.from, r.to, t1, k1, a1, s1, t2, k2, a2, s2, n});
            // On a balance line four bill columns carry other figures: EkunNave the change of the
            // deposit, GrossBill of the feed, Discount of the advance and NetBill of the milk
            // sale, without sign. A feed balance going from 300 to 120 gives 180. PreviousBalance
            // and CurrentBalance hold feed, advance and sale together, without the deposit.
            db.execute(kInsertRow,
                       {r.companyId, r.from, r.to, r.to, n, m.name, std::abs(t1 - t2), std::abs(k1 - k2),
                        std::abs(a1 - a2), std::abs(s1 - s2), k1 + a1 + s1, k2 + a2 + s2, m.address, m.city});
            last = m.links;
        } else if (n > 0 && missing) {
            missing->append(n);
        }
        // Jump over a long gap in the numbers when nobody wants to hear about it.
        if (!missing && next < members.size() && members[next].no > n + 1)
            n = members[next].no - 1;
        // Past the last member nothing is left to write, so the rest of a wide range is walked
        // only when the missing numbers are wanted.
        if (next >= members.size() && !missing)
            break;
    }
    // Stored before the commit, so the balances and the lines made from them are kept or lost
    // together.
    memberstatement::storePeriodBalances(db, balances);
    t.commit();
    return last;
}

// Takes no range: the rows and the period both come from tables, so it shows the last register
// that was filled.
ReportData combinedBillRegisterData(Database& db)
{
    ReportData d;
    const auto period = db.values(QStringLiteral("SELECT FromDate, ToDate FROM ReportDataTable LIMIT 1"));
    auto q =
        db.exec(QStringLiteral("SELECT MemberNo, MemberName, Animal, GrossLiters, GrossAmount, EkunJama, EkunNave, "
                               "GrossBill, Discount, NetBill, PreviousBalance, CurrentBalance, TranId, FromDate, "
                               "ToDate FROM DudhBillTableTemp ORDER BY MemberNo, TranId"));
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    const QStringList cols = {
        QStringLiteral("GrossLiters"), QStringLiteral("GrossAmount"),     QStringLiteral("EkunJama"),
        QStringLiteral("EkunNave"),    QStringLiteral("GrossBill"),       QStringLiteral("Discount"),
        QStringLiteral("NetBill"),     QStringLiteral("PreviousBalance"), QStringLiteral("CurrentBalance")};
    QDate from;
    QDate to;
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("Animal"), q.value(2).toString());
        // The mark is "1" or empty, so a layout can tell a balance line, whose columns mean
        // something else, from a real bill.
        row.insert(QStringLiteral("balanceRow"), q.value(12).toLongLong() == 0 ? QStringLiteral("1") : QString());
        for (int i = 0; i < cols.size(); ++i) {
            const double v = q.value(3 + i).toDouble();
            row.insert(cols[i], i == 0 ? liters(v) : money(v));
            sums[cols[i]] += v;
        }
        // The first row's dates are kept as a fallback for when ReportDataTable has no row.
        if (!from.isValid()) {
            from = dates::fromIsoDate(q.value(13).toString());
            to = dates::fromIsoDate(q.value(14).toString());
        }
        rows.append(row);
    }
    // The stored period replaces the one taken from the rows. With neither of them, both dates
    // stay invalid.
    if (period) {
        from = dates::fromIsoDate(period->at(0).toString());
        to = dates::fromIsoDate(period->at(1).toString());
    }
    setPeriod(d, from, to);
    d.setRows(ReportData::DefaultRows, rows);
    addTotals(d, rows, sums);
    return d;
}

// ---- Head registers

std::optional<HeadRegister> headRegisterOf(const QString& t)
{
    using namespace regtype;
    // The number in each entry is the head: 0 is the deposit, and 1 to 4 become the suffix of the
    // column names in headColumns and select the account in headAccount. Changing one means
    // changing all three places.
    if (t == kDeposit)
        return HeadRegister{t, 0, QStringLiteral("ThevRegisterNew.rpt")};
    if (t == kStationery)
        return HeadRegister{t, 1, QStringLiteral("Uchal1Register.rpt")};
    if (t == kCattleFeed)
        return HeadRegister{t, 2, QStringLiteral("Uchal2Register.rpt")};
    if (t == kAdvance)
        return HeadRegister{t, 3, QStringLiteral("Uchal3Register.rpt")};
    if (t == kMilkSale)
        return HeadRegister{t, 4, QStringLiteral("Uchal4Register.rpt")};
    return std::nullopt;
}

namespace {

// The column names of one head in DudhBillNaveTable, which are put into the SQL text of the fill
// and the data function.
struct HeadColumns {
    QString previous;
    QString added;
    QString deducted; // empty for the deposit
    QString current;
};

// Head 3 gives PreUchal3, UchalPlus3, UchalMinus3 and CurrUchal3. The deposit has names of its own
// and no deducted column, and the callers test for that empty name.
HeadColumns headColumns(int head)
{
    if (head == 0)
        return {QStringLiteral("PreDepoBal"), QStringLiteral("DepositPlus"), QString(), QStringLiteral("CurrDepoBal")};
    const QString k = QString::number(head);
    return {QStringLiteral("PreUchal") + k, QStringLiteral("UchalPlus") + k, QStringLiteral("UchalMinus") + k,
            QStringLiteral("CurrUchal") + k};
}

// The member account behind a head; 0 for the stationery head, which has none.
qint64 headAccount(const MemberAccountLinks& m, int head)
{
    switch (head) {
    case 0:
        return m.thev;
    case 2:
        return m.khadyaSale;
    case 3:
        return m.advance;
    case 4:
        return m.dudhSale;
    default:
        return 0;
    }
}

} // namespace

// Takes each member's latest bill up to the end of the range, carries its figures forward with the
// account entries made since, and drops what has nothing to show. The steps depend on this order,
// as each works on the rows the one before it left.
void fillHeadRegister(Database& db, const HeadRegister& reg, const RegisterRange& r, BillState state)
{
    const HeadColumns c = headColumns(reg.head);
    Transaction t(db);
    writeReportDates(db, r.companyId, r.from, r.to);
    db.execute(QStringLiteral("DELETE FROM DudhBillNaveTableTemp"));
    // There is no lower date limit, so a member without a bill in the period still appears with an
    // older one.
    db.execute(QStringLiteral("INSERT INTO DudhBillNaveTableTemp SELECT * FROM DudhBillNaveTable WHERE CompanyId = ? "
                              "AND MemberNo >= ? AND MemberNo <= ? AND PaymentDate <= ?"),
               {r.companyId, r.firstMember, r.lastMember, r.to});
    // Each member keeps the row of his latest bill up to the end.
    db.execute(QStringLiteral("DELETE FROM DudhBillNaveTableTemp WHERE TranId <> (SELECT MAX(x.TranId) FROM "
                              "DudhBillNaveTableTemp x WHERE x.MemberNo = DudhBillNaveTableTemp.MemberNo)"));

    // The stationery head has no member account, so its bill figures stay as they were stored.
    if (reg.head != 1) {
        // The rows are collected first and updated afterwards, so the SELECT is finished before
        // the same table is changed.
        struct Latest {
            qint64 member;
            QDate paid;
            qint64 tranId;
            double added;
            double current;
        };
        QList<Latest> latest;
        {
            // Column names come from the fixed head table above, never from outside.
            auto q =
                db.exec(QStringLiteral("SELECT MemberNo, PaymentDate, TranId, COALESCE(%1, 0), COALESCE(%2, 0) FROM "
                                       "DudhBillNaveTableTemp WHERE PaymentDate <> ? ORDER BY MemberNo")
                            .arg(c.added, c.current),
                        {r.from});
            while (q.next())
                latest.append({q.value(0).toLongLong(), dates::fromIsoDate(q.value(1).toString()),
                               q.value(2).toLongLong(), q.value(3).toDouble(), q.value(4).toDouble()});
        }
        const QString update = QStringLiteral("UPDATE DudhBillNaveTableTemp SET %1 = ?, %2 = ? WHERE CompanyId = ? AND "
                                              "TranId = ?")
                                   .arg(c.added, c.current);
        for (const Latest& l : latest) {
            const MemberAccountLinks m = GetMemberInfo(db, l.member);
            const qint64 code = headAccount(m, reg.head);
            // A bill whose member is gone, or who has no account for this head, keeps its stored
            // figures.
            if (!m.found || code == 0)
                continue;
            // Only what was booked after the bill, up to the end of the range, is added. With 100
            // added, a current balance of 500 and later movement of 50, the row becomes 150 and
            // 550; the previous and deducted figures do not change.
            const double x = AccountMovementAfter(db, code, l.paid, r.to).balance;
            db.execute(update, {l.added + x, l.current + x, r.companyId, l.tranId});
        }
    }

    // Tested after the carrying forward, so a bill of zeros stays if entries came later. COALESCE
    // makes NULL count as zero; a bare NULL comparison would keep the row.
    QString zero = QStringLiteral("COALESCE(%1, 0) = 0 AND COALESCE(%2, 0) = 0 AND COALESCE(%3, 0) = 0")
                       .arg(c.previous, c.added, c.current);
    if (!c.deducted.isEmpty())
        zero += QStringLiteral(" AND COALESCE(%1, 0) = 0").arg(c.deducted);
    db.execute(QStringLiteral("DELETE FROM DudhBillNaveTableTemp WHERE ") + zero);
    // A bill paid on the last day of the range counts as current and an earlier one as closed. Any
    // other state keeps both.
    if (state == BillState::Closed)
        db.execute(QStringLiteral("DELETE FROM DudhBillNaveTableTemp WHERE PaymentDate = ?"), {r.to});
    else if (state == BillState::Current)
        db.execute(QStringLiteral("DELETE FROM DudhBillNaveTableTemp WHERE PaymentDate <> ?"), {r.to});
    t.commit();
}

// Needs the same head as the last fill, since the working table keeps the columns of all heads but
// only this head's were carried forward and filtered.
ReportData headRegisterData(Database& db, const HeadRegister& reg)
{
    const HeadColumns c = headColumns(reg.head);
    ReportData d;
    // Uses the dates the fill wrote; without them the report has no period parameters.
    if (const auto p = db.values(QStringLiteral("SELECT FromDate, ToDate FROM ReportDates LIMIT 1")))
        setPeriod(d, dates::fromIsoDate(p->at(0).toString()), dates::fromIsoDate(p->at(1).toString()));
    // For the deposit a constant 0 takes the place of the missing deducted column, so the later
    // columns keep their positions and the loop needs no special case.
    auto q = db.exec(
        QStringLiteral("SELECT t.MemberNo, (SELECT m.MemberName FROM MembersMaster m WHERE m.MemberNo = "
                       "t.MemberNo AND m.CompanyId = t.CompanyId LIMIT 1), t.PaymentDate, t.TranId, "
                       "COALESCE(t.%1, 0), COALESCE(t.%2, 0), %3, COALESCE(t.%4, 0) FROM "
                       "DudhBillNaveTableTemp t ORDER BY t.MemberNo")
            .arg(c.previous, c.added,
                 c.deducted.isEmpty() ? QStringLiteral("0") : QStringLiteral("COALESCE(t.%1, 0)").arg(c.deducted),
                 c.current));
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    const QStringList keys = {QStringLiteral("previous"), QStringLiteral("added"), QStringLiteral("deducted"),
                              QStringLiteral("current")};
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("PaymentDate"), shownDate(q.value(2)));
        row.insert(QStringLiteral("TranId"), q.value(3).toLongLong());
        for (int i = 0; i < keys.size(); ++i) {
            const double v = q.value(4 + i).toDouble();
            row.insert(keys[i], money(v));
            sums[keys[i]] += v;
        }
        rows.append(row);
    }
    d.setRows(ReportData::DefaultRows, rows);
    addTotals(d, rows, sums);
    // Absent for the deposit, so a layout can leave out the deducted column instead of printing
    // zeros.
    if (reg.head != 0)
        d.setParameter(QStringLiteral("hasDeducted"), QStringLiteral("1"));
    return d;
}

// ---- Balance statements

std::optional<BalanceStatement> balanceStatementOf(const QString& t)
{
    // Each type brings its layout with it, and the fill functions later compare st.type again to
    // choose the account.
    if (t == regtype::kDepositStatement)
        return BalanceStatement{t, QStringLiteral("ThevBalanceStatement.rpt")};
    if (t == regtype::kAdvanceStatement)
        return BalanceStatement{t, QStringLiteral("UchalBalanceStatement.rpt")};
    if (t == regtype::kFeedStatement)
        return BalanceStatement{t, QStringLiteral("KhadyalBalanceStatement.rpt")};
    return std::nullopt;
}

namespace {

// A member of the range with the accounts the statements need.
struct StatementMember {
    qint64 no;
    QString name;
    MemberAccountLinks links;
};

// Reads all members up front, so the fills know whether the range is empty before they write.
// Unlike the combined register it does not reduce a number stored twice to one row.
QList<StatementMember> membersOfRange(Database& db, const RegisterRange& r)
{
    QList<StatementMember> out;
    auto q =
        db.exec(QStringLiteral("SELECT MemberNo, MemberName, AccThevNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo "
                               "FROM MembersMaster WHERE MemberNo >= ? AND MemberNo <= ? ORDER BY MemberNo, rowid"),
                {r.firstMember, r.lastMember});
    while (q.next()) {
        StatementMember m;
        m.no = q.value(0).toLongLong();
        m.name = q.value(1).toString();
        m.links.found = true;
        m.links.thev = link(q.value(2));
        m.links.advance = link(q.value(3));
        m.links.khadyaSale = link(q.value(4));
        m.links.dudhSale = link(q.value(5));
        out.append(m);
    }
    return out;
}

// The last four placeholders are NetAmount, PreviousBalance, CurrentBalance and ActualKapat. A
// statement puts its one balance in the middle two; the dues list uses the four for advance, feed,
// milk sale and deposit.
const QString kInsertStatementRow = QStringLiteral(
    "INSERT INTO MilkPaymentsRegister (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, Animal, "
    "CowLiters, BuffLiters, Amount, ThevKapat, OtherKapat, NetAmount, PreviousBalance, CurrentBalance, ActualKapat, "
    "PreviousAdvance) VALUES (?, ?, ?, ?, 0, ?, ?, 'N/AP', 0, 0, 0, 0, 0, ?, ?, ?, ?, 0)");

} // namespace

// Balances are taken as of the first day of the range; the last day plays no part. False means the
// range has no members. True can still leave an empty table, when every balance was zero.
bool fillBalanceStatement(Database& db, const BalanceStatement& st, const RegisterRange& r)
{
    const QList<StatementMember> members = membersOfRange(db, r);
    Transaction t(db);
    // Emptied first, so a range without members never prints the last run's rows.
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister"));
    if (members.isEmpty()) {
        // Commits even with nothing to print, since returning without it would not keep the
        // emptying of the table.
        t.commit();
        return false;
    }
    for (const StatementMember& m : members) {
        // The deposit account is the starting choice, so only the other two statements need a
        // test.
        qint64 code = m.links.thev;
        if (st.type == regtype::kAdvanceStatement)
            code = m.links.advance;
        else if (st.type == regtype::kFeedStatement)
            code = m.links.khadyaSale;
        const double b = AccountBalanceAsOf(db, code, r.from, std::nullopt).balance;
        db.execute(kInsertStatementRow, {r.companyId, r.from, r.from, r.from, m.no, m.name, 0.0, b, b, 0.0});
    }
    // The zero rows are removed in one statement once all are written; negative balances stay.
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister WHERE CurrentBalance = 0"));
    t.commit();
    return true;
}

// The counterpart of fillBalanceStatement for the older tables: balances are summed from payments,
// advances and receipts rather than read from accounts. The rows have the same form, so
// balanceStatementData serves both.
bool fillPreviousBalanceStatement(Database& db, const BalanceStatement& st, const RegisterRange& r,
                                  const QDate& yearFrom)
{
    const QList<StatementMember> members = membersOfRange(db, r);
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister"));
    if (members.isEmpty()) {
        t.commit();
        return false;
    }
    const bool deposit = st.type == regtype::kDepositStatement;
    // Deposits held back for cow and buffalo milk are added from the start of the working period
    // up to the statement day. The inner COALESCE keeps a payment in which only one of the two is
    // filled; the outer one gives 0 when there is no payment.
    const QString deposits = QStringLiteral(
        "SELECT COALESCE(SUM(COALESCE(ThevKapatCow, 0) + COALESCE(ThevKapatBuff, 0)), 0) FROM MilkPayments "
        "WHERE CompanyId = ? AND MemberNo = ? AND PaymentDate >= ? AND PaymentDate <= ?");
    // Two advance types are left out by their trimmed text. COALESCE matters here: NULL NOT IN
    // (...) is not true, so without it advances with no type would drop out of the sum.
    const QString given = QStringLiteral(
        "SELECT COALESCE(SUM(Amount), 0) FROM TransactionsDetails WHERE CompanyId = ? AND MemberNo = ? AND "
        "TranDate <= ? AND COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?)");
    const QString received = QStringLiteral(
        "SELECT COALESCE(SUM(Amount), 0) FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ? AND TranDate <= ?");
    for (const StatementMember& m : members) {
        // An advance balance is everything given less everything received up to the day, with no
        // lower date: 1000 given and 300 received leave 700. Only the deposit uses yearFrom.
        const double b = deposit ? db.scalar(deposits, {r.companyId, m.no, yearFrom, r.from}).toDouble()
                                 : db.scalar(given, {r.companyId, m.no, r.from, QStringLiteral("gaaya zova"),
                                                     QStringLiteral("mhOsa zova")})
                                           .toDouble() -
                                       db.scalar(received, {r.companyId, m.no, r.from}).toDouble();
        db.execute(kInsertStatementRow, {r.companyId, r.from, r.from, r.from, m.no, m.name, 0.0, b, b, 0.0});
    }
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister WHERE CurrentBalance = 0"));
    t.commit();
    return true;
}

// Writes one row for each member with all four balances as of the first day. No zero rows are
// removed, so members who owe nothing are listed too.
bool fillTotalDuesList(Database& db, const RegisterRange& r)
{
    const QList<StatementMember> members = membersOfRange(db, r);
    Transaction t(db);
    // Emptied first, so a range without members never prints the last run's rows.
    db.execute(QStringLiteral("DELETE FROM MilkPaymentsRegister"));
    if (members.isEmpty()) {
        t.commit();
        return false;
    }
    for (const StatementMember& m : members) {
        const double feed = AccountBalanceAsOf(db, m.links.khadyaSale, r.from, std::nullopt).balance;
        const double advance = AccountBalanceAsOf(db, m.links.advance, r.from, std::nullopt).balance;
        const double sale = AccountBalanceAsOf(db, m.links.dudhSale, r.from, std::nullopt).balance;
        const double deposit = AccountBalanceAsOf(db, m.links.thev, r.from, std::nullopt).balance;
        // The order matters, as balanceStatementData reads the advance from NetAmount, the feed
        // from PreviousBalance, the milk sale from CurrentBalance and the deposit from
        // ActualKapat.
        db.execute(kInsertStatementRow,
                   {r.companyId, r.from, r.from, r.from, m.no, m.name, advance, feed, sale, deposit});
    }
    t.commit();
    return true;
}

// Reads the rows of a balance statement and of the dues list alike. CurrentBalance goes out as
// both "balance" and "milkSale"; the first is meant for a statement and the second for the dues
// list.
ReportData balanceStatementData(Database& db)
{
    ReportData d;
    auto q =
        db.exec(QStringLiteral("SELECT MemberNo, MemberName, NetAmount, PreviousBalance, CurrentBalance, ActualKapat, "
                               "FromDate FROM MilkPaymentsRegister ORDER BY MemberNo, rowid"));
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    QDate asOf;
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        const double advance = q.value(2).toDouble();
        const double feed = q.value(3).toDouble();
        const double current = q.value(4).toDouble();
        const double deposit = q.value(5).toDouble();
        row.insert(QStringLiteral("balance"), money(current));
        row.insert(QStringLiteral("advance"), money(advance));
        row.insert(QStringLiteral("feed"), money(feed));
        row.insert(QStringLiteral("milkSale"), money(current));
        row.insert(QStringLiteral("deposit"), money(deposit));
        // The deposit stays out of the total: 200 advance, 50 feed and 30 milk sale give 280,
        // whatever the deposit is.
        row.insert(QStringLiteral("total"), money(advance + feed + current));
        sums[QStringLiteral("balance")] += current;
        sums[QStringLiteral("advance")] += advance;
        sums[QStringLiteral("feed")] += feed;
        sums[QStringLiteral("milkSale")] += current;
        sums[QStringLiteral("deposit")] += deposit;
        sums[QStringLiteral("total")] += advance + feed + current;
        // The fills write one and the same date in all rows, so the first is enough. Without rows
        // the date stays invalid.
        if (!asOf.isValid())
            asOf = dates::fromIsoDate(q.value(6).toString());
        rows.append(row);
    }
    d.setParameter(QStringLiteral("asOf"), dates::dateText(asOf));
    d.setParameter(ReportData::Period, dates::dateText(asOf));
    d.setRows(ReportData::DefaultRows, rows);
    addTotals(d, rows, sums);
    return d;
}

// Only the dates are stored; personalAdvanceData works out the lines itself when called.
void preparePersonalAdvanceStatement(Database& db, const RegisterRange& r)
{
    writeReportDates(db, r.companyId, r.from, r.to);
}

// Covers one member, the first of the range; the last member number is not used.
ReportData personalAdvanceData(Database& db, const RegisterRange& r)
{
    // The layout is shared with the day's advance sheets: a line per entry of the member's advance
    // account, the opening first, its amount in the advance column and the balance after it as total.
    ReportData d;
    setPeriod(d, r.from, r.to);
    const MemberAccountLinks m = GetMemberInfo(db, r.firstMember);
    d.setParameter(QStringLiteral("memberNo"), QString::number(r.firstMember));
    d.setParameter(QStringLiteral("memberName"), m.name);
    // Taken as of the day before the period, because the entries of the first day are added one by
    // one below and would otherwise count twice.
    const AccountBalance opening = AccountBalanceAsOf(db, m.advance, r.from.addDays(-1), std::nullopt);
    // The nature of the opening sets the direction for the whole statement: a credit balance grows
    // with credits, and any other grows with debits.
    const bool credit = opening.nature == QLatin1String("CR");
    double running = opening.balance;
    d.setParameter(QStringLiteral("opening"), money(running));
    // Captures running by reference, so a line shows the balance at the moment it is made. The
    // balance must be moved before the line is built.
    auto line = [&](const QString& date, const QVariant& tranId, const QString& name, double amount) {
        QVariantMap row;
        row.insert(QStringLiteral("date"), date);
        row.insert(QStringLiteral("tranId"), tranId);
        row.insert(QStringLiteral("memberNo"), r.firstMember);
        row.insert(QStringLiteral("memberName"), name);
        row.insert(QStringLiteral("advance"), money(amount));
        row.insert(QStringLiteral("total"), money(running));
        return row;
    };
    QList<QVariantMap> rows{line(dates::dateText(r.from), QString(), QStringLiteral("maagaIla baakI"), running)};
    // Without this test, account 0 would pick up any entries whose debit or credit code is 0. A
    // member with no advance account gets the opening line alone.
    if (m.advance != 0) {
        auto q =
            db.exec(QStringLiteral("SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_CR_Code, OPR_Amount FROM "
                                   "OtherPaymentReceipt WHERE (OPR_DR_Code = ? OR OPR_CR_Code = ?) AND OPR_Date >= ? "
                                   "AND OPR_Date <= ? ORDER BY OPR_Date, OPR_TransactionID"),
                    {m.advance, m.advance, r.from, r.to});
        while (q.next()) {
            const double amount = q.value(4).toDouble();
            const double dr = q.value(2).toLongLong() == m.advance ? amount : 0;
            const double cr = q.value(3).toLongLong() == m.advance ? amount : 0;
            // With a debit opening of 500, a debit of 200 brings 700 and a credit of 50 then
            // brings 650, shown as -50. An entry with the account on both sides moves nothing.
            const double moved = credit ? cr - dr : dr - cr;
            running += moved;
            rows.append(line(shownDate(q.value(0)), q.value(1).toLongLong(), m.name, moved));
        }
    }
    d.setRows(ReportData::DefaultRows, rows);
    // The closing balance, not a sum of the advance column, which already holds the opening as its
    // first amount.
    d.setTotal(QStringLiteral("total"), money(running));
    return d;
}

// ---- Periodical summary and collection statistics

void preparePeriodicalBillSummary(Database& db, const RegisterRange& r)
{
    // The same preparation as the bill register's.
    prepareBillRegister(db, r);
}

// One row per member with his bills of the period added up. Only the company and the dates limit
// the bills; the member range is not applied.
ReportData periodicalBillSummaryData(Database& db, const RegisterRange& r)
{
    ReportData d;
    setPeriod(d, r.from, r.to);
    // MAX(MemberName) settles on one name when a member's bills carry different ones; grouping by
    // name as well would split him into several rows.
    auto q = db.exec(QStringLiteral("SELECT MemberNo, MAX(MemberName), COUNT(*), SUM(CowLiters), SUM(BuffLiters), "
                                    "SUM(GrossAmount), SUM(EkunJama), SUM(EkunNave), SUM(NetBill) FROM DudhBillTable "
                                    "WHERE CompanyId = ? AND FromDate >= ? AND ToDate <= ? GROUP BY MemberNo "
                                    "ORDER BY MemberNo"),
                     {r.companyId, r.from, r.to});
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    // In the order of the sums from column 3 on, with the two litre columns first, as the index
    // test in the loop expects.
    const QStringList keys = {QStringLiteral("CowLiters"), QStringLiteral("BuffLiters"), QStringLiteral("GrossAmount"),
                              QStringLiteral("EkunJama"),  QStringLiteral("EkunNave"),   QStringLiteral("NetBill")};
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("bills"), q.value(2).toLongLong());
        for (int i = 0; i < keys.size(); ++i) {
            const double v = q.value(3 + i).toDouble();
            row.insert(keys[i], i < 2 ? liters(v) : money(v));
            sums[keys[i]] += v;
        }
        rows.append(row);
    }
    d.setRows(ReportData::DefaultRows, rows);
    addTotals(d, rows, sums);
    return d;
}

// Empties the working copy of the pourings together with writing the dates. The statistics
// themselves are counted straight from MilkCollections.
void prepareCollectionStatistics(Database& db, const RegisterRange& r)
{
    Transaction t(db);
    writeReportDates(db, r.companyId, r.from, r.to);
    collection::clearPouringsCopy(db);
    t.commit();
}

ReportData collectionStatisticsData(Database& db, const RegisterRange& r)
{
    ReportData d;
    setPeriod(d, r.from, r.to);
    d.setParameter(QStringLiteral("firstMember"), QString::number(r.firstMember));
    d.setParameter(QStringLiteral("lastMember"), QString::number(r.lastMember));
    // A few members are read by their number, a society by the dates; the unary plus keeps the other index out.
    static const QString sql = QStringLiteral(
        "SELECT c.MemberNo, (SELECT m.MemberName FROM MembersMaster m WHERE m.CompanyId = c.CompanyId AND "
        "m.MemberNo = c.MemberNo LIMIT 1), COUNT(*), COUNT(DISTINCT c.CollectionDate), "
        "SUM(CASE WHEN c.Animal = 'gaaya' THEN c.Liters ELSE 0 END), "
        "SUM(CASE WHEN c.Animal = 'gaaya' THEN c.Amount ELSE 0 END), "
        "SUM(CASE WHEN c.Animal = 'gaaya' THEN 0 ELSE c.Liters END), "
        "SUM(CASE WHEN c.Animal = 'gaaya' THEN 0 ELSE c.Amount END), SUM(c.Liters * c.Fat), "
        "SUM(c.Liters) FROM MilkCollections c WHERE c.CompanyId = ? AND %1 >= ? AND %1 <= ? AND %2 >= ? AND "
        "%2 <= ? GROUP BY c.MemberNo ORDER BY c.MemberNo");
    // Both texts select the same rows and differ only in which index SQLite may use: a term with a
    // unary plus cannot use one. They are static, so each is built once.
    static const QString byMember = sql.arg(QStringLiteral("+c.CollectionDate"), QStringLiteral("c.MemberNo"));
    static const QString byDate = sql.arg(QStringLiteral("c.CollectionDate"), QStringLiteral("+c.MemberNo"));
    // The bound values have the same order in both texts, so only the text changes with the width
    // of the member range.
    auto q = db.exec(collection::fewMembers(r.firstMember, r.lastMember) ? byMember : byDate,
                     {r.companyId, r.from, r.to, r.firstMember, r.lastMember});
    QList<QVariantMap> rows;
    QHash<QString, double> sums;
    // Kept over all members for the overall average, since the rows hold only formatted texts.
    double litres = 0;
    double fatLitres = 0;
    while (q.next()) {
        QVariantMap row;
        row.insert(QStringLiteral("MemberNo"), q.value(0).toLongLong());
        row.insert(QStringLiteral("MemberName"), q.value(1).toString());
        row.insert(QStringLiteral("pourings"), q.value(2).toLongLong());
        row.insert(QStringLiteral("days"), q.value(3).toLongLong());
        // Litres and amounts alternate here, so even indexes are litres. An animal other than
        // 'gaaya', whatever its text, counts in the Buff columns.
        const QStringList keys = {QStringLiteral("CowLiters"), QStringLiteral("CowAmount"),
                                  QStringLiteral("BuffLiters"), QStringLiteral("BuffAmount")};
        for (int i = 0; i < keys.size(); ++i) {
            const double v = q.value(4 + i).toDouble();
            row.insert(keys[i], i % 2 == 0 ? liters(v) : money(v));
            sums[keys[i]] += v;
        }
        const double l = q.value(9).toDouble();
        // The average is weighted by litres: 10 litres at 4.0 and 30 at 6.0 give (40 + 180) / 40 =
        // 5.5, not 5.0. Without litres the cell stays empty, which also avoids a division by zero.
        row.insert(QStringLiteral("avgFat"), l > 0 ? numbers::format(q.value(8).toDouble() / l, 1) : QString());
        litres += l;
        fatLitres += q.value(8).toDouble();
        rows.append(row);
    }
    d.setRows(ReportData::DefaultRows, rows);
    addTotals(d, rows, sums);
    // Computed from the summed litres again, because averaging the members' averages would give a
    // small supplier the weight of a large one.
    d.setTotal(QStringLiteral("avgFat"), litres > 0 ? numbers::format(fatLitres / litres, 1) : QString());
    return d;
}

} // namespace kovrel::billing
