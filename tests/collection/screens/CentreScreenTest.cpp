#include "CollectionScreenFixture.h"
#include "collection/FatCharts.h"

#include "collection/screens/CollectionScreens.h"
#include "collection/screens/ShiftGrid.h"
#include "collection/screens/frmCollectionGate.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace collection;

// The centre screen as the operator works it, opened by its name: no menu entry of this program opens it.
class CentreScreenTest : public CollectionScreenTest {
protected:
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        rt.gVersionText = QStringLiteral("Ver 4.5");
        registerCollectionScreens();
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("Sahr"));
        addMember(17, QStringLiteral("daamu"), BothAnimals, QStringLiteral(" Sahr "));
        addMember(18, QStringLiteral("gaopala"), Cow, QString());
        addMember(19, QStringLiteral("sada"), Cow, QStringLiteral("gaava"));
        db().execute(QStringLiteral("UPDATE MembersMaster SET Address = '' WHERE MemberNo = 19"));
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        setting(QStringLiteral("RepeatCollection"), Yes);
        setting(QStringLiteral("PrintStatus"), No);
        // Each centre has its own rows; the first row of a fat is another centre's.
        addFatVersion(db(), QDate(2026, 4, 1),
                      {{"Sahr", "4.5", "24", "34"},
                       {"gaava", "4.5", "20", "30"},
                       {"Sahr", "6", "30", "44"},
                       {"gaava", "6", "28", "40"}});
    }
    void TearDown() override
    {
        screen.reset();
        CollectionScreenTest::TearDown();
    }
    frmCollectionGate& open()
    {
        std::unique_ptr<Form> f = ScreenRegistry::create(QStringLiteral("frmCollectionGate"));
        screen.reset(dynamic_cast<frmCollectionGate*>(f.release()));
        EXPECT_TRUE(screen);
        showScreen(*screen);
        focus();
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        if (!QApplication::focusWidget() && screen && screen->isVisible()) {
            QApplication::setActiveWindow(screen.get());
            settle();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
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
    // The date as it stands and the morning; the focus is then on the number offered.
    void toShift()
    {
        enter();
        enter(QStringLiteral("1"));
        ASSERT_EQ(focus(), screen->txtCollectionNo);
    }
    // From the number offered: the member, his litres and his fat, then the save.
    void pour(const char* member, const char* litres, const char* fat, const char* animal = nullptr)
    {
        enter();
        enter(QString::fromLatin1(member));
        if (animal)
            enter(QString::fromLatin1(animal));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(QString::fromLatin1(litres));
        ASSERT_EQ(focus(), screen->txtFat);
        enter(QString::fromLatin1(fat));
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
        ASSERT_EQ(focus(), screen->txtCollectionNo);
    }
    // Saved before the screen opens, as the other stations' pourings are.
    void stored(int number, qint64 member, const QString& name, double liters, double fat, double rate,
                const QString& animal = Cow)
    {
        PouringStore ps(db(), 1);
        Pouring p = pouring(number, member, name, liters, fat, rate, animal);
        p.city = QStringLiteral("gaava");
        ASSERT_EQ(ps.saveAtCentre(p, readPouringSettings(db(), 1)), SaveOutcome::Saved);
    }
    // The pouring numbers the grid lists, top to bottom.
    QList<int> listed()
    {
        QList<int> out;
        const BoundGrid* g = screen->DataGridInwards;
        for (int c = 0; c < g->columns(); ++c)
            if (g->columnName(c) == QLatin1String("CollectionNo"))
                for (int r = 0; r < g->rows(); ++r)
                    out << g->value(r, c).toInt();
        return out;
    }
    QString cities(int number)
    {
        return value(QStringLiteral("SELECT (SELECT City FROM MilkCollections WHERE CollectionNo = ?) || '|' || "
                                    "(SELECT City FROM MilkCollectionsTemp WHERE CollectionNo = ?)"),
                     {number, number})
            .toString();
    }
    std::unique_ptr<frmCollectionGate> screen;
};

// Two members of different centres, same fat: each is priced from his own centre's row, and the centre goes
// with the pouring, its working copy and its receipt; litres and totals show two decimals.
TEST_F(CentreScreenTest, EachMemberIsPricedAndStoredByHisCentre)
{
    frmCollectionGate& f = open();
    EXPECT_EQ(f.lblCompanyName->text(), runtime().gSocietyName);
    for (QLabel* l : {f.lblTotalCowLiters, f.lblAvgCowFat, f.lblTotalBuffLiters, f.lblAvgBuffFat})
        EXPECT_EQ(l->text(), "0");
    toShift();
    enter();
    enter(QStringLiteral("15"));
    EXPECT_EQ(f.lblCity->text(), "gaava");
    EXPECT_EQ(f.lblMobileNo->text(), "9876543210");
    enter(QStringLiteral("12.5"));
    EXPECT_EQ(f.txtLiters->text(), "12.50");
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "20.00");
    EXPECT_EQ(f.txtAmount->text(), "250.00");
    enter();
    enter();
    EXPECT_EQ(cities(1), "gaava|gaava");
    EXPECT_EQ(value(QStringLiteral("SELECT City || '|' || Amount FROM MilkReceipt")).toString(), "gaava|250.0");
    EXPECT_DOUBLE_EQ(balance(15), 250);
    EXPECT_EQ(f.lblCity->text(), QString());
    EXPECT_EQ(f.lblMobileNo->text(), QString());
    EXPECT_EQ(f.lblTotalCowLiters->text(), "12.50");

    // Chosen by name, a cow member of the other centre (with blanks around it) gets that centre's rate.
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter();
    ASSERT_EQ(focus(), f.ComboMemberName);
    drive::typeInto(f.ComboMemberName, QStringLiteral("daamu"));
    enter();
    EXPECT_EQ(f.txtMemberNo->text(), "17");
    EXPECT_EQ(f.lblCity->text(), " Sahr ");
    // The number found is shown first, as when the list is closed; the next Enter goes on.
    ASSERT_EQ(focus(), f.ComboMemberName);
    enter();
    ASSERT_EQ(focus(), f.txtAnimal);
    enter(QStringLiteral("1"));
    enter(QStringLiteral("3.25"));
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "24.00");
    EXPECT_EQ(f.txtAmount->text(), "78.00");
    enter();
    enter();
    EXPECT_EQ(cities(2), "Sahr|Sahr");
    EXPECT_EQ(f.lblTotalCowLiters->text(), "15.75");
    EXPECT_EQ(f.lblTotalBuffLiters->text(), "0.00");
    EXPECT_EQ(f.DataGridInwards->rows(), 2);
}

