#pragma once

#include "billing/BillKey.h"

#include <QString>
#include <array>

namespace kovrel::billing {

// Stored words and messages of the bill screen.
inline const QString kPerLitre = QStringLiteral("p`it ila.");
inline const QString kYes = QStringLiteral("haoya");
inline const QString kDuplicateMessage = QStringLiteral("Duplicate Payment entry not allowed.");
inline const QString kBackDatedMessage = QStringLiteral("You can not add or delete back dated payment entry.");
inline const QString kNotFoundMessage = QStringLiteral("Payment entry not found.");
inline const QString kNoSettingsMessage = QStringLiteral("Personal Setting not found");
inline const QString kBlankMemberMessage = QStringLiteral("Blank Member No. not valid.");
inline const QString kNegativeDeductionMessage =
    QStringLiteral("A deduction cannot be less than 0: the bill would pay it out and the accounts would not show it. "
                   "Type 0 or more.");

// The seven deduction heads of a bill:
//   1 stationery, a running total of what bills charged, credited to the fixed account 4;
//   2 cattle feed, 3 advance, 4 milk sold to the member: each the member's own account, its balance before the
//     period and its movement in it, the deduction credited to that account;
//   5, 6 further heads, 0 unless typed on the screen, never posted;
//   7 never posted; a bill saved with its postings keeps the period's credits to the member's feed, advance and
//     milk-sale accounts in its added, deducted and current columns.
inline constexpr int kHeads = 7;

// The names of deduction heads 1 to 4, as the bill screen and the bills show them.
inline const std::array<QString, 4> kHeadNames{QStringLiteral("sToSanarI"), QStringLiteral("KaV"),
                                               QStringLiteral("A^Dvhansa"), QStringLiteral("dUQa ivaËI")};

// One deduction head of a bill: balance before the period, added in it, deducted by the bill, after it.
struct Head {
    double previous = 0;
    double added = 0;
    double deducted = 0;
    double current = 0;
};

// A member as the bill reads him: his row and the codes of his five ledger accounts (0 for none).
struct BillMember {
    qint64 memberNo = 0;
    QString name;
    QString animal;
    QString city;
    QString address;
    QString fixTransport; // the member's own word; "haoya" pays transport per litre
    qint64 thevAccount = 0;
    qint64 dudhPurchaseAccount = 0;
    qint64 advanceAccount = 0;
    qint64 khadyaSaleAccount = 0;
    qint64 dudhSaleAccount = 0;
};

// The member's personal settings the bill reads.
struct MemberBillSettings {
    double cowTransportPerLtr = 0;
    double buffTransportPerLtr = 0;
    double cowCommissionPerLtr = 0;
    double buffCommissionPerLtr = 0;
    double cowThevPerLtr = 0;
    double buffThevPerLtr = 0;
    std::array<double, kHeads> instalments{};
    QString cowDepoFatCondition;
    QString buffDepoFatCondition;
    QString cowVikasNidhiFatCondition; // fat threshold of the per-litre transport
    QString buffVikasNidhiFatCondition;
};

// The bill formats: 1 the payment run's own, 2 and 3 its variants for edition "PS".
//   2: qualifying transport litres by a litre threshold per pouring; previous balances unrounded; heads
//      taken in the order 1, 4, 2, 3, with heads 4, 2 and 3 collecting what is owed when their instalment is 0.
//   3: qualifying litres by fat; totals that also deduct head 7 and the previous difference.
// Both: no round-up of transports or deposits, and head 7 saved as the bill shows it.
enum class PaymentFormat { One = 1, Two = 2, Three = 3 };

// The order a format takes heads 1 to 4 in: its rows, its run's steps and its automatic deductions.
std::array<int, 4> headOrder(PaymentFormat format);

// The switches of the screen's method frame.
struct BillOptions {
    bool roundUp = false;      // "Round up Calculation": transports and deposits to whole rupees (format 1 only)
    bool autoDeduction = true; // "Auto Deduction": without it heads 2 to 4 deduct nothing (not format 2)
    bool multiRun = false;     // the many-members run with postings caps heads 2 to 4
    PaymentFormat format = PaymentFormat::One; // the preparation gives it to the bill
};

// One member's bill for one period, every field of the screen and of the two bill rows.
struct Bill {
    BillKey key;
    PaymentFormat format = PaymentFormat::One;
    QString memberName;
    QString animal;
    QString address;
    QString city;
    double cowLiters = 0;
    double buffLiters = 0;
    double cowAmount = 0;
    double buffAmount = 0;
    double grossAmount = 0;
    double cowCommission = 0;
    double buffCommission = 0;
    double ekunCommission = 0;
    double cowTransport = 0;
    double buffTransport = 0;
    double ekunTransport = 0;
    double grossKharediAmount = 0;
    double magilFarakJama = 0;
    double ekunJama = 0;
    double cowDeposit = 0;
    double buffDeposit = 0;
    double magilFarakNave = 0;
    double ekunNave = 0;
    double grossBill = 0;
    double discount = 0;
    double netBill = 0;
    double previousBalance = 0;
    double currentBalance = 0;
    double preDepoBal = 0;
    double depositPlus = 0;
    double currDepoBal = 0;
    std::array<Head, kHeads> heads{}; // heads[0] is head 1
    double reducingBill = 0;          // what is left of the bill for the deductions
    // Credits posted in the period to the feed, advance and milk-sale accounts.
    double periodCrKhadya = 0;
    double periodCrAdvance = 0;
    double periodCrDudhSale = 0;
    // Which deductions have a member account to be posted to: deposit, heads 2, 3 and 4.
    bool hasThevAccount = true;
    std::array<bool, kHeads> hasHeadAccount{true, true, true, true, true, true, true};

    double grossLiters() const { return cowLiters + buffLiters; }
    Head& head(int k) { return heads[size_t(k - 1)]; }
    const Head& head(int k) const { return heads[size_t(k - 1)]; }
};

// Whole rupees, a half going to the even rupee; and paise likewise.
double toRupees(double value);
double toPaise(double value);

} // namespace kovrel::billing
