// Counts heap allocations made through the global operator new, so benchmarks can
// report allocations per frame. Linked into every benchmark program.
#pragma once
#include <cstdint>

namespace Bench {
// Allocations since the program started (all threads).
std::uint64_t AllocationCount();
}
