/*
 * Turns a catalog page into Qt's QPageLayout, in millimetres, with the same border on its four
 * sides; the size and the border depend on whether the page is a receipt roll.
 */
#include "platform/reporting/ReportPageLayout.h"

#include <QPageSize>

namespace kovrel {

namespace {

constexpr double kMarginMm = 10.0;

QPageSize pageSizeOf(const ReportPage& page)
{
    switch (page.size) {
    case ReportPage::Size::A4:
        return QPageSize(QPageSize::A4);
    case ReportPage::Size::A5:
        return QPageSize(QPageSize::A5);
    case ReportPage::Size::Letter:
        return QPageSize(QPageSize::Letter);
    case ReportPage::Size::Legal:
        return QPageSize(QPageSize::Legal);
    case ReportPage::Size::Roll:
        break;
    }
    // Of the listed sizes, Roll alone gets here. ExactMatch keeps Qt from replacing the given
    // measurements with a standard size that is merely close.
    return QPageSize(page.rollMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

QPageLayout pageLayout(const ReportPage& page)
{
    // Receipt printers have next to no unprintable border.
    const double margin = page.size == ReportPage::Size::Roll ? kRollMarginMm : kMarginMm;
    return QPageLayout(pageSizeOf(page), page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QPageLayout defaultReportPage()
{
    return pageLayout(ReportPage{});
}

} // namespace kovrel
