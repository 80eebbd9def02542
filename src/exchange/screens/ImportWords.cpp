/*
 * Reads the collection file from the exchange folder, hands its bytes to importCollections and
 * turns progress and result into label text and message boxes. importWithWords fills an
 * ImportProgress with callbacks before the import starts, and the range flag decides which ones it
 * sets. The callbacks keep the label and parent pointers, so both widgets must live until the call
 * returns. A missing file or a refusal ends the call before the closing counts are built.
 */
#include "exchange/screens/ImportWords.h"

#include "collection/Words.h"
#include "core/DateText.h"
#include "exchange/ExchangeSettings.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace kovrel {

using namespace exchange;

namespace {

// The records the ending names: the first few, then how many more, so that a whole file of them keeps the box on
// the screen.
QString listed(const QStringList& records)
{
    constexpr int kNamed = 10;
    // With 13 records the text holds the first ten, separated by commas, and then " and 3 more";
    // with exactly ten there is no suffix.
    QString text = records.mid(0, kNamed).join(QStringLiteral(", "));
    if (records.size() > kNamed)
        text += QStringLiteral(" and %1 more").arg(records.size() - kNamed);
    return text;
}

} // namespace

void importWithWords(Database& db, const ImportRequest& request, bool range, QLabel* status, QWidget* parent)
{
    // The text goes to the label as well as the box, so it can still be read on the screen once
    // the box is closed.
    const auto tell = [&](const QString& text) {
        status->setText(text);
        MessageService::plain(text, {}, parent);
    };
    QFile file(QDir(exchangeFolder()).filePath(collectionFileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("The file %1 is not there: nothing was imported.")
                 .arg(QDir::toNativeSeparators(file.fileName())));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    ImportProgress progress;
    progress.added = [status](const CollectionRecord& r, int number) {
        status->setText(QStringLiteral("Importing Records... %1 ... %2").arg(dates::dateText(r.date)).arg(number));
        // The screen keeps drawing through a long import; the operator's keys wait for its end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // A range import reports through the label alone while it runs, so a long run is not stopped
    // by a box per duplicate. Duplicates still reach the closing text through r.duplicates.
    if (range) {
        progress.shiftStarted = [status](const QDate& day, const QString& shift) {
            status->setText(
                QStringLiteral("Importing records for ") + dates::dateText(day) +
                (shift == collection::Morning ? QStringLiteral(" ... Morning.") : QStringLiteral(" ... Evening.")));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    } else {
        progress.dateNotFound = [parent](const QString& text) {
            MessageService::plain(QStringLiteral("Date not found") + text, {}, parent);
        };
        progress.duplicate = [parent](const CollectionRecord&) {
            MessageService::plain(QStringLiteral("Duplicate record not allowed"), {}, parent);
        };
    }
    const ImportResult r = importCollections(db, request, bytes, progress);
    if (!r.refusal.isEmpty()) {
        tell(r.refusal);
        return;
    }
    // The first line is there after each accepted import, even with zero counts; the three lists
    // below are added just when they hold something.
    QString counts = QStringLiteral("%1 records taken, %2 duplicates skipped.").arg(r.taken).arg(r.duplicates);
    if (!r.notMembers.isEmpty())
        counts += QStringLiteral("\nStored for numbers that are no member: %1. Add the members on the member screen.")
                      .arg(listed(r.notMembers));
    if (!r.otherAnimals.isEmpty())
        counts +=
            QStringLiteral("\nStored under an animal that is neither gaaya nor mhOsa: %1.").arg(listed(r.otherAnimals));
    if (!r.otherShifts.isEmpty())
        counts += QStringLiteral("\nLeft out for a shift that is neither sakaL nor saMQyaakaL: %1.")
                      .arg(listed(r.otherShifts));
    if (range)
        status->setText(QStringLiteral("Procedure completed!"));
    MessageService::plain((range ? QStringLiteral("Procedure completed!") : QStringLiteral("Operation over!")) +
                              QStringLiteral("\n") + counts,
                          {}, parent);
}

} // namespace kovrel
