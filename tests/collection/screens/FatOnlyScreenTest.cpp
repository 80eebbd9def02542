/*
 * Works the fat-only collection screen from the keyboard and checks each step in the boxes, the
 * focus, the messages shown and the database. The fixture opens the screen on a prepared company
 * and collects every previewed report as plain text. A pouring runs from the entry row through
 * pricing by the fat chart into MilkCollections, its working copy MilkCollectionsTemp and the
 * member's balance, and the tests follow it there. Run-time state, settings and stored pourings
 * that a screen should start from are put in place before open(). Tests with a table of cases
 * close the screen after each one, so the next case starts from a new screen.
 */
#include "PouringCompanies.h"
#include "collection/FatCharts.h"

#include "collection/screens/PouringDevices.h"
#include "collection/screens/frmMilkCollections.h"
#include "core/Installation.h"
#include "core/YearNotice.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/reporting/ReportOutput.h"
#include "support/Drive.h"
#include "support/Modal.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace collection;

// The fat-only screen as the operator works it: every value typed, Enter between boxes.
class FatOnlyScreenTest : public PouringCompanies {
protected:
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        fatOnlyCompany();
        // Previews end up as text in the list, so a test can count the printouts and search their
        // contents.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it has to be removed before the fixture is
        // destroyed.
        ReportOutput::setPreviewHook({});
        screen.reset();
        CollectionScreenTest::TearDown();
    }
    // The menu entry is only checked for the screen's name; the screen itself is then built
    // directly. The menu conditions come from the run-time state at this moment, so a test must
    // set its version and rights before calling this.
    frmMilkCollections& open()
    {
        // The milk-transactions list offers the screen after the first pouring screen.
        const MenuAction a = MenuModel(MenuConditions::fromRunTime())
                                 .action(MenuList::MilkTransactions, QStringLiteral("dUQa saMklana"));
        EXPECT_EQ(a.screen, "frmMilkCollections");
        screen = std::make_unique<frmMilkCollections>();
        showScreen(*screen);
        focus();
        return *screen;
    }
    // Tells the base fixture which screen is open; null before open() and after the screen is
    // reset.
    QWidget* keyScreen() const override { return screen.get(); }
    // Date as it stands, the morning, the number offered, the member, his litres; the focus is then in the fat.
    void toFat(const char* member = "15", const char* litres = "10")
    {
        enter();
        enter(QStringLiteral("1"));
        enter();
        enter(QString::fromLatin1(member));
        // An ASSERT ends this helper and not the test that called it, so after a failure here the
        // caller still runs on and may report further mismatches.
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(QString::fromLatin1(litres));
        ASSERT_EQ(focus(), screen->txtFat);
    }
    std::unique_ptr<frmMilkCollections> screen;
    QStringList previewed;
};

TEST_F(FatOnlyScreenTest, APouringIsPricedByFatSavedReceiptedAndTotalled)
{
    frmMilkCollections& f = open();
    EXPECT_EQ(f.maskDate->legacyText(), "05/06/2026");
    EXPECT_FALSE(f.txtCollectionNo->isEnabled());
    toFat();
    EXPECT_EQ(f.ComboMemberName->currentText(), "raama");
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    EXPECT_EQ(f.txtLiters->text(), "10.000");
    // Leaving the fat box looks up the chart: 4.5 gives 20.00 for cow milk, and 10 litres at 20.00
    // make 200.00.
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "20.00");
    EXPECT_EQ(f.txtAmount->text(), "200.00");
    ASSERT_EQ(focus(), f.txtRate);
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    enter();

    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10|4.5|20|200|0|10.15|<null>|<null>|<null>|0|0|0|0|0|0|0|<null>");
    // The working copy must match the permanent table row for row, because the shift grid and the
    // totals have to agree with what was saved.
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollectionsTemp")), tableRows(QStringLiteral("MilkCollections")));
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
    EXPECT_DOUBLE_EQ(balance(15), 200);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     110);
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblTotalCowLiters->text(), "10.000");
    EXPECT_EQ(f.lblAvgCowFat->text(), "4.5");
    EXPECT_EQ(previewed.size(), 1);

    // Opened by its number and changed: the balance moves by the difference.
    enter(QStringLiteral("\b1"));
    EXPECT_TRUE(f.mEditMode);
    EXPECT_EQ(f.txtLiters->text(), "10.000");
    EXPECT_EQ(f.txtFat->text(), "4.5");
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter();
    ASSERT_EQ(focus(), f.txtLiters);
    // The rate of 20.00 is kept, so 12 litres make 240.00 as soon as the litres box is left.
    enter(QStringLiteral("12"));
    EXPECT_EQ(f.txtAmount->text(), "240.00");
    // These three pass the fat and the rate unchanged and then press the save button.
    enter();
    enter();
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT Liters || '|' || Amount FROM MilkCollections")).toString(), "12.0|240.0");
    // The old 200 is taken back before the new 240 is added. Adding the whole new amount would
    // leave 440.
    EXPECT_DOUBLE_EQ(balance(15), 240);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

