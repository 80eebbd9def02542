/*
 * Drives the screen base class and its helpers with simulated keys, clicks and focus changes, then
 * reads back focus, text, colours and recorded notices. Small screens derived from Form supply the
 * handlers, and the fixtures show them, wait for the window to become active and process events
 * before anything is checked. Notices go through MessageService, whose state is shared by the
 * whole process, so the tests that use it reset it around their work. Later parts measure the
 * colours widgets really paint, including the contrast of disabled text, and the last test checks
 * how the session bus variable is set from the environment.
 */
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopSession.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kovrel;

namespace {

// A screen with two boxes and two buttons, which counts its clicks and records the keys it
// previews. The controls are created in the order first, second, button, cancel, and Tab and Enter
// follow that order, so the focus tests depend on it.
class ThreeFieldForm : public Form {
public:
    ThreeFieldForm()
    {
        auto* l = new QVBoxLayout(this);
        // Going over the addresses of the members lets the loop body store each new box in its
        // member and hand it to the layout in one expression.
        for (QLineEdit** e : {&first, &second})
            l->addWidget(*e = new QLineEdit(this));
        l->addWidget(button = new QPushButton(QStringLiteral("&Go"), this));
        l->addWidget(cancel = new QPushButton(QStringLiteral("Cancel"), this));
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    // The first box is checked on leaving: a notice sends the focus back; leaving for Cancel checks nothing.
    void checkFirst(std::function<QString()> check)
    {
        // The check is captured by value because the handler runs long after checkFirst has
        // returned.
        watchLeave(first, [this, check] {
            // An empty text means the value is accepted, and then neither the notice nor the
            // return of the focus takes place.
            if (const QString notice = check(); !notice.isEmpty()) {
                MessageService::inform(notice, this);
                focusBack(first);
            }
        });
        setLeaveExempt({cancel});
    }
    QLineEdit* first;
    QLineEdit* second;
    QPushButton* button;
    QPushButton* cancel;
    int clicks = 0;
    // Key codes in the order Form_KeyDown saw them, including those it took for itself.
    QList<int> previewed;

protected:
    bool Form_KeyDown(QKeyEvent* e) override
    {
        previewed << e->key();
        // True keeps the key from the focused control; false lets it go on, which is how typed
        // letters still reach a box.
        return e->key() == Qt::Key_F5; // the screen takes F5 for itself
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form is a member and so already built here; the reset drops whatever an earlier test
        // left in the shared service.
        MessageService::reset();
        MessageService::setBatchMode(true);
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus changes count only in an active window. A fatal failure here also makes the test
        // framework skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.first->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override { MessageService::reset(); }
    ThreeFieldForm form;
};

TEST_F(FormTest, EnterMovesToTheNextControlAndPressesAButton)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; both have to move the focus.
    // On a button the key clicks it instead.
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.second);
    QTest::keyClick(form.second, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), form.button);
    QTest::keyClick(form.button, Qt::Key_Return);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(form.isVisible()); // Enter never closes the screen through a default button
}

TEST_F(FormTest, TheScreenSeesEveryKeyOnceBeforeItsControls)
{
    QTest::keyClicks(form.first, QStringLiteral("ab"));
    QTest::keyClick(form.first, Qt::Key_F5);
    // Comparing the whole list checks order and count together: a key previewed a second time, say
    // while passing from the box to its parent, would add an entry and fail.
    EXPECT_EQ(form.previewed, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_F5}));
    EXPECT_EQ(form.first->text(), QStringLiteral("ab"));
}

TEST_F(FormTest, TheFocusedControlTakesTheFocusColour)
{
    const QColor normal = vbColour(kFaceColour);
    const QColor focused = vbColour(kFocusColour);
    form.setFocusColours(form.first, normal, focused);
    form.setFocusColours(form.second, normal, focused);
    // The first box already has the focus when its colours are given, so it has to show the focus
    // colour at once, without waiting for a focus event.
    EXPECT_EQ(backColour(form.first), focused);
    EXPECT_EQ(backColour(form.second), normal);
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_EQ(backColour(form.first), normal);
    EXPECT_EQ(backColour(form.second), focused);
}

