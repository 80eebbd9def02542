/*
 * Works the search, absent list, purchase view, review, collection report and MIS screens with
 * typed keys and clicks, and checks their lists, messages, previews and the tables they write. The
 * common fixture fixes the working date at 5 June 2026, collects preview texts and owns the one
 * open screen. Tests that need another edition or the SMS switch change the run-time state before
 * opening. The review tests add their own members and pourings and share a helper that fills the
 * header and computes. Screens that run modally are driven from a callback registered before they
 * open.
 */
#include "ReportsScreenFixture.h"

#include "collection/screens/frmCollectionSNF.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "reports/CollectionReport.h"
#include "reports/ReviewReports.h"
#include "reports/Words.h"
#include "reports/screens/frmAbsenseMemberCollection.h"
#include "reports/screens/frmDudhSankalanAdhava.h"
#include "reports/screens/frmMISMilkCollectionReport.h"
#include "reports/screens/frmMilkPurchaseView.h"
#include "reports/screens/frmReportMilkCollections.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/frmSearchCollections.h"
#include "support/Drive.h"
#include "support/Modal.h"
#include "support/HandOvers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace reports;

// The screens as the operator works them: typed values, Enter between boxes, keys and clicks.
class ReportScreensTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // Screens that offer the working date read it as they open, so it is fixed before any test
        // gets to open().
        runtime().gAppDate = day;
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        // The registry's list of opened screens is shared by the whole program and tests compare
        // it in full, so names from an earlier test must not remain.
        ScreenRegistry::clearOpened();
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        ReportsTest::TearDown();
    }
    // Builds the screen with the hand-over if its constructor takes one; otherwise the hand-over
    // is dropped and the default constructor is used. The fixture owns the screen as a Form, and
    // the typed reference is good until the next open(), reset or TearDown.
    template <typename T>
    T& open(const HandOver& handOver = {})
    {
        auto* s = [&handOver] {
            if constexpr (std::is_constructible_v<T, QWidget*, const HandOver&>)
                return new T(nullptr, handOver);
            else
                return new T;
        }();
        screen.reset(s);
        showScreen(*s);
        // Lets the event loop run for 80 ms, so that short timers started on opening have fired
        // before a test looks at the focus or types.
        QTest::qWait(80);
        settle();
        return *s;
    }
    QWidget* focus() { return drive::focused(); }

    QDate day{2026, 6, 5};
    QStringList previewed;
    std::unique_ptr<Form> screen;
};

