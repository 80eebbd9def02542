#pragma once

#include "platform/ui/Form.h"

#include <QComboBox>
#include <functional>

namespace kovrel {

// A screen of fields: each field selects its text when entered (a combo box also opens its list when asked),
// has a check run when it is left (Form's leave checks), and takes the focus colour; the list of an open
// combo box still takes typing.
class FieldForm : public Form {
    Q_OBJECT
public:
    explicit FieldForm(QWidget* parent = nullptr);

protected:
    // A field: its normal colour white, its leave handler (may be empty).
    void watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry = false);
    // A button: the system button colour when left.
    void watchButton(QAbstractButton* button);

    static QComboBox* newCombo(bool marathi);
};

} // namespace kovrel