TEST_F(FormTest, APlainKeyGoesIntoTheBoxAndAReadOnlyBoxLeavesItToTheShortcut)
{
    int fired = 0;
    // Qt first offers a key to the focused widget as a shortcut override, and the shortcut fires
    // only if the widget does not claim it. An editable box claims plain characters; the read-only
    // box below has to let them pass.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_A), &form);
    QObject::connect(shortcut, &QShortcut::activated, &form, [&fired] { ++fired; });
    QTest::keyClicks(form.first, QStringLiteral("aA1"));
    EXPECT_EQ(form.first->text(), QStringLiteral("aA1"));
    EXPECT_EQ(fired, 0);
    form.second->setReadOnly(true);
    form.second->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form.second, Qt::Key_A);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(form.second->text().isEmpty());
}

// A label is measured again when its text, its font or its style changes, however it fitted before.
TEST_F(FormTest, ALongLabelIsHeldWithinTheScreenAndAShortOneIsNot)
{
    const QString words =
        QStringLiteral("a label given far more words than any screen can show on one line ").repeated(6);
    const QString few = QStringLiteral("a label of a few words");
    // Each case gives a first text, a second one and perhaps a new font, so a limit decided for
    // the first text alone would show up as wrong. The same few words stay free at the normal size
    // and are held at 72 points.
    const struct {
        const char* name;
        QString first, then; // the texts given in turn, each laid out before the next
        int points;          // the font it is given last, 0 to leave it
        bool held;
    } cases[] = {
        {"long", words, words, 0, true},
        {"short", QStringLiteral("12.50"), QStringLiteral("12.50"), 0, false},
        {"short, then long", QStringLiteral("12.50"), words, 0, true},
        {"a few words, then a large font", few, few, 72, true},
        {"a few words, their font unchanged", few, few, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = new QLabel(&form);
        label->show();
        label->setText(c.first);
        // Lets the first text be measured and laid out before it is replaced; without this both
        // changes could be handled as one.
        QApplication::processEvents();
        label->setText(c.then);
        QApplication::processEvents();
        if (c.points) {
            QFont f = label->font();
            f.setPointSize(c.points);
            label->setFont(f);
            QApplication::processEvents();
        }
        // The division is a whole number one, so the bound is 455 pixels. A label that is not held
        // keeps a larger maximum; Qt's default for a widget is 16777215.
        EXPECT_EQ(label->maximumWidth() <= 1366 / 3, c.held);
        EXPECT_EQ(label->text(), c.then);
        // The form would free the label only at the end of the test, so it is deleted here to keep
        // it out of the next case.
        delete label;
    }
}

// The box ends with its whole text selected and the cursor at its end, whatever selection it had; one already
// so is left as it stands.
TEST(Controls, TheWholeTextIsSelectedOnlyWhenItIsNotAlready)
{
    // The backwards case has the right text selected but the wrong cursor: a selection from 3 with
    // length -3 leaves the cursor at 0, while 3 is wanted. Comparing the selected text alone would
    // miss it.
    const struct {
        const char* name;
        QString text;
        int start, length; // the selection before, -1 for none
        bool changes;
    } cases[] = {
        {"empty", QString(), -1, 0, false},
        {"nothing selected", QStringLiteral("125"), -1, 0, true},
        {"a part selected", QStringLiteral("125"), 1, 2, true},
        {"the whole, backwards", QStringLiteral("125"), 3, -3, true},
        {"the whole already", QStringLiteral("125"), 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        box.setText(c.text);
        if (c.start >= 0)
            box.setSelection(c.start, c.length);
        int changed = 0;
        // Connected after the starting selection is made, so that setting up the case is not
        // counted as a change.
        QObject::connect(&box, &QLineEdit::selectionChanged, [&changed] { ++changed; });
        selectWholeText(&box);
        EXPECT_EQ(box.selectedText(), c.text);
        EXPECT_EQ(box.cursorPosition(), c.text.size());
        // Whether the signal came is compared, not how often, since one correction may take
        // several selection changes.
        EXPECT_EQ(changed > 0, c.changes);
    }
}

// An editable list opens as wide as its widest entry, never narrower than its box, and again so once its
// entries change.
TEST(EditableList, TheOpenListShowsItsEntriesWhole)
{
    QWidget screen;
    auto* box = new QComboBox(&screen);
    box->setEditable(true);
    // Called while the box is still empty, so the entries added afterwards, here and in the loop
    // below, have to be taken into account as well.
    keepTypedText(box);
    box->addItems({QStringLiteral("ra"), QStringLiteral("saama")});
    // The screen has no layout, so the box keeps this width of 120, which serves as the lower
    // limit for the open list.
    box->setGeometry(10, 10, 120, 30);
    screen.resize(400, 100);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    box->setFocus();
    QAbstractItemView* list = box->view();
    const auto open = [&] {
        // F4 is the key by which a combo box opens its list, so the list is opened here as a user
        // would do it.
        QTest::keyClick(box->lineEdit(), Qt::Key_F4);
        QApplication::processEvents();
        EXPECT_TRUE(list->isVisible());
    };
    const auto close = [&] {
        box->hidePopup();
        QApplication::processEvents();
    };
    open();
    EXPECT_EQ(list->window()->width(), box->width()) << "short entries take the box's width";
    close();
    // The second text is longer than the first, so the width has to be worked out anew at each
    // opening and not just once.
    for (const QString& longer : {QStringLiteral("saBaasad naMbar ek hajaar aaz"),
                                  QStringLiteral("saBaasad naMbar ek hajaar aaz va dona SaoM pMcaahttar")}) {
        box->addItem(longer);
        open();
        // The viewport is measured rather than the window because a frame or a scroll bar takes
        // its room from the window's width, and an entry could be cut off although the window
        // looks wide enough.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << longer.toStdString();
        EXPECT_GT(list->window()->width(), box->width());
        close();
    }
}

TEST(Colours, VbNumbersAreBlueGreenRed)
{
    // Red is in the lowest byte: 12632319 is 0xC0C0FF, which gives red 0xFF = 255, green 0xC0 =
    // 192 and blue 0xC0 = 192. In the same way 13485236 is 0xCDC4B4, read backwards as B4, C4, CD.
    EXPECT_EQ(vbColour(12632319), QColor(255, 192, 192));
    EXPECT_EQ(vbColour(255), QColor(255, 0, 0));
    EXPECT_EQ(vbColour(65280), QColor(0, 255, 0));
    EXPECT_EQ(vbColour(13485236), QColor(0xB4, 0xC4, 0xCD));
    // Fifteen twips make a pixel, so 1500 / 15 = 100.
    EXPECT_EQ(twips(1500), 100);
}

TEST(MaskedEditTest, ReadsBackTheTextAsShown)
{
    MaskedEdit edit;
    // The text read back includes the separators and an underscore for each missing digit, so a
    // blank box does not give an empty string; isBlank is the test for that.
    EXPECT_EQ(edit.legacyText(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(edit.isBlank());
    // Eight digits are typed without separators, and the cursor has to step over the two slashes
    // by itself.
    QTest::keyClicks(&edit, QStringLiteral("05032024"));
    EXPECT_EQ(edit.legacyText(), QStringLiteral("05/03/2024"));
    edit.clearDate();
    EXPECT_EQ(edit.legacyText(), QStringLiteral("__/__/____"));
    edit.setLegacyText(QStringLiteral("31/12/2026"));
    EXPECT_EQ(edit.legacyText(), QStringLiteral("31/12/2026"));
    // A date with just its day filled in is kept as given and not cleared for being incomplete.
    edit.setLegacyText(QStringLiteral("05/__/____"));
    EXPECT_EQ(edit.legacyText(), QStringLiteral("05/__/____"));
}

// A date box given the focus by the program (a refused date sent back, a redirect) or by a key takes typed digits
// from the date's start where its cursor stood after the last digit; a cursor inside the date stays.
TEST_F(FormTest, ADateBoxGivenTheFocusTakesDigitsFromTheStart)
{
    // One way for the date box to get the focus, with the digits typed after it and the text they
    // must leave. Two digits replace the day alone: 11 typed into 05/04/2026 gives 11/04/2026.
    struct Case {
        const char* name;
        const char* shown; // the box's date before, its cursor at its end
        Qt::FocusReason reason;
        // Position 6 in 05/04/____ is the first digit of the year, after two digits, a slash, two
        // digits and a slash. The cursor is inside the date there, so 2026 has to land in the year
        // and not over the day.
        int cursor; // -1: at the end
        const char* typed;
        const char* after;
    } cases[] = {
        {"an empty box sent back to", "__/__/____", Qt::OtherFocusReason, -1, "01042026", "01/04/2026"},
        {"a refused date sent back to", "05/04/2026", Qt::OtherFocusReason, -1, "11042026", "11/04/2026"},
        {"a box the window's return gives it", "05/04/2026", Qt::ActiveWindowFocusReason, -1, "11", "11/04/2026"},
        {"a box entered by Tab", "05/04/2026", Qt::TabFocusReason, -1, "21", "21/04/2026"},
        {"a date half typed", "05/04/____", Qt::OtherFocusReason, 6, "2026", "05/04/2026"},
    };
    auto* date = new MaskedEdit(&form);
    form.layout()->addWidget(date);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same date box serves all the cases, so the focus is first taken away; otherwise
        // setFocus below would be no change and no focus event would come.
        form.second->setFocus();
        QApplication::processEvents();
        date->setLegacyText(QString::fromLatin1(c.shown));
        // Has to follow the new text, since setting the text may move the cursor.
        if (c.cursor >= 0)
            date->setCursorPosition(c.cursor);
        date->setFocus(c.reason);
        QApplication::processEvents();
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        EXPECT_EQ(date->legacyText(), QString::fromLatin1(c.after));
    }
}

// A panel that keeps Tab within it: Tab, Shift+Tab and Enter's move go round its controls and the area beside it,
// never to the button it covers; once it is hidden they reach the rest of the screen again.
TEST(FormTabAreas, APanelKeepsTabWithinItWhileItShows)
{
    Form form;
    auto* l = new QVBoxLayout(&form);
    auto* panel = new QFrame(&form);
    auto* beside = new QFrame(&form);
    auto* behind = new QPushButton(QStringLiteral("Behind"), &form);
    auto* first = new QLineEdit(panel);
    auto* last = new QPushButton(QStringLiteral("Last"), panel);
    auto* list = new QPushButton(QStringLiteral("List"), beside);
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(beside), static_cast<QWidget*>(behind)})
        l->addWidget(w);
    (new QVBoxLayout(panel))->addWidget(first);
    panel->layout()->addWidget(last);
    (new QVBoxLayout(beside))->addWidget(list);
    // The three calls chain into first, last, behind, list, and each relies on the one before. The
    // covered button is put between the panel and the area beside it on purpose, so that plain Tab
    // handling would stop on it.
    QWidget::setTabOrder(first, last);
    QWidget::setTabOrder(last, behind);
    QWidget::setTabOrder(behind, list);
    // Both areas are named, because the round has to include the list, which is not a child of the
    // panel.
    form.keepTabWithin({panel, beside});
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QList<QWidget*> forward, back;
    // Three steps go once round the three controls that may be reached, so the last one also shows
    // the wrap from the list back to the first box.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget();
    }
    EXPECT_EQ(forward, (QList<QWidget*>{last, list, first}));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back << QApplication::focusWidget();
    }
    EXPECT_EQ(back, (QList<QWidget*>{list, last, first}));
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), last);
    panel->hide();
    // With the panel hidden the limit no longer holds, so one step back from the list reaches the
    // button that comes before it in the tab order.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), behind);
}

