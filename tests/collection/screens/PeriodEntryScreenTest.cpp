#include "CollectionScreenFixture.h"

#include "collection/PeriodEntry.h"
#include "collection/screens/frmMemberwiseDataEntry.h"
#include "core/YearNotice.h"
#include "core/screens/MainMenu.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace collection;

// The period screens worked by keys from their menu entries.
class PeriodEntryScreenTest : public CollectionScreenTest {
protected:
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        runtime().gSnfMode = QStringLiteral("YESSNF");
        addMember(15, QStringLiteral("raama"), BothAnimals, QStringLiteral("gaava"), 100.5);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("gaava"));
        db().execute(QStringLiteral("UPDATE MembersMaster SET FixFatBuff = 6.5, FixSnfBuff = 9 WHERE MemberNo = 16"));
        chart("FatSnfRateEnglishCow", {2026, 4, 1}, 4.5, 8.3, 32.5);
        chart("FatSnfRateEnglishCow", {2026, 4, 1}, 4.5, 8.5, 31);
        chart("FatSnfRateEnglishBuff", {2026, 4, 1}, 6.5, 9, 45);
    }
    void TearDown() override
    {
        screen.reset();
        CollectionScreenTest::TearDown();
    }
    void chart(const char* table, const QDate& to, double fat, double snf, double rate)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (FromDate, ToDate, RateGrp, Fat, Snf, Rate) VALUES (?,?,?,?,?,?)")
                         .arg(QString::fromLatin1(table)),
                     {to, to, QStringLiteral("gaava"), fat, snf, rate});
    }
    frmMemberwiseDataEntry& open(const char* entry)
    {
        MenuConditions c = MenuConditions::fromRunTime();
        c.editionCode = QStringLiteral("PS");
        const MenuAction a = MenuModel(c).action(MenuList::MilkTransactions, QString::fromLatin1(entry));
        if (a.screen == "frmCardEntry")
            screen = std::make_unique<frmCardEntry>();
        else {
            EXPECT_EQ(a.screen, "frmMemberwiseDataEntry");
            screen = std::make_unique<frmMemberwiseDataEntry>();
        }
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
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, mods);
        settle();
    }
    void type(const char* text)
    {
        focus();
        drive::keys(QString::fromLatin1(text));
        settle();
    }
    // The period, the morning, the member by number and, for a member of both animals, the cow; then OK.
    void choose(const char* first, const char* last, const char* member, bool pickCow = true)
    {
        type(first);
        key(Qt::Key_Return);
        type(last);
        key(Qt::Key_Return);
        type("1");
        key(Qt::Key_Return);
        type(member);
        key(Qt::Key_Return);
        if (focus() == screen->ComboMemberName)
            key(Qt::Key_Return);
        if (pickCow && focus() == screen->txtAnimal) {
            type("1");
            key(Qt::Key_Return);
        }
        drive::click(screen->Command1);
        settle();
    }
    QString cell(int row, int column) const { return screen->MSFlexGrid1->textMatrix(row, column); }
    QStringList messages()
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            out.append(s.text);
        return out;
    }
    std::unique_ptr<frmMemberwiseDataEntry> screen;
};

// Litres, fat and degree typed; the SNF follows; one pouring with all its columns, the other date priced at 0
// is named and skipped; closing litres recomputed, the balance left.
TEST_F(PeriodEntryScreenTest, MemberwiseRowsTypedByKeysAreSaved)
{
    frmMemberwiseDataEntry& f = open("dUQa saMklana 2");
    choose("20042026", "21042026", "15");
    EXPECT_EQ(f.ComboMemberName->currentText(), "raama");
    EXPECT_EQ(f.lblCity->text(), "gaava");
    EXPECT_EQ(f.lblMobileNo->text(), "9876543210");
    ASSERT_EQ(f.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(cell(1, 0), "20.04.2026");
    EXPECT_EQ(cell(2, 0), "21.04.2026");
    ASSERT_EQ(focus(), f.MSFlexGrid1);
    type("5");
    key(Qt::Key_Return);
    type("4.5");
    key(Qt::Key_Return);
    type("28");
    key(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "5.000");
    EXPECT_EQ(cell(1, 4), "8.3");
    key(Qt::Key_Return);
    EXPECT_EQ(f.MSFlexGrid1->row(), 2);
    EXPECT_EQ(f.MSFlexGrid1->col(), 1);
    drive::click(f.Command2);
    settle();
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-04-20|sakaL|1|15|raama|gaaya|5|4.5|32.5|162.5|0||gaava|28|8.3|0|0|0|0|0|0|0|<null>");
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Rate not found for Fat = 0  and SNF = 0  Record Not Saved..."),
                                       PeriodDoneMessage}));
    EXPECT_EQ(f.lblRate->text(), "0");
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     105.5);
    EXPECT_DOUBLE_EQ(balance(15), 0);
}

