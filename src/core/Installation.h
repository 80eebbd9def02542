#pragma once

#include <QString>
#include <QVariant>

namespace kovrel {

// Fixed files of the installation folder.
namespace paths {
// The open company-year file: the one named in openCompanyYearFile() when it is there, else
// installedDatabase().
QString workingDatabase();
QString installedDatabase();   // FinalAccounts.db, the first file of a new installation
QString openCompanyYearFile(); // OpenCompanyYear.txt: the bare name of the open company-year file
QString extraInfoDatabase();   // ExtraInfo.db
QString passwordFile();        // PWD.TXT
QString settingsFile();        // KovrelPlus.ini
QString defaultBackupFolder(); // Backup
// The name OpenCompanyYear.txt gives when it is one of ours but its file is not there; empty otherwise.
QString missingOpenYear();
// The backup folder as stored in the settings row: relative to the installation folder when it lies
// inside it, so a copied or restored installation keeps its own; else as given.
QString storedBackupFolder(const QString& folder);
// The stored backup folder as a full path (a relative one lies in the installation folder).
QString resolveBackupFolder(const QString& stored);
} // namespace paths

// Installation settings with no home of their own in the database, with their defaults.
namespace settings {
inline constexpr const char* kInstallRole = "Station/InstallRole";
inline constexpr const char* kSmsSwitch = "Sms/Switch";
inline constexpr const char* kSmsGreeting = "Sms/Greeting";
inline constexpr const char* kSocietyName = "Society/Name";
inline constexpr const char* kShowTransportThresholds = "MemberSettings/ShowTransportThresholds";
inline constexpr const char* kExtraInfoPassword = "ExtraInfo/Password";
// The program F2 of the main menu starts; none when empty.
inline constexpr const char* kCalculator = "Tools/Calculator";
// The collection entry screen opens with CLR entry, and CLR worked out from SNF, ticked; both default to no.
inline constexpr const char* kStartWithClrEntry = "Collection/StartWithClrEntry";
inline constexpr const char* kStartWithClrFromSnf = "Collection/StartWithClrFromSnf";

QVariant value(const QString& key);
void setValue(const QString& key, const QVariant& value);
// The SNF mode is a company setting: "NOSNF" or "YESSNF".
QString snfMode(int companyId);
void setSnfMode(int companyId, const QString& mode);
// Writes every setting that the file does not hold yet, with its default.
void writeDefaults();
void writeDefaults(const QString& file);
} // namespace settings

} // namespace kovrel
