/*
 * Gathers the steps that pouring entry screens share: the member list, the keys of the word and
 * number boxes, the receipt, and the answer to a refused save. Nothing is kept between calls; the
 * boxes and settings come in as arguments. After a save attempt the screen hands the outcome to
 * refuseSave, which shows the message, partly through sayAdmissionRefusal, and puts the cursor
 * where the entry can be corrected.
 */
#include "collection/screens/PouringEntry.h"

#include "collection/Words.h"
#include "core/Numbers.h"
#include "core/YearNotice.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"
#include "settings/ReceiptLayouts.h"

#include <QSqlQuery>

namespace kovrel::collection {

namespace n = numbers;

void fillMemberNames(QComboBox* names, Database& db)
{
    // Taken before the clear, which would lose it, and put back after the list is filled. Signals
    // stay blocked throughout, so the screen's handlers do not take the refill for a choice by the
    // user.
    const QString typed = names->currentText();
    names->blockSignals(true);
    names->clear();
    // In number order, so a name shared by two members lists the first number first.
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberName FROM MembersMaster ORDER BY MemberNo"));
    QStringList list;
    while (q.next())
        list << q.value(0).toString();
    names->addItems(list);
    setComboText(names, typed);
    names->blockSignals(false);
}

// Returns true when the key is used up here. With Cow as first, pressing 1 replaces the whole text
// with that word. Letters, Backspace and Delete are swallowed, so typing cannot leave a
// half-edited word; Enter, Tab, Escape and F1 to F12 return false and keep their usual effect.
bool wordBoxKey(QLineEdit* box, const QKeyEvent* e, const QString& first, const QString& second)
{
    const QString t = e->text();
    if (t == QLatin1String("1") || t == QLatin1String("2")) {
        box->setText(t == QLatin1String("1") ? first : second);
        return true;
    }
    const int k = e->key();
    return !(k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
             k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F12));
}

bool collectionNoKey(QLineEdit* box, const QKeyEvent* e)
{
    const int value = int(n::val(box->text()));
    // Up lowers the number and Down raises it: from 5, Up gives 4 and Down gives 6. At 1, Up
    // changes nothing but is still used up.
    if (e->key() == Qt::Key_Up) {
        if (value > 1)
            box->setText(QString::number(value - 1));
        return true;
    }
    if (e->key() == Qt::Key_Down) {
        box->setText(QString::number(value + 1));
        return true;
    }
    return !ui::numericKey(e, false);
}

void printPouringReceipt(QWidget* parent, const PouringSettings& settings, const QString& fixedFile)
{
    RunTimeState& rt = runtime();
    // A fixed file name wins over the receipt type of the settings, and the first known receipt
    // code is the last resort when neither gives a report.
    QString report = receipts::collectionReportFor(settings.receiptType);
    if (!fixedFile.trimmed().isEmpty())
        report = fixedFile.trimmed();
    if (report.isEmpty())
        report = receipts::collectionReportFor(receipts::receiptCodes().first());
    receipts::dropScratchReceipts(rt.gConnection);
    ReportRequest r;
    r.reportName = report;
    r.data = receipts::receiptData(rt.gConnection, rt.gSocietyName);
    // Any print status other than Yes shows a preview instead of printing.
    r.destination = settings.printStatus == Yes ? ReportDestination::Printer : ReportDestination::Preview;
    r.parent = parent;
    const ReportResult result = ReportOutput::run(r);
    // The pouring is already stored by now, so a failed receipt is reported and nothing is undone.
    if (!result)
        MessageService::plain(QStringLiteral("The receipt could not be printed; the pouring is saved. ") + result.error,
                              QString(), parent);
}

// Returns true when it has shown a message. For outcomes such as Duplicate or Incomplete it shows
// nothing and returns false, so the caller has to answer those itself.
bool sayAdmissionRefusal(SaveOutcome outcome, const QString& accountingYear, QWidget* parent)
{
    switch (outcome) {
    case SaveOutcome::OutsideYear:
        MessageService::inform(outOfYearMessage(accountingYear), parent);
        return true;
    case SaveOutcome::NegativeLitres:
        MessageService::inform(NoLitersMessage, parent);
        return true;
    case SaveOutcome::NotAMember:
        MessageService::inform(NoMemberNoMessage, parent);
        return true;
    case SaveOutcome::BadFat:
        MessageService::inform(NoFatMessage, parent);
        return true;
    case SaveOutcome::BadRate:
        MessageService::inform(NoRateMessage, parent);
        return true;
    case SaveOutcome::Paid:
        MessageService::plain(PaidEditMessage, QString(), parent);
        return true;
    default:
        return false;
    }
}

bool refuseSave(SaveOutcome outcome, const Pouring& p, const QString& accountingYear, const SaveRefusalBoxes& b)
{
    // The boxes, the frame and clearEntry are used without a null check, so the screen must supply
    // them all.
    Form* f = b.screen;
    switch (outcome) {
    case SaveOutcome::Saved:
    case SaveOutcome::Edited:
        // False tells the screen that the save went through and it can carry on.
        return false;
    case SaveOutcome::NoCompany:
        MessageService::plain(NoCompanyMessage, QString(), f);
        break;
    case SaveOutcome::NoCentre:
        MessageService::plain(NoCentreMessage, QString(), f);
        // A disabled box cannot take the focus, so it is enabled first.
        b.memberNo->setEnabled(true);
        f->focusTo(b.memberNo);
        break;
    case SaveOutcome::OutsideYear:
        sayAdmissionRefusal(outcome, accountingYear, f);
        f->focusTo(b.date);
        break;
    case SaveOutcome::NegativeLitres:
    // A bad fat puts the cursor in the litres box too, although the message is about the fat.
    case SaveOutcome::BadFat:
        sayAdmissionRefusal(outcome, accountingYear, f);
        f->focusTo(b.liters);
        break;
    case SaveOutcome::NotAMember:
        sayAdmissionRefusal(outcome, accountingYear, f);
        f->focusTo(b.memberNo);
        break;
    case SaveOutcome::BadRate:
        sayAdmissionRefusal(outcome, accountingYear, f);
        f->focusTo(b.collectionNo);
        break;
    case SaveOutcome::Incomplete:
        b.frame->clear();
        // Reports the first gap found: member number, then pouring number, then amount. Member 12
        // with number 0 gets the pouring number message; with a number in range, what remains is
        // the amount.
        if (p.memberNo == 0)
            MessageService::inform(NoMemberNoMessage, f);
        else if (p.number < 1 || p.number > kLargestPouringNo)
            MessageService::inform(NoPouringNoMessage, f);
        else
            MessageService::inform(NoAmountMessage, f);
        f->focusTo(b.collectionNo);
        break;
    case SaveOutcome::Duplicate:
        b.animal->setEnabled(true);
        MessageService::plain(DuplicateMessage, QString(), f);
        f->focusTo(b.collectionNo);
        b.clearEntry();
        break;
    case SaveOutcome::Paid:
        b.frame->clear();
        sayAdmissionRefusal(outcome, accountingYear, f);
        f->focusTo(b.collectionNo);
        break;
    }
    // An outcome without a case above would also end here and count as refused, but with no
    // message.
    return true;
}

} // namespace kovrel::collection
