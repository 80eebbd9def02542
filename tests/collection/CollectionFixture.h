#pragma once

#include "CollectionRows.h"
#include "engine/EngineTest.h"

namespace kovrel::test {

// A new installation with company 1 selected, for the collection engine on its own.
class CollectionTest : public CollectionRows<EngineTest> {};

} // namespace kovrel::test
