/*
 * Turns stored review, collection and quality rows into ReportData for printing. Each public
 * function sets the title, society name and period through base, reads its records, and hands them
 * to numericRows, which formats the cells and adds the totals. The review and MIS functions read
 * tables that must already hold the wanted result, while the member review selects straight from
 * MilkCollections.
 */
#include "reports/ReviewReports.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::reports {

namespace n = numbers;

namespace {

// The period is set only when the first date is valid, so a review without lines, which passes two
// invalid dates, carries no period parameter.
ReportData base(const QString& title, const QDate& from, const QDate& to, const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Title, title);
    if (from.isValid())
        data.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
    return data;
}

// Rows of named numeric columns, each formatted, with the columns' totals: the sums of the values the rows
// show, so a total adds up to its column.
void numericRows(ReportData& data, const QList<QSqlRecord>& records, const QStringList& text,
                 const QList<std::pair<QString, int>>& numbers)
{
    QList<QVariantMap> rows;
    // Runs parallel to numbers: totals[i] belongs to the column numbers[i].
    QList<double> totals(numbers.size(), 0.0);
    for (const QSqlRecord& r : records) {
        QVariantMap row;
        for (const QString& t : text) {
            QVariant v = r.value(t);
            // The column's name decides: CollectionDate is turned from ISO text into display text,
            // while CollectionTime passes through as it is.
            if (t.endsWith(QLatin1String("Date")) || t == QLatin1String("FDate") || t == QLatin1String("TDate"))
                v = dates::dateText(dates::fromIsoDate(v.toString()));
            row.insert(t, v.toString());
        }
        for (int i = 0; i < numbers.size(); ++i) {
            // The value is formatted first and the shown text read back for the sum. With one
            // decimal, two values of 0.04 both show 0.0 and total 0.0, where the unrounded sum
            // 0.08 would show 0.1.
            const QString shown = n::format(r.value(numbers[i].first).toDouble(), numbers[i].second);
            totals[i] += n::val(shown);
            row.insert(numbers[i].first, shown);
        }
        rows.append(row);
    }
    data.setRows(ReportData::DefaultRows, rows);
    for (int i = 0; i < numbers.size(); ++i)
        data.setTotal(numbers[i].first, n::format(totals[i], numbers[i].second));
    // The number of records is stored among the totals, as "0" when there are none.
    data.setTotal(QStringLiteral("count"), QString::number(records.size()));
}

} // namespace

ReportData reviewReportData(Database& db, const QString& title, const QString& societyName)
{
    // FDate and TDate must stay first in the select, since the period is read from positions 0 and
    // 1 of the first record.
    const QList<QSqlRecord> records = db.records(QStringLiteral(
        "SELECT FDate, TDate, MemberNo, MemberName, CowLtr, BuffLtr, TotalLtr, CowAmt, BuffAmt, TotalAmt, Thev, "
        "Sankalan, NetAmt FROM SankalanReport ORDER BY rowid"));
    QDate from, to;
    if (!records.isEmpty()) {
        from = dates::fromIsoDate(records.first().value(0).toString());
        to = dates::fromIsoDate(records.first().value(1).toString());
    }
    ReportData data = base(title, from, to, societyName);
    numericRows(data, records, {QStringLiteral("MemberNo"), QStringLiteral("MemberName")},
                {{QStringLiteral("CowLtr"), 1},
                 {QStringLiteral("BuffLtr"), 1},
                 {QStringLiteral("TotalLtr"), 1},
                 {QStringLiteral("CowAmt"), 2},
                 {QStringLiteral("BuffAmt"), 2},
                 {QStringLiteral("TotalAmt"), 2},
                 {QStringLiteral("Thev"), 2},
                 {QStringLiteral("Sankalan"), 2},
                 {QStringLiteral("NetAmt"), 2}});
    return data;
}

// Uses the period both for the heading and as inclusive bounds of the query, for one member
// number.
ReportData memberReviewData(Database& db, const QString& title, qint64 memberNo, const QDate& from, const QDate& to,
                            const QString& societyName)
{
    ReportData data = base(title, from, to, societyName);
    // The rowid settles the order of pourings with equal date and time. MemberName must stay at
    // position 4, where it is read below.
    const QList<QSqlRecord> records = db.records(
        QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, "
                       "Fat, SNF, Rate, Amount FROM MilkCollections WHERE MemberNo = ? AND CollectionDate >= ? AND "
                       "CollectionDate <= ? ORDER BY CollectionDate, CollectionTime DESC, rowid"),
        {memberNo, from, to});
    numericRows(data, records,
                {QStringLiteral("CollectionDate"), QStringLiteral("CollectionTime"), QStringLiteral("CollectionNo"),
                 QStringLiteral("Animal")},
                {{QStringLiteral("Liters"), 2},
                 {QStringLiteral("Fat"), 1},
                 {QStringLiteral("SNF"), 1},
                 {QStringLiteral("Rate"), 2},
                 {QStringLiteral("Amount"), 2}});
    // Number and name are the same for the whole report, so they go out as parameters and not in
    // the rows. The name comes from the first record and is empty when the member has no pourings
    // in the period.
    data.setParameter(QStringLiteral("memberNo"), QString::number(memberNo));
    data.setParameter(QStringLiteral("memberName"),
                      records.isEmpty() ? QString() : records.first().value(4).toString());
    return data;
}

// The dates only feed the heading: neither query filters by them or by company. The table behind
// the box must therefore be filled for the same period before this call.
ReportData misReportData(Database& db, int box, const QString& title, const QDate& from, const QDate& to,
                         const QString& societyName)
{
    ReportData data = base(title, from, to, societyName);
    // Boxes 2 and 3 read the quality table; any other number falls through to the statement below.
    if (box == 2 || box == 3) {
        QList<std::pair<QString, int>> numbers;
        // Builds sixteen column names, from CowGoodLtr and CowGoodAmount to BuffRejectedAmount.
        // They must match the columns that FillQualityLiterAmtTable writes.
        for (const char* animal : {"Cow", "Buff"})
            for (const char* cls : {"Good", "Std", "Sour", "Rejected"}) {
                const QString stem = QString::fromLatin1(animal) + QString::fromLatin1(cls);
                numbers.append({stem + QStringLiteral("Ltr"), 2});
                numbers.append({stem + QStringLiteral("Amount"), 2});
            }
        numericRows(data, db.records(QStringLiteral("SELECT * FROM DudhQualityLiterAmtTable ORDER BY rowid")),
                    {QStringLiteral("ZoneName")}, numbers);
        return data;
    }
    // Sorting by date and then member keeps a day's rows together, and rowid settles ties.
    numericRows(data,
                db.records(QStringLiteral("SELECT * FROM MilkCollectionSNFReportMETable ORDER BY CollectionDate, "
                                          "MemberNo, rowid")),
                {QStringLiteral("CollectionDate"), QStringLiteral("MemberNo"), QStringLiteral("MemberName"),
                 QStringLiteral("Animal"), QStringLiteral("Criteria1"), QStringLiteral("Criteria4")},
                {{QStringLiteral("LitersM"), 2},
                 {QStringLiteral("FatM"), 1},
                 {QStringLiteral("SNFM"), 1},
                 {QStringLiteral("AmountM"), 2},
                 {QStringLiteral("LitersE"), 2},
                 {QStringLiteral("FatE"), 1},
                 {QStringLiteral("SNFE"), 1},
                 {QStringLiteral("AmountE"), 2}});
    return data;
}

} // namespace kovrel::reports