// A list the user opens over a text the screen put in its box stands on that text's row: Enter keeps what he sees
// chosen, and a row he moves to is taken; a text of his own stays.
TEST_F(FormTest, AListOpenedByItsKeyStandsOnTheRowItsBoxShows)
{
    // The typed case uses "An", the start of the row "Anaok", so a box that completed the text or
    // took the matching row would end with the wrong text.
    struct Case {
        const char* name;
        const char* text;
        bool typed;   // typed by the user, not put in by the screen
        Qt::Key move; // 0: none
        const char* after;
    } cases[] = {
        {"the row shown", "Anaok", false, Qt::Key(0), "Anaok"},
        {"a row moved to", "Anaok", false, Qt::Key_Up, "ek"},
        {"a text of his own", "An", true, Qt::Key(0), "An"},
    };
    // The row "Anaok" stands second, so Key_Up from it leads to "ek". Had the list opened on no
    // row or on the first one, the key would not show the difference.
    auto* list = new QComboBox(&form);
    list->setEditable(true);
    list->addItems({QStringLiteral("ek"), QStringLiteral("Anaok")});
    form.layout()->addWidget(list);
    keepTypedText(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (c.typed) {
            // The box still holds the previous case's text; selecting it makes the typed
            // characters replace it instead of being added.
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), QString::fromLatin1(c.text));
        } else {
            // This is the screen's way of putting in a text, in contrast to the key clicks above,
            // and the list has to tell the two apart when it opens.
            setComboText(list, QString::fromLatin1(c.text));
        }
        QTest::keyClick(list->lineEdit(), Qt::Key_F4);
        QApplication::processEvents();
        ASSERT_TRUE(list->view()->isVisible());
        // For a text of the user's own no particular row is required, so just the final text is
        // checked in that case.
        if (!c.typed) {
            EXPECT_EQ(list->view()->currentIndex().data().toString(), QString::fromLatin1(c.text));
        }
        if (c.move)
            QTest::keyClick(list->view(), c.move);
        // Sent to the list and not to the box, because the open list is what takes the keys.
        QTest::keyClick(list->view(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.after));
    }
}

