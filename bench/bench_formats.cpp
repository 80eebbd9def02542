// Formats 2 and 3 of the many-members bill run with postings over a society of 2,000 members (their settings,
// a year of pourings two shifts a day, a year's journal), and a year's gain and loss statement over the
// pourings and their sales, each beside bare SQLite code that makes the same reads and writes: for a run, per
// member his row, the checks against saved bills, his accounts, settings, pourings, over-rates and qualifying
// transport litres, his last bill and balances, then one transaction with the bill's rows and postings; for
// the statement, one grouped read of each table and the rows written in one transaction.

#include "Bench.h"
#include "Society.h"

#include "billing/BillRun.h"
#include "reports/GainLossStatement.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// The ten days to bill, both ends included, since the reads use >= and <= on these dates. The last
// day also serves as the payment date and the date of the postings.
const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 10);
// A deposit condition equal to this text makes the deposit setting a rate per litre; with other
// text the setting is a flat sum. The seeded cow condition is this text and the buffalo one is
// empty, so both branches in bareRun are used.
const std::string kPerLitre = "p`it ila.";

// Year, month, day order makes plain text comparison in SQL agree with date order, which the range
// reads of the bare side rely on.
std::string iso(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// Settings, over-rates, a year of pourings (cow every morning, buffalo every evening for a third of the
// members) and a year of sales to the union and to local buyers, written once into the society. Every
// fourth member is paid transport by the litre above a threshold.
void addPourings(Database& db)
{
    // One transaction holds the whole seeding, hundreds of thousands of inserts, so there is one
    // commit at the end instead of one per row.
    Transaction t(db);
    // The two VikasNidhi conditions are read later as transport thresholds: litres in format 2,
    // fat in format 3. Seeded cow fat stays between 4.0 and 4.2, so the cow threshold of 7 lets
    // some pourings through in format 2 and none in format 3.
    db.execute(
        QStringLiteral("UPDATE MembersPersonalSetting SET CowThev = 0.5, CowDepoFatCondition = ?, BuffThev = 10, "
                       "BuffDepoFatCondition = '', Uchal1Installment = 5, Uchal2Installment = 0, "
                       "Uchal3Installment = 300, Uchal4Installment = 0, CowTransport = 0.5, BuffTransport = 0.25, "
                       "CowVikasNidhiFatCondition = '7', BuffVikasNidhiFatCondition = '4'"),
        {QString::fromStdString(kPerLitre)});
    // The answer picks the source of a member's transport sum. Those marked 'haoya' are paid by
    // qualifying litres, and the others keep the over-rate total of their pourings.
    db.execute(QStringLiteral("UPDATE MembersMaster SET FixTransport = CASE WHEN MemberNo % 4 = 0 THEN 'haoya' ELSE "
                              "'naahI' END"));
    // Even-numbered members get an over-rate at fat 4.1 alone. The lookup is by exact fat, so
    // their cow milk matches on days where d % 3 is 1, and buffalo milk at 6.5 finds no row.
    for (int m = 1; m <= bench::kMembers; ++m)
        if (m % 2 == 0)
            db.execute(
                QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, 4.1, 0.25, 0)"),
                {m});
    for (int d = 0; d < 365; ++d) {
        const QDate day = bench::kYearStart.addDays(d);
        for (int m = 1; m <= bench::kMembers; ++m) {
            // Litres run from 5 to 15.5. Member 8 on day 3 pours 5 + 1 + 1.5 = 7.5, so over ten
            // days his pourings fall on both sides of the threshold of 7.
            const double liters = 5 + (m % 7) + (d % 10) * 0.5;
            const double fat = 4.0 + (d % 3) * 0.1;
            db.execute(
                QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                               "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) VALUES "
                               "(1, ?, 'sakaL', ?, ?, 'x', 'gaaya', ?, ?, 30, ?)"),
                {day, m, m, liters, fat, liters * 30.25});
            // The buffalo pouring of 4 litres at fat 6.5 meets the threshold of 4 in both formats,
            // by equality in format 2.
            if (m % 3 == 0)
                db.execute(
                    QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                   "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) VALUES "
                                   "(1, ?, 'saMQyaakaL', ?, ?, 'x', 'mhOsa', 4, 6.5, 45, 180.5)"),
                    {day, m, m});
        }
        // The number runs on through both shifts of a day, from 1 to 12, so a sale number does not
        // repeat within a date.
        int no = 0;
        // In each shift sales 0 to 2 go to the union names and 3 to 5 to local ones, while the
        // animal alternates. A shift's cow sales are thus 900.5 and 920.5 to the union and 940.5
        // locally. SaleType1 follows s % 3 and does not match that split; the bare statement goes
        // by customer name.
        for (const char* shift : {"sakaL", "saMQyaakaL"})
            for (int s = 0; s < 6; ++s)
                db.execute(QStringLiteral(
                               "INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, "
                               "Animal, Liters, Amount, OurLiters, SaleType1) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {day, QString::fromLatin1(shift), ++no,
                            s < 3 ? QStringLiteral("saMGa %1").arg(s) : QStringLiteral("gaavakarI %1").arg(s),
                            s % 2 ? QStringLiteral("mhOsa") : QStringLiteral("gaaya"), 900.5 + s * 10, 27000.25 + s,
                            900 + s * 10,
                            s % 3 ? QStringLiteral("sqaainak iva\u00CBI") : QStringLiteral("saMGa iva\u00CBI")});
    }
    // These names must equal the first three customer names used in the sales above, and the type
    // must equal the text in the union query of bareGainLoss, or no sale would count as the
    // union's.
    for (int s = 0; s < 3; ++s)
        db.execute(
            QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) VALUES "
                           "(1, ?, ?, 'saMGa iva\u00CBI')"),
            {9000 + s, QStringLiteral("saMGa %1").arg(s)});
    t.commit();
}

