/*
 * Gives the screens common field work: widget actions put off until the event loop runs again,
 * combo boxes filled from the working database, and date fields checked. The fills test their
 * table and column names, query through the shared connection, and then replace the combo's
 * entries. The date checks report the same number through the return value and rejected, and give
 * a refused field the focus if it is enabled. Some results depend on the edition held in the
 * run-time state, so that must be set first.
 */
#include "core/screens/SharedRoutines.h"

#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace kovrel {

using namespace dates;

namespace {

// A zero timer runs the action once control is back in the event loop. The QPointer turns null if
// the widget is destroyed before then, and the action is dropped.
void post(QWidget* w, std::function<void(QWidget*)> action)
{
    QPointer<QWidget> p(w);
    QTimer::singleShot(0, [p, action = std::move(action)] {
        if (p)
            action(p);
    });
}

// Guards the names a fill puts into its statement.
bool isName(const QString& s)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(s).hasMatch();
}

// Names cannot be bound as parameters, so they are joined into the SQL text and tested here first;
// an empty name or one with a space in it throws.
void checkNames(const QString& table, const QString& column)
{
    if (!isName(table) || !isName(column))
        throw DbError("A list is filled from a table and column of the program's own.");
}

} // namespace

void OpenList(QComboBox* combo)
{
    post(combo, [](QWidget* w) { static_cast<QComboBox*>(w)->showPopup(); });
}

void StartCalculator()
{
    const QString program = settings::value(QString::fromLatin1(settings::kCalculator)).toString().trimmed();
    if (program.isEmpty())
        return;
    QProcess::startDetached(program, {});
}

void SelectAllText(QWidget* field)
{
    // The focus is read now, not when the posted action runs, so a later focus change does not
    // alter the target.
    QWidget* w = field ? field : QApplication::focusWidget();
    if (!w)
        return;
    post(w, [](QWidget* target) {
        if (auto* e = qobject_cast<QLineEdit*>(target))
            e->selectAll();
        else if (auto* c = qobject_cast<QComboBox*>(target); c && c->lineEdit())
            c->lineEdit()->selectAll();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(target))
            s->selectAll();
    });
}

void FillComboFromTable(QComboBox* combo, const QString& table, const QString& column, const QString& tail,
                        const QVariantList& params)
{
    checkNames(table, column);
    RunTimeState& rt = runtime();
    QSqlQuery q = rt.gConnection.exec(QStringLiteral("SELECT * FROM ") + table + u' ' + tail, params);
    combo->clear();
    // The previous edition lists every row whatever its letters.
    if (rt.gEditionCode == QLatin1String("PS") || previousEditionForms()) {
        while (q.next()) {
            const QVariant v = q.value(column);
            if (!v.isNull())
                combo->addItem(v.toString());
        }
        // Only the list: the first entry added must not become the box's value.
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return;
    }
    // Other editions show only the first row's value as the box's text.
    if (q.next()) {
        // A NULL in the first row leaves the box as cleared; later rows are not tried. Otherwise
        // the box is made editable, since the list is empty and only an editable box can show a
        // text outside its list.
        const QVariant v = q.value(column);
        if (!v.isNull()) {
            combo->setEditable(true);
            combo->setEditText(v.toString());
        }
    }
}

// The edition plays no part here, and the index is not reset, so the first value added can become
// the current one.
void FillComboDistinct(QComboBox* combo, const QString& table, const QString& column, const QString& tail,
                       const QVariantList& params)
{
    checkNames(table, column);
    QSqlQuery q = runtime().gConnection.exec(
        QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table + u' ' + tail, params);
    combo->clear();
    while (q.next()) {
        const QVariant v = q.value(0);
        if (!v.isNull())
            combo->addItem(v.toString());
    }
}

qint16 CheckDateInYear(MaskedEdit* field, qint16& rejected)
{
    // The previous edition's date checks test only that the date is one.
    if (previousEditionForms())
        return CheckValidDate(field, rejected);
    const QDate date = parseDateText(field->legacyText());
    if (!date.isValid()) {
        rejected = 1;
        field->clearDate();
    } else {
        RunTimeState& rt = runtime();
        const auto row = rt.gConnection.record(
            QStringLiteral("SELECT FromDate, ToDate FROM CompanyMaster WHERE CompanyId = ?"), {rt.gCompanyId});
        const QDate from = row ? fromIsoDate(row->value(0).toString()) : QDate();
        const QDate to = row ? fromIsoDate(row->value(1).toString()) : QDate();
        // Both ends count: for a year from 2023-04-01 to 2024-03-31, 2024-03-31 passes and
        // 2024-04-01 is refused. A missing company row or an unreadable limit gives an invalid
        // date, which refuses the field as well.
        if (from.isValid() && to.isValid() && from <= date && date <= to) {
            rejected = 0;
            return rejected;
        }
        rejected = 1;
        MessageService::inform(outOfYearMessage(rt.gAccountingYear), field->window());
    }
    if (field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
    return rejected;
}

qint16 CheckValidDate(MaskedEdit* field, qint16& rejected)
{
    if (parseDateText(field->legacyText()).isValid()) {
        rejected = 0;
        return rejected;
    }
    rejected = 1;
    field->clearDate();
    if (field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
    return rejected;
}

void ClearDateMask(MaskedEdit* field)
{
    field->clearDate();
}

} // namespace kovrel
