/*
 * Drives the pouring entry screen frmCollectionSNF with typed keys, pastes and clicks, then
 * compares what it shows and what it stores with fixed expectations. SetUp() fills the test
 * database and the run-time state with referenceCompany(); a test changes settings, charts or the
 * installation role and then calls open(), because the screen takes much of its state when it is
 * built. From there toNumber() passes the date and shift boxes, and pour() or pourAnimal() walks
 * one pouring from the number box to the save button, with the focus checked on the way. The
 * helpers share the one screen the fixture owns and the list of previewed receipts, and each
 * relies on the focus the step before it left.
 */
#include "PouringCompanies.h"

#include "collection/LotLines.h"
#include "collection/ShiftExchange.h"
#include "collection/screens/frmCollectionSNF.h"
#include "core/screens/ScreenRegistry.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/frmMessages.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "sms/BulkCollectionSms.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSettings.h"
#include "sms/screens/SmsBoxes.h"

#include <QElapsedTimer>
#include "support/HttpPeer.h"
#include "support/Drive.h"
#include "support/Modal.h"

#include <QApplication>
#include <QHeaderView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTextDocument>
#include <QFontInfo>
#include <QSqlDriver>
#include <sqlite3.h>

namespace kovrel::test {
namespace {

using namespace collection;

// The screen as the operator works it: every value typed, Enter between boxes.
class PouringScreenTest : public PouringCompanies {
protected:
    void SetUp() override
    {
        // Called on CollectionScreenTest directly, since PouringCompanies has no SetUp() of its
        // own. It comes first because referenceCompany() already writes members, charts and
        // settings through db().
        CollectionScreenTest::SetUp();
        // The count of sent messages starts at nothing with the program.
        sms::smsQueue().resetSentCount();
        // Members 15 (cow), 16 (buffalo) and 17 (both animals), one chart rate per animal: 30 for
        // cow fat 4.5, 40 for buffalo fat 6.5. A test that pours another fat has to add its chart
        // cell or type a rate.
        referenceCompany();
        // The hook captures this, so it must be taken out before the fixture goes; TearDown() does
        // that first.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    // Undoes SetUp() in reverse: the hook that points into this object, then the screen, then
    // messages still queued, and the base fixture last so that the screen is destroyed before the
    // base is torn down.
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        // ASilentGatewayHoldsUpNoSave ends with two messages still waiting; without this they
        // would run on into the next test.
        sms::smsQueue().clear();
        CollectionScreenTest::TearDown();
    }

    // Replaces the screen of an earlier call, so a reference from that call dangles from here on.
    // Tests that loop over cases take a new reference each time round.
    frmCollectionSNF& open(const HandOver& handOver = {})
    {
        // The new screen is built before the assignment destroys the old one, so in a loop without
        // screen.reset() the two exist together for a moment.
        screen = std::make_unique<frmCollectionSNF>(nullptr, handOver);
        showScreen(*screen);
        return *screen;
    }
    // Hides the base class's focus(), which is not virtual and looks for its screen through
    // keyScreen(). This one uses the fixture's own screen and does not settle first, so the
    // callers that need that do it themselves.
    QWidget* focus()
    {
        // A screen opened from here and closed again hands the activation back.
        if (!QApplication::focusWidget() && screen && screen->isVisible()) {
            // Qt reports no focus widget while none of the program's windows is active, so the
            // screen is activated before the focus is read again.
            QApplication::setActiveWindow(screen.get());
            settle();
        }
        // Falls back to the screen itself when no control has the focus, so keys still have a
        // target.
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
    // Types into the box with the focus and presses Enter.
    void enter(const QString& text = {})
    {
        // Settles before typing, not after: what the previous Enter set off is finished before
        // these keys go to the box it led to.
        settle();
        focus();
        // With no text the box is left as it stands and just confirmed. A text may begin with "\b"
        // to rub out an offered number: "\b1" over "2" leaves "1".
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
    }
    // Sends one key with no Enter after it, for function keys and for boxes that react to a single
    // key.
    void key(Qt::Key k)
    {
        settle();
        focus();
        drive::key(k);
    }
    // Date as it stands, morning, the number offered.
    void toNumber(const char* shiftKey = "1")
    {
        // Needs the focus in the date box, as after open() or maskDate->setFocus(). The first
        // Enter accepts the date, the second confirms the shift typed as "1" for morning or "2"
        // for evening.
        enter();
        enter(QString::fromLatin1(shiftKey));
    }
    // One pouring of a one-animal member: number offered, member, litres, fat, rate, save.
    void pour(const QString& member, const QString& liters, const QString& fat)
    {
        // An ASSERT in a helper leaves the helper and not the test, so a pouring that goes astray
        // stops here while the caller runs on. That is why callers count the saved rows
        // afterwards.
        ASSERT_EQ(focus(), screen->txtCollectionNo);
        enter();
        enter(member);
        // For a member of one animal the animal box is passed over. Member 17 would stop in it and
        // fail here; he goes through pourAnimal().
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(liters);
        enter(fat);
        // Holds for a company without SNF, where Enter in the fat box leads straight to the rate.
        // With SNF the CLR box comes next and the walk has to be typed out, as in
        // FatAndSnfPricingConvertsClrAndTakesTheChartOfTheDate.
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        // Enter on the focused button is the save; the rate stood as the chart gave it.
        enter();
    }

    // A member of both animals: the animal key is asked after the number.
    void pourAnimal(const QString& member, const char* animalKey, const QString& liters, const QString& fat)
    {
        ASSERT_EQ(focus(), screen->txtCollectionNo);
        enter();
        enter(member);
        ASSERT_EQ(focus(), screen->txtAnimal);
        enter(QString::fromLatin1(animalKey));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(liters);
        enter(fat);
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
    }
    // The date and shift chosen again by keys: the screen reads the shift afresh.
    void reopenShift(const char* shiftKey = "1")
    {
        // Works from wherever the focus is. Tests compare the screen before and after it, to prove
        // that what a save left on the screen equals a fresh reading.
        screen->maskDate->setFocus();
        settle();
        toNumber(shiftKey);
    }
    // Every cell of the grid as shown, hidden columns too.
    QStringList gridCells() const { return screen->DataGridInwards->shownRows(); }
    // Kept apart from the averages because a delete moves these three at once and leaves
    // averagesPanel() as it was.
    QStringList litresPanel() const
    {
        return {screen->lblTotalCowLiters->text(), screen->lblTotalBuffLiters->text(), screen->lblTotalLtr->text()};
    }
    // The total fat belongs here and not with the litres: it too stands still after a delete.
    QStringList averagesPanel() const
    {
        return {screen->lblAvgCowFat->text(), screen->lblAvgCowsnf->text(), screen->lblAvgBuffFat->text(),
                screen->lblAvgBuffsnf->text(), screen->lblTotalFat->text()};
    }

    std::unique_ptr<frmCollectionSNF> screen;
    // One plain text per previewed document, in order. It grows through a test and starts empty in
    // the next, as googletest builds a new fixture for each.
    QStringList previewed;
};

// Follows one pouring through everything a save touches. 10.5 litres at the chart's 30.00 give
// 315.00, which must turn up in the row, the balance and the receipt; the member's closing litres
// go from 100.5 to 111.
TEST_F(PouringScreenTest, APouringTypedAndSavedFillsEveryTableAndPrintsItsReceipt)
{
    frmCollectionSNF& f = open();
    EXPECT_EQ(f.maskDate->legacyText(), "05/06/2026");
    // The number cannot be typed before the shift is chosen, because numbers are counted within a
    // date and shift.
    EXPECT_FALSE(f.txtCollectionNo->isEnabled());
    toNumber();
    EXPECT_EQ(f.txtTime->text(), Morning);
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    enter(QStringLiteral("15"));
    EXPECT_EQ(f.ComboMemberName->currentText(), "raama");
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    // Member 15 has cows alone, so the animal is filled in and locked, and the focus goes on to
    // the litres.
    EXPECT_FALSE(f.txtAnimal->isEnabled());
    EXPECT_EQ(f.lblCity->text(), "gaava");
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("10.5"));
    EXPECT_EQ(f.txtLiters->text(), "10.50");
    enter(QStringLiteral("4.5"));
    // The rate appears when the fat box is left, before the rate box is confirmed.
    EXPECT_EQ(f.txtRate->text(), "30.00");
    ASSERT_EQ(focus(), f.txtRate);
    enter();
    EXPECT_EQ(f.txtAmount->text(), "315.00");
    ASSERT_EQ(focus(), f.cmdGo);
    enter();

