/*
 * Drives the quality-first collection screen with keystrokes and clicks against a test database,
 * then compares the boxes, the grid, the totals panel and the stored rows with worked figures. The
 * fixture prepares the company and its charts, collects the text of previewed receipts and owns
 * the one screen under test. open() builds that screen from the settings of the moment, so a test
 * puts settings, rights and the program date in place first. From there toMember() goes from the
 * date to the member, while pour() starts in the number box and goes through to the save. Tests
 * that loop over cases drop the screen at the end of a round and clear whatever rows the next
 * round would trip over.
 */
#include "PouringCompanies.h"

#include "collection/screens/CollectionScreens.h"
#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "support/Drive.h"
#include "support/Modal.h"

#include <QApplication>
#include <map>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace kovrel::test {
namespace {

using namespace collection;

// The quality-first screen as the operator works it: every value typed, Enter between boxes.
class FatFirstScreenTest : public PouringCompanies {
protected:
    // The base fixture comes up first, then the company is set up on it. The hook captures this
    // fixture, so TearDown has to take it away again; until then a previewed receipt lands in
    // previewed as plain text and can be searched for its figures.
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        fatFirstCompany();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    // Runs in the reverse order of SetUp. The hook goes first, because it points into this object
    // and would outlive it, and the screen is destroyed while what the base fixture set up is
    // still there.
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        CollectionScreenTest::TearDown();
    }
    void chart(const QString& table, double fat, double snf, double rate, const QDate& from = QDate(2026, 4, 1))
    {
        fatFirstChart(table, fat, snf, rate, from);
    }

    // Builds and shows a new screen. The assignment destroys an earlier screen only after the new
    // one has been constructed, so tests that open several call screen.reset() in between to keep
    // two from existing side by side. The reference returned is dead after that reset.
    frmCollectionFatSNFLtr& open()
    {
        screen = std::make_unique<frmCollectionFatSNFLtr>();
        showScreen(*screen);
        return *screen;
    }
    // Null until open() has run and again after a reset, so keys belong between the two.
    QWidget* keyScreen() const override { return screen.get(); }
    // Date as it stands, the shift, the number offered, the member.
    void toMember(const char* member, const char* shiftKey = "1")
    {
        enter();
        enter(QString::fromLatin1(shiftKey));
        enter();
        enter(QString::fromLatin1(member));
    }
    // One pouring (by default a cow pouring of member 15 at fat 4.0 and SNF 8.2), from the number box to the save.
    void pour(const char* litres, const char* member = "15", const char* fat = "4.0", const char* snf = "8.2")
    {
        ASSERT_EQ(focus(), screen->txtCollectionNo);
        enter();
        enter(QString::fromLatin1(member));
        ASSERT_EQ(focus(), screen->txtFat);
        enter(QString::fromLatin1(fat));
        ASSERT_EQ(focus(), screen->txtSNF);
        enter(QString::fromLatin1(snf));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(QString::fromLatin1(litres));
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
    }
    // Takes an SQL expression, not just a column name, so several fields can be glued into one
    // string per row. Rows come in the order of their number and are joined by commas: three
    // pourings with CollectionNo give "1,2,3", and an empty table gives an empty string.
    QString pourings(const char* columns)
    {
        QStringList out;
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT %1 FROM MilkCollections ORDER BY CollectionNo").arg(QString::fromLatin1(columns)));
        while (q.next())
            out << q.value(0).toString();
        return out.join(u',');
    }

    // The date and shift chosen again by keys: the screen reads the shift afresh.
    void reopenShift(const char* shiftKey = "1")
    {
        screen->maskDate->setFocus();
        settle();
        enter();
        enter(QString::fromLatin1(shiftKey));
    }
    // Every cell of the grid as shown, and the totals panel.
    QStringList gridCells() const { return screen->DataGridInwards->shownRows(); }
    // The order matters to the callers: the first three entries are the litres (cow, buffalo,
    // total), and the delete check compares just those.
    QStringList panel() const
    {
        return {screen->lblTotalCowLiters->text(), screen->lblTotalBuffLiters->text(), screen->lblTotalLtr->text(),
                screen->lblAvgCowFat->text(),      screen->lblAvgCowsnf->text(),       screen->lblAvgBuffFat->text(),
                screen->lblAvgBuffsnf->text(),     screen->lblTotalFat->text()};
    }

    // Empty outside the stretch between open() and reset().
    std::unique_ptr<frmCollectionFatSNFLtr> screen;
    // Grows by one text per preview and is not emptied when a screen closes; a test that counts
    // previews per case clears it itself.
    QStringList previewed;
};

