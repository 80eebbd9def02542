/*
 * Hands out the workbook readers found by name in their late-loaded module.
 */
#include "platform/files/WorkbookFiles.h"

#include "platform/files/LateModule.h"

namespace kovrel {

WorkbookFormats* workbookFormats()
{
    return lateModuleInstance<WorkbookFormats>("kovrel_workbook", "kovrel_workbook_formats");
}

} // namespace kovrel
