#pragma once
// Counts heap allocations made by the benchmark process (the global
// operator new is replaced in AllocationCounter.cpp).

#include <cstddef>

namespace bench {

size_t AllocationCount();

}  // namespace bench