// Follows one pouring through everything it touches: the pouring and its copy in the Temp table,
// the receipt, the shift's expense row, the member's balance and cow litres, then the grid, the
// totals and the preview. The same pouring is then recalled and edited, to show that the figures
// move by the difference and are not added a second time.
TEST_F(FatFirstScreenTest, APouringTakesItsQualityFirstThenItsLitresAndIsSavedWithItsReceipt)
{
    frmCollectionFatSNFLtr& f = open();
    EXPECT_EQ(f.maskDate->legacyText(), "05/06/2026");
    EXPECT_FALSE(f.txtCollectionNo->isEnabled());
    EXPECT_FALSE(f.Check4->isChecked());
    enter();
    enter(QStringLiteral("1"));
    ASSERT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
    // At fat 4.0 and SNF 8.2 the chart gives 30.00, so 10 litres come to 300.00. The member's cow
    // litres go from 100 to 110.
    pour("10");

    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10|4|30|300|0|10.15|gaava|0|8.2|0|0|0|0|0|0|0|Mannual");
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollectionsTemp")), rowsOf(db(), QStringLiteral("MilkCollections")));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkReceipt")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10|4|30|300|10.15|gaava");
    EXPECT_EQ(count(QStringLiteral("DailyExpenses"), QStringLiteral("ExpShift = ?"), {Morning}), 1);
    EXPECT_DOUBLE_EQ(balance(15), 300);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     110);
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblTotalCowLiters->text(), "10.00");
    EXPECT_EQ(f.lblTotalFat->text(), "4.0");
    ASSERT_EQ(previewed.size(), 1);
    for (const char* shown : {"05/06/2026", "raama", "30.00", "300.00"})
        EXPECT_TRUE(previewed.first().contains(QString::fromUtf8(shown))) << shown << "\n"
                                                                          << previewed.first().toStdString();

    // Recalled and changed: the row keeps its key and entry mode, the balance moves by the difference.
    db().execute(QStringLiteral("UPDATE MilkCollections SET EntryMode = 'Auto'"));
    // Both tables get a mode other than the "Mannual" the save wrote, so an edit that stamped its
    // own mode on the row would show up below.
    db().execute(QStringLiteral("UPDATE MilkCollectionsTemp SET EntryMode = 'Auto'"));
    // The box offers 2 at this point. The backspace takes that away before the 1 is typed; without
    // it the number would read 21 or 12 and no pouring would be recalled.
    enter(QStringLiteral("\b1"));
    EXPECT_EQ(f.EditFlag, 1);
    EXPECT_EQ(f.txtLiters->text(), "10.00");
    EXPECT_EQ(f.txtSNF->text(), "8.2");
    EXPECT_EQ(f.txtAmount->text(), "300.00");
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter();
    ASSERT_EQ(focus(), f.txtFat);
    // Two bare Enters keep the recalled fat and SNF, and the focus must then stand on the litres.
    enter();
    enter();
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("12"));
    enter();
    EXPECT_EQ(f.txtAmount->text(), "360.00");
    // Saves the edit: 12 litres at 30.00 are 360.00. The balance becomes 360, not 660, and the
    // litres 112, not 122, since the old 10 litres and 300.00 are taken back. The receipt is
    // replaced too, so its count stays at 1.
    enter();
    EXPECT_EQ(pourings("CollectionNo || '|' || Liters || '|' || Amount || '|' || EntryMode"), "1|12.0|360.0|Auto");
    EXPECT_DOUBLE_EQ(balance(15), 360);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     112);
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
}

// One way of working and what the screen must look like after loading. skipTicked stands for two
// things, because the skip box is hidden exactly in the case where it is ticked. rateLeft and
// amountLeft are in twips and go through twips() before they are compared with pixel positions.
struct LoadCase {
    const char* name;
    const char* snfMode;
    const char* rateType;
    bool skipTicked;
    bool qualityShown;
    bool qualityEnabled;
    const char* clrCaption;
    int rateLeft, amountLeft;
};

// The company's working decides which quality boxes the screen shows and where the rate and amount stand.
TEST_F(FatFirstScreenTest, LoadFollowsTheCompanysWorking)
{
    const LoadCase cases[] = {
        {"fat and SNF", "YESSNF", "f^T va esa ena ef nausaar", false, true, true, "CLR", 9015, 9960},
        {"fat-only rates", "YESSNF", "f^T nausaar", false, true, false, "", 9015, 9960},
        {"no SNF", "NOSNF", "f^T nausaar", true, false, false, "", 7320, 8240},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The SNF mode lives in the run-time state and the rate type in the company's settings;
        // both must be set before open(), which reads them while loading.
        runtime().gSnfMode = QString::fromLatin1(c.snfMode);
        setting(QStringLiteral("FatRateType"), QString::fromLatin1(c.rateType));
        frmCollectionFatSNFLtr& f = open();
        EXPECT_EQ(f.chkSkipSNF->isChecked(), c.skipTicked);
        EXPECT_EQ(f.chkSkipSNF->isHidden(), c.skipTicked);
        EXPECT_EQ(!f.txtCLR->isHidden(), c.qualityShown);
        EXPECT_EQ(!f.CmdSNFOrder->isHidden(), c.qualityShown);
        EXPECT_EQ(f.txtSNF->isEnabled(), c.qualityEnabled);
        EXPECT_EQ(f.Label8->text(), QString::fromLatin1(c.clrCaption));
        EXPECT_EQ(f.txtRate->x(), twips(c.rateLeft));
        EXPECT_EQ(f.txtAmount->x(), twips(c.amountLeft));
        // The litres box never lies under the rate box.
        EXPECT_LT(f.txtLiters->x() + f.txtLiters->width(), f.txtRate->x() + 1);
        screen.reset();
    }
}

// Of the installation's options only the CLR-from-SNF one reaches this screen; the SMS box waits for the operator.
TEST_F(FatFirstScreenTest, OnlyTheClrFromSnfSettingTicksABoxAtOpening)
{
    // The SMS switch and the CLR entry setting are both turned on for the two rounds, so an
    // unticked Check3 or Check4 means that the screen paid them no heed, not that they were off.
    runtime().gSmsSwitch = QStringLiteral("ON");
    settings::setValue(QString::fromLatin1(settings::kStartWithClrEntry), true);
    for (bool clrFromSnf : {false, true}) {
        SCOPED_TRACE(clrFromSnf);
        settings::setValue(QString::fromLatin1(settings::kStartWithClrFromSnf), clrFromSnf);
        frmCollectionFatSNFLtr& f = open();
        EXPECT_EQ(f.Check1->isChecked(), clrFromSnf);
        EXPECT_FALSE(f.Check3->isChecked());
        EXPECT_FALSE(f.Check4->isChecked());
        EXPECT_TRUE(f.txtCLR->isEnabled());
        screen.reset();
    }
}

