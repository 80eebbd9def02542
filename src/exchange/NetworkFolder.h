#pragma once

#include "platform/db/Database.h"

#include <QString>

// The network folder where a phone on the society's Wi-Fi picks up and leaves the exchange files.
namespace kovrel::exchange {

// The folder as stored (CSTNo of the first company row); empty when none.
QString storedNetworkFolder(Database& db);

// Copies the file name from one folder to the other, over the old copy through a temporary file.
// Empty on success; else a message naming the file, and the target is as it was.
QString copyExchangeFile(const QString& fromFolder, const QString& toFolder, const QString& name);

// The exchange files a new exchange folder starts with, each made empty when missing.
void makeMissingExchangeFiles(const QString& folder);

} // namespace kovrel::exchange
