/*
 * Routes focus, key and double-click events of a report screen to its virtual handlers, after
 * mapping inner widgets to the control that owns them. A pending focus return, kept in
 * m_returning, mutes the enter and leave handlers of other controls until it has finished. The
 * free functions fill and read the shared grid, with data rows counted from 0 below the heading,
 * and open a report preview.
 */
#include "reports/screens/ReportScreen.h"

#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/font/MarathiFont.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace kovrel::reports {

// Gives null for objects that are no widgets and for widgets of another window, such as a combo's
// popup list. Only the direct parent is looked at, so deeper children stand for themselves.
QWidget* ReportScreen::controlOf(QObject* watched) const
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return nullptr;
    QWidget* parent = w->parentWidget();
    if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<FlexGrid*>(parent)))
        return parent;
    return w;
}

void ReportScreen::focusBack(QWidget* control)
{
    // Set before the timer fires, so the focus changes still under way call no leave handler.
    m_returning = control;
    // A zero timer runs once control is back in the event loop, after the current focus change.
    // The control is also the context object, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, control, [this, control] {
        // The focus is set while m_returning still holds the control, so the one losing it is not
        // treated as left. A disabled or hidden control is skipped, yet the mark is cleared.
        if (control->isEnabled() && control->isVisible())
            control->setFocus(Qt::OtherFocusReason);
        m_returning = nullptr;
    });
}

void ReportScreen::focusMoved(QWidget* control, FocusMove move)
{
    // A combo's line edit and a list's viewport pass the focus to their control, which hears of it itself.
    if (controlOf(control) != control)
        return;
    // The control the screen opens on does its entry work too.
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        // The control being returned to still gets its entry work.
        if (!m_returning || m_returning == control)
            enter(control);
    } else if (!m_returning) {
        leave(control);
    }
}

bool ReportScreen::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* c = controlOf(watched);
    if (!c)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Returning true ends the event here: neither Form nor the widget sees the key.
        if (keyIn(c, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (doubleClicked(c))
            return true;
        break;
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

void setListShape(FlexGrid* list, const QStringList& headings, const QList<int>& widthsTwips, int rows,
                  const QList<int>& english)
{
    // One line more than the data rows, for the heading.
    list->setShape(rows + 1, int(headings.size()), 1, 0);
    for (int c = 0; c < headings.size(); ++c) {
        list->setTextMatrix(0, c, headings[c]);
        if (english.contains(c))
            if (QTableWidgetItem* item = list->item(0, c))
                item->setFont(latinFont(9));
        // A column without a given width gets 80, which is not converted from twips.
        list->setColumnWidth(c, c < widthsTwips.size() ? twips(widthsTwips[c]) : 80);
    }
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (rows > 0)
        list->setCell(1, 0);
}

void setListRow(FlexGrid* list, int row, const QStringList& texts, const QList<bool>& rightAligned)
{
    for (int c = 0; c < texts.size() && c < list->columnCount(); ++c) {
        list->setTextMatrix(row + 1, c, texts[c]);
        QTableWidgetItem* item = list->item(row + 1, c);
        if (!item)
            continue;
        item->setTextAlignment((c < rightAligned.size() && rightAligned[c] ? Qt::AlignRight : Qt::AlignLeft) |
                               Qt::AlignVCenter);
        // The rule of dashes is no Marathi word: the display font draws '-' as a letter.
        if (texts[c] == QLatin1String("-"))
            item->setFont(latinFont(9));
    }
}

int listRowCount(const FlexGrid* list)
{
    // A grid without even a heading counts as 0 rows, not -1.
    return std::max(0, list->rowCount() - 1);
}

QStringList listRows(const FlexGrid* list)
{
    QStringList rows;
    for (int r = 1; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->textMatrix(r, c));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QString wordForKey(QKeyEvent* e, const QStringList& words)
{
    const QString t = e->text();
    if (t.size() != 1 || !t.at(0).isDigit())
        return {};
    // With two words, "2" gives index 1 and so the second word; "0" gives -1 and "3" gives 2, both
    // answered with an empty string.
    const int i = t.at(0).digitValue() - 1;
    return i >= 0 && i < words.size() ? words[i] : QString();
}

} // namespace kovrel::reports

namespace kovrel::reports {

void previewReport(const QString& report, const ReportData& data, QWidget* parent)
{
    ReportRequest r;
    r.reportName = report;
    r.data = data;
    r.destination = ReportDestination::Preview;
    r.parent = parent;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, {}, parent);
}

} // namespace kovrel::reports
