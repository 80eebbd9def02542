#pragma once

#include "advances/MemberVoucher.h"

#include <QDate>
#include <QString>
#include <QWidget>

namespace kovrel {

// The member's SMS of a new voucher, as the voucher screen hands it over: who, when, on which account
// name (its ending chooses the words) and the amount as typed.
struct VoucherSmsRequest {
    MemberVoucherScreen screen = MemberVoucherScreen::AdvancePayment;
    qint64 memberNo = 0;
    QDate date;
    QString memberAccountName;
    QString amountText;
};

enum class VoucherSmsOutcome { NotSent, Sent, Failed };

// Whether the screens offer and tick their SMS box.
bool voucherSmsOffered();

// Sends it; quiet: no message box about the outcome (a run over members counts them instead). Until
// the SMS sender is part of the program this sends nothing.
VoucherSmsOutcome sendVoucherSms(const VoucherSmsRequest& request, bool quiet, QWidget* parent);

} // namespace kovrel
