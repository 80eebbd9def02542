#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kovrel::devices {

// A collection screen's copy of the port settings, taken from the first PortTable row as it loads and
// kept until it closes. With no row the numbers stay 0 and the texts empty.
struct PortValues {
    qint16 LComPortNo = 0;
    QString LSetting;
    QString LReceiverCommand;
    QString LTareCommand;
    qint32 LCounter = 0;
    qint16 FComPortNo = 0;
    QString FSetting;
    qint16 LectComPortNo = 0;
    QString LectSetting;
};

// The first row's values (a null leaves its value as it was); nothing when the table has no row.
// The stream port's values only when withStream.
std::optional<PortValues> readPortValues(Database& db, bool withStream);

} // namespace kovrel::devices
