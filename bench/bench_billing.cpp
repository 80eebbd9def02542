// The many-members bill run with postings over a society of 2,000 members and of 4,000 (their settings and
// over-rates, a year of pourings and of journal), billing the ten days near the year's end, beside bare
// SQLite code doing the same job as a careful engineer writes it (see bareRun). Every bill, deduction row,
// posting and closing balance either side writes is compared. The sides take turns to run first and are timed by
// the measuring thread's processor time. Prints `ratio bill_run <v>` and `ratio bill_run_4000 <v>`. Then one bill
// at a time, saved as the bill screen saves it, on the whole year's journal and on a quarter of it: `ratio
// one_bill_save <v>` against bare code at the whole year (with `ratio one_bill_save_quarter <v>` at the quarter)
// and `ratio one_bill_save_flat <v>`, the program's growth from the quarter to the whole year over the bare
// code's (flat is 1), both by processor time.

#include "Bench.h"
#include "Society.h"

#include "accounts/AccountBalances.h"
#include "billing/BillPreparation.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// The last ten days of the year but five, with the year's pourings and journal behind them.
const QDate kFrom = bench::kYearStart.addDays(350);
const QDate kTo = kFrom.addDays(9);
const std::string kPerLitre = "p`it ila.";

std::string iso(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// Settings and over-rates of every member; the pourings are the shared year's.
void addSettings(Database& db, int members)
{
    Transaction t(db);
    db.execute(
        QStringLiteral("UPDATE MembersPersonalSetting SET CowThev = 0.5, CowDepoFatCondition = ?, BuffThev = 10, "
                       "BuffDepoFatCondition = '', Uchal1Installment = 5, Uchal2Installment = 200, "
                       "Uchal3Installment = 300, Uchal4Installment = 50"),
        {QString::fromStdString(kPerLitre)});
    db.execute(QStringLiteral("UPDATE MembersMaster SET FixTransport = 'naahI'"));
    for (int m = 2; m <= members; m += 2)
        for (const double fat : {4.1, 4.5, 7.0})
            db.execute(
                QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, ?, 0.25, 0.5)"),
                {m, fat});
    t.commit();
}

double rupees(double v)
{
    return numbers::roundHalfEven(v, 0);
}

// The bare side's number words, read from rswords once.
struct Words {
    std::map<int, std::string> w;
    explicit Words(sqlite3* db)
    {
        bench::Stmt q(db, "SELECT no1, word1 FROM rswords");
        while (q.step())
            if (!w.count(int(q.integer(0))))
                w[int(q.integer(0))] = q.text(1);
    }
    std::string of(long long n) const
    {
        const auto it = w.find(int(n));
        return n >= 1 && n <= 99 && it != w.end() ? it->second : std::string();
    }
    // Whole rupees below one crore, as the program spells them: of the amount written to fifteen
    // significant digits (82.99999999999999 is 83).
    std::string amount(double value) const
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value);
        value = std::strtod(text, nullptr);
        if (!(value >= 1))
            return {};
        const auto r = (long long)std::trunc(value);
        const int digits = int(std::to_string(r).size());
        std::vector<std::string> parts;
        const std::string lakh = of(r / 100000), thousand = of(r / 1000 % 100), hundred = of(r / 100 % 10),
                          last = of(r % 100);
        if (!lakh.empty())
            parts.push_back(lakh + " laaK");
        if (!thousand.empty())
            parts.push_back(thousand + (digits <= 5 ? " hjaar" : " Hajaar"));
        if (!hundred.empty())
            parts.push_back(hundred + "Sao");
        if (!last.empty())
            parts.push_back(last);
        std::string out;
        for (size_t i = 0; i < parts.size(); ++i)
            out += (i ? " " : "") + parts[i];
        return out;
    }
};

