#pragma once

#include <QString>

namespace kovrel {

// The colours of the feed screens: a field takes the focus colour while it has the focus and this grey
// blue after; the bill screens' main buttons take their own focus colour.
namespace feedcolours {
inline constexpr long kLeft = 13221807;
inline constexpr long kButtonLeft = 14474460;
inline constexpr long kMainButtonFocus = 8421631;
} // namespace feedcolours

// The stored words of the feed screens' messages.
namespace feedtexts {
inline QString noSuchNumber() { return QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka"); }
inline QString numberExists() { return QStringLiteral(" yaa naMbarcaI maahItI Aaho.dusara naMbar Taka"); }
inline QString nameExistsTail() { return QStringLiteral("' yaa navacaI maahItI Aaho.dusara nava Taka"); }
inline QString notSupplier() { return QStringLiteral(" ha naMbar KaV purvazodar naahI.dusara naMbar Taka"); }
inline QString reallyDelete() { return QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6"); }
inline QString itemInUse() { return QStringLiteral("yaa KaVacao roka^D- KaoDta yaoNaar naahI"); }
inline QString noCompany() { return QStringLiteral("No company-year is open; nothing is saved."); }
} // namespace feedtexts

} // namespace kovrel
