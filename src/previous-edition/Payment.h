#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// The milk payment of the older table model: a member's pourings of a period totalled by animal, less the
// deposit, advance and fixed deductions, stored as one MilkPayments row with its deduction lines.
namespace kovrel::previous {

// Stored words of the deduction lines.
namespace words {
inline const QString kPreviousBalance = QStringLiteral("maagaIla baakI");
inline const QString kAdvance = QStringLiteral("]cala");
inline const QString kFeed = QStringLiteral("KaV");
inline const QString kGrocery = QString::fromUtf16(u"ikraNaa maala\u00C0roSana");
inline const QString kOther = QStringLiteral("[tr");
inline const QString kCowDeposit = QStringLiteral("gaaya zova");
inline const QString kBuffDeposit = QStringLiteral("mhOsa zova");
inline const QString kPaise = QStringLiteral("zova");
inline const QString kCow = QStringLiteral("gaaya");
inline const QString kBuffalo = QStringLiteral("mhOsa");
inline const QString kBoth = QStringLiteral("daonhI");
} // namespace words

// What the settings say of a payment; read from the first AutoSettings row, as every company shares it.
struct PaymentSettings {
    double thevKapatCow = 0;
    double thevKapatBuff = 0;
    double fixedKapat = 0;
    QString decimalPayment; // "AddThev", "Payable", "PayIt" or "Discount", trimmed
};
PaymentSettings readPaymentSettings(Database& db);

// The roundings of the shown figures: litres to three decimals, rupees to two, halves away from zero.
double litres(double value);
double rupees(double value);

// One member and period to pay.
struct PaymentRequest {
    int companyId = 0;
    qint64 memberNo = 0;
    QString memberName;
    QDate from;
    QDate to;
    QDate billDate;
    bool depositByList = false;   // deposit per litre from the member's InstallmentTable1 row
    bool installmentCap = false;  // the advance due capped by the member's InstallmentTable row
    bool previousEdition = false; // the previous edition: deposits always by the settings, the advance in whole rupees
};

// One line of the deduction list, in the order the list keeps.
struct DeductionLine {
    int order = 0; // 0 balance before the period, 1 advance, 2 feed, 3 grocery, 4 other, 10 fixed alone
    QString type;
    double amount = 0;
    bool operator==(const DeductionLine&) const = default;
};

enum class Refusal {
    None,
    AlreadyPaid, // a stored period of the member overlaps, or he has a payment of the bill date
    NoMilk,      // no litres in the period
    NotMember,   // no such member in the company
    NegativeNet, // the deposits leave less than nothing to pay
    OtherPeriod, // the figures were worked out for another member, period or bill date
};

// A member's payment as worked out, every figure as its box shows it.
struct Payment {
    Refusal refusal = Refusal::None;
    // What the figures were worked out for; none until a member is worked out.
    qint64 memberNo = 0;
    QDate from, to, billDate;
    QString animal;
    double cowLitres = 0, buffLitres = 0;
    double cowAmount = 0, buffAmount = 0;
    double milkAmount = 0;
    double cowDeposit = 0, buffDeposit = 0;
    bool depositApplied = false; // false: both deposit boxes show a bare "0"
    QList<DeductionLine> lines;
    double previousAdvance = 0;
    double fixedKapat = 0;
    double advanceDue = 0; // after the installment cap
    double advance = 0;    // deducted in this payment
    double totalKapat = 0;
    double totalPayment = 0;
};

// The already-paid test: any stored period of the member overlapping this one, or a payment of his on the
// bill date (its lines are known by member and bill date).
bool alreadyPaid(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to,
                 const QDate& billDate);

// The deduction list and advance due of the member for the period (the list is dated with the bill date):
// the balance before the period, the period's advances by kind less its repayments (whatever the bill date),
// the fixed deduction; capped, when asked, at the installment plus the fixed deduction.
struct AdvanceList {
    QList<DeductionLine> lines;
    double previousAdvance = 0;
    double fixedKapat = 0;
    double advanceDue = 0;
};
AdvanceList CalUchal(Database& db, const PaymentRequest& r, const PaymentSettings& s);

// The lines by kind, in the order the list is written, the previous balance and the others left out below 0.
QList<DeductionLine> GroupUchals(const QList<DeductionLine>& lines);

// The period's repayments (none when the member has no repayment row in it) taken off the advance line, then
// off feed, grocery, previous balance and other.
QList<DeductionLine> AdjustReceipts(QList<DeductionLine> lines, std::optional<double> receipts);

// The advance a payment may deduct: at least 0 and at most the lower of the due and milk less deposits.
double boundAdvance(double advance, double due, double milk, double cowDeposit, double buffDeposit);

// The total deduction and what is left of the milk, for an advance as typed (kept within its bounds).
struct NetFigures {
    double advance = 0;
    double totalKapat = 0;
    double totalPayment = 0;
};
NetFigures CalNetPayment(double advance, double due, double milk, double cowDeposit, double buffDeposit);

// The same with the advance the list gives: the due (in the previous edition its whole rupees).
NetFigures CalTotalKapat(const Payment& p, bool previousEdition = false);

// The whole rupees of an advance, as the previous edition deducts it.
double wholeRupees(double advance);

// The member's period worked out, the deduction list left in AdvanceTemp and the pourings in the working
// copy; a member without milk is listed in ShortMemberList. Runs in the caller's transaction when there is
// one.
Payment CalMemberPayment(Database& db, const PaymentRequest& r, const PaymentSettings& s);
// One member worked out on its own (the screen's member box), with the stored settings, in one transaction.
Payment computeMemberPayment(Database& db, const PaymentRequest& r);

// Writes the deduction list the screen's grid shows.
void writeAdvanceTemp(Database& db, int companyId, qint64 memberNo, const QDate& billDate,
                      const QList<DeductionLine>& lines);
void clearAdvanceTemp(Database& db);

// The next bill number of the bill date: after its largest, else 1.
qint64 GenerateBillNo(Database& db, int companyId, const QDate& billDate);

// The paise rule on a net of at least 0: what the net, the total deduction shown, the payment shown and the
// paise line become.
struct PaiseOutcome {
    double net = 0;
    double totalKapat = 0;
    double totalPayment = 0;
    double paiseLine = 0; // the "zova" line's amount; 0 for none
};
PaiseOutcome applyPaiseRule(const QString& decimalPayment, double totalPayment, double totalKapat);

struct SaveOutcome {
    Refusal refusal = Refusal::None;
    qint64 billNo = 0;
    double net = 0;
    double totalKapat = 0;
    double totalPayment = 0;
};

// Stores the payment: the MilkPayments row under the bill date's next number, its deduction lines, the
// advance recovered and the member's four running figures, in one transaction. Refuses figures worked out
// for another member, period or bill date, an overlapping period, a second payment on the bill date and a
// net below 0, writing nothing.
SaveOutcome SavePayment(Database& db, const PaymentRequest& r, const Payment& p, const PaymentSettings& s);

// A stored payment as its delete loads it.
struct StoredPayment {
    QDate from, to, billDate;
    qint64 billNo = 0;
    qint64 memberNo = 0;
    QString memberName;
    double cowLitres = 0, buffLitres = 0, cowAmount = 0, buffAmount = 0, amount = 0;
    double cowDeposit = 0, buffDeposit = 0, advance = 0, kapat = 0, net = 0, fixedKapat = 0;
    double paiseLine = 0; // the paise added to the deposit on its bill date
};

enum class LoadRefusal { None, NotFound, LaterPaymentExists };
struct LoadOutcome {
    LoadRefusal refusal = LoadRefusal::None;
    StoredPayment payment;
};
// The member's payment of exactly that period; only his latest payment may be opened.
LoadOutcome loadPayment(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to);

// Removes the payment with its lines, its recovery and its share of the member's figures, in one
// transaction. False when no such payment is stored.
bool DeletePayment(Database& db, int companyId, qint64 billNo, const QDate& from, const QDate& to, qint64 memberNo);

// Moves the member's closing balance, deposits and outstanding advance by a payment's net, deposits and
// advance: added by a save, taken back by a delete.
enum class ClosingMode { Add, Del };
void UpdateMemberClosing(Database& db, int companyId, qint64 memberNo, ClosingMode mode, double net, double cowDeposit,
                         double buffDeposit, double advance);

// A date box's text as a date: valid in dd/MM/yyyy order, its month digits at most 12.
std::optional<QDate> acceptedDate(const QString& text);
// Whether the day may start a payment period of the duration word: ten days on the 1st, 11th and 21st,
// fifteen days on the 1st and 16th, a month on the 1st, one and seven days on any day; an unknown word on any.
bool startsPaymentPeriod(const QDate& from, const QString& durationWord);

// Whether the company-year's advance-by-list option is ticked.
bool installmentByList(Database& db, int companyId);

// A member's name in the company, or none.
std::optional<QString> memberName(Database& db, int companyId, qint64 memberNo);

// The messages the payment shows.
QString alreadyPaidMessage(qint64 memberNo);
QString noMilkMessage(qint64 memberNo);
QString negativeNetMessage(qint64 memberNo);
QString otherPeriodMessage(qint64 memberNo);

} // namespace kovrel::previous
