/*
 * Builds the data of the payment, bonus and deposit lists and of the bill slips from the database.
 * Each list function runs a query, describes its columns with the small column helpers, and hands
 * both to tableData, which turns the rows into cells, spreadsheet values and totals. Query and
 * column list are tied by position alone, so a change in one must be made in the other. Flags that
 * mark a text as Marathi row by row stand behind the shown columns of the select. The list
 * functions only read; writeToolHeaders is the one that writes.
 */
#include "bonus/BonusReports.h"

#include "billing/ReportLists.h"
#include "bonus/Advice.h"
#include "members/MemberStatement.h"
#include "members/MemberTextFonts.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <QVariantList>

namespace kovrel::bonus {

namespace {

// How a column is shown: a number with its decimals, stored Marathi, or plain text.
struct Column {
    QString header;
    int decimals = -1; // -1: text
    // The kind of the whole column; it is used for a text only when marathiFrom is negative.
    bool marathi = false;
    // Meant for number columns: tableData adds up nothing for text, so a text column must leave
    // this false.
    bool total = false;
    // A query column that tells, row by row, whether this text is stored Marathi (-1: the column's own kind).
    int marathiFrom = -1;
};

// A cell is a map of its text "v" and its style class "cls". Marathi goes before number: "mr" if
// the text is Marathi, otherwise "n" for a column with decimals set, otherwise an empty class.
QVariantMap cell(const QString& text, const Column& c, bool marathi)
{
    return {{QStringLiteral("v"), text},
            {QStringLiteral("cls"), marathi           ? QStringLiteral("mr")
                                    : c.decimals >= 0 ? QStringLiteral("n")
                                                      : QString()}};
}

QVariantMap cell(const QString& text, const Column& c)
{
    return cell(text, c, c.marathi);
}

// The spreadsheet number format of a column: its decimals, or none for text.
QString sheetFormat(const Column& c)
{
    if (c.decimals < 0)
        return {};
    // 0 decimals give "0", 2 give "0.00" and 3 give "0.000".
    return c.decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(c.decimals, QLatin1Char('0'));
}

// A table report from a query whose columns are the columns given, in order.
ReportData tableData(QSqlQuery& q, const QList<Column>& columns, const QString& title, const QString& period,
                     const QString& societyName)
{
    // The query must be executed but not yet stepped, since the loop below starts with next(). It
    // may select more columns than are shown; the extra ones are reached only through marathiFrom.
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Title, title);
    data.setParameter(ReportData::Period, period);
    QStringList headers;
    QStringList formats;
    for (const Column& c : columns) {
        headers << c.header;
        formats << sheetFormat(c);
    }
    data.setParameter(QStringLiteral("headers"), headers);
    data.setParameter(QStringLiteral("formats"), formats);
    // One sum for each column, at the same index. The unrounded values are added and only the
    // finished total is formatted, so it can differ in the last digit from the sum of the printed
    // cells.
    QList<double> sums(columns.size(), 0.0);
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantList cells;
        for (int i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            // Text leaves the loop early and never reaches the sums. With marathiFrom 6, for
            // example, the flag is read from the query's seventh column of the same row.
            if (c.decimals < 0) {
                cells << cell(q.value(i).toString(), c,
                              c.marathiFrom >= 0 ? q.value(c.marathiFrom).toBool() : c.marathi);
                continue;
            }
            const double v = q.value(i).toDouble();
            // Every number column is added up, serial and member numbers too; c.total decides
            // further down which sums are shown. A NULL counts as 0.
            sums[i] += v;
            // Columns without decimals are read as whole numbers and printed in plain digits, not
            // through numbers::format.
            cells << cell(c.decimals == 0 ? QString::number(q.value(i).toLongLong()) : numbers::format(v, c.decimals),
                          c);
        }
        // Each cell also under its column's key, for the spreadsheet export.
        QVariantMap row{{QStringLiteral("cells"), cells}};
        // The keys are "c0", "c1" and so on by column position, the same that the totals use
        // below.
        for (int i = 0; i < cells.size(); ++i)
            row.insert(QStringLiteral("c%1").arg(i), cells[i].toMap().value(QStringLiteral("v")));
        rows << row;
    }
    data.setRows(ReportData::DefaultRows, rows);
    QVariantList totals;
    // Becomes true once one column asks for a total; a list without such a column gets no totals
    // row.
    bool any = false;
    for (int i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        any = any || c.total;
        // The first column carries the word "Total" unless it is totalled itself; the others that
        // are not totalled stay empty but still get a cell, so the totals line up with the
        // columns.
        totals << cell(c.total  ? numbers::format(sums[i], c.decimals)
                       : i == 0 ? QStringLiteral("Total")
                                : QString(),
                       c);
    }
    // A list without rows gets neither hasTotals nor totalCells, so these parameters must be taken
    // as optional.
    if (any && !rows.isEmpty()) {
        data.setParameter(QStringLiteral("hasTotals"), true);
        data.setParameter(QStringLiteral("totalCells"), totals);
        // The same totals under the columns' keys, for the spreadsheet's totals row.
        for (int i = 0; i < totals.size(); ++i) {
            // Empty cells are passed over, so only the totalled columns and the word "Total" under
            // c0 are set.
            const QString v = totals[i].toMap().value(QStringLiteral("v")).toString();
            if (!v.isEmpty())
                data.setTotal(QStringLiteral("c%1").arg(i), v);
        }
    }
    return data;
}

