// Daily tasks through a day: counting, claiming, resting 24 hours by the game clock,
// the progress nodes and the day reset, and what the store keeps.
#include <gtest/gtest.h>

#include "rewards/daily/DailyFixture.h"

namespace Tessera {
namespace {

class DailyModelTest : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    Model().LoadAllTask({Task(10, TaskType::LEVEL_FINISH, 3, 7), Task(20, TaskType::GET_COIN_BY_VIDEO, 1, 8),
                         Task(30, TaskType::LEVEL_FINISH, 1, 9)});
  }
};

TEST_F(DailyModelTest, CountsUpToTheConditionAndIgnoresCountsUntilClaimed) {
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  EXPECT_EQ(StateOf(0).state, TaskStateEnum::Normal);
  EXPECT_EQ(StateOf(0).completed, 2);
  EXPECT_EQ(StateOf(1).completed, 0);  // another type is not counted
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  EXPECT_EQ(StateOf(0).state, TaskStateEnum::ToClaim);
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  EXPECT_EQ(StateOf(0).completed, 3);
  EXPECT_EQ(StateOf(2).completed, 1);
  // Each task reports its completion once, by its priority.
  EXPECT_EQ(events, (decltype(events){{"puzzle_mission_completed", "9"}, {"puzzle_mission_completed", "7"}}));
  EXPECT_TRUE(Model().HasTaskToClaim());
  // Counting outside the table's types changes nothing and is not stored.
  Model().CompleteTask(TaskType::REVIVAL);
  EXPECT_EQ(StateOf(0).completed, 3);
}

