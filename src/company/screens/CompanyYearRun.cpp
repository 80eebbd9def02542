/*
 * Runs the opening of a company year to its end and afterwards copies the open year into the
 * run-time state. openAsking calls OpenCompanyYear again and again, collecting the user's answers
 * between calls, until the outcome is no longer a question. reloadOpenCompanyYear then takes its
 * values from the database that is open, not from what was picked on a screen.
 */
#include "company/screens/CompanyYearRun.h"

#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/MessageService.h"

#include <QSqlRecord>

namespace kovrel::companyyears {

namespace {

const QString kMakeYearQuestion =
    QStringLiteral(" yaa vaYaI-caI DaTabaosa fa[la naahI \u201A navaIna  krayacaI ka \u00C6");
const QString kCarryQuestion = QStringLiteral("maagaIla ba^laMsa puZIla vaYaI- T/asafr krayacaa ka \u00C6");

// A NULL value, or a column the record lacks, gives an empty string, so callers need no null test
// of their own.
QString textOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

} // namespace

Result openAsking(qint64 companyId, int firstYear, const Options& options)
{
    RunTimeState& rt = runtime();
    // The answers outlive each pass. If a run asks MakeYear and then Carry, the second pass
    // carries makeYear and the third carries both, so the loop ends only if OpenCompanyYear does
    // not repeat a question already answered.
    Answers answers;
    for (;;) {
        Result result = OpenCompanyYear(rt.gConnection, rt.gDbPassword, companyId, firstYear, options, answers);
        if (result.outcome != Outcome::Ask) {
            for (const AddedRow& row : result.added)
                MessageService::inform(addedRowNote(row));
            return result;
        }
        if (result.question == Question::MakeYear)
            answers.makeYear = MessageService::ask(kMakeYearQuestion);
        else
            answers.carry = MessageService::ask(kCarryQuestion);
    }
}

void reloadOpenCompanyYear()
{
    RunTimeState& rt = runtime();
    const auto row = rt.gConnection.isOpen() ? rt.gConnection.record(QStringLiteral("SELECT * FROM CompanySelected"))
                                             : std::nullopt;
    if (!row) {
        // Without an open connection or a row only the company number is reset; the name, year and
        // dates keep their earlier values.
        rt.gCompanyId = 0;
        return;
    }
    rt.gCompanyId = row->value(QStringLiteral("CompanyId")).toInt();
    rt.gOpenedCompanyName = textOf(*row, "CompanyName");
    rt.gAccountingYear = textOf(*row, "AccountingYear");
    // The two ends of the year are stored differently: gFromDate takes the parsed date, while
    // gToDate takes the text that dateText makes of it.
    rt.gFromDate = dates::fromIsoDate(textOf(*row, "FromDate"));
    rt.gToDate = dates::dateText(dates::fromIsoDate(textOf(*row, "ToDate")));
}

} // namespace kovrel::companyyears
