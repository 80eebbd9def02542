#pragma once

namespace kovrel::billing {

// The installation setting that lets format 3's "Auto Deduction" box clear heads 2 to 4; default no.
inline constexpr const char* kFormat3AutoDeductionSwitch = "Billing/Format3AutoDeductionSwitch";
bool format3AutoDeductionSwitch();

} // namespace kovrel::billing
