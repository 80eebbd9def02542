/*
 * Keeps one shared cascade per account event, built on first use for all callers.
 */
#include "accounts/AccountCascades.h"

namespace kovrel::accounts {

Cascade<AccountChange>& accountChanged()
{
    static Cascade<AccountChange> steps;
    return steps;
}

Cascade<AccountRemoval>& accountDeleted()
{
    static Cascade<AccountRemoval> steps;
    return steps;
}

} // namespace kovrel::accounts
