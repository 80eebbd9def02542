#include "platform/ui/Colours.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace kovrel;

namespace {

// Four boxes a b c d whose entry and leave work is only written down; what the leave work of a
// does besides is up to each case.
class RedirectForm : public Form {
public:
    RedirectForm()
    {
        auto* l = new QVBoxLayout(this);
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            l->addWidget(e);
            boxes.push_back(e);
        }
    }
    QLineEdit* box(char name) const
    {
        for (QLineEdit* e : boxes)
            if (e && e->objectName() == QChar::fromLatin1(name))
                return e;
        return nullptr;
    }
    QList<QPointer<QLineEdit>> boxes;
    QStringList log;
    std::function<void(RedirectForm&)> onLeavingA;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && e->window() == this) {
            if (event->type() == QEvent::FocusIn && focusEntered(e))
                log << QStringLiteral("enter ") + e->objectName();
            else if (event->type() == QEvent::FocusOut)
                focusLeft([&] {
                    log << QStringLiteral("leave ") + e->objectName();
                    if (e->objectName() == QLatin1String("a") && onLeavingA)
                        onLeavingA(*this);
                });
        }
        return Form::eventFilter(watched, event);
    }
};

struct RedirectCase {
    const char* name;
    std::function<void(RedirectForm&)> onLeavingA;
    char landsOn;
    QStringList log; // after the first box is left by Tab
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class FocusRedirectTest : public ::testing::TestWithParam<RedirectCase> {
protected:
    void SetUp() override
    {
        MessageService::reset();
        MessageService::setBatchMode(true);
        form = std::make_unique<RedirectForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->box('a')->setFocus();
        settle();
        form->log.clear();
    }
    void TearDown() override
    {
        form.reset();
        MessageService::reset();
    }
    std::unique_ptr<RedirectForm> form;
};

TEST_P(FocusRedirectTest, TheFocusLandsWhereTheLastUsableRedirectSends)
{
    const RedirectCase& c = GetParam();
    form->onLeavingA = c.onLeavingA;
    QTest::keyClick(form->box('a'), Qt::Key_Tab);
    settle();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(QChar::fromLatin1(c.landsOn)));
    EXPECT_EQ(form->log, c.log);
    EXPECT_FALSE(form->redirectPending());

    // Over: the next box left and entered does its work again.
    form->log.clear();
    form->onLeavingA = nullptr;
    QWidget* from = QApplication::focusWidget();
    QTest::keyClick(from, Qt::Key_Tab);
    settle();
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    ASSERT_NE(to, from);
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("leave ") + from->objectName(),
                                      QStringLiteral("enter ") + to->objectName()}));
}

// Whatever the redirect does, the box left with the focus shows the focus colour and every other box its own.
TEST_P(FocusRedirectTest, OnlyTheBoxWithTheFocusShowsTheFocusColour)
{
    const QColor normal(Qt::white);
    const QColor focused = vbColour(kFocusColour);
    for (QLineEdit* e : form->boxes)
        form->setFocusColours(e, normal, focused);
    form->onLeavingA = GetParam().onLeavingA;
    QTest::keyClick(form->box('a'), Qt::Key_Tab);
    settle();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    for (QLineEdit* e : form->boxes)
        if (e) {
            EXPECT_EQ(backColour(e), e->hasFocus() ? focused : normal) << qPrintable(e->objectName());
        }
}

INSTANTIATE_TEST_SUITE_P(
    Form, FocusRedirectTest,
    ::testing::Values(
        RedirectCase{"NoRedirect", nullptr, 'b', {"leave a", "enter b"}},
        // The box Tab passes to on the way does no work; the target does.
        RedirectCase{"FromTheLeaveWork", [](RedirectForm& f) { f.focusTo(f.box('c')); }, 'c', {"leave a", "enter c"}},
        RedirectCase{
            "ToTheBoxTabGoesToAnyway", [](RedirectForm& f) { f.focusTo(f.box('b')); }, 'b', {"leave a", "enter b"}},
        RedirectCase{"ANewerOneReplacesAnOlder",
                     [](RedirectForm& f) {
                         f.focusTo(f.box('c'));
                         f.focusTo(f.box('d'));
                     },
                     'd',
                     {"leave a", "enter d"}},
        RedirectCase{"QuietArrivalDoesNoEntryWork",
                     [](RedirectForm& f) { f.focusTo(f.box('c'), Form::Arrival::Quiet); },
                     'c',
                     {"leave a"}},
        // Not asked for at all: Tab goes on as usual, and an older redirect stays.
        RedirectCase{"ToADisabledBox",
                     [](RedirectForm& f) {
                         f.box('c')->setEnabled(false);
                         f.focusTo(f.box('c'));
                     },
                     'b',
                     {"leave a", "enter b"}},
        RedirectCase{"ToADisabledBoxAfterAnother",
                     [](RedirectForm& f) {
                         f.focusTo(f.box('d'));
                         f.box('c')->setEnabled(false);
                         f.focusTo(f.box('c'));
                     },
                     'd',
                     {"leave a", "enter d"}},
        // Unusable by the time it would land: the focus stays where Tab put it and the redirect ends.
        RedirectCase{"ToABoxDisabledMeanwhile",
                     [](RedirectForm& f) {
                         f.focusTo(f.box('c'));
                         f.box('c')->setEnabled(false);
                     },
                     'b',
                     {"leave a"}},
        RedirectCase{"ToABoxHiddenMeanwhile",
                     [](RedirectForm& f) {
                         f.focusTo(f.box('c'));
                         f.box('c')->hide();
                     },
                     'b',
                     {"leave a"}},
        // A deleted target ends the redirect at once, so the box Tab went to counts as entered.
        RedirectCase{"ToABoxDeletedMeanwhile",
                     [](RedirectForm& f) {
                         f.focusTo(f.box('c'));
                         delete f.box('c');
                     },
                     'b',
                     {"leave a", "enter b"}},
        RedirectCase{"ToNothing", [](RedirectForm& f) { f.focusTo(nullptr); }, 'b', {"leave a", "enter b"}},
        // Leave work that moves the focus itself starts no second leave for the box it passes.
        RedirectCase{"LeaveWorkMovingTheFocusItself",
                     [](RedirectForm& f) { f.box('d')->setFocus(); },
                     'd',
                     {"leave a", "enter d"}}),
    [](const ::testing::TestParamInfo<RedirectCase>& info) { return std::string(info.param.name); });

TEST(FocusRedirect, AClosedOrDestroyedScreenIsLeftAlone)
{
    MessageService::setBatchMode(true);
    for (const bool destroy : {false, true}) {
        auto form = std::make_unique<RedirectForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->box('a')->setFocus();
        settle();
        form->log.clear();
        form->focusTo(form->box('c'));
        if (destroy) {
            form.reset();
            settle(); // the pending redirect must not touch the screen
            continue;
        }
        form->hide();
        settle();
        EXPECT_FALSE(form->box('c')->hasFocus());
        EXPECT_FALSE(form->redirectPending());
        EXPECT_TRUE(form->log.isEmpty());
    }
    MessageService::reset();
}

} // namespace
