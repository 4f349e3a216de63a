// A fresh player for daily task tests: the economy fixture, the game clock set to a
// known moment, a small task table and the analytics events the tasks send.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/clock/TimeMgr.h"
#include "rewards/EconomyFixture.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskProxy.h"

namespace Tessera {

class DailyFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    SetClock(2026, 6, 1, 10, 0, 0);
    DailyTaskOption option;
    option.Upload103 = [this](const std::string& op, const std::string& entrance) {
      events.emplace_back(op, entrance);
    };
    Proxy().SetDailyOption(std::move(option));
    LotteryCfgTable::Instance().dailyLotteryList.clear();
  }

  static void SetClock(int y, int mo, int d, int h, int mi, int s) {
    TimeMgr::Instance().SyncTime(*DateTime::FromParts(y, mo, d, h, mi, s));
  }
  static void MoveClock(double seconds) {
    TimeMgr::Instance().SyncTime(TimeMgr::Instance().NowTime().AddSeconds(seconds));
  }

  static DailyTaskCfg Task(int key, TaskType type, int condition, int priority = 1,
                           LotteryType lottery = LotteryType::Task) {
    DailyTaskCfg row;
    row.key = key;
    row.type = ToInt(type);
    row.condition = condition;
    row.description = "TASK_" + std::to_string(key);
    row.rewardPriority = priority;
    row.lotteryType = ToInt(lottery);
    return row;
  }

  static DailyModel& Model() { return DailyModel::Instance(); }
  static DailyTaskProxy& Proxy() { return DailyTaskProxy::Instance(); }
  static TaskState& StateOf(int index) { return Model().StateList()[static_cast<std::size_t>(index)]; }
  static TaskState& Node(int index) { return Model().ProgressStateList()[static_cast<std::size_t>(index)]; }

  // The claim the screen makes after the prize was paid.
  static void Claim(TaskState& state, TaskRewardType paid = TaskRewardType::Cash, int group = 201) {
    state.rewardType = ToInt(paid);
    state.lotteryId = group;
    Model().ClaimTask(state);
    Model().OnTaskFinish();
  }

  std::vector<std::pair<std::string, std::string>> events;
};

}  // namespace Tessera
