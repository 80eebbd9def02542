/*
 * Drives the start-up without a user and reports its progress on standard output. An event filter
 * on the application watches windows being shown, clicks the start and caution screens away, and
 * at the date screen or main menu prints the state read and ends the process.
 */
#include "TimedStart.h"

#include "core/screens/AutoBackup.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/frmAbout.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace kovrel {

namespace {

class TimedStart : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        // Child widgets get show events too; only top-level windows count.
        if (!w || !w->isWindow())
            return false;
        if (auto* about = qobject_cast<frmAbout*>(w)) {
            std::printf("screen\n");
            std::fflush(stdout);
            // Clicked from the event loop, after the show event has been handled, not from inside
            // it.
            QTimer::singleShot(0, about->cmdOK, &QPushButton::click);
        } else if (auto* tip = qobject_cast<frmTip*>(w))
            QTimer::singleShot(0, tip->cmdOk, &QPushButton::click);
        else if (w->objectName() == QLatin1String("frmAppDate") || w->objectName() == QLatin1String("MainMenuFrm"))
            atMenu();
        return false;
    }

private:
    static void atMenu()
    {
        const RunTimeState& rt = runtime();
        const int rights = rt.gRightMaster + rt.gRightAccountVoucher + rt.gRightStockVoucher + rt.gRightAccountReport +
                           rt.gRightStockReport + rt.gRightStatisticalReport + rt.gRightUtilities;
        // The three texts go in through one call, so a "%5" inside one of them is not filled by
        // the next.
        const QString seen = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                 .arg(rt.gCompanyId)
                                 .arg(rt.gAccountingYear)
                                 .arg(rights)
                                 .arg(rt.gInstallRole, rt.gTempServerPath, rt.gFtpServerFolder);
        std::printf("menu %s\n", seen.toUtf8().constData());
        std::fflush(stdout);
        // No copy is left half-written.
        BackupService::instance().wait();
        // Ends at once, running no destructors and not relying on stdio being flushed, hence the
        // flush and the wait before it.
        std::_Exit(0);
    }
};

} // namespace

void armTimedStart()
{
    // Set but empty counts as not set.
    if (qEnvironmentVariableIsEmpty("KOVREL_TIMED_START"))
        return;
    qApp->installEventFilter(new TimedStart);
}

} // namespace kovrel
