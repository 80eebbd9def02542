/*
 * Holds the exact words that pourings are stored with and compared against, followed by the
 * prompts and messages of the entry screens. Box texts and settings are matched against these
 * values by plain equality, for instance Cow with the trimmed animal box and Yes with the
 * automatic litres setting. A changed stored word would therefore no longer match what was saved
 * with the old one, whereas a message can change without touching data.
 */
#pragma once

#include <QString>

namespace kovrel::collection {

// Stored words of the pourings.
inline const QString Morning = QStringLiteral("sakaL");
inline const QString Evening = QStringLiteral("saMQyaakaL");
inline const QString Cow = QStringLiteral("gaaya");
inline const QString Buffalo = QStringLiteral("mhOsa");
inline const QString BothAnimals = QStringLiteral("daonhI");
inline const QString Yes = QStringLiteral("haoya");
inline const QString No = QStringLiteral("naahI");
inline const QString EntryAuto = QStringLiteral("Auto");
inline const QString EntryManual = QStringLiteral("Mannual");
inline const QString PurchaseAtCollection = QStringLiteral("Collection");
inline const QString FatAndSnfPricing = QStringLiteral("f^T va esa ena ef nausaar");

// The pouring screens' switches and prompts.
inline const QString SwitchOn = QStringLiteral("sau$");
inline const QString SwitchOff = QStringLiteral("baMd");
inline const QString PrinterOn = QStringLiteral("ip`MTr sau$");
inline const QString PrinterOff = QStringLiteral("ip`MTr baMd");
// The digits are the keys that wordBoxKey takes. The words beside 1 and 2 are the values of
// Morning and Evening, so a box that uses this prompt must pass them as first and second in that
// order.
inline const QString ShiftPrompt = QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL");
inline const QString AnimalPrompt = QStringLiteral("  1 \u00B9 gaaya    2 \u00B9 mhOsa");

// Messages.
inline const QString DuplicateMessage = QStringLiteral("Duplicate Record");
inline const QString PaidDeleteMessage = QStringLiteral("Milk Payment Already Done, You Cannot Delete this Collection");
inline const QString PaidEditMessage = QStringLiteral("Milk Payment Already Done, You Cannot Change this Collection");
inline const QString DeleteAllQuestion = QStringLiteral("Do you want to delete all records for this Shift & Date ?");
inline const QString NoCentreMessage = QStringLiteral("Center / Place not found");
// Serves two refusals: a number that belongs to no member, and an incomplete pouring whose member
// number is 0.
inline const QString NoMemberNoMessage = QStringLiteral("maombar naMbar vyavaisqat Ta[-p kra");
inline const QString NoPouringNoMessage = QStringLiteral("saMklana \u00CB. vyavaisqat Ta[-p kra");
inline const QString NoLitersMessage = QStringLiteral("ilaTsa- vyavaisqat Ta[-p kra");
inline const QString NoAmountMessage = QStringLiteral("r@kma vyavaisqat Ta[-p kra");
inline const QString NoFatMessage = QStringLiteral("f^T vyavaisqat Ta[-p kra");
inline const QString NoRateMessage = QStringLiteral("dr vyavaisqat Ta[-p kra");
inline const QString NoCompanyMessage =
    QStringLiteral("No company year is open. Open a company year before entering pourings; nothing was saved.");

} // namespace kovrel::collection
