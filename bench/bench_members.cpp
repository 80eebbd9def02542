// The member register of a society of 2,000 members, each routine beside bare SQLite code running the
// same statements: adding every member (its row, six ledger accounts, the fonts of its bank texts,
// default settings; one transaction a member), the list of every member, and member statements over a year's journal.

#include "Bench.h"
#include "Society.h"

#include "members/MemberList.h"
#include "members/MemberStatement.h"
#include "members/Members.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// Entry k of this array pairs with entry k of kSuffixes to make one ledger account. The texts are
// looked up as Gr_Name in GroupMaster, so they must match it character for character; a text with
// no match still gives an account, but with group code 0 and empty group fields.
const char* const kGroups[6] = {"zova",
                                "dUQa purvazodar",
                                "A^Dvhansaosa \u00b3yaoNao\u00b4",
                                "KaV iva\u00cbI \u00b3yaoNao\u00b4",
                                "ikraNaa iva\u00cbI \u00b3yaoNao\u00b4",
                                "dUQa iva\u00cbI \u00b3yaoNao\u00b4"};
// Appended straight to the member's name with no space between, so the order here must follow
// kGroups.
const char* const kSuffixes[6] = {"\u00b3zova\u00b4",         "\u00b3dUQa purvazodar\u00b4",
                                  "\u00b3A^Dvhansaosa\u00b4", "\u00b3KaV iva\u00cbI\u00b4",
                                  "ikraNaa ]QaarI",           "\u00b3dUQa iva\u00cbI\u00b4"};

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// The statements addMember runs for each member, in its order, with the values it binds.
void bareAddMembers(sqlite3* db)
{
    using bench::Stmt;
    // Each statement is prepared once before the loop and reused for every member. That is why
    // every read below is followed by a reset before its next bind.
    Stmt number(db, "SELECT 1 FROM MembersMaster WHERE MemberNo = ? LIMIT 1");
    Stmt name(db, "SELECT 1 FROM MembersMaster WHERE trim(MemberName) = ? LIMIT 1");
    Stmt pourings(db, "SELECT SUM(Amount) FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ?");
    Stmt payments(db, "SELECT SUM(NetAmount) FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ?");
    Stmt given(db, "SELECT SUM(Amount) FROM TransactionsDetails WHERE CompanyId = ? AND MemberNo = ?");
    Stmt deposits(db, "SELECT SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ? AND "
                      "AdvanceType IN (?, ?, ?)");
    Stmt repaid(db, "SELECT SUM(Amount) FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ? AND AdvanceType <> ?");
    Stmt largest(db, "SELECT MAX(Ac_Code) FROM AccountMaster");
    // The values come in as a one-row subselect k, and the LEFT JOIN keeps that row even when no
    // group has the name, so each run inserts exactly one account. Joining on a single rowid,
    // picked with LIMIT 1, keeps two groups of the same name from producing two accounts.
    Stmt account(db,
                 "INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                 "Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, MemberNo) "
                 "SELECT k.company, COALESCE(g.Gr_Code, 0), k.gname, k.code, k.name, 0, 0, COALESCE(trim(g.Gr_CrDr), "
                 "''), COALESCE(trim(g.Gr_CrDr), ''), COALESCE(trim(g.Gr_Base_Group), ''), "
                 "COALESCE(trim(g.Gr_Statement), ''), COALESCE(trim(g.Gr_Location), ''), k.member "
                 "FROM (SELECT ? AS company, ? AS gname, ? AS code, ? AS name, ? AS member) k "
                 "LEFT JOIN GroupMaster g ON g.rowid = (SELECT rowid FROM GroupMaster WHERE Gr_Name = k.gname "
                 "LIMIT 1)");
    // There is no column list, so the 39 values must be bound in the table's own column order.
    Stmt member(db, "INSERT INTO MembersMaster VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Stmt dropFonts(db, "DELETE FROM MemberTextFonts WHERE CompanyId = ? AND MemberNo = ?");
    Stmt font(db, "INSERT INTO MemberTextFonts (CompanyId, MemberNo, Field, Marathi) VALUES (?, ?, ?, 0)");
    Stmt drop(db, "DELETE FROM MembersPersonalSetting WHERE MemberNo = ?");
    Stmt setting(db, "INSERT INTO MembersPersonalSetting VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', "
                     "'', '', '')");
    // A SUM without GROUP BY gives one row even when nothing matches, so the result of step needs
    // no test. The value is taken before the reset, which ends the row it is read from.
    const auto sum = [](Stmt& s) {
        s.step();
        const double v = s.real(0);
        s.reset();
        return v;
    };
    for (long long m = 1; m <= bench::kMembers; ++m) {
        const std::string memberName = utf8(QStringLiteral("saBaasad %1").arg(m));
        // IMMEDIATE takes the write lock before the first check, so no other connection can take
        // the member number, the name or the next account codes between the reads and the inserts.
        bench::bareExec(db, "BEGIN IMMEDIATE");
        number.bind(1, m);
        const bool numberTaken = number.step();
        number.reset();
        name.bind(1, memberName);
        const bool nameTaken = name.step();
        name.reset();
        if (numberTaken || nameTaken)
            throw std::runtime_error("taken");
        // The balance is what was poured, less payments, advances given and the three deposit
        // types, plus advances repaid. Sums of 500, 300, 50, 20 and 10 in that order would give
        // 500 - 300 - 50 - 20 + 10 = 140. The additions keep this order because the result goes
        // into a register that is compared as text.
        double total = sum(pourings.bind(1, 1LL).bind(2, m));
        total -= sum(payments.bind(1, 1LL).bind(2, m));
        total -= sum(given.bind(1, 1LL).bind(2, m));
        total -= sum(deposits.bind(1, 1LL).bind(2, m).bind(3, "mhOsa zova").bind(4, "gaaya zova").bind(5, "zova"));
        total += sum(repaid.bind(1, 1LL).bind(2, m).bind(3, "Uchal Kapat"));
        const double closing = total + 0.0;
        // MAX over an empty table is NULL, which SQLite reads as the integer 0, so the first
        // account gets code 1. With a largest code of 100 this member takes 101 to 106 and the
        // next one 107 to 112.
        largest.step();
        long long code = largest.integer(0);
        largest.reset();
        long long codes[6];
        for (int k = 0; k < 6; ++k) {
            codes[k] = ++code;
            account.bind(1, 1LL).bind(2, kGroups[k]).bind(3, code).bind(4, memberName + kSuffixes[k]).bind(5, m).run();
        }
        // The one counter i is shared by the three lambdas and the direct binds, so the order of
        // the calls below is the column order. A call added, dropped or moved shifts every later
        // value into the wrong column.
        int i = 0;
        const auto text = [&](const char* t) { member.bind(++i, t); };
        const auto none = [&] { member.bindNull(++i); }; // a field left empty on the screen
        const auto real = [&](double v) { member.bind(++i, v); };
        member.bind(++i, 1LL);
        member.bind(++i, m);
        member.bind(++i, memberName);
        member.bind(++i, 0LL);
        none();
        text("gaava");
        member.bind(++i, utf8(members::Cow));
        member.bind(++i, utf8(members::Cash));
        none();
        none();
        real(0.0);
        text("C");
        real(closing);
        // A balance of exactly zero counts as C, which is what a member without any movements
        // gets.
        text(closing >= 0 ? "C" : "D");
        for (int z = 0; z < 6; ++z)
            real(0.0);
        real(12.5);
        real(12.5);
        real(0.0);
        real(0.0);
        for (int z = 0; z < 4; ++z)
            real(0.0);
        for (int z = 0; z < 4; ++z)
            none();
        member.bind(++i, utf8(members::ProducerAndCustomer));
        // Six accounts were made but the member row holds five codes: index 4 is passed over. They
        // are parameters 34 to 38, that is columns 33 to 37 counted from 0, where
        // BareStatement::run reads them back.
        for (const int k : {0, 1, 2, 3, 5})
            member.bind(++i, codes[k]);
        member.bind(++i, utf8(members::Yes));
        member.run();
        // No pay-to is typed, so every bank text keeps the English default.
        dropFonts.bind(1, 1LL).bind(2, m).run();
        // Together with the delete before it this leaves exactly four font rows for the member,
        // however many were there.
        for (const char* field : {"BankName", "BranchName", "PayTo", "IFSC"})
            font.bind(1, 1LL).bind(2, m).bind(3, field).run();
        // Unlike the font delete, this one matches on the member number alone, whatever the
        // company.
        drop.bind(1, m).run();
        setting.bind(1, 1LL).bind(2, m).run();
        bench::bareExec(db, "COMMIT");
    }
}

