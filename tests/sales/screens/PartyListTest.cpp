#include "SalesScreenFixture.h"

#include "accounts/Journal.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "sales/PartyLists.h"
#include "sales/screens/SalesScreens.h"
#include "sales/screens/frmReportRemPayment.h"
#include "support/Modal.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace sales;

// Debtors and creditors as of a date, over a small chart of accounts and its journal.
class PartyListTest : public SalesScreenTest {
protected:
    void SetUp() override
    {
        SalesScreenTest::SetUp();
        db().execute(QStringLiteral("DELETE FROM AccountMaster WHERE Ac_Code > 100"));
        addAccount(201, QStringLiteral("d1"), QStringLiteral("Sundry Debtors"), 1000, QStringLiteral("Sundry Debtors"));
        addAccount(202, QStringLiteral("d2 zero"), QStringLiteral("Sundry Debtors"), 0, QStringLiteral("Sundry Debtors"));
        addAccount(203, QStringLiteral("d3 nets"), QStringLiteral("Sundry Debtors"), 100, QStringLiteral("Sundry Debtors"));
        addAccount(204, QStringLiteral("d4 over"), QStringLiteral("Sundry Debtors"), 0, QStringLiteral("Sundry Debtors"));
        addAccount(205, QStringLiteral("adv"), QStringLiteral("A^Dvhansaosa \u00B3yaoNao\u00B4"), 50,
                   QStringLiteral("Advances Given"));
        addAccount(301, QStringLiteral("c1"), QStringLiteral("Sundry Creditors"), 1000, QStringLiteral("Sundry Creditors"));
        post(201, 2, 300, day);
        post(2, 201, 200, day);
        post(201, 2, 999, day.addDays(1)); // after the date: not counted
        post(2, 203, 100, day);
        post(2, 204, 40, day);
        post(301, 2, 300, day);
        post(2, 301, 200, day);
    }
    void post(qint64 dr, qint64 cr, double amount, const QDate& date)
    {
        JournalRow r;
        r.companyId = 1;
        r.date = date;
        r.number = Journal::nextNumber(db(), date);
        r.drCode = dr;
        r.crCode = cr;
        r.amount = amount;
        Journal::insertVoucher(db(), r);
    }
    QStringList list(PartyList kind)
    {
        QStringList out;
        for (const PartyBalance& p :
             partyBalances(db(), kind, day, QStringLiteral("Sundry Debtors"), QStringLiteral("Sundry Creditors")))
            out << QStringLiteral("%1 %2/%3/%4 = %5").arg(p.code).arg(p.opening).arg(p.debits).arg(p.credits).arg(p.balance);
        return out;
    }
};

TEST_F(PartyListTest, BalancesAsOfTheDateLeaveOutZeroNets)
{
    // Debit nature: opening + debits - credits; crossed balances are negative; advances belong to debtors.
    EXPECT_EQ(list(PartyList::Debtors),
              QStringList({"201 1000/300/200 = 1100", "204 0/0/40 = -40", "205 50/0/0 = 50"}));
    // Credit nature: opening - debits + credits.
    EXPECT_EQ(list(PartyList::Creditors), QStringList({"301 1000/300/200 = 900"}));
    EXPECT_EQ(partyListOf(QStringLiteral("DebitorsList")), PartyList::Debtors);
    for (const char* other : {"CreditorsList", "debitorsList", ""})
        EXPECT_EQ(partyListOf(QString::fromLatin1(other)), PartyList::Creditors) << other;
}

TEST_F(PartyListTest, TheScreenPrintsTheListOfTheMenusReportType)
{
    registerSalesScreens();
    QStringList previewed;
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed.append(d.toPlainText()); });
    runtime().gReportType = QStringLiteral("DebitorsList");
    frmReportRemPayment f;
    showScreen(f);
    EXPECT_EQ(f.lblRptName->text(), partyListTitle(PartyList::Debtors));
    // The date box offers 1 April of the year each time it is entered.
    f.MBDate->setFocus();
    settle();
    EXPECT_EQ(f.MBDate->legacyText(), "01/04/2026");
    f.MBDate->setLegacyText(QStringLiteral("05/06/2026"));
    db().execute(QStringLiteral("INSERT INTO VendorRemainingPayment (CompanyID, Vd_Code) VALUES (5, 1), (0, 2)"));
    f.CmdReport->click();
    settle();
    // The scratch list holds this list only.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("VendorRemainingPayment")),
              QStringList({"1|201|d1||||1000|300|200|1100", "1|204|d4 over||||0|0|40|-40",
                           "1|205|adv||||50|0|0|50"}));
    ASSERT_EQ(previewed.size(), 1);
    for (const char* shown : {"05/06/2026", "d1", "1100.00", "-40.00", "adv", "1110.00"})
        EXPECT_TRUE(previewed.first().contains(QString::fromLatin1(shown))) << shown << previewed.first().toStdString();
    EXPECT_FALSE(previewed.first().contains(QStringLiteral("c1")));
    // A date outside the year is refused at the button too: nothing prints.
    f.MBDate->setLegacyText(QStringLiteral("05/06/2030"));
    f.CmdReport->click();
    settle();
    EXPECT_EQ(previewed.size(), 1);
    ReportOutput::setPreviewHook({});
}

TEST_F(PartyListTest, TheListRendersToPdf)
{
    QTemporaryDir dir;
    ReportRequest r;
    r.reportName = QStringLiteral("VendorRemainingPayment.rpt");
    r.data = partyListReport(partyBalances(db(), PartyList::Creditors, day, QStringLiteral("Sundry Debtors"),
                                           QStringLiteral("Sundry Creditors")),
                             QStringLiteral("saMsqaa"), partyListTitle(PartyList::Creditors),
                             QStringLiteral("05/06/2026"));
    r.destination = ReportDestination::Pdf;
    r.filePath = dir.filePath(QStringLiteral("list.pdf"));
    const ReportResult result = ReportOutput::run(r);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile pdf(r.filePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
} // namespace kovrel::test

namespace kovrel::test {
namespace {

TEST_F(PartyListTest, TheMenusHandOverChoosesTheList)
{
    registerSalesScreens();
    for (const char* type : {"DebitorsList", "CreditorsList"}) {
        HandOver h;
        h.reportType = QString::fromLatin1(type);
        QString shown;
        onNextModal([&](QWidget* w) {
            shown = static_cast<frmReportRemPayment*>(w)->lblRptName->text();
            static_cast<QDialog*>(w)->reject();
        });
        EXPECT_EQ(ScreenRegistry::openModal(QStringLiteral("frmReportRemPayment"), h), ScreenRegistry::Opened::Shown);
        EXPECT_EQ(shown, partyListTitle(partyListOf(QString::fromLatin1(type)))) << type;
    }
}

} // namespace
} // namespace kovrel::test
