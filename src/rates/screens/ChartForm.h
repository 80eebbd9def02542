#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <functional>

namespace kovrel {

// What the chart screens share beyond Form: handlers run when a control is entered or left
// (once the focus has moved, as the screens' checks expect), F2 for the calculator, boxes that take
// only digits and the point, and writes whose failure is told plainly.
class ChartForm : public Form {
    Q_OBJECT
public:
    explicit ChartForm(QWidget* parent = nullptr);

protected:
    void onLeave(QWidget* w, std::function<void()> handler);
    void onEnter(QWidget* w, std::function<void()> handler);
    void numberBox(QLineEdit* box);
    bool isNumberBox(const QWidget* w) const;

    // Runs an action that writes; a failure is told plainly and leaves the database as it was.
    bool guarded(const std::function<void()>& action);
    Database& db();

    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    QList<QLineEdit*> m_numberBoxes;
    QHash<QWidget*, std::function<void()>> m_leave;
    QHash<QWidget*, std::function<void()>> m_enter;
};

} // namespace kovrel
