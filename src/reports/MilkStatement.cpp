/*
 * Turns one member's pourings or one buyer's sales into day lines of MilkCollectionsME, then reads
 * those lines back as formatted report data. MilkStatement finds the member or account, loads the
 * rows, groups them by date, animal and shift, and writes the morning and evening halves side by
 * side. statementData depends on that work table, so it has to run after MilkStatement and with
 * the same request. The table is emptied at each writing and is also refilled by
 * storePreviousBillLines, so it holds the lines of one job at a time.
 */
#include "reports/MilkStatement.h"

#include "accounts/AccountBalances.h"
#include "billing/ReportLists.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "members/MemberStatement.h"

#include <QMap>
#include <QSqlRecord>

namespace kovrel::reports {

namespace {

// These words are compared exactly with the stored animal and shift. A row spelled otherwise is
// still grouped, but under a key the writing loop never looks up, so it gives no line.
const QString kCow = QStringLiteral("gaaya");
const QString kBuffalo = QStringLiteral("mhOsa");
const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");

// The zero defaults matter: an empty Poured stands in for the missing half when a day has a
// morning without an evening, or the reverse.
struct Poured {
    int number = 0;
    QString animal;
    double liters = 0, fat = 0, rate = 0, amount = 0, snf = 0;
};

// The rows of one date: by animal and shift, each list in number order.
using DayRows = QMap<QString, QList<Poured>>;

// Grouping and lookup must both build the key here, animal first, as in "gaaya|sakaL".
QString key(const QString& animal, const QString& shift)
{
    return animal + QLatin1Char('|') + shift;
}

} // namespace

// The cash name goes in ahead of the sorted customers, so the list has at least one entry even for
// a company without customers.
QStringList olderStatementBuyers(Database& db, int companyId)
{
    QStringList names{QStringLiteral("raoK")};
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT CustomerName FROM CustomersMaster WHERE CompanyId = ? ORDER BY CustomerName"),
             {companyId}))
        names << r.value(0).toString();
    return names;
}

