// The preview window and the printers over Qt PrintSupport, loaded by the program with the first
// preview or print.

#include "platform/reporting/PrintSupport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kovrel {

namespace {

class QtPrintSupport final : public PrintSupport {
public:
    void preview(const QPageLayout& page, const QString& title, QWidget* parent, const Paint& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(page);
        printer.setDocName(title);
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* target) { paint(*target); });
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
    }

    Printed print(const QPageLayout& page, const QString& title, const Paint& paint) override
    {
        Printed result;
        QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) {
            const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
            if (printers.isEmpty()) {
                result.noPrinter = true;
                return result;
            }
            target = printers.first();
        }
        result.printerName = target.printerName();
        QPrinter printer(target, QPrinter::HighResolution);
        // A page the printer does not know leaves the printer's own page.
        printer.setPageLayout(page);
        printer.setDocName(title);
        result.drawn = paint(printer);
        return result;
    }
};

} // namespace

} // namespace kovrel

extern "C" Q_DECL_EXPORT kovrel::PrintSupport* kovrel_print_support()
{
    static kovrel::QtPrintSupport support;
    return &support;
}