TEST_F(FormTest, AWrongValueSendsTheFocusBackOnceWithOneNotice)
{
    // Any text but "ok" is refused, so one check serves both halves of the test.
    form.checkFirst([this] { return form.first->text() == QLatin1String("ok") ? QString() : QStringLiteral("wrong"); });
    QTest::keyClicks(form.first, QStringLiteral("bad"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.first);
    // Sending the focus back makes the second box lose it in turn. That must not run the check
    // again, so exactly one notice is expected.
    ASSERT_EQ(MessageService::shown().size(), 1);
    EXPECT_EQ(MessageService::shown()[0].text, QStringLiteral("wrong"));

    // Put right, the box lets the focus go without a second notice.
    form.first->setText(QStringLiteral("ok"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.second);
    // The count still includes the first notice, so 1 means that none was added.
    EXPECT_EQ(MessageService::shown().size(), 1);
}

TEST_F(FormTest, LeavingForCancelIsNotChecked)
{
    // This check refuses whatever the box holds, so the absence of a notice can come only from the
    // exemption of the cancel button.
    form.checkFirst([] { return QStringLiteral("wrong"); });
    form.cancel->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.cancel);
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

TEST(MessageServiceTest, QueuedAnswersAreTakenInOrderAndBatchAnswersNo)
{
    MessageService::reset();
    // Queued answers are used up first in, first out: true goes to the first question and false to
    // the second.
    MessageService::queueAnswer(true);
    MessageService::queueAnswer(false);
    EXPECT_TRUE(MessageService::ask(QStringLiteral("one")));
    EXPECT_FALSE(MessageService::ask(QStringLiteral("two")));
    MessageService::setBatchMode(true);
    // The queue is empty by now, so this answer comes from batch mode, which says no without
    // waiting for anyone.
    EXPECT_FALSE(MessageService::ask(QStringLiteral("three")));
    // Set to true beforehand so that input has to report the missing answer by clearing it.
    bool ok = true;
    EXPECT_TRUE(MessageService::input(QStringLiteral("where?"), QStringLiteral("t"), {}, &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Three questions and one input request: all four are recorded, whether answered from the
    // queue or by batch mode.
    EXPECT_EQ(MessageService::shown().size(), 4);
    MessageService::reset();
}

} // namespace

namespace {

// A screen whose handlers fail: leaving the first box, pressing F6, clicking the button.
class FailingForm : public Form {
public:
    FailingForm()
    {
        auto* l = new QVBoxLayout(this);
        l->addWidget(first = new QLineEdit(this));
        l->addWidget(second = new QLineEdit(this));
        l->addWidget(button = new QPushButton(QStringLiteral("Save"), this));
        // Connected through the form's own function rather than connect, since that is the route
        // on which a throwing handler is to be caught and reported. The text looks like a
        // statement so the test can prove that none of it reaches the user.
        on(button, &QPushButton::clicked, [] { throw std::runtime_error("INSERT INTO Hidden VALUES (1)"); });
        // A handler that takes the signal's argument is given it.
        on(second, &QLineEdit::textChanged, [this](const QString& text) { typed = text; });
    }
    QLineEdit* first;
    QLineEdit* second;
    QPushButton* button;
    QString typed;
    // While true, each loss of focus by the first box throws. Cases about another handler switch
    // it off first, or moving the focus would add a second failure.
    bool failOnLeave = true;

protected:
    bool Form_KeyDown(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_F6)
            throw std::runtime_error("F6 failed");
        return false;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Throws before the base class filter is reached, so the form's own leave handling does
        // not run for this event.
        if (watched == first && event->type() == QEvent::FocusOut && failOnLeave)
            throw std::runtime_error("leaving failed");
        return Form::eventFilter(watched, event);
    }
};

// One way to make a handler fail; act performs the user's step on a screen that is already shown
// and has the focus in its first box.
struct FailureCase {
    const char* name;
    std::function<void(FailingForm&)> act;
};

class FormFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override
    {
        MessageService::reset();
        MessageService::setBatchMode(true);
        // Stands in for the work to be undone after a failure and just counts the calls. It
        // captures the fixture, so TearDown has to remove it before the fixture is destroyed.
        Form::setFailureCleanup([this] { ++cleanups; });
    }
    void TearDown() override
    {
        Form::setFailureCleanup({});
        MessageService::reset();
    }
    int cleanups = 0;
};

} // namespace

// A failing handler rolls back, says what could not be done without the statement, and the screen goes on.
TEST_P(FormFailureTest, AFailingHandlerIsReportedAndTheScreenGoesOn)
{
    FailingForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.first->setFocus();
    QApplication::processEvents();

    GetParam().act(form);
    QApplication::processEvents();

    // One failure has to lead to exactly one cleanup and one notice, even if the exception passes
    // through several layers of event handling.
    EXPECT_EQ(cleanups, 1);
    ASSERT_EQ(MessageService::shown().size(), 1);
    const MessageService::Shown& m = MessageService::shown().first();
    EXPECT_EQ(m.kind, MessageService::Kind::Plain);
    EXPECT_TRUE(m.text.contains(QStringLiteral("could not be completed"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("INSERT"))) << m.text.toStdString();
    // The word "failed" occurs in the exceptions for leaving and for F6, as INSERT does in the one
    // for the click, so together the two checks cover the exception text of all the cases.
    EXPECT_FALSE(m.text.contains(QStringLiteral("failed"))) << m.text.toStdString();
    EXPECT_TRUE(form.isVisible());

    // The screen still takes keys.
    form.failOnLeave = false;
    form.second->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(form.second, QStringLiteral("ok"));
    // The typed text arrives through the textChanged handler, which shows that handlers connected
    // on the form still run after the failure.
    EXPECT_EQ(form.typed, QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(Handlers, FormFailureTest,
                         ::testing::Values(FailureCase{"FocusLeft",
                                                       [](FailingForm& f) { QTest::keyClick(f.first, Qt::Key_Tab); }},
                                           FailureCase{"KeyPreview",
                                                       [](FailingForm& f) {
                                                           // Leaves the F6 handler as the one thing that can
                                                           // fail.
                                                           f.failOnLeave = false;
                                                           QTest::keyClick(f.first, Qt::Key_F6);
                                                       }},
                                           FailureCase{"Click",
                                                       [](FailingForm& f) {
                                                           f.failOnLeave = false;
                                                           // A click may also take the focus from the first
                                                           // box, so the failure on leaving has to be off by
                                                           // now.
                                                           QTest::mouseClick(f.button, Qt::LeftButton);
                                                       }},
                                           FailureCase{"EnterOnAButton",
                                                       [](FailingForm& f) {
                                                           f.failOnLeave = false;
                                                           f.button->setFocus();
                                                           // The focus has to have settled on the button before
                                                           // the key is sent, so that Enter clicks it and the
                                                           // failure comes from the click handler.
                                                           QApplication::processEvents();
                                                           QTest::keyClick(f.button, Qt::Key_Return);
                                                       }}),
                         [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

namespace {

// How far apart two colours are, channel by channel: a button's face is shaded by the style.
int distance(const QColor& a, const QColor& b)
{
    // The largest difference counts, not the sum: (10, 20, 30) and (12, 50, 30) are 30 apart.
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

QColor paintedMiddle(QWidget* w)
{
    w->resize(120, 40);
    w->ensurePolished();
    // The picture may have more pixels than the widget's logical size on a scaled display, so the
    // middle is taken from the image and not from 120 by 40.
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

TEST(Colours, TheBackColourIsWhatTheControlPaints)
{
    const QColor colour = vbColour(kFocusColour);
    struct Case {
        const char* what;
        // A factory and not a widget, so that each control is created when its case runs and is
        // freed at the end of it.
        std::function<QWidget*()> make;
        // The largest channel difference allowed between the colour given and the pixel painted.
        // It is 0 for flat controls and 40 for the two whose face the style shades.
        int tolerance;
    };
    const Case cases[] = {
        {"text box", [] { return new QLineEdit; }, 0},    {"label", [] { return new QLabel; }, 0},
        {"frame", [] { return new QFrame; }, 0},          {"grid", [] { return new QTableWidget; }, 0},
        {"button", [] { return new QPushButton; }, 40},   {"list box", [] { return new QComboBox; }, 40},
        {"screen", [] { return new ThreeFieldForm; }, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        setBackColour(w.get(), colour);
        EXPECT_LE(distance(paintedMiddle(w.get()), colour), c.tolerance) << c.what;
        // No tolerance applies here: the colour read back has to be the one given, even where the
        // painted face differs from it.
        EXPECT_EQ(backColour(w.get()), colour) << c.what;
    }
}

TEST(Colours, ColoursGivenInTurnKeepWhatElseThePaletteWasGiven)
{
    QLineEdit box;
    const QColor focused = vbColour(kFocusColour);
    const QColor white(Qt::white);
    // The second turn gives both colours again, so a result remembered from the first turn is put
    // to the test too.
    for (int turn = 0; turn < 2; ++turn) {
        setBackColour(&box, focused);
        EXPECT_EQ(box.palette().color(QPalette::Base), focused);
        setBackColour(&box, white);
        EXPECT_EQ(box.palette().color(QPalette::Base), white);
    }
    // A text colour given in between stays through the next changes of the back colour.
    QPalette p = box.palette();
    // Set on the box's palette directly, outside setBackColour, which has to change its own role
    // without rebuilding the palette from scratch.
    p.setColor(QPalette::Text, Qt::red);
    box.setPalette(p);
    setBackColour(&box, focused);
    setBackColour(&box, white);
    setBackColour(&box, focused);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(box.palette().color(QPalette::Base), focused);
    EXPECT_EQ(backColour(&box), focused);
}

TEST(Colours, APanelsColourLeavesTheBoxesOnItWhite)
{
    QFrame panel;
    auto* box = new QLineEdit(&panel);
    setBackColour(&panel, vbColour(kFaceColour));
    // Compared with a box that has no parent, so the expected colour is the style's own. The
    // temporary box lives until the end of the full expression, long enough to be painted.
    EXPECT_EQ(paintedMiddle(box), paintedMiddle(std::make_unique<QLineEdit>().get()));
}

// The ratio is that of the lighter to the darker luminance, each raised by 0.05: white on black
// gives 1.05 / 0.05 = 21, and equal colours give 1. The order of the arguments does not matter, as
// the first two cases show. The greys 0x76 and 0x77 on white lie just either side of 4.5.
TEST(Colours, ContrastRatiosOfKnownPairs)
{
    const struct {
        QColor a;
        QColor b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0xbe, 0xbe, 0xbe), QColor(0xef, 0xef, 0xef), 1.62},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " " << c.b.name().toStdString();
}

namespace {

// The colour of the painted pixel that stands out most from the back colour: the core of the text.
QColor strongestPixel(const QImage& image, const QColor& back)
{
    // Starting from the back colour, whose ratio to itself is 1, means an image without visible
    // text returns the back colour and so fails a contrast check. Smoothed edge pixels lie between
    // the two colours and lose to the core of a stroke.
    QColor strongest = back;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); contrastRatio(c, back) > contrastRatio(strongest, back))
                strongest = c;
    return strongest;
}

} // namespace

// A closed box, label or button stays readable whatever back colour a screen gives it, and on the
// style's own colours when it gives none.
TEST(Colours, DisabledTextKeepsItsContrastOnEveryBackColour)
{
    // Written with blue in the highest byte: 0x800000 is dark blue and 0x80FFFF yellow. The mid
    // tones matter most, since there neither a light nor a dark text has much contrast to spare.
    const struct {
        const char* what;
        long colour; // -1: none given
    } backs[] = {
        {"none given", -1},   {"white", 0xFFFFFF},      {"face", kFaceColour},    {"focus", kFocusColour},
        {"yellow", 0x80FFFF}, {"mid grey", 0x808080},   {"light grey", 0xE0E0E0}, {"dark blue", 0x800000},
        {"black", 0x000000},  {"dark green", 0x004000}, {"grey-blue", 0xC0A080},
    };
    // A kind of control with the palette roles that hold its text and its back colour; they
    // differ, so a check on one pair of roles would say nothing about the others.
    struct Kind {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        QPalette::ColorRole text;
        QPalette::ColorRole back;
        bool painted; // the painted text is checked too (a button's face is shaded by the style)
    };
    const Kind kinds[] = {
        {"text box", [](QWidget* p) { return new QLineEdit(QStringLiteral("8888"), p); }, QPalette::Text,
         QPalette::Base, true},
        {"date box",
         [](QWidget* p) {
             auto* m = new MaskedEdit(p);
             m->setText(QStringLiteral("01/04/2024"));
             return m;
         },
         QPalette::Text, QPalette::Base, true},
        {"label", [](QWidget* p) { return new QLabel(QStringLiteral("8888"), p); }, QPalette::WindowText,
         QPalette::Window, true},
        {"button", [](QWidget* p) { return new QPushButton(QStringLiteral("8888"), p); }, QPalette::ButtonText,
         QPalette::Button, false},
    };
    for (const auto& b : backs) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(b.what) + ", " + k.what);
            ThreeFieldForm screen;
            // The screen is the parent, so the control takes over its palette as in real use and
            // is freed with it at the end of the round.
            QWidget* w = k.make(&screen);
            QFont big = w->font();
            // Large type gives strokes thick enough to have pixels in the full text colour; in
            // small type smoothing could leave just paler ones and understate the contrast.
            big.setPointSize(24);
            w->setFont(big);
            if (b.colour >= 0)
                setBackColour(w, vbColour(b.colour));
            // Disabled after the colour is given, as on a screen that closes a box later, so the
            // disabled colours have to be right by then.
            w->setEnabled(false);
            const QPalette p = w->palette();
            const QColor back = p.color(QPalette::Disabled, k.back);
            EXPECT_GE(contrastRatio(p.color(QPalette::Disabled, k.text), back), kDisabledTextContrast);
            if (!k.painted)
                continue;
            w->resize(220, 60);
            w->ensurePolished();
            const QImage image = w->grab().toImage();
            // A point near the right edge at half height, clear of the short text, gives the back
            // colour as painted. The contrast is measured against that and not against the
            // palette.
            const QColor painted = image.pixelColor(image.width() - 8, image.height() / 2);
            EXPECT_GE(contrastRatio(strongestPixel(image, painted), painted), kDisabledTextContrast);
        }
    }
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
TEST(DesktopSession, OnlyASessionWithoutABusIsToldThereIsNone)
{
    // Kept so that the end of the test can put the environment back; it belongs to the whole
    // process and later tests would see the changes.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir withBus, withoutBus;
    // An ordinary empty file named bus is enough for the case with a bus, as nothing connects to
    // it.
    QFile bus(withBus.filePath(QStringLiteral("bus")));
    // A failure here leaves the test before either variable has been changed, so there is nothing
    // to restore.
    ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    struct Case {
        const char* what;
        QByteArray address;
        QString runtime;
        // Empty stands for a variable left unset: where the runtime folder has a bus, no address
        // may be written. An address that was already given has to come through unchanged.
        QByteArray expected;
    };
    const Case cases[] = {
        {"no bus anywhere", {}, withoutBus.path(), "disabled:"},
        {"no runtime folder", {}, QString(), "disabled:"},
        {"the runtime folder's bus", {}, withBus.path(), {}},
        {"an address given", "unix:path=/run/user/1000/bus", withoutBus.path(), "unix:path=/run/user/1000/bus"},
    };
    for (const Case& c : cases) {
        // The variable is cleared or set in each round, because the call below may have written
        // "disabled:" into it in the round before.
        if (c.address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
        if (c.runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtime));
        skipSessionBusAutolaunch();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.expected) << c.what;
    }
    for (const auto& [name, value] :
         {std::pair{"DBUS_SESSION_BUS_ADDRESS", address}, std::pair{"XDG_RUNTIME_DIR", runtime}}) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}
#endif
