/*
 * Keeps a set of slot numbers as a tree of 64-bit words. The lowest level has one bit per slot;
 * each level above has one bit per word below, set while that word is not zero, up to a single top
 * word. Add and Remove carry changes upwards, and First follows the lowest set bits down.
 */
#include "ui/pools/FreeSlots.h"

#include <bit>

namespace Tessera {
namespace {

constexpr std::size_t WORD_BITS = 64;

constexpr std::uint64_t Bit(std::size_t index) {
  return std::uint64_t{1} << (index % WORD_BITS);
}

}  // namespace

void FreeSlots::Grow(std::size_t slots) {
  std::size_t capacity = m_capacity ? m_capacity : WORD_BITS;
  while (capacity < slots) capacity *= 2;
  std::vector<std::uint64_t> leaves = m_levels.empty() ? std::vector<std::uint64_t>() : std::move(m_levels[0]);
  leaves.resize(capacity / WORD_BITS, 0);
  m_levels.clear();
  m_levels.push_back(std::move(leaves));
  // Rebuild the summaries over the grown leaves (rare: the capacity doubles each time).
  while (m_levels.back().size() > 1) {
    const std::vector<std::uint64_t>& below = m_levels.back();
    // Rounds up: 8192 slots need 128 leaf words, then 2 summary words, then 1.
    std::vector<std::uint64_t> summary((below.size() + WORD_BITS - 1) / WORD_BITS, 0);
    for (std::size_t i = 0; i < below.size(); ++i) {
      if (below[i] != 0) summary[i / WORD_BITS] |= Bit(i);
    }
    m_levels.push_back(std::move(summary));
  }
  m_capacity = capacity;
}

void FreeSlots::Add(std::size_t slot) {
  if (slot >= m_capacity) Grow(slot + 1);
  for (auto& level : m_levels) {
    std::uint64_t& word = level[slot / WORD_BITS];
    const bool wasEmpty = word == 0;
    word |= Bit(slot);
    if (!wasEmpty) return;  // the levels above already know this word holds something
    slot /= WORD_BITS;
  }
}

void FreeSlots::Remove(std::size_t slot) {
  if (slot >= m_capacity) return;
  for (auto& level : m_levels) {
    std::uint64_t& word = level[slot / WORD_BITS];
    word &= ~Bit(slot);
    // Other slots remain in this word, so the bits above it must stay set.
    if (word != 0) return;
    slot /= WORD_BITS;
  }
}

bool FreeSlots::Contains(std::size_t slot) const {
  return slot < m_capacity && (m_levels[0][slot / WORD_BITS] & Bit(slot)) != 0;
}

std::size_t FreeSlots::First() const {
  if (m_levels.empty() || m_levels.back()[0] == 0) return NONE;
  std::size_t index = 0;
  for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level) {
    // For slot 130 alone, the top word gives 2, then leaf word 2 gives bit 2: 2 * 64 + 2 = 130.
    index = index * WORD_BITS + static_cast<std::size_t>(std::countr_zero((*level)[index]));
  }
  return index;
}

// Zeroes the words but keeps the capacity.
void FreeSlots::Clear() {
  for (auto& level : m_levels) {
    for (auto& word : level) word = 0;
  }
}

}  // namespace Tessera
