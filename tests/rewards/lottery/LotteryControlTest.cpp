// Draw requests through the real bridge to a scripted host: attempts moving on to the
// next row after a refusal, the single draw's time-out, and the reading of answers.
#include <gtest/gtest.h>

#include "host/BridgeFixture.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"

namespace Tessera {
namespace {

// Minus one for either limit means that limit does not apply. Every row gets the same cash of 30.
LotteryCfg Row(int group, TaskRewardType reward, int limitInDay, int limitTimes,
               LotteryType type = LotteryType::Game) {
  LotteryCfg row;
  row.group = group;
  row.rewardType = ToInt(reward);
  row.limitInDay = limitInDay;
  row.limitTimes = limitTimes;
  row.cash = 30;
  row.lotteryType = ToInt(type);
  return row;
}

// Builds the host's text: the 105 prefix, then the JSON, with the prize as a quoted string. The id
// must match the request being answered. Requests count from 0 in each test, so the first answer
// carries 0 and the one after a retry carries 1.
std::string Answer(int id, int errorCode, const std::string& content) {
  return "105:{\"id\":" + std::to_string(id) + ",\"errorCode\":" + std::to_string(errorCode) +
         ",\"reward\":{\"content\":\"" + content + "\",\"timestamp\":0}}";
}

class LotteryControlTest : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    // List order decides which row is tried first. A cash plan starts at group 1 and reaches group
    // 2 only when group 1 has no draws left.
    LotteryCfgTable::Instance().gameLotteryList = {Row(1, TaskRewardType::Cash, -1, 50),
                                                   Row(2, TaskRewardType::Cash, 5, -1),
                                                   Row(3, TaskRewardType::Point, -1, -1)};
  }
  LotteryControl& Control() { return LotteryControl::Instance(); }
  LotteryModel& Counters() { return LotteryModel::Instance(); }
  // Reads the group from the first argument of the latest host call. std::get throws if that
  // argument is not a 32-bit integer.
  std::int32_t LaunchedGroup() { return std::get<std::int32_t>(host->Last("LaunchEvent").args[0]); }

  const PlanRewardType cashPlan{TaskRewardType::Cash, TaskRewardType::Cash};
};

TEST_F(LotteryControlTest, ARefusedGroupIsMarkedUsedUpAndTheNextAttemptTakesTheNextRow) {
  std::vector<std::pair<bool, float>> results;
  // The chosen row comes back at once, while the callback waits for the host's answer. A missing
  // info is recorded as -1, so it can't pass for a prize.
  auto first = Control().TryGetLottery(cashPlan, 3, [&](bool paid, std::optional<LotteryResultInfo> info) {
    results.emplace_back(paid, info ? info->reward : -1.f);
  });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->group, 1);
  EXPECT_EQ(LaunchedGroup(), 1);

  // A 10014 with no prize adds the row's total limit to its counter: 0 + 50 = 50, leaving 50 - 50
  // = 0 draws. The second of the three attempts therefore picks group 2, and the caller hears
  // nothing yet.
  HostReplies(Answer(0, 10014, "0"));
  EXPECT_EQ(Counters().GetTimesLast(1), 50);
  EXPECT_EQ(LaunchedGroup(), 2);
  EXPECT_TRUE(results.empty());

  HostReplies(Answer(1, 0, "0.3"));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].first);
  EXPECT_FLOAT_EQ(results[0].second, 0.3f);
  EXPECT_EQ(Counters().GetTimesInToday(2), 1);
  EXPECT_EQ(Counters().GetTimesLast(2), 1);
  EXPECT_EQ(host->CountOf("GetUserInfo"), 1);  // a paid draw refreshes the credits
  EXPECT_TRUE(Logged("lottery cash: 0.3"));
}

