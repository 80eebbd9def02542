/*
 * Hands out the PrintSupport that lateModuleInstance finds for the kovrel_print module.
 */
#include "platform/reporting/PrintSupport.h"

#include "platform/files/LateModule.h"

namespace kovrel {

PrintSupport* printSupport()
{
    return lateModuleInstance<PrintSupport>("kovrel_print", "kovrel_print_support");
}

} // namespace kovrel