double paisa(double v)
{
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

long long fixed4(double v)
{
    return std::llround(numbers::roundHalfEven(v, 4) * 10000.0);
}

struct Head {
    double pre = 0, plus = 0, minus = 0, curr = 0;
};

// The bare run as a careful engineer writes it: each member read, checked, priced and written in one
// transaction; one statement for his accounts' names, one for his pourings with their over-rates, one per
// account for its balance before and its movement in the period; the voucher number read once a bill and
// counted on; at the end the closing balances of the accounts posted to, each read and stored once.
// With eachBill, every bill is saved on its own as the bill screen saves it: the accounts it posts to are
// moved by its postings inside its transaction, one statement an account, and nothing is healed at the end.
int bareRun(sqlite3* db, int lastMember, bool eachBill = false)
{
    const Words words(db);
    bench::Stmt begin(db, "BEGIN IMMEDIATE");
    bench::Stmt commit(db, "COMMIT");
    begin.run();
    if (!eachBill)
        bench::bareExec(db, "DELETE FROM VendorRemainingPayment");
    std::vector<long long> members;
    {
        bench::Stmt q(db,
                      "SELECT DISTINCT MemberNo FROM MembersMaster WHERE CompanyId = 1 AND MemberNo BETWEEN 1 AND ? "
                      "ORDER BY MemberNo");
        q.bind(1, (long long)lastMember);
        while (q.step())
            members.push_back(q.integer(0));
    }
    commit.run();
    bench::Stmt member(db,
                       "SELECT MemberName, Animal, City, Address, AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
                       "AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? ORDER "
                       "BY rowid LIMIT 1");
    // A saved bill over the period or after it.
    bench::Stmt billed(db, "SELECT EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = 1 AND MemberNo = ?1 AND "
                           "((FromDate <= ?2 AND ToDate >= ?3) OR FromDate > ?2))");
    bench::Stmt accounts(db,
                         "SELECT Ac_Code, Ac_Name FROM AccountMaster WHERE Ac_Code IN (?, ?, ?, ?, ?) ORDER BY rowid");
    bench::Stmt settings(db,
                         "SELECT CowThev, BuffThev, Uchal1Installment, Uchal2Installment, Uchal3Installment, "
                         "Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                         "CowDepoFatCondition, BuffDepoFatCondition FROM MembersPersonalSetting WHERE CompanyId = 1 "
                         "AND MemberNo = ? ORDER BY rowid LIMIT 1");
    bench::Stmt pourings(db,
                         "SELECT p.Animal = ?4, p.Liters, p.Amount, (SELECT iif(p.Animal = ?4, o.CowRate, o.BuffRate) "
                         "FROM OverRates o WHERE o.MemberNo = p.MemberNo AND o.Fat = p.Fat LIMIT 1) FROM "
                         "MilkCollections p WHERE p.CompanyId = 1 AND p.MemberNo = ?1 AND p.CollectionDate BETWEEN ?2 "
                         "AND ?3 ORDER BY p.CollectionDate, p.CollectionTime, p.CollectionNo");
    bench::Stmt lastBill(db,
                         "SELECT CurrDepoBal, CurrUchal1 FROM DudhBillNaveTable WHERE CompanyId = 1 AND MemberNo = ? "
                         "AND ToDate < ? ORDER BY FromDate DESC LIMIT 1");
    // An account's opening and nature, and its debits and credits before the period, through its first day
    // and within it.
    bench::Stmt account(db,
                        "SELECT a.found, a.Ac_Op_Bal, a.nature, d.before, d.through, d.moved, c.before, c.through, "
                        "c.moved FROM (SELECT TOTAL(iif(OPR_Date < ?2, OPR_Amount, 0)) AS before, "
                        "TOTAL(iif(OPR_Date <= ?2, OPR_Amount, 0)) AS through, TOTAL(iif(OPR_Date >= ?2, OPR_Amount, "
                        "0)) AS moved FROM OtherPaymentReceipt WHERE OPR_DR_Code = ?1 AND OPR_Date <= ?3) d CROSS "
                        "JOIN (SELECT TOTAL(iif(OPR_Date < ?2, OPR_Amount, 0)) AS before, TOTAL(iif(OPR_Date <= ?2, "
                        "OPR_Amount, 0)) AS through, TOTAL(iif(OPR_Date >= ?2, OPR_Amount, 0)) AS moved FROM "
                        "OtherPaymentReceipt WHERE OPR_CR_Code = ?1 AND OPR_Date <= ?3) c LEFT JOIN (SELECT 1 AS "
                        "found, Ac_Op_Bal, (SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(Ac_Gr_Name) "
                        "LIMIT 1) AS nature FROM AccountMaster WHERE Ac_Code = ?1 ORDER BY rowid LIMIT 1) a");
    bench::Stmt number(db, "SELECT COALESCE(MAX(TranId), 0) + 1 FROM DudhBillTable WHERE CompanyId = 1");
    bench::Stmt bill(db,
                     "INSERT INTO DudhBillTable VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt dropNave(db, "DELETE FROM DudhBillNaveTable WHERE CompanyId = 1 AND FromDate = ? AND ToDate = ? AND "
                             "PaymentDate = ? AND TranId = ? AND MemberNo = ?");
    bench::Stmt nave(db,
                     "INSERT INTO DudhBillNaveTable VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt next(db, "SELECT COALESCE(MAX(OPR_TransactionID), 0) + 1 FROM OtherPaymentReceipt WHERE OPR_Date = ?");
    bench::Stmt post(db,
                     "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                     "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                     "OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, OPR_Inword, OPR_ChequeeNo, "
                     "OPR_ChequeeDate, OPR_DocumentType, MemberNo) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, "
                     "?, '', ?, ?, NULL)");
    // An account moved by a bill's debits and credits in whole paise, from its first row's balance and nature.
    bench::Stmt move(db, "UPDATE AccountMaster SET (Ac_Cl_CrDr, Ac_Cl_Bal) = (SELECT CASE WHEN p >= 0 THEN n WHEN n = "
                         "'DR' THEN 'CR' ELSE 'DR' END, p / 100.0 FROM (SELECT n, CAST(round(COALESCE(b, 0) * 100) AS "
                         "INTEGER) + iif(n = 'CR', ?3 - ?2, ?2 - ?3) AS p FROM (SELECT a.Ac_Cl_Bal AS b, (SELECT "
                         "g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) AS n FROM "
                         "AccountMaster a WHERE a.Ac_Code = ?1 LIMIT 1))) WHERE Ac_Code = ?1");
    const std::string from = iso(kFrom), to = iso(kTo), cow = "gaaya";
    const std::string toText = kTo.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    struct Balance {
        bool found = false;
        double opening = 0, drBefore = 0, drThrough = 0, drMoved = 0, crBefore = 0, crThrough = 0, crMoved = 0;
        std::string nature;
    };
    const auto balanceOf = [&](long long code) {
        Balance b;
        account.bind(1, code).bind(2, from).bind(3, to);
        if (account.step()) {
            b.found = !account.null(0);
            if (b.found) {
                b.opening = account.real(1);
                b.nature = account.text(2);
            }
            b.drBefore = account.real(3);
            b.drThrough = account.real(4);
            b.drMoved = account.real(5);
            b.crBefore = account.real(6);
            b.crThrough = account.real(7);
            b.crMoved = account.real(8);
        }
        account.reset();
        return b;
    };
    const auto closing = [](const std::string& nature, double o, double d, double c) {
        const long long fo = fixed4(o), fd = fixed4(d), fc = fixed4(c);
        return paisa(double(nature == "CR" ? fo - fd + fc : fo + fd - fc) / 10000.0);
    };
    std::set<long long> touched;
    int done = 0;
    for (const long long m : members) {
        begin.run();
        // Every early way out ends the member's transaction, which has written nothing.
        const auto skip = [&] { commit.run(); };
        member.bind(1, m);
        if (!member.step()) {
            member.reset();
            skip();
            continue;
        }
        const std::string memberName = member.text(0), animal = member.text(1), city = member.text(2),
                          address = member.text(3);
        const bool noAddress = member.null(3); // the program stores a missing address as it is
        const long long thev = member.integer(4), supplier = member.integer(5), advance = member.integer(6),
                        feed = member.integer(7), milkSale = member.integer(8);
        member.reset();
        billed.bind(1, m).bind(2, to).bind(3, from);
        const bool hasBill = billed.step() && billed.integer(0) != 0;
        billed.reset();
        if (hasBill) {
            skip();
            continue;
        }
        // His accounts: the first row's name of each, and whether any row of it has a name.
        std::map<long long, std::pair<std::string, bool>> named;
        accounts.bind(1, supplier).bind(2, thev).bind(3, feed).bind(4, advance).bind(5, milkSale);
        while (accounts.step()) {
            std::string n = accounts.text(1);
            n.erase(0, n.find_first_not_of(' '));
            n.erase(n.find_last_not_of(' ') + 1);
            const bool blank = n.empty();
            const auto [it, fresh] = named.try_emplace(accounts.integer(0), n, !blank);
            if (!fresh)
                it->second.second = it->second.second || !blank;
        }
        accounts.reset();
        const auto nameOf = [&](long long code) {
            const auto it = named.find(code);
            return code > 0 && it != named.end() ? it->second.first : std::string();
        };
        const auto accountExists = [&](long long code) {
            const auto it = named.find(code);
            return code > 0 && it != named.end() && it->second.second;
        };
        const bool hasThev = accountExists(thev);
        const bool hasAccount[7] = {
            true, accountExists(feed), accountExists(advance), accountExists(milkSale), true, true, true};
        settings.bind(1, m);
        if (!settings.step()) {
            settings.reset();
            skip();
            continue;
        }
        const double cowThev = settings.real(0), buffThev = settings.real(1);
        double instalment[7];
        for (int k = 0; k < 7; ++k)
            instalment[k] = settings.real(2 + k);
        const std::string cowCondition = settings.text(9), buffCondition = settings.text(10);
        settings.reset();
        double cowL = 0, buffL = 0, cowA = 0, buffA = 0, cowT = 0, buffT = 0, cowOver = 0, buffOver = 0;
        int rows = 0;
        pourings.bind(1, m).bind(2, from).bind(3, to).bind(4, cow);
        while (pourings.step()) {
            ++rows;
            const bool isCow = pourings.integer(0) != 0;
            const double l = pourings.real(1), a = pourings.real(2);
            (isCow ? cowL : buffL) += l;
            (isCow ? cowA : buffA) += a;
            const double rate = pourings.null(3) ? 0 : numbers::val(numbers::format(pourings.real(3), 2));
            double& total = isCow ? cowOver : buffOver;
            total += l * rate;
            (isCow ? cowT : buffT) = total;
        }
        pourings.reset();
        if (rows == 0) {
            skip();
            continue;
        }
        cowA = rupees(cowA);
        buffA = rupees(buffA);
        const double gross = cowA + buffA, ekunTransport = cowT + buffT;
        const double kharedi = gross + 0 + ekunTransport;
        const double ekunJama = rupees(kharedi + 0);
        Head h[7];
        double preDepo = 0;
        lastBill.bind(1, m).bind(2, from);
        if (lastBill.step()) {
            preDepo = lastBill.real(0);
            h[0].pre = lastBill.real(1);
        }
        lastBill.reset();
        if (thev > 0) {
            const Balance b = balanceOf(thev);
            preDepo = closing(b.nature, b.opening, b.drThrough, b.crThrough);
        }
        double periodCredit[3] = {0, 0, 0};
        const long long heads[3] = {feed, advance, milkSale};
        for (int i = 0; i < 3; ++i) {
            if (heads[i] <= 0)
                continue;
            const Balance b = balanceOf(heads[i]);
            h[i + 1].pre = numbers::roundHalfEven(closing(b.nature, b.opening, b.drBefore, b.crBefore), 2);
            h[i + 1].plus = paisa(b.nature == "CR" ? -b.drMoved + b.crMoved : b.drMoved - b.crMoved);
            if (b.nature != "CR" && b.crMoved > 0)
                periodCredit[i] = b.crMoved;
        }
        const double previous = h[1].pre + h[2].pre + h[3].pre + h[4].pre + h[6].pre;
        // Automatic deductions.
        double cowDep = cowCondition == kPerLitre ? cowL * cowThev : cowThev;
        double buffDep = buffCondition == kPerLitre ? buffL * buffThev : buffThev;
        if (!hasThev)
            cowDep = buffDep = 0;
        double depo = 0;
        if (ekunJama > 0) {
            depo = cowDep + buffDep;
            double left = ekunJama - depo;
            for (int k = 0; k < 7; ++k) {
                h[k].minus = hasAccount[k] && left >= instalment[k] ? instalment[k] : 0;
                left -= h[k].minus;
            }
        } else {
            cowDep = buffDep = 0;
        }
        const auto balance = [&](int k) {
            Head& x = h[k];
            if (k == 0)
                x.curr = x.pre + x.minus;
            else if ((k == 1 || k == 2) && x.pre + x.plus <= 0)
                x.curr = x.minus = 0;
            else
                x.curr = x.pre + x.plus - x.minus;
        };
        // The four deduction fields left in turn, each capping as the run does.
        for (int field = 0; field < 4; ++field) {
            balance(field);
            for (int k = 1; k <= 3; ++k)
                if (!hasAccount[k])
                    h[k].minus = 0;
            double left = ekunJama - depo - h[0].minus;
            for (int k = 1; k < 7; ++k) {
                const double owed = h[k].pre + h[k].plus;
                if (owed <= 0)
                    h[k].minus = 0;
                else
                    h[k].minus = std::max(0.0, std::min({h[k].minus > 0 ? h[k].minus : owed, owed, left}));
                left -= h[k].minus;
            }
            for (int k = 0; k < 7; ++k)
                balance(k);
        }
        const double ekunNave = rupees(depo + h[0].minus + h[1].minus + h[2].minus + h[3].minus);
        if (ekunJama < ekunNave) {
            skip();
            continue;
        }
        const double grossBill = std::max(0.0, rupees(ekunJama - ekunNave));
        const double net = grossBill;
        double current = previous;
        for (int k : {1, 2, 3, 4, 6})
            current += h[k].plus - h[k].minus;
        number.step();
        const long long tranId = number.integer(0);
        number.reset();
        const std::string inWords = net == 0 ? std::string() : words.amount(net) + " $pyao f@t";
        bill.bind(1, from).bind(2, to).bind(3, to).bind(4, tranId).bind(5, m).bind(6, memberName).bind(7, animal);
        bill.bind(8, cowL).bind(9, buffL).bind(10, cowL + buffL).bind(11, cowA).bind(12, buffA).bind(13, gross);
        bill.bind(14, 0.0)
            .bind(15, 0.0)
            .bind(16, cowT)
            .bind(17, buffT)
            .bind(18, kharedi)
            .bind(19, 0.0)
            .bind(20, ekunJama);
        bill.bind(21, cowDep).bind(22, buffDep).bind(23, 0.0).bind(24, ekunNave).bind(25, grossBill).bind(26, 0.0);
        bill.bind(27, net).bind(28, previous).bind(29, current);
        if (noAddress)
            bill.bindNull(30);
        else
            bill.bind(30, address);
        bill.bind(31, city).bind(32, inWords).run();
        if (periodCredit[0] > 0)
            h[6].plus = periodCredit[0];
        if (periodCredit[1] > 0)
            h[6].minus = periodCredit[1];
        if (periodCredit[2] > 0)
            h[6].curr = periodCredit[2];
        dropNave.bind(1, from).bind(2, to).bind(3, to).bind(4, tranId).bind(5, m).run();
        nave.bind(1, from).bind(2, to).bind(3, to).bind(4, tranId).bind(5, m).bind(6, preDepo).bind(7, depo);
        nave.bind(8, preDepo + depo);
        for (int k = 0; k < 7; ++k)
            nave.bind(9 + 4 * k, h[k].pre)
                .bind(10 + 4 * k, h[k].plus)
                .bind(11 + 4 * k, h[k].minus)
                .bind(12 + 4 * k, h[k].curr);
        nave.run();
        const std::string sName = nameOf(supplier), tName = nameOf(thev), fName = nameOf(feed), aName = nameOf(advance),
                          mName = nameOf(milkSale);
        next.bind(1, to);
        next.step();
        long long voucher = next.integer(0);
        next.reset();
        std::map<long long, std::pair<long long, long long>> moved; // debits and credits in paise
        const auto paise = [](double v) { return std::llround(v * 100.0); };
        const auto posting = [&](long long dr, const std::string& drName, long long cr, const std::string& crName,
                                 double amount, const char* narration, const char* type) {
            post.bind(1, voucher++).bind(2, to).bind(3, dr).bind(4, drName).bind(5, cr).bind(6, crName).bind(7, amount);
            post.bind(8, narration).bind(9, type).bind(10, tranId).bind(11, words.amount(amount)).bind(12, toText);
            post.bind(13, "]Qaar KrodI").run();
            touched.insert(dr);
            touched.insert(cr);
            moved[dr].first += paise(amount);
            moved[cr].second += paise(amount);
        };
        if (ekunJama > 0)
            posting(7, "dUQa KrodI", supplier, sName, ekunJama, "dUQa KrodI ³baIla´", "]Qaar KrodI");
        if (depo > 0)
            posting(supplier, sName, thev, tName, depo, "zova ³baIla kpat´", "jana-la");
        if (h[0].minus > 0)
            posting(supplier, sName, 4, "sToSanarI caajao-sa ³Gaotlaolao´", h[0].minus,
                    "sToSanarI caajao-sa ³baIla kpat´", "jana-la");
        if (h[1].minus > 0)
            posting(supplier, sName, feed, fName, h[1].minus, "KaV ³baIla kpat´", "jana-la");
        if (h[2].minus > 0)
            posting(supplier, sName, advance, aName, h[2].minus, "A^Dvhansa ³baIla kpat´", "jana-la");
        if (h[3].minus > 0 && !mName.empty())
            posting(supplier, sName, milkSale, mName, h[3].minus, "dUQa ivaËI ³baIla kpat´", "jana-la");
        if (eachBill)
            for (const auto& [code, m] : moved)
                if (code > 0)
                    move.bind(1, code).bind(2, m.first).bind(3, m.second).run();
        commit.run();
        ++done;
    }
    if (eachBill)
        return done;
    // The closing balance of each account posted to, from its whole journal.
    begin.run();
    {
        bench::Stmt read(db,
                         "SELECT a.Ac_Op_Bal, (SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = "
                         "trim(a.Ac_Gr_Name) LIMIT 1), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE "
                         "OPR_DR_Code = ?1), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = "
                         "?1) FROM AccountMaster a WHERE a.CompanyID = 1 AND a.Ac_Code = ?1 ORDER BY a.rowid LIMIT 1");
        bench::Stmt store(db, "UPDATE AccountMaster SET Ac_Cl_CrDr = ?, Ac_Cl_Bal = ? WHERE Ac_Code = ?");
        for (const long long code : touched) {
            if (code <= 0)
                continue;
            read.bind(1, code);
            if (read.step()) {
                const std::string nature = read.text(1);
                const double o = read.real(0), d = read.real(2), c = read.real(3);
                const double b = paisa(nature == "CR" ? o - d + c : o + d - c);
                store.bind(1, b >= 0 ? nature : (nature == "DR" ? std::string("CR") : std::string("DR"))).bind(2, b);
                store.bind(3, code).run();
            }
            read.reset();
        }
    }
    commit.run();
    return done;
}

// Every row a run writes: the bills, their deduction rows, the postings it made and the balances.
void compare(sqlite3* routine, sqlite3* bare)
{
    const std::vector<std::string> money{"CowAmount",       "BuffAmount",         "GrossAmount", "CowTransport",
                                         "BuffTransport",   "GrossKharediAmount", "EkunJama",    "CowDeposit",
                                         "BuffDeposit",     "EkunNave",           "GrossBill",   "NetBill",
                                         "PreviousBalance", "CurrentBalance",     "OPR_Amount",  "Ac_Cl_Bal",
                                         "PreDepoBal",      "DepositPlus",        "CurrDepoBal"};
    const struct {
        const char* table;
        const char* order;
    } tables[] = {{"DudhBillTable", "MemberNo, rowid"},
                  {"DudhBillNaveTable", "MemberNo, rowid"},
                  {"OtherPaymentReceipt WHERE OPR_Purchase_ID > 0", "OPR_Date, OPR_TransactionID, rowid"},
                  {"AccountMaster", "Ac_Code, rowid"}};
    for (const auto& t : tables)
        bench::sameRows("bill_run", bench::readRows(routine, t.table, t.order), bench::readRows(bare, t.table, t.order),
                        money);
}

void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

struct Society {
    QString path;
    long long journal = 0;
};

// A society of members with a year of pourings and journal, written once.
Society society(const QString& folder, int members)
{
    Society s{QDir(folder).filePath(QStringLiteral("Society%1.db").arg(members)), 0};
    Database& db = bench::connection();
    s.journal = bench::yearSociety(db, s.path, members);
    addSettings(db, members);
    db.close();
    return s;
}

void measure(const char* name, const QString& folder, int members)
{
    const Society year = society(folder, members);
    const QString routinePath = QDir(folder).filePath(QStringLiteral("Routine.db"));
    const QString barePath = QDir(folder).filePath(QStringLiteral("Bare.db"));
    Database& db = bench::connection();
    sqlite3* bare = nullptr;
    int billed = 0, bareBilled = 0;
    // A run takes seconds; the sides take turns, timed by processor time, and the median of five holds the ratio.
    bench::alternatedPair(
        name, 5,
        [&] {
            billed = billing::runBills(db, 1, kFrom, kTo, 1, members, billing::RunKind::WithPostings, {}).billed.size();
        },
        [&] { bareBilled = bareRun(bare, members); },
        [&] {
            db.close();
            copyFile(year.path, routinePath);
            QString error;
            if (!db.open(routinePath, QStringLiteral("bench"), &error))
                throw DbError(error.toStdString());
            db.execute(QStringLiteral("PRAGMA synchronous=OFF"));
        },
        [&] {
            if (bare)
                bench::closeBare(bare);
            copyFile(year.path, barePath);
            bare = bench::openBare(barePath);
            bench::bareExec(bare, "PRAGMA synchronous=OFF");
        });
    db.close();
    sqlite3* routineDb = bench::openBare(routinePath);
    std::printf("%s: %d members, %lld journal rows, a year of pourings; %d bills by the run, %d by bare SQLite\n", name,
                members, year.journal, billed, bareBilled);
    bench::check(name, billed == bareBilled && billed > 0, "in the number of bills");
    compare(routineDb, bare);
    bench::closeBare(routineDb);
    bench::closeBare(bare);
    for (const QString& f : {year.path, routinePath, barePath})
        QFile::remove(f);
}

// The bills of the one-bill measure: each saved on its own, as from the bill screen.
constexpr int kOneBills = 200;

// Members 1 to kOneBills billed one by one as the bill screen bills a member: read, checked, prepared, the
// four deduction fields left, saved with his postings and the balances they move. The deductions are
// capped as the run caps them, so the bare run's figures hold for either.
void saveOneByOne(Database& db)
{
    billing::BillOptions options;
    options.multiRun = true;
    for (qint64 m = 1; m <= kOneBills; ++m) {
        const auto member = billing::LoadBillMember(db, 1, m);
        if (!member || billing::CheckNewBill(db, 1, m, kFrom, kTo) != billing::BillCheck::Ok)
            continue;
        billing::Bill bill;
        if (billing::PrepareMemberBill(db, 1, *member, kFrom, kTo, options, bill) != billing::Prepared::Bill)
            continue;
        for (int k = 1; k <= 4; ++k)
            billing::DeductionLeft(bill, k, options);
        billing::saveBill(db, bill, *member, true);
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One bill saved on a society's whole year of journal and on one with its journal cut to a quarter (every
// fourth row kept, the stored balances worked out again): the time a bill takes, against bare code at each, and
// how much more the whole year's costs the program than the quarter's, over how much more it costs the bare code
// (flat is 1: the program grows no more than SQLite does). Both files are vacuumed, so they differ in the
// journal's length alone. The sides take turns and are timed by the measuring thread's processor time.
void measureOneBill(const QString& folder)
{
    const Society year = society(folder, bench::kMembers);
    const QString quarterPath = QDir(folder).filePath(QStringLiteral("Quarter.db"));
    Database& db = bench::connection();
    long long quarterJournal = 0;
    {
        copyFile(year.path, quarterPath);
        QString error;
        if (!db.open(quarterPath, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        db.execute(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE rowid % 4 <> 0"));
        QSet<qint64> codes;
        auto q = db.exec(QStringLiteral("SELECT DISTINCT Ac_Code FROM AccountMaster WHERE CompanyID = 1"));
        while (q.next())
            codes.insert(q.value(0).toLongLong());
        q.finish();
        UpdateClosingBalances(db, 1, codes);
        db.execute(QStringLiteral("VACUUM"));
        quarterJournal = db.scalar(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt")).toLongLong();
        db.close();
        if (!db.open(year.path, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        db.execute(QStringLiteral("VACUUM"));
        db.close();
    }
    const QString routinePath = QDir(folder).filePath(QStringLiteral("Routine.db"));
    const QString barePath = QDir(folder).filePath(QStringLiteral("Bare.db"));
    std::vector<double> times[2][2]; // by file, then the program and the bare code
    const QString sources[2] = {quarterPath, year.path};
    const char* names[2] = {"one_bill_save_quarter", "one_bill_save"};
    for (int size = 0; size < 2; ++size) {
        sqlite3* bare = nullptr;
        int bareBilled = 0;
        // A side takes a fifth of a second, so the machine's own swings reach three runs' median: take nine.
        bench::alternatedPair(
            names[size], 9,
            [&] {
                const double from = bench::threadCpuMs();
                saveOneByOne(db);
                times[size][0].push_back(bench::threadCpuMs() - from);
            },
            [&] {
                const double from = bench::threadCpuMs();
                bareBilled = bareRun(bare, kOneBills, true);
                times[size][1].push_back(bench::threadCpuMs() - from);
            },
            [&] {
                db.close();
                copyFile(sources[size], routinePath);
                QString error;
                if (!db.open(routinePath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
                db.execute(QStringLiteral("PRAGMA synchronous=OFF"));
            },
            [&] {
                if (bare)
                    bench::closeBare(bare);
                copyFile(sources[size], barePath);
                bare = bench::openBare(barePath);
                bench::bareExec(bare, "PRAGMA synchronous=OFF");
            });
        const int billed =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM DudhBillTable WHERE FromDate = ?"), {kFrom}).toInt();
        db.close();
        sqlite3* routineDb = bench::openBare(routinePath);
        std::printf("%s: %lld journal rows; %d bills saved one by one, %d by bare SQLite\n", names[size],
                    size ? year.journal : quarterJournal, billed, bareBilled);
        bench::check(names[size], billed == bareBilled && billed > 0, "in the number of bills");
        compare(routineDb, bare);
        bench::closeBare(routineDb);
        bench::closeBare(bare);
    }
    const double program = median(times[1][0]) / median(times[0][0]);
    const double bareGrowth = median(times[1][1]) / median(times[0][1]);
    std::printf("one_bill_save_flat: the year's file over the quarter's, the program %.2f, the bare code %.2f\n",
                program, bareGrowth);
    std::printf("ratio one_bill_save_flat %.2f\n", program / bareGrowth);
    for (const QString& f : {year.path, quarterPath, routinePath, barePath})
        QFile::remove(f);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        measure("bill_run", dir.path(), bench::kMembers);
        measure("bill_run_4000", dir.path(), 2 * bench::kMembers);
        measureOneBill(dir.path());
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_billing: %s\n", e.what());
        return 1;
    }
    return 0;
}
