#pragma once

#include "platform/reportdata/ReportCatalog.h"

#include <QPageLayout>

namespace kovrel {

// The printer's page for a catalog page: a border of 10 mm, or next to none on a receipt roll.
QPageLayout pageLayout(const ReportPage& page);

// The page a report is laid out for unless its catalog line says otherwise: A4 upright.
QPageLayout defaultReportPage();

} // namespace kovrel
