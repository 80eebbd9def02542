#pragma once

namespace kovrel {

// For timing the way to the main menu (make bench): with KOVREL_TIMED_START set, the start and
// caution screens are accepted as soon as they show; the program prints "screen" when the start
// screen shows and, when the main menu opens, one line "menu <what start-up read>", then ends. Without the variable it does nothing.
void armTimedStart();

} // namespace kovrel