// The footer says what the shift box and the animal box take while the focus is in them.
TEST_F(PeriodEntryScreenTest, TheFooterPromptsTheShiftAndTheAnimal)
{
    frmMemberwiseDataEntry& f = open("dUQa saMklana 2");
    type("20042026");
    key(Qt::Key_Return);
    type("21042026");
    key(Qt::Key_Return);
    ASSERT_EQ(focus(), f.txtTime);
    EXPECT_EQ(f.lblFooter->text(), QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL"));
    type("1");
    key(Qt::Key_Return);
    type("15");
    key(Qt::Key_Return);
    if (focus() == f.ComboMemberName)
        key(Qt::Key_Return);
    ASSERT_EQ(focus(), f.txtAnimal);
    EXPECT_EQ(f.lblFooter->text(), QStringLiteral("  1 \u00B9 gaaya    2 \u00B9 mhOsa"));
}

// A buffalo member's fixed values fill the rows; the first key typed over a prefilled fat replaces it.
TEST_F(PeriodEntryScreenTest, FixedValuesFillTheRowsAndTypingReplacesThem)
{
    frmMemberwiseDataEntry& f = open("dUQa saMklana 2");
    choose("20042026", "20042026", "16");
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    EXPECT_FALSE(f.txtAnimal->isEnabled());
    EXPECT_EQ(f.lblBuffFixCLR->text(), "29.1");
    EXPECT_EQ((QStringList{cell(1, 2), cell(1, 3), cell(1, 4)}), (QStringList{"6.5", "29.1", "9"}));
    // With a fixed SNF, Enter walks litres and fat only.
    type("2");
    key(Qt::Key_Return);
    type("7");
    EXPECT_EQ(cell(1, 2), "7");
    key(Qt::Key_Return);
    EXPECT_EQ(f.MSFlexGrid1->row(), 1);
    EXPECT_EQ(f.MSFlexGrid1->col(), 0);
}

// Loading a member writes every label: no mobile number empties it, and the fixed degrees of the member before
// do not stay.
TEST_F(PeriodEntryScreenTest, LoadingAMemberRewritesEveryLabel)
{
    db().execute(QStringLiteral("UPDATE MembersMaster SET Address = '' WHERE MemberNo = 15"));
    frmMemberwiseDataEntry& f = open("dUQa saMklana 2");
    choose("20042026", "20042026", "16");
    EXPECT_EQ(f.lblMobileNo->text(), "9876543210");
    EXPECT_EQ(f.lblBuffFixCLR->text(), "29.1");
    f.txtMemberNo->setFocus();
    settle();
    type("\b\b15");
    key(Qt::Key_Return);
    EXPECT_EQ(f.ComboMemberName->currentText(), "raama");
    EXPECT_EQ(f.lblMobileNo->text(), "");
    EXPECT_EQ(f.lblBuffFixCLR->text(), "");
    EXPECT_EQ(f.lblBuffFixFat->text(), "0");
    EXPECT_TRUE(f.txtAnimal->isEnabled());
}

// Copy, paste, cut and Delete work on the value cells; the date column takes none of them.
TEST_F(PeriodEntryScreenTest, ClipboardKeysAndDeleteSpareTheDates)
{
    open("dUQa saMklana 2");
    choose("20042026", "20042026", "15");
    type("5");
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5");
    key(Qt::Key_Return);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 2), "5");
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 2), "");
    key(Qt::Key_Left);
    key(Qt::Key_Delete);
    EXPECT_EQ(cell(1, 1), "");
    key(Qt::Key_Left);
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_9})
        key(k);
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 0), "20.04.2026");
}