struct FatCase {
    const char* name;
    const char* typed;
    bool accepted;
    const char* shown;
};

// The upper bound is inclusive: 30 passes and 30.1 does not. A refused fat is put back to 0.0 and
// its box keeps the focus, so the operator cannot go on to the rate without a usable fat.
TEST_F(FatOnlyScreenTest, AFatAboveThirtyOrZeroIsRefusedAndTheFocusStays)
{
    const FatCase cases[] = {
        {"thirty", "30", true, "30.0"},
        {"above thirty", "30.1", false, "0.0"},
        {"zero", "0", false, "0.0"},
    };
    for (const FatCase& c : cases) {
        SCOPED_TRACE(c.name);
        runtime().gAutoFat = No;
        frmMilkCollections& f = open();
        toFat();
        enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtFat->text(), QString::fromLatin1(c.shown));
        // Both sides are truth values: the focus is still in the fat box exactly when the value
        // was refused.
        EXPECT_EQ(focus() == f.txtFat, !c.accepted);
        screen.reset();
    }
}

struct RateCase {
    const char* name;
    double cap; // the installation's cap; 0 leaves the default
    const char* fat;
    const char* typed; // empty: the chart's rate is kept
    const char* rate;
    const char* amount;
    bool stays;
};

// The cap holds a typed rate only; a chart's rate above it stands, and the amount follows every change.
TEST_F(FatOnlyScreenTest, ATypedRateIsCappedButTheChartsRateStands)
{
    // Each case pours 10 litres. A typed 60 passes under the default cap and makes 600.00, while
    // 61 is put to 0.00 and holds the focus. Fat 5 brings 62.50 from the chart, which is above
    // that cap and still stands, making 625.00. With the cap raised to 70 the typed 61 passes as
    // well.
    const RateCase cases[] = {
        {"typed 60", 0, "4.5", "60", "60.00", "600.00", false},
        {"typed 61", 0, "4.5", "61", "0.00", "0.00", true},
        {"chart 62.5", 0, "5", "", "62.50", "625.00", false},
        {"typed 61 under a cap of 70", 70, "4.5", "61", "61.00", "610.00", false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing in the loop puts the cap back, so the case that raises it stands last; a case
        // after it that relies on the default would meet 70.
        if (c.cap > 0)
            settings::setValue(QStringLiteral("FatOnly/MaxRate"), c.cap);
        frmMilkCollections& f = open();
        toFat();
        enter(QString::fromLatin1(c.fat));
        ASSERT_EQ(focus(), f.txtRate);
        // Typing replaces the rate the chart has filled in; with nothing typed, Enter leaves that
        // rate as it is.
        if (*c.typed)
            drive::typeInto(f.txtRate, QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(f.txtRate->text(), QString::fromLatin1(c.rate));
        EXPECT_EQ(f.txtAmount->text(), QString::fromLatin1(c.amount));
        EXPECT_EQ(focus() == f.txtRate, c.stays);
        screen.reset();
    }
}

// Member 16 pours buffalo milk, so the same 4.5 that gives a cow pouring 20.00 is priced from the
// buffalo rates at 30.00. The lack of chart rows for his centre must not stop the entry.
TEST_F(FatOnlyScreenTest, AMemberOfACentreWithoutChartRowsIsStillPriced)
{
    frmMilkCollections& f = open();
    toFat("16");
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "30.00");
}

TEST_F(FatOnlyScreenTest, WithoutAChartTheEntryIsClearedAndSaid)
{
    // Emptying FatDates alone is enough to leave no chart for the date. The fat then cannot be
    // priced, so the entry row is cleared and the focus goes back to the number, ready for another
    // entry.
    db().execute(QStringLiteral("DELETE FROM FatDates"));
    frmMilkCollections& f = open();
    toFat();
    enter(QStringLiteral("4.5"));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Fat rate chart not found")));
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(f.txtLiters->text(), QString());
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

TEST_F(FatOnlyScreenTest, ZeroLitresAreRefusedAndTheFocusStays)
{
    frmMilkCollections& f = open();
    // The steps are written out because toFat() expects the litres to be accepted and the focus to
    // reach the fat box, which must not happen here.
    enter();
    enter(QStringLiteral("1"));
    enter();
    enter(QStringLiteral("15"));
    enter(QStringLiteral("0"));
    EXPECT_EQ(f.txtLiters->text(), "0.000");
    EXPECT_EQ(focus(), f.txtLiters);
    // The amount is shown as zero too, so no figure is left standing beside the refused litres.
    EXPECT_EQ(f.txtAmount->text(), "0.00");
}

TEST_F(FatOnlyScreenTest, AMemberPouringBothAnimalsChoosesOne)
{
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    // Member 15 goes straight on to the litres, but this member has no single animal to fill in,
    // so the focus stops at the animal box until one is chosen.
    enter(QStringLiteral("17"));
    ASSERT_EQ(focus(), f.txtAnimal);
    // The key 2 stands for buffalo, and leaving the box goes on to the litres.
    enter(QStringLiteral("2"));
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    EXPECT_EQ(focus(), f.txtLiters);
}

struct DeleteCase {
    const char* name;
    // Used as a table name in the INSERT below, so both tables must have the same four columns.
    const char* paidTable; // empty: nothing paid
    bool deleted;
};

// F10 takes the shown pouring away unless its member's payment or bill covers the date.
TEST_F(FatOnlyScreenTest, F10DeletesThePouringUnlessItIsPaid)
{
    const DeleteCase cases[] = {
        {"paid by the old payment", "MilkPayments", false},
        {"paid by a milk bill", "DudhBillTable", false},
        {"not paid", "", true},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused deletion leaves its pouring and its payment behind, so every case starts by
        // emptying these tables and setting the balances to zero.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        db().execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
        db().execute(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 0"));
        db().execute(QStringLiteral("DELETE FROM MilkPayments"));
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        Pouring p = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 20);
        // Saved through the store and not by a plain INSERT, so that the pouring is booked as the
        // screen would book it and its deletion has something to reverse.
        ASSERT_EQ(PouringStore(db(), 1).saveFatOnly(p, readPouringSettings(db(), 1)), SaveOutcome::Saved);
        // The paid period runs from 1 to 10 June 2026 and so covers the pouring's date of 5 June.
        if (*c.paidTable)
            db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, MemberNo, FromDate, ToDate) VALUES (1, 15, ?, ?)")
                             .arg(QString::fromLatin1(c.paidTable)),
                         {QDate(2026, 6, 1), QDate(2026, 6, 10)});
        // The shown texts pile up over the cases; only those after this mark belong to the present
        // one.
        const qsizetype before = shownTexts().size();
        frmMilkCollections& f = open();
        enter();
        enter(QStringLiteral("1"));
        // With number 1 stored the box offers 2, so the backspace clears it before 1 is typed and
        // the stored pouring is opened for F10.
        enter(QStringLiteral("\b1"));
        ASSERT_EQ(focus(), f.txtMemberNo);
        key(Qt::Key_F10);
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), c.deleted ? 0 : 1);
        EXPECT_EQ(shownTexts().mid(before).contains(PaidDeleteMessage), !c.deleted);
        if (c.deleted) {
            // With its only pouring gone the shift starts numbering at 1 again, and the member's
            // balance is back at 0.
            EXPECT_EQ(f.txtCollectionNo->text(), "1");
            EXPECT_DOUBLE_EQ(balance(15), 0);
        }
        screen.reset();
    }
}

