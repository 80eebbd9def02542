/*
 * Drives the customer screen with clicks and keys, then checks both what its boxes show and what
 * the tables CustomersMaster and MilkSales hold. A test opens a mode with the add, modify or
 * delete button, and from there Enter carries the focus from box to box. The keys name no target,
 * so the focus is asserted before typing goes on. Pressing the mode's button a second time saves
 * or deletes, and a delete first asks a question whose answer must already be queued. After a
 * save, a cancel or an answered delete the screen must be back in the idle state that expectIdle
 * describes.
 */
#include "MembersFixture.h"

#include "members/Customers.h"
#include "members/screens/frmCustomers.h"

#include <QAbstractItemView>
#include <QHash>

namespace kovrel::test {

namespace {

// Lists compared as one text, so a failure shows the rows.
inline std::string text(const QStringList& l)
{
    return l.join(QStringLiteral(" / ")).toStdString();
}

// The title while no mode is open. Delete mode puts up a different one, so comparing with this
// text shows that the mode was really left.
const QString kIdleTitle = QStringLiteral(" ga`ahkacao maasTr");

class CustomerScreenTest : public MembersTest {
protected:
    // Checks the state shared by a finished save, a cancel and an answered delete: button captions
    // back to their first texts, cancel off, boxes locked and emptied. It uses EXPECT throughout,
    // so one run reports every widget that differs.
    static void expectIdle(const frmCustomers& s)
    {
        EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&navaIna"));
        EXPECT_EQ(s.cmdDel->text(), QStringLiteral("&KaoDNao"));
        EXPECT_EQ(s.cmdMod->text(), QStringLiteral("ba&dla"));
        EXPECT_EQ(s.lblFormTitle->text(), kIdleTitle);
        EXPECT_FALSE(s.cmdCancel->isEnabled());
        // The boxes are of different classes, and a braced list in a range-for needs one element
        // type, hence the casts to QWidget.
        for (QWidget* w : {static_cast<QWidget*>(s.txtCustomerNo), static_cast<QWidget*>(s.ComboCustomerName),
                           static_cast<QWidget*>(s.txtAnimal), static_cast<QWidget*>(s.txtCowOpeningLits)})
            EXPECT_FALSE(w->isEnabled());
        EXPECT_TRUE(s.txtCustomerNo->text().isEmpty());
        EXPECT_TRUE(s.ComboCustomerName->currentText().isEmpty());
        EXPECT_TRUE(s.txtCowOpeningLits->text().isEmpty());
    }
    // Reads the names in the order the box lists them, so comparing the result also checks their
    // order and that the list was reloaded after a change.
    QStringList listed(const frmCustomers& s)
    {
        QStringList names;
        for (int i = 0; i < s.ComboCustomerName->count(); ++i)
            names.append(s.ComboCustomerName->itemText(i));
        return names;
    }
};

// A customer typed in from the keyboard: name, animal key, type key, the opening of the animal taken.
// A cow customer's last box leads to the cancel button, the buffalo box to the save button; either way
// the litres typed are what is saved.
TEST_F(CustomerScreenTest, ACustomerTypedInIsStoredWithTheLitresTyped)
{
    struct Case {
        const char* animalKey;
        const char* litres;
        QString row;
    };
    // Traced for the first case: key 1 stores gaaya, the 7 litres typed once appear in two
    // neighbouring columns, and the other animal's two columns are 0. Key 2 stores mhOsa and fills
    // the second pair with 12 instead.
    const Case cases[] = {
        {"1", "7", QStringLiteral("1|1|rama|gaaya|saMGa iva\u00cbI|7|7|0|0|<null>|<null>")},
        {"2", "12", QStringLiteral("1|1|rama|mhOsa|saMGa iva\u00cbI|0|0|12|12|<null>|<null>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animalKey);
        // Both passes expect the new customer to get number 1 and to be the only row, so the first
        // pass's customer has to go.
        db().exec(QStringLiteral("DELETE FROM CustomersMaster"));
        frmCustomers s;
        showScreen(s);
        drive::click(s.cmdAdd);
        EXPECT_EQ(s.txtCustomerNo->text(), QStringLiteral("1"));
        EXPECT_FALSE(s.txtCustomerNo->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), s.ComboCustomerName);
        drive::keys(QStringLiteral("rama"));
        drive::key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), s.txtAnimal);
        EXPECT_TRUE(s.lblGuide->isVisible());
        drive::keys(QString::fromLatin1(c.animalKey));
        drive::key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), s.txtCustomerType);
        drive::keys(QStringLiteral("2"));
        drive::key(Qt::Key_Return);
        // The animal key decides which opening box Enter reaches after the type: 1 leads to the
        // cow box, 2 to the buffalo box.
        QLineEdit* opening = c.animalKey[0] == '1' ? s.txtCowOpeningLits : s.txtBuffOpeningLits;
        ASSERT_EQ(QApplication::focusWidget(), opening);
        drive::keys(QString::fromLatin1(c.litres));
        drive::key(Qt::Key_Return);
        // For a cow customer the focus rests on cancel, where another Enter would not save, so the
        // add button is clicked. For a buffalo customer the focus is already on the add button and
        // Enter saves.
        if (c.animalKey[0] == '1') {
            EXPECT_EQ(QApplication::focusWidget(), s.cmdCancel);
            drive::click(s.cmdAdd);
        } else {
            ASSERT_EQ(QApplication::focusWidget(), s.cmdAdd);
            drive::key(Qt::Key_Return);
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
        EXPECT_EQ(text(rowsOf(QStringLiteral("CustomersMaster"))), text(QStringList{c.row}));
        expectIdle(s);
        EXPECT_EQ(text(listed(s)), text(QStringList{QStringLiteral("rama")}));
    }
}