TEST_F(ReportScreensTest, SearchListsAMembersPouringsAndReprintsOne)
{
    addMember(7, QStringLiteral("raama"));
    addMember(8, QStringLiteral("saama"));
    pour({day, Morning, 3, 7, Cow, 5.5, 4.1, 31});
    pour({day, Morning, 9, 7, Buffalo, 6.25, 7.2, 45});
    pour({day, Morning, 0, 7, Cow, 1}); // number 0 is never listed
    pour({day, Evening, 4, 7, Cow, 2});
    // The opener's working copy of its own shift.
    db().execute(
        QStringLiteral("INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CollectionNo = 4"));
    // Kept for comparison after the reprint, which must leave the opener's working rows exactly as
    // they were.
    const QStringList working = rowsOf(db(), QStringLiteral("MilkCollectionsTemp"));
    db().execute(QStringLiteral("UPDATE AutoSettings SET ReceiptType = ? WHERE CompanyId = 1"),
                 {QStringLiteral("Ta\u0161p 3")});

    auto& s = open<frmSearchCollections>();
    EXPECT_EQ(focus(), s.maskDate);
    EXPECT_EQ(s.maskDate->legacyText(), QStringLiteral("05/06/2026"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("5")); // ignored
    // In the shift box 1 stands for the morning, while the 5 before it changes nothing.
    drive::keys(QStringLiteral("1"));
    EXPECT_EQ(s.txtTime->text(), Morning);
    drive::key(Qt::Key_Return);
    drive::enter(QStringLiteral("7"));
    EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("raama"));
    drive::key(Qt::Key_Return);
    // Of the four pourings, number 0 is skipped and number 4 belongs to the evening, so 9 and 3
    // remain.
    ASSERT_EQ(s.DataGridInwards->rows(), 2);
    EXPECT_EQ(s.DataGridInwards->text(0, 0), QStringLiteral("9")); // newest first
    EXPECT_EQ(s.DataGridInwards->text(0, 2), QStringLiteral("6.250"));
    EXPECT_TRUE(s.cmdGo->isEnabled());
    EXPECT_EQ(focus(), s.DataGridInwards);
    // No key has moved the selection, so the receipt is that of the first row, number 9.
    QTest::mouseClick(s.cmdGo, Qt::LeftButton);
    settle();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("6.25"))) << previewed[0].toStdString();
    EXPECT_EQ(
        value(QStringLiteral("SELECT CollectionNo || ' ' || Animal || ' ' || Liters FROM MilkReceipt")).toString(),
        QStringLiteral("9 mhOsa 6.25"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollectionsTemp")), working);

    // Entering the date box again stops printing until the list is read anew.
    s.maskDate->setFocus();
    settle();
    EXPECT_FALSE(s.cmdGo->isEnabled());

    // A member with nothing in the shift.
    s.txtMemberNo->setFocus();
    settle();
    // The box holds the single digit 7, so one Backspace empties it before the 8 is typed.
    QTest::keyClick(s.txtMemberNo, Qt::Key_Backspace);
    drive::enter(QStringLiteral("8"));
    drive::key(Qt::Key_Return);
    EXPECT_TRUE(shownTexts().contains(NoRecordsMessage));
    EXPECT_FALSE(s.cmdGo->isEnabled());
}

// Opened by a collection screen's F9, the search takes the date, shift and member handed over, waits in the
// name box, and leaving it lists that member's pourings.
TEST_F(ReportScreensTest, SearchOpensOnThePouringItIsHandedOver)
{
    // Enters the report screens in the registry; openModal() below finds the search by its name
    // there.
    registerReportsScreens();
    addMember(7, QStringLiteral("raama"));
    pour({day, Evening, 4, 7, Cow, 2, 4.1, 31});
    pour({day, Morning, 3, 7, Cow, 5.5, 4.1, 31});
    HandOver h;
    h.pouring = PouringBoxes{QStringLiteral("05/06/2026"), Evening, QStringLiteral("7"), QStringLiteral("raama")};
    bool seen = false;
    // Must be registered before openModal(), which does not return until the screen closes. The
    // callback therefore does all the checks and ends with reject(); without that the test would
    // hang.
    onNextModal([&](QWidget* w) {
        auto* s = static_cast<frmSearchCollections*>(w);
        QTest::qWait(80);
        settle();
        EXPECT_EQ(s->maskDate->legacyText(), QStringLiteral("05/06/2026"));
        EXPECT_EQ(s->txtTime->text(), Evening);
        EXPECT_EQ(s->txtMemberNo->text(), QStringLiteral("7"));
        EXPECT_EQ(s->ComboMemberName->currentText(), QStringLiteral("raama"));
        EXPECT_EQ(focus(), s->ComboMemberName);
        drive::key(Qt::Key_Return);
        // Only the evening pouring is listed; number 3 is the same member's on the same day but in
        // the morning.
        EXPECT_EQ(s->DataGridInwards->rows(), 1);
        seen = true;
        s->reject();
    });
    EXPECT_EQ(ScreenRegistry::openModal(QStringLiteral("frmSearchCollections"), h), ScreenRegistry::Opened::Shown);
    // Proves the callback ran through, since its checks would otherwise be skipped without a
    // failure.
    EXPECT_TRUE(seen);
}

// The previous edition's list shows number, milk, litres, fat, rate and amount: no degree and no SNF.
TEST_F(ReportScreensTest, PreviousEditionSearchHasNoDegreeOrSnf)
{
    addMember(7, QStringLiteral("raama"));
    pour({day, Morning, 9, 7, Buffalo, 6.25, 7.2, 45});
    // Number, milk, litres and fat hold columns 0 to 3 in both editions. Degree and SNF come next
    // only in the current one, which moves the rate from column 4 to 6; the amount follows the
    // rate.
    struct Case {
        const char* version;
        int columns;
        int rateColumn;
    } cases[] = {{"Ver 2.0", 6, 4}, {"", 8, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        runtime().gVersionText = QString::fromLatin1(c.version);
        auto& s = open<frmSearchCollections>();
        drive::key(Qt::Key_Return);
        drive::keys(QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        drive::enter(QStringLiteral("7"));
        drive::key(Qt::Key_Return);
        ASSERT_EQ(s.DataGridInwards->rows(), 1);
        EXPECT_EQ(s.DataGridInwards->columns(), c.columns);
        EXPECT_EQ(s.DataGridInwards->text(0, 3), QStringLiteral("7.20"));
        EXPECT_EQ(s.DataGridInwards->text(0, c.rateColumn), QStringLiteral("45.00"));
        // 6.25 litres at 45 make 281.25.
        EXPECT_EQ(s.DataGridInwards->text(0, c.rateColumn + 1), QStringLiteral("281.25"));
        screen.reset();
    }
}

// The choice is a static function of the text alone, so no database or screen is needed. Blanks
// around the type do not matter, and an empty or unlisted type, such as number 9, falls back to
// the first layout.
TEST(ReprintLayoutTest, ReceiptTypeChoosesTheLayout)
{
    struct Case {
        const char16_t* type;
        const char* report;
    };
    const Case cases[] = {{u"Ta\u0161p 1", "MilkReceipt1.rpt"},
                          {u"Ta\u0161p 3", "MilkReceiptTovan.rpt"},
                          {u" Ta\u0161p 6 ", "MilkReceiptZorveni.rpt"},
                          {u"Ta\u0161p 7", "MilkReceiptVostin With Time.rpt"},
                          {u"Ta\u0161p 8", "MilkReceiptVostin Minimised With Time.rpt"},
                          {u"", "MilkReceipt1.rpt"},
                          {u"Ta\u0161p 9", "MilkReceipt1.rpt"}};
    for (const Case& c : cases)
        EXPECT_EQ(frmSearchCollections::reprintReportFor(QString::fromUtf16(c.type)), QString::fromLatin1(c.report));
}

TEST_F(ReportScreensTest, AbsentListFromTheKeyboard)
{
    // Members 4 and 5 poured the day before and only 5 poured again today, so 4 is the one absent.
    // Neither has a member row, and the name listed is the one stored with the pouring.
    pour({day.addDays(-1), Morning, 1, 4, Cow, 5});
    pour({day.addDays(-1), Morning, 2, 5, Cow, 5});
    pour({day, Morning, 1, 5, Cow, 5});
    auto& s = open<frmAbsenseMemberCollection>();
    // The box opens with a date in it; it is emptied so that the digits typed next start from a
    // blank mask.
    s.MaskDate->clearDate();
    drive::enter(QStringLiteral("05062026"));
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("1"));
    EXPECT_EQ(s.txtAnimal->text(), Cow);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(focus(), s.Command1);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.DataGridMembers->shownRows(), QStringList{QStringLiteral("4|maombar 4")});
    // An invalid date at ">>": the message and the focus back in the date box.
    s.MaskDate->clearDate();
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shownTexts().contains(InvalidDateMessage));
    EXPECT_EQ(focus(), s.MaskDate);
}