Column text(const char* h)
{
    return {QString::fromLatin1(h)};
}
Column marathi(const char* h)
{
    return {QString::fromLatin1(h), -1, true};
}
// For serial and member numbers: whole, styled as numbers and left out of the totals.
Column number(const char* h)
{
    return {QString::fromLatin1(h), 0};
}
// Litres ask for 3 decimals, money keeps the default 2. A total is the default, so a column that
// must not be added up has to pass false.
Column amount(const char* h, int decimals = 2, bool total = true)
{
    return {QString::fromLatin1(h), decimals, false, total};
}

// A bank text whose kind the member's kept font tells, from the query column given.
Column bankText(const char* h, int marathiFrom)
{
    // The column index counts in the query's select list, from 0, and must point at the flag added
    // by marathiOf for the same field.
    Column c{QString::fromLatin1(h)};
    c.marathiFrom = marathiFrom;
    return c;
}

// The query's select-list piece giving, for the member row m, whether the field is stored Marathi.
QString marathiOf(members::TextField field)
{
    // The leading comma lets the piece be put directly behind a finished select list. Each call
    // adds its flag at the end, so the order of the calls gives the indexes that bankText needs.
    return QStringLiteral(", ") + members::marathiExpression(field, QStringLiteral("m"));
}

QString periodText(const QDate& from, const QDate& to)
{
    return dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to);
}

} // namespace

QString paymentListFile(PaymentList kind)
{
    // There is no default label, so a compiler can warn when a new kind is left out. A value
    // outside the listed kinds falls through to the empty text.
    switch (kind) {
    case PaymentList::Cash:
        return reports::kCashList;
    case PaymentList::Bank:
        return reports::kBankList;
    case PaymentList::Rtgs:
        return reports::kRtgsList;
    case PaymentList::Summary:
        return reports::kSummary;
    case PaymentList::Cheque:
        return reports::kRtgsCheque;
    }
    return {};
}

