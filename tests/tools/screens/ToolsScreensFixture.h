/*
 * Gives the tests of the tools' screens a started program over a fresh installation, with short
 * ways to query its database and to clear messages. A derived SetUp has to call this one first,
 * because home() and db() are used by the helpers.
 */
#pragma once

#include "../ToolsFixture.h"
#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "tools/screens/ToolsScreens.h"

#include <QDir>
#include <QTest>

namespace kovrel::test {

// The started program over a new installation, company 1 open, with the tools' screens registered.
class ToolsScreenTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        registerToolsScreens();
        // A fixed program date keeps names built from it predictable, such as "05 March 2021" in a
        // copy's file name.
        runtime().gAppDate = QDate(2021, 3, 5);
        ScreenRegistry::clearOpened();
    }

    // Forgets the messages shown and the answers queued; questions still never block.
    static void clearMessages()
    {
        // Queued answers are dropped too, so queue new ones after this call.
        MessageService::reset();
        MessageService::setBatchMode(true);
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    // Gives one string per row with the cells joined by a bar, such as "3|4"; NULL becomes
    // "<null>" and so differs from empty text.
    QStringList column(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        QSqlQuery q = db().exec(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    QString path(const QString& name) const { return QDir(home()).filePath(name); }
};

} // namespace kovrel::test

namespace drive = kovrel::test::drive;
using kovrel::test::settle;
using kovrel::test::shownTexts;
using kovrel::test::showScreen;
