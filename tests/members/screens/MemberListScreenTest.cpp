/*
 * Drives the member list report screen with clicks and keys and checks what it prints. A print
 * turns the chosen option into rows of MembersListReport and shows them in a preview document; a
 * hook set in SetUp catches that document and keeps its first table, which previewedRows() cuts
 * down to short texts for comparison. The same three members serve all the tests, so the rows
 * printed tell which filter was applied. Run-time settings are changed before the screen is built.
 */
#include "MembersFixture.h"

#include "core/screens/ScreenRegistry.h"
#include "members/Members.h"
#include "members/screens/MembersScreens.h"
#include "members/screens/frmReportMembersList.h"
#include "platform/reporting/ReportRenderer.h"

#include <functional>

namespace kovrel::test {

namespace {

// Lists compared as one text, so a failure shows the rows.
inline std::string text(const QStringList& l)
{
    return l.join(QStringLiteral(" / ")).toStdString();
}

class MemberListScreenTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // Each preview adds one entry to tables, so its size also tells how often the screen
        // printed.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { tables.append(reportTableCells(d, 0)); });
        // No member lives in naahI, which gives the tests a centre with an empty list.
        db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'gaava'), (1, 'vaaDI'), "
                                 "(1, 'naahI')"));
        // Each animal value belongs to one member, so a single row shows which animal was asked
        // for. Member 2, with daonhI, must not turn up under OptionCow or OptionBuff.
        add(1, QStringLiteral("a"), QStringLiteral("gaava"), QStringLiteral("gaaya"));
        add(2, QStringLiteral("b"), QStringLiteral("vaaDI"), QStringLiteral("daonhI"));
        add(3, QStringLiteral("c"), QStringLiteral("gaava"), QStringLiteral("mhOsa"));
    }
    void add(qint64 no, const QString& name, const QString& city, const QString& animal)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.city = city;
        e.animal = animal;
        e.paymentType = QStringLiteral("raoK");
        e.memberType = QStringLiteral("]%padk");
        ASSERT_TRUE(members::addMember(db(), 1, e));
    }
    // The member rows of the last preview as "criterion value|number|name", and its count line.
    QStringList previewedRows()
    {
        QStringList rows;
        // The marker makes a missing print readable in the failure and keeps last() below from
        // running on an empty list.
        if (tables.isEmpty())
            return {QStringLiteral("<no preview>")};
        const auto& t = tables.last();
        // Row 0 and the last row, which holds the count, stay out of the loop, and rows without
        // five cells are skipped. A preview without members thus gives just "members 0".
        for (int i = 1; i + 1 < t.size(); ++i)
            if (t[i].size() == 5)
                rows.append(t[i][0] + u'|' + t[i][1] + u'|' + t[i][2]);
        rows.append(QStringLiteral("members ") + t.last().last());
        return rows;
    }

    // A click on the option's caption.
    static void choose(QRadioButton* o)
    {
        // Clicks near the left edge because a radio button answers on its indicator and caption;
        // the default point, the middle, can lie beyond a short caption.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        settle();
    }
    // Selects the box's text as a user does (Ctrl+A) and types over it.
    static void retype(QWidget* box, const QString& text)
    {
        drive::click(box);
        // Sent to whatever holds the focus after the click, as a user's keys would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        drive::keys(text);
    }

    // One entry per preview, holding its rows, and these their cells.
    QList<QList<QStringList>> tables;
};

