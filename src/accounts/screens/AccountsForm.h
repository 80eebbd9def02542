#pragma once

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

namespace kovrel {

// What the group and account screens share: each field selects its text when entered (a combo box
// also opens its list), has a handler run when it is left, and takes the focus colour; the list
// of an open combo box still takes typing. A handler runs once the focus has moved, and before
// the click of a button that took the focus; leaving for Cancel or Exit runs none.
class AccountsForm : public Form {
    Q_OBJECT
public:
    explicit AccountsForm(QWidget* parent = nullptr);

    void done(int result) override;

protected:
    // A field: its normal colour white, its leave handler (may be empty).
    void watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry = false);
    // A button: the system button colour when left.
    void watchButton(QAbstractButton* button);
    // Buttons whose focus lets a field go unchecked.
    void setLeaveExempt(QList<QWidget*> buttons) { m_exempt = std::move(buttons); }

    // Runs the handlers of fields left but not yet handled; a button's click calls it first.
    void flushLeave();
    // Forgets them (Cancel, Exit, closing).
    void dropLeave();
    // Sends the focus back to the field when it is enabled; the field it comes from is not checked
    // on the way, so one wrong entry gives one notice.
    void focusBack(QWidget* field);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Form_KeyDown(QKeyEvent* e) override;

    static QComboBox* newCombo(bool marathi);

private:
    void scheduleLeave(QWidget* field);

    QHash<QWidget*, std::function<void()>> m_leave;
    QHash<QWidget*, bool> m_openList;
    QList<QPointer<QWidget>> m_pending;
    QList<QWidget*> m_exempt;
    QPointer<QWidget> m_skipLeaveOf;
};

} // namespace kovrel