TEST_F(DailyModelTest, AClaimRestsForFullDayByTheGameClockThenStartsAgain) {
  struct Case {
    const char* name;
    void (*reset)();
    int dayCounterAfter;  // the group's draws today once the rest is over
  };
  const Case cases[] = {
      {"at launch", [] { Model().CheckToResetTask(); }, 0},
      {"on the next count", [] { Model().CompleteTask(TaskType::LEVEL_FINISH); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock(2026, 6, 1, 10, 0, 0);
    TaskState& task = StateOf(2);
    Model().ResetTask(task);
    Model().CompleteTask(TaskType::LEVEL_FINISH);
    ASSERT_EQ(task.state, TaskStateEnum::ToClaim);
    Counters().AddTimesInTodayTimes(201);
    Claim(task, TaskRewardType::Cash, 201);
    ASSERT_EQ(task.state, TaskStateEnum::Claimed);
    // Midnight is no day change for a resting task; one second short of 24 hours neither.
    SetClock(2026, 6, 2, 9, 59, 59);
    c.reset();
    EXPECT_EQ(task.state, TaskStateEnum::Claimed);
    EXPECT_EQ(Counters().GetTimesInToday(201), 1);
    SetClock(2026, 6, 2, 10, 0, 0);
    c.reset();
    EXPECT_NE(task.state, TaskStateEnum::Claimed);
    EXPECT_EQ(Counters().GetTimesInToday(201), c.dayCounterAfter);
    Counters().CleanTimesInTodayTimes(201);
  }
  // The count that ended the rest is the first count of the new round.
  EXPECT_EQ(StateOf(2).state, TaskStateEnum::ToClaim);
  EXPECT_EQ(StateOf(2).completed, 1);
}

TEST_F(DailyModelTest, TheSecondClaimOpensTheFirstNodeAndTheFifthTheSecond) {
  const int opensAt[] = {0, 0, 1, 1, 1, 2, 2};  // nodes open after claim n (index n)
  for (int n = 1; n <= 6; ++n) {
    Model().OnTaskFinish();
    int open = 0;
    for (int j = 0; j < 2; ++j) open += Node(j).state == TaskStateEnum::ToClaim;
    EXPECT_EQ(open, opensAt[n]) << "after claim " << n;
  }
  EXPECT_EQ(Prefs().TaskCount(), 6);
  // Entrance of a node: the number of table rows plus the node's number.
  EXPECT_EQ(events, (decltype(events){{"puzzle_mission_completed", "4"}, {"puzzle_mission_completed", "5"}}));
  // Claiming a node does not count as a claimed task.
  Node(0).rewardType = ToInt(TaskRewardType::Point);
  Model().ClaimTask(Node(0));
  EXPECT_EQ(Prefs().TaskCount(), 6);
  EXPECT_EQ(Node(0).state, TaskStateEnum::Claimed);
}

TEST_F(DailyModelTest, TheFirstSignInOfADayLosesUnclaimedPrizesButKeepsResting) {
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  Model().CompleteTask(TaskType::LEVEL_FINISH);       // task 10 at 2 of 3
  Model().CompleteTask(TaskType::GET_COIN_BY_VIDEO);  // task 20 waits for its claim
  Claim(StateOf(2));                                  // task 30 rests
  Claim(StateOf(1));                                  // second claim: node 0 waits
  Model().CompleteTask(TaskType::LEVEL_FINISH);       // task 10 waits
  ASSERT_EQ(StateOf(0).state, TaskStateEnum::ToClaim);
  ASSERT_EQ(Node(0).state, TaskStateEnum::ToClaim);
  Node(1).state = TaskStateEnum::Claimed;  // rested from an earlier day

  Model().ResetProgress();
  EXPECT_EQ(Prefs().TaskCount(), 0);
  EXPECT_EQ(StateOf(0).state, TaskStateEnum::Normal);
  EXPECT_EQ(StateOf(0).completed, 0);
  EXPECT_EQ(StateOf(1).state, TaskStateEnum::Claimed);
  EXPECT_EQ(StateOf(2).state, TaskStateEnum::Claimed);
  EXPECT_EQ(Node(0).state, TaskStateEnum::Normal);
  EXPECT_EQ(Node(1).state, TaskStateEnum::Claimed);
  EXPECT_FALSE(Model().HasTaskToClaim());
}

TEST_F(DailyModelTest, TheStoreReadsBackToTheSecondAndTakesNewTableRows) {
  SetClock(2026, 6, 1, 10, 11, 12);
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  Claim(StateOf(2), TaskRewardType::Point, 202);
  const std::string stored = Prefs().TaskList();

  // A new run, with a row added to the table since.
  PlayerPrefsMgr::ResetInstance();
  Model().LoadAllTask({Task(10, TaskType::LEVEL_FINISH, 3), Task(20, TaskType::GET_COIN_BY_VIDEO, 1),
                       Task(30, TaskType::LEVEL_FINISH, 1), Task(40, TaskType::LEVEL_FINISH, 2)});
  ASSERT_EQ(Model().StateList().size(), 4u);
  EXPECT_EQ(StateOf(0).completed, 1);
  EXPECT_EQ(StateOf(2).claimTime, *DateTime::FromParts(2026, 6, 1, 10, 11, 12));
  EXPECT_EQ(StateOf(2).rewardType, ToInt(TaskRewardType::Point));
  EXPECT_EQ(StateOf(2).lotteryId, 202);
  EXPECT_EQ(StateOf(3).taskId, 40);
  EXPECT_EQ(StateOf(3).state, TaskStateEnum::Normal);
  ASSERT_NE(Model().GetStateByTaskCfg(Task(40, TaskType::LEVEL_FINISH, 2)), nullptr);
  // The new row can be counted at once, and is stored.
  Model().CompleteTask(TaskType::LEVEL_FINISH);
  EXPECT_EQ(StateOf(3).completed, 1);
  EXPECT_NE(Prefs().TaskList(), stored);
  ASSERT_EQ(Model().ProgressStateList().size(), 2u);
  EXPECT_EQ(Node(1).taskId, -2);
  EXPECT_EQ(Node(1).stateType, TaskState::PROGRESS);
}

TEST_F(DailyModelTest, AnUnreadableStoreIsLoggedAndStartsAfresh) {
  for (const char* bad : {"{", "[]", R"({"task": 3, "progress": []})",
                          R"({"task": [{"taskId": 10, "state": 7}], "progress": []})",
                          R"({"task": [{"taskId": 10, "claimTime": "yesterday"}], "progress": []})"}) {
    Prefs().SetTaskList(bad);
    Model().LoadAllTask({Task(10, TaskType::LEVEL_FINISH, 3)});
    ASSERT_EQ(Model().StateList().size(), 1u) << bad;
    EXPECT_EQ(StateOf(0).state, TaskStateEnum::Normal) << bad;
    EXPECT_EQ(Model().ProgressStateList().size(), 2u) << bad;
    EXPECT_NE(Prefs().TaskList(), bad);
  }
  EXPECT_TRUE(Logged("[DailyModel] LoadState | stored tasks not readable"));
}

}  // namespace
}  // namespace Tessera
