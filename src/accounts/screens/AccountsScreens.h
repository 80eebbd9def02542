#pragma once

namespace kovrel {

// Registers the chart of accounts' screens by name: frmGroupMaster, frmAccountMaster and the three quick
// voucher screens.
void registerAccountsScreens();

} // namespace kovrel
