#pragma once

#include "platform/ui/FieldForm.h"

namespace kovrel {

// A screen of fields whose F12 opens the keyboard tutor.
class TutorForm : public FieldForm {
    Q_OBJECT
public:
    explicit TutorForm(QWidget* parent = nullptr);

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
};

} // namespace kovrel