// Joins the dumps of the four tables that adding a member writes, so one text comparison covers
// them all. The trailing underscore is there because register is a reserved word in C++.
std::string register_(sqlite3* db)
{
    return bench::dumpTable(db, "MembersMaster") + bench::dumpTable(db, "AccountMaster") +
           bench::dumpTable(db, "MembersPersonalSetting") + bench::dumpTable(db, "MemberTextFonts");
}

// The member list: the rows it collects and the rows it reads back, as texts.
std::vector<std::string> bareMemberList(sqlite3* db)
{
    using bench::Stmt;
    // The inner braces end the lives of the statements before COMMIT; count is still standing on
    // its row at that point, as it is stepped but not reset.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        Stmt clear(db, "DELETE FROM MembersListReport");
        clear.run();
        // Rows go in by the rowid of MembersMaster, so the rowids of the report table follow the
        // same order. The reading query below uses them as its last sort key.
        Stmt fill(db,
                  "INSERT INTO MembersListReport (CompanyId, Crieteria, CrieteriaValue, MemberNo, MemberName, City, "
                  "Animal) SELECT ?, ?, ?, MemberNo, COALESCE(MemberName, ''), COALESCE(City, ''), "
                  "COALESCE(Animal, '') FROM MembersMaster ORDER BY rowid");
        fill.bind(1, 1LL).bind(2, "Complete").bind(3, "Complete").run();
        // The table was just emptied and refilled for company 1, so this delete for company 0
        // finds no rows here; it is run for its cost.
        Stmt scratch(db, "DELETE FROM MembersListReport WHERE CompanyId = ?");
        scratch.bind(1, 0LL).run();
        Stmt count(db, "SELECT COUNT(*) FROM MembersListReport");
        count.step();
    }
    bench::bareExec(db, "COMMIT");
    std::vector<std::string> rows;
    Stmt read(db, "SELECT Crieteria, CrieteriaValue, MemberNo, MemberName, City, Animal FROM MembersListReport "
                  "ORDER BY CrieteriaValue, MemberNo, rowid");
    while (read.step()) {
        std::string r;
        // Each field ends in a bar, the last one too. rowsOf has to build its texts in the same
        // form for the two lists to compare equal.
        for (int c = 0; c < 6; ++c)
            r += read.text(c) + '|';
        rows.push_back(std::move(r));
    }
    return rows;
}

