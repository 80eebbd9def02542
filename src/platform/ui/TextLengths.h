#pragma once

#include <QWidget>

namespace kovrel {

// How many characters a text box takes, where its column gives no length of its own. Names are
// kept to what the screens and the reports show in full.
namespace textlength {
inline constexpr int kName = 40;        // members, customers, accounts, groups, centres, banks, branches
inline constexpr int kAccountName = 60; // a member's name and the word of the account's kind
inline constexpr int kOther = 50;       // any other text box; Form gives it to every box left without a length
} // namespace textlength

// Gives a text box, or an editable list's box, its length.
void limitLength(QWidget* box, int length);

} // namespace kovrel
