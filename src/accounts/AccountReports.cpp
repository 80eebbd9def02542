/*
 * Works out account figures from the journal and turns them into data for the trial balance, the
 * group report and the account list. A fill routine replaces the contents of the AccountReport
 * table in one transaction, taking its figures from accountFigures; accountReportData then reads
 * back whatever the last fill left, so a fill must come first. The account list skips that table
 * and reads AccountMaster directly, its order and grouping being decided by the report name
 * accountListReport returns.
 */
#include "accounts/AccountReports.h"

#include "accounts/AccountGroups.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantMap>
#include <algorithm>

namespace kovrel::accountreports {

namespace {

// The sums of each side before the from date (d1) and from it to the to date (d2), each through its
// side's covering index.
const QString kFigures = QStringLiteral(
    "SELECT a.Ac_Code, a.Ac_Name, a.Ac_Gr_Code, a.Ac_Gr_Name, a.Ac_Op_Bal, "
    "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1), "
    "a.Ac_Gr_Base_Group, a.Ac_Gr_Statement, a.Ac_Gr_Location, a.MemberNo, "
    "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code AND OPR_Date < k.d1), "
    "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code AND OPR_Date < k.d1), "
    "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code AND OPR_Date >= k.d1 "
    "AND OPR_Date <= k.d2), "
    "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code AND OPR_Date >= k.d1 "
    "AND OPR_Date <= k.d2) "
    "FROM (SELECT ? AS d1, ? AS d2) k, AccountMaster a");

// The twelve columns are filled by position from insertAccountRow, so both must change together.
const QString kInsertAccountRow = QStringLiteral(
    "INSERT INTO AccountReport (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Code, Ac_Gr_Name, Ac_Op_Bal, Ac_DR_Amt, "
    "Ac_CR_Amt, Ac_Cl_Bal, Ac_Op_DRCR, Ac_Cl_DRCR, Ac_Member) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Ac_Op_Bal receives the balance brought forward to the from date, not the opening stored with the
// account. The debits and credits go in unrounded, while both balances are already rounded to the
// paisa.
void insertAccountRow(Database& db, int companyId, const AccountFigures& a, const QVariant& member)
{
    const AccountBalance o = a.opening();
    const AccountBalance c = a.closing();
    db.execute(kInsertAccountRow, {companyId, a.code, a.name, a.groupCode, a.groupName, o.balance, a.debits, a.credits,
                                   c.balance, o.side, c.side, member});
}

QString amountText(double value)
{
    return numbers::format(value, 2);
}

// A group name is a stored Marathi word unless the group master takes it as English.
QString groupClass(const QString& group)
{
    return groupwords::isEnglishGroupName(group) ? QString() : QStringLiteral("mr");
}

} // namespace

// For nature "DR", a stored opening of 1000 with 200 debited and 1500 credited before the from
// date gives 1000 + 200 - 1500 = -300, side "CR".
AccountBalance AccountFigures::opening() const
{
    return balanceByNature(nature, storedOpening, debitsBefore, creditsBefore);
}

// Starts again from the stored opening and the raw sums, not from opening(), so that rounding is
// not carried along. With 500 debited and 100 credited in the period, the same account closes at
// 1000 + 700 - 1600 = 100, side "DR".
AccountBalance AccountFigures::closing() const
{
    return balanceByNature(nature, storedOpening, debitsBefore + debits, creditsBefore + credits);
}

// Counts from zero: the same period moves the account by 500 - 100 = 400, which takes it from -300
// to 100.
AccountBalance AccountFigures::movement() const
{
    return balanceByNature(nature, 0, debits, credits);
}

// Gives one entry per account in rowid order, those without journal rows included, whatever the
// company. Rows dated on the from date belong to the period, not to the opening.
QList<AccountFigures> accountFigures(Database& db, const QDate& from, const QDate& to,
                                     const std::optional<QString>& groupName)
{
    // The group name is compared as stored, untrimmed, which suits the names groupNames returns.
    const QString sql = groupName ? kFigures + QStringLiteral(" WHERE a.Ac_Gr_Name = ? ORDER BY a.rowid")
                                  : kFigures + QStringLiteral(" ORDER BY a.rowid");
    // The values follow the placeholders: the two dates of the inner select first, the group name
    // last.
    QVariantList params{dates::isoDate(from), dates::isoDate(to)};
    if (groupName)
        params.append(*groupName);
    QList<AccountFigures> out;
    QSqlQuery q = db.exec(sql, params);
    // Columns are read by their position in kFigures; a column added there in the middle shifts
    // every index after it.
    while (q.next()) {
        AccountFigures a;
        a.code = q.value(0).toLongLong();
        a.name = q.value(1).toString();
        a.groupCode = q.value(2).toLongLong();
        a.groupName = q.value(3).toString();
        a.storedOpening = q.value(4).toDouble();
        // An account whose group is not found yields NULL here, hence an empty nature, which
        // balanceByNature signs as debit.
        a.nature = q.value(5).toString();
        a.baseGroup = q.value(6).toString();
        a.statement = q.value(7).toString();
        a.location = q.value(8).toString();
        a.memberNo = q.value(9).toLongLong();
        a.debitsBefore = q.value(10).toDouble();
        a.creditsBefore = q.value(11).toDouble();
        a.debits = q.value(12).toDouble();
        a.credits = q.value(13).toDouble();
        out.append(a);
    }
    return out;
}

double paisa(double value)
{
    const double r = numbers::roundHalfAway(value, 2);
    // A tiny negative such as -0.001 rounds to negative zero, which equals 0 but can be shown with
    // a minus sign; this returns plain zero instead.
    return r == 0 ? 0.0 : r;
}

// The pattern takes groups of two or three digits after the first comma, so both "1,23,456.50" and
// "1,234,567" pass. Commas placed otherwise, as in "1,2", are left in for isNumeric to judge.
bool isStockValue(const QString& text)
{
    QString t = text.trimmed();
    // Thousands separators between digits, as the society types amounts.
    static const QRegularExpression separated(QStringLiteral("^[+-]?\\d{1,3}(,\\d{2,3})+(\\.\\d*)?$"));
    if (separated.match(t).hasMatch())
        t.remove(QLatin1Char(','));
    return numbers::isNumeric(t);
}

// Text that is refused counts as 0, so a caller that must tell it from a typed zero has to ask
// isStockValue first. "1,23,456.50" gives 123456.5.
double stockValue(const QString& text)
{
    if (!isStockValue(text))
        return 0;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return numbers::val(t);
}

int FillTrialBalance(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Transaction t(db);
    // The table holds one report at a time, so rows of every company go.
    db.execute(QStringLiteral("DELETE FROM AccountReport"));
    int rows = 0;
    // An account that opens at 0 and has 100 on each side closes at 0 but is still listed, because
    // its movement is not zero.
    for (const AccountFigures& a : accountFigures(db, from, to)) {
        // Rounded figures decide, so float noise keeps no empty row.
        if (a.opening().balance == 0 && paisa(a.debits) == 0 && paisa(a.credits) == 0 && a.closing().balance == 0)
            continue;
        insertAccountRow(db, companyId, a, QVariant());
        ++rows;
    }
    // Rows under company 0 do not stay in the report, and the number deleted is taken off so that
    // the result matches what the table holds.
    rows -= db.execute(QStringLiteral("DELETE FROM AccountReport WHERE CompanyID = 0"));
    t.commit();
    return rows;
}

QString trialBalanceReport(bool simple, bool group)
{
    // The simple form wins: the grouped layout is chosen only when group is set and simple is not.
    return group && !simple ? kGroupTrialBalanceReport : kTrialBalanceReport;
}

// Unlike the trial balance, this keeps an account only when its closing balance is not zero, and
// it records the member number in each row.
int FillGroupReport(Database& db, int companyId, const QString& groupName, const QDate& from, const QDate& to,
                    const Progress& progress)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM AccountReport"));
    const QList<AccountFigures> accounts = accountFigures(db, from, to, groupName);
    int done = 0;
    for (const AccountFigures& a : accounts) {
        insertAccountRow(db, companyId, a, a.memberNo);
        // Counts the accounts read, not the rows that remain after the deletions below. The
        // callback runs while the transaction is open.
        if (progress)
            progress(++done, int(accounts.size()));
    }
    db.execute(QStringLiteral("DELETE FROM AccountReport WHERE CompanyID = 0"));
    // Comparing with exactly 0 works because the balance was rounded to the paisa before it was
    // stored. An account opening at 500 "DR" and credited with 500 is dropped here despite its
    // movement.
    db.execute(QStringLiteral("DELETE FROM AccountReport WHERE Ac_Cl_Bal = 0"));
    // Counted after both deletions; as the table was emptied at the start, only rows of this fill
    // are included.
    const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM AccountReport")).toInt();
    t.commit();
    return rows;
}

// Names come in the order of each group's earliest account. They are returned untrimmed, so two
// spellings that differ in blanks are two entries.
QStringList groupNames(Database& db)
{
    QStringList names;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Ac_Gr_Name FROM AccountMaster GROUP BY Ac_Gr_Name ORDER BY MIN(rowid)"));
    while (q.next())
        if (const QString n = q.value(0).toString(); !n.isEmpty())
            names.append(n);
    return names;
}

// The dates only label the report and select nothing, so they must be the ones the table was
// filled with.
ReportData accountReportData(Database& db, const QString& societyName, const QString& title, const QDate& from,
                             const QDate& to)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, title);
    d.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" to ") + dates::dateText(to));
    d.setParameter(QStringLiteral("FDate"), dates::dateText(from));
    d.setParameter(QStringLiteral("TDate"), dates::dateText(to));
    QList<QVariantMap> rows;
    QList<QVariantMap> groups;
    double debits = 0, credits = 0;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Ac_Code, Ac_Name, Ac_Gr_Code, Ac_Gr_Name, Ac_Op_Bal, Ac_Op_DRCR, "
                                         "Ac_DR_Amt, Ac_CR_Amt, Ac_Cl_Bal, Ac_Cl_DRCR, Ac_Member FROM AccountReport "
                                         "ORDER BY rowid"));
    while (q.next()) {
        QVariantMap r;
        r[QStringLiteral("code")] = q.value(0).toString();
        r[QStringLiteral("name")] = q.value(1).toString();
        r[QStringLiteral("group")] = q.value(3).toString();
        r[QStringLiteral("opening")] = amountText(q.value(4).toDouble());
        r[QStringLiteral("openingSide")] = q.value(5).toString();
        r[QStringLiteral("debit")] = amountText(q.value(6).toDouble());
        r[QStringLiteral("credit")] = amountText(q.value(7).toDouble());
        r[QStringLiteral("closing")] = amountText(q.value(8).toDouble());
        r[QStringLiteral("closingSide")] = q.value(9).toString();
        r[QStringLiteral("member")] = q.value(10).toString();
        // Totals add the stored amounts, not the printed ones: three rows of 0.004 each print as
        // 0.00, yet their sum of 0.012 prints as 0.01.
        debits += q.value(6).toDouble();
        credits += q.value(7).toDouble();
        rows.append(r);
        // By group: the rows under their group, groups in order of first appearance.
        const QString g = q.value(2).toString() + QLatin1Char('|') + q.value(3).toString();
        // Rows arrive in the order they were filled, so the accounts of one group may lie apart
        // and all groups so far are searched. The key joins code and name, which keeps two groups
        // of the same name but different codes separate.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&g](const QVariantMap& m) { return m.value(QStringLiteral("key")) == g; });
        if (it == groups.end()) {
            QVariantMap m;
            m[QStringLiteral("key")] = g;
            m[QStringLiteral("group")] = q.value(3).toString();
            m[QStringLiteral("groupClass")] = groupClass(q.value(3).toString());
            m[QStringLiteral("rows")] = QVariantList();
            groups.append(m);
            // Appending may move the list's storage and leave the old iterator invalid, so it is
            // set again to the new last group.
            it = groups.end() - 1;
        }
        // toList() returns a copy, so the extended list has to be stored back or the row would be
        // lost.
        QVariantList list = it->value(QStringLiteral("rows")).toList();
        list.append(r);
        (*it)[QStringLiteral("rows")] = list;
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setRows(QStringLiteral("groups"), groups);
    d.setTotal(QStringLiteral("debit"), amountText(debits));
    d.setTotal(QStringLiteral("credit"), amountText(credits));
    return d;
}

