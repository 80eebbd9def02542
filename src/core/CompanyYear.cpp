/*
 * Builds the company and year from the CompanySelected row; the result points at the caller's
 * database, which must outlive it.
 */
#include "core/CompanyYear.h"

#include "core/DateText.h"

#include <QSqlRecord>

namespace kovrel {

CompanyYear selectedCompanyYear(Database& db)
{
    CompanyYear year;
    year.database = &db;
    const auto row = db.record(QStringLiteral("SELECT CompanyId, CompanyName, FromDate, ToDate FROM CompanySelected"));
    // The database pointer is already set, so db() works even with company 0.
    if (!row)
        return year;
    year.companyId = row->value(0).toInt();
    year.companyName = row->value(1).toString();
    year.yearFrom = dates::fromIsoDate(row->value(2).toString());
    year.yearTo = dates::fromIsoDate(row->value(3).toString());
    return year;
}

} // namespace kovrel
