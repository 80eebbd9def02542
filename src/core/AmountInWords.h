#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace kovrel {

// Amounts written out in Marathi words, from the number words of rswords (1 to 99) and the words for
// crore, lakh, thousand and hundred, read from the given database.

// The whole rupees of the amount (the fraction is dropped), grouped the Indian way:
// 12,34,567 gives W(12) " laaK", W(34) " Hajaar", W(5) "Sao", W(67), joined by blanks. Amounts of
// one crore and more put W(crores) " kaoTI" before the rest. Empty for a text that is no number, for
// 0, for a negative amount and for amounts of 10^14 and more.
QString AmountInWords(Database& db, const QString& amount);

// The word for the paise of the amount: 100 times its fraction, rounded to a whole number of paise
// (0.45 gives W(45), 0.5 gives W(50)). Empty when there are no paise or the text is no number.
QString PaiseInWords(Database& db, const QString& amount);

// The words are read once per database; this drops what was read (tests that change rswords).
void forgetNumberWords();

} // namespace kovrel
