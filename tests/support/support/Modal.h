#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kovrel {
class Form;
}

namespace kovrel::test {

// Runs action on the next modal screen that opens (after the current one), so a test can
// answer a screen whose exec() runs inside the call under test. Gives up after timeoutMs.
void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// While it lives, any other screen that opens over the one kept (a message, a list) is turned down at once, so a
// walk over screens goes on instead of hanging.
class CloseOthers : public QObject {
public:
    explicit CloseOthers(QWidget* screen = nullptr);
    void keep(QWidget* screen) { m_screen = screen; }

private:
    QPointer<QWidget> m_screen;
    QTimer m_timer;
};

// Opens every screen the registry holds, one at a time, in batch mode with any other screen turned down, shows it
// and hands it to visit (shown or not: a screen may close itself as it opens), then closes it.
void eachRegisteredScreen(const std::function<void(const QString& name, Form& screen)>& visit);

// Typing and keys, as the user does them.
void typeText(QWidget* w, const QString& text);
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

} // namespace kovrel::test