// Refused with a message before anything is priced; a row with litres below 0 is named and not saved.
TEST_F(PeriodEntryScreenTest, RefusesNoMemberNoCentreAChangedPeriodAndNegativeLitres)
{
    struct Case {
        const char* name;
        std::function<void(frmMemberwiseDataEntry&)> change;
        QStringList messages;
        const char* litres = "5";
    } cases[] = {
        {"no member", [](frmMemberwiseDataEntry& f) { f.txtMemberNo->clear(); }, {NoMemberNameMessage}},
        {"no centre", [](frmMemberwiseDataEntry& f) { f.lblCity->clear(); }, {NoCentreMessage}},
        {"a changed period",
         [](frmMemberwiseDataEntry& f) { f.MaskEdBox1->setLegacyText(QStringLiteral("22/04/2026")); },
         {PeriodChangedMessage}},
        // The row is named with those the rule keeps out, not passed over as an empty one.
        {"negative litres",
         [](frmMemberwiseDataEntry&) {},
         {PeriodBoundsMessage + QStringLiteral("20/04/2026"), PeriodDoneMessage},
         "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMemberwiseDataEntry& f = open("dUQa saMklana 2");
        choose("20042026", "20042026", "15");
        type(c.litres);
        key(Qt::Key_Return);
        type("4.5");
        key(Qt::Key_Return);
        type("28");
        key(Qt::Key_Return);
        MessageService::reset();
        MessageService::setBatchMode(true);
        c.change(f);
        drive::click(f.Command2);
        settle();
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
        screen.reset();
    }
}

// The card: four columns, a negative fat saved as its size, CLR 0, its Enter walk.
TEST_F(PeriodEntryScreenTest, TheCardSavesAbsoluteFatAndNoDegree)
{
    frmMemberwiseDataEntry& f = open("dUQa saMklana 3");
    choose("20042026", "20042026", "15");
    ASSERT_EQ(f.MSFlexGrid1->columnCount(), 4);
    EXPECT_EQ(f.MSFlexGrid1->textMatrix(0, 3), "esaenaef");
    type("2");
    key(Qt::Key_Return);
    type("-4.5");
    key(Qt::Key_Return);
    type("8.5");
    key(Qt::Key_Return);
    EXPECT_EQ(f.MSFlexGrid1->col(), 0);
    drive::click(f.Command2);
    settle();
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-04-20|sakaL|1|15|raama|gaaya|2|4.5|31|62|0||gaava|0|8.5|0|0|0|0|0|0|0|<null>");
    EXPECT_EQ(messages(), QStringList{PeriodDoneMessage});
}

// Both period screens take members of the open company only: another company's number is emptied and his
// name is not listed; a period past the year's end saves nothing.
TEST_F(PeriodEntryScreenTest, OnlyTheOpenCompanysMembersAndYear)
{
    db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal) "
                                "VALUES (2, 20, 'dusaro', 'gaava', ?)"),
                 {Cow});
    for (const char* entry : {"dUQa saMklana 2", "dUQa saMklana 3"}) {
        SCOPED_TRACE(entry);
        frmMemberwiseDataEntry& f = open(entry);
        type("20042026");
        key(Qt::Key_Return);
        type("20042026");
        key(Qt::Key_Return);
        type("1");
        key(Qt::Key_Return);
        type("20");
        key(Qt::Key_Return);
        EXPECT_NE(f.txtMemberNo->text(), "20");
        EXPECT_NE(f.ComboMemberName->currentText(), "dusaro");
        EXPECT_EQ(f.ComboMemberName->findText(QStringLiteral("dusaro")), -1);
        screen.reset();

        open(entry);
        MessageService::reset();
        MessageService::setBatchMode(true);
        choose("01042027", "01042027", "15");
        type("5");
        key(Qt::Key_Return);
        type("4.5");
        key(Qt::Key_Return);
        drive::click(screen->Command2);
        settle();
        EXPECT_EQ(messages(), QStringList{outOfYearMessage(runtime().gAccountingYear).text()});
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
        screen.reset();
    }
}

} // namespace
} // namespace kovrel::test