// MIN over no matching account still gives one row holding NULL, which converts to 0. The given
// name is trimmed but Ac_Name is compared as stored, and the company plays no part in the search.
qint64 salesAccountOf(Database& db, const QString& name)
{
    return db
        .scalar(QStringLiteral("SELECT MIN(Ac_Code) FROM AccountMaster WHERE Ac_Name = ? AND Ac_Gr_Name = ?"),
                {name.trimmed(), QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4")})
        .toLongLong();
}

// All source rows are read before the transaction opens, so the early returns with noRecords leave
// the previous contents of the work tables in place.
StatementResult MilkStatement(Database& db, const StatementRequest& r)
{
    StatementResult out;
    // This can turn false below when a name proves to be a buyer's, so later steps test it and not
    // r.kind.
    bool collections = r.kind == StatementKind::Collections;
    qint64 account = r.salesAccount;
    if (collections) {
        // Where several members share the trimmed name, the earliest stored one supplies both the
        // number and the account. That account replaces the request's salesAccount.
        const auto m = db.record(QStringLiteral("SELECT MemberNo, AccDudhSaleNo FROM MembersMaster WHERE CompanyId = ? "
                                                "AND trim(MemberName) = ? ORDER BY rowid LIMIT 1"),
                                 {r.companyId, r.name.trimmed()});
        if (m) {
            out.memberNo = m->value(0).toLongLong();
            account = m->value(1).toLongLong();
        } else if (r.previousEdition) {
            // The account stays as requested here, which has no effect: the previous edition
            // selects sales by name and writes no balance.
            collections = false;
        } else {
            out.noRecords = true;
            return out;
        }
    }
    const QString repeat =
        db.scalar(
              QStringLiteral("SELECT RepeatCollection FROM AutoSettings WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
              {r.companyId})
            .toString()
            .trimmed();
    // Further pairs need both a pouring statement and the setting's exact word. A company without
    // a settings row reads as empty text and gets one pair per day and animal.
    const bool morePairs = collections && repeat == QLatin1String("haoya");

    QList<QSqlRecord> rows;
    if (collections) {
        // The order by number carries over into the grouped lists, and so decides which morning is
        // set beside which evening.
        rows =
            db.records(QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, Animal, Liters, Fat, Rate, "
                                      "Amount, SNF FROM MilkCollections WHERE CompanyId = ? AND CollectionDate >= ? "
                                      "AND CollectionDate <= ? AND trim(MemberName) = ? ORDER BY CollectionNo, rowid"),
                       {r.companyId, r.from, r.to, r.name.trimmed()});
    } else if (r.previousEdition) {
        rows = db.records(QStringLiteral("SELECT SalesDate, SalesTime, SalesNo, Animal, Liters, Fat, Rate, Amount, SNF "
                                         "FROM MilkSales WHERE CompanyId = ? AND SalesDate >= ? AND SalesDate <= ? AND "
                                         "trim(CustomerName) = ? ORDER BY SalesNo, rowid"),
                          {r.companyId, r.from, r.to, r.name.trimmed()});
    } else {
        // An account that never bought is told so; one whose sales lie outside the period gets no lines.
        if (!db.record(QStringLiteral("SELECT 1 FROM MilkSales WHERE CustomerNo = ? LIMIT 1"), {account})) {
            out.noRecords = true;
            return out;
        }
        rows = db.records(QStringLiteral("SELECT SalesDate, SalesTime, SalesNo, Animal, Liters, Fat, Rate, Amount, SNF "
                                         "FROM MilkSales WHERE CustomerNo = ? AND CompanyId = ? AND SalesDate >= ? AND "
                                         "SalesDate <= ? ORDER BY SalesNo, rowid"),
                          {account, r.companyId, r.from, r.to});
    }
    // Sales taken by account are left out of this test: with no rows in the period they go on, so
    // the old lines are cleared and the period and balance are still written.
    if ((collections || r.previousEdition) && rows.isEmpty()) {
        out.noRecords = true;
        return out;
    }

    // Regrouping in memory lets the loop below fetch both halves of a day by key, whatever order
    // the shifts were read in.
    QMap<QDate, DayRows> days;
    for (const QSqlRecord& row : rows) {
        Poured p{row.value(2).toInt(),    row.value(3).toString(), row.value(4).toDouble(), row.value(5).toDouble(),
                 row.value(6).toDouble(), row.value(7).toDouble(), row.value(8).toDouble()};
        days[dates::fromIsoDate(row.value(0).toString())][key(p.animal, row.value(1).toString())].append(p);
    }

    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsME"));
    const QString insert = QStringLiteral(
        "INSERT INTO MilkCollectionsME (CompanyId, CollectionDate, MemberNo, MemberName, Animal, LitersM, FatM, RateM, "
        "AmountM, LitersE, FatE, RateE, AmountE, SNFM, SNFE) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Both ends of the period are included. An invalid start date ends the loop at once, giving no
    // lines.
    for (QDate d = r.from; d.isValid() && d <= r.to; d = d.addDays(1)) {
        const auto day = days.constFind(d);
        if (day == days.constEnd())
            continue;
        // Cow lines are inserted before buffalo lines within a date. statementData sorts by rowid,
        // so this insertion order is the printed order.
        for (const QString& animal : {kCow, kBuffalo}) {
            const QList<Poured> mornings = day->value(key(animal, kMorning));
            // With repeats on, two mornings and one evening give two pairs, the second with zeros
            // in its evening half. With repeats off, the same day gives one pair and the second
            // morning is not shown.
            const QList<Poured> evenings = day->value(key(animal, kEvening));
            // The n-th morning beside the n-th evening; without repeats only the first of each.
            const qsizetype pairs = morePairs ? std::max(mornings.size(), evenings.size()) : 1;
            for (qsizetype i = 0; i < pairs; ++i) {
                const Poured m = i < mornings.size() ? mornings[i] : Poured{};
                const Poured e = i < evenings.size() ? evenings[i] : Poured{};
                // The amounts alone decide whether a pair counts, so litres without an amount give
                // no line.
                if (m.amount == 0 && e.amount == 0) {
                    // An empty first pair is passed over and the next one tried, while a later
                    // empty pair ends this animal's day. Pair amounts of 0, 40, 0, 25 write the 40
                    // and stop at the second 0.
                    if (i == 0)
                        continue;
                    break;
                }
                QString word = i < evenings.size() ? e.animal : m.animal;
                QVariant snfM = m.snf, snfE = e.snf;
                if (r.previousEdition) {
                    // The animal of the pass; the SNF on sale lines only, and none on further pairs.
                    word = animal;
                    if (collections)
                        snfM = snfE = i == 0 ? QVariant(0.0) : QVariant();
                }
                // The value order must follow the column list above: the morning figures, the
                // evening figures, then both SNF values. The name is stored as requested,
                // untrimmed, and the member number stays 0 on a buyer's statement.
                db.execute(insert, {r.companyId, d, out.memberNo, r.name, word, m.liters, m.fat, m.rate, m.amount,
                                    e.liters, e.fat, e.rate, e.amount, snfM, snfE});
                ++out.lines;
            }
        }
    }
    billing::writeReportDates(db, r.companyId, r.from, r.to);
    if (!r.previousEdition) {
        double debits = 0, credits = 0, balance = 0;
        // Account 0 means none is linked, so zeros are stored for the balance line.
        if (account != 0) {
            const AccountBalance b = AccountBalanceAsOf(db, account, r.to, std::nullopt);
            // The opening balance is shown within the debits: an opening of 500 with debits of 200
            // is stored as 700. The balance itself is taken as AccountBalanceAsOf returns it.
            debits = b.opening + b.debits;
            credits = b.credits;
            balance = b.balance;
        }
        memberstatement::storeStatementBalance(db, r.companyId, r.from, r.to, debits, credits, balance);
    }
    // A request for company 0 loses the lines just written, although the returned count still
    // includes them.
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsME WHERE CompanyId = 0"));
    t.commit();
    return out;
}

// Figures leave here as formatted text, so sums have to be taken from the table and not from these
// rows.
ReportData statementData(Database& db, const StatementRequest& r, const QString& societyName)
{
    namespace n = numbers;
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral(" dUQa saMklana \u00C0 iva\u00CBI irpaoT-"));
    d.setParameter(ReportData::Period, dates::dateText(r.from) + QStringLiteral(" - ") + dates::dateText(r.to));
    d.setParameter(QStringLiteral("name"), r.name);
    QList<QVariantMap> lines;
    for (const QSqlRecord& row : db.records(
             QStringLiteral("SELECT CollectionDate, Animal, LitersM, FatM, RateM, AmountM, LitersE, FatE, RateE, "
                            "AmountE FROM MilkCollectionsME WHERE CompanyId = ? ORDER BY rowid"),
             {r.companyId})) {
        QVariantMap m;
        m.insert(QStringLiteral("date"), dates::dateText(dates::fromIsoDate(row.value(0).toString())));
        m.insert(QStringLiteral("animal"), row.value(1).toString());
        const char* names[] = {"litresM", "fatM", "rateM", "amountM", "litresE", "fatE", "rateE", "amountE"};
        const int decimals[] = {3, 1, 2, 2, 3, 1, 2, 2};
        // The names, the decimals and the selected columns line up by position, after the date and
        // animal. For example, i = 4 reads column 6, LitersE, and stores it as litresE with 3
        // decimals. A column added to the query must be matched in both arrays.
        for (int i = 0; i < 8; ++i)
            m.insert(QString::fromLatin1(names[i]), n::format(row.value(2 + i).toDouble(), decimals[i]));
        lines.append(m);
    }
    d.setRows(ReportData::DefaultRows, lines);
    // The previous edition's statement has no balance line.
    if (r.previousEdition)
        return d;
    d.setParameter(QStringLiteral("hasBalance"), true);
    // If no row is stored, hasBalance is still set but the three totals are absent.
    if (const auto b =
            db.record(QStringLiteral("SELECT NumField7, NumField8, NumField9 FROM ReportDataTable LIMIT 1"))) {
        d.setTotal(QStringLiteral("debits"), n::format(b->value(0).toDouble(), 2));
        d.setTotal(QStringLiteral("credits"), n::format(b->value(1).toDouble(), 2));
        d.setTotal(QStringLiteral("balance"), n::format(b->value(2).toDouble(), 2));
    }
    return d;
}

} // namespace kovrel::reports