    // Rows are joined to one std::string so that a failure prints the whole row next to the
    // expected one.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10.5|4.5|30|315|0|10.15|gaava|0|0|0|0|0|0|0|0|0|"
              "Mannual");
    // The save writes the pouring twice, and both tables must agree column by column.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollectionsTemp")), rowsOf(db(), QStringLiteral("MilkCollections")));
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 1);
    EXPECT_DOUBLE_EQ(balance(15), 315);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     111);
    // The row is cleared for the next pouring, numbered on.
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblTotalCowLiters->text(), "10.50");
    EXPECT_EQ(f.lblTotalFat->text(), "4.5");
    // Exactly one receipt per save; a second preview would mean it was printed twice.
    ASSERT_EQ(previewed.size(), 1);
    for (const char* shown : {"05/06/2026", "raama", "10.50", "30.00", "315.00"})
        EXPECT_TRUE(previewed.first().contains(QString::fromUtf8(shown))) << shown << "\n"
                                                                          << previewed.first().toStdString();
}

TEST_F(PouringScreenTest, RecalledPouringIsRewrittenUnderItsKeyWithItsEntryMode)
{
    frmCollectionSNF& f = open();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    // The save wrote "Mannual". Planting "Auto" in both tables makes it visible if the rewrite put
    // the default back in place of the recalled mode.
    db().execute(QStringLiteral("UPDATE MilkCollections SET EntryMode = 'Auto'"));
    db().execute(QStringLiteral("UPDATE MilkCollectionsTemp SET EntryMode = 'Auto'"));
    EXPECT_EQ(f.EditingSaved, 0);
    // The box offers "2"; the backspace takes it out and "1" recalls the saved pouring, which
    // EditingSaved then tells.
    enter(QStringLiteral("\b1"));
    EXPECT_EQ(f.EditingSaved, 1);
    EXPECT_EQ(f.txtMemberNo->text(), "15");
    EXPECT_EQ(f.txtLiters->text(), "10.00");
    EXPECT_EQ(f.txtAmount->text(), "300.00");
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter();
    // Litres 12 replace 10.00, and the two Enters after it accept the fat and the rate, which
    // brings the amount to 12 x 30 = 360.
    enter(QStringLiteral("12"));
    enter();
    enter();
    EXPECT_EQ(f.txtAmount->text(), "360.00");
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // SQLite writes a real value with its decimal when it joins it to text, hence "12.0". The
    // number is still 1: the row was rewritten under its key and not added anew.
    EXPECT_EQ(value(QStringLiteral("SELECT Liters || '|' || EntryMode || '|' || CollectionNo FROM MilkCollections"))
                  .toString(),
              "12.0|Auto|1");
    // The balance follows the edit: 300 taken off, 360 put on.
    EXPECT_DOUBLE_EQ(balance(15), 360);
    // The rewrite used up no number, so 2 is offered again.
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
}

TEST_F(PouringScreenTest, NumbersOfferedFollowTheShift)
{
    // Saved straight through PouringStore before the screen opens, so the numbers and the grid
    // must come from the stored shift and not from what the screen remembers.
    for (int no = 1; no <= 12; ++no)
        PouringStore(db(), 1).save(pouring(no, 16, QStringLiteral("saama"), 1, 6.5, 40, Buffalo), {});
    frmCollectionSNF& f = open();
    toNumber();
    // One more than the highest number stored in the shift.
    EXPECT_EQ(f.txtCollectionNo->text(), "13");
    EXPECT_EQ(f.DataGridInwards->rows(), 12);
    EXPECT_EQ(f.DataGridInwards->text(0, 3), "12"); // newest first
    // A number that is not in the shift becomes the next one.
    enter(QStringLiteral("\b\b40"));
    // The two backspaces clear "13". Number 40 does not exist in the shift, so it is not kept,
    // which would leave a gap, but turned back into 13.
    EXPECT_EQ(f.txtCollectionNo->text(), "13");
    EXPECT_EQ(focus(), f.txtMemberNo);
    // Up and Down step the number without a lookup.
    QTest::keyClick(f.txtCollectionNo, Qt::Key_Down);
    // The key is sent to the number box itself although the focus has moved to the member box.
    EXPECT_EQ(f.txtCollectionNo->text(), "14");
    // The evening of the same date starts at 1.
    f.maskDate->setFocus();
    settle();
    toNumber("2");
    EXPECT_EQ(f.txtTime->text(), Evening);
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
    // Grid and number both belong to one shift; the twelve morning rows must be gone, not just the
    // number reset.
    EXPECT_EQ(f.DataGridInwards->rows(), 0);
}

TEST_F(PouringScreenTest, ShiftAndAnimalBoxesTakeOnlyTheirTwoKeys)
{
    frmCollectionSNF& f = open();
    enter();
    // A wrong digit, a letter and the backspace: none of them may put text in the box.
    for (Qt::Key k : {Qt::Key_3, Qt::Key_A, Qt::Key_Backspace})
        key(k);
    EXPECT_EQ(f.txtTime->text(), QString());
    // The one key writes the whole word; Enter is needed just to go on.
    key(Qt::Key_2);
    EXPECT_EQ(f.txtTime->text(), Evening);
    enter();
    enter();
    enter(QStringLiteral("17"));
    ASSERT_EQ(focus(), f.txtAnimal);
    // Member 17 has both animals, so the box is open and empty and the operator must choose.
    EXPECT_TRUE(f.txtAnimal->isEnabled());
    EXPECT_EQ(f.txtAnimal->text(), QString());
    // A key outside the two is dropped, so the Enter that follows meets an empty box.
    key(Qt::Key_3);
    enter();
    EXPECT_EQ(focus(), f.txtAnimal); // no animal, no way on
    key(Qt::Key_2);
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    enter();
    EXPECT_EQ(focus(), f.txtLiters);
}

