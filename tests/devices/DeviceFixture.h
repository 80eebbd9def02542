#pragma once

#include "ScriptedPorts.h"
#include "collection/Words.h"
#include "devices/DeviceReaders.h"
#include "engine/EngineTest.h"

#include <QDate>

namespace kovrel::test {

// The device readers on their own, over scripted devices and a new installation's database.
class DeviceTest : public ScriptedPorts<EngineTest> {
protected:
    QDate day{2026, 6, 5};
};

} // namespace kovrel::test
