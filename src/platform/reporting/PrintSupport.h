#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace kovrel {

// The preview window and the printers, in a module of its own (platform/print) loaded with the first
// preview or print. The caller draws the pages onto the device it is given.
class PrintSupport {
public:
    using Paint = std::function<bool(QPagedPaintDevice&)>;

    struct Printed {
        bool noPrinter = false; // no printer is installed
        bool drawn = false;
        QString printerName;
    };

    virtual ~PrintSupport() = default;
    // Opens the preview window modally, maximised; it draws the pages with paint as often as it needs.
    virtual void preview(const QPageLayout& page, const QString& title, QWidget* parent, const Paint& paint) = 0;
    // Prints on the default printer, else the first one installed.
    virtual Printed print(const QPageLayout& page, const QString& title, const Paint& paint) = 0;
};

// Loaded on first use; null when the module is missing.
PrintSupport* printSupport();

} // namespace kovrel
