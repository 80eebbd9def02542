#pragma once

#include "CollectionScreenFixture.h"
#include "collection/FatCharts.h"
#include "collection/Words.h"
#include "rates/PurchaseCharts.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

// The companies the pouring screens' suites open their screens in: a case run over several of the screens
// sets each up as the screen's own suite does.
class PouringCompanies : public CollectionScreenTest {
public:
    // The main pouring screen's: a server installation without SNF, one chart version at SNF 0.
    void referenceCompany()
    {
        using namespace collection;
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gInstallRole = QStringLiteral("SERVER");
        rt.gSnfMode = QStringLiteral("NOSNF");
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100.5);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("gaava"));
        addMember(17, QStringLiteral("daamu"), BothAnimals, QStringLiteral("gaava"));
        // One chart version for the centre, cow and buffalo, at SNF 0 (a company without SNF).
        rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
        rates::WriteChartCell(db(), rates::kBuffaloChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 6.5, 0, 40);
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        setting(QStringLiteral("PrintStatus"), QStringLiteral("f@t s\u00CBIna"));
    }
    // The quality-first screen's: the PS edition, priced by fat and SNF, the shift's totals shown.
    void fatFirstCompany()
    {
        using namespace collection;
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gEditionCode = QStringLiteral("PS");
        rt.gSnfMode = QStringLiteral("YESSNF");
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        rt.gLactoScanner = QStringLiteral("NO");
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("gaava"));
        addMember(17, QStringLiteral("daamu"), BothAnimals, QStringLiteral("gaava"));
        setting(QStringLiteral("FatRateType"), FatAndSnfPricing);
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        setting(QStringLiteral("ShowPreviousFat"), No);
        setting(QStringLiteral("ShowCollectionDetails"), Yes);
        setting(QStringLiteral("PrintStatus"), QStringLiteral("f@t s\u00CBIna"));
        fatFirstChart(rates::kCowChart, 4.0, 8.2, 30);
        fatFirstChart(rates::kCowChart, 5.0, 8.5, 35);
        fatFirstChart(rates::kCowChart, 4.0, 0, 25);
        fatFirstChart(rates::kBuffaloChart, 6.5, 9.0, 40);
    }
    void fatFirstChart(const QString& table, double fat, double snf, double rate, const QDate& from = QDate(2026, 4, 1))
    {
        rates::WriteChartCell(db(), table, from, QStringLiteral("gaava"), fat, snf, rate);
    }
    // The fat-only screen's: priced by fat from its own chart.
    void fatOnlyCompany()
    {
        using namespace collection;
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("Sahr"));
        addMember(17, QStringLiteral("daamu"), BothAnimals);
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        setting(QStringLiteral("PrintStatus"), QStringLiteral("f@t s\u00CBIna"));
        setting(QStringLiteral("AutoFat"), Yes);
        // The centre of member 16 has no rows of its own: the fat's first row prices him all the same.
        addFatVersion(db(), QDate(2026, 4, 1),
                      {{"gaava", "4.5", "20", "30"}, {"gaava", "5", "62.5", "40"}, {"gaava", "30", "25", "35"}});
    }

protected:
    // The screen the keys are typed into.
    virtual QWidget* keyScreen() const { return nullptr; }
    // The control with the focus; a screen opened from here and closed again hands the activation back.
    QWidget* focus()
    {
        settle();
        QWidget* screen = keyScreen();
        if (!QApplication::focusWidget() && screen && screen->isVisible()) {
            QApplication::setActiveWindow(screen);
            settle();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen;
    }
    // Types into the box with the focus (over its selected text) and presses Enter.
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
        settle();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(focus(), k);
        settle();
    }
};

} // namespace kovrel::test
