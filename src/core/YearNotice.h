#pragma once

#include "platform/text/MessageText.h"

#include <QString>

namespace kovrel {

// The notice of a date outside the year, for example "idnaaMk 2020 to 2021 maQaIla AsaavaI".
MessageText outOfYearMessage(const QString& accountingYear);

} // namespace kovrel
