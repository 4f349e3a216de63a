// FreeSlots: a set of small whole numbers (the slots of a pool's parked copies) that
// finds its smallest member at once. Bits in 64-bit words, with a summary word for every
// 64 words above them, so finding, adding and removing each touch one word per level:
// 1 level up to 64 slots, 2 up to 4096, 3 up to 262144. Memory grows only when a slot
// beyond the current capacity is added; nothing allocates otherwise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessera {

class FreeSlots {
 public:
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  void Add(std::size_t slot);
  void Remove(std::size_t slot);
  bool Contains(std::size_t slot) const;
  // The smallest member, or NONE when the set is empty.
  std::size_t First() const;
  void Clear();

 private:
  void Grow(std::size_t slots);

  // m_levels[0] holds one bit per slot; a bit of m_levels[k + 1] is set when the word
  // of m_levels[k] it stands for is not zero. The last level is a single word.
  std::vector<std::vector<std::uint64_t>> m_levels;
  std::size_t m_capacity = 0;
};

}  // namespace Tessera