// The fill must come first, since reportData takes its rows from what the fill stored.
ReportData routineMemberList(Database& db)
{
    memberlist::fillMembersList(db, 1, memberlist::Criterion::Complete);
    return memberlist::reportData(db, QStringLiteral("saMsqaa"));
}

// Turns the routine's rows into the texts bareMemberList makes; the keys stand in the order of
// that function's SELECT columns. It is called after the timed pair, so this conversion is not
// part of the routine's time.
std::vector<std::string> rowsOf(const ReportData& data)
{
    std::vector<std::string> rows;
    for (const QVariantMap& m : data.rows()) {
        std::string r;
        for (const char* key : {"criterion", "criterionValue", "memberNo", "memberName", "city", "animal"})
            r += m.value(QLatin1String(key)).toString().toStdString() + '|';
        rows.push_back(std::move(r));
    }
    return rows;
}

const QDate kAsOf(2027, 3, 31);

// With 17 significant digits two different doubles print differently, so comparing these texts
// demands equal values to the last bit, not just equal paise. The longest line, with a
// ten-character date, a 20-character number and three doubles of up to 24 characters, is about 107
// characters and fits the buffer.
std::string rowText(const std::string& date, long long voucher, double debit, double credit, double balance)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s|%lld|%.17g|%.17g|%.17g\n", date.c_str(), voucher, debit, credit, balance);
    return buf;
}

// One member's statement as the program gives it: the member found, the journal stamped with its
// number, and the aggregate statement of the stamped rows (no year start or account type chosen).
std::string routineStatement(Database& db, long long m)
{
    // The result is dereferenced without a test, so m must be a member that exists; main samples
    // only numbers that the adding step stored.
    const auto row = members::findByNumber(db, m);
    const auto acc = memberstatement::loadAccounts(*row);
    // Stamping has to come before the statement, which picks its journal rows by the member number
    // written here.
    memberstatement::StampMemberNo(db, m, acc);
    const auto s = memberstatement::aggregateStatement(
        db, 1, acc, m, row->value(QStringLiteral("MemberName")).toString(), kAsOf, QDate(), QString());
    std::string out;
    for (const auto& r : s.rows)
        out += rowText(r.date.toString(Qt::ISODate).toStdString(), r.voucherNo, r.debit, r.credit, r.balance);
    return out;
}

