#pragma once

#include "core/CompanyYear.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kovrel::test {

// For the engine tests, which link no widgets: a fresh installation folder ($KOVREL_HOME) made as a
// new installation makes it, its working database open on a connection of the test's own, and a
// fixed clock. year() is the company and year the new database has selected.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Database& db() { return m_db; }
    CompanyYear year() { return selectedCompanyYear(m_db); }
    QString home() const { return m_home.path(); }

    static QDateTime fixedNow() { return QDateTime(QDate(2026, 12, 19), QTime(10, 15, 30)); }

private:
    QTemporaryDir m_home;
    Database m_db{QStringLiteral("engineTest")};
};

} // namespace kovrel::test
