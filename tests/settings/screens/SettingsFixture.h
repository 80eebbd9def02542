#pragma once

#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

// A new installation with company 1 open, a member register and no preview window.
class SettingsTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        InstallationTest::TearDown();
    }

    void addMember(int company, int memberNo, const QString& name)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
                  {company, memberNo, name});
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    QStringList rowsOf(const QString& table) { return test::rowsOf(db(), table); }

    QStringList previewed;
};

} // namespace kovrel::test

// The shared screen helpers, for the tests of this folder.
namespace drive = kovrel::test::drive;
using kovrel::test::settle;
using kovrel::test::shownTexts;
using kovrel::test::showScreen;