// The captions show the state, so the second screen's captions tell what survived the first. The
// two automatic switches live in the run-time state and come back as they were left. The printer
// switch belongs to the screen object and starts again from the company's PrintStatus.
TEST_F(FatFirstScreenTest, SwitchesHoldForTheProgramButThePrinterOnlyWhileOpen)
{
    RunTimeState& rt = runtime();
    setting(QStringLiteral("PrintStatus"), Yes);
    {
        frmCollectionFatSNFLtr& f = open();
        EXPECT_EQ(f.cmdAutoFat->text(), "baMd");
        drive::click(f.cmdAutoFat);
        drive::click(f.cmdAutoLiter);
        EXPECT_EQ(rt.gAutoFat, Yes);
        EXPECT_EQ(rt.gAutoLiters, Yes);
        EXPECT_EQ(f.cmdPrinterOnOff->text(), "ip`MTr sau$");
        drive::click(f.cmdPrinterOnOff);
        // Turned off on this screen only; the checks after the close expect the stored setting
        // untouched and the next screen's printer switched on again.
        EXPECT_EQ(f.cmdPrinterOnOff->text(), "ip`MTr baMd");
        f.close();
        screen.reset();
    }
    // Nothing is written to the company's settings.
    EXPECT_EQ(value(QStringLiteral("SELECT PrintStatus FROM AutoSettings WHERE CompanyId = 1")).toString(), Yes);
    frmCollectionFatSNFLtr& f = open();
    EXPECT_EQ(f.cmdAutoFat->text(), "sau$");
    EXPECT_EQ(f.cmdAutoLiter->text(), "sau$");
    EXPECT_EQ(f.cmdPrinterOnOff->text(), "ip`MTr sau$");
    drive::click(f.cmdAutoFat);
    EXPECT_EQ(rt.gAutoFat, No);
}

