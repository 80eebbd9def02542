/*
 * Works out a member's opening and closing figures for money, advances, deposits and litres. The
 * money figures start from the typed opening and add or subtract sums queried from the member's
 * rows of one company, with no date limit; litres need no query and shift a stored closing
 * instead. Nothing is written back, so the caller keeps the results.
 */
#include "members/MemberTotals.h"

#include "core/Numbers.h"

#include <cmath>

namespace kovrel::membertotals {

namespace {

double sum(Database& db, const QString& sql, const QVariantList& params)
{
    return db.scalar(sql, params).toDouble();
}

double twoDecimals(double v)
{
    return numbers::val(numbers::format(v, 2));
}

} // namespace

Balance CalClosingBalance(Database& db, int companyId, qint64 memberNo, const QString& openingText,
                          const QString& openingWord)
{
    const QVariantList key = {companyId, memberNo};
    const double pourings = sum(db,
                                QStringLiteral("SELECT SUM(Amount) FROM MilkCollections WHERE CompanyId = ? AND "
                                               "MemberNo = ?"),
                                key);
    const double payments = sum(db,
                                QStringLiteral("SELECT SUM(NetAmount) FROM MilkPayments WHERE CompanyId = ? AND "
                                               "MemberNo = ?"),
                                key);
    const double given = sum(db,
                             QStringLiteral("SELECT SUM(Amount) FROM TransactionsDetails WHERE CompanyId = ? AND "
                                            "MemberNo = ?"),
                             key);
    const double deposits =
        sum(db,
            QStringLiteral("SELECT SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ? AND "
                           "AdvanceType IN (?, ?, ?)"),
            {companyId, memberNo, QStringLiteral("mhOsa zova"), QStringLiteral("gaaya zova"), QStringLiteral("zova")});
    const double repaid = sum(db,
                              QStringLiteral("SELECT SUM(Amount) FROM AdvanceReceipt WHERE CompanyId = ? AND "
                                             "MemberNo = ? AND AdvanceType <> ?"),
                              {companyId, memberNo, QStringLiteral("Uchal Kapat")});

    Balance b;
    // The typed sign is dropped and the word alone picks the side: "-250" with Receivable gives
    // -250, with any other word +250.
    const double typed = std::fabs(numbers::amount(openingText));
    if (openingWord == Receivable) {
        b.openingBalance = twoDecimals(-typed);
        b.openingSide = QStringLiteral("D");
    } else {
        b.openingBalance = twoDecimals(typed);
        b.openingSide = QStringLiteral("C");
    }
    // With opening 100 payable, pourings 1000, payments 700, given 200, deposits 50 and repaid 30,
    // the closing is 80 + 100 = 180, side "C". Zero also counts as payable. Only closingText is
    // rounded here, not closingBalance.
    b.closingBalance = (pourings - payments - given - deposits + repaid) + b.openingBalance;
    const bool payable = b.closingBalance >= 0;
    b.closingSide = payable ? QStringLiteral("C") : QStringLiteral("D");
    b.closingWord = payable ? Payable : Receivable;
    b.closingText = numbers::format(std::fabs(b.closingBalance), 2);
    return b;
}

Pair CalClosingUchal(Database& db, int companyId, qint64 memberNo, const QString& openingText)
{
    const QVariantList key = {companyId, memberNo};
    const double given = sum(db,
                             QStringLiteral("SELECT SUM(Amount) FROM TransactionsDetails WHERE CompanyId = ? AND "
                                            "MemberNo = ?"),
                             key);
    // Takes in the "Uchal Kapat" receipts that CalClosingBalance leaves out, so the two repaid
    // sums can differ for one member.
    const double repaid =
        sum(db, QStringLiteral("SELECT SUM(Amount) FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ?"), key);
    Pair p;
    p.opening = numbers::val(openingText);
    p.closing = p.opening + twoDecimals(given) - twoDecimals(repaid);
    return p;
}

Pair CalClosingThev(Database& db, int companyId, qint64 memberNo, const QString& kind, const QString& openingText)
{
    // Any kind other than exactly "Cow" reads the "mhOsa zova" lines.
    const QString type = kind == QLatin1String("Cow") ? QStringLiteral("gaaya zova") : QStringLiteral("mhOsa zova");
    const double deducted = sum(db,
                                QStringLiteral("SELECT SUM(Amount) FROM MilkPaymentsDetails WHERE CompanyId = ? "
                                               "AND MemberNo = ? AND AdvanceType = ?"),
                                {companyId, memberNo, type});
    Pair p;
    p.opening = twoDecimals(numbers::val(openingText));
    p.closing = p.opening + deducted;
    return p;
}

Pair CalMemberLits(const QString& openingText, double storedOpening, double storedClosing)
{
    Pair p;
    p.opening = numbers::val(numbers::format(std::fabs(numbers::val(openingText)), 3));
    // Stored 10 and 60 with 12.5 typed gives 12.5 + 60 - 10 = 62.5: the 50 litres in between are
    // kept. A result below zero loses its sign.
    p.closing = std::fabs(p.opening + storedClosing - storedOpening);
    return p;
}

} // namespace kovrel::membertotals
