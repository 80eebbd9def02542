/*
 * Keeps the single run-time state that screens share by reference, and derives the edition test
 * and the open company-year from it.
 */
#include "core/screens/RunTimeState.h"

namespace kovrel {

RunTimeState& runtime()
{
    static RunTimeState state;
    return state;
}

bool previousEditionForms()
{
    return runtime().gVersionText == QLatin1String("Ver 2.0");
}

CompanyYear currentCompanyYear()
{
    RunTimeState& s = runtime();
    CompanyYear year;
    year.database = &s.gConnection;
    year.companyId = s.gCompanyId;
    year.companyName = s.gCompanyName;
    year.yearFrom = s.gYearFrom;
    year.yearTo = s.gYearTo;
    return year;
}

void resetRunTime()
{
    RunTimeState& s = runtime();
    // Queries are dropped before their connection closes; the last assignment resets just the
    // RunTimeValues part.
    s.gRecordset = QSqlQuery();
    s.gRecordset2 = QSqlQuery();
    s.gConnection.close();
    static_cast<RunTimeValues&>(s) = RunTimeValues{};
}

} // namespace kovrel
