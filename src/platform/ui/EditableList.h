#pragma once

#include <QComboBox>

namespace kovrel {

// An editable list keeps exactly what the user typed: nothing is completed into the text and
// nothing typed is added to the list. While its list is open the keys go to the list, but typing
// still edits the text; Enter or Tab closes the list and goes on as it would from the box, taking
// an entry only when the user moved to one, or, in a list the user opened over an empty box, the entry it
// stands on. Every screen's editable lists get this when the
// screen first shows; calling it again does nothing.
void keepTypedText(QComboBox* combo);

// Entering the list drops it open with its text selected, so typing replaces the text.
void dropOpenAndSelect(QComboBox* combo);

} // namespace kovrel
