#pragma once

#include "core/screens/TutorForm.h"

namespace kovrel {

// The group, account and voucher screens: fields with their leave checks and focus colours, F12 the tutor.
using AccountsForm = TutorForm;

} // namespace kovrel
