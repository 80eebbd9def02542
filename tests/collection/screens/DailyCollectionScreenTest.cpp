#include "CollectionScreenFixture.h"
#include "collection/FatCharts.h"

#include "collection/screens/CollectionScreens.h"
#include "collection/screens/frmDailyCollection.h"
#include "core/screens/ScreenRegistry.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace collection;

// The previous edition's daily entry, worked from the keyboard as the operator works it.
class DailyCollectionScreenTest : public CollectionScreenTest {
protected:
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        runtime().gVersionText = QStringLiteral("Ver 2.0");
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100);
        addMember(17, QStringLiteral("daamu"), BothAnimals);
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        addFatVersion(db(), QDate(2026, 4, 1), {{"gaava", "4.5", "20", "30"}, {"", "30", "25", "35"}});
        addFatVersion(db(), QDate(2026, 6, 6), {{"", "4.5", "22", "33"}, {"", "5", "24", "36"}});
    }
    void TearDown() override
    {
        form.reset();
        CollectionScreenTest::TearDown();
    }
    frmDailyCollection& open()
    {
        registerCollectionScreens();
        form = ScreenRegistry::create(QStringLiteral("frmDailyCollection"));
        screen = dynamic_cast<frmDailyCollection*>(form.get());
        EXPECT_NE(screen, nullptr);
        showScreen(*screen);
        focus();
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        if (!QApplication::focusWidget() && screen && screen->isVisible()) {
            QApplication::setActiveWindow(screen);
            settle();
        }
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen;
    }
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::enter(text);
        else
            drive::key(Qt::Key_Return);
        settle();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(focus(), k);
        settle();
    }
    // A pouring stored by another screen or another company.
    void stored(int company, const QDate& date, const QString& shift, int number, qint64 member = 15,
                const QString& animal = Cow, double liters = 5)
    {
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) "
                                    "VALUES (?, ?, ?, ?, ?, 'raama', ?, ?, 4.5, 20, ?)"),
                     {company, date, shift, number, member, animal, liters, liters * 20});
    }
    // Add mode, then member, name kept, date and shift; the focus is then in the number box.
    void toNumber(const char* member, const char* date, const QString& shift)
    {
        drive::click(screen->cmdAdd);
        ASSERT_EQ(focus(), screen->txtMemberNo);
        enter(QString::fromLatin1(member));
        enter();
        ASSERT_EQ(focus(), screen->MasKCollectionDate);
        enter(QString::fromLatin1(date));
        ASSERT_EQ(focus(), screen->cmbCollectionTime);
        enter(shift);
        ASSERT_EQ(focus(), screen->txtCollectionNo);
    }
    // From the number box through milk type, litres and fat; the focus is then where the fat box sends it.
    void figures(const char* litres, const char* fat)
    {
        enter();
        ASSERT_EQ(focus(), screen->txtAnimal);
        enter();
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(QString::fromLatin1(litres));
        ASSERT_EQ(focus(), screen->txtFat);
        enter(QString::fromLatin1(fat));
    }
    // Modify or delete mode, then member, name, date, shift and number; leaving the number loads the pouring.
    void load(QPushButton* mode, const char* member, const char* date, const QString& shift, const char* number)
    {
        drive::click(mode);
        ASSERT_EQ(focus(), screen->txtMemberNo);
        enter(QString::fromLatin1(member));
        enter();
        enter(QString::fromLatin1(date));
        enter(shift);
        enter(QString::fromLatin1(number));
    }
    QString row(const QString& where)
    {
        return value(QStringLiteral("SELECT CompanyId || '|' || CollectionDate || '|' || CollectionTime || '|' || "
                                    "CollectionNo || '|' || MemberNo || '|' || Animal || '|' || Liters || '|' || Fat "
                                    "|| '|' || Rate || '|' || Amount FROM MilkCollections WHERE ") +
                     where)
            .toString();
    }
    bool idle() const
    {
        return screen->cmdAdd->text() == "&navaIna" && screen->cmdModify->text() == "ba&dla" &&
               screen->cmdDelete->text() == "&KaoDNao..." && screen->cmdExit->isEnabled() &&
               !screen->cmdCancel->isEnabled() && !screen->txtMemberNo->isEnabled();
    }

    std::unique_ptr<Form> form;
    frmDailyCollection* screen = nullptr;
};

