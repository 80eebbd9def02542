/*
 * Ties the SMS box to the run-time switch, which must read exactly ON.
 */
#include "advances/VoucherSmsSeam.h"

#include "core/RunTimeState.h"

namespace kovrel {

bool voucherSmsOffered()
{
    return runtime().gSmsSwitch == QLatin1String("ON");
}

VoucherSmsOutcome sendVoucherSms(const VoucherSmsRequest&, bool, QWidget*)
{
    return VoucherSmsOutcome::NotSent;
}

} // namespace kovrel
