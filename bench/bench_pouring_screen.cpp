// A morning shift of 2,000 members typed into the pouring screen as the operator types it (number, member,
// litres, fat, the rate offered, the save key), into a database that holds a year of pourings behind the shift
// (two shifts a day), beside bare SQLite C-API code doing the same work: the shift load and its grid read once,
// then per pouring the member's look-up, the chart rate, the number check, the save in one transaction and the
// saved row read back for the grid. The shift's totals are kept in memory on both sides. Every written row of
// MilkCollections, MilkCollectionsTemp and the members' balance columns must agree. Prints
// `ratio pouring_screen_shift <v>`.

#include "Bench.h"

#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "collection/screens/frmCollectionSNF.h"
#include "core/Clock.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "core/screens/CoreScreens.h"
#include "core/screens/RunTimeState.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

constexpr int kMembers = 2000;
constexpr int kRepeats = 3;
const QDate kFirstDay(2026, 4, 1);
const QDate kShiftDay(2027, 3, 31); // the year's last morning, a year of pourings behind it
const QString kPassword = QStringLiteral("bench");

// What each member pours: litres and fat with one decimal, as typed.
double litresOf(int member, int day) { return 2 + (member * 7 + day * 3) % 90 / 10.0; }
double fatOf(int member) { return 3.5 + member % 30 / 10.0; }
bool cowOf(int member) { return member % 3 != 0; }
double rateOf(double fat, bool cow) { return (cow ? 20 : 30) + std::round(fat * 10) * 0.3; }
QString nameOf(int member) { return QStringLiteral("saBaasad %1").arg(member); }

