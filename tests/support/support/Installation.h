#pragma once

#include "core/screens/RunTimeState.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kovrel::test {

// A fresh installation folder for each test ($KOVREL_HOME), a fixed clock, a reset run-time
// state and a message service that answers from a queue and never blocks.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder's files, as a new installation makes them.
    void makeNewInstallation();
    // Start-up up to the automatic backup; false when the program would end.
    bool startUp();

    QString home() const { return m_home.path(); }
    QString file(const QString& name) const;
    Database& db() { return runtime().gConnection; }

    static QDateTime fixedNow() { return QDateTime(QDate(2026, 12, 19), QTime(10, 15, 30)); }

private:
    QTemporaryDir m_home;
};

} // namespace kovrel::test
