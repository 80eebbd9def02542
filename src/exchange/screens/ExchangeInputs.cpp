#include "exchange/screens/ExchangeInputs.h"

#include "core/DateText.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kovrel::exchangeinputs {

namespace {

const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");

} // namespace

bool takeShiftBoxKey(QLineEdit* shiftBox, const QKeyEvent& k)
{
    if (k.text() == QStringLiteral("1") || k.text() == QStringLiteral("2")) {
        shiftBox->setText(k.text() == QStringLiteral("1") ? kMorning : kEvening);
        return true;
    }
    const int key = k.key();
    const bool movesOn = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                         key == Qt::Key_Enter || key == Qt::Key_Escape || (k.modifiers() & Qt::AltModifier);
    return !movesOn;
}

QWidget* importTypedDay(MaskedEdit* dateBox, QLineEdit* shiftBox, const ImportDays& import)
{
    const QDate day = dates::parseDateText(dateBox->legacyText());
    const QString shift = shiftBox->text().trimmed();
    if (!day.isValid() || shift.isEmpty())
        return day.isValid() ? static_cast<QWidget*>(shiftBox) : dateBox;
    import(day, day, {shift}, false);
    return nullptr;
}

void importUpToDay(MaskedEdit* lastBox, const std::function<std::optional<QDate>()>& latest,
                   const std::function<void(const QString&)>& status, const ImportDays& import, QWidget* parent)
{
    const QDate last = dates::parseDateText(lastBox->legacyText());
    if (!last.isValid()) {
        MessageService::plain(QStringLiteral("There is no any collection record to import. Sorry!"), {}, parent);
        return;
    }
    const std::optional<QDate> stored = latest();
    if (!stored)
        return;
    const QDate first = stored->isValid() ? *stored : last;
    if (!MessageService::plainAsk(QStringLiteral("Start now ?"), {}, parent))
        return;
    status(QStringLiteral("Starting now...."));
    import(first, last, {kMorning, kEvening}, true);
}

} // namespace kovrel::exchangeinputs