// The name returned carries the choice onward: accountListData looks for the "Group" prefix and
// the "OBN" mark in it. Any type other than kListContinuous gives the grouped form, and an unknown
// order gives an empty name.
QString accountListReport(const QString& type, const QString& order)
{
    const bool continuous = type == kListContinuous;
    if (order == kOrderByNumber)
        return continuous ? QStringLiteral("AccountListReport.rpt") : QStringLiteral("GroupAccountListReport.rpt");
    if (order == kOrderByName)
        return continuous ? QStringLiteral("AccountListReportOBN.rpt")
                          : QStringLiteral("GroupAccountListReportOBN.rpt");
    return {};
}

// Run this before accountListData, which does not filter by company and would list these rows too.
void deleteScratchAccounts(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM AccountMaster WHERE CompanyID = 0"));
}

ReportData accountListData(Database& db, const QString& reportName, const QString& societyName)
{
    const bool byName = reportName.contains(QStringLiteral("OBN"));
    const bool byGroup = reportName.startsWith(QStringLiteral("Group"));
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral("Account List"));
    // The code settles the order of accounts that share a name.
    QString order = byName ? QStringLiteral("Ac_Name, Ac_Code") : QStringLiteral("Ac_Code");
    // The group must lead the sort, because the loop below compares each row only with the last
    // group; otherwise one group could appear several times.
    if (byGroup)
        order = QStringLiteral("Ac_Gr_Name, ") + order;
    QList<QVariantMap> rows;
    QList<QVariantMap> groups;
    // The order is one of four fixed texts above.
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, Ac_Op_CrDr FROM AccountMaster "
                               "ORDER BY %1")
                    .arg(order));
    while (q.next()) {
        QVariantMap r;
        r[QStringLiteral("code")] = q.value(0).toString();
        r[QStringLiteral("name")] = q.value(1).toString();
        r[QStringLiteral("group")] = q.value(2).toString();
        r[QStringLiteral("groupClass")] = groupClass(q.value(2).toString());
        r[QStringLiteral("opening")] = amountText(q.value(3).toDouble());
        r[QStringLiteral("openingSide")] = q.value(4).toString();
        rows.append(r);
        if (byGroup) {
            if (groups.isEmpty() || groups.last().value(QStringLiteral("group")) != r.value(QStringLiteral("group"))) {
                QVariantMap g;
                g[QStringLiteral("group")] = r.value(QStringLiteral("group"));
                g[QStringLiteral("groupClass")] = r.value(QStringLiteral("groupClass"));
                g[QStringLiteral("rows")] = QVariantList();
                groups.append(g);
            }
            QVariantList list = groups.last().value(QStringLiteral("rows")).toList();
            list.append(r);
            groups.last()[QStringLiteral("rows")] = list;
        }
    }
    // A grouped report gets its rows only inside "groups"; a continuous one gets them as default
    // rows and its "groups" stays empty.
    d.setRows(ReportData::DefaultRows, byGroup ? QList<QVariantMap>() : rows);
    d.setRows(QStringLiteral("groups"), groups);
    return d;
}

} // namespace kovrel::accountreports
