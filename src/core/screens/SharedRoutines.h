#pragma once

#include "core/YearNotice.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QString>
#include <QVariantList>

namespace kovrel {

class MaskedEdit;

// What the screens did with sent keys, done directly. Each is posted, so it happens after the
// handler that asks for it returns, as the sent keys did.
void OpenList(QComboBox* combo); // "%{Down}"
// F2 on the menu and the chart screens: the configured calculator, started directly (no shell);
// nothing when none is configured.
void StartCalculator();

// "{HOME}+{END}": the focused field's whole text is selected.
void SelectAllText(QWidget* field = nullptr);

// Fills the combo from one column of a table. With the edition letters exactly "PS" every
// row's value becomes a list item (in the previous edition whatever the letters); otherwise the first
// row's value becomes the combo's text.
// Table and column are names from the code; the tail (WHERE / ORDER BY) binds its values.
void FillComboFromTable(QComboBox* combo, const QString& table, const QString& column, const QString& tail = {},
                        const QVariantList& params = {});
// Fills the combo with the distinct values of one column.
void FillComboDistinct(QComboBox* combo, const QString& table, const QString& column, const QString& tail = {},
                       const QVariantList& params = {});

// The date checks set rejected to 0 when the field is accepted and 1 when it is refused.
// A date outside the open accounting year is refused with a message and kept; a text that is
// not a date is cleared without one. The previous edition has no year check: CheckDateInYear is
// CheckValidDate there.
qint16 CheckDateInYear(MaskedEdit* field, qint16& rejected);
qint16 CheckValidDate(MaskedEdit* field, qint16& rejected);
void ClearDateMask(MaskedEdit* field);

} // namespace kovrel
