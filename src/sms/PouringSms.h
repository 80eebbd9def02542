#pragma once

#include "platform/db/Database.h"
#include "sms/SmsSender.h"

#include <QString>

namespace kovrel::sms {

// The texts of a pouring entry screen's fields just after its save, as they are shown.
struct PouringSmsFields {
    QString date;   // maskDate, "dd/MM/yyyy"
    QString shift;  // txtTime, "sakaL" or "saMQyaakaL"
    QString animal; // txtAnimal, "gaaya" or "mhOsa"
    QString liters;
    QString fat;
    QString snf;
    QString rate;
    QString amount;
    QString mobile; // lblMobileNo
};

// The pouring's message: greeting, date, shift, animal and the fields' texts unchanged; no length limit.
QString pouringSmsText(const QString& greeting, const PouringSmsFields& f);

// Queues the member's SMS of the pouring just saved: the push query, country prefix on, no suffix, no box.
// The number is the trimmed mobile text; an empty one asks nothing. Runs after the save's commit and
// returns at once; only the answer touches a row (the SMS count).
SmsOutcome SendPouringSms(Database& db, const PouringSmsFields& f);
SmsOutcome SendPouringSms(SmsSender& sender, const PouringSmsFields& f);

} // namespace kovrel::sms
