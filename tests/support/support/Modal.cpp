/*
 * Lets a test deal with modal screens whose exec blocks the call under test. Both helpers rest on
 * timers, which go on firing inside the nested event loop of exec: ModalPoller acts once on the
 * next modal screen, while CloseOthers keeps rejecting any but the one kept. eachRegisteredScreen
 * uses CloseOthers to walk the registry without hanging.
 */
#include "support/Modal.h"

#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"
#include "support/Screens.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace kovrel::test {

namespace {

// Polls for a new modal screen; runs the action once on it, then deletes itself.
class ModalPoller : public QObject {
public:
    // Remembers the modal screen already open, so that only a different one sets off the action.
    ModalPoller(std::function<void(QWidget*)> action, int timeoutMs)
        : m_before(QApplication::activeModalWidget()), m_action(std::move(action)), m_timeoutMs(timeoutMs)
    {
        m_elapsed.start();
        connect(&m_timer, &QTimer::timeout, this, &ModalPoller::poll);
        m_timer.start(5);
    }

private:
    void poll()
    {
        QWidget* now = QApplication::activeModalWidget();
        if (now && now != m_before && now->isVisible()) {
            m_timer.stop();
            // The action is moved to a local because the poller may be deleted while the wait
            // below or the action runs events. Nothing after this point may touch the members.
            auto action = std::move(m_action);
            deleteLater();
            // A user's screen is the active window; the offscreen platform needs telling.
            QApplication::setActiveWindow(now);
            (void)QTest::qWaitForWindowActive(now, 1000);
            action(now);
            return;
        }
        // Gives up quietly: the action is never run, so a test that depends on it must check that
        // it was.
        if (m_elapsed.elapsed() > m_timeoutMs) {
            m_timer.stop();
            deleteLater();
        }
    }

    // Becomes null when that screen is destroyed, so a new one at the same address is not taken
    // for it.
    QPointer<QWidget> m_before;
    std::function<void(QWidget*)> m_action;
    int m_timeoutMs;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};

} // namespace

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    // Has no owner; the poller deletes itself after acting or timing out, which needs a running
    // event loop.
    new ModalPoller(std::move(action), timeoutMs);
}

void typeText(QWidget* w, const QString& text)
{
    QTest::keyClicks(w, text);
}

void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(w, key, mods);
}

CloseOthers::CloseOthers(QWidget* screen) : m_screen(screen)
{
    // With no screen kept, every visible modal dialog is rejected. Rejecting ends its exec, so the
    // blocked caller goes on.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QWidget* now = QApplication::activeModalWidget();
        if (now && now != m_screen && now->isVisible())
            if (auto* d = qobject_cast<QDialog*>(now))
                d->reject();
    });
    m_timer.start(10);
}

void eachRegisteredScreen(const std::function<void(const QString& name, Form& screen)>& visit)
{
    for (const QString& name : ScreenRegistry::names()) {
        MessageService::reset();
        MessageService::setBatchMode(true);
        // Turns down what the screen shows even as it is built.
        CloseOthers closer;
        std::unique_ptr<Form> form = ScreenRegistry::create(name);
        if (!form)
            continue;
        // The form is exempt only from here on, before it is shown; until then the closer had
        // nothing to spare.
        closer.keep(form.get());
        showScreen(*form);
        settle();
        visit(name, *form);
        // The form is destroyed and its leftover events run before the next screen is built, so
        // that screens do not overlap.
        form->hide();
        form.reset();
        settle();
    }
}

} // namespace kovrel::test