// The previous edition has no animal box: a pouring of either animal counts as present, and yesterday's
// pourings of both animals are listed.
TEST_F(ReportScreensTest, PreviousEditionAbsentListHasNoAnimal)
{
    pour({day.addDays(-1), Morning, 1, 4, Cow, 5});
    pour({day.addDays(-1), Morning, 2, 5, Buffalo, 5});
    pour({day.addDays(-1), Morning, 3, 6, Cow, 5});
    pour({day, Morning, 1, 6, Buffalo, 5}); // another animal today still counts
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    auto& s = open<frmAbsenseMemberCollection>();
    EXPECT_FALSE(s.txtAnimal->isVisible());
    EXPECT_FALSE(s.lblAnimal->isVisible());
    s.MaskDate->clearDate();
    drive::enter(QStringLiteral("05062026"));
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    // With no animal to ask for, Enter in the shift box leads straight to the button.
    EXPECT_EQ(focus(), s.Command1);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.DataGridMembers->shownRows(),
              (QStringList{QStringLiteral("4|maombar 4"), QStringLiteral("5|maombar 5")}));
}

TEST_F(ReportScreensTest, PurchaseViewTotalsDrillDownAndBack)
{
    db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'A'), (1, 'ba')"));
    pour({day, Morning, 1, 1, Cow, 10, 4.0, 30, QStringLiteral("A")});
    pour({day, Morning, 2, 2, Cow, 30, 5.0, 30, QStringLiteral("A")});
    pour({day, Evening, 1, 3, Cow, 10, 4.0, 30, QStringLiteral("ba")});
    // The expense of 4 is booked on the morning shift, where only city A has milk, so it can raise
    // the cost of A alone.
    db().execute(QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1) VALUES (1, ?, ?, 4)"),
                 {day, Morning});
    auto& s = open<frmMilkPurchaseView>();
    EXPECT_EQ(s.builds(), 1);
    EXPECT_EQ(listRowCount(s.LstTotalCollection), 0); // no animal yet
    EXPECT_FALSE(s.Label9->isVisible());
    s.MBFromDate->clearDate();
    drive::enter(QStringLiteral("05062026"));
    s.MBToDate->clearDate();
    drive::enter(QStringLiteral("05062026"));
    drive::enter(QStringLiteral("gaaya"));
    // One build on opening and one more after both dates and the animal are in; the dates alone
    // build nothing.
    EXPECT_EQ(s.builds(), 2);
    // For A the fat is weighted by litres: (10 x 4.0 + 30 x 5.0) / 40 = 4.75. Its 40 litres at 30
    // cost 1200, and with the expense of 4 they cost 1204, or 30.10 a litre. City ba has no
    // expense and stays at 30.00.
    ASSERT_EQ(
        listRows(s.LstTotalCollection),
        (QStringList{QStringLiteral("A|A||ekUNa |40|4.75|8.50|1200.00|30.00|0.00|1200.00|30.00|4.0|1204.00|30.10"),
                     QStringLiteral("ba|ba||ekUNa |10|4.00|8.50|300.00|30.00|0.00|300.00|30.00|0.0|300.00|30.00")}));
    // A view box rebuilds once; the other box is unticked.
    QTest::mouseClick(s.ChkGroup, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.builds(), 3);
    EXPECT_FALSE(s.ChkSimple->isChecked());
    EXPECT_TRUE(s.Label9->isVisible());
    QTest::mouseClick(s.ChkGroup, Qt::LeftButton); // unticking does nothing
    settle();
    EXPECT_EQ(s.builds(), 3);

    s.LstTotalCollection->setFocus();
    settle();
    // The letter typed in the totals list opens the day-by-day detail of city A in place of the
    // totals.
    drive::keys(QStringLiteral("a"));
    EXPECT_EQ(focus(), s.LstAudit);
    EXPECT_FALSE(s.LstTotalCollection->isVisible());
    EXPECT_FALSE(s.ChkSimple->isVisible());
    const QStringList detail = listRows(s.LstAudit);
    ASSERT_EQ(detail.size(), 5);
    EXPECT_EQ(detail[0], QStringLiteral("A|A|-|-|-|-|-|-|-|-|||||"));
    EXPECT_TRUE(detail[1].startsWith(QStringLiteral("A||05.06.2026|sakaL|40|4.75|")));
    // The evening has a line of its own with zeros, though A delivered nothing then, so a day
    // always takes two lines here.
    EXPECT_TRUE(detail[2].startsWith(QStringLiteral("A||05.06.2026|saMQyaakaL|0|0.00|")));
    EXPECT_TRUE(detail[3].startsWith(QStringLiteral("A|A||ekUNa |40|")));
    EXPECT_TRUE(s.LstAudit->item(4, 3)->font().bold());
    EXPECT_EQ(detail[4], QStringLiteral("A||||-|-|-|-|-|-|||||"));
    // The first Escape only returns to the totals, without another build; the second closes the
    // screen.
    drive::key(Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(focus(), s.LstTotalCollection);
    EXPECT_FALSE(s.ChkAll->isVisible());
    EXPECT_EQ(s.builds(), 3);
    drive::key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

// Adds two members with three pourings in early June. Member 1 gives cow milk only and has a cow
// deduction of 0.5 a litre; member 2 gives buffalo milk only and has none, so every deduction in
// the totals can be traced to member 1.
class ReviewScreenTest : public ReportScreensTest {
protected:
    void SetUp() override
    {
        ReportScreensTest::SetUp();
        addMember(1, QStringLiteral("A"));
        addSettings(1, 0, 0, 0.5, 0);
        addMember(2, QStringLiteral("B"));
        addSettings(2, 0, 0, 0, 0);
        pour({QDate(2026, 6, 1), Morning, 1, 1, Cow, 12.26, 4, 30});
        pour({QDate(2026, 6, 2), Evening, 1, 1, Cow, 10.17, 4, 30});
        pour({QDate(2026, 6, 2), Morning, 2, 2, Buffalo, 8, 7, 50});
    }
    // Opens the review, types 1 to 10 June, members 1 to 2 and both shifts, and starts the
    // computation with Enter on the button. On return the totals are listed and the list has the
    // focus, so a caller can send a key to it at once.
    frmDudhSankalanAdhava& computed()
    {
        auto& s = open<frmDudhSankalanAdhava>();
        drive::enter(QStringLiteral("01062026"));
        drive::enter(QStringLiteral("10062026"));
        drive::enter(QStringLiteral("1"));
        drive::enter(QStringLiteral("2"));
        drive::keys(QStringLiteral("7")); // ignored
        EXPECT_EQ(s.txtTime->text(), collection::BothAnimals);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(focus(), s.vkCommand1);
        drive::key(Qt::Key_Return);
        return s;
    }
};

TEST_F(ReviewScreenTest, SummaryDetailsAndReport)
{
    auto& s = computed();
    // Member 1's litres are rounded for each pouring and then added: 12.3 + 10.2 = 22.5, not
    // 22.43. The amount uses the exact litres: 367.80 + 305.10 = 672.90. The deduction goes by the
    // rounded litres, 22.5 x 0.5 = 11.25, which leaves 661.65.
    EXPECT_EQ(listRows(s.LstTotalCollection),
              (QStringList{QStringLiteral("1|maombar 1|22.5|0.0|22.5|672.90|0.00|672.9|11.25|0|661.65"),
                           QStringLiteral("2|maombar 2|0.0|8.0|8|0.00|400.00|400|0|0|400")}));
    EXPECT_EQ(s.lblTotalLtrs->text(), QStringLiteral("30.5"));
    EXPECT_EQ(s.lblTotalNet->text(), QStringLiteral("1061.65"));
    EXPECT_EQ(focus(), s.LstTotalCollection);
    // Space opens the details of the row the list stands on, here the first one, member 1.
    drive::keys(QStringLiteral(" "));
    EXPECT_TRUE(s.framePersonalDetails->isVisible());
    EXPECT_EQ(s.lblMemberNo->text(), QStringLiteral("1"));
    EXPECT_EQ(listRowCount(s.ListView1), 2);
    EXPECT_EQ(listRowCount(s.ListView2), 0);
    EXPECT_EQ(focus(), s.ListView1);
    // Litres are shown rounded to 12.3, but the amount is 12.26 x 30 = 367.8.
    EXPECT_EQ(listRows(s.ListView1).first(), QStringLiteral("01.06.2026|sakaL|1|12.3|4|28.0|8.5|30.0|367.8"));
    // The same button prints the member's own report while the details are open and the summary
    // once they are closed, as the second click further down shows.
    QTest::mouseClick(s.vkCommand3, Qt::LeftButton);
    settle();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("10.17"))); // the member's report
    // Opening a pouring hands it to collection entry by date, shift and number.
    std::optional<PouringToOpen> handed;
    // The factory keeps what it is handed and returns null, so no entry screen is built or run.
    // The registry still notes the name as opened.
    ScreenRegistry::add(
        QStringLiteral("frmCollectionSNF"),
        [&handed](QWidget*, const HandOver& h) -> std::unique_ptr<Form> {
            // What collection entry is built with.
            handed = h.openPouring;
            return nullptr;
        },
        frmCollectionSNF::handOverParts());
    s.ListView1->setFocus();
    // Steps from the pouring of 1 June to the second row, the evening of 2 June.
    drive::key(Qt::Key_Down);
    drive::key(Qt::Key_Return);
    // The factory holds a reference to a local variable, so it must leave the shared registry
    // before this test ends.
    ScreenRegistry::remove(QStringLiteral("frmCollectionSNF"));
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmCollectionSNF")});
    EXPECT_EQ(handed, (PouringToOpen{QDate(2026, 6, 2), QStringLiteral("saMQyaakaL"), 1}));
    EXPECT_TRUE(s.framePersonalDetails->isVisible());
    drive::key(Qt::Key_Escape);
    EXPECT_FALSE(s.framePersonalDetails->isVisible());
    EXPECT_TRUE(s.isVisible());
    QTest::mouseClick(s.vkCommand3, Qt::LeftButton);
    settle();
    ASSERT_EQ(previewed.size(), 2);
    EXPECT_TRUE(previewed[1].contains(QStringLiteral("661.65"))); // the summary
}