TEST_F(PouringScreenTest, RefusedSavesTellWhy)
{
    frmCollectionSNF& f = open();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    // A second pouring of the member and animal while repeats are off.
    setting(QStringLiteral("RepeatCollection"), No);
    // pour() gets as far as the button, so the repeat is refused by the save and not by the member
    // box.
    pour(QStringLiteral("15"), QStringLiteral("5"), QStringLiteral("4.5"));
    EXPECT_EQ(shownTexts(), QStringList{DuplicateMessage});
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // After this refusal the row is given up: the boxes are cleared and the focus is back at the
    // number.
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(focus(), f.txtCollectionNo);
    // No rate in the chart: the rate box holds at 0.00.
    enter();
    enter(QStringLiteral("16"));
    enter(QStringLiteral("5"));
    enter(QStringLiteral("7.1"));
    // The buffalo chart has fat 6.5 alone, so 7.1 finds nothing. Enter then reformats the 0 to
    // "0.00" but does not leave the box.
    EXPECT_EQ(f.txtRate->text(), "0");
    enter();
    EXPECT_EQ(f.txtRate->text(), "0.00");
    EXPECT_EQ(focus(), f.txtRate);
    // With no company-year open nothing is written.
    runtime().gCompanyId = 0;
    // A typed rate gets past the box that held at zero, so it is the save that meets the company
    // number 0 set above.
    enter(QStringLiteral("40"));
    enter();
    // The duplicate message from the first half is still in the list, so the last one is read.
    EXPECT_EQ(shownTexts().last(), NoCompanyMessage);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

// Every refused save says why, naming what stops it, and writes no pouring.
TEST_F(PouringScreenTest, RefusedSavesNameWhatStopsThem)
{
    // An empty centre; member 18 is otherwise a plain cow member, so the centre is the one thing
    // that stops his save.
    addMember(18, QStringLiteral("baaLU"), Cow, QString());
    // One refusal per case: what is typed, the single message expected, and the control the focus
    // must return to.
    struct Case {
        const char* name;
        QDate date;
        const char* member;
        const char* litres;
        bool pasted; // by the box's context menu, past its key filter
        const char* fat;
        const char* rate;
        QString message;
        std::function<QWidget*(frmCollectionSNF&)> back;
    };
    const Case cases[] = {
        {"no centre", day, "18", "10", false, "4.5", "30", NoCentreMessage,
         [](frmCollectionSNF& f) -> QWidget* { return f.txtMemberNo; }},
        {"after the year", QDate(2027, 4, 5), "15", "10", false, "4.5", "30",
         QStringLiteral("idnaaMk 2026 to 2027 maQaIla AsaavaI"),
         [](frmCollectionSNF& f) -> QWidget* { return f.maskDate; }},
        {"negative litres", day, "15", "-10", true, "4.5", "30", NoLitersMessage,
         [](frmCollectionSNF& f) -> QWidget* { return f.txtLiters; }},
        {"no amount", day, "15", "10", false, "0", "0", NoAmountMessage,
         [](frmCollectionSNF& f) -> QWidget* { return f.txtCollectionNo; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up from case to case; the count taken here lets the check below see this
        // case's alone.
        const qsizetype shownBefore = shownTexts().size();
        // Must be set before open(), since the date box starts at the program's date and
        // toNumber() accepts it unchanged.
        runtime().gAppDate = c.date;
        frmCollectionSNF& f = open();
        toNumber();
        enter();
        enter(QString::fromLatin1(c.member));
        ASSERT_EQ(focus(), f.txtLiters);
        // A minus sign does not get through the keys of the litres box, so the value comes in by
        // the clipboard to prove that the save itself refuses it.
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.litres));
            // Selected first so that the paste replaces the text in the box and is not put in
            // beside it.
            f.txtLiters->selectAll();
            f.txtLiters->paste();
            enter();
        } else {
            enter(QString::fromLatin1(c.litres));
        }
        enter(QString::fromLatin1(c.fat));
        ASSERT_EQ(focus(), f.txtRate);
        // Typed and not left to the chart, so each case decides its own amount: 10 x 30 passes the
        // amount check, 10 x 0 is what the last case is about.
        enter(QString::fromLatin1(c.rate));
        ASSERT_EQ(focus(), f.cmdGo);
        enter();
        EXPECT_EQ(shownTexts().mid(shownBefore), QStringList{c.message});
        // The control is found through a function because every case has a new screen with new
        // boxes.
        EXPECT_EQ(focus(), c.back(f));
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
        EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 0);
        // A refused save must not have touched the accounts either.
        EXPECT_DOUBLE_EQ(balance(15), 0);
    }
}

// A member number names a member of the open company only.
TEST_F(PouringScreenTest, MemberNumberTakesTheOpenCompanysMember)
{
    // Company 2 gets both numbers; the open company gets 19 alone. So 19 must resolve to the open
    // company's name, and 20 must resolve to nobody.
    for (const auto& [no, name] : {std::pair{19, "dUsarI"}, std::pair{20, "itsarI"}})
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal) "
                                    "VALUES (2, ?, ?, 'gaava', 'gaaya')"),
                     {no, QString::fromLatin1(name)});
    addMember(19, QStringLiteral("gaNaoSa"));
    const struct {
        const char* member;
        const char* name;
    } cases[] = {{"19", "gaNaoSa"}, {"20", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        frmCollectionSNF& f = open();
        toNumber();
        enter();
        enter(QString::fromLatin1(c.member));
        EXPECT_EQ(f.ComboMemberName->currentText(), QString::fromLatin1(c.name));
        // An empty expected name stands for "not a member here", and then the number box must be
        // emptied too.
        EXPECT_EQ(f.txtMemberNo->text(), QString::fromLatin1(*c.name ? c.member : ""));
    }
}

