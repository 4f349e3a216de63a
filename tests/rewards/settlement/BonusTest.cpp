// The level bonus rule (which cash rewards are followed by a bonus, the daily limit),
// the host settings and the settlement screen's completion line.
#include <gtest/gtest.h>

#include "rewards/EconomyFixture.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/settlement/SettlementText.h"

namespace Tessera {
namespace {

class BonusTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    BonusModel::Instance().Reset();
  }
  static BonusModel& Bonus() { return BonusModel::Instance(); }
  const std::optional<LotteryCfg> cash = Row(1, TaskRewardType::Cash, -1, -1);
  const std::optional<LotteryCfg> point = Row(2, TaskRewardType::Point, -1, -1);
};

TEST_F(BonusTest, DefaultsFollowTheFourthSeventhAndTenthCashReward) {
  std::vector<int> shown;
  for (int count = 1; count <= 10; ++count) {
    Prefs().SetCashRewardCount(count);
    if (Bonus().TryTakeBonus(cash, cash)) shown.push_back(count);
  }
  EXPECT_EQ(shown, (std::vector<int>{4, 7, 10}));
  // Each shown bonus used one of today's ten.
  EXPECT_EQ(Prefs().CashBonusLimit(), 7);
}

TEST_F(BonusTest, NoBonusWithoutLimitCashRowOrReservedRow) {
  Prefs().SetCashRewardCount(4);
  Prefs().SetCashBonusLimit(0);
  EXPECT_FALSE(Bonus().TryTakeBonus(cash, cash));
  EXPECT_EQ(Prefs().CashBonusLimit(), 0);
  // The next day's sign-in refills the limit and the same count shows the bonus.
  Bonus().RefillDailyLimit();
  EXPECT_FALSE(Bonus().ShouldShowBonus(point, cash));
  EXPECT_FALSE(Bonus().ShouldShowBonus(cash, std::nullopt));
  EXPECT_FALSE(Bonus().ShouldShowBonus(std::nullopt, cash));
  EXPECT_TRUE(Bonus().TryTakeBonus(cash, cash));
  EXPECT_EQ(Prefs().CashBonusLimit(), 9);
}

TEST_F(BonusTest, HostSettingsReplaceTheDefaultsOnlyWhenAllKeysRead) {
  const struct {
    const char* json;
    int open, interval, limit;
  } cases[] = {
      {R"({"cash_open":2,"cash_interval":"5","daily_limit":1})", 2, 5, 1},
      {R"({"cash_open":2,"cash_interval":5})", 4, 3, 10},
      {R"({"cash_open":"two","cash_interval":5,"daily_limit":1})", 4, 3, 10},
      {"", 4, 3, 10},
  };
  for (const auto& c : cases) {
    Bonus().Reset();
    Bonus().LoadTreasureData(c.json);
    EXPECT_EQ(Bonus().LotteryAB().open_when, c.open) << c.json;
    EXPECT_EQ(Bonus().LotteryAB().show_interval, c.interval) << c.json;
    EXPECT_EQ(Bonus().LotteryAB().daily_limit, c.limit) << c.json;
  }
  EXPECT_TRUE(Logged("Bonus AB: {\"cash_open\":2"));
  // An interval of 0 from the host shows the bonus once, at open_when, and never divides.
  BonusAb zero{3, 0, 10};
  EXPECT_TRUE(zero.FollowsCashReward(3));
  EXPECT_FALSE(zero.FollowsCashReward(6));
}

TEST(SettlementTextTest, CompletionLineRoundsToTenthsOfAPercent) {
  EXPECT_EQ(SettlementText::CompletionLine(SettlementText::CompletionTenths(31, 31, 30)),
            "<size=62><color=#FFF603>0.0%</color></size> proceeded to complete");
  EXPECT_EQ(SettlementText::CompletionLine(SettlementText::CompletionTenths(37, 31, 30)),
            "<size=62><color=#FFF603>20.0%</color></size> proceeded to complete");
  // 1000 / 7 = 142.857...: rounded up to 14.3%, not cut to 14.2%.
  EXPECT_EQ(SettlementText::CompletionTenths(1, 0, 7), 143);
  EXPECT_EQ(SettlementText::CompletionTenths(5, 0, 0), 0);
  EXPECT_EQ(SettlementText::CategoryLine("Animals"), "animals puzzle");
  EXPECT_EQ(SettlementText::VideoLine(20), "20 Free Coins");
}

}  // namespace
}  // namespace Tessera