// The two transport boxes show the running transport extras the computation reached.
TEST_F(ReviewScreenTest, TheTransportBoxesShowTheRunningExtras)
{
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (1, 4, 0.5, 0), "
                                "(2, 7, 0, 0.25)"));
    auto& s = open<frmDudhSankalanAdhava>();
    // Until a computation has run, both boxes still show their initial text.
    for (QLineEdit* e : {s.txtCowTransport, s.txtBuffTransport}) {
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->text(), QStringLiteral("Text1"));
    }
    screen.reset();
    auto& c = computed();
    // These extras use the exact litres: 22.43 x 0.5 = 11.215, where the rounded 22.5 would give
    // 11.25.
    EXPECT_EQ(c.txtCowTransport->text(), QStringLiteral("11.215")); // 12.26 and 10.17 litres at 0.50
    EXPECT_EQ(c.txtBuffTransport->text(), QStringLiteral("2"));     // 8 litres at 0.25
}

// While collection entry opened from a pouring stands open, the review opens no second one; once it has closed,
// the next pouring opens it again.
TEST_F(ReviewScreenTest, PouringNotOpenedOverCollectionEntry)
{
    auto& s = computed();
    drive::keys(QStringLiteral(" "));
    // A bare Form is registered under the entry's name, enough for the registry to show, track and
    // close.
    ScreenRegistry::add(
        QStringLiteral("frmCollectionSNF"),
        [](QWidget* parent, const HandOver&) { return std::make_unique<Form>(parent); },
        frmCollectionSNF::handOverParts());
    // The callback runs while the first entry is open, inside the key press below that opened it;
    // closing the entry there lets that key press return.
    onNextModal([&](QWidget* entry) {
        // The review stands behind the entry; the key goes to its list as it is.
        QTest::keyClick(s.ListView1, Qt::Key_Return);
        EXPECT_TRUE(shownTexts().contains(EntryOpenMessage));
        EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmCollectionSNF")});
        static_cast<QDialog*>(entry)->reject();
    });
    QTest::keyClick(s.ListView1, Qt::Key_Return);
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmCollectionSNF")});
    EXPECT_FALSE(ScreenRegistry::isShown(QStringLiteral("frmCollectionSNF")));
    // The refusal has already been said once, so the later check compares counts: a second opening
    // that works must not add another.
    const qsizetype said = shownTexts().count(EntryOpenMessage);
    onNextModal([](QWidget* entry) { static_cast<QDialog*>(entry)->reject(); });
    QTest::keyClick(s.ListView1, Qt::Key_Return);
    EXPECT_EQ(ScreenRegistry::opened().size(), 2);
    EXPECT_EQ(shownTexts().count(EntryOpenMessage), said);
    EXPECT_TRUE(s.framePersonalDetails->isVisible());
    ScreenRegistry::remove(QStringLiteral("frmCollectionSNF"));
}

