// One morning shift of 2,000 pourings saved through the quality-first entry screen's save path, into a
// database that already holds a year of pourings (two shifts a day), beside bare SQLite C-API code doing the
// same reads and writes. Per pouring: the number box's look-up of the working copy, the can lines of every
// fifth pouring (two cans, their numbers and totals), the save (the pouring rule's checks, expense row,
// duplicate test, both pouring tables, can lines, balance, the member's closing litres worked out from his
// opening and every pouring of the year, receipt row, each pouring one transaction) and the next number. Both
// sides must write the same rows. The sides take turns to run first and are timed by the measuring thread's
// processor time. Prints `ratio pouring_shift_save_fat_first <v>`.

#include "Bench.h"
#include "Society.h"

#include "collection/LotLines.h"
#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <string>

using namespace kovrel;
using namespace kovrel::collection;
namespace n = kovrel::numbers;

namespace {

// Members are numbered 1 to 2000, and the same number serves as the pouring number in each shift,
// so the numbers run without gaps.
constexpr int kMembers = 2000;
constexpr int kDays = 365;
// A side's runs swing by a tenth, at times by a third, on a shared machine: the median of nine holds the ratio.
constexpr int kRepeats = 9;
const QDate kFirstDay(2025, 4, 1);
// Day numbers run from 0 to 364 in the history, so this day, 1 April 2026, is the one after the
// last filled day and starts with no pourings and no expense row.
const QDate kShiftDay = kFirstDay.addDays(kDays);

double litresOf(int member, int day)
{
    // The remainder is taken on whole numbers before the division, so litres fall between 2.0 and
    // 10.9 in steps of a tenth. Member 5 on day 365 gives 35 + 1095 = 1130, remainder 50, so 7.0
    // litres.
    return 2 + (member * 7 + day * 3) % 90 / 10.0;
}
double fatOf(int member)
{
    // Runs from 3.5 to 6.4 and depends on the member alone, so a member pours the same fat on
    // every day.
    return 3.5 + member % 30 / 10.0;
}
double snfOf(int member)
{
    return 8.0 + member % 9 / 10.0;
}
QString nameOf(int member)
{
    return QStringLiteral("saBaasad %1").arg(member);
}
QString animalOf(int member)
{
    // Every third member pours buffalo milk, the others cow milk. The history and the measured
    // shift both take the word from here, so a member never changes animal.
    return member % 3 ? Cow : Buffalo;
}
bool inCans(int member)
{
    // Picks 400 of the 2,000 members.
    return member % 5 == 0;
}

// The two cans of a pouring brought in cans.
LotLine canOf(int member, int can)
{
    // The quantity is that of the measured day, so the two cans add up to what pouringOf gives the
    // same member.
    const double litres = litresOf(member, kDays);
    LotLine l;
    l.line = can;
    l.lot = QStringLiteral("L%1").arg(can);
    // The first can takes six tenths of the litres, rounded to a tenth, and the second takes the
    // rest, so no milk is lost to rounding. For member 5, 7.0 litres split into 4.2 and 2.8.
    l.liters = can == 1 ? std::round(litres * 6) / 10 : litres - std::round(litres * 6) / 10;
    // The offsets nearly cancel when weighted 60 to 40. Member 5 has fat 4.0, his cans 3.8 and
    // 4.3, and (4.2 * 3.8 + 2.8 * 4.3) / 7.0 is 4.0 again.
    l.fat = fatOf(member) + (can == 1 ? -0.2 : 0.3);
    l.snf = snfOf(member) + (can == 1 ? 0.1 : -0.1);
    l.clr = 0;
    return l;
}

// The entry row as the boxes hold it once the cans are totalled: litres to two decimals, quality to one.
void takeTotals(Pouring& p, const LotTotals& t)
{
    // Litres must be rounded before the amount is worked out from them below. Both sides pass
    // their totals through here, so a tiny difference in the sums does not by itself show up in
    // the rows.
    p.liters = n::val(n::format(t.liters, 2));
    p.fat = n::val(n::format(t.fat, 1));
    p.snf = n::val(n::format(t.snf, 1));
    p.amount = n::val(n::format(p.liters * p.rate, 2));
}

Pouring pouringOf(int m)
{
    Pouring p;
    p.companyId = 1;
    p.date = kShiftDay;
    p.shift = Morning;
    // Number and member are both m, which lets the callers expect m + 1 as the next free number
    // after each save.
    p.number = m;
    p.memberNo = m;
    p.memberName = nameOf(m);
    p.animal = animalOf(m);
    p.liters = litresOf(m, kDays);
    p.fat = fatOf(m);
    p.snf = snfOf(m);
    // The rate is fixed and does not follow fat or SNF, so the amount depends on the litres alone:
    // 7.0 litres give 210.
    p.rate = 30;
    p.amount = n::val(n::format(p.liters * p.rate, 2));
    p.time = QStringLiteral("7.05");
    p.city = QStringLiteral("gaava");
    p.entryMode = EntryManual;
    return p;
}

void generate(const QString& path)
{
    Database& db = bench::connection();
    // The connection is shared by the whole program, so whatever it had open is let go before the
    // new file is created.
    db.close();
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    // The UPDATE below changes only rows that exist, so company 1 must have a settings row first.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    // bare() tests for duplicates and credits the balance without reading these settings, so they
    // are fixed here in the seed that both sides start from.
    db.execute(QStringLiteral("UPDATE AutoSettings SET PurchaseEntry = 'Collection', RepeatCollection = 'naahI'"));
    // The program's connection lets go of the file before the bare one opens it for the bulk load.
    db.close();

    // The history is written straight, as fast as it goes; it is not what is measured.
    sqlite3* b = bench::openBare(path);
    bench::bareExec(b, "PRAGMA synchronous=OFF");
    // One transaction holds the whole load. Committing row by row would cost a commit for each of
    // about 1.46 million pourings.
    bench::bareExec(b, "BEGIN");
    {
        // Each member starts with a zero balance and opening litres of 10 for cow and 5 for
        // buffalo.
        bench::Stmt member(b,
                           "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                           "ClosingBalance, CowOpeningLits, BuffOpeningLits) VALUES (1, ?, ?, 'gaava', ?, 0, 10, 5)");
        for (int m = 1; m <= kMembers; ++m) {
            member.bind(1, (long long)m).bind(2, nameOf(m).toStdString()).bind(3, animalOf(m).toStdString());
            member.run();
        }
        // No columns are named, so the values must follow the table's own column order. SNF comes
        // late in the row and is therefore the tenth parameter, after the amount.
        bench::Stmt pouring(b, "INSERT INTO MilkCollections VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 30, ?, 0, '7.05', "
                               "'gaava', 0, ?, 0, 0, 0, 0, 0, 0, 0, 'Mannual')");
        // A can line carries zero for rate and amount. Its can number goes where the pouring row
        // has a plain 0.
        bench::Stmt can(b, "INSERT INTO MilkCollectionsDetails VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, '7.05', "
                           "'gaava', 0, ?, 0, 0, 0, 0, 0, 0, 0, ?)");
        // Each shift gets the same amounts, 100 and 50 and eight zeros. The measured morning later
        // takes these over from the day before.
        bench::Stmt expense(b, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, Exp5, "
                               "Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (1, ?, ?, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0)");
        // Gives 365 days of two shifts with 2,000 pourings each, 1,460,000 rows in all.
        for (int d = 0; d < kDays; ++d) {
            const std::string day = kFirstDay.addDays(d).toString(Qt::ISODate).toStdString();
            for (const QString& shiftWord : {Morning, Evening}) {
                const std::string shift = shiftWord.toStdString();
                expense.bind(1, day).bind(2, shift);
                expense.run();
                for (int m = 1; m <= kMembers; ++m) {
                    pouring.bind(1, day).bind(2, shift).bind(3, (long long)m).bind(4, (long long)m);
                    pouring.bind(5, nameOf(m).toStdString()).bind(6, animalOf(m).toStdString());
                    pouring.bind(7, litresOf(m, d)).bind(8, fatOf(m)).bind(9, litresOf(m, d) * 30).bind(10, snfOf(m));
                    pouring.run();
                    // Can lines are written only for members who bring cans, and only on days 0,
                    // 30, 60 and so on to 360: 13 days, two shifts, 400 members and two cans make
                    // 20,800 lines.
                    if (!inCans(m) || d % 30)
                        continue;
                    for (int c = 1; c <= 2; ++c) {
                        can.bind(1, day).bind(2, shift).bind(3, (long long)m).bind(4, (long long)m);
                        can.bind(5, nameOf(m).toStdString()).bind(6, animalOf(m).toStdString());
                        // History cans simply halve the litres and keep the member's own fat and
                        // SNF, unlike the uneven cans of the measured shift.
                        can.bind(7, litresOf(m, d) / 2).bind(8, fatOf(m)).bind(9, (long long)c).bind(10, snfOf(m));
                        can.bind(11, "L");
                        can.run();
                    }
                }
            }
        }
    }
    // Has to follow the inserts, because the closing litres rest on the pourings of the year.
    bench::settleClosingLitres(b, 1, kMembers);
    bench::bareExec(b, "COMMIT");
    bench::closeBare(b);
}

// The screen's path, through the program's engine.
void throughScreenPath(const QString& path)
{
    Database& db = bench::connection();
    QString error;
    if (!db.open(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    PouringStore store(db, 1);
    LotLines lots(db, 1);
    // Read once for the shift and handed to each save, so the settings look-up is not part of the
    // cost per pouring.
    const PouringSettings settings = readPouringSettings(db, 1);
    // Fills the working copy that the look-ups below search. The shift is new, so it starts empty.
    store.loadShift(kShiftDay, Morning);
    for (int m = 1; m <= kMembers; ++m) {
        Pouring p = pouringOf(m);
        // The number box: a number not in the shift is a new pouring, and its cans start empty.
        if (store.recall(p.date, p.shift, p.number))
            throw DbError("the pouring was there already");
        // Without this, the cans of the previous member could be counted into this one's totals.
        store.clearEntryLines();
        if (inCans(m)) {
            for (int c = 1; c <= 2; ++c) {
                // Can c must be free and also be the number offered next. For the second can this
                // also proves that the first was stored.
                if (lots.find(p.date, p.shift, c) || lots.nextLine(p.date, p.shift) != c)
                    throw DbError("can numbers");
                lots.save({p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, p.time, p.city}, canOf(m, c));
            }
            // Totals come from the stored lines, not from canOf, and replace the litres, fat, SNF
            // and amount that pouringOf had set.
            takeTotals(p, CalLotTotals(lots.lines()));
        }
        // Any other outcome stops the run, since a refused pouring would make this side do less
        // work than the bare one.
        if (store.save(p, settings) != SaveOutcome::Saved)
            throw DbError("save refused");
        if (store.nextNumber(p.date, p.shift) != m + 1)
            throw DbError("next number");
    }
    db.close();
}

// The same work as a careful engineer writes it with the C API: each statement prepared once.
void bare(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    using bench::Stmt;
    // Dates are bound as ISO text, which sorts in calendar order; the search for the last expense
    // row before this day relies on that.
    const std::string day = kShiftDay.toString(Qt::ISODate).toStdString();
    const std::string morning = Morning.toStdString();
    {
        // The counterpart of loadShift: the working copy is emptied and refilled with the shift's
        // saved pourings in one transaction. Rows numbered 0 are left out.
        Stmt dropWorking(db, "DELETE FROM MilkCollectionsTemp");
        Stmt loadShift(db, "INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CollectionDate = ? AND "
                           "CollectionTime = ? AND CollectionNo <> 0");
        bench::bareExec(db, "BEGIN");
        dropWorking.run();
        loadShift.bind(1, day).bind(2, morning).run();
        bench::bareExec(db, "COMMIT");
    }
    // The pouring rule reads the open year once for the shift.
    bench::BarePouringRule rule(db);
    bench::BareLitres litres(db);

    // Serves twice for each pouring: first as the number box's look-up, then inside the save to
    // tell a new pouring from an edit.
    Stmt findWorking(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                         "CollectionNo = ?");
    Stmt clearCans(db, "DELETE FROM MilkCollectionsDetailsTemp");
    Stmt findCan(db, "SELECT 1 FROM MilkCollectionsDetailsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                     "TranId = ?");
    // MAX without GROUP BY gives one row even when there are no lines, holding NULL. That is why
    // the loop steps it without testing the result but does test the value for null.
    Stmt lastCan(db, "SELECT MAX(TranId) FROM MilkCollectionsDetailsTemp WHERE CollectionDate = ? AND "
                     "CollectionTime = ?");
    // The line number alone is enough here, because the table is cleared before each pouring and
    // so holds the cans of one pouring at a time.
    Stmt dropCan(db, "DELETE FROM MilkCollectionsDetailsTemp WHERE TranId = ?");
    Stmt addCan(db, "INSERT INTO MilkCollectionsDetailsTemp VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, "
                    "0, 0, 0, 0, 0, 0, 0, ?)");
    Stmt cans(db, "SELECT Liters, Fat, SNF FROM MilkCollectionsDetailsTemp WHERE CompanyId = 1 ORDER BY TranId");
    Stmt expenseThere(db, "SELECT 1 FROM DailyExpenses WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate = ?");
    // Finds the latest earlier day with a row for the same shift, so a morning takes its amounts
    // from a morning and never from an evening.
    Stmt lastExpense(db, "SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM DailyExpenses "
                         "WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate < ? ORDER BY ExpDate DESC LIMIT 1");
    Stmt addExpense(db, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, "
                        "Exp7, Exp8, Exp9, Exp10) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A duplicate is the same member with the same animal under a different number in the shift.
    // The pouring's own number is left out, so it cannot clash with itself.
    Stmt duplicate(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                       "CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ?");
    // Both tables get the same fourteen parameters in the same places, which lets one loop bind
    // and run the two inserts.
    const char* values = " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0, 0, ?)";
    Stmt addSaved(db, (std::string("INSERT INTO MilkCollections") + values).c_str());
    Stmt addWorking(db, (std::string("INSERT INTO MilkCollectionsTemp") + values).c_str());
    Stmt dropLines(db, "DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND "
                       "CollectionNo = ?");
    Stmt copyLines(db, "INSERT INTO MilkCollectionsDetails SELECT * FROM MilkCollectionsDetailsTemp WHERE "
                       "CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
    Stmt balance(db, "SELECT ClosingBalance FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? ORDER BY rowid "
                     "LIMIT 1");
    Stmt setMember(db, "UPDATE MembersMaster SET ClosingBalance = ?, ClosingDorC = ? WHERE CompanyId = 1 AND "
                       "MemberNo = ?");
    Stmt dropUnnumbered(db, "DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0");
    Stmt dropReceipt(db, "DELETE FROM MilkReceipt");
    Stmt receipt(db, "INSERT INTO MilkReceipt VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Stmt next(db, "SELECT MAX(CollectionNo) FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ?");

    for (int m = 1; m <= kMembers; ++m) {
        Pouring p = pouringOf(m);
        const std::string name = p.memberName.toStdString(), animal = p.animal.toStdString();
        const std::string time = p.time.toStdString(), city = p.city.toStdString();
        const std::string mode = p.entryMode.toStdString();
        if (findWorking.bind(1, day).bind(2, morning).bind(3, (long long)m).step())
            throw DbError("the pouring was there already");
        // A statement must be reset before it is bound again, and one left standing on a row keeps
        // its read open. So each look-up here is reset as soon as its value is taken.
        findWorking.reset();
        clearCans.run();
        if (inCans(m)) {
            for (int c = 1; c <= 2; ++c) {
                const bool there = findCan.bind(1, day).bind(2, morning).bind(3, (long long)c).step();
                findCan.reset();
                lastCan.bind(1, day).bind(2, morning).step();
                const long long line = lastCan.null(0) ? 1 : lastCan.integer(0) + 1;
                lastCan.reset();
                if (there || line != c)
                    throw DbError("can numbers");
                const LotLine l = canOf(m, c);
                // Each can is stored in a transaction of its own, before the pouring's transaction
                // starts.
                bench::bareExec(db, "BEGIN");
                dropCan.bind(1, (long long)c).run();
                addCan.bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, name);
                addCan.bind(6, animal).bind(7, l.liters).bind(8, l.fat).bind(9, (long long)c).bind(10, time);
                addCan.bind(11, city).bind(12, l.clr).bind(13, l.snf).bind(14, l.lot.toStdString()).run();
                bench::bareExec(db, "COMMIT");
            }
            // Fat and SNF are averaged by litres, not by can. Member 5 has 4.2 litres at SNF 8.6
            // and 2.8 at 8.4, which gives 59.64 / 7.0 = 8.52, and takeTotals rounds it to 8.5.
            LotTotals t;
            double fatLitres = 0, snfLitres = 0;
            while (cans.step()) {
                t.liters += cans.real(0);
                fatLitres += cans.real(1) * cans.real(0);
                snfLitres += cans.real(2) * cans.real(0);
            }
            cans.reset();
            // With no litres the averages keep their starting values instead of dividing by zero.
            if (t.liters != 0) {
                t.fat = fatLitres / t.liters;
                t.snf = snfLitres / t.liters;
            }
            takeTotals(p, t);
        }

        // One transaction a pouring: its checks read under it.
        bench::bareExec(db, "BEGIN");
        rule.admit(m, day);
        // Only the first pouring finds no expense row. It adds one, and the other 1,999 find it.
        const bool hasExpense = expenseThere.bind(1, morning).bind(2, day).step();
        expenseThere.reset();
        if (!hasExpense) {
            // The amounts stay zero if no earlier day has a row. With this seed they become 100,
            // 50 and eight zeros.
            double amounts[10] = {};
            if (lastExpense.bind(1, morning).bind(2, day).step())
                for (int i = 0; i < 10; ++i)
                    amounts[i] = lastExpense.real(i);
            lastExpense.reset();
            addExpense.bind(1, day).bind(2, morning);
            // Parameters 1 and 2 are the day and the shift, so the ten amounts fill 3 to 12.
            for (int i = 0; i < 10; ++i)
                addExpense.bind(3 + i, amounts[i]);
            addExpense.run();
        }
        if (duplicate.bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, animal).step())
            throw DbError("duplicate");
        duplicate.reset();
        if (findWorking.bind(1, day).bind(2, morning).bind(3, (long long)m).step())
            throw DbError("an edit");
        findWorking.reset();

        for (Stmt* s : {&addSaved, &addWorking}) {
            s->bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, name).bind(6, animal);
            s->bind(7, p.liters).bind(8, p.fat).bind(9, p.rate).bind(10, p.amount).bind(11, time).bind(12, city);
            s->bind(13, p.snf).bind(14, mode).run();
        }
        // Old lines go before the working ones are copied, so saving a number again would replace
        // its lines, not add to them. A pouring without cans copies nothing, since the working
        // lines were cleared at its start.
        dropLines.bind(1, day).bind(2, morning).bind(3, (long long)m).run();
        copyLines.bind(1, day).bind(2, morning).bind(3, (long long)m).run();
        // The seed holds a row for each member number used here, so the result of the step is not
        // tested.
        balance.bind(1, (long long)m).step();
        const double newBalance = balance.real(0) + p.amount;
        balance.reset();
        // Only a balance above zero is marked C, so exactly zero counts as D. Member 5 goes from 0
        // to 210 and gets C.
        setMember.bind(1, newBalance).bind(2, newBalance > 0 ? "C" : "D").bind(3, (long long)m).run();
        // Runs after the new row is in MilkCollections, so that this pouring is there when the
        // year's litres are worked out.
        litres.workOut(m);
        dropUnnumbered.run();
        // The receipt table keeps one row only, that of the latest pouring, so after the shift it
        // shows pouring 2000.
        dropReceipt.run();
        receipt.bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, name).bind(6, animal);
        receipt.bind(7, p.liters).bind(8, p.fat).bind(9, p.rate).bind(10, p.amount).bind(11, time).bind(12, city).run();
        // The cans are now saved with the pouring, so the working lines are emptied in the same
        // transaction.
        clearCans.run();
        bench::bareExec(db, "COMMIT");
        next.bind(1, day).bind(2, morning).step();
        const long long nextNo = next.null(0) ? 1 : next.integer(0) + 1;
        next.reset();
        if (nextNo != m + 1)
            throw DbError("next number");
    }
    bench::closeBare(db);
}

// Every row either side writes, as text.
std::string written(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    std::string out;
    // These tables are compared whole. In MembersMaster this covers each member's balance and
    // closing litres.
    const char* tables[] = {"MilkCollectionsTemp", "MilkCollectionsDetailsTemp", "MembersMaster", "DailyExpenses",
                            "MilkReceipt"};
    for (const char* t : tables)
        out += std::string(t) + "\n" + bench::dumpTable(db, t);
    // The two history tables are cut down to the measured day, since older rows came with the seed
    // and neither side touches them.
    for (const char* t : {"MilkCollections", "MilkCollectionsDetails"}) {
        bench::Stmt s(db, (std::string("SELECT * FROM ") + t + " WHERE CollectionDate = ? ORDER BY rowid").c_str());
        s.bind(1, kShiftDay.toString(Qt::ISODate).toStdString());
        out += std::string(t) + "\n";
        while (s.step()) {
            for (int c = 0; c < s.columns(); ++c)
                out += (s.null(c) ? std::string("\\N") : s.text(c)) + '|';
            out += '\n';
        }
    }
    bench::closeBare(db);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        const QString dir = bench::folder();
        // The process number in the file names keeps two runs going at the same time out of each
        // other's databases.
        const QString tag = QString::number(QCoreApplication::applicationPid());
        const QString seed = dir + QStringLiteral("/fat-first-seed-%1.db").arg(tag);
        const QString a = dir + QStringLiteral("/fat-first-program-%1.db").arg(tag);
        const QString b = dir + QStringLiteral("/fat-first-bare-%1.db").arg(tag);
        generate(seed);
        auto fresh = [&seed](const QString& to) {
            QFile::remove(to);
            // QFile::copy does not overwrite an existing file, which is why the target is removed
            // first.
            if (!QFile::copy(seed, to))
                throw DbError("copy of the seed failed");
        };
        // Each side needs an untouched copy of the seed: on a file that already holds the shift,
        // bare() would stop at pouring 1.
        bench::alternatedPair(
            "pouring_shift_save_fat_first", kRepeats, [&] { throughScreenPath(a); }, [&] { bare(b); },
            [&] { fresh(a); }, [&] { fresh(b); });
        // Reads what the last run of each side left in its file.
        const std::string program = written(a), plain = written(b);
        bench::check("pouring_shift_save_fat_first", program == plain,
                     "in the rows written (" + std::to_string(program.size()) + " and " + std::to_string(plain.size()) +
                         " characters)");
        for (const QString& f : {seed, a, b})
            QFile::remove(f);
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pouring_fat_first: %s\n", e.what());
        return 1;
    }
    return 0;
}
