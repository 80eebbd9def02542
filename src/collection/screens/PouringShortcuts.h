#pragma once

#include "core/screens/MainMenu.h"

class QWidget;

namespace kovrel::collection {

// The screens the pouring entry screens' function keys, legends and panel buttons open, with the menu's
// rights and hand-overs.
MenuAction pouringShortcut(int key);
// Not a key: the settings button, which opens what F7 of the menu opens.
inline constexpr int kSettingsButton = -1;

// Runs the key's action over parent: the calculator, or the screen behind its menu right. With
// calculatorOnly (a collection-only station) only the calculator and the settings button act.
void runPouringShortcut(QWidget* parent, int key, bool calculatorOnly);

} // namespace kovrel::collection