TEST_F(ReviewScreenTest, DeleteRefusedInAPaidPeriodThenDone)
{
    auto& s = computed();
    drive::keys(QStringLiteral(" "));
    // The paid period covers 1 June only. The details also hold a pouring of 2 June, yet nothing
    // at all is deleted: all three rows stay.
    db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, FromDate, ToDate) VALUES (1, 1, ?, ?)"),
                 {QDate(2026, 6, 1), QDate(2026, 6, 1)});
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    MessageService::queueAnswer(true);
    QTest::mouseClick(s.Command3, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shownTexts().contains(collection::PaidDeleteMessage));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 3);
    db().execute(QStringLiteral("DELETE FROM MilkPayments"));
    // The period is no longer paid, but the question is now answered with no, so the rows stay
    // again.
    MessageService::queueAnswer(false);
    QTest::mouseClick(s.Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 3);
    MessageService::queueAnswer(true);
    QTest::mouseClick(s.Command3, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shownTexts().contains(DeletedMessage));
    // Both pourings of member 1 are gone and member 2's is left.
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    QTest::mouseClick(s.vkCommand2, Qt::LeftButton);
    settle();
    EXPECT_EQ(listRowCount(s.LstTotalCollection), 1);
}

// The delete takes what the details list, though the header boxes were changed after they were shown.
TEST_F(ReviewScreenTest, DeleteTakesWhatTheDetailsShow)
{
    // Lies after the computed period, so the details do not list it and it must survive the
    // delete.
    pour({QDate(2026, 6, 20), Morning, 1, 1, Cow, 5});
    auto& s = computed();
    drive::keys(QStringLiteral(" "));
    ASSERT_EQ(listRowCount(s.ListView1), 2);
    // If the delete read the boxes again, it would look for evening pourings up to 30 June and
    // leave the morning one of 1 June behind.
    s.maskToDate->setLegacyText(QStringLiteral("30/06/2026"));
    s.txtTime->setText(Evening);
    MessageService::queueAnswer(true);
    QTest::mouseClick(s.Command3, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shownTexts().contains(DeletedMessage));
    // Left are member 2's pouring and the one of 20 June. The inner query fixes the row order in
    // which the texts are joined.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CollectionDate || ' ' || MemberNo, ', ') FROM (SELECT * FROM "
                                   "MilkCollections ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("2026-06-02 2, 2026-06-20 1"));
}

