#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kovrel {

class MaskedEdit;

// What both exchange screens (the app server's and the IO tool's) do with the same boxes and buttons.
namespace exchangeinputs {

// The shift box's keys: "1" puts the morning's word and "2" the evening's, the keys that move on (Tab,
// Shift+Tab, Enter, Esc, an Alt key) go on, and every other key is swallowed, so the box holds one of the
// two words only. True when the key was taken here.
bool takeShiftBoxKey(QLineEdit* shiftBox, const QKeyEvent& key);

// Imports the days, for the shifts given, as a range import or not.
using ImportDays = std::function<void(const QDate& from, const QDate& to, const QStringList& shifts, bool range)>;

// The one-day import of the date and the shift typed; the box that lacks its value is returned for the
// focus to go back to, and nothing is imported.
QWidget* importTypedDay(MaskedEdit* dateBox, QLineEdit* shiftBox, const ImportDays& import);

// The range import, both shifts of each day from the latest pouring stored (the last day itself when none
// is) to the last day typed, once the user says to start. `latest` reads the latest stored date (nothing
// when it could not be read, and nothing is imported); `status` shows the start.
void importUpToDay(MaskedEdit* lastBox, const std::function<std::optional<QDate>()>& latest,
                   const std::function<void(const QString&)>& status, const ImportDays& import, QWidget* parent);

} // namespace exchangeinputs
} // namespace kovrel