// A preview needs both the company's setting and the screen's own switch, so either one alone is
// enough to stop it. A receipt layout the program does not know still gives one preview rather
// than none.
TEST_F(FatFirstScreenTest, ReceiptsFollowTheCompanySettingAndThePrinterSwitch)
{
    struct Case {
        const char* name;
        const char* printStatus;
        const char* receiptType;
        bool switchOff;
        int previews;
    };
    const Case cases[] = {{"on screen", "f@t s\u00CBIna", "Ta\u0161p 2", false, 1},
                          {"an unknown layout", "f@t s\u00CBIna", "Ta\u0161p 9", false, 1},
                          {"switched off", "f@t s\u00CBIna", "Ta\u0161p 2", true, 0},
                          {"company prints none", "naahI", "Ta\u0161p 2", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        previewed.clear();
        // With the shift emptied, the number offered is 1 again in each round and the pouring is a
        // new one. MilkReceipt is not emptied, so the count of 1 further down also requires that a
        // later receipt for the same date, shift and number takes the place of the earlier one.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        setting(QStringLiteral("PrintStatus"), QString::fromUtf8(c.printStatus));
        setting(QStringLiteral("ReceiptType"), QString::fromUtf8(c.receiptType));
        frmCollectionFatSNFLtr& f = open();
        if (c.switchOff)
            drive::click(f.cmdPrinterOnOff);
        // Clicking the printer switch may have taken the focus, so it is put back on the date
        // before the keys start.
        f.maskDate->setFocus();
        enter();
        enter(QStringLiteral("1"));
        pour("10");
        EXPECT_EQ(previewed.size(), c.previews);
        // The receipt row is written whether or not it prints.
        EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
        screen.reset();
    }
}

TEST_F(FatFirstScreenTest, FunctionKeysOpenTheMenusScreensAndF4OnlyInThePsEdition)
{
    RunTimeState& rt = runtime();
    rt.gReducedMenu = QStringLiteral("NO");
    // The menu's rights are granted up front, which leaves the edition as the one thing that
    // differs between the two rounds.
    rt.gRightMaster = rt.gRightStockVoucher = rt.gRightUtilities = 1;
    for (const char* edition : {"PS", "ST"}) {
        SCOPED_TRACE(edition);
        rt.gEditionCode = QString::fromLatin1(edition);
        frmCollectionFatSNFLtr& f = open();
        EXPECT_EQ(f.lblMilkSales->isHidden(), rt.gEditionCode != QLatin1String("PS"));
        // Cleared after open(), so the list holds just what the two keys ask for.
        ScreenRegistry::clearOpened();
        // Neither target is built into these tests: the registry records what was asked for.
        for (Qt::Key k : {Qt::Key_F4, Qt::Key_F6})
            key(k);
        QStringList want{QStringLiteral("frmUchalPayment")};
        // F4 is pressed before F6, hence the milk sales screen stands first in the expected list.
        // In the other edition F4 must leave no trace.
        if (rt.gEditionCode == QLatin1String("PS"))
            want.prepend(QStringLiteral("frmMilkSales"));
        EXPECT_EQ(ScreenRegistry::opened(), want);
        screen.reset();
    }
}

// A set of options and where the focus must go from the fat box. rate is what the rate box shows
// at that moment: empty while a quality box is still waiting, and 25.00 when the fat alone decides
// the price.
struct OrderCase {
    const char* name;
    const char* snfMode;
    const char* rateType;
    bool check3; // the CLR box is asked
    bool skipSnf;
    const char* afterFat; // the box the focus goes to
    const char* rate;     // once the quality is in
};

// Leaving the fat box routes through CLR and SNF as the options say, and never past litres not yet entered.
TEST_F(FatFirstScreenTest, TheFatBoxRoutesThroughTheQualityBoxesTheOptionsAsk)
{
    const OrderCase cases[] = {
        {"SNF", "YESSNF", "f^T va esa ena ef nausaar", false, false, "SNF", ""},
        {"CLR", "YESSNF", "f^T va esa ena ef nausaar", true, false, "CLR", ""},
        {"SNF skipped", "YESSNF", "f^T va esa ena ef nausaar", false, true, "litres", "25.00"},
        {"fat only", "NOSNF", "f^T nausaar", false, true, "litres", "25.00"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases that reach the litres save a pouring. Without the delete its row would join
        // the next case's in pourings().
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        runtime().gSnfMode = QString::fromLatin1(c.snfMode);
        setting(QStringLiteral("FatRateType"), QString::fromLatin1(c.rateType));
        frmCollectionFatSNFLtr& f = open();
        if (c.check3)
            drive::click(f.Check3);
        // The "NOSNF" case finds the box ticked from loading, and a click there would untick it.
        // The click is therefore made just where the box is still clear.
        if (c.skipSnf && !f.chkSkipSNF->isChecked())
            drive::click(f.chkSkipSNF);
        f.maskDate->setFocus();
        toMember("15");
        ASSERT_EQ(focus(), f.txtFat);
        enter(QStringLiteral("4.0"));
        // Built anew for each screen, as the pointers belong to the screen that is open. The
        // lookup by at() throws on a name missing here, so a mistyped case cannot pass unnoticed.
        const std::map<std::string, QWidget*> boxes = {{"SNF", f.txtSNF}, {"CLR", f.txtCLR}, {"litres", f.txtLiters}};
        EXPECT_EQ(focus(), boxes.at(c.afterFat));
        EXPECT_EQ(f.txtRate->text().toStdString(), c.rate);
        // The other two cases stop at a quality box and leave their pouring unsaved. Here 10
        // litres at the fat-only 25.00 make 250.00.
        if (focus() == f.txtLiters) {
            // The pouring is finished from the litres on and saved with its amount.
            enter(QStringLiteral("10"));
            ASSERT_EQ(focus(), f.txtRate);
            enter();
            EXPECT_EQ(f.txtAmount->text(), "250.00");
            enter();
            EXPECT_EQ(pourings("Liters || '|' || Amount"), "10.0|250.0");
        }
        screen.reset();
    }
}

// At fat 4.0 a CLR of 28 gives SNF 8.2, and an SNF of 8.5 gives CLR 29.2. The way back from SNF to
// CLR is taken only with Check1 ticked; otherwise the CLR box stays empty. SNF 8.5 finds no price
// at this fat, so that case ends with a rate of 0 and still moves on to the litres.
TEST_F(FatFirstScreenTest, ClrAndSnfGiveEachOther)
{
    const struct {
        const char* name;
        bool clrAsked;   // "Check3": the CLR box is open
        bool clrFromSnf; // "Check1"
        const char* typed;
        const char* clr;
        const char* snf;
        const char* rate;
    } cases[] = {{"CLR typed", true, false, "28", "28", "8.2", "30.00"},
                 {"SNF typed", false, true, "8.5", "29.2", "8.5", "0"},
                 {"SNF typed, CLR kept", false, false, "8.2", "", "8.2", "30.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmCollectionFatSNFLtr& f = open();
        if (c.clrAsked)
            drive::click(f.Check3);
        if (c.clrFromSnf)
            drive::click(f.Check1);
        f.maskDate->setFocus();
        toMember("15");
        enter(QStringLiteral("4.0"));
        // Typing the CLR is an extra stop before the SNF, not a replacement for it. The cast gives
        // both arms of the choice the same type.
        ASSERT_EQ(focus(), c.clrAsked ? static_cast<QWidget*>(f.txtCLR) : f.txtSNF);
        enter(QString::fromLatin1(c.typed));
        if (c.clrAsked) {
            ASSERT_EQ(focus(), f.txtSNF);
            // The SNF worked out from the CLR is accepted as it stands; this Enter is what brings
            // the rate.
            enter();
        }
        EXPECT_EQ(f.txtCLR->text().toStdString(), c.clr);
        EXPECT_EQ(f.txtSNF->text().toStdString(), c.snf);
        EXPECT_EQ(f.txtRate->text().toStdString(), c.rate);
        EXPECT_EQ(focus(), f.txtLiters);
        screen.reset();
    }
}

// A version holds from its first day until the next one begins. The company's own chart gives
// 30.00 in May; the version of 1 June gives 31.00 on the 5th, and that of 6 June gives 33.00 on
// its very first day. On 31 March no version is in force yet and the rate is 0, not that of the
// nearest chart.
TEST_F(FatFirstScreenTest, TheChartVersionInForceOnThePouringsDateGivesTheRate)
{
    chart(rates::kCowChart, 4.0, 8.2, 31, QDate(2026, 6, 1));
    chart(rates::kCowChart, 4.0, 8.2, 33, QDate(2026, 6, 6));
    const struct {
        const char* date;
        const char* rate;
    } cases[] = {{"15/05/2026", "30.00"}, {"05/06/2026", "31.00"}, {"06/06/2026", "33.00"}, {"31/03/2026", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        // The screen takes its date from the run-time state when it opens, so this has to come
        // before open().
        runtime().gAppDate = dates::parseDateText(QString::fromLatin1(c.date));
        frmCollectionFatSNFLtr& f = open();
        toMember("15");
        enter(QStringLiteral("4.0"));
        enter(QStringLiteral("8.2"));
        EXPECT_EQ(f.txtRate->text().toStdString(), c.rate);
        screen.reset();
    }
}

TEST_F(FatFirstScreenTest, ExtraRateShowsOnceTheLitresReachTheMembersCondition)
{
    // Sets 0.75 per litre for member 15's cow milk, from 5 litres on. The condition is met by
    // litres, as the cases below show, whatever the column's name suggests.
    db().execute(QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, "
                                "CowVikasNidhiFatCondition) VALUES (1, 15, 0.75, '5')"));
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    enter(QStringLiteral("4.0"));
    enter(QStringLiteral("8.2"));
    const struct {
        const char* litres;
        bool shown;
        const char* amount;
    } cases[] = {{"3.5", false, "0"}, {"5", true, "3.75"}, {"10", true, "7.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.litres);
        // Going back into the litres box and leaving it again makes the screen work out the extra
        // rate afresh, also from hidden to shown.
        f.txtLiters->setFocus();
        enter(QString::fromLatin1(c.litres));
        EXPECT_EQ(f.lblExtraRate->isVisible(), c.shown);
        EXPECT_EQ(f.lblJadadarLabel->isVisible(), c.shown);
        EXPECT_EQ(f.lblExtraAmt->text().toStdString(), c.amount);
    }
}

// The litres come after the fat: the over-rate stored is that of the litres entered, and of the cans'.
TEST_F(FatFirstScreenTest, TheOverRateIsStoredFromTheFinalLitres)
{
    setting(QStringLiteral("CalOverRate"), Yes);
    // The rate is looked up by member and fat. The two rows differ in both fat and rate, so the
    // single pouring at 4.0 and the cans at 5.0 cannot be mistaken for one another.
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (15, 4.0, 0.5, 0)"));
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (15, 5.0, 0.4, 0)"));
    frmCollectionFatSNFLtr& f = open();
    enter();
    enter(QStringLiteral("1"));
    // 12.5 litres × 0.5 = 6.25 for the cow; the buffalo's side stays at 0.
    pour("12.5");
    EXPECT_EQ(pourings("CowCommission || '|' || BuffCommission"), "6.25|0.0");

    // Two cans: the frame's close works it out from their litres and fat.
    enter();
    enter(QStringLiteral("15"));
    drive::click(f.Command4);
    // For each can the bare Enters accept the line number and leave the lot and the CLR empty.
    for (const char* can : {"10", "5"}) {
        ASSERT_EQ(focus(), f.txtSrNo);
        enter();
        enter();
        enter(QString::fromLatin1(can));
        enter(QStringLiteral("5.0"));
        enter();
        enter(QStringLiteral("8.5"));
        ASSERT_EQ(focus(), f.Command2);
        enter();
    }
    // The cans hold 10 + 5 = 15 litres at fat 5.0, and 15 × 0.4 = 6. The value is read from the
    // screen before any save, so it must come from closing the frame.
    drive::click(f.cmdClFrame);
    EXPECT_DOUBLE_EQ(f.CowOverRate, 6);
}

TEST_F(FatFirstScreenTest, CansAreCarriedIntoTheRowAndSavedWithThePouring)
{
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    ASSERT_EQ(focus(), f.txtFat);
    drive::click(f.Command4);
    ASSERT_TRUE(f.FrameLotCollection->isVisible());
    const struct {
        const char* lot;
        const char* litres;
        const char* fat;
        const char* clr;
        const char* snf;
        const char* wantClr;
        const char* wantSnf;
    } cans[] = {{"A1", "10", "4.0", "28", "", "28.0", "8.2"}, {"A2", "5", "7.0", "", "9.1", "29.1", "9.1"}};
    for (const auto& c : cans) {
        ASSERT_EQ(focus(), f.txtSrNo);
        enter();
        enter(QString::fromLatin1(c.lot));
        enter(QString::fromLatin1(c.litres));
        enter(QString::fromLatin1(c.fat));
        enter(QString::fromLatin1(c.clr));
        enter(QString::fromLatin1(c.snf));
        EXPECT_EQ(f.txtClr1->text().toStdString(), c.wantClr);
        EXPECT_EQ(f.txtSnf1->text().toStdString(), c.wantSnf);
        ASSERT_EQ(focus(), f.Command2);
        enter();
    }
    EXPECT_EQ(f.DataGrid1->rows(), 2);
    // 10 litres at 4.0 and 5 at 7.0 pour 15 litres at 5.0, not at 5.5.
    EXPECT_EQ(f.txtLiters->text(), "15.00");
    EXPECT_EQ(f.txtFat->text(), "5.0");
    EXPECT_EQ(f.txtSNF->text(), "8.5");
    drive::click(f.cmdClFrame);
    EXPECT_FALSE(f.FrameLotCollection->isVisible());
    EXPECT_EQ(f.LotFrameFlag, "NO");
    // The fat is already known from the cans, so the focus goes on to the SNF. Entering that box
    // brings the rate of 35.00, and 15 litres make 525.00.
    ASSERT_EQ(focus(), f.txtSNF);
    enter();
    EXPECT_EQ(f.txtRate->text(), "35.00");
    ASSERT_EQ(focus(), f.txtLiters);
    enter();
    enter();
    EXPECT_EQ(f.txtAmount->text(), "525.00");
    enter();
    EXPECT_EQ(pourings("Liters || '|' || Fat || '|' || SNF || '|' || Amount"), "15.0|5.0|8.5|525.0");
    // The can rows carry no rate or amount of their own; the money stands on the pouring. Until
    // the save the cans wait in the Temp table, which must be empty afterwards or they would turn
    // up in the next pouring.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollectionsDetails")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10|4|0|0|1|10.15|gaava|28|8.2|0|0|0|0|0|0|0|A1\n"
              "1|2026-06-05|sakaL|1|15|raama|gaaya|5|7|0|0|2|10.15|gaava|29.1|9.1|0|0|0|0|0|0|0|A2");
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
    // Once the frame was closed, entering the date box leaves the row open.
    f.maskDate->setFocus();
    settle();
    EXPECT_TRUE(f.txtMemberNo->isEnabled());
}

// Esc in the lot frame closes the frame only; Esc again leaves the screen, and the unsaved pouring is lost
// with its cans.
TEST_F(FatFirstScreenTest, EscapeClosesTheLotFrameThenDropsTheUnsavedPouringAndItsCans)
{
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    drive::click(f.Command4);
    enter();
    enter();
    enter(QStringLiteral("10"));
    enter(QStringLiteral("4.0"));
    enter();
    enter();
    ASSERT_EQ(focus(), f.Command2);
    enter();
    ASSERT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 1);
    // The first Esc must keep the can: its line stays in the Temp table and its litres are already
    // in the row.
    key(Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.FrameLotCollection->isVisible());
    EXPECT_EQ(f.LotFrameFlag, "NO");
    EXPECT_EQ(focus(), f.txtSNF);
    EXPECT_EQ(f.txtLiters->text(), "10.00");
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 1);
    // With the frame closed, Esc means the screen itself. The waiting can is thrown away along
    // with the pouring it belonged to.
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// The lot frame and the shift's delete by keys alone. Leaving the save button goes back to the number, so
// Shift+Tab from the date reaches the shift's tools; Tab in the frame reaches its buttons, Alt+L deletes the
// line shown and Alt+X closes the frame.
TEST_F(FatFirstScreenTest, TheLotFrameAndDeleteAllAreReachedByKeys)
{
    frmCollectionFatSNFLtr& f = open();
    // Presses the key until the target has the focus and tells whether it got there. The limit of
    // 60 stops a target outside the tab order from hanging the test; if the focus is there
    // already, no key is sent.
    const auto walkTo = [&](QWidget* target, Qt::Key k) {
        for (int i = 0; i < 60 && focus() != target; ++i)
            key(k);
        return focus() == target;
    };
    ASSERT_EQ(focus(), f.maskDate);
    ASSERT_TRUE(walkTo(f.Command6, Qt::Key_Backtab));
    ASSERT_TRUE(walkTo(f.Command4, Qt::Key_Tab));
    enter();
    ASSERT_TRUE(f.FrameLotCollection->isVisible());
    ASSERT_EQ(focus(), f.txtSrNo);
    enter();
    enter();
    enter(QStringLiteral("10"));
    enter(QStringLiteral("4.0"));
    enter();
    enter();
    ASSERT_EQ(focus(), f.Command2);
    enter();
    ASSERT_EQ(f.DataGrid1->rows(), 1);
    ASSERT_EQ(focus(), f.txtSrNo);
    // Typing an existing number brings that line into the boxes, which makes it the one Alt+L
    // deletes.
    enter(QStringLiteral("1"));
    EXPECT_TRUE(walkTo(f.cmdDel, Qt::Key_Tab));
    EXPECT_TRUE(walkTo(f.cmdClFrame, Qt::Key_Tab));
    // A caption's key presses its button as a click does, a moment later.
    QTest::keyClick(focus(), Qt::Key_L, Qt::AltModifier);
    QTest::qWait(200);
    settle();
    EXPECT_EQ(f.DataGrid1->rows(), 0);
    QTest::keyClick(focus(), Qt::Key_X, Qt::AltModifier);
    QTest::qWait(200);
    settle();
    EXPECT_FALSE(f.FrameLotCollection->isVisible());
    EXPECT_TRUE(f.isVisible());
}

// A blank or unknown number makes a new line and an existing one is replaced, so a line can be
// corrected without deleting it. The litres and qualities of the row are worked out again after
// each change.
TEST_F(FatFirstScreenTest, CanLinesAreNumberedReplacedAndDeleted)
{
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    drive::click(f.Command4);
    auto can = [&](const char* number, const char* litres, const char* fat) {
        ASSERT_EQ(focus(), f.txtSrNo);
        enter(QString::fromLatin1(number));
        enter();
        enter(QString::fromLatin1(litres));
        enter(QString::fromLatin1(fat));
        enter();
        enter();
        ASSERT_EQ(focus(), f.Command2);
        enter();
    };
    can("", "10.25", "4.0");
    can("", "2.10", "4.0");
    // The litres keep two decimals: 12.35, not 12.4.
    EXPECT_EQ(f.txtLiters->text(), "12.35");
    // A number with no line becomes the next free one.
    f.txtSrNo->setFocus();
    enter(QStringLiteral("7"));
    EXPECT_EQ(f.txtSrNo->text(), "3");
    // An existing number brings its line back and saving replaces it.
    f.txtSrNo->setFocus();
    enter(QStringLiteral("\b1"));
    EXPECT_EQ(f.txtLtr1->text(), "10.25");
    EXPECT_EQ(f.txtFat1->text(), "4");
    f.txtSrNo->setFocus();
    can("\b1", "8", "5.0");
    EXPECT_EQ(f.DataGrid1->rows(), 2);
    EXPECT_EQ(f.txtLiters->text(), "10.10");
    EXPECT_EQ(f.txtFat->text(), "4.8");
    for (const char* line : {"1", "2"}) {
        f.txtSrNo->setText(QString::fromLatin1(line));
        drive::click(f.cmdDel);
    }
    EXPECT_EQ(f.DataGrid1->rows(), 0);
    // With no cans left the litres to divide by are zero, and the averages must read 0.0.
    EXPECT_EQ(f.txtLiters->text(), "0.00");
    EXPECT_EQ(f.txtFat->text(), "0.0");
    EXPECT_EQ(f.txtSNF->text(), "0.0");
}

// A number fills the fat and SNF with the member's fixed values of the animal; a name fills nothing, and the
// animal's leave then takes the named member's own values, not those of the member last chosen by number.
TEST_F(FatFirstScreenTest, FixedQualityIsTheMembersOwnForTheAnimal)
{
    db().execute(QStringLiteral("UPDATE MembersMaster SET FixFatCow = 4.2, FixSnfCow = 8.1, FixFatBuff = 6.6, "
                                "FixSnfBuff = 9.3 WHERE MemberNo = 17"));
    // The cow's SNF is 0 while the buffalo's is 9.9, so taking the wrong animal's value would show
    // at once.
    db().execute(QStringLiteral("UPDATE MembersMaster SET FixFatCow = 3.9, FixSnfCow = 0, FixFatBuff = 0, "
                                "FixSnfBuff = 9.9 WHERE MemberNo = 15"));
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    ASSERT_EQ(focus(), f.txtFat);
    EXPECT_EQ(f.txtFat->text(), "3.9");
    EXPECT_EQ(f.txtSNF->text(), "0");
    enter(QStringLiteral("4.0"));
    ASSERT_EQ(focus(), f.txtSNF);
    // A cow pouring with no SNF falls back on the cow's fixed SNF, not the buffalo's.
    enter();
    EXPECT_EQ(f.txtSNF->text(), "0");
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("10"));
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    enter();
    ASSERT_EQ(pourings("MemberNo || '|' || Fat || '|' || SNF || '|' || Rate"), "15|4.0|0.0|25.0");

    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    enter(); // no number: on to the name
    ASSERT_EQ(focus(), f.ComboMemberName);
    // An open list would take the keys itself, so it is closed before the name is typed.
    f.ComboMemberName->hidePopup();
    settle();
    enter(QStringLiteral("daamu"));
    ASSERT_EQ(focus(), f.ComboMemberName);
    EXPECT_EQ(f.txtMemberNo->text(), "17");
    EXPECT_EQ(f.txtFat->text(), "");
    EXPECT_EQ(f.txtSNF->text(), "");
    enter();
    ASSERT_EQ(focus(), f.txtAnimal);
    // Leaving the animal box is what fills the quality for a member chosen by name. Member 17 must
    // get 4.2 and 8.1; member 15's 3.9 would mean that the values of the earlier pouring were
    // still being used.
    enter(QStringLiteral("1"));
    EXPECT_EQ(f.txtAnimal->text(), "gaaya");
    EXPECT_EQ(f.txtFat->text(), "4.2");
    EXPECT_EQ(f.txtSNF->text(), "8.1");
}

// Covers two refusals that leave the screen in different states: a duplicate empties the member
// box for the next entry, while a member without a centre stays there so the pouring can be tried
// again.
TEST_F(FatFirstScreenTest, RefusedSavesNameWhy)
{
    // The centre is read from the member's city, so an empty city makes the member one without a
    // centre.
    db().execute(QStringLiteral("UPDATE MembersMaster SET City = '' WHERE MemberNo = 16"));
    setting(QStringLiteral("RepeatCollection"), No);
    frmCollectionFatSNFLtr& f = open();
    enter();
    enter(QStringLiteral("1"));
    pour("10");
    // The same member's second cow pouring of the shift.
    enter();
    enter(QStringLiteral("15"));
    enter(QStringLiteral("4.0"));
    enter(QStringLiteral("8.2"));
    enter(QStringLiteral("5"));
    enter();
    enter();
    EXPECT_EQ(shownTexts().last(), DuplicateMessage);
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // A member without a centre: nothing written, the pouring stays on the screen.
    db().execute(QStringLiteral("DELETE FROM DailyExpenses"));
    f.txtCollectionNo->setFocus();
    enter();
    enter(QStringLiteral("16"));
    enter(QStringLiteral("6.5"));
    enter(QStringLiteral("9.0"));
    enter(QStringLiteral("5"));
    // Puts a price in the box, so that the missing centre and not a missing amount is what stops
    // the save.
    f.txtRate->setText(QStringLiteral("40"));
    drive::click(f.cmdGo);
    settle();
    EXPECT_EQ(shownTexts().last(), NoCentreMessage);
    EXPECT_EQ(focus(), f.txtMemberNo);
    EXPECT_EQ(f.txtMemberNo->text(), "16");
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 0);
}

