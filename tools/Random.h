// A small seeded random source whose sequence is the same on every compiler and
// standard library (std::uniform_int_distribution is not), so generated content can be
// reproduced from its recipe anywhere.
#pragma once
#include <cstdint>

namespace Tools {

class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [lo, hi]; lo when hi < lo.
  int Int(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(Next() % span));
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::uint64_t m_state;
};

// Mixes two numbers into a seed (for one seed per level of a pack).
inline std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
  Random r(a * 0x100000001B3ull ^ (b + 0x632BE59BD9B4E019ull));
  r.Next();
  return r.Next();
}

}  // namespace Tools
