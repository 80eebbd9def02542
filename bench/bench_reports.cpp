// A year of a society's pourings (2,000 members in four centres, two shifts a day) and three reports over it, each
// beside bare SQLite C-API code doing the same reads and writes: the collection review of members 1 to 2000 over a
// ten-day period (pourings, settings, over-rates, the running sums, the scratch rows), the purchase analysis of cow
// milk over a month (centre by date by shift with the day's expenses) and the MIS-1 statement fill of a month. Both
// sides end with the same totals. Disk syncs are off on both sides. Prints `ratio review_summary <v>`,
// `ratio purchase_analysis <v>` and `ratio mis1_fill <v>`.

#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"
#include "reports/CollectionReview.h"
#include "reports/MisStatements.h"
#include "reports/PurchaseAnalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include "Bench.h"

#include <sqlite3.h>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

constexpr int kMembers = 2000;
constexpr int kDays = 365;
constexpr int kRepeats = 3;
const QDate kFirstDay(2026, 4, 1);
const char* const kCentres[] = {"pUva", "kond", "vaDgaava", "saaMgaola"};

double litresOf(int m, int d) { return 2 + (m * 7 + d * 3) % 90 / 10.0; }
QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

using bench::Stmt;

std::string utf8(const QString& v)
{
    return v.toStdString();
}

void generate(const QString& path)
{
    Database& db = runtime().gConnection;
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    db.close();
    sqlite3* b = bench::openBare(path);
    bench::bareExec(b, "PRAGMA synchronous=OFF");
    bench::bareExec(b, "BEGIN");
    {
    Stmt centre(b, "INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)");
    for (const char* c : kCentres)
        centre.bind(1, c).run();
    Stmt member(b, "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, FixTransport) "
                   "VALUES (1, ?, ?, ?, ?)");
    Stmt setting(b, "INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, "
                    "BuffTransport, CowThev, BuffThev) VALUES (1, ?, 0.25, 0.5, 0.1, 0.2)");
    Stmt over(b, "INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)");
    for (int m = 1; m <= kMembers; ++m) {
        member.bind(1, (long long)m).bind(2, utf8(QStringLiteral("saBaasad %1").arg(m))).bind(3, kCentres[m % 4])
            .bind(4, utf8(m % 5 == 0 ? Yes : No)).run();
        if (m % 50 != 0) // a few members have no settings
            setting.bind(1, (long long)m).run();
        for (int f = 0; f < 30; f += 3)
            over.bind(1, (long long)m).bind(2, numbers::viaPlainText(3.5 + f / 10.0)).bind(3, 0.105 * (f % 7))
                .bind(4, 0.2 * (f % 5)).run();
    }
    Stmt pour(b, 
        "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, "
        "Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, "
        "CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, 0, '7.05', ?, 28, ?, 0, 0, ?, ?, 0, 0, 0, 'Mannual')");
    Stmt expense(b, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2) VALUES (1, ?, ?, ?, 15)");
    for (int d = 0; d < kDays; ++d) {
        const std::string day = utf8(iso(kFirstDay.addDays(d)));
        for (const QString& shift : {Morning, Evening}) {
            expense.bind(1, day).bind(2, utf8(shift)).bind(3, 100.0 + d % 40).run();
            for (int m = 1; m <= kMembers; ++m) {
                const double l = litresOf(m, d);
                const double fat = numbers::viaPlainText(3.5 + (m + d) % 10 * 0.3);
                const double rate = 25 + fat;
                pour.bind(1, day).bind(2, utf8(shift)).bind(3, (long long)m).bind(4, (long long)m)
                    .bind(5, utf8(QStringLiteral("saBaasad %1").arg(m))).bind(6, utf8(m % 3 ? Cow : Buffalo))
                    .bind(7, l).bind(8, fat).bind(9, rate).bind(10, l * rate).bind(11, kCentres[m % 4])
                    .bind(12, 8 + (m % 10) / 10.0).bind(13, l * 0.5).bind(14, l * 0.75).run();
            }
        }
    }
    }
    bench::bareExec(b, "COMMIT");
    bench::closeBare(b);
}

const QDate kReviewFrom(2026, 11, 1);
const QDate kReviewTo(2026, 11, 10);
const QDate kMonthFrom(2026, 11, 1);
const QDate kMonthTo(2026, 11, 30);

