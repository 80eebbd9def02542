#pragma once

#include "platform/db/Database.h"
#include "sms/SmsSender.h"

#include <QString>
#include <functional>

namespace kovrel::sms {

// The four member voucher screens; each has its own date box, account side, phrases and prefix switch.
enum class VoucherScreen {
    UchalPayment,  // frmUchalPayment: advance paid, "Nave" phrases, no prefix
    UchalReceipt,  // frmUchalReceipt: money received, "Jama" phrases, prefix on, progress label
    ThevNave,      // frmThevNave: deposit refund, "Nave" phrases, no prefix
    KhadyNaveOnly, // frmKhadyNaveOnly: feed debit, "Nave" phrases, no prefix
};

// What the voucher screen's boxes hold after its save.
struct VoucherSmsFields {
    QString memberNo;    // txtMemberNo
    QString date;        // MBDate as dd/MM/yyyy (the picker's value written so, or the masked box's text)
    QString accountName; // the member-account name box of the screen: CmbCRName on the receipt, else CmbDRName
    QString amount;      // TxtAmount, as typed
};

// What the feed sale bill's boxes hold after its save.
struct FeedSaleSmsFields {
    QString memberNo; // txtMemberNo
    QString billNo;   // txtJavakNo
    QString date;     // mskDate, dd/MM/yyyy
};

// The progress line of a screen that has one (lblSmsStatus); a screen without passes none.
using StatusLine = std::function<void(const QString&)>;

// How one builder's run went, as far as it is known when the builder returns: a queued message is
// counted when its answer comes, on the status line. The count line counts accepted messages as
// processed, and refused numbers and messages the gateway did not accept as failed.
struct SmsRun {
    bool memberFound = false;
    int accepted = 0;
    int failed = 0;
    SmsOutcome outcome = SmsOutcome::NotSent;
    QString status; // the last progress text
};

// The voucher message without the 160-character cut: greeting, " Dt.", date, and the phrase of the
// trimmed account name's ending with the amount as typed (none for any other ending).
QString voucherSmsText(const QString& greeting, VoucherScreen screen, const VoucherSmsFields& f);
// The feed bill message without the cut; the first line is the bill's lowest Out_Sr_No.
QString feedSaleSmsText(Database& db, const QString& greeting, const FeedSaleSmsFields& f);

// The member's SMS after a new voucher is saved with its SMS box ticked (run after the commit; no saved
// row is touched). Confirms the outcome once the answer came, while the screen stands.
SmsRun SendVoucherSms(Database& db, VoucherScreen screen, const VoucherSmsFields& f, const StatusLine& status = {},
                      const SmsNotices& notices = {});
// The same after a new feed sale bill is saved; reads the bill's lines from OutwardDetailsTemp.
SmsRun SendFeedSaleSms(Database& db, const FeedSaleSmsFields& f, const StatusLine& status = {},
                       const SmsNotices& notices = {});

// Shared by the builders: over 160 characters once trimmed, the notice, then the first 160 characters.
QString cutTo160(const QString& message, const SmsNotices& notices);
// "<accepted> SMS processed  & <failed> failed"
QString countLine(int accepted, int failed);

inline constexpr const char* kInitialising = "Initialising SMS...";
inline constexpr const char* kNoMember = "Please check master records";
inline constexpr const char* kTruncated = "Message width is truncated to 160 characters.";
inline constexpr const char* kBadNumber = "Invalid Blank  Mobile No.";

} // namespace kovrel::sms
