#pragma once

#include <QString>

namespace kovrel {

// What the installer did: the working database with its delivered rows, the password file
// that yields its password, the extra settings database and the settings file.
namespace NewInstallation {

inline constexpr int kSchemaVersion = 1;
inline constexpr const char* kSchemaFolder = ":/data/schema";
inline constexpr const char* kDeliveredFolder = ":/data/delivered";
inline constexpr const char* kExtraInfoFolder = ":/data/extrainfo";

// True when the installation folder has neither a working database nor a password file.
bool needed();
bool create(QString* error);

} // namespace NewInstallation

} // namespace kovrel