// A recalled pouring's over-rate stays with it: the next pouring, whose fat box is never left (the
// analyser streams its fat), stores none.
TEST_F(PouringScreenTest, RecalledOverRateDoesNotGoWithTheNextPouring)
{
    RunTimeState& rt = runtime();
    // With this scale and automatic fat, Enter in the litres box goes straight to the rate. Both
    // are set before open().
    rt.gWeighScale = QStringLiteral("SEIGNORLAC");
    rt.gAutoFat = Yes;
    const struct {
        const char* name;
        bool deleted; // F10 takes the recalled pouring away; else it is saved again as it stands
        const char* next;
    } cases[] = {{"saved again", false, "2"}, {"deleted", true, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty shift. Otherwise the first case's pouring of member 16
        // would still be there, and the last query would not be sure to read this case's row.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        db().execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
        Pouring recalled = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
        // Saved past the screen with an over-rate of 5, a value that can reach the next pouring
        // only by being left behind in the screen.
        recalled.cowCommission = 5;
        PouringStore(db(), 1).save(recalled, {});
        frmCollectionSNF& f = open();
        toNumber();
        enter(QStringLiteral("\b1"));
        ASSERT_EQ(f.EditingSaved, 1);
        ASSERT_EQ(focus(), f.txtMemberNo);
        if (c.deleted) {
            // Deleting the one pouring of the shift makes 1 the next number again; saving it
            // leaves 2.
            key(Qt::Key_F10);
        } else {
            // Enter through member, litres, rate and button, with nothing typed. The fat box is
            // not on the way, so leaving it cannot be what clears the over-rate.
            enter();
            ASSERT_EQ(focus(), f.txtLiters);
            enter();
            ASSERT_EQ(focus(), f.txtRate);
            enter();
            enter();
            // The recalled pouring itself must keep its 5 when saved again.
            EXPECT_EQ(
                value(QStringLiteral("SELECT CowCommission FROM MilkCollections WHERE CollectionNo = 1")).toDouble(),
                5);
        }
        ASSERT_EQ(focus(), f.txtCollectionNo);
        EXPECT_EQ(f.txtCollectionNo->text(), QString::fromLatin1(c.next));
        enter();
        enter(QStringLiteral("16"));
        enter(QStringLiteral("5"));
        ASSERT_EQ(focus(), f.txtRate);
        // Typed, so that this pouring has an amount and its save goes through.
        enter(QStringLiteral("40"));
        ASSERT_EQ(focus(), f.cmdGo);
        enter();
        // Both columns are read because the recalled pouring was a cow's and this one is a
        // buffalo's: a value carried over must show in neither.
        EXPECT_EQ(value(QStringLiteral("SELECT CowCommission || '|' || BuffCommission FROM MilkCollections WHERE "
                                       "MemberNo = 16"))
                      .toString(),
                  "0.0|0.0");
    }
}

// The fat box takes the focus colour when its reader runs; not when the analyser stream gives a cow's fat.
TEST_F(PouringScreenTest, FatBoxIsColouredOnlyWhenItsReaderRuns)
{
    RunTimeState& rt = runtime();
    const struct {
        const char* name;
        const char* stream;
        const char* scale;
        const char* buffer;
        bool coloured;
    } cases[] = {
        {"typed fat", "NO", "NO", "", true},
        {"stream, nothing received", "LACTOSURE", "ELECTROFW", "", true},
        {"stream gives the cow's fat", "LACTOSURE", "ELECTROFW", "F04.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reader and scale are chosen before the screen is built, so every case opens its own.
        rt.gLactoScanner = QString::fromLatin1(c.stream);
        rt.gWeighScale = QString::fromLatin1(c.scale);
        frmCollectionSNF& f = open();
        // The plain colour before the box is entered; the same value must be back once it is left.
        EXPECT_EQ(backColour(f.txtFat), vbColour(16777215));
        toNumber();
        enter();
        enter(QStringLiteral("15"));
        // Puts the stream's received text in place by hand. It has to be there before Enter in the
        // litres box, as that Enter leads into the fat box.
        f.Text1->setText(QString::fromLatin1(c.buffer));
        enter(QStringLiteral("10"));
        // The focus reaches the fat box in all three cases; the colour is what differs.
        ASSERT_EQ(focus(), f.txtFat);
        EXPECT_EQ(backColour(f.txtFat), vbColour(c.coloured ? kFocusColour : 16777215));
        // Leaving the box must take the colour away again, whichever case gave it.
        f.maskDate->setFocus();
        settle();
        EXPECT_EQ(backColour(f.txtFat), vbColour(16777215));
        screen.reset();
    }
}

// The grid's English headings "CLR" and "SNF" take the system font, the Marathi ones the display font.
TEST_F(PouringScreenTest, GridHeadingsTakeTheFontOfTheirWords)
{
    runtime().gSnfMode = QStringLiteral("YESSNF");
    frmCollectionSNF& f = open();
    const struct {
        const char* column;
        bool marathi;
    } cases[] = {{"CLR", false}, {"SNF", false}, {"MemberName", true}, {"Liters", true}, {"Amount", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Looked up by name, so a change in the column order does not break the test; -1 stands
        // for not found and is caught below.
        int column = -1;
        for (int i = 0; i < f.DataGridInwards->columns(); ++i)
            if (f.DataGridInwards->columnName(i) == QLatin1String(c.column))
                column = i;
        ASSERT_GE(column, 0);
        const QVariant font = f.DataGridInwards->model()->headerData(column, Qt::Horizontal, Qt::FontRole);
        ASSERT_TRUE(font.isValid());
        // QFontInfo names the family Qt really found for the font, where QFont would just repeat
        // the one asked for. The comparison works both ways: an English heading in the Marathi
        // family fails too.
        EXPECT_EQ(QFontInfo(font.value<QFont>()).family() == marathiFontFamily(), c.marathi);
    }
}

// The cells open 18 points bold, the size "Normal" of the size list; a size chosen there reaches every
// column, Marathi and number columns alike, and they stay bold.
TEST_F(PouringScreenTest, GridCellsOpenAtTheListedSizeAndFollowTheSizeList)
{
    // The first case has no size and checks the grid as it opened. The others go up and down the
    // list and end at "Normal", so a size that stuck would show.
    frmCollectionSNF& f = open();
    ASSERT_EQ(f.Combo1->currentText(), QStringLiteral("Normal"));
    const struct {
        const char* size;
        int points;
    } cases[] = {{nullptr, 18}, {"Small", 16}, {"Big", 20}, {"Very Small", 14}, {"Normal", 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        if (c.size)
            f.Combo1->setCurrentText(QString::fromLatin1(c.size));
        settle();
        for (const char* column : {"MemberName", "Liters", "Amount"}) {
            int at = -1;
            for (int i = 0; i < f.DataGridInwards->columns(); ++i)
                if (f.DataGridInwards->columnName(i) == QLatin1String(column))
                    at = i;
            ASSERT_GE(at, 0) << column;
            // Asked per column, because a column can carry a font of its own that a change to the
            // grid's font would not reach.
            const QFont font = f.DataGridInwards->columnFont(at);
            EXPECT_EQ(font.pointSize(), c.points) << column;
            EXPECT_TRUE(font.bold()) << column;
        }
    }
}

// At every size of the list no heading and no shown value is cut: a column narrower than its text at
// the grid's font is widened, and none is made narrower than its set width.
TEST_F(PouringScreenTest, TheShiftGridCutsNoHeadingAndNoValue)
{
    frmCollectionSNF& f = open();
    toNumber();
    // The grid needs a row, otherwise there would be headings to measure but no values.
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    BoundGrid* g = f.DataGridInwards;
    ASSERT_EQ(g->rows(), 1);
    for (const char* size : {"Normal", "Big", "Very Small"}) {
        SCOPED_TRACE(size);
        f.Combo1->setCurrentText(QString::fromLatin1(size));
        settle();
        int shown = 0;
        for (int c = 0; c < g->columns(); ++c) {
            // A hidden column shows no text, so its width says nothing.
            if (g->isColumnHidden(c))
                continue;
            ++shown;
            SCOPED_TRACE(g->columnName(c).toStdString());
            const QString heading = g->model()->headerData(c, Qt::Horizontal).toString();
            const QVariant headingFont = g->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
            // A heading without a font of its own is drawn in the header's font, so it is measured
            // in that.
            const QFont hf = headingFont.isValid() ? headingFont.value<QFont>() : g->horizontalHeader()->font();
            // The width of the text in pixels is the least the column needs. The heading and the
            // cell are measured apart since their fonts differ.
            EXPECT_GE(g->columnWidth(c), QFontMetrics(hf).horizontalAdvance(heading)) << heading.toStdString();
            const QString value = g->text(0, c);
            EXPECT_GE(g->columnWidth(c), QFontMetrics(g->columnFont(c)).horizontalAdvance(value))
                << value.toStdString();
        }
        // Keeps the test from passing with nothing measured, should the columns come out hidden.
        EXPECT_GE(shown, 8);
    }
    const int name = [&] {
        for (int c = 0; c < g->columns(); ++c)
            if (g->columnName(c) == QLatin1String("MemberName"))
                return c;
        return -1;
    }();
    ASSERT_GE(name, 0);
    // Checked after the loop, when "Very Small" is set: the smallest text must not pull a column
    // below its set width.
    EXPECT_GE(g->columnWidth(name), twips(3000)) << "a wide column keeps its set width";
}

TEST_F(PouringScreenTest, DeletesOneOrTheShiftUnlessPaid)
{
    frmCollectionSNF& f = open();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    pour(QStringLiteral("16"), QStringLiteral("5"), QStringLiteral("6.5"));
    // The payment runs from 1 to 10 June and so covers member 16's pouring of 5 June. Member 15
    // stays unpaid.
    addPayment(16, QDate(2026, 6, 1), QDate(2026, 6, 10));
    // F10 in the member box deletes the pouring on the row; member 16 is paid for.
    enter(QStringLiteral("\b2"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F10);
    EXPECT_EQ(shownTexts(), QStringList{PaidDeleteMessage});
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    // The yes is queued before the click because the button asks first. Even so nothing is
    // deleted: one paid pouring holds the whole shift, member 15's included.
    MessageService::queueAnswer(true);
    drive::click(f.Command6);
    EXPECT_EQ(shownTexts().last(), PaidDeleteMessage);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);

    // With the payment gone the same keys must now work, which shows the payment was what stopped
    // them.
    db().execute(QStringLiteral("DELETE FROM MilkPayments"));
    f.txtCollectionNo->setFocus();
    settle();
    enter(QStringLiteral("\b2"));
    key(Qt::Key_F10);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // Pouring 2 was the last, so its number is free again.
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.lblTotalLtr->text(), "10.00");
    // Answered no, the shift stays; answered yes below, it goes.
    MessageService::queueAnswer(false);
    drive::click(f.Command6);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    MessageService::queueAnswer(true);
    drive::click(f.Command6);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
    // The pouring had put 300 on the balance; deleting it must take the same 300 off.
    EXPECT_DOUBLE_EQ(balance(15), 0);
}

TEST_F(PouringScreenTest, FatAndSnfPricingConvertsClrAndTakesTheChartOfTheDate)
{
    runtime().gSnfMode = QStringLiteral("YESSNF");
    setting(QStringLiteral("FatRateType"), FatAndSnfPricing);
    // Written before open(), which shows it as the ticked Check3.
    settings::setValue(QString::fromLatin1(settings::kStartWithClrEntry), true);
    // Two versions of one cell, dated either side of the pouring's day, with different rates: the
    // rate found tells which version was used.
    rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 6, 1), QStringLiteral("gaava"), 3.5, 7.6, 31);
    rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 6, 6), QStringLiteral("gaava"), 3.5, 7.6, 33);
    frmCollectionSNF& f = open();
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_FALSE(f.chkSkipSNF->isChecked());
    // The place of the rate box when the CLR and SNF boxes stand before it.
    // WithoutSnfTheRateAndAmountMoveLeft has the other, 7320.
    EXPECT_EQ(f.txtRate->x(), twips(9015));
    toNumber();
    enter();
    enter(QStringLiteral("15"));
    enter(QStringLiteral("10"));
    enter(QStringLiteral("3.5"));
    ASSERT_EQ(focus(), f.txtCLR);
    enter(QStringLiteral("26"));
    // Worked out from CLR 26 and fat 3.5. It must round to exactly 7.6, because the chart cells
    // above are written for that SNF and another value would find no rate.
    EXPECT_EQ(f.txtSNF->text(), "7.6");
    ASSERT_EQ(focus(), f.txtSNF);
    enter();
    // The version of 1 June applies on 5 June; the one of 6 June does not yet.
    EXPECT_EQ(f.txtRate->text(), "31.00");
    enter();
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT CLR || '|' || SNF || '|' || Rate FROM MilkCollections")).toString(),
              "26.0|7.6|31.0");
}