void generate(const QString& path)
{
    Database& db = runtime().gConnection;
    db.close();
    QFile::remove(path);
    QString error;
    if (!db.create(path, kPassword, &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    Transaction t(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    db.execute(QStringLiteral("UPDATE AutoSettings SET PurchaseEntry = ?, RepeatCollection = ?, PrintStatus = ?, "
                              "ShowCollectionDetails = ? WHERE CompanyId = 1"),
               {PurchaseAtCollection, No, No, Yes});
    db.execute(QStringLiteral("UPDATE CompanyMaster SET FromDate = ?, ToDate = ? WHERE CompanyId = 1"),
               {kFirstDay, QDate(2027, 3, 31)});
    for (int tenth = 35; tenth < 65; ++tenth)
        for (bool cow : {true, false})
            rates::WriteChartCell(db, cow ? rates::kCowChart : rates::kBuffaloChart, kFirstDay, QStringLiteral("gaava"),
                                  tenth / 10.0, 0, rateOf(tenth / 10.0, cow));
    t.commit();
    db.close();

    // Members and the year's pourings straight in, to keep the set-up short.
    sqlite3* bare = bench::openBare(path);
    bench::bareExec(bare, "PRAGMA synchronous=OFF");
    bench::bareExec(bare, "BEGIN");
    {
        bench::Stmt member(bare, "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                                 "ClosingBalance, ClosingDorC, CowOpeningLits, BuffOpeningLits) "
                                 "VALUES (1, ?, ?, 'gaava', ?, 0, 'C', 10, 5)");
        for (int m = 1; m <= kMembers; ++m) {
            member.bind(1, (long long)m).bind(2, nameOf(m).toStdString()).bind(3, (cowOf(m) ? Cow : Buffalo).toStdString());
            member.run();
        }
        bench::Stmt pouring(bare, "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                  "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                  "ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                                  "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) VALUES (1, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, 0, '7.05', 'gaava', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Mannual')");
        for (int d = 0; kFirstDay.addDays(d) < kShiftDay; ++d)
            for (const QString& shift : {Morning, Evening})
                for (int m = 1; m <= kMembers; ++m) {
                    const double litres = litresOf(m, d);
                    const double rate = rateOf(fatOf(m), cowOf(m));
                    pouring.bind(1, kFirstDay.addDays(d).toString(Qt::ISODate).toStdString())
                        .bind(2, shift.toStdString())
                        .bind(3, (long long)m)
                        .bind(4, (long long)m)
                        .bind(5, nameOf(m).toStdString())
                        .bind(6, (cowOf(m) ? Cow : Buffalo).toStdString())
                        .bind(7, litres)
                        .bind(8, fatOf(m))
                        .bind(9, rate)
                        .bind(10, litres * rate);
                    pouring.run();
                }
    }
    bench::bareExec(bare, "COMMIT");
    bench::closeBare(bare);
}

// ---- through the screen ----

void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Types into the box with the focus, presses Enter and lets the handlers' posted calls run.
void type(const QString& text)
{
    if (!text.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

void openProgramSide(const QString& path)
{
    Database& db = runtime().gConnection;
    QString error;
    if (!db.open(path, kPassword, &error))
        throw DbError(error.toStdString());
    RunTimeState& rt = runtime();
    rt.gCompanyId = 1;
    rt.gAppDate = kShiftDay;
    rt.gAccountingYear = QStringLiteral("2026-2027");
    rt.gSocietyName = QStringLiteral("saMsqaa");
    rt.gInstallRole = QStringLiteral("SERVER");
    rt.gSnfMode = QStringLiteral("NOSNF");
    rt.gAutoFat = No;
    rt.gAutoLiters = No;
}

void throughScreen()
{
    auto screen = std::make_unique<frmCollectionSNF>();
    screen->show();
    QApplication::setActiveWindow(screen.get());
    (void)QTest::qWaitForWindowActive(screen.get(), 1000);
    settle();
    // The window is not painted while the shift is typed: painting is the toolkit's work, the same for any
    // design, and the bare side draws nothing. It is drawn once at the end.
    screen->setUpdatesEnabled(false);
    type({});                    // the date as it stands
    type(QStringLiteral("1"));   // morning
    for (int m = 1; m <= kMembers; ++m) {
        type({}); // the number offered
        type(QString::number(m));
        type(QString::number(litresOf(m, kFirstDay.daysTo(kShiftDay)), 'f', 1));
        type(QString::number(fatOf(m), 'f', 1));
        type({}); // the rate offered
        if (QApplication::focusWidget() != screen->cmdGo)
            throw DbError(("pouring " + std::to_string(m) + " did not reach the save key").c_str());
        type({}); // save
    }
    screen->setUpdatesEnabled(true);
    settle();
    if (screen->DataGridInwards->rows() != kMembers)
        throw DbError("the grid does not show the shift");
    screen->reject();
    screen.reset();
    runtime().gConnection.close();
}

// ---- bare ----

// What the boxes hand on: the typed text read back as a number, the rate and amount as shown.
double shown(double v, int decimals) { return numbers::val(numbers::format(v, decimals)); }

void bareSide(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    const std::string day = kShiftDay.toString(Qt::ISODate).toStdString();
    const std::string morning = Morning.toStdString();
    const std::string time = pouringTimeText(7, 5).toStdString();
    {
        bench::Stmt clear(db, "DELETE FROM MilkCollectionsTemp");
        bench::Stmt load(db, "INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CollectionDate = ? "
                             "AND CollectionTime = ? AND CollectionNo <> 0");
        bench::Stmt next(db, "SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND "
                             "CollectionTime = ?");
        const char* gridColumns = "CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
                                  "Liters, Fat, CLR, SNF, Rate, Amount, TranId, ActualCollectionTime, City";
        bench::Stmt grid(db, (std::string("SELECT ") + gridColumns + " FROM MilkCollectionsTemp ORDER BY CollectionNo DESC").c_str());
        bench::Stmt savedRow(db, (std::string("SELECT ") + gridColumns +
                                  " FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                  "CollectionNo = ?")
                                     .c_str());
        bench::Stmt member(db, "SELECT MemberName, City, Animal FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?");
        bench::Stmt cowRate(db, "SELECT Rate FROM FatSnfRateEnglishCow WHERE RateGrp = ? AND Fat = ? AND Snf = 0 AND "
                                "ToDate <= ? ORDER BY ToDate DESC LIMIT 1");
        bench::Stmt buffRate(db, "SELECT Rate FROM FatSnfRateEnglishBuff WHERE RateGrp = ? AND Fat = ? AND Snf = 0 AND "
                                 "ToDate <= ? ORDER BY ToDate DESC LIMIT 1");
        bench::Stmt find(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                             "CollectionNo = ?");
        bench::Stmt expense(db, "SELECT 1 FROM DailyExpenses WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate = ?");
        bench::Stmt earlier(db, "SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM DailyExpenses "
                                "WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate < ? ORDER BY ExpDate DESC LIMIT 1");
        bench::Stmt addExpense(db, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, "
                                   "Exp5, Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bench::Stmt duplicate(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                  "CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ?");
        const std::string values = " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?)";
        bench::Stmt insertSaved(db, ("INSERT INTO MilkCollections" + values).c_str());
        bench::Stmt insertWorking(db, ("INSERT INTO MilkCollectionsTemp" + values).c_str());
        bench::Stmt dropLines(db, "DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                  "CollectionNo = ?");
        bench::Stmt copyLines(db, "INSERT INTO MilkCollectionsDetails SELECT * FROM MilkCollectionsDetailsTemp WHERE "
                                  "CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
        bench::Stmt balance(db, "UPDATE MembersMaster SET ClosingBalance = ClosingBalance + ?, ClosingDorC = CASE WHEN "
                                "ClosingBalance + ? > 0 THEN 'C' ELSE 'D' END WHERE CompanyId = 1 AND MemberNo = ?");
        bench::Stmt opening(db, "SELECT CowOpeningLits, BuffOpeningLits FROM MembersMaster WHERE CompanyId = 1 AND "
                                "MemberNo = ?");
        bench::Stmt poured(db, "SELECT TOTAL(Liters) FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ? AND "
                               "Animal = ?");
        bench::Stmt setLitres(db, "UPDATE MembersMaster SET CowClosingLits = ?, BuffClosingLits = ? WHERE CompanyId = 1 "
                                  "AND MemberNo = ?");
        bench::Stmt dropZero(db, "DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0");
        bench::Stmt dropReceipt(db, "DELETE FROM MilkReceipt");
        bench::Stmt receipt(db, "INSERT INTO MilkReceipt (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, ActualCollectionTime, City) "
                                "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bench::Stmt dropEntryLines(db, "DELETE FROM MilkCollectionsDetailsTemp");

        // The shift: its working copy, its grid read once, the number to start from.
        bench::bareExec(db, "BEGIN");
        clear.run();
        load.bind(1, day).bind(2, morning);
        load.run();
        bench::bareExec(db, "COMMIT");
        long long number = 1;
        next.bind(1, day).bind(2, morning);
        if (next.step() && !next.null(0))
            number = next.integer(0) + 1;
        next.reset();
        std::vector<std::vector<std::string>> shiftGrid;
        while (grid.step()) {
            std::vector<std::string> row;
            for (int c = 0; c < grid.columns(); ++c)
                row.push_back(grid.text(c));
            shiftGrid.push_back(std::move(row));
        }
        grid.reset();
        // The totals panel: litres and litre-weighted fat per animal, kept in memory.
        double litresSum[2] = {0, 0}, fatSum[2] = {0, 0};

        for (int m = 1; m <= kMembers; ++m, ++number) {
            member.bind(1, (long long)m);
            if (!member.step())
                throw DbError("bare: no member");
            const std::string name = member.text(0), city = member.text(1), animal = member.text(2);
            member.reset();
            const bool cow = animal == Cow.toStdString();
            const double liters = shown(litresOf(m, kFirstDay.daysTo(kShiftDay)), 2);
            const double fat = shown(fatOf(m), 1);
            bench::Stmt& chart = cow ? cowRate : buffRate;
            chart.bind(1, city).bind(2, fat).bind(3, day);
            const double rate = chart.step() ? shown(chart.real(0), 2) : 0;
            chart.reset();
            const double amount = numbers::val(amountText(rate, liters));
            find.bind(1, day).bind(2, morning).bind(3, number);
            if (find.step())
                throw DbError("bare: the number is taken");
            find.reset();

            bench::bareExec(db, "BEGIN");
            expense.bind(1, morning).bind(2, day);
            if (!expense.step()) {
                double carried[10] = {};
                earlier.bind(1, morning).bind(2, day);
                if (earlier.step())
                    for (int i = 0; i < 10; ++i)
                        carried[i] = earlier.real(i);
                earlier.reset();
                addExpense.bind(1, day).bind(2, morning);
                for (int i = 0; i < 10; ++i)
                    addExpense.bind(3 + i, carried[i]);
                addExpense.run();
            }
            expense.reset();
            duplicate.bind(1, day).bind(2, morning).bind(3, number).bind(4, (long long)m).bind(5, animal);
            if (duplicate.step())
                throw DbError("bare: a duplicate");
            duplicate.reset();
            for (bench::Stmt* s : {&insertSaved, &insertWorking}) {
                s->bind(1, day).bind(2, morning).bind(3, number).bind(4, (long long)m).bind(5, name).bind(6, animal);
                s->bind(7, liters).bind(8, fat).bind(9, rate).bind(10, amount).bind(11, time).bind(12, city);
                s->bind(13, EntryManual.toStdString());
                s->run();
            }
            for (bench::Stmt* s : {&dropLines, &copyLines}) {
                s->bind(1, day).bind(2, morning).bind(3, number);
                s->run();
            }
            balance.bind(1, amount).bind(2, amount).bind(3, (long long)m);
            balance.run();
            opening.bind(1, (long long)m);
            opening.step();
            const double openings[2] = {opening.real(0), opening.real(1)};
            opening.reset();
            double closing[2];
            for (int k = 0; k < 2; ++k) {
                poured.bind(1, (long long)m).bind(2, (k == 0 ? Cow : Buffalo).toStdString());
                poured.step();
                // Single precision, seven digits, as the member register carries litres.
                const float total = numbers::toSingle(openings[k]) + numbers::toSingle(poured.real(0));
                closing[k] = numbers::val(numbers::sevenDigitText(total));
                poured.reset();
            }
            setLitres.bind(1, closing[0]).bind(2, closing[1]).bind(3, (long long)m);
            setLitres.run();
            dropZero.run();
            dropReceipt.run();
            receipt.bind(1, day).bind(2, morning).bind(3, number).bind(4, (long long)m).bind(5, name).bind(6, animal);
            receipt.bind(7, liters).bind(8, fat).bind(9, rate).bind(10, amount).bind(11, time).bind(12, city);
            receipt.run();
            bench::bareExec(db, "COMMIT");
            dropEntryLines.run();

            // The grid takes the saved row alone; the totals add the pouring.
            savedRow.bind(1, day).bind(2, morning).bind(3, number);
            while (savedRow.step()) {
                std::vector<std::string> row;
                for (int c = 0; c < savedRow.columns(); ++c)
                    row.push_back(savedRow.text(c));
                shiftGrid.insert(shiftGrid.begin(), std::move(row));
            }
            savedRow.reset();
            litresSum[cow ? 0 : 1] += liters;
            fatSum[cow ? 0 : 1] += fat * liters;
        }
        if (shiftGrid.size() != size_t(kMembers) || litresSum[0] + litresSum[1] <= 0 || fatSum[0] <= 0)
            throw DbError("bare: the shift's grid or totals are wrong");
    }
    bench::closeBare(db);
}

std::string memberBalances(sqlite3* db)
{
    bench::Stmt s(db, "SELECT MemberNo, ClosingBalance, ClosingDorC, CowClosingLits, BuffClosingLits FROM "
                      "MembersMaster ORDER BY rowid");
    std::string out;
    while (s.step()) {
        for (int c = 0; c < s.columns(); ++c)
            out += s.text(c) + '|';
        out += '\n';
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The installation folder and the databases, removed however the bench ends.
    QTemporaryDir folder(QDir(bench::folder()).filePath(QStringLiteral("kovrel-bench-screen-XXXXXX")));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_pouring_screen: no folder for the databases\n");
        return 1;
    }
    const QString home = folder.path();
    qputenv("KOVREL_HOME", QFile::encodeName(home));
    try {
        registerCoreScreens();
        MessageService::setBatchMode(true);
        Clock::setFixed(QDateTime(kShiftDay, QTime(7, 5)));
        const QString seed = QDir(home).filePath(QStringLiteral("Seed.db"));
        const QString program = QDir(home).filePath(QStringLiteral("Screen.db"));
        const QString bare = QDir(home).filePath(QStringLiteral("Bare.db"));
        generate(seed);
        auto fresh = [&seed](const QString& path) {
            QFile::remove(path);
            if (!QFile::copy(seed, path))
                throw DbError("copy failed");
        };
        bench::pair(
            "pouring_screen_shift", kRepeats, [] { throughScreen(); }, [&] { bareSide(bare); },
            [&] {
                fresh(program);
                openProgramSide(program);
            },
            [&] { fresh(bare); });
        // Every row each side wrote, compared before the folder goes (a failed check ends the program).
        sqlite3* a = bench::openBare(program);
        sqlite3* b = bench::openBare(bare);
        std::vector<std::pair<bool, std::string>> checks;
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp"})
            checks.emplace_back(bench::dumpTable(a, table) == bench::dumpTable(b, table), table);
        checks.emplace_back(memberBalances(a) == memberBalances(b), "MembersMaster balances");
        bench::closeBare(a);
        bench::closeBare(b);
        folder.remove();
        for (const auto& [same, what] : checks)
            bench::check("pouring_screen_shift", same, what);
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pouring_screen: %s\n", e.what());
        return 1;
    }
    return 0;
}