TEST_F(ReviewScreenTest, SwappedBoundsAndNoCompany)
{
    auto& s = open<frmDudhSankalanAdhava>();
    drive::enter(QStringLiteral("10062026"));
    drive::enter(QStringLiteral("01062026"));
    drive::enter(QStringLiteral("2"));
    drive::enter(QStringLiteral("1"));
    // A lower bound above its upper bound is brought down to it, not exchanged with it: 10 June to
    // 1 June becomes 1 June alone, and members 2 to 1 become member 1 alone.
    QTest::mouseClick(s.vkCommand1, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.maskFromDate->legacyText(), QStringLiteral("01/06/2026"));
    EXPECT_EQ(s.txtMNoFrom->text(), QStringLiteral("1"));
    EXPECT_EQ(listRowCount(s.LstTotalCollection), 1); // the one day, member 1 to 1
    // Without a company the computation is refused, and the rows of the last one are cleared from
    // the list as well.
    runtime().gCompanyId = 0;
    QTest::mouseClick(s.vkCommand1, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shownTexts().contains(NoCompanyMessage));
    EXPECT_EQ(listRowCount(s.LstTotalCollection), 0);
}

TEST_F(ReportScreensTest, CollectionReportByShiftAnimalAndRoute)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("pUva"));
    addMember(2, QStringLiteral("B"), QString(""));
    pour({day, Morning, 1, 1, Cow, 5});
    pour({day, Evening, 1, 2, Buffalo, 6, 7, 50});
    auto& s = open<frmReportMilkCollections>(reportTypeOf(QStringLiteral("dUQa saMklana irpaoT-")));
    EXPECT_EQ(s.Label1->text(), QStringLiteral("dUQa saMklana irpaoT-"));
    EXPECT_TRUE(s.FrameTime->isVisible());
    EXPECT_FALSE(s.Command1->isVisible()); // the SMS switch is off
    s.MaskUserDate->clearDate();
    drive::enter(QStringLiteral("05062026"));
    s.ComboAnimal->setFocus();
    settle();
    // Leaving the animal box without a choice fills in both animals.
    drive::key(Qt::Key_Tab);
    EXPECT_EQ(s.ComboAnimal->currentText(), collection::BothAnimals);
    s.Check1->setChecked(true);
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    EXPECT_TRUE(s.OptionBoth->isChecked());
    EXPECT_EQ(s.lastReport(), CollectionReportFile);
    // Both pourings carry the city "gaava", but the routes are "pUva" and none. The route thus
    // comes from the member's row, where member 2's city is empty, and not from the pouring.
    const QList<QVariantMap> routes = s.lastData().rows(QStringLiteral("routes"));
    ASSERT_EQ(routes.size(), 2);
    EXPECT_EQ(routes[0].value(QStringLiteral("route")).toString(), NoRoute);
    EXPECT_EQ(routes[1].value(QStringLiteral("route")).toString(), QStringLiteral("pUva"));
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(NoRoute));
    s.OptionMorning->setChecked(true);
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    // Only the 5 litres of the morning are left; the evening's 6 drop out.
    EXPECT_EQ(s.lastData().totals.value(QStringLiteral("liters")).toString(), QStringLiteral("5.00"));
    // An invalid date at the button: the date box gets the focus and nothing runs.
    s.MaskUserDate->clearDate();
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    // The refused run also clears the name of the last report, and the previews stay at the two
    // made before.
    EXPECT_EQ(s.lastReport(), QString());
    EXPECT_EQ(previewed.size(), 2);
}