// F7 lists the member's pourings with running numbers and totals, prints his statement, and gives the shift back.
TEST_F(FatOnlyScreenTest, F7ShowsTheMembersRangeAndItsStatement)
{
    // Writes the rows directly, so amounts and numbers can be chosen freely and neither the
    // balance nor the working copy is touched. The rate is fixed at 20, so each amount passed in
    // is the litres times 20.
    auto pourAt = [this](const QDate& d, const QString& shift, int no, double liters, double fat, double amount) {
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) VALUES "
                                    "(1, ?, ?, ?, 15, 'raama', 'gaaya', ?, ?, 20, ?)"),
                     {d, shift, no, liters, fat, amount});
    };
    // The evening pouring goes in first, so the expected order of mornings before evening cannot
    // come from the order of insertion.
    pourAt(QDate(2026, 6, 1), Evening, 4, 60, 4.0, 1200);
    pourAt(QDate(2026, 6, 1), Morning, 3, 10, 4.0, 200);
    pourAt(QDate(2026, 6, 1), Morning, 7, 30, 6.0, 600);
    // Lies outside the range asked for below; it is the one pouring in the shift grid.
    pourAt(day, Morning, 2, 5, 5.0, 100);
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    ASSERT_EQ(f.DataGridInwards->rows(), 1);
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F7);
    ASSERT_TRUE(f.FrameMilkCollection->isVisible());
    ASSERT_EQ(focus(), f.MaskFromDate);
    // From and to are both 1 June, which shows that the range includes both its ends and leaves
    // out the pouring of 5 June.
    enter(QStringLiteral("01062026"));
    enter(QStringLiteral("01062026"));
    enter(QStringLiteral("15"));
    EXPECT_EQ(f.cmbAccountName->currentText(), "raama");
    drive::click(f.cmdGoOn);
    settle();
    ASSERT_EQ(f.DataGridMilk->rows(), 3);
    EXPECT_EQ(f.DataGridMilk->text(0, 0), "1");
    // Column 8 holds the collection number, while column 0 merely counts the lines. Expected are 3
    // and 7 from the morning and then 4 from the evening.
    EXPECT_EQ(f.DataGridMilk->value(0, 8).toInt(), 3);
    EXPECT_EQ(f.DataGridMilk->value(1, 8).toInt(), 7);
    EXPECT_EQ(f.DataGridMilk->value(2, 8).toInt(), 4);
    EXPECT_EQ(f.lblCowLitM->text(), "40.000");
    // The average is weighted by litres: (10 x 4.0 + 30 x 6.0) / 40 = 5.5, where a plain mean of
    // the two fats would be 5.0.
    EXPECT_EQ(f.lblCowAvgFatM->text(), "5.5");
    EXPECT_EQ(f.lblCowAvgFatE->text(), "4.0");
    // Over the whole day this is (40 + 180 + 240) / 100 = 4.6, which is not the mean of the two
    // shift averages.
    EXPECT_EQ(f.lblCowTotalAvgFat->text(), "4.6");
    // The money total, 200 + 600 + 1200, shown with three decimals like the litres.
    EXPECT_EQ(f.lblCowTotal->text(), "2000.000");
    EXPECT_EQ(f.lblBuffTotalLiters->text(), "0.000");
    // The working copy still holds the shift.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 1);

    // With repeats allowed the second morning pouring gets a line of its own, beside no evening.
    setting(QStringLiteral("RepeatCollection"), Yes);
    drive::click(f.Command1);
    settle();
    QStringList lines;
    // Read in the order the rows were written, which has to be the order of the printed lines.
    QSqlQuery q = db().exec(QStringLiteral("SELECT LitersM || '|' || AmountM || '|' || LitersE || '|' || AmountE FROM "
                                           "MilkCollectionsME ORDER BY rowid"));
    while (q.next())
        lines << q.value(0).toString();
    // The first morning pouring shares its line with the evening one; the second has zeros on the
    // evening side, so the evening's 1200 is counted once.
    EXPECT_EQ(lines.join(u' ').toStdString(), "10.0|200.0|60.0|1200.0 30.0|600.0|0.0|0.0");
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed.first().contains(QStringLiteral("1200.00"))) << previewed.first().toStdString();

    // Escape closes the range view only. The screen stays open with its shift grid intact, and the
    // view's totals go back to zero so that they do not greet the next member.
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.FrameMilkCollection->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblCowLitM->text(), "0.000");
}

