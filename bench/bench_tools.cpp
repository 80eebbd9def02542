// The maintenance tools over a society of 2,000 members, each beside bare SQLite code doing the same
// work: taking over the previous edition's members (five accounts and a settings row each) and a year of
// its pourings (two shifts a day), and the place repair over that year.

#include "Bench.h"
#include "Society.h"

#include "core/CompanyYear.h"
#include "tools/Migration.h"
#include "tools/TransferTool.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_map>

using namespace kovrel;
using bench::Stmt;

namespace {

// Builds a synthetic old database, then runs three jobs in turn, first through the tools and then
// through hand-written SQLite code, on two separate working files. The jobs build on each other:
// the member import fills both files, the collection import adds pourings to them, and the place
// repair works on those pourings plus bills added in between. After a job, both files are read
// back through a bare connection and compared, so a speed ratio stands beside proof that both
// sides did the same work. The Database object and the bare handle are shared by the lambdas in
// main, which close one connection before opening the other.
const QDate kYearEnd(2027, 3, 31);
constexpr int kCities = 20;

// The remainder keeps the name within the kCities names that makeOldDatabase puts in CityMaster:
// member 7 gets "gaava 7", member 27 also "gaava 7", and member 40 "gaava 0".
std::string cityOf(long long m)
{
    return QStringLiteral("gaava %1").arg(m % kCities).toStdString();
}

// The previous edition's database: cities, one settings and port row, the members and a year of pourings.
void makeOldDatabase(const QString& path)
{
    // A leftover file would make the CREATE TABLE statements below fail, so the old database
    // starts from nothing.
    QFile::remove(path);
    {
        // An empty file is a valid empty SQLite database, so the connection opened next finds an
        // existing file to fill.
        QFile empty(path);
        empty.open(QIODevice::WriteOnly);
    }
    sqlite3* db = bench::openBare(path);
    bench::bareExec(db, "CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, CollectionTime TEXT, "
                        "CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, Animal TEXT, Liters REAL, Fat REAL, "
                        "Rate REAL, Amount REAL, TranId INTEGER, ActualCollectionTime TEXT, CLR REAL, Snf REAL)");
    bench::bareExec(
        db, "CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT, AccountId "
            "INTEGER, Address TEXT, City TEXT, Animal TEXT, PaymentType TEXT, BankName TEXT, BankAccountNo TEXT)");
    bench::bareExec(db, "CREATE TABLE CityMaster (CompanyID INTEGER, CityName TEXT)");
    bench::bareExec(db,
                    "CREATE TABLE AutoSettings (CompanyId INTEGER, AutoLiters TEXT, AutoFat TEXT, PrintStatus TEXT, "
                    "MSRPrintStatus TEXT, CanLimitBuff TEXT, CanLimitCow TEXT, ReceiptType TEXT, RepeatCollection "
                    "TEXT, PaymentDuration TEXT, PurchaseEntry TEXT, UchalEntry TEXT, DecimalPayment TEXT, "
                    "ThevKapatCow REAL, ThevKapatBuff REAL, SalesRateCow TEXT, SalesRateBuff TEXT, SalesRateMix "
                    "TEXT, WeighScale TEXT, FixedKapat REAL)");
    bench::bareExec(db,
                    "CREATE TABLE PortTable (LComPortNo INTEGER, LSetting TEXT, LHandShaking INTEGER, "
                    "LReceiverCommand TEXT, LTareCommand TEXT, LCounter INTEGER, FComPortNo INTEGER, FSetting TEXT, "
                    "FHandShaking INTEGER, FReceiverCommand TEXT, FTareCommand TEXT, FCounter INTEGER)");
    // One transaction spans all the inserts; otherwise SQLite would commit after every row, and
    // building the year would take far longer.
    bench::bareExec(db, "BEGIN");
    {
        Stmt city(db, "INSERT INTO CityMaster VALUES (1, ?)");
        for (int c = 0; c < kCities; ++c)
            city.bind(1, QStringLiteral("gaava %1").arg(c).toStdString()).run();
        bench::bareExec(db, "INSERT INTO AutoSettings VALUES (1, 'haoya', 'naahI', 'naahI', 'haoya', '40', '2.5', "
                            "'Tašp 2', 'haoya', '10', 'Collection', 'Sales', 'PayIt', 0.5, 0.75, '32', '45', '38', "
                            "'DILIGENT', 12)");
        bench::bareExec(db, "INSERT INTO PortTable VALUES (3, '9600,n,8,1', 1, 'R', 'T', 5, 4, '2400,n,8,1', 0, 'F', "
                            "'Z', 7)");
        Stmt member(db, "INSERT INTO MembersMaster VALUES (1, ?, ?, 0, 'pyaTa', ?, 'gaaya', 'raoK', '', '')");
        for (long long m = 1; m <= bench::kMembers; ++m)
            member.bind(1, m).bind(2, QStringLiteral("saBaasad %1").arg(m).toStdString()).bind(3, cityOf(m)).run();
        // The eight parameters are date, shift, collection number, member number, name, litres,
        // fat and amount. Rate, CLR and Snf are constants, so the amount depends on the litres
        // alone.
        Stmt pouring(db, "INSERT INTO MilkCollections VALUES (1, ?, ?, ?, ?, ?, 'gaaya', ?, ?, 30.5, ?, 0, '07:15', "
                         "27.125, 8.25)");
        // Both ends of the year are included, which matches the BETWEEN used when the pourings are
        // read back.
        for (QDate d = bench::kYearStart; d <= kYearEnd; d = d.addDays(1)) {
            const std::string date = d.toString(Qt::ISODate).toStdString();
            for (const char* shift : {"sakaL", "saMQyaakaL"})
                for (long long m = 1; m <= bench::kMembers; ++m) {
                    // Litres run from 2.0 to 11.75 in quarter steps, varying by member and day.
                    // Member 3 on the 5th gives (21 + 5) % 40 = 26, so 2.0 + 6.5 = 8.5 litres and
                    // an amount of 259.25. Quarters are exact in binary, so these values carry no
                    // rounding residue into the comparison.
                    const double liters = 2.0 + double((m * 7 + d.day()) % 40) / 4.0;
                    pouring.bind(1, date)
                        .bind(2, shift)
                        .bind(3, m)
                        .bind(4, m)
                        .bind(5, QStringLiteral("saBaasad %1").arg(m).toStdString())
                        .bind(6, liters)
                        .bind(7, 3.5 + double(m % 20) / 10.0)
                        .bind(8, liters * 30.5)
                        .run();
                }
        }
    }
    bench::bareExec(db, "COMMIT");
    bench::closeBare(db);
}

// Holds the address of db, not a copy, so the result must not outlive the connection. Company 1 is
// the one that the bare statements also write.
CompanyYear companyYear(Database& db)
{
    return CompanyYear{&db, 1, QStringLiteral("saMsqaa"), bench::kYearStart, kYearEnd};
}

// Runs parallel to kSuffixes: index k names the group and the name suffix of a member's k-th
// account. The order also decides which of the five consecutive codes an account gets, so both
// arrays must change together.
const char* const kGroups[5] = {"zova", "dUQa purvazodar", "A^Dvhansaosa \u00b3yaoNao\u00b4",
                                "KaV iva\u00cbI \u00b3yaoNao\u00b4", "dUQa iva\u00cbI \u00b3yaoNao\u00b4"};
const char* const kSuffixes[5] = {"\u00b3zova\u00b4", "\u00b3dUQa purvazodar\u00b4", "\u00b3A^Dvhansaosa\u00b4",
                                  "\u00b3KaV iva\u00cbI\u00b4", "\u00b3dUQa iva\u00cbI\u00b4"};

// The previous edition's file is checked before anything is read from it, as the import requires: its
// integrity and the columns read.
sqlite3* openCheckedOld(const std::string& path,
                        const std::vector<std::pair<const char*, std::vector<const char*>>>& needs)
{
    // Opened read-only, so the import cannot alter the old file. The handle is returned open, and
    // the caller must close it.
    sqlite3* old = nullptr;
    if (sqlite3_open_v2(path.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("the old database cannot be opened");
    {
        // The argument makes SQLite stop after five problems. A sound file yields a single row
        // "ok", so the first row is enough to decide.
        Stmt check(old, "PRAGMA integrity_check(5)");
        if (!check.step() || check.text(0) != "ok")
            throw std::runtime_error("the old database is damaged");
    }
    Stmt columns(old, "SELECT lower(name) FROM pragma_table_info(?)");
    for (const auto& [table, wanted] : needs) {
        // A table that does not exist returns no rows here, so it is reported through its first
        // wanted column.
        std::vector<std::string> have;
        columns.bind(1, table);
        while (columns.step())
            have.push_back(columns.text(0));
        // A statement that has been stepped must be reset before SQLite accepts a new binding,
        // here the next table's name.
        columns.reset();
        for (const char* c : wanted) {
            std::string lower(c);
            // The cast matters because tolower is undefined for negative values, which a plain
            // char can hold.
            for (char& ch : lower)
                ch = char(std::tolower(static_cast<unsigned char>(ch)));
            if (std::find(have.begin(), have.end(), lower) == have.end())
                throw std::runtime_error(std::string("the old database lacks ") + table + "." + c);
        }
    }
    return old;
}

// The member import as a careful engineer writes it over the C API: the old rows read once, the
// statements prepared once, everything in one transaction of the working database.
void bareMemberImport(sqlite3* db, const std::string& oldPath)
{
    sqlite3* old = openCheckedOld(
        oldPath,
        {{"CityMaster", {"CityName"}},
         {"AutoSettings",
          {"AutoLiters", "AutoFat", "PrintStatus", "MSRPrintStatus", "CanLimitBuff", "CanLimitCow", "ReceiptType",
           "RepeatCollection", "PaymentDuration", "PurchaseEntry", "UchalEntry", "DecimalPayment", "ThevKapatCow",
           "ThevKapatBuff", "SalesRateCow", "SalesRateBuff", "SalesRateMix", "WeighScale", "FixedKapat"}},
         {"MembersMaster",
          {"MemberNo", "MemberName", "AccountId", "Address", "City", "Animal", "PaymentType", "BankName",
           "BankAccountNo"}}});
    std::vector<std::string> cities;
    {
        // Rowid order keeps the cities in the order in which the old file stored them.
        Stmt read(old, "SELECT CityName FROM CityMaster ORDER BY rowid");
        while (read.step())
            cities.push_back(read.text(0));
    }
    // IMMEDIATE takes the write lock at the start, so the import cannot read first and then fail
    // to upgrade to writing halfway through.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        // The city list is replaced, not merged, so a repeated import leaves no duplicates.
        Stmt drop(db, "DELETE FROM CityMaster WHERE CompanyID = 1");
        drop.run();
        Stmt city(db, "INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)");
        for (const std::string& c : cities)
            city.bind(1, c).run();
        // Only the first settings row counts. The column order here must match the parameter order
        // of both the UPDATE and the INSERT below, because column i is bound to parameter i + 1.
        Stmt settings(old, "SELECT AutoLiters, AutoFat, PrintStatus, MSRPrintStatus, CanLimitBuff, CanLimitCow, "
                           "ReceiptType, RepeatCollection, PaymentDuration, PurchaseEntry, UchalEntry, DecimalPayment, "
                           "ThevKapatCow, ThevKapatBuff, SalesRateCow, SalesRateBuff, SalesRateMix, WeighScale, "
                           "FixedKapat FROM AutoSettings ORDER BY rowid LIMIT 1");
        // Without an old settings row the present settings stay as they are, apart from the
        // FatRateType set further down.
        if (settings.step()) {
            Stmt update(db,
                        "UPDATE AutoSettings SET AutoLiters = ?, AutoFat = ?, PrintStatus = ?, MSRPrintStatus = ?, "
                        "CanLimitBuff = ?, CanLimitCow = ?, ReceiptType = ?, RepeatCollection = ?, PaymentDuration "
                        "= ?, PurchaseEntry = ?, UchalEntry = ?, DecimalPayment = ?, ThevKapatCow = ?, ThevKapatBuff "
                        "= ?, SalesRateCow = ?, SalesRateBuff = ?, SalesRateMix = ?, WeighScale = ?, FixedKapat = ?, "
                        "ShowPreviousFat = 'haoya', ShowCollectionDetails = 'haoya', CalOverRate = 'naahI', "
                        "FixTransport = 'haoya' WHERE CompanyId = 1");
            for (int i = 0; i < 19; ++i) {
                // Columns 12, 13 and 18 are ThevKapatCow, ThevKapatBuff and FixedKapat, the
                // numeric ones. They are bound as reals and the rest as text, so the stored types
                // do not depend on conversion.
                if (i == 12 || i == 13 || i == 18)
                    update.bind(i + 1, settings.real(i));
                else
                    update.bind(i + 1, settings.text(i));
            }
            update.run();
            // SQLite counts the rows matched by the WHERE, even if their values stay the same, so
            // zero means that company 1 has no settings row yet. The count must be read before
            // another write replaces it.
            if (sqlite3_changes(db) == 0) {
                Stmt insert(db,
                            "INSERT INTO AutoSettings (CompanyId, AutoLiters, AutoFat, PrintStatus, MSRPrintStatus, "
                            "CanLimitBuff, CanLimitCow, ReceiptType, RepeatCollection, PaymentDuration, "
                            "PurchaseEntry, UchalEntry, DecimalPayment, ThevKapatCow, ThevKapatBuff, SalesRateCow, "
                            "SalesRateBuff, SalesRateMix, WeighScale, FixedKapat, ShowPreviousFat, "
                            "ShowCollectionDetails, CalOverRate, FixTransport) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'haoya', 'haoya', 'naahI', 'haoya')");
                for (int i = 0; i < 19; ++i) {
                    if (i == 12 || i == 13 || i == 18)
                        insert.bind(i + 1, settings.real(i));
                    else
                        insert.bind(i + 1, settings.text(i));
                }
                insert.run();
            }
        }
        // Runs after the update or insert above, so that it also reaches a row that was only just
        // created.
        Stmt fat(db, "UPDATE AutoSettings SET FatRateType = 'f^T nausaar' WHERE CompanyId = 1");
        fat.run();

        // Members already in the working database are skipped. Numbers are added as the loop goes,
        // so a member number repeated in the old file is imported once, from the first row read.
        std::unordered_map<long long, bool> present;
        {
            Stmt here(db, "SELECT MemberNo FROM MembersMaster WHERE CompanyId = 1");
            while (here.step())
                present[here.integer(0)] = true;
        }
        // The largest code is taken over the whole table without a company filter, so new codes
        // cannot collide with those of another company.
        Stmt largest(db, "SELECT MAX(Ac_Code) FROM AccountMaster");
        // The inner SELECT names the five parameters so that the group name can be used twice. The
        // LEFT JOIN still gives one row when the group is missing, with group code 0 and empty
        // texts, and the LIMIT 1 keeps a repeated group name from doubling the account.
        Stmt account(db,
                     "INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                     "Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, "
                     "MemberNo) SELECT k.company, COALESCE(g.Gr_Code, 0), k.gname, k.code, k.name, 0, 0, "
                     "COALESCE(trim(g.Gr_CrDr), ''), COALESCE(trim(g.Gr_CrDr), ''), COALESCE(trim(g.Gr_Base_Group), "
                     "''), COALESCE(trim(g.Gr_Statement), ''), COALESCE(trim(g.Gr_Location), ''), k.member FROM "
                     "(SELECT ? AS company, ? AS gname, ? AS code, ? AS name, ? AS member) k LEFT JOIN GroupMaster g "
                     "ON g.rowid = (SELECT rowid FROM GroupMaster WHERE Gr_Name = k.gname LIMIT 1)");
        // There is no column list, so the values must follow the table's own column order and
        // count. Parameters 1 to 9 come from the old row, 10 is the producer text, and 11 to 15
        // are the five account codes.
        Stmt member(db,
                    "INSERT INTO MembersMaster VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'C', 0, 'C', 0, 0, 0, 0, 0, "
                    "0, 0, 0, 0, 0, 0, 0, 0, 0, ' ', ' ', ' ', ' ', ?, ?, ?, ?, ?, ?, 'haoya')");
        // A settings row can remain for a number that is not in MembersMaster; deleting it first
        // leaves the member with one row.
        Stmt drop2(db, "DELETE FROM MembersPersonalSetting WHERE MemberNo = ?");
        Stmt setting(db,
                     "INSERT INTO MembersPersonalSetting VALUES (1, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, "
                     "'', '')");
        const std::string producer = QStringLiteral("]%padk va g`aahk").toStdString();
        const std::string perLitre = QStringLiteral("p`it ila.").toStdString();
        // The order decides which member gets which account codes, and the comparison with the
        // tool's file includes those codes.
        Stmt read(old, "SELECT MemberNo, MemberName, AccountId, Address, City, Animal, PaymentType, BankName, "
                       "BankAccountNo FROM MembersMaster ORDER BY MemberNo");
        while (read.step()) {
            const long long m = read.integer(0);
            if (present.count(m))
                continue;
            present[m] = true;
            const std::string name = read.text(1);
            // MAX returns one row even for an empty table, with NULL, which SQLite reads as
            // integer 0, so codes then start at 1. With a largest code of 120 this member gets 121
            // to 125 and the next one 126 to 130.
            largest.step();
            long long code = largest.integer(0);
            // Without the reset, the next member's step would carry on in this finished one-row
            // result instead of looking up the maximum again.
            largest.reset();
            long long codes[5];
            for (int k = 0; k < 5; ++k) {
                codes[k] = ++code;
                account.bind(1, 1LL).bind(2, kGroups[k]).bind(3, code).bind(4, name + kSuffixes[k]).bind(5, m).run();
            }
            member.bind(1, m).bind(2, name).bind(3, read.integer(2));
            // Address to BankAccountNo are columns 3 to 8 of the old row and go to parameters 4 to
            // 9.
            for (int c = 3; c <= 8; ++c)
                member.bind(c + 1, read.text(c));
            member.bind(10, producer);
            for (int k = 0; k < 5; ++k)
                member.bind(11 + k, codes[k]);
            member.run();
            drop2.bind(1, m).run();
            setting.bind(1, m).bind(2, perLitre).bind(3, perLitre).run();
        }
    }
    bench::bareExec(db, "COMMIT");
    // The block above has ended by now, and with it the statements on the old file; sqlite3_close
    // refuses to close a connection that still has open statements.
    sqlite3_close(old);
}

// The collection import: the period emptied, the old members' cities read once, each old pouring of a
// known member inserted and the members' closing litres worked out again from their pourings, in one
// transaction.
void bareCollectionImport(sqlite3* db, const std::string& oldPath)
{
    sqlite3* old = openCheckedOld(
        oldPath, {{"MilkCollections",
                   {"CompanyId", "CollectionDate", "CollectionTime", "CollectionNo", "MemberNo", "MemberName", "Animal",
                    "Liters", "Fat", "Rate", "Amount", "TranId", "ActualCollectionTime"}},
                  {"MembersMaster", {"MemberNo", "City"}}});
    // Old pourings carry no city of their own, so it is looked up by member. If a number occurs
    // twice, emplace keeps the city read first.
    std::unordered_map<long long, std::string> cities;
    {
        Stmt read(old, "SELECT MemberNo, City FROM MembersMaster");
        while (read.step())
            cities.emplace(read.integer(0), read.text(1));
    }
    // ISO dates sort as text in calendar order, so BETWEEN on the text column selects the right
    // days, both ends included.
    const std::string from = bench::kYearStart.toString(Qt::ISODate).toStdString();
    const std::string to = kYearEnd.toString(Qt::ISODate).toStdString();
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        // Emptying the period first lets the import run again on the same file with the same
        // result, which the repeated rounds of the benchmark rely on.
        Stmt drop(db, "DELETE FROM MilkCollections WHERE CollectionDate BETWEEN ? AND ? AND CompanyId = 1");
        drop.bind(1, from).bind(2, to).run();
        // Thirteen values are bound. CLR and SNF are written as 0 although the old rows hold
        // figures for them, in line with the kWithoutSnf mode given to the tool.
        Stmt insert(db, "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                        "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, "
                        "CLR, SNF, CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, BuffDep, "
                        "ExtraAmount, EntryMode) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, "
                        "0, 0, 0, 'Mannual')");
        // Insertion follows this order. Within a day "saMQyaakaL" comes before "sakaL", because
        // the default comparison goes by bytes and "M" sorts before "k".
        Stmt read(old, "SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, "
                       "Fat, Rate, Amount, TranId, ActualCollectionTime FROM MilkCollections WHERE CompanyId = 1 AND "
                       "CollectionDate BETWEEN ? AND ? ORDER BY CollectionDate, CollectionTime, CollectionNo");
        read.bind(1, from).bind(2, to);
        while (read.step()) {
            const auto city = cities.find(read.integer(3));
            // A pouring whose member is not in the old MembersMaster is left out.
            if (city == cities.end())
                continue;
            insert.bind(1, read.text(0))
                .bind(2, read.text(1))
                .bind(3, read.integer(2))
                .bind(4, read.integer(3))
                .bind(5, read.text(4))
                .bind(6, read.text(5))
                .bind(7, read.real(6))
                .bind(8, read.real(7))
                .bind(9, read.real(8))
                .bind(10, read.real(9))
                .bind(11, read.integer(10))
                .bind(12, read.text(11))
                .bind(13, city->second);
            insert.run();
        }
        // Must come after the inserts, since it works from the pourings, and before the commit, so
        // that litres and pourings become visible together.
        bench::settleClosingLitres(db, 1, bench::kMembers);
    }
    bench::bareExec(db, "COMMIT");
    sqlite3_close(old);
}

// The place repair: each member's centre onto its pourings and bills, one transaction.
void barePlaceRepair(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        // Both updates take the city as parameter 1 and the member as parameter 2, although their
        // WHERE clauses list the conditions in a different order.
        Stmt pourings(db, "UPDATE MilkCollections SET City = ? WHERE MemberNo = ? AND CompanyId = 1");
        Stmt bills(db, "UPDATE DudhBillTable SET City = ? WHERE CompanyId = 1 AND MemberNo = ?");
        Stmt read(db, "SELECT MemberNo, City FROM MembersMaster WHERE CompanyId = 1 ORDER BY MemberNo");
        while (read.step()) {
            // A member without a city gives its pourings and bills an empty text, not NULL.
            const std::string city = read.null(1) ? std::string() : read.text(1);
            pourings.bind(1, city).bind(2, read.integer(0)).run();
            bills.bind(1, city).bind(2, read.integer(0)).run();
        }
    }
    bench::bareExec(db, "COMMIT");
}

