#pragma once

#include <QString>

// Installation settings of the maintenance tools, with their defaults.
namespace kovrel::tools {

inline constexpr const char* kTransferDatabase = "Tools/TransferDatabase";
inline constexpr const char* kClientServerExportEnabled = "Tools/ClientServerExportEnabled";
inline constexpr const char* kSecondInstallation = "Tools/SecondInstallation";
inline constexpr const char* kPreviousEditionDatabase = "PreviousEdition/Database";

// The station's transfer file: datatransfer.db in the installation folder unless set.
QString transferDatabase();
// Off unless set.
bool clientServerExportEnabled();
// The second installation's folder: KovrelPlus2 beside the installation folder unless set.
QString secondInstallationFolder();
// The previous edition's working database: FinalAccounts.db of its folder unless set.
QString previousEditionDatabase();

} // namespace kovrel::tools