// The previous edition's dialog is the collection report's alone: its own title whatever the entry, no SMS,
// route or summary boxes, no date filled in, the copied rows kept as they are and its own report file.
TEST_F(ReportScreensTest, PreviousEditionCollectionReport)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("pUva"));
    pour({day, Morning, 1, 1, Cow, 5});
    pour({day, Evening, 1, 1, Buffalo, 6, 7, 50});
    RunTimeState& rt = runtime();
    rt.gVersionText = QStringLiteral("Ver 2.0");
    // Switched on deliberately, so that the hidden SMS controls below are due to the edition and
    // not to the switch.
    rt.gSmsSwitch = QStringLiteral("ON");
    // Opened with the daily report's title, which this edition ignores.
    auto& s = open<frmReportMilkCollections>(reportTypeOf(DailyReportTitle));
    EXPECT_EQ(s.Label1->text(), QStringLiteral(" dUQa saMklana irpaoT-"));
    EXPECT_TRUE(s.FrameTime->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{s.Check1, s.Check2, s.Command1, s.Command2, s.cmbDataMode})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(s.MaskUserDate->legacyText(), QStringLiteral("__/__/____"));
    // A wrong date is told and stays in its box, not replaced by today.
    drive::enter(QStringLiteral("3102"));
    EXPECT_EQ(shownTexts(), QStringList{InvalidDateMessage});
    EXPECT_EQ(focus(), s.MaskUserDate);
    EXPECT_EQ(s.MaskUserDate->legacyText(), QStringLiteral("31/02/____"));
    s.MaskUserDate->setLegacyText(QStringLiteral("05/06/2026"));
    s.OptionEvening->setChecked(true);
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.lastReport(), OlderCollectionReportFile);
    // One value means one copied row, the evening's; it still has the time text that pour()
    // stored.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ActualCollectionTime) FROM MilkCollectionsTemp")).toString(),
              QStringLiteral("7.00"));
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("300.00"))) << previewed[0].toStdString();
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("Route"))) << previewed[0].toStdString();
}

TEST_F(ReportScreensTest, DailyReportTakesReceiptsAndPaymentsOfTheDate)
{
    const char* insert = "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Name, "
                         "OPR_CR_Name, OPR_Amount, OPR_VoucherType) VALUES (?, ?, ?, 'a', 'b', ?, ?)";
    // Only the first two rows count: a receipt of 100 and a payment of 40 on the day. The third
    // has another voucher type and the fourth is dated a day later.
    db().execute(QString::fromLatin1(insert), {1, 1, day, 100, QStringLiteral("irsaIT")});
    db().execute(QString::fromLatin1(insert), {1, 2, day, 40, QStringLiteral("pomaoMT")});
    db().execute(QString::fromLatin1(insert), {1, 3, day, 70, QStringLiteral("raoK iva\u00CBI")});
    db().execute(QString::fromLatin1(insert), {1, 1, day.addDays(1), 5, QStringLiteral("irsaIT")});
    db().execute(QString::fromLatin1(insert), {0, 9, day, 5, QStringLiteral("irsaIT")}); // scratch row
    auto& s = open<frmReportMilkCollections>(reportTypeOf(DailyReportTitle));
    EXPECT_FALSE(s.FrameTime->isVisible());
    EXPECT_FALSE(s.Check1->isVisible());
    EXPECT_TRUE(s.Check2->isVisible());
    s.MaskUserDate->setLegacyText(QStringLiteral("05/06/2026"));
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.lastReport(), DailyReportFile);
    EXPECT_EQ(s.lastData().rows().size(), 2);
    EXPECT_EQ(s.lastData().totals.value(QStringLiteral("receipts")).toString(), QStringLiteral("100.00"));
    EXPECT_EQ(s.lastData().totals.value(QStringLiteral("payments")).toString(), QStringLiteral("40.00"));
    // The run removes the scratch row of company 0 as well as leaving it out of the totals.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt WHERE CompanyID = 0")).toInt(), 0);
}

TEST_F(ReportScreensTest, AdvanceStatementTakesTheSheetsUpToTheDate)
{
    const char* insert =
        "INSERT INTO UchalMaster (CompanyId, TranDate, TranId, TranType, MemberNo, MemberName, Uchal2, "
        "Uchal3, Uchal4, TotalUchal) VALUES (?, ?, ?, 'Payment', 1, 'A', 10, 20, 0, 30)";
    // The sheets of 2 and 5 June count, at 30 each, which gives 60. The one of 6 June is too late.
    db().execute(QString::fromLatin1(insert), {1, day.addDays(-3), 1});
    db().execute(QString::fromLatin1(insert), {1, day, 2});
    db().execute(QString::fromLatin1(insert), {1, day.addDays(1), 3});
    db().execute(QString::fromLatin1(insert), {0, day, 4}); // scratch sheet
    auto& s = open<frmReportMilkCollections>(reportTypeOf(AdvanceStatementTitle));
    EXPECT_TRUE(s.FrameTime->isVisible()); // every control stays; only the date counts
    s.MaskUserDate->setLegacyText(QStringLiteral("05/06/2026"));
    QTest::mouseClick(s.CmdReport, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.lastReport(), AdvanceStatementFile);
    EXPECT_EQ(s.lastData().rows().size(), 2);
    EXPECT_EQ(s.lastData().totals.value(QStringLiteral("total")).toString(), QStringLiteral("60.00"));
    // Of the four sheets only the scratch one is deleted; the later one stays in the table though
    // it is not reported.
    EXPECT_EQ(count(QStringLiteral("UchalMaster")), 3);
}