// A save numbers the pouring after the date's pourings of both shifts, then the same member's next day follows.
TEST_F(DailyCollectionScreenTest, TwoSavesInARowGoOnADayWithTheNextNumberOverBothShifts)
{
    frmDailyCollection& f = open();
    EXPECT_EQ(f.windowTitle().isEmpty(), false);
    EXPECT_TRUE(idle());
    for (int no = 1; no <= 5; ++no)
        stored(1, day, no % 2 ? Morning : Evening, no, 16);
    stored(2, day, Morning, 9, 16);
    stored(1, day.addDays(1), Evening, 3, 16);

    toNumber("15", "05062026", Evening);
    EXPECT_EQ(f.cmbMemberName->currentText(), "raama");
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    EXPECT_EQ(f.txtCollectionNo->text(), "6");
    figures("10", "4.5");
    EXPECT_EQ(f.txtFat->text(), "4.5");
    EXPECT_EQ(f.txtRate->text(), "20.00");
    EXPECT_EQ(f.txtAmount->text(), "200.00");
    ASSERT_EQ(focus(), f.cmdAdd);
    enter();

    EXPECT_EQ(row(QStringLiteral("MemberNo = 15")), "1|2026-06-05|saMQyaakaL|6|15|gaaya|10.0|4.5|20.0|200.0");
    EXPECT_DOUBLE_EQ(balance(15), 200);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     110);
    // The member, shift and milk type stay; the date moves on and takes its own next number.
    EXPECT_EQ(f.cmdAdd->text(), "&saovh");
    EXPECT_EQ(f.MasKCollectionDate->legacyText(), "06/06/2026");
    EXPECT_EQ(f.txtCollectionNo->text(), "4");
    EXPECT_EQ(f.txtMemberNo->text(), "15");
    EXPECT_EQ(f.cmbCollectionTime->currentText(), Evening);
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    EXPECT_EQ(f.txtLiters->text(), "");
    EXPECT_EQ(f.txtRate->text(), "");
    ASSERT_EQ(focus(), f.txtLiters);

    // The new date is the second chart's first day.
    enter(QStringLiteral("8"));
    enter(QStringLiteral("5"));
    EXPECT_EQ(f.txtRate->text(), "24.00");
    ASSERT_EQ(focus(), f.cmdAdd);
    enter();
    EXPECT_EQ(row(QStringLiteral("MemberNo = 15 AND CollectionDate = '2026-06-06'")),
              "1|2026-06-06|saMQyaakaL|4|15|gaaya|8.0|5.0|24.0|192.0");
    EXPECT_EQ(f.MasKCollectionDate->legacyText(), "07/06/2026");
    EXPECT_EQ(f.txtCollectionNo->text(), "1");
}

// The same member, date, shift and milk type is refused with the fields kept; the other milk type is saved.
TEST_F(DailyCollectionScreenTest, ADuplicateIsRefusedAndTheOtherMilkTypeSaved)
{
    frmDailyCollection& f = open();
    stored(1, day, Morning, 1);
    toNumber("15", "05062026", Morning);
    figures("10", "4.5");
    ASSERT_EQ(focus(), f.cmdAdd);
    const qsizetype before = shownTexts().size();
    enter();
    EXPECT_EQ(shownTexts().mid(before), QStringList{QStringLiteral("Duplicate record not allowed")});
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(f.cmdAdd->text(), "&saovh");
    EXPECT_EQ(f.txtLiters->text(), "10");
    EXPECT_EQ(f.MasKCollectionDate->legacyText(), "05/06/2026");

    // The milk-type box takes 1 and 2 alone.
    f.txtAnimal->setFocus();
    settle();
    key(Qt::Key_A);
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    key(Qt::Key_2);
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    enter();
    enter(QStringLiteral("6"));
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtRate->text(), "30.00");
    ASSERT_EQ(focus(), f.cmdAdd);
    enter();
    EXPECT_EQ(row(QStringLiteral("Animal = 'mhOsa'")), "1|2026-06-05|sakaL|2|15|mhOsa|6.0|4.5|30.0|180.0");
}

