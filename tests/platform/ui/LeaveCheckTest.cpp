/*
 * Drives a small form through focus changes and compares what ran, in what order, and where the
 * focus came to rest. The form appends a line to a string list from its leave checks, its focus
 * work and its OK handler, so one list comparison covers both which work ran and its order. The
 * parameterised test takes its cases from a table: put the focus in a box, settle, forget what
 * that caused, act, settle again, then compare. Two further tests use a second real window and the
 * reason of a focus change. They all need an active window, because Qt reports no focus widget
 * without one.
 */
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>

using namespace kovrel;

namespace {

// Boxes a and b take only "1": a wrong value gives a notice and sends the focus back. c has entry and
// leave work run in the focus change itself. Cancel is exempt; OK runs the waiting checks first.
class CheckedForm : public Form {
public:
    CheckedForm()
    {
        auto* l = new QVBoxLayout(this);
        // The loop goes over the addresses of the members, so each new box is stored in its own
        // pointer. Qt's default tab order follows creation, which makes it a, b, c, list, ok,
        // cancel; the Tab cases depend on that, such as c leading to list.
        for (QLineEdit** e : {&a, &b, &c}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        // The case table finds its start box and names its landing place by these object names,
        // and the log lines of the checks are built from them.
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        c->setObjectName(QStringLiteral("c"));
        list = new QComboBox(this);
        list->setObjectName(QStringLiteral("list"));
        list->setEditable(true);
        list->addItems({QStringLiteral("x"), QStringLiteral("y")});
        l->addWidget(list);
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        ok->setObjectName(QStringLiteral("ok"));
        cancel->setObjectName(QStringLiteral("cancel"));
        l->addWidget(ok);
        l->addWidget(cancel);
        for (QLineEdit* e : {a, b})
            watchLeave(e, [this, e] {
                // Logged before the value is tested, so a check that passes leaves a trace too:
                // with "1" in a, Tab gives "check a" and no notice.
                log << QStringLiteral("check ") + e->objectName();
                if (e->text() != QLatin1String("1")) {
                    MessageService::inform(QStringLiteral("cauk"), this);
                    focusBack(e);
                }
            });
        onFocusMove(
            c, [this] { log << QStringLiteral("enter c"); }, [this] { log << QStringLiteral("leave c"); });
        setLeaveExempt({cancel});
        on(ok, &QPushButton::clicked, [this] {
            // The check of the box just left may still be waiting when the click arrives. Running
            // it here puts "check a" ahead of "ok" in the log.
            flushLeave();
            log << QStringLiteral("ok");
        });
    }
    using Form::focusTo;

    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    QLineEdit* c = nullptr;
    QComboBox* list = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QStringList log;
};

// Handling one round of events can queue more, for instance when a check sends the focus back, so
// several rounds are run before anything is compared.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// One row of the table. startIn and landsOn are object names from CheckedForm, log is the exact
// sequence expected after act, and notices is how many messages were shown.
struct LeaveCase {
    const char* name;
    const char* startIn;
    QString aText;
    QString bText;
    std::function<void(CheckedForm&)> act;
    const char* landsOn;
    QStringList log;
    int notices;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LeaveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaveCheckTest : public ::testing::TestWithParam<LeaveCase> {
protected:
    void SetUp() override
    {
        MessageService::reset();
        MessageService::setBatchMode(true);
        form = std::make_unique<CheckedForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        // A fatal failure here makes GoogleTest skip the test body, so no case runs against a
        // window that cannot hold the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        MessageService::reset();
    }
    std::unique_ptr<CheckedForm> form;
};

// Delivers the event straight to the widget and returns once it is handled. Qt's own focus widget
// does not change, which is why these cases land where they started.
void sendFocusOut(QWidget* w, Qt::FocusReason reason)
{
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(w, &out);
}

TEST_P(LeaveCheckTest, ChecksRunOnlyOnARealLeave)
{
    const LeaveCase& t = GetParam();
    form->a->setText(t.aText);
    form->b->setText(t.bText);
    form->findChild<QWidget*>(QString::fromLatin1(t.startIn))->setFocus();
    settle();
    // Reaching the start box can itself cause work: starting in c logs "enter c". Settling first
    // and clearing afterwards leaves just what act causes.
    form->log.clear();
    MessageService::reset();
    MessageService::setBatchMode(true);

    t.act(*form);
    settle();

    // The next line dereferences the focus widget, so a missing one must stop the test here.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(t.landsOn));
    EXPECT_EQ(form->log, t.log);
    EXPECT_EQ(MessageService::shown().size(), t.notices);
}

// The focus widget is looked up when the key is sent, so the same helper serves cases that start
// in a, b or c.
const auto tab = [](CheckedForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

// The lambda at the end turns name into the test's name, so names must be unique and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Form, LeaveCheckTest,
    ::testing::Values(LeaveCase{"ARightValueLetsTheFocusGo", "a", "1", "1", tab, "b", {"check a"}, 0},
                      LeaveCase{"AWrongValueSendsTheFocusBack", "a", "5", "1", tab, "a", {"check a"}, 1},
                      // The box left on the way back is not checked: one wrong entry, one notice, one trip back.
                      LeaveCase{"TheBoxPassedOnTheWayBackIsNotChecked", "a", "5", "5", tab, "a", {"check a"}, 1},
                      LeaveCase{"CancelIsExempt",
                                "a",
                                "5",
                                "1",
                                [](CheckedForm& f) { f.cancel->setFocus(Qt::TabFocusReason); },
                                "cancel",
                                {},
                                0},
                      LeaveCase{"AButtonRunsTheWaitingCheckBeforeItsClick",
                                "a",
                                "1",
                                "1",
                                [](CheckedForm& f) {
                                    // click() does not move the focus, so it is moved first, as a
                                    // mouse press would. No events are processed in between, which
                                    // leaves the check of a waiting when the handler runs.
                                    f.ok->setFocus(Qt::MouseFocusReason);
                                    f.ok->click();
                                },
                                "ok",
                                {"check a", "ok"},
                                0},
                      // The focus comes back from a popup or another window as it left: no leave, no entry.
                      LeaveCase{"APopupIsNoLeave",
                                "a",
                                "5",
                                "1",
                                [](CheckedForm& f) { sendFocusOut(f.a, Qt::PopupFocusReason); },
                                "a",
                                {},
                                0},
                      LeaveCase{"AnotherWindowIsNoLeave",
                                "a",
                                "5",
                                "1",
                                [](CheckedForm& f) { sendFocusOut(f.a, Qt::ActiveWindowFocusReason); },
                                "a",
                                {},
                                0},
                      LeaveCase{"APopupIsNoLeaveOfTheWork",
                                "c",
                                "1",
                                "1",
                                [](CheckedForm& f) { sendFocusOut(f.c, Qt::PopupFocusReason); },
                                "c",
                                {},
                                0},
                      LeaveCase{"TheWorkRunsInTheMove", "b", "1", "1", tab, "c", {"enter c", "check b"}, 0},
                      LeaveCase{"TheLeaveWorkRuns", "c", "1", "1", tab, "list", {"leave c"}, 0},
                      // While a redirect is on its way the box the focus passes does no work.
                      LeaveCase{"ARedirectPassesTheWorkBy",
                                "c",
                                "1",
                                "1",
                                [](CheckedForm& f) {
                                    // The redirect to a is still pending when Tab moves the focus
                                    // off c. That Tab would otherwise log "leave c", as in
                                    // TheLeaveWorkRuns; here the log stays empty and the focus
                                    // ends in a.
                                    f.focusTo(f.a);
                                    QTest::keyClick(f.c, Qt::Key_Tab);
                                },
                                "a",
                                {},
                                0}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST(LeaveCheck, AnotherWindowTakingTheFocusIsNoLeave)
{
    MessageService::reset();
    MessageService::setBatchMode(true);
    CheckedForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A wrong value makes a stray check visible three ways: a log line, a notice and the focus
    // pulled away from the other window.
    form.a->setText(QStringLiteral("5"));
    form.a->setFocus();
    settle();

    QWidget other;
    auto* box = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box->setFocus();
    settle();
    EXPECT_TRUE(form.log.isEmpty());
    EXPECT_TRUE(MessageService::shown().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Back in the screen the box still holds its wrong value and is checked when really left.
    other.hide();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    settle();
    // The Tab below is sent to a, so the window must have given the focus back to it first.
    ASSERT_EQ(QApplication::focusWidget(), form.a);
    QTest::keyClick(form.a, Qt::Key_Tab);
    settle();
    // The log has not been cleared since the form was shown, so a single entry also proves that
    // neither change of window ran a check.
    EXPECT_EQ(form.log, QStringList{QStringLiteral("check a")});
    EXPECT_EQ(MessageService::shown().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.a);
    MessageService::reset();
}

// The work of a focus change can tell a click from a key: a screen lets a click on Cancel go unchecked.
TEST(LeaveCheck, TheWorkKnowsWhyTheFocusMoved)
{
    // Just box has focus work, and it reads focusReason() while the change is going on. Moves to
    // and from other show up solely through what box logs.
    struct ReasonForm : Form {
        ReasonForm()
        {
            auto* l = new QVBoxLayout(this);
            box = new QLineEdit(this);
            other = new QLineEdit(this);
            l->addWidget(box);
            l->addWidget(other);
            onFocusMove(
                box, [this] { log << QStringLiteral("in %1").arg(focusReason()); },
                [this] { log << QStringLiteral("out %1").arg(focusReason()); });
        }
        QLineEdit* box = nullptr;
        QLineEdit* other = nullptr;
        QStringList log;
    } form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.other->setFocus();
    settle();
    form.log.clear();

    // Four moves follow with no settling between them, which works because the work runs inside
    // each change: in by mouse, out by Tab, in by Backtab, out by mouse. The Tab is a real key
    // press, so Qt supplies that reason itself.
    form.box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.box, Qt::Key_Tab);
    form.box->setFocus(Qt::BacktabFocusReason);
    form.other->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("in %1").arg(Qt::MouseFocusReason),
                                     QStringLiteral("out %1").arg(Qt::TabFocusReason),
                                     QStringLiteral("in %1").arg(Qt::BacktabFocusReason),
                                     QStringLiteral("out %1").arg(Qt::MouseFocusReason)}));
}

} // namespace