// The program's side of each report, and a check figure.
double programReview(Database& db)
{
    const reports::ReviewResult r =
        reports::computeReview(db, 1, {kReviewFrom, kReviewTo, 1, kMembers, BothAnimals});
    return r.totals.netAmt + r.totals.totalLtr;
}
double programPurchase(Database& db)
{
    reports::BuildPurchaseAnalysis(db, 1, kMonthFrom, kMonthTo, Cow);
    double sum = 0;
    for (const reports::PurchaseLine& l : reports::centreTotals(db))
        sum += l.netAmt + l.liters;
    return sum;
}
double programMis(Database& db)
{
    reports::FillMorningEveningByShift(db, 1, kMonthFrom, kMonthTo);
    return db.scalar(QStringLiteral("SELECT TOTAL(LitersM) + TOTAL(AmountE) FROM MilkCollectionSNFReportMETable"))
        .toDouble();
}

double bareReview(sqlite3* b)
{
    Stmt read(b, "SELECT p.MemberNo, p.MemberName, p.Animal, p.Liters, p.Fat, p.Amount FROM MilkCollections p WHERE "
                 "+p.MemberNo BETWEEN ? AND ? AND p.CollectionDate BETWEEN ? AND ? ORDER BY p.MemberNo, p.rowid");
    Stmt settings(b, "SELECT CowTransport, BuffTransport, CowThev, BuffThev FROM MembersPersonalSetting WHERE "
                     "CompanyId = 1 AND MemberNo = ? LIMIT 1");
    Stmt fix(b, "SELECT FixTransport FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
    Stmt over(b, "SELECT CowRate, BuffRate FROM OverRates WHERE MemberNo = ? AND Fat = ? LIMIT 1");
    Stmt insert(b, "INSERT INTO SankalanReport VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string cow = utf8(Cow), yes = utf8(Yes), from = utf8(iso(kReviewFrom)), to = utf8(iso(kReviewTo));
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM SankalanReport");
    read.bind(1, 1LL).bind(2, (long long)kMembers).bind(3, from).bind(4, to);
    struct Row {
        long long member;
        std::string name;
        bool cow;
        double liters, fat, amount;
    };
    std::vector<Row> rows;
    while (read.step())
        rows.push_back({read.integer(0), read.text(1), read.text(2) == cow, read.real(3), read.real(4), read.real(5)});
    read.reset();
    auto r1 = [](double v) { return numbers::roundHalfAway(v, 1); };
    auto r2 = [](double v) { return numbers::roundHalfAway(v, 2); };
    double check = 0;
    for (size_t i = 0; i < rows.size();) {
        const long long m = rows[i].member;
        double cowT = 0, buffT = 0, cowThev = 0, buffThev = 0;
        if (settings.bind(1, m).step()) {
            cowT = settings.real(0);
            buffT = settings.real(1);
            cowThev = settings.real(2);
            buffThev = settings.real(3);
        }
        settings.reset();
        const bool fixed = fix.bind(1, m).step() && fix.text(0) == yes;
        fix.reset();
        double cowL = 0, buffL = 0, cowA = 0, buffA = 0, cowX = 0, buffX = 0;
        const std::string name = rows[i].name;
        for (; i < rows.size() && rows[i].member == m; ++i) {
            const Row& r = rows[i];
            if (r.cow) {
                cowL = r1(cowL + r.liters);
                cowA = r2(cowA + r.amount);
            } else {
                buffL = r1(buffL + r.liters);
                buffA = r2(buffA + r.amount);
            }
            if (!fixed) {
                const double rate = over.bind(1, m).bind(2, r.fat).step() ? over.real(r.cow ? 0 : 1) : 0;
                over.reset();
                (r.cow ? cowX : buffX) += r.liters * r2(rate);
            } else {
                cowX = cowL * cowT;
                buffX = buffL * buffT;
            }
        }
        const double totalL = cowL + buffL;
        const double totalA = cowA + buffA;
        const double thev = cowL * cowThev + buffL * buffThev;
        const double net = totalA - thev + cowX + buffX;
        if (!(totalL > 0))
            continue;
        insert.bind(1, from).bind(2, to).bind(3, m).bind(4, name);
        const double values[] = {cowL, buffL, totalL, cowA, buffA, totalA, thev, cowX + buffX, net};
        for (int k = 0; k < 9; ++k)
            insert.bind(5 + k, values[k]);
        insert.run();
        check += net + totalL;
    }
    bench::bareExec(b, "COMMIT");
    return check;
}

double barePurchase(sqlite3* b)
{
    // Centre by date by shift, as the screen works it.
    Stmt centres(b, "SELECT COALESCE(CityName, '') FROM CityMaster ORDER BY rowid");
    Stmt days(b, "SELECT DISTINCT CollectionDate FROM MilkCollections WHERE CollectionDate BETWEEN ? AND ? AND "
                 "City = ? AND Animal = ? ORDER BY CollectionDate");
    Stmt shift(b, "SELECT TOTAL(Liters), TOTAL(Fat * Liters), TOTAL(SNF * Liters), TOTAL(Amount), "
                  "TOTAL(CowCommission) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? AND "
                  "City = ? AND Animal = ?");
    Stmt expense(b, "SELECT Exp1 + Exp2 + Exp3 + Exp4 + Exp5 + Exp6 + Exp7 + Exp8 + Exp9 + Exp10 FROM "
                    "DailyExpenses WHERE ExpDate = ? AND ExpShift = ? LIMIT 1");
    Stmt insert(b, "INSERT INTO MilkPurchaseAnalysis VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string cow = utf8(Cow);
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM MilkPurchaseAnalysis");
    std::map<std::string, std::pair<double, double>> totals; // centre: net, litres
    while (centres.step()) {
        const std::string c = centres.text(0);
        days.bind(1, utf8(iso(kMonthFrom))).bind(2, utf8(iso(kMonthTo))).bind(3, c).bind(4, cow);
        std::vector<std::string> dates;
        while (days.step())
            dates.push_back(days.text(0));
        days.reset();
        for (const std::string& d : dates)
            for (const QString& shiftWord : {Morning, Evening}) {
                const std::string s = utf8(shiftWord);
                shift.bind(1, d).bind(2, s).bind(3, c).bind(4, cow).step();
                const double l = shift.real(0), fl = shift.real(1), sl = shift.real(2), a = shift.real(3),
                             o = shift.real(4);
                shift.reset();
                double e = 0;
                if (l > 0) {
                    if (expense.bind(1, d).bind(2, s).step())
                        e = expense.real(0);
                    expense.reset();
                }
                const double g = l > 0 ? a + o : 0, n = l > 0 ? g + e : 0;
                const double values[] = {l,          l ? fl / l : 0, l ? sl / l : 0, a, l > 0 ? a / l : 0, o, g,
                                         l > 0 ? g / l : 0, e,      n,              l > 0 ? n / l : 0};
                insert.bind(1, c).bind(2, d).bind(3, s);
                for (int k = 0; k < 11; ++k)
                    insert.bind(4 + k, values[k]);
                insert.run();
                totals[c].first += n;
                totals[c].second += l;
            }
    }
    centres.reset();
    bench::bareExec(b, "COMMIT");
    double sum = 0;
    for (const auto& [c, t] : totals)
        sum += t.first + t.second;
    return sum;
}

double bareMis(sqlite3* b)
{
    Stmt read(b, "SELECT City, CollectionDate, MemberNo, MemberName, Animal, CollectionTime, Liters, Fat, Rate, "
                 "Amount, SNF FROM MilkCollections WHERE CompanyId = 1 AND CollectionDate BETWEEN ? AND ? ORDER BY "
                 "rowid");
    Stmt insert(b, "INSERT INTO MilkCollectionSNFReportMETable VALUES (1, ?, ' ', ?, ' ', ' ', ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?)");
    const std::string morningWord = utf8(Morning);
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM MilkCollectionSNFReportMETable");
    read.bind(1, utf8(iso(kMonthFrom))).bind(2, utf8(iso(kMonthTo)));
    double check = 0;
    while (read.step()) {
        const bool morning = read.text(5) == morningWord;
        insert.bind(1, read.text(0)).bind(2, read.text(0)).bind(3, read.text(1)).bind(4, read.integer(2))
            .bind(5, read.text(3)).bind(6, read.text(4));
        const double v[] = {read.real(6), read.real(7), read.real(8), read.real(9)};
        for (int k = 0; k < 4; ++k) {
            insert.bind(7 + k, morning ? v[k] : 0.0);
            insert.bind(11 + k, morning ? 0.0 : v[k]);
        }
        insert.bind(15, morning ? read.real(10) : 0.0).bind(16, morning ? 0.0 : read.real(10)).run();
        check += morning ? v[0] : v[3];
    }
    read.reset();
    bench::bareExec(b, "COMMIT");
    return check;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("year.db"));
    try {
        generate(path);
        Database& db = runtime().gConnection;
        QString error;
        if (!db.open(path, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
        sqlite3* bare = bench::openBare(path);
        bench::bareExec(bare, "PRAGMA synchronous=OFF");
        struct Pair {
            const char* name;
            std::function<double(Database&)> program;
            std::function<double(sqlite3*)> bare;
        };
        const Pair pairs[] = {{"review_summary", programReview, bareReview},
                              {"purchase_analysis", programPurchase, barePurchase},
                              {"mis1_fill", programMis, bareMis}};
        for (const Pair& p : pairs) {
            double ours = 0, theirs = 0;
            bench::pair(p.name, kRepeats, [&] { ours = p.program(db); }, [&] { theirs = p.bare(bare); });
            bench::check(p.name, std::abs(ours - theirs) <= 1e-6 * std::max(1.0, std::abs(ours)),
                         std::to_string(ours) + " against " + std::to_string(theirs));
        }
        bench::closeBare(bare);
        db.close();
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