// Joins the dumps of the five tables that the member import writes, so one string comparison
// covers members, accounts, personal settings, cities and settings. It opens its own connection,
// so callers close theirs first.
std::string membersSide(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    const std::string out = bench::dumpTable(db, "MembersMaster") + bench::dumpTable(db, "AccountMaster") +
                            bench::dumpTable(db, "MembersPersonalSetting") + bench::dumpTable(db, "CityMaster") +
                            bench::dumpTable(db, "AutoSettings");
    bench::closeBare(db);
    return out;
}

std::string tableOf(const QString& path, const char* table)
{
    sqlite3* db = bench::openBare(path);
    const std::string out = bench::dumpTable(db, table);
    bench::closeBare(db);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs an application object before it can load its SQL drivers.
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        Database& db = bench::connection();
        const QString oldPath = dir.filePath(QStringLiteral("Ver2.db"));
        makeOldDatabase(oldPath);
        const std::string old = oldPath.toStdString();
        const QString logicPath = dir.filePath(QStringLiteral("Logic.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));

        sqlite3* bare = nullptr;
        // The empty working file is created through Database on this side too, so both sides start
        // from the same schema. Database lets go of the file before the bare connection opens it.
        const auto freshBare = [&] {
            bench::newDatabase(db, barePath);
            db.close();
            bare = bench::openBare(barePath);
        };
        // Called at the end of the bare runs, so the preparation step can open a new handle
        // without leaking the last one.
        const auto closeBare = [&] {
            bench::closeBare(bare);
            bare = nullptr;
        };

        // The first two lambdas are the work of the tool and of the bare code; the last two
        // prepare a file for each. Here both start from a new database, since an import into a
        // filled one would skip the members already there.
        bench::pair(
            "migration_members", 5,
            [&] {
                const tools::ToolResult r =
                    tools::migration::importMembers(companyYear(db), oldPath, QStringLiteral("NOSNF"));
                // The database is new, so anything other than the full number of members means
                // that the tool skipped or lost some, and its time would not be comparable.
                if (!r.ok || r.count != bench::kMembers)
                    throw DbError("the member import failed");
            },
            [&] {
                bareMemberImport(bare, old);
                closeBare();
            },
            [&] { bench::newDatabase(db, logicPath); }, freshBare);
        db.close();
        bench::check("migration_members", membersSide(logicPath) == membersSide(barePath),
                     "(compare " + logicPath.toStdString() + " and " + barePath.toStdString() + ")");

        const tools::migration::Period year{bench::kYearStart, kYearEnd};
        bench::pair(
            "migration_collections", 3,
            [&] {
                const tools::ToolResult r =
                    tools::migration::importCollections(companyYear(db), oldPath, year, tools::migration::kWithoutSnf);
                if (!r.ok)
                    throw DbError("the collection import failed");
            },
            [&] {
                bareCollectionImport(bare, old);
                closeBare();
            },
            [&] {
                QString error;
                // Reopens the file left by the member import instead of making a new one, because
                // the closing litres are stored on the members.
                if (!db.open(logicPath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
            },
            [&] {
                db.close();
                bare = bench::openBare(barePath);
            });
        db.close();
        const std::string pouredA = tableOf(logicPath, "MilkCollections");
        // The check for emptiness keeps two imports that both wrote nothing from passing as equal.
        bench::check("migration_collections", pouredA == tableOf(barePath, "MilkCollections") && !pouredA.empty());
        // The import also changes the members' closing litres, so the member rows are compared as
        // well as the pourings.
        const auto closingLitres = [](const QString& path) {
            sqlite3* s = bench::openBare(path);
            const bench::Rows rows = bench::readRows(s, "MembersMaster", "CompanyId, MemberNo");
            bench::closeBare(s);
            return rows;
        };
        bench::sameRows("migration_collections", closingLitres(logicPath), closingLitres(barePath));
        std::printf("%d members, %zu bytes of pourings compared\n", bench::kMembers, pouredA.size());

        // A year of ten-day bills, and every member moved to another centre, on both files alike.
        for (const QString& path : {logicPath, barePath}) {
            sqlite3* s = bench::openBare(path);
            bench::bareExec(s, "BEGIN");
            {
                // The bills start with the city 'juna', which no member has, so a bill that the
                // repair misses shows up in the comparison.
                Stmt bill(
                    s, "INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, City) "
                       "VALUES (1, ?, ?, ?, ?, ?, 'juna')");
                // Starts again at 0 for each file and runs on across the periods, so both files
                // hold identical bill numbers.
                long long number = 0;
                // A period covers ten days, its first day plus nine: a bill from the 1st runs to
                // the 10th. The last one may end after the year does.
                for (QDate d = bench::kYearStart; d <= kYearEnd; d = d.addDays(10)) {
                    const std::string from = d.toString(Qt::ISODate).toStdString();
                    const std::string to = d.addDays(9).toString(Qt::ISODate).toStdString();
                    for (long long m = 1; m <= bench::kMembers; ++m)
                        bill.bind(1, from).bind(2, to).bind(3, to).bind(4, ++number).bind(5, m).run();
                }
                // Moves the members to seven new centres, for example member 9 from "gaava 9" to
                // "navaIna 2", so the places on pourings and bills are all out of date before the
                // repair.
                bench::bareExec(s, "UPDATE MembersMaster SET City = 'navaIna ' || (MemberNo % 7)");
            }
            bench::bareExec(s, "COMMIT");
            bench::closeBare(s);
        }
        bench::pair(
            "place_repair", 3,
            [&] {
                if (!tools::transfer::repairPlaces(companyYear(db)).ok)
                    throw DbError("the place repair failed");
            },
            [&] {
                barePlaceRepair(bare);
                closeBare();
            },
            [&] {
                QString error;
                // The tool's own work leaves the connection open, so it is opened only when the
                // bare side's preparation has closed it in between.
                if (!db.isOpen() && !db.open(logicPath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
            },
            [&] {
                db.close();
                bare = bench::openBare(barePath);
            });
        db.close();
        // These are the two tables that the repair writes, and both must match.
        bench::check("place_repair", tableOf(logicPath, "MilkCollections") == tableOf(barePath, "MilkCollections") &&
                                         tableOf(logicPath, "DudhBillTable") == tableOf(barePath, "DudhBillTable"));
    } catch (const std::exception& e) {
        // A failed import or repair ends here with exit code 1, before any ratios are printed.
        std::fprintf(stderr, "bench_tools: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
