#pragma once

#include "engine/Rows.h"
#include "platform/db/Database.h"

#include <QStringList>
#include <QWidget>

namespace kovrel::test {

// The texts the message service has shown so far.
QStringList shownTexts();
// Shows the screen as the active window, as a user's screen is.
void showScreen(QWidget& w);
// Lets posted checks and focus moves run.
void settle();

} // namespace kovrel::test
