// Counts heap allocations (operator new and malloc alike), so benchmarks can
// report allocations per frame. Linked into every benchmark program.
#pragma once
#include <cstdint>

namespace Bench {
// Allocations since the program started (all threads).
std::uint64_t AllocationCount();
}