TEST_F(ReportScreensTest, SmsControlsWithTheSwitchOn)
{
    runtime().gSmsSwitch = QStringLiteral("ON");
    auto& s = open<frmReportMilkCollections>(reportTypeOf(QStringLiteral("dUQa saMklana irpaoT-")));
    EXPECT_TRUE(s.Command1->isVisible());
    EXPECT_EQ(s.cmbDataMode->count(), 4);
    EXPECT_EQ(s.cmbDataMode->currentText(), QStringLiteral("E-M"));
    // 2024 is a leap year, so the day before 1 March is 29 February. The mode "E-M" takes its
    // evening from the day before, and leaving the mode box shows that date.
    s.MaskUserDate->setLegacyText(QStringLiteral("01/03/2024"));
    s.cmbDataMode->setFocus();
    settle();
    drive::key(Qt::Key_Tab);
    EXPECT_EQ(s.lblYesterdayDate->text(), QStringLiteral("29/02/2024"));
    s.cmbDataMode->setCurrentIndex(0);
    // The handler is called directly because setting the index in code does not move the focus out
    // of the box. The first mode takes the evening of the date itself.
    s.cmbDataMode_LostFocus();
    EXPECT_EQ(s.lblYesterdayDate->text(), QStringLiteral("01/03/2024"));
}

// Send SMS shows the run's evening date beside the mode, though the mode box was never left.
TEST_F(ReportScreensTest, SendSmsShowsItsEveningDate)
{
    runtime().gSmsSwitch = QStringLiteral("ON");
    struct Case {
        const char* date;
        int mode;
        const char* shown;
    };
    // Mode 3 takes the evening of the day before and mode 0 that of the date itself. The mode is
    // set in code without entering the box, so the label can only have been filled by the button.
    for (const Case c : {Case{"01/03/2024", 3, "29/02/2024"}, Case{"05/06/2026", 0, "05/06/2026"}}) {
        auto& s = open<frmReportMilkCollections>(reportTypeOf(QStringLiteral("dUQa saMklana irpaoT-")));
        s.MaskUserDate->setLegacyText(QString::fromLatin1(c.date));
        s.cmbDataMode->setCurrentIndex(c.mode);
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        settle();
        EXPECT_EQ(s.lblYesterdayDate->text(), QString::fromLatin1(c.shown)) << c.date;
    }
}

TEST_F(ReportScreensTest, MisReportFillsAndPrints)
{
    addMember(1, QStringLiteral("A"));
    pour({day, Morning, 1, 1, Cow, 5});
    pour({day, Evening, 1, 1, Cow, 6});
    auto& s = open<frmMISMilkCollectionReport>();
    EXPECT_TRUE(s.chkMIS[0]->isVisible());
    EXPECT_TRUE(s.chkMIS[0]->isChecked());
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(s.chkMIS[i]->isVisible());
        EXPECT_FALSE(s.chkMIS[i]->isChecked());
    }
    QTest::mouseClick(s.cmdReport, Qt::LeftButton); // no dates yet
    settle();
    EXPECT_TRUE(shownTexts().contains(InvalidDateMessage));
    // The dates are checked before anything is written, so the report's table is still empty after
    // the refusal.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionSNFReportMETable")), 0);
    s.MaskFromDate->setFocus();
    drive::enter(QStringLiteral("01062026"));
    drive::enter(QStringLiteral("30062026"));
    QTest::mouseClick(s.Option2, Qt::LeftButton);
    QTest::mouseClick(s.cmdReport, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.lastReport(), QStringLiteral("MIS1CollectionReport.rpt"));
    // With the second option the morning's 5 and the evening's 6 litres are added together under
    // LitersM.
    EXPECT_EQ(s.lastData().totals.value(QStringLiteral("LitersM")).toString(), QStringLiteral("11.00"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-06-01|2026-06-30")});
    ASSERT_EQ(previewed.size(), 1);
    // No box ticked: nothing prints.
    s.chkMIS[0]->setChecked(false);
    // The dates are still good, so the missing tick alone is what stops this print.
    QTest::mouseClick(s.cmdReport, Qt::LeftButton);
    settle();
    EXPECT_EQ(previewed.size(), 1);
}

// The review summary goes through the report layer to a real PDF file.
TEST_F(ReportScreensTest, ReviewSummaryAsPdf)
{
    addMember(1, QStringLiteral("A"));
    addSettings(1, 0, 0, 0, 0);
    pour({day, Morning, 1, 1, Cow, 10});
    // The computation has to come first: reviewReportData() is given no period or members and
    // reports what the computation left in the database.
    ASSERT_TRUE(computeReview(db(), 1, {day, day, 1, 1, collection::BothAnimals}).done);
    // The directory and the PDF in it are removed when this object goes out of scope, so the file
    // is read before the test ends.
    QTemporaryDir dir;
    ReportRequest r;
    r.reportName = ReviewSummaryFile;
    r.data = reviewReportData(db(), QStringLiteral("dUQa saMklana AaZavaa 1"), runtime().gSocietyName);
    r.destination = ReportDestination::Pdf;
    r.filePath = dir.filePath(QStringLiteral("review.pdf"));
    ASSERT_TRUE(ReportOutput::run(r).ok);
    QFile f(r.filePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters; the size check then rules out a file that
    // holds little more than a header.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 1000);
    // 10 litres at 30, with every personal setting at 0, so nothing is added or taken off.
    EXPECT_EQ(r.data.totals.value(QStringLiteral("NetAmt")).toString(), QStringLiteral("300.00"));
}

} // namespace
} // namespace kovrel::test
