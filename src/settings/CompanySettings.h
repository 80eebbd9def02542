#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// Stored words of the company settings.
namespace settingwords {
inline const QString Yes = QStringLiteral("haoya");
inline const QString No = QStringLiteral("naahI");
inline const QString PrintNone = QStringLiteral("naahI");
inline const QString PrintScreen = QStringLiteral("f@t s\u00CBIna");
inline const QString PrintPrinter = QStringLiteral("haoya");
inline const QString SaleSave = QStringLiteral("saovh");
inline const QString SaleSaveShow = QStringLiteral("saovh va s\u00CBIna");
inline const QString SaleSavePrint = QStringLiteral("saovh va ip`MT");
inline const QString Collection = QStringLiteral("Collection");
inline const QString Payment = QStringLiteral("Payment");
inline const QString Sales = QStringLiteral("Sales");
inline const QString Uchal = QStringLiteral("Uchal");
inline const QString FatOnly = QStringLiteral("f^T nausaar");
inline const QString FatAndSnf = QStringLiteral("f^T va esa ena ef nausaar");
inline const QString ScannerNone = QStringLiteral("NO");

const QStringList& yesNo();
const QStringList& printStatuses();     // keys 1 to 3: none, screen, printer
const QStringList& salePrintStatuses(); // keys 1 to 3
const QStringList& decimalPayments();   // AddThev, Payable, PayIt, Discount
const QStringList& fatRateTypes();
const QStringList& lactoScanners(); // as the list offers them
const QStringList& portNumbers();   // "1" to "10"
const QStringList& portSettings();  // "2400,n,8,1", "4800,n,8,1", "9600,n,8,1"
} // namespace settingwords

// The settings screen's fields as texts and ticks, as the screen holds them. A tick or option
// that is unset (nullopt) is left as the screen has it when loaded.
struct CompanySettingsFields {
    QString AutoLiters;
    QString AutoFat;
    QString PrintStatus;
    QString MSRPrintStatus;
    QString CanLimitBuff;
    QString CanLimitCow;
    QString ReceiptType;
    std::optional<bool> RepeatCollection;
    QString PaymentDuration;
    std::optional<bool> PurchaseEntry;     // ticked: "Collection"
    std::optional<bool> UchalEntry;        // ticked: "Sales"
    std::optional<QString> DecimalPayment; // the selected option's word; empty: none selected
    QString ThevKapatCow;
    QString ThevKapatBuff;
    QString SalesRateCow;
    QString SalesRateBuff;
    QString SalesRateMix;
    QString FixedKapat;
    QString ShowPreviousFat;
    QString ShowCollectionDetails;
    std::optional<bool> CalOverRate;
    QString FixTransport;
    QString LactoScanner;
    QString FatRateType;
    QString LectComPortNo;
    QString LectSetting;
};

namespace CompanySettings {

// The company's row as the screen shows it at load (numbers formatted, the load's defaults
// filled in). Nullopt when the company has no row. The port fields are not touched.
std::optional<CompanySettingsFields> load(Database& db, int companyId);

// The analyser port of the first PortTable row, each only when not empty.
void loadPort(Database& db, CompanySettingsFields* fields);

// The ten fields without which nothing is saved.
bool complete(const CompanySettingsFields& fields);

enum class SaveResult { Incomplete, Saved, Failed };

// One transaction: the company's row (columns CompanyId to AutoBackup; a new row when it has
// none, its other columns left as they were), its FatRateType, and the analyser port on every
// PortTable row (none when the table is empty). weighScale and backupFolder are written back
// as the caller passes them. The blank and non-number rules of the save are applied to
// fields first (the fixed deduction and port number become "0"). The caller refreshes its own
// copies of the litres, fat, payment period and fixed transport settings on success.
SaveResult save(Database& db, int companyId, CompanySettingsFields& fields, const QString& weighScale,
                const QString& backupFolder, QString* error = nullptr);

// The previous edition's settings: the same screen without the previous fat, collection details,
// over-rate, fixed transport and fixed deduction fields, the analyser port and the fixed files.
namespace previousedition {
// The seven fields without which nothing is saved.
bool complete(const CompanySettingsFields& fields);
// One transaction: the company's row, columns CompanyId to WeighScale (a new row when it has none,
// its other columns left as they were), and its FatRateType. No port row is written.
SaveResult save(Database& db, int companyId, const CompanySettingsFields& fields, const QString& weighScale,
                QString* error = nullptr);
} // namespace previousedition

// Checks on leaving a field: the text the field is to show, and whether it keeps the focus.
struct LeaveCheck {
    QString text;
    bool keepFocus = false;
};
// A choice field: empty keeps the focus; a word (blanks trimmed) not in the list is cleared.
LeaveCheck checkChoice(const QString& text, const QStringList& words);
// A number shown with decimals; above max (when max >= 0) it is reset to 0 and keeps the focus.
LeaveCheck checkNumber(const QString& text, int decimals, double max = -1);

// The receipt printer switch of the pouring screen, on the company's row.
void storePrintStatus(Database& db, int companyId, const QString& status);
// A bonus rate per litre of the bonus screen (cow or buffalo), on the company's row.
void storeBonusRate(Database& db, int companyId, bool cow, double rate);
// The start-up's repairs, on every row: the backup folder chosen, and the analyser of a row without one.
void storeBackupFolder(Database& db, const QString& folder);
void storeLactoScanner(Database& db, const QString& scanner);

// The columns another edition's settings row carries, in the order copyMigratedRow takes them.
const QStringList& migratedColumns();
// Sets the migrated columns of the company's row (a new row when it has none); its other columns stay.
void copyMigratedRow(Database& db, int companyId, const QVariantList& values);
// Sets the company's fat rate type (a new row when it has none).
void setFatRateType(Database& db, int companyId, const QString& type);
// The scale's and fat analyser's ports, in PortTable's first twelve columns' order, on the one port row
// (a new row when there is none); the SNF analyser's port stays.
const QStringList& migratedPortColumns();
void copyMigratedPort(Database& db, const QVariantList& values);

} // namespace CompanySettings

} // namespace kovrel