// The previous edition's member statement from the view carries no balance line and says an empty period
// in its own words.
// On both editions no caption of the entry row and no heading of the shift grid is cut at the display font, and
// each box stands under its caption.
TEST_F(FatOnlyScreenTest, NoCaptionOrHeadingIsCut)
{
    for (const char* version : {"Ver 4.5", "Ver 2.0"}) {
        SCOPED_TRACE(version);
        // Set before open(), so that each version's own layout is the one measured.
        runtime().gVersionText = QString::fromLatin1(version);
        frmMilkCollections& f = open();
        for (const QLabel* l : f.findChildren<QLabel*>()) {
            // A label that wraps may rightly be narrower than its hint, and hidden or empty ones
            // have no text to cut.
            if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
        }
        for (QWidget* box : std::initializer_list<QWidget*>{f.txtCollectionNo, f.txtMemberNo, f.ComboMemberName})
            EXPECT_GE(box->width(), twips(900));
        const QHeaderView* h = f.DataGridInwards->horizontalHeader();
        ASSERT_EQ(h->count(), 8);
        // The section's size hint takes in the heading's text, so a column at least that wide
        // shows it whole.
        for (int c = 0; c < h->count(); ++c)
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
        screen.reset();
    }
}

TEST_F(FatOnlyScreenTest, PreviousEditionStatementHasNoBalance)
{
    // One morning pouring on 1 June; the second case asks for 2 June and so finds nothing.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) VALUES "
                                "(1, '2026-06-01', ?, 3, 15, 'raama', 'gaaya', 10, 4, 20, 200)"),
                 {Morning});
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F7);
    ASSERT_EQ(focus(), f.MaskFromDate);
    struct Case {
        const char* from;
        // Null when the period has pourings and nothing should be said.
        const char* told;
    } cases[] = {{"01062026", nullptr}, {"02062026", "No Records"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        previewed.clear();
        const qsizetype before = shownTexts().size();
        // The click at the end of the previous case leaves the focus elsewhere, so it is put back
        // to where the typing has to start.
        f.MaskFromDate->setFocus();
        enter(QString::fromLatin1(c.from));
        enter(QString::fromLatin1(c.from));
        enter(QStringLiteral("15"));
        drive::click(f.Command1);
        settle();
        if (!c.told) {
            EXPECT_EQ(count(QStringLiteral("MilkCollectionsME")), 1);
        }
        // Stays empty in both cases, so this statement must not be built by way of
        // ReportDataTable.
        EXPECT_EQ(count(QStringLiteral("ReportDataTable")), 0);
        // The whole list is compared, so an extra message fails the test as surely as a missing
        // one.
        EXPECT_EQ(shownTexts().mid(before), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
        // A page is previewed even for the empty period, and it must not mention a balance either.
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_FALSE(previewed.first().contains(QStringLiteral("Balance"))) << previewed.first().toStdString();
    }
}

struct DateCase {
    const char* typed;
    bool accepted;
};

// The date is left only with a real date whose month position holds at most 12.
TEST_F(FatOnlyScreenTest, TheDateBoxTakesOnlyARealDate)
{
    // Typed as day, month, year: 31022024 is a day February does not have, and 06152024 puts 15 in
    // the month position although it would be a real date read month first.
    const DateCase cases[] = {{"15062024", true}, {"31022024", false}, {"06152024", false}, {"", false}};
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.typed);
        frmMilkCollections& f = open();
        ASSERT_EQ(focus(), f.maskDate);
        // The box opens with a date already in it, so typing nothing would test that date; it has
        // to be emptied.
        if (!*c.typed)
            f.maskDate->clearDate();
        else
            drive::typeInto(f.maskDate, QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(focus() == f.txtTime, c.accepted);
        EXPECT_EQ(focus() == f.maskDate, !c.accepted);
        screen.reset();
    }
}