// Holds the prepared statements across calls, so preparing them is not paid again for each member.
// One run does the work of one routineStatement call and returns its text in the same form.
struct BareStatement {
    explicit BareStatement(sqlite3* db)
        : db(db), member(db, "SELECT * FROM MembersMaster WHERE MemberNo = ? ORDER BY rowid LIMIT 1"),
          stampDr(db, "UPDATE OtherPaymentReceipt SET MemberNo = ? WHERE OPR_DR_Code = ? AND "
                      "COALESCE(OPR_VoucherType, '') <> ?"),
          stampCr(db, "UPDATE OtherPaymentReceipt SET MemberNo = ? WHERE OPR_CR_Code = ? AND "
                      "COALESCE(OPR_VoucherType, '') <> ?"),
          opening(db, "SELECT Ac_Op_Bal FROM AccountMaster WHERE Ac_Code = ? LIMIT 1"),
          headingThere(db, "SELECT 1 FROM ReportDataTable LIMIT 1"),
          heading(db, "UPDATE ReportDataTable SET TextField1 = ?, TextField2 = ?, NumField2 = ?, NumField1 = ?"),
          own(db, "SELECT Ac_Code FROM AccountMaster WHERE MemberNo = ?"),
          rows(db, "SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, "
                   "OPR_Amount, OPR_Narration FROM OtherPaymentReceipt WHERE MemberNo = ? "
                   "ORDER BY OPR_Date, OPR_TransactionID, rowid"),
          scratch(db, "DELETE FROM OtherPaymentReceipt WHERE CompanyID = ?")
    {}

    // Reads the member's account codes, stamps the journal in a first transaction, then in a
    // second one updates the heading and walks the stamped rows with a running balance.
    std::string run(long long m)
    {
        member.bind(1, m);
        member.step();
        // AccThevNo ... AccDudhSaleNo are the columns 33 to 37.
        const long long thev = member.integer(33), purchase = member.integer(34), advance = member.integer(35),
                        khadya = member.integer(36), sale = member.integer(37);
        member.reset();

        bench::bareExec(db, "BEGIN IMMEDIATE");
        // The purchase account is left out of the stamping, so a journal row that touches that
        // account alone is not picked up. A code of 0 or less means the member has no such
        // account, and stamping by it would claim unrelated rows.
        for (const long long c : {thev, khadya, advance, sale}) {
            if (c <= 0)
                continue;
            // The debit side passes over vouchers of one type and the credit side those of
            // another. COALESCE matters here: NULL <> 'x' is NULL, not true, so without it rows
            // with no voucher type would be missed.
            stampDr.bind(1, m).bind(2, c).bind(3, "naavao").run();
            stampCr.bind(1, m).bind(2, c).bind(3, "jamaa").run();
        }
        bench::bareExec(db, "COMMIT");

        bench::bareExec(db, "BEGIN IMMEDIATE");
        // Gives 0.0 both for a missing code and for a code with no account row, so either simply
        // drops out of the sum.
        const auto openingOf = [&](long long c) {
            if (c <= 0)
                return 0.0;
            opening.bind(1, c);
            const double v = opening.step() ? opening.real(0) : 0.0;
            opening.reset();
            return v;
        };
        // Three accounts count towards the member's debt and thev counts against it; purchase
        // takes no part. Openings of 200, 50 and 0 against a thev of 100 give 150, headed DR; a
        // sum below zero is headed CR.
        const double open = openingOf(khadya) + openingOf(advance) + openingOf(sale) - openingOf(thev);
        // An UPDATE on an empty table succeeds and changes nothing, so the heading row is checked
        // for first. main writes it before the timing starts.
        const bool there = headingThere.step();
        headingThere.reset();
        if (!there)
            throw std::runtime_error("no heading row");
        // No account type chosen, as the program's statement is given it above.
        heading.bindNull(1);
        heading.bind(2, open >= 0 ? "DR" : "CR").bind(3, m).bind(4, open).run();
        // The codes from the member row are joined by every account that carries the member's
        // number, which also brings in the sixth account. Most codes come up twice; that does no
        // harm, as the list is only searched.
        std::vector<long long> mine = {thev, purchase, advance, khadya, sale};
        own.bind(1, m);
        while (own.step())
            mine.push_back(own.integer(0));
        own.reset();
        const auto isMine = [&](long long c) {
            // The test for 0 keeps a missing account of the member from matching a journal row
            // whose own code is 0.
            for (const long long x : mine)
                if (x != 0 && x == c)
                    return true;
            return false;
        };
        std::string out;
        double balance = open;
        rows.bind(1, m);
        while (rows.step()) {
            const double amount = rows.real(6);
            // Columns 2 and 4 are the debit and credit codes. When both belong to the member the
            // amount appears on both sides and the balance stays as it was.
            const double debit = isMine(rows.integer(2)) ? amount : 0;
            const double credit = isMine(rows.integer(4)) ? amount : 0;
            // From an opening of 150, a debit of 40 gives 190 and a credit of 25 then gives 165.
            // Adding before subtracting is part of the result, since another order could change
            // the last bits that rowText prints.
            balance = balance + debit - credit;
            out += rowText(rows.text(0), rows.integer(1), debit, credit, balance);
        }
        // The reading cursor is released before the delete below changes the same table and before
        // COMMIT.
        rows.reset();
        scratch.bind(1, 999LL).run();
        bench::bareExec(db, "COMMIT");
        return out;
    }

