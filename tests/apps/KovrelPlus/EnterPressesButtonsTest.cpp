// Every screen either program registers, opened on a new installation: Enter on each button the focus can stand on
// presses it, as Space does.
#include "Screens.h"

#include "core/NewInstallation.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace kovrel::test {

namespace {

// Buttons Enter moves past on purpose, each with the reason (Space presses them).
struct PassedBy {
    const char* screen;
    const char* caption;
    const char* why;
};
const PassedBy kPassedBy[] = {
    {"frmAutoSettings", "pavatI p`kar", "the receipt sample prints on a click; the settings' Enter order passes it"},
};

bool passedOnPurpose(const QString& screen, const QAbstractButton* b)
{
    for (const PassedBy& p : kPassedBy)
        if (screen == QLatin1String(p.screen) && b->text() == QString::fromLatin1(p.caption))
            return true;
    return false;
}

// A button the focus can stand on; a tick box or an option is a field, which Enter passes by.
bool pressable(const QAbstractButton* b, const QWidget* screen)
{
    return b->window() == screen && !qobject_cast<const QCheckBox*>(b) && !qobject_cast<const QRadioButton*>(b) &&
           b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QString nameOf(const QAbstractButton* b)
{
    return QStringLiteral("%1 (\"%2\")")
        .arg(b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className()) : b->objectName(),
             b->text());
}

struct Presses {
    QStringList pressed; // "screen: caption"
    QStringList missed;
};

// Each button of each screen, given the focus as Tab gives it, then the main Enter and the number pad's: the buttons
// they press and those they do not. The buttons' own work is cut off first, so that a press neither closes the screen
// nor changes what the next finds.
Presses pressEveryButtonByEnter()
{
    Presses out;
    eachRegisteredScreen([&](const QString& name, Form& screen) {
        Form* const form = &screen;
        if (!form->isVisible())
            return;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (pressable(b, form) && !passedOnPurpose(name, b)) {
                QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
                buttons << b;
            }
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!b || !form->isVisible() || !pressable(b, form))
                continue;
            bool both = true;
            for (const auto& [key, modifiers] :
                 {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
                if (!b || !pressable(b, form))
                    break;
                int pressed = 0;
                const auto counted = QObject::connect(b, &QAbstractButton::clicked, [&pressed] { ++pressed; });
                b->setFocus(Qt::TabFocusReason);
                settle();
                if (QApplication::focusWidget() == b) {
                    QTest::keyClick(b.data(), key, modifiers);
                    settle();
                    if (pressed != 1) {
                        both = false;
                        out.missed << name + QStringLiteral(": ") + nameOf(b) +
                                          (modifiers ? QStringLiteral(", number pad") : QString());
                    }
                }
                QObject::disconnect(counted);
            }
            if (both && b)
                out.pressed << name + QStringLiteral(": ") + b->text();
        }
    });
    return out;
}

class EnterPressesButtonsTest : public InstallationTest {
protected:
    void TearDown() override
    {
        MessageService::setBatchMode(false);
        setEdition(Edition::KovrelPlus);
        qunsetenv("KOVREL_VER2_HOME");
        InstallationTest::TearDown();
    }
};

} // namespace

TEST_F(EnterPressesButtonsTest, OnEveryScreenOfKovrelPlus)
{
    makeNewInstallation();
    ASSERT_TRUE(startUp());
    registerAllScreens();
    const Presses p = pressEveryButtonByEnter();
    EXPECT_TRUE(p.missed.isEmpty()) << "Enter does not press:\n" << p.missed.join(QLatin1Char('\n')).toStdString();
    for (const char* b : {"frmBackup: ba^k Ap\\", "frmDudhBill: baahor"})
        EXPECT_TRUE(p.pressed.contains(QString::fromLatin1(b))) << b;
}

// The backup's copy and the payment screen's ">>" among them, which the number pad's Enter did not press.
TEST_F(EnterPressesButtonsTest, OnEveryScreenOfKovrelVer2)
{
    qputenv("KOVREL_VER2_HOME", QFile::encodeName(home()));
    setEdition(Edition::KovrelVer2);
    QString error;
    ASSERT_TRUE(NewInstallation::create(&error, false)) << error.toStdString();
    ASSERT_TRUE(startUp());
    registerAllScreens();
    const Presses p = pressEveryButtonByEnter();
    EXPECT_TRUE(p.missed.isEmpty()) << "Enter does not press:\n" << p.missed.join(QLatin1Char('\n')).toStdString();
    for (const char* b : {"frmBackup: ba^k Ap\\", "frmNewMilkPayment: >>"})
        EXPECT_TRUE(p.pressed.contains(QString::fromLatin1(b))) << b;
}

} // namespace kovrel::test
