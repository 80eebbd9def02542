#include "core/screens/ScreenRegistry.h"
#include "core/screens/TutorForm.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "support/Modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kovrel {
namespace {

void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Two fields and a button as the area screens build them: the first field checked when left.
class FieldScreen : public TutorForm {
public:
    FieldScreen()
    {
        auto* l = new QVBoxLayout(this);
        for (QLineEdit** e : {&first, &second}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        ok = new QPushButton(QStringLiteral("OK"), this);
        l->addWidget(ok);
        watchField(first, [this] { checks << first->text(); });
        watchField(second, {});
        watchButton(ok);
    }
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* ok = nullptr;
    QStringList checks;
};

class TutorFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::reset();
        MessageService::setBatchMode(true);
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.first->setFocus(Qt::TabFocusReason);
        settle();
    }
    void TearDown() override { MessageService::reset(); }
    FieldScreen screen;
};

// F12 opens the keyboard tutor from any field; with Shift it is no key of the screen.
TEST_F(TutorFormTest, F12OpensTheKeyboardTutor)
{
    ScreenRegistry::clearOpened();
    QTest::keyClick(screen.first, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
    if (ScreenRegistry::has(QStringLiteral("frmKeyboardTutor")))
        test::onNextModal([](QWidget* w) { QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); }); });
    QTest::keyClick(screen.first, Qt::Key_F12);
    settle();
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmKeyboardTutor")});
    EXPECT_EQ(QApplication::focusWidget(), screen.first);
}

// A field entered has its text selected and the focus colour; left, it is white again and its check runs.
TEST_F(TutorFormTest, AFieldIsSelectedColouredAndCheckedWhenLeft)
{
    screen.second->setText(QStringLiteral("12"));
    screen.first->setText(QStringLiteral("5"));
    screen.second->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(screen.second->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(backColour(screen.second), vbColour(kFocusColour));
    EXPECT_EQ(backColour(screen.first), vbColour(16777215));
    EXPECT_EQ(screen.checks, QStringList{QStringLiteral("5")});
    QTest::keyClick(screen.second, Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), screen.ok);
    EXPECT_EQ(backColour(screen.ok), vbColour(kFocusColour));
}

} // namespace
} // namespace kovrel
