// The preview window and the printers over Qt PrintSupport, loaded by the program with the first
// preview or print.

#include "platform/reporting/PrintSupport.h"

#include <functional>

#include <QDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kovrel {

namespace {

// The preview used from the keyboard: the pages take the focus first (the arrows, Page Up/Down, Home and
// End move through them), Tab reaches Print and Close, Enter and Ctrl+P print, Esc closes. Qt's own preview
// dialog keeps its buttons on a tool bar the focus never reaches.
class ReportPreview final : public QDialog {
public:
    ReportPreview(QPrinter* printer, const QString& title, QWidget* parent) : QDialog(parent), m_printer(printer)
    {
        setObjectName(QStringLiteral("ReportPreview"));
        setWindowTitle(title.isEmpty() ? QStringLiteral("Print Preview") : title);
        m_pages = new QPrintPreviewWidget(printer, this);
        m_pages->setObjectName(QStringLiteral("pages"));
        m_pages->setFocusPolicy(Qt::StrongFocus);
        // The view inside draws and scrolls the pages: the keys must reach it, not the widget around it.
        if (auto* view = m_pages->findChild<QGraphicsView*>()) {
            view->setFocusPolicy(Qt::StrongFocus);
            m_pages->setFocusProxy(view);
        }
        m_print = new QPushButton(QStringLiteral("&Print"), this);
        m_print->setObjectName(QStringLiteral("cmdPrint"));
        m_print->setDefault(true);
        m_close = new QPushButton(QStringLiteral("&Close"), this);
        m_close->setObjectName(QStringLiteral("cmdClose"));
        // Enter on any control prints; Close is pressed with Space, its access key or Esc.
        m_close->setAutoDefault(false);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_print);
        buttons->addWidget(m_close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_pages, 1);
        layout->addLayout(buttons);
        setTabOrder(m_pages, m_print);
        setTabOrder(m_print, m_close);

        connect(m_pages, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintRequested);
        connect(m_print, &QPushButton::clicked, this, &ReportPreview::printPages);
        connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
        auto* ctrlP = new QShortcut(QKeySequence::Print, this);
        connect(ctrlP, &QShortcut::activated, this, &ReportPreview::printPages);
        // The view fits one whole page, and an arrow moves on by a page; Page Up and Page Down go a page too,
        // Home and End to the first and the last.
        const std::pair<Qt::Key, std::function<int()>> pageKeys[] = {
            {Qt::Key_PageDown, [this] { return m_pages->currentPage() + 1; }},
            {Qt::Key_PageUp, [this] { return m_pages->currentPage() - 1; }},
            {Qt::Key_Home, [] { return 1; }},
            {Qt::Key_End, [this] { return m_pages->pageCount(); }},
        };
        for (const auto& [key, page] : pageKeys) {
            auto* shortcut = new QShortcut(QKeySequence(key), m_pages);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, page = page] { showPage(page()); });
        }
        m_pages->setFocus(Qt::OtherFocusReason);
    }

    std::function<void(QPrinter*)> paint;

private:
    void paintRequested(QPrinter* target)
    {
        if (paint)
            paint(target);
    }

    void showPage(int page)
    {
        if (m_pages->pageCount() > 0)
            m_pages->setCurrentPage(qBound(1, page, m_pages->pageCount()));
    }

    void printPages()
    {
        QPrintDialog choose(m_printer, this);
        choose.setWindowTitle(windowTitle());
        if (choose.exec() != QDialog::Accepted)
            return;
        m_pages->print();
        accept();
    }

    QPrinter* m_printer;
    QPrintPreviewWidget* m_pages;
    QPushButton* m_print;
    QPushButton* m_close;
};

class QtPrintSupport final : public PrintSupport {
public:
    void preview(const QPageLayout& page, const QString& title, QWidget* parent, const Paint& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(page);
        // The print dialog proposes the PDF's file name from it: a title's blanks would begin the name.
        printer.setDocName(title.trimmed());
        ReportPreview dialog(&printer, title, parent);
        dialog.paint = [&paint](QPrinter* target) { paint(*target); };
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
        printer.setDocName(title.trimmed());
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
