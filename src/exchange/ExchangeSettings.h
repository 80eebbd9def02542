#pragma once

#include <QString>

// Installation settings of the exchange with the mobile collection app, with their defaults.
namespace kovrel::exchange {

inline constexpr const char* kFolder = "Exchange/Folder";
inline constexpr const char* kVillage = "Exchange/Village";
inline constexpr const char* kFtpHost = "Exchange/FtpHost";
inline constexpr const char* kFtpPort = "Exchange/FtpPort";
inline constexpr const char* kFtpUser = "Exchange/FtpUser";
inline constexpr const char* kFtpPassword = "Exchange/FtpPassword";
inline constexpr const char* kTimeoutSeconds = "Exchange/TimeoutSeconds";

// The exchange folder, IOFOLDER in the installation folder unless set; made when missing.
QString exchangeFolder();
QString village();
QString ftpHost();
int ftpPort(); // 21 unless set to a port
QString ftpUser();
QString ftpPassword();
int timeoutSeconds(); // 15 unless set above 0

} // namespace kovrel::exchange