// One row for each bill of the payment date. The LEFT JOIN keeps bills whose member is not in the
// member list, with NULL member fields, and joining on a single rowid keeps a bill from appearing
// twice when a member number occurs twice.
ReportData paymentListData(Database& db, PaymentList kind, const QDate& paymentDate, const QString& chequeDate,
                           const QString& societyName)
{
    // The cheque date is used only in this line, as the text given, and only for the Cheque kind;
    // it does not limit the bills.
    const QString period = QStringLiteral("Payment date ") + dates::dateText(paymentDate) +
                           (kind == PaymentList::Cheque ? QStringLiteral(", cheque date ") + chequeDate : QString());
    // The member's own fields come from the member list, by number as the bills name it.
    const QString from = QStringLiteral(" FROM DudhBillTable d LEFT JOIN MembersMaster m ON m.rowid = (SELECT rowid "
                                        "FROM MembersMaster WHERE MemberNo = d.MemberNo ORDER BY rowid LIMIT 1) "
                                        "WHERE d.PaymentDate = ?");
    QSqlQuery q;
    QList<Column> columns;
    switch (kind) {
    case PaymentList::Cash:
        q = db.exec(QStringLiteral("SELECT d.MemberNo, d.MemberName, d.GrossLiters, d.NetBill") + from +
                        QStringLiteral(" ORDER BY d.MemberNo, d.rowid"),
                    {paymentDate});
        // Signature has no column in the select. Reading index 4 there gives an invalid QVariant,
        // hence an empty text, which leaves the cell blank for signing.
        columns = {number("No."), marathi("Name"), amount("Litres", 3), amount("Net bill"), text("Signature")};
        break;
    case PaymentList::Bank:
        q = db.exec(QStringLiteral("SELECT d.MemberNo, d.MemberName, m.BankName, m.BankAccountNo, m.IFSC, d.NetBill") +
                        marathiOf(members::TextField::BankName) + from +
                        QStringLiteral(" ORDER BY d.MemberNo, d.rowid"),
                    {paymentDate});
        // The select shows columns 0 to 5, so the bank flag added by marathiOf is column 6.
        columns = {number("No."),   marathi("Name"), bankText("Bank", 6),
                   text("Account"), text("IFSC"),    amount("Net bill")};
        break;
    case PaymentList::Rtgs:
    case PaymentList::Cheque:
        // Both kinds share the columns; only Rtgs adds the condition on m.RTGS, and with it a
        // second bound value. That condition also drops bills without a member row, because a
        // comparison with NULL is not true.
        q = db.exec(QStringLiteral("SELECT d.MemberNo, d.MemberName, m.PayTo, m.BankName, m.BranchName, "
                                   "m.BankAccountNo, m.IFSC, d.NetBill") +
                        marathiOf(members::TextField::PayTo) + marathiOf(members::TextField::BankName) +
                        marathiOf(members::TextField::BranchName) + from +
                        (kind == PaymentList::Rtgs ? QStringLiteral(" AND m.RTGS = ? ORDER BY d.MemberNo, d.rowid")
                                                   : QStringLiteral(" ORDER BY d.MemberNo, d.rowid")),
                    kind == PaymentList::Rtgs ? QVariantList{paymentDate, words::kRtgsYes} : QVariantList{paymentDate});
        // The shown columns are 0 to 7; the flags follow at 8 for pay-to, 9 for bank and 10 for
        // branch, in the order of the marathiOf calls above.
        columns = {number("No."),          marathi("Name"), bankText("Pay to", 8), bankText("Bank", 9),
                   bankText("Branch", 10), text("Account"), text("IFSC"),          amount("Net bill")};
        break;
    case PaymentList::Summary:
        // Each bill goes wholly to one side: a net of 850 gives cash 0 and bank 850 for a member
        // paid by bank, and cash 850 and bank 0 for others. A bill without a member row has a NULL
        // payment type and falls to cash. The two words are bound before the date because their
        // placeholders stand earlier in the statement.
        q = db.exec(
            QStringLiteral("SELECT d.MemberNo, d.MemberName, CASE WHEN m.PaymentType = ? THEN 0 ELSE d.NetBill END, "
                           "CASE WHEN m.PaymentType = ? THEN d.NetBill ELSE 0 END, d.NetBill") +
                from + QStringLiteral(" ORDER BY d.MemberNo, d.rowid"),
            {words::kPaidByBank, words::kPaidByBank, paymentDate});
        columns = {number("No."), marathi("Name"), amount("Cash"), amount("Bank"), amount("Net bill")};
        break;
    }
    // Picked by the number of the kind, so the titles must stand in the order in which PaymentList
    // declares its values.
    const QString titles[] = {QStringLiteral("Cash milk payment list"), QStringLiteral("Bank milk payment list"),
                              QStringLiteral("RTGS milk payment list"), QStringLiteral("Cash and bank payment summary"),
                              QStringLiteral("RTGS milk payment list with cheque date")};
    return tableData(q, columns, titles[int(kind)], period, societyName);
}