TEST_F(MemberListScreenTest, OpensWithNoChoiceAndTheCentreAndAnimalsOff)
{
    frmReportMembersList s;
    showScreen(s);
    EXPECT_EQ(QApplication::focusWidget(), s.OptionList);
    // The first option has the focus but is not checked: focus alone chooses nothing.
    for (QRadioButton* o : {s.OptionList, s.OptionArea, s.OptionMilk, s.OptionCow, s.OptionBuff, s.OptionBoth})
        EXPECT_FALSE(o->isChecked()) << o->text().toStdString();
    EXPECT_FALSE(s.ComboArea->isEnabled());
    EXPECT_FALSE(s.FrameAnimal->isEnabled());
    EXPECT_EQ(s.ComboArea->currentText(), QStringLiteral("gaava"));
    EXPECT_EQ(s.lblFormTitle->text(), QStringLiteral(" maombar yaadI"));
    EXPECT_EQ(s.OptionList->text(), QStringLiteral("  &1 pUNa- yaadI"));
    EXPECT_EQ(s.CmdRepo->text(), QStringLiteral("i&rpaoT-"));

    // With no option chosen the list is emptied and the preview shows no member.
    db().exec(QStringLiteral("INSERT INTO MembersListReport (CompanyId, Crieteria, CrieteriaValue, MemberNo) "
                             "VALUES (1, 'Complete', 'Complete', 9)"));
    // The row inserted above plays the leftover of an earlier run; the count of 0 shows that a
    // print clears the list first.
    drive::click(s.CmdRepo);
    EXPECT_EQ(text(previewedRows()), text(QStringList{QStringLiteral("members 0")}));
    EXPECT_EQ(count(QStringLiteral("MembersListReport")), 0);
}