TEST_F(LotteryControlTest, ThePrizeIsPaidEvenWithARefusalCodeAndAttemptsRunOut) {
  bool paid = false;
  Control().TryGetLottery(cashPlan, 1, [&](bool p, std::optional<LotteryResultInfo>) { paid = p; });
  // The prize decides the outcome, not the code. The refusal adds 50 and the paid draw adds 1,
  // which gives 51.
  HostReplies(Answer(0, 10014, "0.5"));
  EXPECT_TRUE(paid);
  EXPECT_EQ(Counters().GetTimesLast(1), 51);  // marked used up and counted

  std::vector<bool> outcomes;
  Control().TryGetLottery(cashPlan, 1, [&](bool p, std::optional<LotteryResultInfo>) { outcomes.push_back(p); });
  EXPECT_EQ(LaunchedGroup(), 2);
  // With group 1 past its limit, this call starts at group 2. Its only attempt ends without a
  // prize, so the callback gets false and no draw is counted.
  HostReplies(Answer(1, 20001, "0"));
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_EQ(Counters().GetTimesLast(2), 0);

  // No attempt, or no row at all: false at once and no host call.
  host->ClearCalls();
  outcomes.clear();
  // Both calls report false before they return, so no host reply is needed here. The first has no
  // attempts, and the second has a default plan that matches no row.
  EXPECT_FALSE(Control().TryGetLottery(cashPlan, 0, [&](bool p, auto) { outcomes.push_back(p); }));
  EXPECT_FALSE(Control().TryGetLottery(PlanRewardType(), 3, [&](bool p, auto) { outcomes.push_back(p); }));
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  EXPECT_EQ(host->CountOf("LaunchEvent"), 0);
}

TEST_F(LotteryControlTest, ASingleDrawTimesOutAfterTenSecondsAndIgnoresTheLateAnswer) {
  std::vector<std::int32_t> codes;
  Control().GetTreasureReward(Row(21, TaskRewardType::Cash, 10, -1, LotteryType::Treasure),
                              [&](std::int32_t code, std::optional<LotteryResultInfo>) { codes.push_back(code); });
  EXPECT_EQ(LaunchedGroup(), 21);
  // The two waits add up to 10.2 seconds and so fall on either side of the ten-second limit.
  Wait(9.8);
  EXPECT_TRUE(codes.empty());
  Wait(0.4);
  EXPECT_EQ(codes, std::vector<std::int32_t>{ToInt(ErrorCode::TimeOut)});
  // The late answer carries a prize, yet it neither runs the callback again nor refreshes the
  // credits.
  HostReplies(Answer(0, 0, "0.4"));
  EXPECT_EQ(codes.size(), 1u);
  EXPECT_EQ(host->CountOf("GetUserInfo"), 0);
}

TEST_F(LotteryControlTest, AnAnswerInTimeStopsTheTimeOutAndLocalRowsNeedNoHost) {
  std::vector<std::int32_t> codes;
  auto record = [&](std::int32_t code, std::optional<LotteryResultInfo>) { codes.push_back(code); };
  Control().GetTreasureReward(Row(21, TaskRewardType::Point, 10, -1, LotteryType::Treasure), record);
  HostReplies(Answer(0, 0, "40"));
  // Waiting past ten seconds shows that the answer ended the timer. Otherwise a second code would
  // follow the OK.
  Wait(11);
  EXPECT_EQ(codes, std::vector<std::int32_t>{ToInt(ErrorCode::OK)});
  EXPECT_EQ(Counters().GetTimesLast(21), 0);  // single draws leave the counters to their callers

  host->ClearCalls();
  // A TaskLocal row is settled inside the call, so its code can be read on the next line.
  Control().GetTreasureReward(Row(-1, TaskRewardType::Coin, -1, -1, LotteryType::TaskLocal), record);
  EXPECT_EQ(codes.back(), ToInt(ErrorCode::OK));
  EXPECT_EQ(host->CountOf("LaunchEvent"), 0);
}

TEST_F(LotteryControlTest, UnreadableAnswersReportTheirCode) {
  // The total limit of 7 makes the refusal visible in the counter at the end.
  const LotteryCfg row = Row(4, TaskRewardType::Cash, -1, 7);
  const struct {
    const char* answer;
    std::int32_t code;
  } cases[] = {
      {"not json", ToInt(ErrorCode::UnKnown)},
      {R"({"id": 0, "errorCode": 3, "reward": {}})", 3},
      {R"({"id": 0, "errorCode": 10014})", 10014},
      {R"({"id": 0, "errorCode": 0, "reward": {"content": "0"}})", 0},
      {R"({"id": 0, "errorCode": 0, "reward": {"content": 2.5}})", ToInt(ErrorCode::OK)},
  };
  for (const auto& c : cases) {
    // No case expects 12345, so a callback that never runs fails the check. DealResult takes the
    // bare JSON, without the 105 prefix, and calls back before it returns. An answer without a
    // prize passes on its own errorCode, such as 3, while text that can't be parsed becomes
    // UnKnown.
    std::int32_t code = 12345;
    Control().DealResult(row, c.answer, [&](std::int32_t got, std::optional<LotteryResultInfo>) { code = got; });
    EXPECT_EQ(code, c.code) << c.answer;
  }
  EXPECT_EQ(Counters().GetTimesLast(4), 7);  // the one refusal marked the group used up
}

}  // namespace
}  // namespace Tessera