// The shift loads its pourings newest first, numbered 0 never, and offers the number after the largest.
TEST_F(FatOnlyScreenTest, TheShiftKeyLoadsTheShiftAndOffersTheNextNumber)
{
    PouringStore ps(db(), 1);
    const PouringSettings s = readPouringSettings(db(), 1);
    // Saved out of order, with the litres equal to the number: the grid must sort by itself, and
    // the litres total 1 + 3 + 2 = 6.
    for (int no : {1, 3, 2}) {
        Pouring p = pouring(no, 15, QStringLiteral("raama"), no, 4.5, 20);
        p.shift = Evening;
        ASSERT_EQ(ps.saveFatOnly(p, s), SaveOutcome::Saved);
    }
    // A row numbered 0 with 9 litres of buffalo milk. If the shift took it in, there would be four
    // grid rows and the buffalo totals below would not be zero.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal, Liters, Fat) VALUES (1, ?, ?, 0, 16, 'mhOsa', 9, 6)"),
                 {day, Evening});
    frmMilkCollections& f = open();
    enter();
    ASSERT_EQ(focus(), f.txtTime);
    EXPECT_EQ(f.lblFooter->text(), QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL"));
    // No Enter follows: the key alone switches the box to the evening, and the Enter after it
    // loads the shift.
    drive::keys(QStringLiteral("2"));
    EXPECT_EQ(f.txtTime->text(), Evening);
    enter();
    ASSERT_EQ(focus(), f.txtCollectionNo);
    // One more than the largest number, 3, and not tied to the number saved last, which is 2.
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
    ASSERT_EQ(f.DataGridInwards->rows(), 3);
    EXPECT_EQ(f.DataGridInwards->text(0, 0), "3");
    EXPECT_EQ(f.DataGridInwards->text(0, 5), "4.50");
    EXPECT_EQ(f.lblTotalCowLiters->text(), "6.000");
    EXPECT_EQ(f.lblTotalBuffLiters->text(), "0.000");
    EXPECT_EQ(f.lblAvgBuffFat->text(), "0.0");
    // Up and Down step the number; the pouring opens only when the box is left.
    key(Qt::Key_Up);
    // Stepping back to 3 must not load it yet, so the operator can pass over numbers without
    // opening each pouring.
    EXPECT_EQ(f.txtCollectionNo->text(), "3");
    EXPECT_FALSE(f.mEditMode);
}