// The shift's expense row is made before the member and amount are looked at; the cans typed go.
TEST_F(FatFirstScreenTest, AnUnpricedPouringWritesOnlyTheShiftsExpenseRow)
{
    frmCollectionFatSNFLtr& f = open();
    toMember("15");
    ASSERT_EQ(focus(), f.txtFat);
    drive::click(f.Command4);
    enter();
    enter();
    enter(QStringLiteral("10"));
    enter(QStringLiteral("4.1"));
    enter();
    enter();
    ASSERT_EQ(focus(), f.Command2);
    enter();
    drive::click(f.cmdClFrame);
    ASSERT_EQ(focus(), f.txtSNF);
    // No rate is found for fat 4.1, so the box shows 0 and the amount stays at nothing.
    enter();
    EXPECT_EQ(f.txtRate->text(), "0");
    drive::click(f.cmdGo);
    settle();
    EXPECT_EQ(shownTexts().last(), NoAmountMessage);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    // Sets the order of the checks in a save: a missing centre stops it before the expense row is
    // made, a missing amount only after.
    EXPECT_EQ(count(QStringLiteral("DailyExpenses"), QStringLiteral("ExpDate = ? AND ExpShift = ?"), {day, Morning}),
              1);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
}

TEST_F(FatFirstScreenTest, GridSortsSearchesAndPicksARow)
{
    // Stores the pouring directly, without the screen, so the shift already has three rows when it
    // is read.
    PouringStore s(db(), 1);
    s.save(pouring(1, 15, QStringLiteral("raama"), 12, 4.5, 30), {});
    s.save(pouring(2, 16, QStringLiteral("saama"), 5, 6.5, 40, Buffalo), {});
    s.save(pouring(3, 15, QStringLiteral("raama"), 8.346, 4.5, 30), {});
    frmCollectionFatSNFLtr& f = open();
    enter();
    enter(QStringLiteral("1"));
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
    auto litres = [&] {
        QStringList out;
        for (int r = 0; r < f.DataGridInwards->rows(); ++r)
            out << f.DataGridInwards->text(r, 7);
        return out;
    };
    // Newest first, with 8.346 rounded to 8.35 for show.
    EXPECT_EQ(litres(), (QStringList{"8.35", "5.00", "12.00"}));
    drive::click(f.cmdLtrOrder);
    // Sorted as numbers: as text, "12.00" would come before "5.00". A second click turns the order
    // round.
    EXPECT_EQ(litres(), (QStringList{"5.00", "8.35", "12.00"}));
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(litres(), (QStringList{"12.00", "8.35", "5.00"}));
    f.chkSerachMode->setChecked(true);
    f.txtMemberNo->setText(QStringLiteral("15"));
    EXPECT_EQ(f.DataGridInwards->rows(), 2);
    // The name search takes over from the number search. Both together would find nothing, since
    // the name starting with "sa" is member 16's and the box held 15.
    f.ComboMemberName->setEditText(QStringLiteral("sa"));
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    const QModelIndex row = f.DataGridInwards->model()->index(0, 3);
    f.DataGridInwards->setCurrentIndex(row);
    // Sends the signal a double click would give. The pouring's number, 2, must land in the number
    // box whichever column was hit, here the fourth.
    emit f.DataGridInwards->doubleClicked(row);
    settle();
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(focus(), f.txtCollectionNo);
}