// The boxes left turn white and the save button its own pale yellow; the member number's hints show while it has
// the focus, without the range view's; the exit button closes the screen.
TEST_F(CentreScreenTest, LeftBoxesTurnWhiteAndTheExitCloses)
{
    frmCollectionGate& f = open();
    toShift();
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    EXPECT_TRUE(f.lblF9->isVisible());
    EXPECT_FALSE(f.lblF7->isVisible());
    EXPECT_FALSE(f.lblMilk->isVisible());
    enter(QStringLiteral("15"));
    enter(QStringLiteral("10"));
    enter(QStringLiteral("4.5"));
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    EXPECT_FALSE(f.lblF9->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f.maskDate, f.txtTime, f.txtCollectionNo, f.txtMemberNo,
                                                      f.txtLiters, f.txtFat, f.txtRate})
        EXPECT_EQ(backColour(w), vbColour(16777215)) << w->objectName().toStdString();
    drive::click(f.txtCollectionNo);
    EXPECT_EQ(backColour(f.cmdGo), vbColour(12648447));
    drive::click(f.Command1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// A member without a mobile number, found right after one who has it, empties the label.
TEST_F(CentreScreenTest, AMemberWithoutAMobileNumberEmptiesItsLabel)
{
    frmCollectionGate& f = open();
    toShift();
    enter();
    enter(QStringLiteral("15"));
    EXPECT_EQ(f.lblMobileNo->text(), "9876543210");
    // Litres, fat and the chart's rate let the focus go back to the number.
    enter(QStringLiteral("10"));
    enter(QStringLiteral("4.5"));
    ASSERT_EQ(focus(), f.txtRate);
    drive::typeInto(f.txtMemberNo, QStringLiteral("19"));
    enter();
    EXPECT_EQ(f.lblMobileNo->text(), QString());
    EXPECT_EQ(f.lblCity->text(), "gaava");
    // A number nobody has leaves both labels as they were.
    drive::typeInto(f.txtMemberNo, QStringLiteral("99"));
    enter();
    EXPECT_EQ(f.lblCity->text(), "gaava");
}

struct NoCentreCase {
    const char* name;
    const char* member; // none: the save button pressed on a cleared entry
};

// Without a centre the save says so before any other check, sends the focus to the member number and stores
// nothing, whatever rate the fat found.
TEST_F(CentreScreenTest, ASaveWithoutACentreIsRefused)
{
    const NoCentreCase cases[] = {{"a member without a centre", "18"}, {"a cleared entry", nullptr}};
    for (const NoCentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmCollectionGate& f = open();
        toShift();
        if (c.member) {
            enter();
            enter(QString::fromLatin1(c.member));
            enter(QStringLiteral("10"));
            enter(QStringLiteral("4.5"));
            EXPECT_EQ(f.txtRate->text(), "0.00");
            drive::typeInto(f.txtRate, QStringLiteral("21"));
            enter();
            ASSERT_EQ(focus(), f.cmdGo);
        }
        const qsizetype before = MessageService::shown().size();
        drive::click(f.cmdGo);
        settle();
        const auto shown = MessageService::shown().mid(before);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first().text, NoCentreMessage);
        EXPECT_EQ(shown.first().title, "KovrelPlus");
        EXPECT_EQ(focus(), f.txtMemberNo);
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp", "MilkReceipt"})
            EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
        screen.reset();
    }
}