TEST_F(PouringScreenTest, WithoutSnfTheRateAndAmountMoveLeft)
{
    frmCollectionSNF& f = open();
    EXPECT_TRUE(f.chkSkipSNF->isChecked());
    // isHidden() and not isVisible(): it asks whether the control itself was hidden, whatever its
    // parents are.
    EXPECT_TRUE(f.chkSkipSNF->isHidden());
    EXPECT_TRUE(f.txtCLR->isHidden());
    EXPECT_EQ(f.txtRate->x(), twips(7320));
    EXPECT_EQ(f.txtAmount->x(), twips(8240));
}

TEST_F(PouringScreenTest, GridSortsAndFiltersAsTheButtonsSay)
{
    PouringStore s(db(), 1);
    // Number, member and litres are chosen so that each order differs: by number 12, 5, 8.35; by
    // litres 5, 8.35, 12. The third also shows 8.346 rounded to two places.
    s.save(pouring(1, 15, QStringLiteral("raama"), 12, 4.5, 30), {});
    s.save(pouring(2, 16, QStringLiteral("saama"), 5, 6.5, 40, Buffalo), {});
    s.save(pouring(3, 15, QStringLiteral("raama"), 8.346, 4.5, 30), {});
    frmCollectionSNF& f = open();
    toNumber();
    auto litres = [&] {
        QStringList out;
        for (int r = 0; r < f.DataGridInwards->rows(); ++r)
            out << f.DataGridInwards->text(r, 7);
        return out;
    };
    EXPECT_EQ(litres(), (QStringList{"8.35", "5.00", "12.00"}));
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(f.cmdLtrOrder->text(), QStringLiteral("\u2191"));
    // Sorted as numbers: as text "12.00" would come before "5.00".
    EXPECT_EQ(litres(), (QStringList{"5.00", "8.35", "12.00"}));
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(f.cmdLtrOrder->text(), QStringLiteral("\u2193"));
    EXPECT_EQ(litres(), (QStringList{"12.00", "8.35", "5.00"}));
    // In search mode the member boxes filter the grid as they change, with no Enter.
    f.chkSerachMode->setChecked(true);
    f.txtMemberNo->setText(QStringLiteral("15"));
    EXPECT_EQ(f.DataGridInwards->rows(), 2);
    f.txtMemberNo->clear();
    EXPECT_EQ(f.DataGridInwards->rows(), 3);
    // Begins the name "saama" and leaves that one row, pouring 2, as row 0 for the double-click
    // below.
    f.ComboMemberName->setEditText(QStringLiteral("sa"));
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    // A double-click takes the row's pouring into the number box.
    const QModelIndex row = f.DataGridInwards->model()->index(0, 3);
    // A real double-click makes its row the current one before the signal comes; emitting the
    // signal by hand does not, so it is done here.
    f.DataGridInwards->setCurrentIndex(row);
    emit f.DataGridInwards->doubleClicked(row);
    settle();
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(focus(), f.txtCollectionNo);
}

TEST_F(PouringScreenTest, PrinterSwitchStoresItsStateAndStopsReceipts)
{
    frmCollectionSNF& f = open();
    EXPECT_EQ(f.cmdPrinterOnOff->text(), "ip`MTr sau$");
    drive::click(f.cmdPrinterOnOff);
    EXPECT_EQ(f.cmdPrinterOnOff->text(), "ip`MTr baMd");
    // The switch is stored at the click, not when the screen closes.
    EXPECT_EQ(value(QStringLiteral("SELECT PrintStatus FROM AutoSettings WHERE CompanyId = 1")).toString(), No);
    f.maskDate->setFocus();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    EXPECT_TRUE(previewed.isEmpty());
    // Switching the printer off stops the paper alone; the receipt is still recorded.
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
    drive::click(f.cmdPrinterOnOff);
    EXPECT_EQ(value(QStringLiteral("SELECT PrintStatus FROM AutoSettings WHERE CompanyId = 1")).toString(), Yes);
}

TEST_F(PouringScreenTest, ACollectionOnlyStationShowsTheExchangeAndNoLegends)
{
    // Takes the place of the "SERVER" role from referenceCompany(), before the screen lays itself
    // out.
    runtime().gInstallRole = QStringLiteral("COLLECTION CLIENT");
    frmCollectionSNF& f = open();
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_FALSE(f.lblMemberForm->isVisible());
    EXPECT_FALSE(f.lblF3->isVisible());
    EXPECT_TRUE(f.Label20->isVisible());
}

