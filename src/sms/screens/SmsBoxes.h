#pragma once

#include "sms/SmsNotices.h"

#include <QWidget>

namespace kovrel::sms {

// The screen's message boxes for a sender: they stand while the screen does (none given: unparented
// boxes that always stand, as for a run without a screen).
SmsNotices boxesOf(QWidget* screen);

// The screen while it stands, else the screen open now (for what the queue tells after its screen closed).
QWidget* openScreen(QWidget* standing);

// Asks the SMS service for the balance, with the hourglass while it waits, and shows it in a box.
void ShowSmsBalance(QWidget* parent = nullptr);

} // namespace kovrel::sms
