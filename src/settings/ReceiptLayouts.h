#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kovrel {

namespace receipts {

// The eight receipt codes "Tašp 1" to "Tašp 8", in the order the type list offers them.
const QStringList& receiptCodes();
// The code typed with a digit key (1 to 8); empty for any other key.
QString codeForKey(int digit);

// The report a receipt type previews with on the settings screen, and the one collection entry
// prints with (types 6 and 8 differ). Empty when the text is none of the codes (trimmed first).
QString previewReportFor(const QString& code);
QString collectionReportFor(const QString& code);

// The payment periods, keys 1 to 5.
const QStringList& paymentDurations();

// The fixed files offered: the receipt and bill reports of the program ("*MilkReceipt*.rpt",
// "*Bill*.rpt", without regard to case), sorted.
QStringList offeredReceiptFiles();
QStringList offeredBillFiles();

// A fixed file is stored only as a bare name from the offered list, or empty (no fixed file).
// The text is trimmed first. False with a message otherwise.
bool acceptFixedFile(const QString& text, const QStringList& offered, QString* name, QString* message);

// Store the fixed file on the company's settings row; stored gets the name kept (for the
// caller's run-time copy).
bool applyFixedReceiptFile(Database& db, int companyId, const QString& text, QString* stored, QString* message);
bool applyFixedBillFile(Database& db, int companyId, const QString& text, QString* stored, QString* message);

// Before the preview: MilkReceipt is filled with the sample pourings of MRView under the
// company's id (rows of company 0 dropped), and report gets the receipt layout of the type, to
// be shown from receiptData. Nothing is written and false is returned when the text is none of
// the codes.
bool preparePreview(Database& db, int companyId, const QString& code, QString* report, QString* message);

// The pouring a receipt is printed for.
struct ReceiptPouring {
    int companyId = 0;
    QDate date;
    QString shift;
    int number = 0;
    qint64 memberNo = 0;
    QString memberName;
    QString animal;
    double liters = 0;
    double fat = 0;
    double rate = 0;
    double amount = 0;
    QString time;
    QString city;
};
// MilkReceipt holds only this pouring afterwards; in the caller's transaction when there is one.
void storeReceipt(Database& db, const ReceiptPouring& p);
// Drops the receipt rows of the scratch company 0.
void dropScratchReceipts(Database& db);

// The report data of what MilkReceipt holds now: one row per pouring, formatted for the layout.
ReportData receiptData(Database& db, const QString& societyName);

} // namespace receipts

} // namespace kovrel
