#pragma once

#include "platform/db/Database.h"
#include "sms/SmsSettings.h"
#include "sms/VoucherSms.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kovrel::sms {

// What the collection report screen holds when "Send SMS" is pressed.
struct BulkSmsInput {
    QString chosenDate; // MaskUserDate, dd/MM/yyyy
    QString dataMode;   // cmbDataMode: "M", "M-E", "E" or "E-M"
};

struct BulkSmsRun {
    bool ran = false;    // false when the date was no date or no member has a usable number
    QString eveningDate; // for lblYesterdayDate: the day before for "E-M", else the chosen date
    // Answered by the time the run returns; the rest are counted on the status line as answers come.
    int accepted = 0;
    int failed = 0;
    int handedOn = 0; // messages handed to the sender
    QString status;   // the last status line of the run itself
};

// One pouring as stored.
struct BulkPouring {
    QString date; // yyyy-MM-dd
    QString shift;
    QString animal;
    QVariant liters, fat, snf, clr, rate, amount;
};

// The evening date of a run, as dd/MM/yyyy; empty when the chosen date is no date.
QString eveningDateFor(const QString& chosenDate, const QString& dataMode);

// One member's message from the pourings in order (date, morning before evening, cow before buffalo),
// before the 160-character cut. Empty for no pourings.
QString bulkMessage(const SmsSettings& settings, const QList<BulkPouring>& pourings);

// Sends every member with a ten-character mobile number one SMS of the day's pourings in the selection of
// the data mode, through the gateway kind's query with the country prefix and the contact suffix. The
// messages go out from the queue while the run goes on; the status line counts accepted and failed
// messages as their answers come, and the closing notice tells the count once all are answered. When the
// gateway lets one of the run's messages time out, the queue asks once (notices.ask, titled "Send SMS: " with
// the date and the mode) whether to go on without SMS; yes drops the rest, and the count line then tells how
// many were dropped.
BulkSmsRun SendBulkCollectionSms(Database& db, int companyId, const BulkSmsInput& input, const StatusLine& status = {},
                                 const SmsNotices& notices = {});

inline constexpr const char* kBadDate = "idnaaMk vyavaisqat Ta[-p kra";

} // namespace kovrel::sms
