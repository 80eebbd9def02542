#pragma once

#include "company/CompanyYears.h"

namespace kovrel::companyyears {

// The company-year run on the program's connection, asking its questions through the message service
// and showing a note for each row it added under a new number.
Result openAsking(qint64 companyId, int firstYear, const Options& options);

// Reads the open file's CompanySelected row into the run-time state, as the company screen does when
// it closes: gCompanyId (0 without a row), gOpenedCompanyName, gAccountingYear, gFromDate, gToDate.
void reloadOpenCompanyYear();

} // namespace kovrel::companyyears