// A stored pouring opened by its number keeps no centre until its member is looked up again; saved then, it
// takes the member's centre of that moment.
TEST_F(CentreScreenTest, AResavedPouringTakesTheMembersNewCentre)
{
    stored(1, 15, QStringLiteral("raama"), 5.5, 4.5, 20);
    db().execute(QStringLiteral("UPDATE MembersMaster SET City = 'Sahr' WHERE MemberNo = 15"));
    frmCollectionGate& f = open();
    toShift();
    enter(QStringLiteral("1"));
    EXPECT_EQ(f.txtLiters->text(), "5.50");
    EXPECT_EQ(f.lblCity->text(), QString());
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter();
    EXPECT_EQ(f.lblCity->text(), "Sahr");
    ASSERT_EQ(focus(), f.txtLiters);
    enter();
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "24.00");
    enter();
    enter();
    EXPECT_EQ(cities(1), "Sahr|Sahr");
    EXPECT_EQ(value(QStringLiteral("SELECT Rate FROM MilkCollections")).toDouble(), 24);
}

// F10 on an opened pouring deletes it; the totals read again keep two decimals.
TEST_F(CentreScreenTest, F10DeletesThePouringAndTheTotalsKeepTwoDecimals)
{
    stored(1, 15, QStringLiteral("raama"), 12.5, 4.5, 20);
    stored(2, 19, QStringLiteral("sada"), 3.25, 4.5, 20);
    frmCollectionGate& f = open();
    toShift();
    EXPECT_EQ(f.lblTotalCowLiters->text(), "15.75");
    enter(QStringLiteral("2"));
    ASSERT_EQ(focus(), f.txtMemberNo);
    key(Qt::Key_F10);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(listed(), (QList<int>{1}));
    EXPECT_EQ(f.lblTotalCowLiters->text(), "12.50");
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
}

// Refused litres show two decimals too, and the focus stays.
TEST_F(CentreScreenTest, LitresOfZeroAreRefusedWithTwoDecimals)
{
    frmCollectionGate& f = open();
    toShift();
    enter();
    enter(QStringLiteral("15"));
    enter(QStringLiteral("0"));
    EXPECT_EQ(f.txtLiters->text(), "0.00");
    EXPECT_EQ(focus(), f.txtLiters);
}

