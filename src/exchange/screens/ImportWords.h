#pragma once

#include "exchange/ExchangeFiles.h"

class QLabel;
class QWidget;

namespace kovrel {

// Imports the exchange folder's collection.txt with the words the operator reads on both exchange
// screens: "Date not found" and "Duplicate record not allowed" (not in a range import), the status
// "Importing records for <day> ... Morning." (or Evening) painted as each day's shift begins in a range import,
// "Importing Records... <date> ... <number>" as each pouring is added, and the ending, which names the pourings
// whose number is no member's or whose animal is another word, and the records left out for a shift that is no
// shift word.
// A missing file or a refused one is told and adds nothing.
void importWithWords(Database& db, const exchange::ImportRequest& request, bool range, QLabel* status, QWidget* parent);

} // namespace kovrel
