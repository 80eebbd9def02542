// Refund To All over a society of 2,000 members on a year's journal, beside bare SQLite code doing the same
// job as a careful engineer writes it: the members and their deposit balances, then per member one
// transaction with the next number of the date, the voucher row and the closing balances of its two
// accounts: the member's from his account's rows, the cash account's worked out from its history once
// and moved by each voucher's amount after.

#include "Bench.h"
#include "Society.h"

#include "advances/RefundRun.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

const QDate kRefundDate(2027, 3, 31);

double toPaisa(double v)
{
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

const char* kAccountSql = "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = ?1), "
                          "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = ?1), a.Ac_Op_Bal, "
                          "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) "
                          "FROM AccountMaster a WHERE a.Ac_Code = ?1 LIMIT 1";

struct Balance {
    double balance;
    std::string side;
    std::string nature;
    // Moved by a debit (amount above 0) or a credit (below 0) of the account.
    void move(double debit)
    {
        balance = toPaisa(nature == "CR" ? balance - debit : balance + debit);
        side = balance >= 0 ? nature : (nature == "DR" ? "CR" : "DR");
    }
};

Balance bareBalance(bench::Stmt& read, long long code)
{
    read.bind(1, code);
    Balance b{0, {}, {}};
    if (read.step()) {
        b.nature = read.text(3);
        const double opening = read.real(2), debits = read.real(0), credits = read.real(1);
        b.balance = toPaisa(b.nature == "CR" ? opening - debits + credits : opening + debits - credits);
        b.side = b.balance >= 0 ? b.nature : (b.nature == "DR" ? "CR" : "DR");
    }
    read.reset();
    return b;
}

int bareRefundAll(sqlite3* db, const std::string& cashName)
{
    struct Candidate {
        long long member;
        long long account;
        std::string name;
        double amount;
    };
    std::vector<Candidate> plan;
    bench::Stmt read(db, kAccountSql);
    {
        bench::Stmt members(db, "SELECT m.MemberNo, m.AccThevNo, a.Ac_Name FROM MembersMaster m JOIN AccountMaster a "
                                "ON a.Ac_Code = m.AccThevNo WHERE m.CompanyId = 1 ORDER BY m.MemberNo");
        while (members.step()) {
            const Balance b = bareBalance(read, members.integer(1));
            if (b.side == "CR" && std::fabs(b.balance) > 0)
                plan.push_back({members.integer(0), members.integer(1), members.text(2), std::fabs(b.balance)});
        }
    }
    bench::Stmt next(db, "SELECT MAX(OPR_TransactionID) FROM OtherPaymentReceipt WHERE OPR_Date = ?");
    bench::Stmt insert(db,
                       "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                       "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                       "OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, OPR_Inword, OPR_ChequeeNo, "
                       "OPR_ChequeeDate, OPR_DocumentType, MemberNo) VALUES (1, ?, ?, ?, ?, 1, ?, ?, '', ?, 0, 0, 0, "
                       "0, '', '', '', NULL, ?)");
    bench::Stmt store(db, "UPDATE AccountMaster SET Ac_Cl_CrDr = ?, Ac_Cl_Bal = ? WHERE Ac_Code = ?");
    const std::string date = kRefundDate.toString(Qt::ISODate).toStdString();
    const std::string payment = QStringLiteral("pomaoMT").toStdString();
    // The cash account's balance is worked out once, from its history with the first voucher, and moved
    // by each voucher after.
    std::optional<Balance> cash;
    for (const Candidate& c : plan) {
        bench::bareExec(db, "BEGIN IMMEDIATE");
        next.bind(1, date);
        next.step();
        const long long number = next.null(0) ? 1 : next.integer(0) + 1;
        next.reset();
        insert.bind(1, number).bind(2, date).bind(3, c.account).bind(4, c.name).bind(5, cashName).bind(6, c.amount);
        insert.bind(7, payment).bind(8, c.member).run();
        // The member's account is worked out from its own few rows (a deposit per litre leaves parts of a
        // paisa that the rounded refund does not clear); the cash is credited by the voucher's amount.
        const Balance member = bareBalance(read, c.account);
        if (cash)
            cash->move(-c.amount);
        else
            cash = bareBalance(read, 1);
        store.bind(1, member.side).bind(2, member.balance).bind(3, c.account).run();
        store.bind(1, cash->side).bind(2, cash->balance).bind(3, 1LL).run();
        bench::bareExec(db, "COMMIT");
    }
    return int(plan.size());
}

// What a run leaves: the vouchers of the date and every closing balance, as one text.
std::string outcome(sqlite3* db)
{
    std::string out;
    bench::Stmt rows(db, "SELECT OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, "
                         "printf('%.2f', OPR_Amount), OPR_VoucherType, MemberNo FROM OtherPaymentReceipt WHERE "
                         "OPR_Date = ? ORDER BY OPR_TransactionID");
    rows.bind(1, kRefundDate.toString(Qt::ISODate).toStdString());
    while (rows.step())
        for (int c = 0; c < rows.columns(); ++c)
            out += rows.text(c) + (c + 1 < rows.columns() ? "|" : "\n");
    bench::Stmt accounts(db,
                         "SELECT Ac_Code, printf('%.2f', Ac_Cl_Bal), Ac_Cl_CrDr FROM AccountMaster ORDER BY Ac_Code");
    while (accounts.step())
        out += accounts.text(0) + "|" + accounts.text(1) + "|" + accounts.text(2) + "\n";
    return out;
}

void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString society = dir.filePath(QStringLiteral("Society.db"));
        const QString routinePath = dir.filePath(QStringLiteral("Routine.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        Database& db = bench::connection();
        const long long rows = bench::yearSociety(db, society);
        const QString cashName =
            db.scalar(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = 1")).toString();
        db.close();
        std::printf("%d members, %lld journal rows\n", bench::kMembers, rows);

        refunds::Setup setup;
        setup.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
        setup.date = kRefundDate;
        setup.typeWord = QStringLiteral("pomaoMT");
        setup.cashName = cashName;
        sqlite3* bare = nullptr;
        int written = 0, bareWritten = 0;
        bench::pair(
            "refund_to_all", 3, [&] { written = refunds::run(db, refunds::plan(db, 1), setup).written; },
            [&] { bareWritten = bareRefundAll(bare, cashName.toStdString()); },
            [&] {
                db.close();
                copyFile(society, routinePath);
                QString error;
                if (!db.open(routinePath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
            },
            [&] {
                if (bare)
                    bench::closeBare(bare);
                copyFile(society, barePath);
                bare = bench::openBare(barePath);
            });
        db.close();
        bench::closeBare(bare);
        sqlite3* a = bench::openBare(routinePath);
        sqlite3* b = bench::openBare(barePath);
        const std::string routineRows = outcome(a), bareRows = outcome(b);
        bench::sameDump("refund_to_all", routineRows, bareRows);
        const bool same = routineRows == bareRows;
        bench::closeBare(a);
        bench::closeBare(b);
        bench::check("refund_to_all", same && written == bareWritten && written == bench::kMembers,
                     std::to_string(written) + " and " + std::to_string(bareWritten) + " vouchers");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_advances: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
