#pragma once

namespace kovrel {

// Registers the chart of accounts' screens by name: frmGroupMaster, frmAccountMaster.
void registerAccountsScreens();

} // namespace kovrel