// The whole list from the keyboard: Enter on the first option chooses it and goes on to the report
// button, past the options and the disabled boxes; Enter there prints.
TEST_F(MemberListScreenTest, EnterChoosesTheWholeListAndPrintsIt)
{
    frmReportMembersList s;
    showScreen(s);
    drive::key(Qt::Key_Return);
    EXPECT_TRUE(s.OptionList->isChecked());
    // An ASSERT, since the next Enter would otherwise go to some other widget.
    ASSERT_EQ(QApplication::focusWidget(), s.CmdRepo);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(text(previewedRows()), text((QStringList{QStringLiteral("Complete|1|a"), QStringLiteral("Complete|2|b"),
                                                       QStringLiteral("Complete|3|c"), QStringLiteral("members 3")})));
    // The screen stays open for another run.
    EXPECT_TRUE(s.isVisible());
    drive::key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

// Each way of choosing, as clicks and typing, against the rows the preview shows.
TEST_F(MemberListScreenTest, TheChosenCriterionDecidesTheRowsPrinted)
{
    struct Case {
        const char* what;
        std::function<void(frmReportMembersList&)> choose;
        QStringList rows;
    };
    // The lambdas capture nothing and can still call choose() and retype(), because both are
    // static.
    const Case cases[] = {
        {"centre typed",
         [](frmReportMembersList& s) {
             choose(s.OptionArea);
             EXPECT_EQ(QApplication::focusWidget(), s.ComboArea);
             EXPECT_FALSE(s.FrameAnimal->isEnabled());
             retype(s.ComboArea, QStringLiteral("vaaDI"));
         },
         {QStringLiteral("vaaDI|2|b"), QStringLiteral("members 1")}},
        {"first centre as loaded",
         [](frmReportMembersList& s) { choose(s.OptionArea); },
         {QStringLiteral("gaava|1|a"), QStringLiteral("gaava|3|c"), QStringLiteral("members 2")}},
        {"centre emptied: every member under the own centre",
         [](frmReportMembersList& s) {
             // Going to the animals and back leaves the centre box empty, and an empty centre
             // filters nothing: all three members come, ordered by centre and then by number.
             choose(s.OptionMilk);
             choose(s.OptionArea);
             EXPECT_TRUE(s.ComboArea->currentText().isEmpty());
         },
         {QStringLiteral("gaava|1|a"), QStringLiteral("gaava|3|c"), QStringLiteral("vaaDI|2|b"),
          QStringLiteral("members 3")}},
        {"centre no member has",
         [](frmReportMembersList& s) {
             choose(s.OptionArea);
             retype(s.ComboArea, QStringLiteral("naahI"));
         },
         {QStringLiteral("members 0")}},
        {"both animals: only the members of both",
         [](frmReportMembersList& s) {
             choose(s.OptionMilk);
             EXPECT_EQ(QApplication::focusWidget(), s.OptionCow);
             EXPECT_FALSE(s.ComboArea->isEnabled());
             choose(s.OptionBoth);
         },
         {QStringLiteral("daonhI|2|b"), QStringLiteral("members 1")}},
        {"cow chosen with Enter",
         [](frmReportMembersList& s) {
             choose(s.OptionMilk);
             // Choosing the milk option put the focus on OptionCow without checking it; Enter
             // checks it and moves on to the report button.
             drive::key(Qt::Key_Return);
             EXPECT_EQ(QApplication::focusWidget(), s.CmdRepo);
         },
         {QStringLiteral("gaaya|1|a"), QStringLiteral("members 1")}},
        {"cow chosen with the number pad's Enter",
         [](frmReportMembersList& s) {
             choose(s.OptionMilk);
             // Qt reports the number pad's Enter as Key_Enter and the main one as Key_Return, so
             // the screen has to handle both.
             drive::key(Qt::Key_Enter, Qt::KeypadModifier);
             EXPECT_EQ(QApplication::focusWidget(), s.CmdRepo);
         },
         {QStringLiteral("gaaya|1|a"), QStringLiteral("members 1")}},
        {"milk without an animal",
         [](frmReportMembersList& s) { choose(s.OptionMilk); },
         {QStringLiteral("members 0")}},
        {"animal kept while the frame is off",
         [](frmReportMembersList& s) {
             // Switching to the whole list disables the frame but leaves OptionBuff checked, so
             // coming back to milk prints member 3 without a new choice.
             choose(s.OptionMilk);
             choose(s.OptionBuff);
             choose(s.OptionList);
             EXPECT_FALSE(s.FrameAnimal->isEnabled());
             choose(s.OptionMilk);
             EXPECT_TRUE(s.OptionBuff->isChecked());
         },
         {QStringLiteral("mhOsa|3|c"), QStringLiteral("members 1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied so that the one print of this case gives exactly one entry. MembersListReport is
        // not cleared here: rows kept from the case before would make the count below too high.
        tables.clear();
        frmReportMembersList s;
        showScreen(s);
        c.choose(s);
        drive::click(s.CmdRepo);
        ASSERT_EQ(tables.size(), 1);
        EXPECT_EQ(text(previewedRows()), text(c.rows));
        // The expected texts include the count line, which is no row of the table: two texts for
        // "centre typed" mean 2 - 1 = 1 row.
        EXPECT_EQ(count(QStringLiteral("MembersListReport")), c.rows.size() - 1);
    }
}

// The edition that keeps the whole list of centres offers them all and starts with none.
TEST_F(MemberListScreenTest, TheFullEditionListsEveryCentre)
{
    runtime().gEditionCode = QStringLiteral("PS");
    frmReportMembersList s;
    showScreen(s);
    QStringList items;
    for (int i = 0; i < s.ComboArea->count(); ++i)
        items.append(s.ComboArea->itemText(i));
    // The centres come in the order they were inserted, not by the alphabet, which would put naahI
    // before vaaDI.
    EXPECT_EQ(items, (QStringList{QStringLiteral("gaava"), QStringLiteral("vaaDI"), QStringLiteral("naahI")}));
    EXPECT_TRUE(s.ComboArea->currentText().isEmpty());
}

// The menu opens the screen by its name.
TEST_F(MemberListScreenTest, TheScreenOpensByItsName)
{
    // Registration has to come before create(). A null screen would make the cast null too, so the
    // check fails without a crash.
    registerMembersScreens();
    auto screen = ScreenRegistry::create(QStringLiteral("frmReportMembersList"));
    EXPECT_NE(qobject_cast<frmReportMembersList*>(screen.get()), nullptr);
}

// With no company-year open the rows carry company 0 and are left out.
TEST_F(MemberListScreenTest, NoOpenCompanyPrintsNoRow)
{
    runtime().gCompanyId = 0;
    frmReportMembersList s;
    showScreen(s);
    // The whole list is chosen so that the 0 is due to the company and not to a missing choice,
    // which prints 0 as well.
    choose(s.OptionList);
    drive::click(s.CmdRepo);
    EXPECT_EQ(text(previewedRows()), text(QStringList{QStringLiteral("members 0")}));
}

} // namespace

} // namespace kovrel::test
