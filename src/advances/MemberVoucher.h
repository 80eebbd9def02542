#pragma once

#include "accounts/Journal.h"
#include "accounts/QuickVouchers.h"
#include "accounts/VoucherRules.h"
#include "platform/db/Database.h"
#include "platform/text/MessageText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// The four member vouchers: cash on one side, one of the member's own ledger accounts on the other.
enum class MemberVoucherScreen {
    AdvancePayment, // frmUchalPayment
    AdvanceReceipt, // frmUchalReceipt
    DepositRefund,  // frmThevNave
    FeedDebit,      // frmKhadyNaveOnly
};

// Which of the member's accounts a look-up puts on the voucher.
enum class MemberLink { Advance, Deposit, Feed };

// How one configuration differs from the others.
struct MemberVoucherSetup {
    MemberVoucherScreen screen;
    const char* formName;
    const char* caption;
    QString typeWord;         // the voucher type it is opened with
    bool cashOnDebit;         // the advance receipt; the others keep cash on the credit side
    QuickScreen listSet;      // which statement set fills the name lists by type
    bool datePicker;          // a date picker, else a masked date box
    bool cashShown;           // the cash account's boxes are on the screen
    bool hasNarrationList;    // NarrationMaster offered in the narration box
    bool hasDirectPrint;      // the direct-print box
    bool hasReportSwitch;     // the report box; without it every voucher of the type is shown
    bool hasDepositSwitch;    // "Refund Depost" shown
    bool depositSwitchTicked; // ... and its state at opening
    bool hasRefundAll;
    bool emptyMemberNoToZero;
    bool keepsMemberName;            // the member name box keeps the last name after a save
    QString defaultNarrationAtSave;  // put in at the save when the narration is empty
    QString defaultNarrationOnLeave; // put in when the narration box is left empty
    QString report;                  // the printed voucher

    static const MemberVoucherSetup& of(MemberVoucherScreen screen);
};

namespace membervouchers {

inline const QString kAdvanceNarration = QStringLiteral("]cala naavao");
inline const QString kFeedNarration = QStringLiteral("Kadya naavao");

// A member row with the links to its ledger accounts (unset when the link was never set).
struct Member {
    qint64 number = 0;
    QString name;
    QString mobile;
    std::optional<qint64> advance;
    std::optional<qint64> deposit;
    std::optional<qint64> feed;

    std::optional<qint64> account(MemberLink link) const;
};

std::optional<Member> memberByNumber(Database& db, int companyId, qint64 memberNo);
// The member of exactly that name; the lowest number when several share it.
std::optional<Member> memberByName(Database& db, int companyId, const QString& name);
// Every distinct non-empty member name of the company, sorted ignoring case.
QStringList memberNames(Database& db, int companyId);

// The account whose stored name, blanks around it removed, is the name; the lowest code of several.
std::optional<AccountChoice> accountByTrimmedName(Database& db, const QString& name);

// The distinct non-empty stock narrations.
QStringList narrations(Database& db);

// The day list and total of a configuration: the rows of the date and type with cash (the code given)
// on the configuration's cash side, the member-side name shown, newest number first.
quickvoucher::DayList dayList(const MemberVoucherSetup& setup, const QString& typeWord, const QDate& date,
                              qint64 cashCode);

// The boxes of a voucher as typed.
struct Entry {
    QString number;
    QDate date;
    QString typeWord;
    QString drCode;
    QString drName;
    QString crCode;
    QString crName;
    QString amount;
    QString narration;
    QString chequeNo;
    QString chequeDate; // stored as ISO yyyy-MM-dd, or empty
};

enum class Field { None, Number, TypeWord, DrCode, CrCode, CrName, DrName, Amount, Date, Company };

// Where a save stops: the box that takes the focus (None: the save goes on) and what the user is told
// (empty: nothing, the focus alone says it).
struct Refusal {
    Field field = Field::None;
    MessageText message;
    QString title;
    bool clearAmount = false;
    explicit operator bool() const { return field != Field::None; }
};

// The open company-year a save needs: company and the year's dates.
struct OpenYear {
    int companyId = 0;
    QDate from;
    QDate to;
    QString accountingYear;
};

// The tests of a save, in order: the boxes (number, type, codes, names, an amount above 0), the
// company-year, the date within the year, both codes naming accounts the type allows on their side,
// two different accounts. On success `row` holds the journal row to write, its names those of the
// accounts in the chart.
Refusal checkSave(Database& db, const Entry& e, const OpenYear& year, JournalRow* row);

// The member's number stamped on the row: the owner of the member-side account in the chart.
std::optional<qint64> memberNoOf(Database& db, const MemberVoucherSetup& setup, const JournalRow& row);

// Why a stored row cannot be opened here: it belongs to a bill or a sale.
bool belongsToDocument(const JournalRow& row);
MessageText documentRowMessage();

} // namespace membervouchers

} // namespace kovrel
