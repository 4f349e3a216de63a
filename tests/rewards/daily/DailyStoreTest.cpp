// The stored daily task text: the same text the JSON library writes for these fields (so
// stores written by older builds and by this one read alike), and it reads back whole.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "rewards/daily/DailyStore.h"

namespace Tessera {
namespace {

// Checks the store's own JSON writer against the library's output, then parses the text and
// compares both lists with the originals. State fills in the records, LibraryState and LibraryText
// build the expected text, and the test runs each case through both. The reward type is the
// lottery id's remainder by 3, so 401 gives 2 and -7 gives -1; a negative id makes a progress
// node.
TaskState State(std::int32_t id, TaskStateEnum state, std::int32_t completed, std::int32_t lottery,
                const char* claimed) {
  TaskState s;
  s.taskId = id;
  s.state = state;
  s.completed = completed;
  s.lotteryId = lottery;
  s.rewardType = lottery % 3;
  s.stateType = id < 0 ? TaskState::PROGRESS : TaskState::TASK;
  s.claimTime = *DateTime::Parse(claimed);
  return s;
}

// The order of the fields here is free: the library sorts object keys, so the text starts with
// claimTime and ends with taskId.
nlohmann::json LibraryState(const TaskState& s) {
  return {{"taskId", s.taskId},       {"claimTime", s.claimTime.ToString()}, {"state", ToInt(s.state)},
          {"stateType", s.stateType}, {"rewardType", s.rewardType},          {"completed", s.completed},
          {"lotteryId", s.lotteryId}};
}

std::string LibraryText(const DailyStore& store) {
  // Explicit arrays, because a default json value is null: an empty store must give
  // {"progress":[],"task":[]}.
  nlohmann::json tasks = nlohmann::json::array(), nodes = nlohmann::json::array();
  for (const auto& s : store.task) tasks.push_back(LibraryState(s));
  for (const auto& s : store.progress) nodes.push_back(LibraryState(s));
  return nlohmann::json{{"task", tasks}, {"progress", nodes}}.dump();
}

TEST(DailyStoreText, IsTheLibrarysTextAndReadsBackWhole) {
  struct Case {
    const char* name;
    DailyStore store;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"fresh tasks and nodes",
       {{State(10, TaskStateEnum::Normal, 0, 0, "0001-01-01 00:00:00"),
         State(20, TaskStateEnum::Normal, 0, 0, "0001-01-01 00:00:00")},
        {State(-1, TaskStateEnum::Normal, 0, 0, "0001-01-01 00:00:00")}}},
      {"claimed and waiting",
       {{State(10, TaskStateEnum::Claimed, 3, 401, "2026-12-31 23:59:59"),
         State(30, TaskStateEnum::ToClaim, 1, 402, "2027-01-01 00:00:00")},
        {State(-1, TaskStateEnum::Claimed, 0, 501, "2026-06-15 10:05:09"),
         State(-2, TaskStateEnum::ToClaim, 0, 0, "9999-12-31 23:59:59")}}},
      {"extreme numbers",
       {{State(INT_MAX, TaskStateEnum::Normal, INT_MIN, -7, "2026-01-02 03:04:05")},
        {State(INT_MIN, TaskStateEnum::Normal, INT_MAX, INT_MAX, "2026-01-02 03:04:05")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = c.store.ToJson();
    // Compared before reading back, since a writer and reader sharing the same mistake would still
    // agree with each other.
    EXPECT_EQ(text, LibraryText(c.store));
    std::string error;
    const auto back = DailyStore::FromJson(text, &error);
    // Must be fatal, as back is dereferenced below.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->task, c.store.task);
    EXPECT_EQ(back->progress, c.store.progress);
  }
}

}  // namespace
}  // namespace Tessera
