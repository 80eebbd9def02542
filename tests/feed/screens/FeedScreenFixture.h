/*
 * Gives the feed screen tests a started installation with the feed data helpers, and collects
 * report text in two lists, one for previews and one for prints.
 */
#pragma once

#include "../FeedData.h"

#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

// The feed screens over a new installation started up as the program starts, previews and prints
// caught as text.
class FeedScreenTest : public FeedData<InstallationTest> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        // The installation has to be made before the start. A failure ends SetUp() here, with the
        // hooks not yet set.
        ASSERT_TRUE(startUp());
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        ReportOutput::setPrinterHook([this](QTextDocument& d) { printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        // Both hooks hold this fixture's pointer, so they are cleared before it is destroyed; a
        // later report would otherwise write into lists that no longer exist.
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
        InstallationTest::TearDown();
    }

    QStringList previewed;
    QStringList printed;
};

} // namespace kovrel::test

using kovrel::test::settle;
using kovrel::test::shownTexts;
using kovrel::test::showScreen;
using kovrel::test::drive::enter;
using kovrel::test::drive::key;
using kovrel::test::drive::keys;
