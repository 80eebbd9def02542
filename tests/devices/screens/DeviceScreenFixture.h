/*
 * Puts the pouring entry screen over scripted ports and drives it from the keyboard. SetUp leaves
 * the automatic readings off and adds two members and their chart prices, so a test sets the brand
 * and flags it needs, scripts its devices and then calls open(). The typing helpers go through
 * focus(), which settles the screen before it looks for the focused box.
 */
#pragma once

#include "collection/screens/CollectionScreenFixture.h"
#include "collection/screens/frmCollectionSNF.h"
#include "devices/DeviceReaders.h"
#include "devices/ScriptedPorts.h"
#include "rates/PurchaseCharts.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

// The pouring entry screen with scripted devices on its ports.
class DeviceScreenTest : public ScriptedPorts<CollectionScreenTest> {
protected:
    void SetUp() override
    {
        ScriptedPorts::SetUp();
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gInstallRole = QStringLiteral("SERVER");
        rt.gSnfMode = QStringLiteral("NOSNF");
        rt.gAutoFat = collection::No;
        rt.gAutoLiters = collection::No;
        rt.gLactoScanner = QStringLiteral("NO");
        addMember(15, QStringLiteral("raama"), collection::Cow);
        addMember(16, QStringLiteral("saama"), collection::Buffalo);
        // Only a fat of 4.5 gets a price here, 30 for a cow and 40 for a buffalo: 10 litres from
        // member 15 come to 300.
        rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
        rates::WriteChartCell(db(), rates::kBuffaloChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 40);
        setting(QStringLiteral("PurchaseEntry"), collection::PurchaseAtCollection);
        setting(QStringLiteral("PrintStatus"), collection::No);
        setting(QStringLiteral("ShowPreviousFat"), collection::No);
    }
    void TearDown() override
    {
        // The screen goes first, while the port name map and the base's set-up still stand.
        screen.reset();
        ScriptedPorts::TearDown();
    }

    frmCollectionSNF& open()
    {
        // On a second call the new screen is built before the old one is destroyed, so a test that
        // opens repeatedly resets screen in between.
        screen = std::make_unique<frmCollectionSNF>();
        showScreen(*screen);
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
    // Types where the focus is (after what the box holds) and presses Enter.
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
    }
    // Date and morning shift as offered, the number offered, then the member.
    void toLitres(const char* member = "15")
    {
        enter();
        enter(QStringLiteral("1"));
        enter();
        enter(QString::fromLatin1(member));
    }

    std::unique_ptr<frmCollectionSNF> screen;
};

} // namespace kovrel::test