TEST_F(FatOnlyScreenTest, TheSameMemberAndAnimalTwiceInAShiftIsADuplicate)
{
    setting(QStringLiteral("RepeatCollection"), No);
    // Same member, animal, date and shift as the entry below, which is offered number 2. It is
    // therefore the member and animal that clash and not the number.
    ASSERT_EQ(PouringStore(db(), 1).saveFatOnly(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 20),
                                                readPouringSettings(db(), 1)),
              SaveOutcome::Saved);
    frmMilkCollections& f = open();
    toFat();
    enter(QStringLiteral("4.5"));
    enter();
    const qsizetype before = shownTexts().size();
    enter();
    EXPECT_TRUE(shownTexts().mid(before).contains(QStringLiteral("Duplicate Record")));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // After the refusal the entry row is emptied and the focus returns to the number; the pouring
    // already stored is left alone.
    EXPECT_EQ(f.txtMemberNo->text(), QString());
    EXPECT_EQ(focus(), f.txtCollectionNo);
}

// A pouring the admission rule refuses is said, as the counter says it, and nothing is written.
TEST_F(FatOnlyScreenTest, APouringOutsideTheYearOrInABilledPeriodIsSaidAndNotSaved)
{
    const struct {
        const char* name;
        QDate date;
        bool billed;
        QString says;
    } cases[] = {
        {"after the year's end", QDate(2027, 4, 2), false, outOfYearMessage(runtime().gAccountingYear).text()},
        {"a billed date", day, true, PaidEditMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry takes its date from here, since toFat() keeps the date the screen opens with.
        runtime().gAppDate = c.date;
        // Covers 1 to 10 June around the pouring's date. The payment is not removed afterwards, so
        // this case comes last.
        if (c.billed)
            addPayment(15, day.addDays(-4), day.addDays(5));
        open();
        toFat();
        enter(QStringLiteral("4.5"));
        enter();
        // Marked just before the Enter that saves, so the refusal must come from the save and be
        // the only thing said.
        const qsizetype before = shownTexts().size();
        enter();
        EXPECT_EQ(shownTexts().mid(before), QStringList{c.says});
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
        screen.reset();
    }
}

TEST_F(FatOnlyScreenTest, WithoutAnOpenCompanyYearNothingIsSaved)
{
    frmMilkCollections& f = open();
    toFat();
    enter(QStringLiteral("4.5"));
    enter();
    // Taken away only after the entry has been filled in, so that the save itself has to notice
    // it.
    runtime().gCompanyId = 0;
    const qsizetype before = shownTexts().size();
    drive::click(f.cmdGo);
    settle();
    EXPECT_TRUE(shownTexts().mid(before).contains(NoCompanyMessage));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// F9 takes the member's lowest-numbered pouring of the shift, opens the search, and gives the shift back whole.
TEST_F(FatOnlyScreenTest, F9FillsTheMembersFirstPouringAndOpensTheSearch)
{
    setting(QStringLiteral("RepeatCollection"), Yes);
    PouringStore ps(db(), 1);
    const PouringSettings s = readPouringSettings(db(), 1);
    // Number 5 is saved before number 3, so taking the first row stored would give the wrong
    // pouring.
    ASSERT_EQ(ps.saveFatOnly(pouring(5, 15, QStringLiteral("raama"), 7, 4.5, 20), s), SaveOutcome::Saved);
    ASSERT_EQ(ps.saveFatOnly(pouring(3, 15, QStringLiteral("raama"), 6, 5.0, 62.5), s), SaveOutcome::Saved);
    ASSERT_EQ(ps.saveFatOnly(pouring(1, 16, QStringLiteral("saama"), 2, 6.0, 30, Buffalo), s), SaveOutcome::Saved);
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    // Typed without Enter: F9 has to work from the number in the box, before the member has been
    // looked up.
    drive::keys(QStringLiteral("15"));
    ScreenRegistry::clearOpened();
    // The search screen lives in another library: here a stand-in under its name takes what is handed over.
    struct Search : Form, TakesHandOver {
        explicit Search(QWidget* parent) : Form(parent) {}
        static constexpr HandOverParts handOverParts() { return HandOverPart::Pouring; }
        void takeHandOver(const HandOver& h) override { handed() = h.pouring; }
        // A local class may not have static data members, so the value lives in a static inside
        // this function. It has to outlast the search screen, which is closed before the test
        // looks at it.
        static std::optional<PouringBoxes>& handed()
        {
            static std::optional<PouringBoxes> boxes;
            return boxes;
        }
    };
    Search::handed().reset();
    registerScreen<Search>(QStringLiteral("frmSearchCollections"));
    // Must be arranged before the key is pressed: the search opens as a modal dialog and would
    // otherwise hold the test until somebody closed it.
    onNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    key(Qt::Key_F9);
    ScreenRegistry::remove(QStringLiteral("frmSearchCollections"));
    const std::optional<PouringBoxes> handed = Search::handed();
    ASSERT_TRUE(handed);
    // The name is handed over too, although only the number was typed, so F9 has filled it in
    // first.
    EXPECT_EQ(*handed, (PouringBoxes{QStringLiteral("05/06/2026"), QStringLiteral("sakaL"), QStringLiteral("15"),
                                     QStringLiteral("raama")}));
    EXPECT_EQ(f.txtCollectionNo->text(), "3");
    EXPECT_EQ(f.txtLiters->text(), "6.000");
    EXPECT_EQ(f.txtFat->text(), "5.0");
    EXPECT_EQ(f.txtRate->text(), "62.50");
    EXPECT_TRUE(ScreenRegistry::opened().contains(QStringLiteral("frmSearchCollections")));
    // All three pourings are back, including the one of member 16, so the search leaves no
    // narrowed working copy behind.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 3);
    EXPECT_EQ(f.DataGridInwards->rows(), 3);
}

// The range view refuses an empty or wrong date, and a to date before the from date.
TEST_F(FatOnlyScreenTest, TheRangeDatesAreCheckedAndAnUnknownNumberEmptiesTheName)
{
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    key(Qt::Key_F7);
    ASSERT_EQ(focus(), f.MaskFromDate);
    // The from date starts out empty, and Enter on it must not move on.
    enter();
    EXPECT_EQ(focus(), f.MaskFromDate);
    enter(QStringLiteral("05062026"));
    ASSERT_EQ(focus(), f.MaskToDate);
    // 1 June lies before the from date of 5 June, so the focus stays; 6 June is then accepted.
    enter(QStringLiteral("01062026"));
    EXPECT_EQ(focus(), f.MaskToDate);
    enter(QStringLiteral("06062026"));
    ASSERT_EQ(focus(), f.txtAccountId);
    enter(QStringLiteral("15"));
    EXPECT_EQ(f.cmbAccountName->currentText(), "raama");
    // Replaces 15 with a number no member has; the name found for 15 must go, or it would stand
    // beside the wrong number.
    drive::typeInto(f.txtAccountId, QStringLiteral("99"));
    enter();
    EXPECT_EQ(f.cmbAccountName->currentText(), QString());
    const qsizetype before = shownTexts().size();
    drive::click(f.cmdGoOn);
    settle();
    EXPECT_TRUE(shownTexts().mid(before).contains(QStringLiteral("No Records")));
}

struct RightCase {
    const char* name;
    Qt::Key key;
    const char* screen;
    int right;
    bool opened;
};

// F3 and F6 open their screens behind the menu right the menu opens them with.
TEST_F(FatOnlyScreenTest, F3AndF6PassTheirRights)
{
    const RightCase cases[] = {
        {"members with the right", Qt::Key_F3, "frmMembers", 1, true},
        {"members without", Qt::Key_F3, "frmMembers", 0, false},
        {"cash payment with the right", Qt::Key_F6, "frmQuickVoucherCashP", 1, true},
        {"cash payment without", Qt::Key_F6, "frmQuickVoucherCashP", 0, false},
    };
    for (const RightCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunTimeState& rt = runtime();
        rt.gRightMaster = c.right;
        // The same in every case, so the right is all that differs between a case that opens the
        // screen and one that does not.
        rt.gAdminLoggedIn = QStringLiteral("NO");
        frmMilkCollections& f = open();
        // Forgets what earlier cases opened, since a leftover name would make a refused key look
        // as if it had worked.
        ScreenRegistry::clearOpened();
        key(c.key);
        EXPECT_EQ(ScreenRegistry::opened().contains(QString::fromLatin1(c.screen)), c.opened);
        EXPECT_TRUE(f.isVisible());
        screen.reset();
    }
}

// The previous edition's screen reads the devices its edition knows (no two-fat scale).
TEST_F(FatOnlyScreenTest, PreviousEditionReadsItsOwnScales)
{
    EXPECT_EQ(open().devices().family(), devices::Family::FatOnly);
    screen.reset();
    // The screen is closed and opened again after this, because the new version is to be met by a
    // screen that starts under it.
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    EXPECT_EQ(open().devices().family(), devices::Family::PreviousFatOnly);
}

// The previous edition's F6 opens its older advance voucher, behind the milk transactions' right.
TEST_F(FatOnlyScreenTest, PreviousEditionF6OpensTheOlderAdvanceVoucher)
{
    struct Case {
        const char* name;
        int stockVoucher;
        int master;
        bool opened;
    } cases[] = {
        {"with the right", 1, 0, true},
        {"without", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunTimeState& rt = runtime();
        rt.gVersionText = QStringLiteral("Ver 2.0");
        rt.gRightStockVoucher = c.stockVoucher;
        rt.gRightMaster = c.master;
        rt.gAdminLoggedIn = QStringLiteral("NO");
        frmMilkCollections& f = open();
        ScreenRegistry::clearOpened();
        key(Qt::Key_F6);
        EXPECT_EQ(ScreenRegistry::opened().contains(QStringLiteral("frmUchalVouchers")), c.opened);
        // The current edition's voucher must stay shut in both cases, also when the older one is
        // refused.
        EXPECT_FALSE(ScreenRegistry::opened().contains(QStringLiteral("frmQuickVoucherCashP")));
        EXPECT_TRUE(f.isVisible());
        screen.reset();
    }
}

// A receipt type the settings do not know prints the first layout.
TEST_F(FatOnlyScreenTest, AnUnknownReceiptTypePrintsTheFirstLayout)
{
    setting(QStringLiteral("ReceiptType"), QStringLiteral("Tašp 99"));
    frmMilkCollections& f = open();
    toFat();
    enter(QStringLiteral("4.5"));
    enter();
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    ASSERT_EQ(previewed.size(), 1);
    // The amount of 10 litres at 20.00, so the receipt has to carry the pouring's figures and not
    // merely be a page.
    EXPECT_TRUE(previewed.first().contains(QStringLiteral("200.00"))) << previewed.first().toStdString();
    EXPECT_EQ(focus(), f.txtCollectionNo);
}

} // namespace
} // namespace kovrel::test
