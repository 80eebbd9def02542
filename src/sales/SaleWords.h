/*
 * Holds the exact strings and account codes that the milk-sale code shares for stored values,
 * receipt settings and messages. Code such as SaleRates compares them whole with what it is given,
 * so a changed spelling would no longer match rows already stored. They are inline, so the files
 * that include this header share one object of each.
 */
#pragma once

#include <QString>

namespace kovrel::sales {

// Stored words of the milk sales.
inline const QString Morning = QStringLiteral("sakaL");
inline const QString Evening = QStringLiteral("saMQyaakaL");
inline const QString Cow = QStringLiteral("gaaya");
inline const QString Buffalo = QStringLiteral("mhOsa");
inline const QString CashSale = QStringLiteral("raoK iva\u00CBI");
inline const QString CreditSale = QStringLiteral("]Qaar iva\u00CBI");
inline const QString CashCustomer = QStringLiteral("raoK");
inline const QString UnionSale = QStringLiteral("saMGa iva\u00CBI");
inline const QString LocalSale = QStringLiteral("sqaainak iva\u00CBI");
// The group every milk-sale buyer's account belongs to.
inline const QString SaleGroup = QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4");

// The fixed accounts of a posting.
inline constexpr qint64 CashAccount = 1;
inline constexpr qint64 MilkSaleAccount = 8;
inline const QString CashAccountName = QStringLiteral("raoK \u00B3k^Sa\u00B4");
inline const QString MilkSaleAccountName = QStringLiteral("dUQa iva\u00CBI");
inline const QString CashNarration = QStringLiteral("raoK dUQa iva\u00CBI");
inline const QString CreditNarration = QStringLiteral("]Qaar dUQa iva\u00CBI");

// The receipt settings of AutoSettings.MSRPrintStatus.
inline const QString ReceiptNone = QStringLiteral("saovh");
// This and ReceiptPrint both begin with ReceiptNone's text, so a setting has to be compared whole,
// not by its start.
inline const QString ReceiptShow = QStringLiteral("saovh va s\u00CBIna");
inline const QString ReceiptPrint = QStringLiteral("saovh va ip`MT");

// Refusals of a sale that lacks a part.
inline const QString NoCustomerMessage = QStringLiteral("ga`ahkacao naaMva vyavaisqat Ta[-p kra");
inline const QString NoNumberMessage = QStringLiteral("iva\u00CBI \u00CB. vyavaisqat Ta[-p kra");
inline const QString NoAnimalMessage = QStringLiteral("dUQa vyavaisqat Ta[-p kra");
inline const QString NoLitersMessage = QStringLiteral("ilaTsa- vyavaisqat Ta[-p kra");
inline const QString NoRateMessage = QStringLiteral("dr vyavaisqat Ta[-p kra");
inline const QString NoSaleTypeMessage = QStringLiteral("iva\u00CBI p`kar vyavaisqat Ta[-p kra");
inline const QString DeleteQuestion = QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
// Plain English, unlike the messages above, which are in the legacy layout and need its font to be
// readable.
inline const QString NoCompanyMessage =
    QStringLiteral("No company year is open. Open a company year before entering milk sales; nothing was saved.");

} // namespace kovrel::sales