TEST_F(FatFirstScreenTest, DeletesOneOrTheShiftUnlessPaid)
{
    frmCollectionFatSNFLtr& f = open();
    enter();
    enter(QStringLiteral("1"));
    for (const char* litres : {"10", "5", "4"})
        pour(litres);
    // The payment's period ends on the day of the pourings, so its last day counts as paid.
    addPayment(15, QDate(2026, 6, 1), QDate(2026, 6, 5));
    // F10 on a paid pouring is refused, even with another member typed in the box.
    enter(QStringLiteral("\b2"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    // The paid check has to go by the stored pouring's member, 15. Going by the box would ask
    // about member 16, who has no payment, and let the delete through.
    f.txtMemberNo->setText(QStringLiteral("16"));
    key(Qt::Key_F10);
    EXPECT_EQ(shownTexts().last(), PaidDeleteMessage);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 3);
    // Even with a yes waiting, one paid member is enough to keep the whole shift.
    MessageService::queueAnswer(true);
    drive::click(f.Command6);
    EXPECT_EQ(shownTexts().last(), PaidDeleteMessage);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 3);

    db().execute(QStringLiteral("DELETE FROM MilkPayments"));
    // F10 deletes the last pouring: the proposal is 3; left as it is, the kept next number 4.
    f.txtCollectionNo->setFocus();
    enter(QStringLiteral("\b3"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F10);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    EXPECT_EQ(f.txtCollectionNo->text(), "3");
    EXPECT_EQ(f.lblTotalLtr->text(), "15.00");
    // Pourings of 10 and 5 litres remain: 300 + 150 = 450 for the balance and 100 + 15 = 115 for
    // the cow litres.
    EXPECT_DOUBLE_EQ(balance(15), 450);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     115);
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
    // " X" deletes the pouring of the number shown.
    f.txtCollectionNo->setFocus();
    enter(QStringLiteral("\b1"));
    // Takes away the 10 litres of pouring 1; the 5 litres of pouring 2 leave a balance of 150.
    drive::click(f.Command7);
    EXPECT_EQ(pourings("CollectionNo"), "2");
    EXPECT_DOUBLE_EQ(balance(15), 150);

    // A no to the question leaves the shift alone. After the yes the litres are back at the
    // opening 100 and the numbers start from 1.
    MessageService::queueAnswer(false);
    drive::click(f.Command6);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    MessageService::queueAnswer(true);
    drive::click(f.Command6);
    settle();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    EXPECT_EQ(f.DataGridInwards->rows(), 0);
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     100);
}