// A click on cancel from the empty name box cancels at once; Esc closes without storing.
TEST_F(CustomerScreenTest, CancelAndEscInTheAddModeStoreNothing)
{
    frmCustomers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    ASSERT_EQ(QApplication::focusWidget(), s.ComboCustomerName);
    drive::click(s.cmdCancel);
    EXPECT_TRUE(shownTexts().isEmpty()) << text(shownTexts());
    expectIdle(s);
    // With no customer stored, modify and delete are off after a cancel.
    EXPECT_FALSE(s.cmdMod->isEnabled());
    EXPECT_FALSE(s.cmdDel->isEnabled());
    // The same screen must be able to enter add mode again after a cancel. This time a name is
    // already typed when Esc closes it, and still no row may be stored.
    drive::click(s.cmdAdd);
    drive::keys(QStringLiteral("rama"));
    drive::key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(count(QStringLiteral("CustomersMaster")), 0);
}

// Delete found by number from the keyboard: the customer is shown, the focus goes to the delete button,
// and the answer decides. Yes removes the customer and its sales of the open company only.
TEST_F(CustomerScreenTest, DeletingByNumberFollowsTheAnswer)
{
    // Each pass rebuilds customers, sales and messages, so the outcome of the "no" pass cannot
    // colour the "yes" pass.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        db().exec(QStringLiteral("DELETE FROM CustomersMaster"));
        db().exec(QStringLiteral("DELETE FROM MilkSales"));
        for (const char* name : {"rama", "shama"}) {
            customers::CustomerEntry e;
            e.customerName = QString::fromLatin1(name);
            e.animal = QStringLiteral("gaaya");
            e.cowOpeningLits = e.cowClosingLits = 4;
            // No number is set on the entry. The sales and checks below rely on rama getting 1 and
            // shama 2, in the order they are added.
            ASSERT_TRUE(customers::addCustomer(db(), 1, e));
        }
        // The three sales differ in company or customer. Only the first, company 1 and customer 1,
        // may go with rama; the second has the same customer number in another company, the third
        // another customer in the same company.
        addSale(1, 1, QStringLiteral("rama"), 5);
        addSale(2, 1, QStringLiteral("rama"), 6);
        addSale(1, 2, QStringLiteral("shama"), 7);
        // The check below expects exactly one text, so the messages start afresh in each pass;
        // batch mode is set again after the reset.
        MessageService::reset();
        MessageService::setBatchMode(true);

        frmCustomers s;
        showScreen(s);
        drive::click(s.cmdDel);
        EXPECT_EQ(s.lblFormTitle->text(), QStringLiteral(" ga`ahkacao maasTr roka^D- KaoDNao"));
        EXPECT_FALSE(s.txtAnimal->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), s.txtCustomerNo);
        drive::keys(QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.ComboCustomerName->currentText(), QStringLiteral("rama"));
        EXPECT_EQ(s.txtCowOpeningLits->text(), QStringLiteral("4.00"));
        // Once the customer is found, number and name are locked, so the customer shown stays the
        // one the delete button acts on.
        EXPECT_FALSE(s.txtCustomerNo->isEnabled());
        EXPECT_FALSE(s.ComboCustomerName->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), s.cmdDel);
        // Queued before the Enter, because that key press raises the question and needs the answer
        // at once.
        MessageService::queueAnswer(yes);
        drive::key(Qt::Key_Return);

        EXPECT_EQ(text(shownTexts()),
                  text(QStringList{QStringLiteral(
                      "ga`akacaI sava- maaihtI KaoDlaI jaa[-la\u00b8 roka^D- na@kI KaoDayacao ka \u00c6")}));
        expectIdle(s);
        if (yes) {
            EXPECT_EQ(rowsOf(QStringLiteral("CustomersMaster")).size(), 1);
            EXPECT_EQ(count(QStringLiteral("CustomersMaster"), QStringLiteral("CustomerNo = 1")), 0);
            EXPECT_EQ(text(salesRows()), text({QStringLiteral("2|1|rama|6"), QStringLiteral("1|2|shama|7")}));
            EXPECT_EQ(text(listed(s)), text(QStringList{QStringLiteral("shama")}));
        } else {
            EXPECT_EQ(count(QStringLiteral("CustomersMaster")), 2);
            EXPECT_EQ(count(QStringLiteral("MilkSales")), 3);
            EXPECT_EQ(text(listed(s)), text((QStringList{QStringLiteral("rama"), QStringLiteral("shama")})));
        }
    }
}