// Each sort button sorts up first, then down, and keeps its own arrow; the order holds through a save, and a
// sort after a filter lists every pouring again.
TEST_F(CentreScreenTest, TheSortButtonsOrderTheShiftAndTheOrderHolds)
{
    stored(1, 15, QStringLiteral("raama"), 5, 4.5, 20);
    stored(2, 16, QStringLiteral("saama"), 2, 6, 44, Buffalo);
    stored(3, 19, QStringLiteral("sada"), 8, 4.5, 20);
    frmCollectionGate& f = open();
    for (QPushButton* b : {f.cmdLtrOrder, f.cmdFatOrder, f.cmdRateOrder, f.cmdAmtOrder})
        EXPECT_EQ(b->text(), QString());
    toShift();
    EXPECT_EQ(listed(), (QList<int>{3, 2, 1}));
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(f.cmdLtrOrder->text(), kSortUp);
    EXPECT_EQ(listed(), (QList<int>{2, 1, 3}));
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(f.cmdLtrOrder->text(), kSortDown);
    EXPECT_EQ(listed(), (QList<int>{3, 1, 2}));
    for (QPushButton* b : {f.cmdFatOrder, f.cmdRateOrder, f.cmdAmtOrder})
        EXPECT_EQ(b->text(), QString());

    // By amount (100, 88, 160), then a pouring of 120 saved: it is listed in its amount's place.
    drive::click(f.cmdAmtOrder);
    EXPECT_EQ(listed(), (QList<int>{2, 1, 3}));
    focus();
    f.txtCollectionNo->setFocus();
    settle();
    drive::typeInto(f.txtCollectionNo, QStringLiteral("4"));
    pour("15", "6", "4.5");
    EXPECT_EQ(listed(), (QList<int>{2, 1, 4, 3}));

    // A filter, then a sort: all of the shift again.
    drive::click(f.chkSerachMode);
    drive::typeInto(f.txtMemberNo, QStringLiteral("16"));
    EXPECT_EQ(listed(), (QList<int>{2}));
    drive::click(f.cmdFatOrder);
    EXPECT_EQ(f.cmdFatOrder->text(), kSortUp);
    EXPECT_EQ(listed().size(), 4);
}

