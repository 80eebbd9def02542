#pragma once

#include "platform/reportdata/ReportData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QStringList>

class QComboBox;
class QKeyEvent;

namespace kovrel::reports {

// What the report screens share: entering and leaving a control, its keys and double clicks reach one handler
// each (a combo's line edit and a list's viewport stand for their control), and a focus sent back after a wrong
// value does not count as leaving.
class ReportScreen : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    virtual void enter(QWidget* control) { Q_UNUSED(control); }
    virtual void leave(QWidget* control) { Q_UNUSED(control); }
    virtual bool keyIn(QWidget* control, QKeyEvent* e)
    {
        Q_UNUSED(control);
        Q_UNUSED(e);
        return false;
    }
    virtual bool doubleClicked(QWidget* control)
    {
        Q_UNUSED(control);
        return false;
    }
    // Puts the focus back into the control once the move away has finished.
    void focusBack(QWidget* control);
    void focusMoved(QWidget* control, FocusMove move) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* controlOf(QObject* watched) const;
    QWidget* m_returning = nullptr;
};

// A read-only list over the shared grid: one heading row, no heading column. Headings are Marathi but for the
// columns named in english (their headings take the system font).
void setListShape(FlexGrid* list, const QStringList& headings, const QList<int>& widthsTwips, int rows,
                  const QList<int>& english = {});
void setListRow(FlexGrid* list, int row, const QStringList& texts, const QList<bool>& rightAligned = {});
// The texts of the list's rows (heading row left out), each joined by '|'.
QStringList listRows(const FlexGrid* list);
int listRowCount(const FlexGrid* list);

// Shows the report in the preview window; a failure is told in a plain box.
void previewReport(const QString& report, const ReportData& data, QWidget* parent);

// The shift and animal boxes take no typing: 1 and 2 (and 3 where given) write the words.
QString wordForKey(QKeyEvent* e, const QStringList& words);

} // namespace kovrel::reports