// The shift has not been chosen yet, so there is nothing the delete could apply to. The stored
// pouring must survive although the question would be answered with yes.
TEST_F(FatFirstScreenTest, DeleteAllWithoutAShiftDeletesNothing)
{
    PouringStore(db(), 1).save(pouring(1, 15, QStringLiteral("raama"), 12, 4.5, 30), {});
    frmCollectionFatSNFLtr& f = open();
    MessageService::queueAnswer(true);
    drive::click(f.Command6);
    settle();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

// Each save adds its row to the grid and its pouring to the totals: what shows is what the shift read again shows.
TEST_F(FatFirstScreenTest, SavedPouringsShowAsTheShiftReadAgainShowsThem)
{
    struct Pour {
        const char* member;
        const char* fat;
        const char* snf;
        const char* litres;
    };
    const struct {
        const char* name;
        bool sortByLitres; // the litres button clicked before the pourings
        QList<Pour> pours;
    } phases[] = {
        {"newest first",
         false,
         {{"15", "4.0", "8.2", "10"},
          {"16", "6.5", "9.0", "5"},
          {"15", "5.0", "8.5", "7.25"},
          {"16", "6.5", "9.0", "0.35"}}},
        // Equal litres, the largest and the smallest.
        {"litres upwards",
         true,
         {{"16", "6.5", "9.0", "5"}, {"15", "4.0", "8.2", "12.5"}, {"15", "5.0", "8.5", "0.3"}}},
        {"litres downwards", true, {{"15", "5.0", "8.5", "7.25"}, {"16", "6.5", "9.0", "10"}}},
    };
    frmCollectionFatSNFLtr& f = open();
    enter();
    enter(QStringLiteral("1"));
    // Runs on across the phases, as the pourings pile up in one shift: 4, then 7, then 9. Later
    // phases are therefore checked with the rows of the earlier ones in the grid.
    int saved = 0;
    for (const auto& phase : phases) {
        if (phase.sortByLitres) {
            // The same button gives upwards on its first click and downwards on its second, so the
            // order of the phases matters. Reading the shift again has to keep the order chosen.
            drive::click(f.cmdLtrOrder);
            // pour() insists on starting in the number box, which the click has just left.
            f.txtCollectionNo->setFocus();
            settle();
        }
        for (const Pour& p : phase.pours) {
            pour(p.litres, p.member, p.fat, p.snf);
            ASSERT_EQ(count(QStringLiteral("MilkCollections")), ++saved) << phase.name;
        }
        // Taken before the shift is read again, because reopening replaces what the grid and the
        // panel show.
        const QStringList cells = gridCells();
        const QStringList totals = panel();
        EXPECT_EQ(cells.size(), saved) << phase.name;
        reopenShift();
        EXPECT_EQ(cells, gridCells()) << phase.name;
        EXPECT_EQ(totals, panel()) << phase.name;
    }

    // An edit: pouring 2 gets twelve litres.
    enter(QStringLiteral("\b\b2"));
    ASSERT_EQ(f.EditFlag, 1);
    enter();
    enter();
    enter();
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("12"));
    enter();
    enter();
    ASSERT_EQ(value(QStringLiteral("SELECT Liters FROM MilkCollections WHERE CollectionNo = 2")).toDouble(), 12);
    QStringList cells = gridCells();
    QStringList totals = panel();
    reopenShift();
    EXPECT_EQ(cells, gridCells()) << "edit";
    EXPECT_EQ(totals, panel()) << "edit";

    // A delete of pouring 3 moves the litres.
    enter(QStringLiteral("\b\b3"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F10);
    ASSERT_EQ(count(QStringLiteral("MilkCollections")), saved - 1);
    cells = gridCells();
    // After a delete just the litres of the panel are compared, not the averages.
    const QStringList litres = panel().mid(0, 3);
    reopenShift();
    EXPECT_EQ(cells, gridCells()) << "delete";
    EXPECT_EQ(litres, panel().mid(0, 3)) << "delete";
}

TEST_F(FatFirstScreenTest, TheMenusEntryOpensTheScreen)
{
    registerCollectionScreens();
    ScreenRegistry::clearOpened();
    // Must be set before openModal(), which does not return until the dialog is closed. The zero
    // timer puts the reject off until the dialog's own event loop is running, and it is dropped if
    // the dialog goes first.
    onNextModal([](QWidget* w) { QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); }); });
    EXPECT_TRUE(ScreenRegistry::openModal(QStringLiteral("frmCollectionFatSNFLtr")));
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmCollectionFatSNFLtr")});
}

} // namespace
} // namespace kovrel::test
