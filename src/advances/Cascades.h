#pragma once

namespace kovrel::advances {

// Adds this area's steps to the members' lists: a member renamed is renamed on the older journal's
// vouchers, a member deleted takes his vouchers, lines and recoveries with him. Called once at start-up;
// calling it again changes nothing.
void registerCascades();

} // namespace kovrel::advances