TEST_F(PouringScreenTest, HandedOverPouringIsReachedByEnter)
{
    PouringStore(db(), 1).save(pouring(4, 16, QStringLiteral("saama"), 5, 6.5, 40, Buffalo), {});
    RunTimeState& rt = runtime();
    // A program date other than the pouring's, so that the date box can be seen to follow the
    // hand-over and not the program.
    rt.gAppDate = QDate(2026, 6, 20);
    HandOver h;
    h.openPouring = PouringToOpen{QDate(2026, 6, 5), Morning, 4};
    frmCollectionSNF& f = open(h);
    EXPECT_EQ(f.maskDate->legacyText(), "05/06/2026");
    toNumber();
    // The handed-over number 4, where the shift by itself would offer 5.
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
    enter();
    EXPECT_EQ(f.EditingSaved, 1);
    EXPECT_EQ(f.txtMemberNo->text(), "16");
    // Opening an old pouring must not move the date the rest of the program works with.
    EXPECT_EQ(rt.gAppDate, QDate(2026, 6, 20));
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(PouringScreenTest, ShortcutsOpenTheMenusScreensBehindTheMenusRights)
{
    RunTimeState& rt = runtime();
    rt.gReducedMenu = QStringLiteral("NO");
    rt.gRightMaster = rt.gRightStockVoucher = rt.gRightUtilities = 1;
    frmCollectionSNF& f = open();
    // Drops what was recorded so far, so the list below holds just what the keys open.
    ScreenRegistry::clearOpened();
    // A modal dialog runs its own event loop and would hold up the key that opened it. The timer
    // lets that loop start and then rejects the dialog from inside it.
    onNextModal([](QWidget* w) { QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); }); });
    for (Qt::Key k :
         {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11, Qt::Key_F12})
        key(k);
    // Waits up to 50 x 10 ms for the screens. Nine keys are pressed and two of them open nothing,
    // which leaves seven.
    for (int i = 0; i < 50 && ScreenRegistry::opened().size() < 7; ++i)
        QTest::qWait(10);
    // F4 needs the "PS" edition, F7 is no key of this screen.
    EXPECT_EQ(ScreenRegistry::opened(),
              (QStringList{"frmMembers", "frmMemberBalance", "frmUchalPayment", "frmDudhSankalanAdhava",
                           "frmKhadyaSale", "frmUchalReceipt", "frmKeyboardTutor"}));
    EXPECT_TRUE(f.isVisible());

    // A right the user lacks keeps the screen shut, with the menu's notice.
    rt.gRightMaster = 0;
    rt.gAdminLoggedIn = QStringLiteral("NO");
    ScreenRegistry::clearOpened();
    key(Qt::Key_F3);
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
    // Exactly one: the nine keys above brought no notice, this refusal brings its own.
    EXPECT_EQ(MessageService::shown().size(), 1);

    // A collection-only station opens nothing.
    rt.gRightMaster = 1;
    // Changed while the screen is open, with the rights restored, so it is the role at the time of
    // the key that counts.
    rt.gInstallRole = QStringLiteral("COLLECTION CLIENT");
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F6, Qt::Key_F11})
        key(k);
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
}

TEST_F(PouringScreenTest, ACollectionOnlyStationCarriesItsDatabaseInTheTransferFile)
{
    runtime().gInstallRole = QStringLiteral("COLLECTION CLIENT");
    QTemporaryDir stick;
    // Answers the folder question in place of a dialog. The picker is static and holds a reference
    // to the local folder object, so it is taken out again at the end.
    frmCollectionSNF::setFolderPicker([&stick] { return stick.path(); });
    frmCollectionSNF& f = open();
    // No export has been made yet, so the import must tell so and change nothing.
    drive::click(f.cmdImportMembers);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("There is no transfer file")));
    drive::click(f.cmdExportCollection);
    EXPECT_TRUE(QFile::exists(QDir(stick.path()).filePath(TransferFile)));
    // A pouring saved after the export is gone once the station takes the file back.
    f.maskDate->setFocus();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    ASSERT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // The file carries the whole database as it was at the export, so taking it back replaces the
    // pourings too; it does not add to them.
    drive::click(f.cmdImportMembers);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    EXPECT_EQ(f.DataGridInwards->rows(), 0);
    // The name list is filled again from the database taken back: the three members of
    // referenceCompany().
    EXPECT_EQ(f.ComboMemberName->count(), 3);
    frmCollectionSNF::setFolderPicker({});
}

// With its SMS box ticked the save sends the member the pouring as the boxes show it; unticked, nothing.
TEST_F(PouringScreenTest, SavedPouringGoesToTheMemberBySmsWhenTheBoxIsTicked)
{
    HttpPeer gateway;
    sms::SmsSettings s;
    s.gatewayUrl = gateway.base();
    s.user = QStringLiteral("society");
    s.greeting = QStringLiteral("Welcome");
    sms::writeSmsSettings(s);
    // Set before open(), which ticks the SMS box from it.
    runtime().gSmsSwitch = QStringLiteral("ON");
    frmCollectionSNF& f = open();
    EXPECT_TRUE(f.Check4->isChecked());
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10.5"), QStringLiteral("4.5"));
    // The message goes from the queue in the background; the count follows the answer.
    ASSERT_TRUE(QTest::qWaitFor([] { return sms::smsQueue().idle(); }, 5000));
    // One save, one request.
    ASSERT_EQ(gateway.requests().size(), 1);
    // The member's ten digits go out with the country code 91 in front.
    EXPECT_EQ(gateway.requests().first().value(QStringLiteral("msisdn")), "919876543210");
    // The figures are the texts of the boxes, "10.50" and "30.00", and not the shorter numbers the
    // table holds.
    EXPECT_EQ(gateway.requests().first().value(QStringLiteral("msg")).toStdString(),
              "Welcome Dt.05/06/2026 Morn.  CM.  Ltr = 10.50 Fat = 4.5 SNF = 0 Rate Rs. = 30.00 Amt. Rs. = 315.00");
    EXPECT_EQ(sms::smsQueue().sentCount(), 1);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);

    f.Check4->setChecked(false);
    pour(QStringLiteral("16"), QStringLiteral("5"), QStringLiteral("6.5"));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    // Still the request of the first pouring: the second was saved without one.
    EXPECT_EQ(gateway.requests().size(), 1);
}

