#include "ui/pools/FreeSlots.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Tessera {
namespace {

TEST(FreeSlots, FindsTheSmallestMemberAcrossWordsAndLevels) {
  FreeSlots slots;
  EXPECT_EQ(slots.First(), FreeSlots::NONE);
  // Slots that sit in the first word, a later word, and past one and two levels of summaries.
  for (std::size_t slot : {300000u, 70000u, 4096u, 130u, 63u, 64u, 0u}) slots.Add(slot);
  for (std::size_t expected : {0u, 63u, 64u, 130u, 4096u, 70000u, 300000u}) {
    ASSERT_EQ(slots.First(), expected);
    EXPECT_TRUE(slots.Contains(expected));
    slots.Remove(expected);
    EXPECT_FALSE(slots.Contains(expected));
  }
  EXPECT_EQ(slots.First(), FreeSlots::NONE);
  slots.Remove(12345678);  // beyond the capacity: nothing to do
  slots.Add(5);
  slots.Add(5);
  slots.Remove(5);
  EXPECT_EQ(slots.First(), FreeSlots::NONE) << "a slot is a member once";
}

TEST(FreeSlots, AgreesWithAnOrderedSetUnderMixedUse) {
  struct Case {
    std::size_t range;  // slots drawn from [0, range)
    int steps;
  } cases[] = {{50, 2000}, {5000, 20000}, {400000, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, c.range - 1);
    FreeSlots slots;
    std::set<std::size_t> model;
    for (int step = 0; step < c.steps; ++step) {
      const std::size_t slot = pick(random);
      if (random() % 3 == 0 && !model.empty()) {
        // Take the first, as a pool does.
        const std::size_t first = *model.begin();
        ASSERT_EQ(slots.First(), first);
        slots.Remove(first);
        model.erase(model.begin());
      } else if (random() % 2 == 0) {
        slots.Add(slot);
        model.insert(slot);
      } else {
        slots.Remove(slot);
        model.erase(slot);
      }
      ASSERT_EQ(slots.First(), model.empty() ? FreeSlots::NONE : *model.begin());
    }
    slots.Clear();
    EXPECT_EQ(slots.First(), FreeSlots::NONE);
  }
}

}  // namespace
}  // namespace Tessera