// Search mode narrows the grid at every change of a field's text, typed or set by the screen; the last change
// decides, and the filters never combine.
TEST_F(CentreScreenTest, SearchModeFiltersOnEveryChange)
{
    stored(1, 15, QStringLiteral("raama"), 5, 4.5, 20);
    stored(2, 16, QStringLiteral("saama"), 2, 6, 44, Buffalo);
    stored(3, 19, QStringLiteral("sada"), 8, 4.5, 28);
    stored(4, 17, QStringLiteral("daamu"), 2, 6, 30, Buffalo);
    frmCollectionGate& f = open();
    toShift();
    // Not ticked: typing leaves the grid as it was.
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    drive::keys(QStringLiteral("16"));
    EXPECT_EQ(listed(), (QList<int>{4, 3, 2, 1}));
    drive::typeInto(f.txtMemberNo, QString());

    drive::click(f.chkSerachMode);
    ASSERT_TRUE(f.chkSerachMode->isChecked());
    drive::typeInto(f.txtMemberNo, QStringLiteral("1"));
    EXPECT_EQ(listed(), (QList<int>{}));
    drive::keys(QStringLiteral("5"));
    EXPECT_EQ(listed(), (QList<int>{1}));
    drive::key(Qt::Key_Backspace);
    drive::key(Qt::Key_Backspace);
    EXPECT_EQ(listed(), (QList<int>{4, 3, 2, 1}));

    // The name by its first letters, typed in the box once its list is closed.
    enter();
    ASSERT_EQ(focus(), f.ComboMemberName);
    if (f.ComboMemberName->view()->isVisible())
        QTest::keyClick(f.ComboMemberName->view(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(f.isVisible());
    drive::typeInto(f.ComboMemberName, QStringLiteral("sa"));
    EXPECT_EQ(listed(), (QList<int>{3, 2}));
    drive::typeInto(f.ComboMemberName, QStringLiteral("daamu"));
    enter();
    // The number found is shown first, with the grid on it; the next Enter goes on to the animal, where 2 shows
    // the buffalo pourings.
    EXPECT_EQ(f.txtMemberNo->text(), "17");
    EXPECT_EQ(listed(), (QList<int>{4}));
    ASSERT_EQ(focus(), f.ComboMemberName);
    enter();
    ASSERT_EQ(focus(), f.txtAnimal);
    drive::keys(QStringLiteral("2"));
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    EXPECT_EQ(listed(), (QList<int>{4, 2}));
    enter();
    // Litres and fat compare as numbers: 2.00 finds 2, 4.50 finds 4.5.
    drive::keys(QStringLiteral("2.00"));
    EXPECT_EQ(listed(), (QList<int>{4, 2}));
    drive::typeInto(f.txtLiters, QStringLiteral("5"));
    EXPECT_EQ(listed(), (QList<int>{1}));
    drive::typeInto(f.txtFat, QStringLiteral("4.50"));
    EXPECT_EQ(listed(), (QList<int>{3, 1}));
    drive::typeInto(f.txtRate, QStringLiteral("28"));
    EXPECT_EQ(listed(), (QList<int>{3}));
}

// With search mode ticked, the entry cleared after a save lists every pouring, newest first; a stored pouring
// opened by its number leaves the grid on its rate, the last field the screen filled.
TEST_F(CentreScreenTest, TextTheScreenSetsRunsTheFiltersToo)
{
    stored(1, 15, QStringLiteral("raama"), 5, 4.5, 20);
    stored(2, 16, QStringLiteral("saama"), 2, 6, 44, Buffalo);
    stored(3, 19, QStringLiteral("sada"), 8, 6, 44);
    frmCollectionGate& f = open();
    f.chkSerachMode->setChecked(true);
    toShift();
    pour("15", "6", "4.5");
    EXPECT_EQ(listed(), (QList<int>{4, 3, 2, 1}));
    drive::typeInto(f.txtCollectionNo, QStringLiteral("2"));
    enter();
    EXPECT_EQ(f.txtRate->text(), "44.00");
    EXPECT_EQ(listed(), (QList<int>{3, 2}));
    EXPECT_EQ(focus(), f.txtMemberNo);
}

// A double-click on a row puts its number in the number field with the focus; Enter then opens the pouring.
TEST_F(CentreScreenTest, ADoubleClickOpensThePouringOfItsRow)
{
    stored(7, 15, QStringLiteral("raama"), 5.5, 4.5, 20);
    stored(8, 16, QStringLiteral("saama"), 2, 6, 44, Buffalo);
    frmCollectionGate& f = open();
    toShift();
    BoundGrid* g = f.DataGridInwards;
    ASSERT_EQ(listed(), (QList<int>{8, 7}));
    int numberColumn = 0;
    for (int c = 0; c < g->columns(); ++c)
        if (g->columnName(c) == QLatin1String("CollectionNo"))
            numberColumn = c;
    const QRect cell = g->visualRect(g->model()->index(1, numberColumn));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(f.txtCollectionNo->text(), "7");
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    EXPECT_EQ(f.txtLiters->text(), "5.50");
    EXPECT_EQ(f.ComboMemberName->currentText(), "raama");
}

// The grid's captions, formats and hidden columns; every further column of the working copy is shown by name.
TEST_F(CentreScreenTest, TheGridShowsTwoDecimalLitresAndOneDecimalFat)
{
    stored(1, 15, QStringLiteral("raama"), 5.5, 4.5, 20);
    frmCollectionGate& f = open();
    toShift();
    const BoundGrid* g = f.DataGridInwards;
    QStringList shown;
    for (int c = 0; c < g->columns(); ++c)
        if (!g->isColumnHidden(c))
            shown << g->columnName(c) + u'=' + g->text(0, c);
    EXPECT_EQ(shown.mid(0, 9).join(u' ').toStdString(),
              "CollectionNo=1 MemberNo=15 MemberName=raama Animal=gaaya Liters=5.50 Fat=4.5 Rate=20.00 "
              "Amount=110.00 City=gaava");
    EXPECT_TRUE(shown.contains(QStringLiteral("EntryMode=")));
}

struct VoucherCase {
    const char* name;
    const char* version;
    int right;
    const char* asked; // the screen F6 asks for; none: nothing is asked for
};

// F6 opens the member's vouchers behind the voucher right; the previous edition's variant opens its older
// advance vouchers instead. F7 opens nothing.
TEST_F(CentreScreenTest, F6OpensTheVouchersOfTheEdition)
{
    const VoucherCase cases[] = {
        {"this edition", "Ver 4.5", 1, "frmVouchers"},
        {"without the right", "Ver 4.5", 0, nullptr},
        {"the previous edition", "Ver 2.0", 1, "frmUchalVouchers"},
    };
    for (const VoucherCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunTimeState& rt = runtime();
        rt.gVersionText = QString::fromLatin1(c.version);
        rt.gRightAccountVoucher = c.right;
        rt.gAdminLoggedIn = QStringLiteral("NO");
        frmCollectionGate& f = open();
        toShift();
        enter();
        ScreenRegistry::clearOpened();
        key(Qt::Key_F6);
        key(Qt::Key_F7);
        EXPECT_EQ(ScreenRegistry::opened(), c.asked ? QStringList{QString::fromLatin1(c.asked)} : QStringList{});
        EXPECT_FALSE(f.FrameMilkCollection->isVisible());
        EXPECT_TRUE(f.isVisible());
        screen.reset();
    }
}

// The previous edition's variant: no centre shown, priced by fat alone, saved without a centre; its sort buttons
// start with the up arrow, so the first press sorts down; a double-click does nothing.
TEST_F(CentreScreenTest, ThePreviousEditionHasNoCentre)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    stored(1, 15, QStringLiteral("raama"), 5, 4.5, 20);
    stored(2, 16, QStringLiteral("saama"), 2, 6, 44, Buffalo);
    frmCollectionGate& f = open();
    EXPECT_FALSE(f.lblCity->isVisible());
    EXPECT_FALSE(f.lblMobileNo->isVisible());
    for (QPushButton* b : {f.cmdLtrOrder, f.cmdFatOrder, f.cmdRateOrder, f.cmdAmtOrder})
        EXPECT_EQ(b->text(), kSortUp);
    toShift();
    drive::click(f.cmdLtrOrder);
    EXPECT_EQ(f.cmdLtrOrder->text(), kSortDown);
    EXPECT_EQ(listed(), (QList<int>{1, 2}));

    f.txtCollectionNo->setFocus();
    settle();
    drive::typeInto(f.txtCollectionNo, QStringLiteral("3"));
    enter();
    enter(QStringLiteral("18"));
    EXPECT_EQ(f.lblCity->text(), QString());
    EXPECT_EQ(f.lblMobileNo->text(), QString());
    enter(QStringLiteral("10.5"));
    EXPECT_EQ(f.txtLiters->text(), "10.50");
    enter(QStringLiteral("4.5"));
    // The fat's first row in the chart, whatever its centre.
    EXPECT_EQ(f.txtRate->text(), "24.00");
    enter();
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT ifnull(City, '<null>') || '|' || Liters FROM MilkCollections WHERE "
                                   "CollectionNo = 3"))
                  .toString(),
              "<null>|10.5");
    EXPECT_EQ(value(QStringLiteral("SELECT ifnull(City, '<null>') FROM MilkReceipt")).toString(), "<null>");
    EXPECT_EQ(f.lblTotalCowLiters->text(), "15.50");

    BoundGrid* g = f.DataGridInwards;
    const QRect cell = g->visualRect(g->model()->index(0, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
}

} // namespace
} // namespace kovrel::test