// A number no customer has: the message, then the name list opens on the name box and the customer
// is picked by name.
TEST_F(CustomerScreenTest, AnUnknownNumberLeadsToTheNameAndTheCustomerIsDeletedByName)
{
    customers::CustomerEntry e;
    e.customerName = QStringLiteral("rama");
    ASSERT_TRUE(customers::addCustomer(db(), 1, e));
    frmCustomers s;
    showScreen(s);
    drive::click(s.cmdDel);
    drive::keys(QStringLiteral("9"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(text(shownTexts()), text(QStringList{QStringLiteral("yaa ga`ahk naMbarcao roka^D- ]plabQa naahI")}));
    // Gives pending events a chance to run, so that the name list can open before the active popup
    // is looked up.
    settle();
    // Esc goes straight to the popup, to close the list alone; on the screen itself Esc would
    // close the whole form.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), s.ComboCustomerName);
    EXPECT_EQ(s.ComboCustomerName->currentText(), QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.cmdDel);
    EXPECT_EQ(s.txtCustomerNo->text(), QStringLiteral("1"));
    MessageService::queueAnswer(true);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("CustomersMaster")), 0);
    expectIdle(s);
}

// Enter walks the boxes in the screen's order: the animal leaves only its own opening boxes open, the
// buffalo opening box leads to the save button, and a customer found for deleting goes to the delete button.
TEST_F(CustomerScreenTest, EnterWalksTheBoxesInTheirOrder)
{
    customers::CustomerEntry stored;
    stored.customerName = QStringLiteral("Daoiar");
    stored.animal = QStringLiteral("gaaya");
    ASSERT_TRUE(customers::addCustomer(db(), 1, stored));
    enum class Mode { Add, Modify, Delete };
    struct Case {
        const char* what;
        Mode mode;
        QString animalKey;
    };
    const Case cases[] = {
        {"a new cow customer", Mode::Add, QStringLiteral("1")},
        {"a new buffalo customer", Mode::Add, QStringLiteral("2")},
        {"a new customer of both", Mode::Add, QStringLiteral("3")},
        {"a modified customer", Mode::Modify, QStringLiteral("3")},
        {"a deleted customer", Mode::Delete, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmCustomers s;
        showScreen(s);
        QPushButton* button = c.mode == Mode::Add ? s.cmdAdd : c.mode == Mode::Modify ? s.cmdMod : s.cmdDel;
        // The expected walk is built from mode and animal key. A new cow customer gives name,
        // animal, type, cow box, cancel; modifying with key 3 gives number, name, animal, type,
        // both opening boxes, modify button; deleting gives only number and delete button.
        QList<QWidget*> expected;
        if (c.mode != Mode::Add)
            expected << s.txtCustomerNo;
        if (c.mode != Mode::Delete) {
            expected << s.ComboCustomerName << s.txtAnimal << s.txtCustomerType;
            if (c.animalKey != QLatin1String("2"))
                expected << s.txtCowOpeningLits;
            if (c.animalKey != QLatin1String("1"))
                expected << s.txtBuffOpeningLits;
        }
        expected << (c.animalKey == QLatin1String("1") ? s.cmdCancel : button);
        // Boxes missing here, or mapped to an empty text, are passed with Enter alone. In modify
        // mode the name is left empty on purpose, so the stored name stays.
        const QHash<QWidget*, QString> typed = {
            {s.txtCustomerNo, QStringLiteral("1")},
            {s.ComboCustomerName, c.mode == Mode::Add ? QStringLiteral("navaa") : QString()},
            {s.txtAnimal, c.animalKey},
        };

        drive::click(button);
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            auto* list = qobject_cast<QComboBox*>(expected[i]);
            // A combo box counts as reached in three ways: it has the focus itself, a child such
            // as its edit line has it, or its list is open.
            const bool there = f == expected[i] || expected[i]->isAncestorOf(f) || (list && list->view()->isVisible());
            ASSERT_TRUE(there) << "step " << i << ", focus on " << (f ? f->metaObject()->className() : "nothing");
            // The last stop is only checked, never pressed, so no case saves or deletes. That is
            // why no message may appear and the one stored customer must remain at the end.
            if (i + 1 == expected.size())
                break;
            // Inside this block the name text means the string to type and hides the helper
            // function of that name.
            if (const QString text = typed.value(expected[i]); !text.isEmpty()) {
                // Selecting first makes the typing replace what the box already holds, as when
                // modifying a stored customer.
                if (auto* e = qobject_cast<QLineEdit*>(f))
                    e->selectAll();
                drive::keys(text);
            }
            drive::key(Qt::Key_Return);
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << text(shownTexts());
    }
    EXPECT_EQ(count(QStringLiteral("CustomersMaster")), 1);
}

} // namespace

} // namespace kovrel::test