// Reads MilkPayments instead of the bills. The bank flag changes the columns and the title, not
// the choice of rows: both forms list every payment of the date.
ReportData previousPaymentListData(Database& db, bool bank, const QDate& paymentDate, const QString& societyName)
{
    QSqlQuery q =
        bank ? db.exec(
                   QStringLiteral("SELECT p.MemberNo, p.MemberName, m.BankName, m.BankAccountNo, p.NetAmount") +
                       marathiOf(members::TextField::BankName) +
                       QStringLiteral(" FROM MilkPayments p LEFT JOIN MembersMaster m ON m.rowid = (SELECT rowid FROM "
                                      "MembersMaster WHERE MemberNo = p.MemberNo ORDER BY rowid LIMIT 1) "
                                      "WHERE p.PaymentDate = ? ORDER BY p.MemberNo, p.rowid"),
                   {paymentDate})
             : db.exec(QStringLiteral("SELECT MemberNo, MemberName, Liters, NetAmount FROM MilkPayments "
                                      "WHERE PaymentDate = ? ORDER BY MemberNo, rowid"),
                       {paymentDate});
    // The bank form selects columns 0 to 4 and has its flag at 5. In the cash form Signature again
    // lies behind the select list and prints blank.
    const QList<Column> columns =
        bank ? QList<Column>{number("No."), marathi("Name"), bankText("Bank", 5), text("Account"), amount("Net amount")}
             : QList<Column>{number("No."), marathi("Name"), amount("Litres", 3), amount("Net amount"),
                             text("Signature")};
    return tableData(q, columns,
                     bank ? QStringLiteral("Bank milk payment list") : QStringLiteral("Cash milk payment list"),
                     QStringLiteral("Payment date ") + dates::dateText(paymentDate), societyName);
}

ReportData bonusListData(Database& db, const QString& societyName)
{
    // A row with member number 0 belongs to an account, so its number and name come from AcNo and
    // AccountName. Rows with serial number 0 are left out, here and in the period query below.
    QSqlQuery q = db.exec(QStringLiteral(
        "SELECT SerialNo, CASE WHEN MemberNo <> 0 THEN MemberNo ELSE AcNo END, "
        "CASE WHEN MemberNo <> 0 THEN MemberName ELSE AccountName END, Animal, TotalCowLiters, TotalBuffLiters, "
        "TotalMilk, TotalCowBonus, TotalBuffBonus, TotalBonus, BonusCharges, PreviousThev, Advance, RemainingBonus "
        "FROM BonusPayments WHERE SerialNo <> 0 ORDER BY SerialNo, rowid"));
    // The heading takes its period from the row with the lowest rowid alone; the dates of other
    // rows are not compared. Without rows the period line stays empty.
    const auto period = db.values(QStringLiteral("SELECT FromDate, ToDate FROM BonusPayments WHERE SerialNo <> 0 "
                                                 "ORDER BY rowid LIMIT 1"));
    const QString periodLine =
        period ? periodText(dates::fromIsoDate(period->at(0).toString()), dates::fromIsoDate(period->at(1).toString()))
               : QString();
    // The account rows' totals are the period's, the same in every row: they are not added up.
    return tableData(q,
                     {number("Sr."), number("No."), marathi("Name"), marathi("Animal"), amount("Cow litres", 3),
                      amount("Buffalo litres", 3), amount("Litres", 3), amount("Cow bonus", 2, false),
                      amount("Buffalo bonus", 2, false), amount("Bonus", 2, false), amount("Bonus charges"),
                      amount("Previous deposit"), amount("Advance"), amount("Remaining bonus")},
                     QStringLiteral("Bonus payments"), periodLine, societyName);
}

