#pragma once

#include "FeedData.h"

#include "engine/EngineTest.h"

namespace kovrel::test {

// The feed engine over a new installation, without widgets.
class FeedTest : public FeedData<EngineTest> {};

} // namespace kovrel::test