// Rounds to whole rupees with halves going to the even side, so 60.5 becomes 60 and 61.5 becomes
// 62.
double rupees(double v)
{
    return numbers::roundHalfEven(v, 0);
}

// The bare side's number words, read from rswords once.
struct Words {
    // Loaded in full by the constructor and only looked up afterwards. When a number has several
    // rows in rswords, the first one read is kept.
    std::map<int, std::string> w;
    explicit Words(sqlite3* db)
    {
        bench::Stmt q(db, "SELECT no1, word1 FROM rswords");
        while (q.step())
            if (!w.count(int(q.integer(0))))
                w[int(q.integer(0))] = q.text(1);
    }
    // Gives empty text for a number outside 1 to 99 or without a word. amount() relies on this to
    // leave out parts that are zero.
    std::string of(long long n) const
    {
        const auto it = w.find(int(n));
        return n >= 1 && n <= 99 && it != w.end() ? it->second : std::string();
    }
    // Whole rupees below one crore, as the program spells them.
    std::string amount(double value) const
    {
        // Written as a negated test so that NaN also ends here, along with zero, negative values
        // and sums below one rupee.
        if (!(value >= 1))
            return {};
        // Paise are cut off, not rounded: 99.9 is spelled as 99.
        const auto r = (long long)std::trunc(value);
        const int digits = int(std::to_string(r).size());
        std::vector<std::string> parts;
        // 123456 splits into 1 lakh, 23 thousand, 4 hundred and 56. From one crore upwards the
        // lakh part reaches 100, which of() answers with empty text, hence the limit stated above.
        const std::string lakh = of(r / 100000), thousand = of(r / 1000 % 100), hundred = of(r / 100 % 10),
                          last = of(r % 100);
        if (!lakh.empty())
            parts.push_back(lakh + " laaK");
        // The word for thousand is spelled differently once a lakh part precedes it: 12345 has
        // five digits and takes the first form, 123456 has six and takes the second.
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

// One account as read for a date condition. Debits and credits are filled even when the account
// row is missing; in that case found stays false, the opening balance 0 and the nature empty, and
// callers then treat it as a debit account.
struct AccountRead {
    double debits = 0, credits = 0, opening = 0;
    bool found = false;
    std::string nature;
};

// Runs one of the accountSql statements for a code and one or two dates. An empty second date is
// bound as null, which suits the conditions that use d1 alone. The nature comes from the account's
// group in column 5, not from the account's own opening side in column 4.
AccountRead readAccount(bench::Stmt& q, long long code, const std::string& d1, const std::string& d2 = {})
{
    q.bind(1, code).bind(2, d1);
    if (d2.empty())
        q.bindNull(3);
    else
        q.bind(3, d2);
    q.bindNull(4);
    AccountRead a;
    if (q.step()) {
        a.debits = q.real(0);
        a.credits = q.real(1);
        a.found = q.integer(2) != 0;
        if (a.found) {
            a.opening = q.real(3);
            a.nature = q.text(5);
        }
    }
    // A statement still standing on a row cannot take new bindings in SQLite, so it is reset
    // before the next account is read with it.
    q.reset();
    return a;
}

const char* accountSql(const char* condition)
{
    // The texts stay here for the life of the program, so the returned pointer outlasts the call.
    static std::vector<std::string> keep;
    // The one-row table k is on the left of the join, so a row comes back even for an unknown
    // account. TOTAL gives 0 where SUM would give null when no posting matches.
    keep.push_back(
        std::string("SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code") +
        condition + "), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = k.code" + condition +
        "), a.Ac_Code IS NOT NULL, a.Ac_Op_Bal, a.Ac_Op_CrDr, (SELECT g.Gr_CrDr FROM GroupMaster "
        "g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) FROM (SELECT ? AS code, ? AS d1, ? AS d2, ? AS lim) "
        "k LEFT JOIN AccountMaster a ON a.Ac_Code = k.code LIMIT 1");
    return keep.back().c_str();
}

// Rounds to two places with halves away from zero. The zero test also catches negative zero and
// returns plain zero, so no stray sign is carried into a stored balance.
double paisa(double v)
{
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

// Turns rupees into whole ten-thousandths, 12.3456 into 123456, so that opening, debits and
// credits are combined as integers and binary fractions do not pile up before the final rounding
// to paise.
long long fixed4(double v)
{
    return std::llround(numbers::roundHalfEven(v, 4) * 10000.0);
}

// One deduction head of the bill: balance before, added in the period, deducted now, balance
// after. Index 0 is a saving that grows by its deduction; 1, 2 and 3 are feed, advance and milk
// sale, read from the ledger. For 4 to 6 nothing sets pre or plus, so they stay 0.
struct Head {
    double pre = 0, plus = 0, minus = 0, curr = 0;
};

// The bare run of format 2 or 3: the same reads, the same rows, one commit per member and one for the balances.
int bareRun(sqlite3* db, int format)
{
    const Words words(db);
    bench::bareExec(db, "DELETE FROM VendorRemainingPayment");
    std::vector<long long> members;
    {
        bench::Stmt q(db, "SELECT DISTINCT MemberNo FROM MembersMaster WHERE CompanyId = 1 AND MemberNo >= 1 AND "
                          "MemberNo <= 2000 ORDER BY MemberNo");
        while (q.step())
            members.push_back(q.integer(0));
    }
    // If a member number has several rows, the one with the lowest rowid is used.
    bench::Stmt member(db, "SELECT MemberNo, MemberName, Animal, City, Address, FixTransport, AccThevNo, "
                           "AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster WHERE "
                           "CompanyId = 1 AND MemberNo = ? ORDER BY rowid LIMIT 1");
    // The dates are bound as period end first, then period start. A saved bill for 5 to 14 April
    // overlaps 1 to 10 April because it starts by the 10th and ends on or after the 1st.
    bench::Stmt overlap(db, "SELECT EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = 1 AND MemberNo = ? AND "
                            "FromDate <= ? AND ToDate >= ?)");
    // A bill that starts after this period also blocks the member, since its opening balances
    // would not include a bill slipped in before it.
    bench::Stmt later(
        db, "SELECT EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = 1 AND MemberNo = ? AND FromDate > ?)");
    // An account whose name is null or blank counts as missing, so the deductions that depend on
    // it are not offered.
    bench::Stmt exists(db,
                       "SELECT EXISTS (SELECT 1 FROM AccountMaster WHERE Ac_Code = ? AND trim(COALESCE(Ac_Name, '')) "
                       "<> '')");
    bench::Stmt settings(db, "SELECT CowThev, BuffThev, Uchal1Installment, Uchal2Installment, Uchal3Installment, "
                             "Uchal4Installment, Uchal5Installment, Uchal6Installment, Uchal7Installment, "
                             "CowDepoFatCondition, BuffDepoFatCondition, CowTransport, BuffTransport, "
                             "CowVikasNidhiFatCondition, BuffVikasNidhiFatCondition FROM MembersPersonalSetting WHERE "
                             "CompanyId = 1 AND MemberNo = ? ORDER BY rowid LIMIT 1");
    // Format 2 counts the pourings of at least the threshold's litres, format 3 those of at least its fat.
    const std::string qualifies = format == 2 ? "Liters >= ?" : "Fat >= ?";
    const std::string cowSql = "SELECT SUM(Liters) FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ? AND "
                               "CollectionDate >= ? AND CollectionDate <= ? AND Animal = 'gaaya' AND " +
                               qualifies;
    // A missing animal counts as buffalo here, which matches the pouring loop, where whatever is
    // not 'gaaya' goes to the buffalo side.
    const std::string buffSql = "SELECT SUM(Liters) FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ? AND "
                                "CollectionDate >= ? AND CollectionDate <= ? AND COALESCE(Animal, '') <> 'gaaya' AND " +
                                qualifies;
    bench::Stmt cowQualifying(db, cowSql.c_str());
    bench::Stmt buffQualifying(db, buffSql.c_str());
    bench::Stmt pourings(db,
                         "SELECT Animal, Liters, Amount, Fat FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ? "
                         "AND CollectionDate >= ? AND CollectionDate <= ? ORDER BY CollectionDate, CollectionTime, "
                         "CollectionNo");
    bench::Stmt overRate(db, "SELECT CowRate, BuffRate FROM OverRates WHERE MemberNo = ? AND Fat = ? LIMIT 1");
    // The newest deduction row that ended before this period carries the saving head forward, and
    // the deposit too unless the ledger replaces it.
    bench::Stmt lastBill(db,
                         "SELECT CurrDepoBal, CurrUchal1 FROM DudhBillNaveTable WHERE CompanyId = 1 AND MemberNo = ? "
                         "AND ToDate < ? ORDER BY FromDate DESC LIMIT 1");
    // The deposit balance includes postings of the first day. The other heads stop the day before,
    // because their first day is already counted in the period's movement, and including it in
    // both would count it twice.
    bench::Stmt through(db, accountSql(" AND OPR_Date <= k.d1"));
    bench::Stmt before(db, accountSql(" AND OPR_Date < k.d1"));
    bench::Stmt moved(db, accountSql(" AND OPR_Date >= k.d1 AND OPR_Date <= k.d2"));
    bench::Stmt number(db, "SELECT COALESCE(MAX(TranId), 0) FROM DudhBillTable WHERE CompanyId = 1");
    // The insert names no columns, so the binding numbers follow the column order of the table. A
    // change to the table's columns shifts the numbers below; the same holds for the deduction
    // row.
    bench::Stmt bill(db,
                     "INSERT INTO DudhBillTable VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt dropNave(db, "DELETE FROM DudhBillNaveTable WHERE CompanyId = 1 AND FromDate = ? AND ToDate = ? AND "
                             "PaymentDate = ? AND TranId = ? AND MemberNo = ?");
    bench::Stmt nave(db,
                     "INSERT INTO DudhBillNaveTable VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt name(db, "SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?");
    // Transaction numbers start again at 1 for each date, so the highest one is looked up per
    // date.
    bench::Stmt next(db, "SELECT COALESCE(MAX(OPR_TransactionID), 0) + 1 FROM OtherPaymentReceipt WHERE OPR_Date = ?");
    bench::Stmt post(db,
                     "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                     "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                     "OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, OPR_Inword, OPR_ChequeeNo, "
                     "OPR_ChequeeDate, OPR_DocumentType, MemberNo) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, "
                     "?, '', ?, ?, NULL)");
    const std::string from = iso(kFrom), to = iso(kTo);
    const std::string toText = kTo.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // Reads a yes or no answer and resets the statement before returning, so the caller can bind
    // it again at once.
    const auto flag = [](bench::Stmt& s) {
        const bool v = s.step() && s.integer(0) != 0;
        s.reset();
        return v;
    };
    // A code of zero or below means that no account is set, and is answered without a query.
    const auto accountExists = [&](long long code) {
        if (code <= 0)
            return false;
        exists.bind(1, code);
        return flag(exists);
    };
    // Returns the account's name without outer blanks, or empty text when the code is not positive
    // or has no row. A name of blanks alone becomes empty too: the first erase clears it and the
    // second then starts at 0.
    const auto nameOf = [&](long long code) {
        std::string n;
        if (code <= 0)
            return n;
        name.bind(1, code);
        if (name.step())
            n = name.text(0);
        name.reset();
        n.erase(0, n.find_first_not_of(' '));
        n.erase(n.find_last_not_of(' ') + 1);
        return n;
    };
    // Collects both sides of each posting, so that the closing step stores new balances for just
    // these accounts.
    std::set<long long> touched;
    int billed = 0;
    // A member is passed over without a row when he has an overlapping or later bill, no settings,
    // no pourings in the period, or deductions above his earnings. All of this is settled before
    // his transaction begins.
    for (const long long m : members) {
        member.bind(1, m);
        if (!member.step()) {
            member.reset();
            continue;
        }
        // The values are copied out before the reset, which ends the row they are read from.
        const std::string memberName = member.text(1), animal = member.text(2), city = member.text(3),
                          address = member.text(4), fixTransport = member.text(5);
        const bool noAddress = member.null(4); // the program stores a missing address as it is
        const long long thev = member.integer(6), supplier = member.integer(7), advance = member.integer(8),
                        feed = member.integer(9), milkSale = member.integer(10);
        member.reset();
        overlap.bind(1, m).bind(2, to).bind(3, from);
        if (flag(overlap))
            continue;
        later.bind(1, m).bind(2, to);
        if (flag(later))
            continue;
        const bool hasThev = accountExists(thev);
        // Indexed like the heads: feed, advance and milk sale need a named account, while heads 0
        // and 4 to 6 are not tested.
        const bool hasAccount[7] = {
            true, accountExists(feed), accountExists(advance), accountExists(milkSale), true, true, true};
        settings.bind(1, m);
        if (!settings.step()) {
            settings.reset();
            continue;
        }
        const double cowThev = settings.real(0), buffThev = settings.real(1);
        double instalment[7];
        for (int k = 0; k < 7; ++k)
            instalment[k] = settings.real(2 + k);
        const std::string cowCondition = settings.text(9), buffCondition = settings.text(10);
        const double cowPerLitre = settings.real(11), buffPerLitre = settings.real(12);
        std::string cowThreshold = settings.text(13), buffThreshold = settings.text(14);
        settings.reset();
        double cowL = 0, buffL = 0, cowA = 0, buffA = 0, cowT = 0, buffT = 0, cowOver = 0, buffOver = 0;
        int rows = 0;
        pourings.bind(1, m).bind(2, from).bind(3, to);
        while (pourings.step()) {
            ++rows;
            const bool cow = pourings.text(0) == "gaaya";
            const double l = pourings.real(1), a = pourings.real(2), fat = pourings.real(3);
            (cow ? cowL : buffL) += l;
            (cow ? cowA : buffA) += a;
            // The rate passes through two-decimal text and back, so the litres are multiplied by
            // the rate as it would be printed. Without a matching row it stays 0.
            double rate = 0;
            overRate.bind(1, m).bind(2, fat);
            if (overRate.step())
                rate = numbers::val(numbers::format(cow ? overRate.real(0) : overRate.real(1), 2));
            overRate.reset();
            // The running over-rate total is also the transport sum for now. Eight litres of cow
            // milk at an over-rate of 0.25 add 2.00. The block for 'haoya' members replaces it
            // later.
            double& total = cow ? cowOver : buffOver;
            total += l * rate;
            (cow ? cowT : buffT) = total;
        }
        pourings.reset();
        if (rows == 0)
            continue;
        // Cow and buffalo amounts are rounded separately before they are added, so the gross is a
        // sum of whole rupees and can differ from rounding the total once.
        cowA = rupees(cowA);
        buffA = rupees(buffA);
        if (fixTransport == "haoya") {
            // An empty or "0" threshold pays for all litres; otherwise only qualifying pourings
            // count. Member 8 pours 6 to 10.5 litres in steps of 0.5 over ten seeded days, 82.5 in
            // all. With threshold 7 in format 2, eight pourings qualify with 70 litres, and at 0.5
            // he gets 35.
            const auto transport = [&](bench::Stmt& q, std::string threshold, double litres, double perLitre) {
                threshold.erase(0, threshold.find_first_not_of(' '));
                threshold.erase(threshold.find_last_not_of(' ') + 1);
                if (threshold.empty() || threshold == "0")
                    return litres * perLitre;
                q.bind(1, m).bind(2, from).bind(3, to).bind(4, numbers::val(QString::fromStdString(threshold)));
                const double qualifying = q.step() ? q.real(0) : 0;
                q.reset();
                return qualifying * perLitre;
            };
            cowT = transport(cowQualifying, cowThreshold, cowL, cowPerLitre);
            buffT = transport(buffQualifying, buffThreshold, buffL, buffPerLitre);
        }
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
        // With a deposit account set, the ledger balance replaces the figure from the last bill.
        if (thev > 0) {
            const AccountRead a = readAccount(through, thev, from);
            const long long o = fixed4(a.opening), d = fixed4(a.debits), c = fixed4(a.credits);
            // On a credit account credits raise the balance, on others debits do. Opening 100 with
            // debits 30 and credits 50 gives 120 for a credit account and 80 for a debit one.
            preDepo = paisa(double(a.nature == "CR" ? o - d + c : o + d - c) / 10000.0);
        }
        // Position i here belongs to head i + 1, so this order must agree with hasAccount and with
        // the posting calls below.
        const long long heads[3] = {feed, advance, milkSale};
        for (int i = 0; i < 3; ++i) {
            if (heads[i] <= 0)
                continue;
            const AccountRead a = readAccount(before, heads[i], from);
            const long long o = fixed4(a.opening), d = fixed4(a.debits), c = fixed4(a.credits);
            const double pre = paisa(double(a.nature == "CR" ? o - d + c : o + d - c) / 10000.0);
            h[i + 1].pre = format == 2 ? pre : numbers::roundHalfEven(pre, 2);
            const AccountRead mv = readAccount(moved, heads[i], from, to);
            // The period's movement is signed by the account's nature: debits 500 and credits 200
            // give 300 on a debit account and -300 on a credit one.
            h[i + 1].plus = paisa(mv.nature == "CR" ? -mv.debits + mv.credits : mv.debits - mv.credits);
        }
        // Heads 0 and 5 are left out. The loop that builds the balance after the bill uses the
        // same set, and the two must stay alike or the two totals would cover different heads.
        const double previous = h[1].pre + h[2].pre + h[3].pre + h[4].pre + h[6].pre;
        // Automatic deductions.
        double cowDep = cowCondition == kPerLitre ? cowL * cowThev : cowThev;
        // A flat deposit does not look at the litres, so the seeded 10 applies even without
        // buffalo milk. For member 8 the cow side is 82.5 * 0.5 = 41.25, and the whole deposit is
        // 51.25.
        double buffDep = buffCondition == kPerLitre ? buffL * buffThev : buffThev;
        if (!hasThev)
            cowDep = buffDep = 0;
        double depo = 0;
        // The deposit comes off first, and the heads share what is left in the order of the
        // format. Format 2 takes milk sale before feed and advance, format 3 goes by index. With
        // no earnings both deposit parts are cleared, so the bill stores zeros.
        if (ekunJama > 0) {
            depo = cowDep + buffDep;
            double left = ekunJama - depo;
            const int order2[7] = {0, 3, 1, 2, 4, 5, 6}, order3[7] = {0, 1, 2, 3, 4, 5, 6};
            for (const int k : format == 2 ? order2 : order3) {
                if (!hasAccount[k])
                    h[k].minus = 0;
                else if (format == 2 && k >= 1 && k <= 3) {
                    // What the head owes, as far as the bill goes, when it has no instalment.
                    const double owed = h[k].pre + h[k].plus;
                    // An instalment is taken whole or not at all at this stage: with 200 left and
                    // an instalment of 300 the head gets 0. Without an instalment the head takes
                    // what it owes up to what is left, so 250 owed with 200 left gives 200.
                    if (left < instalment[k] || left <= 0)
                        h[k].minus = 0;
                    else if (instalment[k] > 0)
                        h[k].minus = instalment[k];
                    else
                        h[k].minus = owed <= 0 ? 0 : (owed > left ? left : owed);
                } else
                    h[k].minus = left >= instalment[k] ? instalment[k] : 0;
                // Each head reduces what the following ones may take, which is why the order above
                // decides who goes short.
                left -= h[k].minus;
            }
        } else {
            cowDep = buffDep = 0;
        }
        // Besides the new balance this may change the deduction: for feed and advance, when
        // nothing is owed, both are set to 0. Head 0 grows by its deduction, the others shrink by
        // it.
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
        const int fields2[4] = {0, 3, 1, 2}, fields3[4] = {0, 1, 2, 3};
        // Head 0 is absent from both orders. Its deduction is not capped, and is taken off what is
        // left before the others are looked at.
        const int caps2[6] = {3, 1, 2, 4, 5, 6}, caps3[6] = {1, 2, 3, 4, 5, 6};
        // The passes work on the results of the pass before, so they cannot be merged or reordered
        // without checking the outcome. Each one rebalances its field, caps heads 1 to 6 and then
        // rebalances all seven.
        for (const int field : format == 2 ? fields2 : fields3) {
            balance(field);
            for (int k = 1; k <= 3; ++k)
                if (!hasAccount[k])
                    h[k].minus = 0;
            double left = ekunJama - depo - h[0].minus;
            for (const int k : format == 2 ? caps2 : caps3) {
                const double owed = h[k].pre + h[k].plus;
                // Heads 4 to 6 have neither an opening balance nor a movement, so they owe 0 here
                // and lose the instalment given to them in the first round.
                if (owed <= 0)
                    h[k].minus = 0;
                else
                    h[k].minus = std::max(0.0, std::min({h[k].minus > 0 ? h[k].minus : owed, owed, left}));
                // A head without a deduction is filled up to what it owes, so one refused earlier
                // can now get a part. With an instalment of 300, 500 owed and 200 left, it had 0
                // and now takes 200. The lower bound of 0 covers the case where nothing is left.
                left -= h[k].minus;
            }
            for (int k = 0; k < 7; ++k)
                balance(k);
        }
        // The total is rounded to whole rupees after adding, so it can differ by paise from the
        // sum of its parts. Head 6 counts in format 3 alone.
        const double ekunNave =
            rupees(depo + h[0].minus + h[1].minus + h[2].minus + h[3].minus + (format == 3 ? h[6].minus : 0));
        // The deposit and head 0 are not held to what is left, so the deductions can exceed the
        // earnings. Such a member gets no bill and is not counted.
        if (ekunJama < ekunNave)
            continue;
        const double grossBill = std::max(0.0, rupees(ekunJama - ekunNave));
        const double net = grossBill;
        // Starts from the balance before the bill, adds the period's movement of each head and
        // takes off its deduction.
        double current = previous;
        for (int k : {1, 2, 3, 4, 6})
            current += h[k].plus - h[k].minus;
        // Taking the write lock at the start means that no other connection can use the same bill
        // number between reading the maximum and inserting the row.
        bench::bareExec(db, "BEGIN IMMEDIATE");
        overlap.bind(1, m).bind(2, to).bind(3, from);
        flag(overlap);
        later.bind(1, m).bind(2, to);
        flag(later);
        number.step();
        const long long tranId = number.integer(0) + 1;
        number.reset();
        // A zero bill keeps the words empty instead of storing the suffix alone.
        const std::string inWords = net == 0 ? std::string() : words.amount(net) + " $pyao f@t";
        // The period end is bound twice, as the end date and again as the payment date.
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
        // Head 7 is saved as the bill shows it.
        dropNave.bind(1, from).bind(2, to).bind(3, to).bind(4, tranId).bind(5, m).run();
        nave.bind(1, from).bind(2, to).bind(3, to).bind(4, tranId).bind(5, m).bind(6, preDepo).bind(7, depo);
        nave.bind(8, preDepo + depo);
        // Each head fills four neighbouring columns starting at 9 + 4k: head 2 takes 17 to 20 and
        // head 6 ends at 36, the last binding.
        for (int k = 0; k < 7; ++k)
            nave.bind(9 + 4 * k, h[k].pre)
                .bind(10 + 4 * k, h[k].plus)
                .bind(11 + 4 * k, h[k].minus)
                .bind(12 + 4 * k, h[k].curr);
        nave.run();
        const std::string sName = nameOf(supplier), tName = nameOf(thev), fName = nameOf(feed), aName = nameOf(advance),
                          mName = nameOf(milkSale);
        // Writes one double entry, debit side first. The number is read again for each posting, so
        // it follows the one just inserted on the same date. The bill's number goes into
        // OPR_Purchase_ID, which ties the entry to its bill.
        const auto posting = [&](long long dr, const std::string& drName, long long cr, const std::string& crName,
                                 double amount, const char* narration, const char* type) {
            next.bind(1, to);
            next.step();
            const long long n = next.integer(0);
            next.reset();
            post.bind(1, n).bind(2, to).bind(3, dr).bind(4, drName).bind(5, cr).bind(6, crName).bind(7, amount);
            post.bind(8, narration).bind(9, type).bind(10, tranId).bind(11, words.amount(amount)).bind(12, toText);
            post.bind(13, "]Qaar KrodI").run();
            touched.insert(dr);
            touched.insert(cr);
        };
        // The supplier account is credited with the earnings, and each deduction below debits it
        // and credits the account of its head. What remains on it from this bill is the amount
        // still payable.
        if (ekunJama > 0)
            posting(7, "dUQa KrodI", supplier, sName, ekunJama, "dUQa KrodI ³baIla´", "]Qaar KrodI");
        if (depo > 0)
            posting(supplier, sName, thev, tName, depo, "zova ³baIla kpat´", "jana-la");
        // The saving head has no account among the member's fields; it goes to the fixed account 4
        // under a fixed name.
        if (h[0].minus > 0)
            posting(supplier, sName, 4, "sToSanarI caajao-sa ³Gaotlaolao´", h[0].minus,
                    "sToSanarI caajao-sa ³baIla kpat´", "jana-la");
        if (h[1].minus > 0)
            posting(supplier, sName, feed, fName, h[1].minus, "KaV ³baIla kpat´", "jana-la");
        if (h[2].minus > 0)
            posting(supplier, sName, advance, aName, h[2].minus, "A^Dvhansa ³baIla kpat´", "jana-la");
        // This posting also needs a name for the milk sale account, so with an empty name the
        // deduction is on the bill but has no posting.
        if (h[3].minus > 0 && !mName.empty())
            posting(supplier, sName, milkSale, mName, h[3].minus, "dUQa ivaËI ³baIla kpat´", "jana-la");
        // The bill, its deduction row and its postings become permanent together, so a failure
        // midway does not leave a bill without its postings.
        bench::bareExec(db, "COMMIT");
        ++billed;
    }
    // Closing balances are worked out once after the last member, since accounts such as 7 and 4
    // are shared by many bills.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        // Totals here cover all postings whatever their date. The loop updates the table it is
        // reading, which works because the scan goes by rowid and the update does not change a
        // rowid.
        bench::Stmt read(db, "SELECT a.Ac_Code, a.Ac_Op_Bal, (SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = "
                             "trim(a.Ac_Gr_Name) LIMIT 1), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE "
                             "OPR_DR_Code = a.Ac_Code), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE "
                             "OPR_CR_Code = a.Ac_Code) FROM AccountMaster a WHERE a.CompanyID = 1 ORDER BY a.rowid");
        bench::Stmt store(db, "UPDATE AccountMaster SET Ac_Cl_CrDr = ?, Ac_Cl_Bal = ? WHERE Ac_Code = ?");
        std::set<long long> done;
        while (read.step()) {
            const long long code = read.integer(0);
            // When a code has several account rows, the first one read decides the balance and the
            // others are skipped, although the update writes to all rows with that code.
            if (!touched.count(code) || code <= 0 || done.count(code))
                continue;
            done.insert(code);
            const std::string nature = read.text(2);
            const double o = read.real(1), d = read.real(3), c = read.real(4);
            const double b = paisa(nature == "CR" ? o - d + c : o + d - c);
            // A negative balance turns the side over but keeps its minus sign: -25 on a credit
            // account is stored as DR with -25.
            store.bind(1, b >= 0 ? nature : (nature == "DR" ? std::string("CR") : std::string("DR"))).bind(2, b);
            store.bind(3, code).run();
        }
    }
    bench::bareExec(db, "COMMIT");
    return billed;
}

// What a run leaves: the bills, their deduction rows, the postings of the bill date and the balances.
std::string outcome(sqlite3* db)
{
    // Both databases are turned into one text each, so a single comparison in main covers every
    // stored result.
    std::string out = bench::dumpTable(db, "DudhBillTable") + bench::dumpTable(db, "DudhBillNaveTable");
    // Postings made for bills are recognised by OPR_Purchase_ID, which holds a bill number of at
    // least 1. Amounts are printed with two decimals, so differences too small to show in paise do
    // not count.
    bench::Stmt rows(db,
                     "SELECT OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, "
                     "printf('%.2f', OPR_Amount), OPR_Narration, OPR_VoucherType, OPR_Purchase_ID, OPR_Inword, "
                     "OPR_ChequeeDate, OPR_DocumentType FROM OtherPaymentReceipt WHERE OPR_Purchase_ID > 0 ORDER BY "
                     "OPR_Date, OPR_TransactionID");
    while (rows.step())
        for (int c = 0; c < rows.columns(); ++c)
            out += rows.text(c) + (c + 1 < rows.columns() ? "|" : "\n");
    bench::Stmt accounts(db,
                         "SELECT Ac_Code, printf('%.2f', Ac_Cl_Bal), Ac_Cl_CrDr FROM AccountMaster ORDER BY Ac_Code");
    while (accounts.step())
        out += accounts.text(0) + "|" + accounts.text(1) + "|" + accounts.text(2) + "\n";
    return out;
}

// QFile::copy refuses to overwrite an existing file, so the target from an earlier round is
// removed first.
void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

} // namespace

// The bare gain and loss statement in litres: the period row, one grouped read of the pourings and one of
// the sales (the union's by the union customers' names), the rows by date, shift and animal, one transaction.
int bareGainLoss(sqlite3* db, const QDate& from, const QDate& to)
{
    // Litres for one date, shift and animal: poured in, sold in all, sold to the union, and the
    // sum of OurLiters.
    struct Sums {
        double in = 0, out = 0, sangh = 0, own = 0;
    };
    // The key is date, shift and animal joined by bars. Both queries build it in SQL and the
    // output loop builds it again, so the three must agree exactly.
    std::map<std::string, Sums> sums;
    const std::string f = iso(from), t = iso(to);
    // Clearing the old rows and writing the new ones share one transaction, so another reader does
    // not see the tables empty in between.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM VadhTootReport");
    bench::bareExec(db, "DELETE FROM ReportDates");
    {
        bench::Stmt dates(db, "INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (1, ?, ?)");
        dates.bind(1, f).bind(2, t).run();
    }
    {
        bench::Stmt q(db,
                      "SELECT CollectionDate || '|' || trim(CollectionTime) || '|' || trim(Animal), SUM(Liters) FROM "
                      "MilkCollections WHERE CollectionDate >= ? AND CollectionDate <= ? GROUP BY CollectionDate, "
                      "trim(CollectionTime), trim(Animal)");
        q.bind(1, f).bind(2, t);
        while (q.step())
            sums[q.text(0)].in = q.real(1);
    }
    {
        // Union names are made distinct and compared after trimming. A group that has sales but no
        // pourings gets its own entry, with 0 poured.
        bench::Stmt q(
            db, "WITH sangh AS (SELECT DISTINCT trim(CustomerName) AS name FROM CustomersMaster WHERE CompanyId = 1 "
                "AND trim(CustomerType) = 'saMGa iva\u00CBI') SELECT SalesDate || '|' || trim(SalesTime) || '|' || "
                "trim(Animal), SUM(Liters), SUM(CASE WHEN trim(CustomerName) IN (SELECT name FROM sangh) THEN "
                "Liters ELSE 0 END), SUM(OurLiters) FROM MilkSales WHERE SalesDate >= ? AND SalesDate <= ? GROUP "
                "BY SalesDate, trim(SalesTime), trim(Animal)");
        q.bind(1, f).bind(2, t);
        while (q.step()) {
            Sums& x = sums[q.text(0)];
            x.out = q.real(1);
            x.sangh = q.real(2);
            x.own = q.real(3);
        }
    }
    bench::Stmt insert(db, "INSERT INTO VadhTootReport VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
    int rows = 0;
    // These pairs set the order of the rows within a day. A shift or animal spelled otherwise is
    // summed above but gets no row.
    const char* pairs[4][2] = {
        {"sakaL", "gaaya"}, {"sakaL", "mhOsa"}, {"saMQyaakaL", "gaaya"}, {"saMQyaakaL", "mhOsa"}};
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const std::string day = iso(d);
        for (const auto& p : pairs) {
            const auto it = sums.find(day + "|" + p[0] + "|" + p[1]);
            if (it == sums.end() || (it->second.in <= 0 && it->second.out <= 0))
                continue;
            const Sums& x = it->second;
            // Local sales are the rest after the union's. A seeded cow morning sells 2761.5
            // litres, 1821 of them to the union, which leaves 940.5. OurLiters is stored negated,
            // here as -2760; subtracting from 0 gives plain zero where a minus sign would give
            // negative zero.
            insert.bind(1, day).bind(2, p[0]).bind(3, p[1]).bind(4, x.in).bind(5, x.out - x.sangh).bind(6, x.sangh);
            insert.bind(7, x.out).bind(8, 0 - x.own).run();
            ++rows;
        }
    }
    bench::bareExec(db, "COMMIT");
    return rows;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString society = dir.filePath(QStringLiteral("Society.db"));
        const QString routinePath = dir.filePath(QStringLiteral("Routine.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, society);
        bench::addMembers(db, 1, bench::kMembers);
        const long long rows = bench::postJournal(db);
        addPourings(db);
        const long long pourings = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toLongLong();
        // The database is closed before its file is copied, so that the copies hold everything
        // written so far.
        db.close();
        std::printf("%d members, %lld journal rows, %lld pourings\n", bench::kMembers, rows, pourings);

        sqlite3* bare = nullptr;
        // Starts from a fresh copy of the society. On a file already billed, the overlap check
        // would pass over the members and the run would have nothing to do.
        const auto prepareRoutine = [&] {
            db.close();
            copyFile(society, routinePath);
            QString error;
            if (!db.open(routinePath, QStringLiteral("bench"), &error))
                throw DbError(error.toStdString());
            // Turns off waiting for the disk. The bare side gets the same setting, so the
            // comparison is not swayed by sync times.
            db.execute(QStringLiteral("PRAGMA synchronous=OFF"));
        };
        // The connection from the round before is closed first, because its file is about to be
        // replaced.
        const auto prepareBare = [&] {
            if (bare)
                bench::closeBare(bare);
            copyFile(society, barePath);
            bare = bench::openBare(barePath);
            bench::bareExec(bare, "PRAGMA synchronous=OFF");
        };
        for (const int format : {2, 3}) {
            const std::string name = "bill_run_format" + std::to_string(format);
            billing::BillOptions options;
            options.format = format == 2 ? billing::PaymentFormat::Two : billing::PaymentFormat::Three;
            int billed = 0, bareBilled = 0;
            bench::pair(
                name.c_str(), 3,
                [&] {
                    billed = billing::runBills(db, 1, kFrom, kTo, 1, bench::kMembers, billing::RunKind::WithPostings,
                                               options)
                                 .billed.size();
                },
                [&] { bareBilled = bareRun(bare, format); }, prepareRoutine, prepareBare);
            // The program's connection is closed so that its file can be read back through the
            // same plain SQLite code as the other side.
            db.close();
            sqlite3* routineDb = bench::openBare(routinePath);
            const std::string a = outcome(routineDb), b = outcome(bare);
            bench::closeBare(routineDb);
            std::printf("format %d: %d bills by the run, %d by bare SQLite\n", format, billed, bareBilled);
            // Equal counts are not enough: two runs that billed nobody would also agree, so at
            // least one bill is required along with equal text.
            bench::check(name.c_str(), billed == bareBilled && billed > 0 && a == b,
                         a == b ? std::string() : "the stored bills, postings or balances differ");
        }

        // The year's statement over the same file on both sides; it writes only its scratch tables.
        const QDate yearEnd = bench::kYearStart.addYears(1).addDays(-1);
        // Both copies are prepared once here, not handed to the timing call as before. The bare
        // statement empties its tables at the start, so repeating it on the same file gives the
        // same rows.
        prepareRoutine();
        prepareBare();
        int statementRows = 0, bareRows = 0;
        bench::pair(
            "gain_loss_year", 5,
            [&] {
                statementRows = int(
                    reports::buildGainLossStatement(db, 1, bench::kYearStart, yearEnd, reports::GainLossKind::Liters)
                        .size());
            },
            [&] { bareRows = bareGainLoss(bare, bench::kYearStart, yearEnd); });
        // Closing comes first here too, before the routine's file is opened again to dump its two
        // report tables.
        db.close();
        sqlite3* routineDb = bench::openBare(routinePath);
        const std::string a = bench::dumpTable(routineDb, "VadhTootReport") +
                              bench::dumpTable(routineDb, "ReportDates");
        const std::string b = bench::dumpTable(bare, "VadhTootReport") + bench::dumpTable(bare, "ReportDates");
        bench::closeBare(routineDb);
        bench::closeBare(bare);
        std::printf("%d statement rows, %d by bare SQLite\n", statementRows, bareRows);
        bench::check("gain_loss_year", statementRows == bareRows && statementRows > 0 && a == b,
                     a == b ? std::string() : "the statement rows differ");
        bench::printRatios();
    } catch (const std::exception& e) {
        // A failure to open or copy a database, or another standard exception, ends the program
        // with a message on stderr and exit code 1.
        std::fprintf(stderr, "bench_formats: %s\n", e.what());
        return 1;
    }
    return 0;
}