// A gateway that takes the connection and never answers holds no save: each pouring is saved, its
// receipt printed and the next number offered while its message still waits for the answer.
TEST_F(PouringScreenTest, ASilentGatewayHoldsUpNoSave)
{
    HttpPeer gateway;
    gateway.setDefault({200, "late", 600000});
    sms::SmsSettings s;
    s.gatewayUrl = gateway.base();
    s.user = QStringLiteral("society");
    // Long on purpose: a save that waited for the gateway would take 15 seconds, which the clock
    // below cannot miss.
    s.timeoutSeconds = 15;
    sms::writeSmsSettings(s);
    runtime().gSmsSwitch = QStringLiteral("ON");
    frmCollectionSNF& f = open();
    toNumber();
    QElapsedTimer clock;
    clock.start();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    pour(QStringLiteral("16"), QStringLiteral("5"), QStringLiteral("6.5"));
    // Half of one time limit for two saves, so a wait in either of them is caught while a slow
    // machine still has room.
    EXPECT_LT(clock.elapsed(), 7500) << "a save waited for the gateway's time limit";
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    EXPECT_EQ(previewed.size(), 2);
    EXPECT_EQ(f.txtCollectionNo->text(), "3");
    // Both messages are still on their way, which proves the saves did not finish because the
    // gateway had answered.
    EXPECT_EQ(sms::smsQueue().waiting(), 2);
    EXPECT_EQ(sms::smsQueue().sentCount(), 0);
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

// A run's SMS over a gateway that never answers: at the first time-out its question comes up over pouring
// entry, naming the run, with the focus on No. The operator's next Enter, meant for the pouring, answers no,
// so none of the run's messages is dropped, and the pouring entry goes on.
TEST_F(PouringScreenTest, AnEnterOnTheSmsRunsQuestionDropsNothing)
{
    HttpPeer gateway;
    gateway.setDefault({200, "", HttpPeer::kNever});
    sms::SmsSettings s = sms::readSmsSettings();
    s.enabled = QStringLiteral("ON");
    s.gatewayUrl = gateway.base();
    s.user = QStringLiteral("society");
    // Short, so that three messages timing out one after another take about 1.5 seconds, well
    // inside the 10 seconds waited below.
    s.timeoutSeconds = 0.5;
    sms::writeSmsSettings(s);
    for (const qint64 member : {15, 16, 17}) {
        db().execute(QStringLiteral("UPDATE MembersMaster SET Address = ? WHERE MemberNo = ?"),
                     {QStringLiteral("98765432%1").arg(member), member});
        // Inserted directly and not poured on the screen, so no save queues a message of its own
        // and the gateway sees just the run's three.
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, Animal, Liters, Fat, Rate, Amount) "
                                    "VALUES (1, ?, ?, ?, ?, ?, 10, 4.5, 30, 300)"),
                     {day, Morning, member, member, Cow});
    }
    frmCollectionSNF& f = open();
    toNumber();
    ASSERT_EQ(focus(), f.txtCollectionNo);

    // The run's question in the program's own box, every other notice only noted.
    QStringList titles, notices;
    QList<bool> onNo;
    MessageService::setBatchMode(false);
    // The handler holds references to the local lists, so it is removed as soon as the queue is
    // idle.
    MessageService::setBoxHandler(
        [&](MessageService::Kind kind, const MessageText& m, const QString& title, QWidget* parent) -> int {
            // The run's question is the one kind let through to a real box; other notices are
            // written down and answered with 0.
            if (kind != MessageService::Kind::PlainAskNo) {
                notices << m.text();
                return 0;
            }
            titles << title;
            // Has to be arranged before showMessage(), which does not return until its box is
            // closed.
            onNextModal([&](QWidget* w) {
                auto* box = qobject_cast<frmMessages*>(w);
                onNo << (box && QApplication::focusWidget() == box->cmdCancelNo);
                // Enter goes to whatever has the focus, just as the operator's would; it is not
                // aimed at the No button, whose focus is recorded above.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
            });
            // The box's own answer is handed back, so the run acts on what that Enter really
            // meant.
            return frmMessages::showMessage(kind, m, title, parent);
        });
    QStringList lines;
    sms::SendBulkCollectionSms(
        db(), 1, {dates::dateText(day), QStringLiteral("M")}, [&](const QString& l) { lines << l; },
        sms::boxesOf(nullptr));
    ASSERT_TRUE(QTest::qWaitFor([] { return sms::smsQueue().idle(); }, 10000));
    MessageService::setBoxHandler({});

    // A single title: all three messages time out, yet the question comes once for the run.
    EXPECT_EQ(titles, QStringList{"Send SMS: " + dates::dateText(day) + ", M"});
    EXPECT_EQ(onNo, QList<bool>{true});
    // Three requests show that the answer no kept the two remaining messages in the queue.
    EXPECT_EQ(gateway.requests().size(), 3) << "every message of the run was sent";
    EXPECT_EQ(lines.last(), "0 SMS processed  & 3 failed");
    EXPECT_EQ(notices, QStringList{"0 SMS processed  & 3 failed"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(focus(), f.txtCollectionNo) << "the pouring entry goes on where it was";
}

// A gateway that does not answer leaves the saved pouring and the receipt as they are.
TEST_F(PouringScreenTest, AFailingGatewayLeavesTheSaveAlone)
{
    sms::SmsSettings s;
    // An address where nothing listens, so the connection itself fails, unlike the silent gateway
    // above that accepts it.
    s.gatewayUrl = HttpPeer::closedPortBase();
    s.user = QStringLiteral("society");
    sms::writeSmsSettings(s);
    runtime().gSmsSwitch = QStringLiteral("ON");
    frmCollectionSNF& f = open();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(previewed.size(), 1);
    EXPECT_EQ(sms::smsQueue().sentCount(), 0);
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    // The failure is not put in front of the operator during entry.
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

// After saves the grid and the panel read as a fresh reading of the shift shows them, in the grid's order,
// and an edit or a delete leaves them so too.
TEST_F(PouringScreenTest, SavedPouringsShowAsTheShiftReadAgainShowsThem)
{
    // Every fat poured below needs a chart rate: at rate 0 the rate box does not let go and pour()
    // would stop there.
    for (const auto& [fat, rate] : {std::pair{3.8, 28.0}, {4.1, 29.0}, {5.2, 33.0}})
        rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), fat, 0, rate);
    for (const auto& [fat, rate] : {std::pair{6.0, 38.0}, {7.2, 44.0}})
        rates::WriteChartCell(db(), rates::kBuffaloChart, QDate(2026, 4, 1), QStringLiteral("gaava"), fat, 0, rate);
    struct Pour {
        const char* member;
        const char* animalKey; // for the member of both animals
        const char* liters;
        const char* fat;
    };
    const struct {
        const char* name;
        // A pointer to member, because the table is written before the screen is opened. Null
        // leaves the grid newest first.
        QPushButton* frmCollectionSNF::*sortButton; // clicked before the pourings
        QList<Pour> pours;
    } phases[] = {
        {"newest first",
         nullptr,
         {{"15", nullptr, "10", "4.5"},
          {"16", nullptr, "5", "6.5"},
          {"17", "1", "7.25", "3.8"},
          {"17", "2", "3.5", "7.2"},
          {"15", nullptr, "10", "5.2"},
          {"16", nullptr, "0.35", "6.0"}}},
        // Equal litres, the largest and the smallest.
        {"litres upwards",
         &frmCollectionSNF::cmdLtrOrder,
         {{"16", nullptr, "5", "6.5"}, {"15", nullptr, "12.5", "4.1"}, {"17", "1", "0.35", "4.5"}}},
        {"litres downwards",
         &frmCollectionSNF::cmdLtrOrder,
         {{"16", nullptr, "7.25", "6.5"}, {"15", nullptr, "10", "3.8"}}},
    };
    // One screen for all phases, so the phases build on each other: the second click on the same
    // button is what turns the order downwards.
    frmCollectionSNF& f = open();
    toNumber();
    // Runs on over the phases, 6, then 9, then 11, as the shift is never emptied in between.
    int saved = 0;
    for (const auto& phase : phases) {
        if (phase.sortButton) {
            drive::click(f.*phase.sortButton);
            // The click went to the sort button, and pour() starts from the number box.
            f.txtCollectionNo->setFocus();
            settle();
        }
        for (const Pour& p : phase.pours) {
            if (p.animalKey)
                pourAnimal(QString::fromLatin1(p.member), p.animalKey, QString::fromLatin1(p.liters),
                           QString::fromLatin1(p.fat));
            else
                pour(QString::fromLatin1(p.member), QString::fromLatin1(p.liters), QString::fromLatin1(p.fat));
            // Also catches a pour() that gave up half-way, since its ASSERT would not stop this
            // loop.
            ASSERT_EQ(count(QStringLiteral("MilkCollections")), ++saved) << phase.name;
        }
        // Taken before the shift is read again: this is the state the saves left on the screen,
        // which the fresh reading must match.
        const QStringList cells = gridCells();
        const QStringList panel = litresPanel() + averagesPanel();
        EXPECT_EQ(cells.size(), saved) << phase.name;
        reopenShift();
        EXPECT_EQ(cells, gridCells()) << phase.name;
        EXPECT_EQ(panel, litresPanel() + averagesPanel()) << phase.name;
    }

    // An edit: pouring 2 gets six litres.
    enter(QStringLiteral("\b\b2"));
    ASSERT_EQ(f.EditingSaved, 1);
    // Through the member, then 6 litres, then fat, rate and button accepted as they stand.
    enter();
    enter(QStringLiteral("6"));
    enter();
    enter();
    enter();
    // Makes sure the edit was really saved; otherwise the comparison below would hold for an
    // unchanged shift.
    ASSERT_EQ(value(QStringLiteral("SELECT Liters FROM MilkCollections WHERE CollectionNo = 2")).toDouble(), 6);
    QStringList cells = gridCells();
    QStringList panel = litresPanel() + averagesPanel();
    reopenShift();
    EXPECT_EQ(cells, gridCells()) << "edit";
    EXPECT_EQ(panel, litresPanel() + averagesPanel()) << "edit";

    // A delete of pouring 5 (ten litres at fat 5.2) moves the litres; the averages stay as they were.
    const QStringList averages = averagesPanel();
    enter(QStringLiteral("\b\b5"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F10);
    ASSERT_EQ(count(QStringLiteral("MilkCollections")), saved - 1);
    cells = gridCells();
    // Just the litres are kept for the comparison after the reading: the averages did not move
    // with the delete, so a fresh reading may show others.
    const QStringList litres = litresPanel();
    EXPECT_EQ(averagesPanel(), averages);
    reopenShift();
    EXPECT_EQ(cells, gridCells()) << "delete";
    EXPECT_EQ(litres, litresPanel()) << "delete";
}

// A pouring empties the entry row's per-can lines once, with its save; a recalled pouring's lines still go
// when another number is typed.
TEST_F(PouringScreenTest, EntryLinesAreEmptiedOnceAPouringAndARecalledPouringsLinesGo)
{
    // Gives pouring 1 a can line of its own, stored before the screen opens, so that the recall
    // further down has something to bring back.
    LotLines(db(), 1).save({day, Morning, 1, 15, QStringLiteral("raama"), Cow, QString(), QStringLiteral("gaava")},
                           {1, QString(), 10, 4.5, 0, 0});
    ASSERT_EQ(PouringStore(db(), 1).save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), {}), SaveOutcome::Saved);
    ASSERT_EQ(count(QStringLiteral("MilkCollectionsDetails")), 1);
    frmCollectionSNF& f = open();
    toNumber();
    ASSERT_EQ(f.txtCollectionNo->text(), "2");
    // One pouring before the counting starts, so that deletes belonging to opening the screen and
    // the shift are not counted.
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    const int emptied = statementsRun(db(), "DELETE FROM MilkCollectionsDetailsTemp", [&] {
        for (const char* litres : {"5", "6", "7"})
            pour(QStringLiteral("16"), QString::fromLatin1(litres), QStringLiteral("6.5"));
    });
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 5);
    // An exact count: fewer would leave lines for the next pouring, more would be needless
    // statements in every save.
    EXPECT_EQ(emptied, 3) << "three pourings";

    // Pouring 1 recalled brings its can; a number not saved drops it.
    enter(QStringLiteral("\b1"));
    ASSERT_EQ(f.EditingSaved, 1);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 1);
    // Back to the number box: leaving the member box sends the focus on to the litres first.
    for (int i = 0; i < 2 && focus() != f.txtCollectionNo; ++i) {
        // Tried at most twice, because the first move may be answered by the member box sending
        // the focus to the litres.
        f.txtCollectionNo->setFocus();
        settle();
    }
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter(QStringLiteral("\b9"));
    // Number 9 is not in the shift, so the recall ends, and the can line that came with it must
    // not go into a new pouring.
    EXPECT_EQ(f.EditingSaved, 0);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
}

