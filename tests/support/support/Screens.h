#pragma once

#include "platform/db/Database.h"

#include <QStringList>
#include <QWidget>

namespace kovrel::test {

// Every row of a table as its column texts joined by '|', in rowid order ("<null>" for a Null).
QStringList rowsOf(Database& db, const QString& table);
// The texts the message service has shown so far.
QStringList shownTexts();
// Shows the screen as the active window, as a user's screen is.
void showScreen(QWidget& w);
// Lets posted checks and focus moves run.
void settle();

} // namespace kovrel::test