    sqlite3* db;
    bench::Stmt member, stampDr, stampCr, opening, headingThere, heading, own, rows, scratch;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt needs an application object before it can load its SQL driver plugins.
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        Database& db = bench::connection();

        // Every member added, into a fresh database for each side and each run.
        const QString logicPath = dir.filePath(QStringLiteral("Logic.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        std::string logicRegister, bareRegister;
        sqlite3* adding = nullptr;
        // Each side hands over its work and, separately, the preparation of its database. Adding
        // the same members twice to one file would fail on the taken numbers, so every run needs a
        // new file.
        bench::pair(
            "member_add", 5, [&] { bench::addMembers(db, 1, bench::kMembers); },
            [&] {
                bareAddMembers(adding);
                bench::closeBare(adding);
            },
            [&] { bench::newDatabase(db, logicPath); },
            [&] {
                bench::newDatabase(db, barePath);
                // The schema is made through the Qt connection, which then lets go of the file so
                // that the bare connection has it to itself.
                db.close();
                adding = bench::openBare(barePath);
            });
        db.close();
        {
            sqlite3* a = bench::openBare(logicPath);
            sqlite3* b = bench::openBare(barePath);
            logicRegister = register_(a);
            bareRegister = register_(b);
            bench::closeBare(a);
            bench::closeBare(b);
        }
        bench::sameDump("member_add", logicRegister, bareRegister);
        // The test for an empty dump keeps two registers that both came out empty from passing as
        // equal.
        bench::check("member_add", logicRegister == bareRegister && !logicRegister.empty(),
                     "(compare " + logicPath.toStdString() + " and " + barePath.toStdString() + ")");

        // The society with its year of books for the reports.
        QString error;
        // The reports run on the register the member logic wrote, now checked to match the bare
        // one. From here both sides work on this one file through two connections, so each must
        // have committed before the other begins writing.
        if (!db.open(logicPath, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        const long long journalRows = bench::postJournal(db);
        bench::addPourings(db, 1, bench::kMembers, bench::kYearStart, bench::kYearDays);
        std::printf("%d members, %lld journal rows\n", bench::kMembers, journalRows);
        sqlite3* bare = bench::openBare(logicPath);

        ReportData list;
        std::vector<std::string> listB;
        bench::pair(
            "member_list", 15, [&] { list = routineMemberList(db); }, [&] { listB = bareMemberList(bare); });
        const std::vector<std::string> listA = rowsOf(list);
        // The size is checked too, because two lists short of the same members would still be
        // equal.
        bench::check("member_list", listA == listB && listA.size() == size_t(bench::kMembers));

        // A sample of members over the whole journal; the heading row is there, as after the first statement.
        memberstatement::writeHeading(db, 1, bench::kYearStart, kAsOf);
        BareStatement statement(bare);
        std::string a, b;
        bench::pair(
            "member_statement", 7,
            [&] {
                a.clear();
                // Takes members 7, 47, 87 and so on up to 1967, which is 50 of the 2,000. The bare
                // loop must use the same start and step, since the texts are joined in this order.
                for (long long m = 7; m <= bench::kMembers; m += 40)
                    a += routineStatement(db, m);
            },
            [&] {
                b.clear();
                for (long long m = 7; m <= bench::kMembers; m += 40)
                    b += statement.run(m);
            });
        bench::check("member_statement", a == b && !a.empty());

        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        // An exception from any step ends the program with code 1 and without the table of ratios.
        std::fprintf(stderr, "bench_members: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
