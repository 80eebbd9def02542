#include "OverRatesFixture.h"
#include "ShellFixture.h"

#include "platform/ui/Colours.h"
#include "rates/OverRates.h"
#include "rates/screens/frmOverRateAsFat.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;

class OverRatesTest : public test::OverRatesOn<test::ShellStarted> {
protected:
    static void enterMember(frmOverRateAsFat& s, const QString& no)
    {
        typeInto(s.txtMemNo, no);
        key(Qt::Key_Return);
    }
};

// Save and step: each save stores the boxes' fat and rates, then steps the fat by 0.1 and each rate by its
// increment, through plain decimal text.
TEST_F(OverRatesTest, SavesAndStepsThroughAStretchOfFats)
{
    frmOverRateAsFat s;
    showScreen(s);
    EXPECT_FALSE(s.cmdGo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), s.txtMemNo);
    enterMember(s, QStringLiteral("12"));
    EXPECT_EQ(s.lblName->text(), QStringLiteral("rama"));
    ASSERT_EQ(QApplication::focusWidget(), s.txtFat);
    keys(QStringLiteral("3"));
    key(Qt::Key_Return);
    keys(QStringLiteral("0.5"));
    key(Qt::Key_Return);
    keys(QStringLiteral("1"));
    key(Qt::Key_Return);
    // Leaving the buffalo rate enables the save button, after the move had already passed it by.
    EXPECT_TRUE(s.cmdGo->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), s.txtCowIncrement);
    keys(QStringLiteral("0.05"));
    key(Qt::Key_Return);
    keys(QStringLiteral("0.1"));
    key(Qt::Key_Return); // leaving the last increment goes to the save button
    ASSERT_EQ(QApplication::focusWidget(), s.cmdGo);
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.txtFat);
    for (int i = 0; i < 2; ++i)
        click(s.cmdGo);
    EXPECT_EQ(rows(12), (QStringList{"3|0.5|1", "3.1|0.55|1.1", "3.2|0.6|1.2"}));
    EXPECT_EQ(s.txtFat->text(), QStringLiteral("3.3"));
    EXPECT_EQ(s.txtCowRate->text(), QStringLiteral("0.65"));
    EXPECT_EQ(s.txtBuffRate->text(), QStringLiteral("1.3"));
    EXPECT_EQ(s.DataGridBuffRates->shownRows(), (QStringList{"12|3|0.5|1", "12|3.1|0.55|1.1", "12|3.2|0.6|1.2"}));
    EXPECT_EQ(s.DataGridBuffRates->columnWidth(1), twips(1500));
    // The stored fat equals a pouring's one-decimal fat.
    EXPECT_DOUBLE_EQ(overRateFor(db(), 12, 3.2, kCow), 0.6);
}

// After a save the stepped fat the focus goes back to is selected, so another fat is typed over it.
TEST_F(OverRatesTest, TheNextFatIsTypedOverTheSteppedOne)
{
    frmOverRateAsFat s;
    showScreen(s);
    enterMember(s, QStringLiteral("12"));
    for (const char* typed : {"3", "0.5", "1", "0.05", "0.1"}) {
        keys(QString::fromLatin1(typed));
        key(Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), s.cmdGo);
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.txtFat);
    EXPECT_EQ(s.txtFat->text(), QStringLiteral("3.1"));
    keys(QStringLiteral("4.2"));
    EXPECT_EQ(s.txtFat->text(), QStringLiteral("4.2"));
}

// A fat with a row shows that row's rates when the box is left; a fat without one keeps the boxes, and a save then
// stores them for the new fat. An empty rate box is saved as 0.
TEST_F(OverRatesTest, LookupOnLeavingTheFat)
{
    saveOverRate(db(), 12, 3, 0.5, 1);
    frmOverRateAsFat s;
    showScreen(s);
    enterMember(s, QStringLiteral("12"));
    keys(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtCowRate->text(), QStringLiteral("0.5"));
    EXPECT_EQ(s.txtBuffRate->text(), QStringLiteral("1"));
    typeInto(s.txtFat, QStringLiteral("3.5"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtCowRate->text(), QStringLiteral("0.50")); // typing passed fat 3, shown with two decimals
    typeInto(s.txtBuffRate, QString());
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtBuffRate->text(), QStringLiteral("0"));
    click(s.cmdGo);
    EXPECT_EQ(rows(12), (QStringList{"3|0.5|1", "3.5|0.5|0"}));
}

// Arrows step the fat by 0.1 within their limits; letters never reach the boxes.
TEST_F(OverRatesTest, ArrowStepsAndKeyFilter)
{
    struct Case {
        const char* text;
        Qt::Key key;
        const char* after;
    } cases[] = {{"1", Qt::Key_Up, "0.9"},       {"0.9", Qt::Key_Up, "0.9"}, {"30", Qt::Key_Down, "30.1"},
                 {"30.1", Qt::Key_Down, "30.1"}, {"", Qt::Key_Down, "0.1"},  {"3.5", Qt::Key_A, "3.5"}};
    frmOverRateAsFat s;
    showScreen(s);
    enterMember(s, QStringLiteral("12"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.txtFat->setText(QString::fromLatin1(c.text));
        s.txtFat->setFocus();
        s.txtFat->end(false);
        key(c.key);
        EXPECT_EQ(s.txtFat->text(), QString::fromLatin1(c.after));
    }
}

// A number that matches no member is told, turns into 0 and lists member 0, while the name stays.
TEST_F(OverRatesTest, UnknownMemberIsTold)
{
    frmOverRateAsFat s;
    showScreen(s);
    enterMember(s, QStringLiteral("12"));
    typeInto(s.txtMemNo, QStringLiteral("99"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI")});
    EXPECT_EQ(s.txtMemNo->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), s.txtMemNo);
    EXPECT_EQ(s.lblName->text(), QStringLiteral("rama"));
    EXPECT_EQ(s.DataGridBuffRates->rows(), 0);
    // Member 0 and fat 0 are refused at the save.
    s.cmdGo->setEnabled(true);
    click(s.cmdGo);
    EXPECT_EQ(QApplication::focusWidget(), s.txtMemNo);
    EXPECT_EQ(count("OverRates"), 0);
}

// A member number is a whole number: one with a decimal part names no member, is told as one, and is never
// read as the member its whole part names.
TEST_F(OverRatesTest, AMemberNumberWithADecimalPartIsNoMember)
{
    frmOverRateAsFat s;
    showScreen(s);
    for (const char* typed : {"12.9", "12.0001"}) {
        SCOPED_TRACE(typed);
        const qsizetype before = MessageService::shown().size();
        enterMember(s, QString::fromLatin1(typed));
        ASSERT_EQ(MessageService::shown().size(), before + 1);
        EXPECT_EQ(MessageService::shown().last().text, QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI"));
        EXPECT_EQ(s.txtMemNo->text(), QStringLiteral("0"));
        EXPECT_NE(s.lblName->text(), QStringLiteral("rama"));
    }
    // Typed straight into the box and saved without leaving it: refused, nothing stored.
    s.txtMemNo->setText(QStringLiteral("12.9"));
    s.txtFat->setText(QStringLiteral("3"));
    s.txtCowRate->setText(QStringLiteral("0.5"));
    s.cmdGo->setEnabled(true);
    click(s.cmdGo);
    EXPECT_EQ(count("OverRates"), 0);
    EXPECT_EQ(s.txtMemNo->text(), QStringLiteral("0"));
}

} // namespace