// The box handlers of a pouring share one read of the settings; a setting changed between pourings is still
// seen by the next.
TEST_F(PouringScreenTest, SettingsAreReadAtMostOnceAPouring)
{
    open();
    toNumber();
    pour(QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4.5"));
    // Counts the statements that read the settings while three pourings are typed, whichever box
    // causes them.
    const int reads = statementsRun(db(), "SELECT RepeatCollection", [&] {
        for (const char* litres : {"5", "6", "7"})
            pour(QStringLiteral("16"), QString::fromLatin1(litres), QStringLiteral("6.5"));
    });
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 4);
    // An upper bound, one read a pouring; fewer is fine as long as the change below is noticed.
    EXPECT_LE(reads, 3) << "three pourings";
    setting(QStringLiteral("RepeatCollection"), No);
    pour(QStringLiteral("16"), QStringLiteral("8"), QStringLiteral("6.5"));
    // The refusal proves that the settings are not kept for good: the switch written after the
    // fourth pouring stops the fifth.
    EXPECT_EQ(shownTexts(), QStringList{DuplicateMessage});
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 4);
}

// The fat box's settings written while the screen is open count from the next pouring on: the member's fat of
// the day before is offered once "ShowPreviousFat" is switched on, and no more once it is switched off again.
TEST_F(PouringScreenTest, TheFatBoxFollowsItsSettingWrittenWhileTheScreenIsOpen)
{
    setting(QStringLiteral("ShowPreviousFat"), No);
    setting(QStringLiteral("AutoFat"), No);
    // Member 15 is poured four times in one shift below, which needs repeats allowed.
    setting(QStringLiteral("RepeatCollection"), Yes);
    // Fat 4.7 is poured on the day before and on no other, so seeing it in the box can only mean
    // it was offered from there.
    Pouring before = pouring(1, 15, QStringLiteral("raama"), 10, 4.7, 30);
    before.date = day.addDays(-1);
    ASSERT_EQ(PouringStore(db(), 1).save(before, {}), SaveOutcome::Saved);
    open();
    toNumber();
    // One pouring of the member, its fat box checked on the way.
    auto pourOffered = [&](bool offered, const char* when) {
        ASSERT_EQ(focus(), screen->txtCollectionNo);
        enter();
        enter(QStringLiteral("15"));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(QStringLiteral("10"));
        ASSERT_EQ(focus(), screen->txtFat);
        // Compared with the flag and not just checked for true, so the same line also proves that
        // nothing is offered while switched off.
        EXPECT_EQ(screen->txtFat->text() == QLatin1String("4.7"), offered) << when;
        // An offered 4.7 must be typed over whole; the chart has a rate for 4.5 and none for 4.7.
        screen->txtFat->selectAll();
        enter(QStringLiteral("4.5"));
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
    };
    pourOffered(false, "switched off");
    setting(QStringLiteral("ShowPreviousFat"), Yes);
    pourOffered(true, "switched on");
    // By now the same day has pourings at 4.5, and the fat offered must still be that of the day
    // before.
    pourOffered(true, "still on");
    setting(QStringLiteral("ShowPreviousFat"), No);
    pourOffered(false, "switched off again");
    // Counted for the one date, which leaves out the pouring of the day before.
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate = ?"), {day}), 4);
}

} // namespace
} // namespace kovrel::test
