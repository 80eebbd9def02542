/*
 * Holds the one shared EngineHooks object, built on the first call.
 */
#include "core/screens/EngineHooks.h"

namespace kovrel {

EngineHooks& engineHooks()
{
    static EngineHooks hooks;
    return hooks;
}

} // namespace kovrel