// By payment date, the bills are limited to the date range and the bonus is worked out from the
// two rates: 100 cow litres at 0.5 and 40 buffalo litres at 1 give 50 + 40 = 90. Otherwise the
// bills of the member range are listed whatever their date, with bonus 0. BETWEEN includes both
// ends.
ReportData billSlipData(Database& db, const BillSlip& s, const QString& title, const QString& societyName)
{
    QSqlQuery q = s.byPaymentDate
                      ? db.exec(QStringLiteral("SELECT MemberNo, MemberName, FromDate, ToDate, CowLiters, BuffLiters, "
                                               "CowDeposit + BuffDeposit, ? * CowLiters + ? * BuffLiters, NetBill "
                                               "FROM DudhBillTable WHERE MemberNo BETWEEN ? AND ? AND PaymentDate "
                                               "BETWEEN ? AND ? ORDER BY MemberNo, FromDate, rowid"),
                                {s.cowRate, s.buffRate, s.fromNo, s.toNo, s.from, s.to})
                      : db.exec(QStringLiteral("SELECT MemberNo, MemberName, FromDate, ToDate, CowLiters, BuffLiters, "
                                               "CowDeposit + BuffDeposit, 0, NetBill FROM DudhBillTable WHERE "
                                               "MemberNo BETWEEN ? AND ? ORDER BY MemberNo, FromDate, rowid"),
                                {s.fromNo, s.toNo});
    // From and To pass through tableData as stored text, because it knows only numbers and texts;
    // they are rewritten afterwards.
    ReportData data = tableData(q,
                                {number("No."), marathi("Name"), text("From"), text("To"), amount("Cow litres", 3),
                                 amount("Buffalo litres", 3), amount("Deposit"), amount("Bonus"), amount("Net bill")},
                                title, periodText(s.from, s.to), societyName);
    // The bill periods are shown as dates.
    QList<QVariantMap> rows = data.rows();
    for (QVariantMap& row : rows) {
        QVariantList cells = row.value(QStringLiteral("cells")).toList();
        // Indexes 2 and 3 are the From and To columns. The lists and maps taken out of a QVariant
        // are copies, so the changed cell must be put back into the list and the list back into
        // its row.
        for (int i : {2, 3}) {
            QVariantMap c = cells[i].toMap();
            c.insert(QStringLiteral("v"), dates::dateText(dates::fromIsoDate(c.value(QStringLiteral("v")).toString())));
            cells[i] = c;
        }
        row.insert(QStringLiteral("cells"), cells);
    }
    // The loop worked on a copy of the rows; without this call the report would still show the
    // stored text.
    data.setRows(ReportData::DefaultRows, rows);
    return data;
}

void writeToolHeaders(Database& db, int companyId, const QDate& from, const QDate& to, double cowRate, double buffRate,
                      bool reportDates)
{
    // The report dates and the heading numbers are committed together. With reportDates false only
    // the heading numbers are written.
    Transaction t(db);
    if (reportDates)
        billing::writeReportDates(db, companyId, from, to);
    memberstatement::writeHeadingNumbers(db, companyId, from, to, cowRate, buffRate);
    t.commit();
}

ReportData thevAndBonusListData(Database& db, const QString& societyName)
{
    // The select order must follow the headers below; Advance is the column shown as Stationery.
    // Rows with serial number 0 are left out.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT SerialNo, MemberNo, MemberName, TotalCowLiters, TotalBuffLiters, TotalCowThev, "
                       "TotalBuffThev, TotalThev, "
                       "TotalCowBonus, TotalBuffBonus, TotalBonus, Advance, RemainingBonus FROM ThevAndBonusPayments "
                       "WHERE SerialNo <> 0 ORDER BY SerialNo, rowid"));
    // The empty text is the period line: this list shows none. All columns from the litres on are
    // totalled, the bonus columns too, unlike in bonusListData.
    return tableData(q,
                     {number("Sr."), number("No."), marathi("Name"), amount("Cow litres", 3),
                      amount("Buffalo litres", 3), amount("Cow deposit"), amount("Buffalo deposit"), amount("Deposit"),
                      amount("Cow bonus"), amount("Buffalo bonus"), amount("Bonus"), amount("Stationery"),
                      amount("Remaining bonus")},
                     QStringLiteral("Deposit refund and bonus"), QString(), societyName);
}

ReportData fatBandListData(Database& db, const QString& societyName)
{
    // Litres and bonus come in pairs, first and second band, cow before buffalo, and the headers
    // below keep that order. There is no condition on the serial number, so every row of the table
    // is listed and counted in the totals.
    QSqlQuery q = db.exec(QStringLiteral(
        "SELECT SerialNo, MemberNo, MemberName, CowLiters, CowLiters2, CowBonus, CowBonus2, BuffLiters, BuffLiters2, "
        "BuffBonus, BuffBonus2, TotalBonus FROM BonusPaymentsConditional ORDER BY SerialNo, rowid"));
    return tableData(q,
                     {number("Sr."), number("No."), marathi("Name"), amount("Cow litres 1", 3),
                      amount("Cow litres 2", 3), amount("Cow bonus 1"), amount("Cow bonus 2"),
                      amount("Buffalo litres 1", 3), amount("Buffalo litres 2", 3), amount("Buffalo bonus 1"),
                      amount("Buffalo bonus 2"), amount("Bonus")},
                     QStringLiteral("Bonus by fat"), QString(), societyName);
}

} // namespace kovrel::bonus
