#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>

namespace kovrel::test {

// Runs action on the next modal screen that opens (after the current one), so a test can
// answer a screen whose exec() runs inside the call under test. Gives up after timeoutMs.
void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Typing and keys, as the user does them.
void typeText(QWidget* w, const QString& text);
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

} // namespace kovrel::test