// Fat 30 is priced; above it the fat becomes 0.0 with rate and amount 0.00, and the save refuses it.
TEST_F(DailyCollectionScreenTest, AFatAbove30ClearsThePriceAndIsNotSaved)
{
    frmDailyCollection& f = open();
    toNumber("15", "05062026", Morning);
    figures("10", "30");
    EXPECT_EQ(f.txtFat->text(), "30.0");
    EXPECT_EQ(f.txtRate->text(), "25.00");
    EXPECT_EQ(f.txtAmount->text(), "250.00");

    drive::typeInto(f.txtFat, QStringLiteral("30.1"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(f.txtFat->text(), "0.0");
    EXPECT_EQ(f.txtRate->text(), "0.00");
    EXPECT_EQ(f.txtAmount->text(), "0.00");
    ASSERT_EQ(focus(), f.cmdAdd);
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    EXPECT_EQ(focus(), f.txtFat);
}

// A member of both animals leaves the milk type to the operator: the litres box sends the focus back to it.
TEST_F(DailyCollectionScreenTest, BothAnimalsWaitForTheMilkType)
{
    frmDailyCollection& f = open();
    toNumber("17", "05062026", Morning);
    EXPECT_EQ(f.cmbMemberName->currentText(), "daamu");
    EXPECT_EQ(f.txtAnimal->text(), "");
    enter();
    ASSERT_EQ(focus(), f.txtAnimal);
    enter();
    EXPECT_EQ(focus(), f.txtAnimal);
    key(Qt::Key_1);
    enter();
    ASSERT_EQ(focus(), f.txtLiters);
}

// Pressing save before the boxes were left writes nothing and sends the focus to the first box it needs.
TEST_F(DailyCollectionScreenTest, ASaveBeforeTheBoxesWereFilledWritesNothing)
{
    frmDailyCollection& f = open();
    drive::click(f.cmdAdd);
    drive::typeInto(f.txtMemberNo, QStringLiteral("15"));
    drive::click(f.cmdAdd);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    EXPECT_EQ(focus(), f.MasKCollectionDate);
    EXPECT_EQ(f.cmdAdd->text(), "&saovh");
    // Esc leaves in any mode, without a question, dropping what was typed.
    const qsizetype told = shownTexts().size();
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(shownTexts().size(), told);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// F5 shows the member's pourings of the open company (scratch rows gone); a click takes one, leaving the number
// box loads it, and the change and the removal follow.
TEST_F(DailyCollectionScreenTest, AGridPickIsChangedAndThenRemoved)
{
    frmDailyCollection& f = open();
    stored(1, day, Morning, 3, 15, Cow, 5);
    stored(1, day, Evening, 3, 15, Cow, 7);
    stored(2, day, Evening, 3, 15, Cow, 9);
    stored(999, day, Evening, 3, 15, Cow, 11);

    // Not in add mode.
    drive::click(f.cmdAdd);
    enter(QStringLiteral("15"));
    f.txtMemberNo->setFocus();
    settle();
    key(Qt::Key_F5);
    EXPECT_FALSE(f.Frame1->isVisible());
    drive::click(f.cmdCancel);

    drive::click(f.cmdModify);
    drive::typeInto(f.txtMemberNo, QStringLiteral("15"));
    key(Qt::Key_F5);
    ASSERT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 999")), 0);
    EXPECT_EQ(f.DataGrid1->shownRows(),
              (QStringList{"05/06/2026|sakaL|3|gaaya|5|4.5|20|100", "05/06/2026|saMQyaakaL|3|gaaya|7|4.5|20|140"}));

    const QModelIndex evening = f.DataGrid1->model()->index(1, 0);
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {}, f.DataGrid1->visualRect(evening).center());
    settle();
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_EQ(f.MasKCollectionDate->legacyText(), "05/06/2026");
    EXPECT_EQ(f.cmbCollectionTime->currentText(), Evening);
    EXPECT_EQ(f.txtCollectionNo->text(), "3");
    ASSERT_EQ(focus(), f.txtCollectionNo);
    enter();
    EXPECT_EQ(f.txtLiters->text(), "7");
    EXPECT_EQ(f.cmbMemberName->currentText(), "raama");

    // The change: new litres and fat, priced on leaving the fat, the rate box sends the focus to the save.
    enter();
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("8"));
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtAmount->text(), "160.00");
    ASSERT_EQ(focus(), f.txtRate);
    enter();
    ASSERT_EQ(focus(), f.cmdModify);
    enter();
    EXPECT_TRUE(idle());
    EXPECT_EQ(focus(), f.cmdModify);
    EXPECT_EQ(row(QStringLiteral("CompanyId = 1 AND CollectionTime = 'saMQyaakaL'")),
              "1|2026-06-05|saMQyaakaL|3|15|gaaya|8.0|4.5|20.0|160.0");
    EXPECT_EQ(row(QStringLiteral("CompanyId = 1 AND CollectionTime = 'sakaL'")),
              "1|2026-06-05|sakaL|3|15|gaaya|5.0|4.5|20.0|100.0");
    EXPECT_EQ(row(QStringLiteral("CompanyId = 2")), "2|2026-06-05|saMQyaakaL|3|15|gaaya|9.0|4.5|20.0|180.0");
    EXPECT_DOUBLE_EQ(balance(15), 20);

    // The removal: the key loads, the focus goes to the delete button.
    load(f.cmdDelete, "15", "05062026", Evening, "3");
    EXPECT_EQ(f.txtLiters->text(), "8");
    ASSERT_EQ(focus(), f.cmdDelete);
    enter();
    EXPECT_TRUE(idle());
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 2")), 1);
    EXPECT_DOUBLE_EQ(balance(15), -140);
}

