/*
 * Fetches the writer from the kovrel_xlsx module through its exported kovrel_xlsx_writer name.
 */
#include "platform/reporting/SpreadsheetWriter.h"

#include "platform/files/LateModule.h"

namespace kovrel {

XlsxWriter* xlsxWriter()
{
    return lateModuleInstance<XlsxWriter>("kovrel_xlsx", "kovrel_xlsx_writer");
}

} // namespace kovrel