// In a paid period neither a change nor a removal is made; each says why and the screen rests.
TEST_F(DailyCollectionScreenTest, APaidPeriodRefusesTheChangeAndTheRemoval)
{
    frmDailyCollection& f = open();
    stored(1, day, Morning, 2, 15, Cow, 5);
    addPayment(15, day.addDays(-4), day.addDays(5));
    const QString before = row(QStringLiteral("1"));

    load(f.cmdModify, "15", "05062026", Morning, "2");
    ASSERT_EQ(f.txtLiters->text(), "5");
    drive::typeInto(f.txtLiters, QStringLiteral("9"));
    qsizetype told = shownTexts().size();
    drive::click(f.cmdModify);
    EXPECT_EQ(shownTexts().mid(told), QStringList{PaidEditMessage});
    EXPECT_TRUE(idle());

    load(f.cmdDelete, "15", "05062026", Morning, "2");
    ASSERT_EQ(focus(), f.cmdDelete);
    told = shownTexts().size();
    enter();
    EXPECT_EQ(shownTexts().mid(told), QStringList{PaidDeleteMessage});
    EXPECT_TRUE(idle());
    EXPECT_EQ(row(QStringLiteral("1")), before);
}

// A number with no pouring of the member and date says so and the screen rests; another company's is none.
TEST_F(DailyCollectionScreenTest, ANumberNotFoundResetsTheScreen)
{
    frmDailyCollection& f = open();
    stored(2, day, Morning, 4);
    const qsizetype told = shownTexts().size();
    load(f.cmdModify, "15", "05062026", Morning, "4");
    EXPECT_EQ(shownTexts().mid(told), QStringList{QStringLiteral("saMklana naM tpasaa.")});
    EXPECT_TRUE(idle());
    EXPECT_EQ(f.txtMemberNo->text(), "");
    EXPECT_EQ(f.MasKCollectionDate->legacyText(), "__/__/____");
    EXPECT_EQ(f.txtLiters->text(), "0");
    EXPECT_EQ(focus(), f.cmdAdd);
}

} // namespace
} // namespace kovrel::test
