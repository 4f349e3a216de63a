// The host's prize rows sorted and split by use, and the local tables in their place
// when the host's text cannot be read.
#include <gtest/gtest.h>

#include "framework/config/ConfigMgr.h"
#include "rewards/EconomyFixture.h"

namespace Tessera {
namespace {

// Feeds host text to the prize table and compares the group numbers of the resulting lists, which
// Groups extracts in row order so that both content and sorting are checked. Readable text fills
// the lists from the host, even when it holds no rows; unreadable text makes the table take the
// local rows from the ConfigMgr passed along. The table is a shared instance, so what one load
// leaves stays until the next.
std::vector<int> Groups(const std::vector<LotteryCfg>& rows) {
  std::vector<int> groups;
  for (const auto& row : rows) groups.push_back(row.group);
  return groups;
}

class LotteryCfgTableTest : public EconomyFixture {
 protected:
  LotteryCfgTable& Table() { return LotteryCfgTable::Instance(); }
  ConfigMgr config;
};

TEST_F(LotteryCfgTableTest, HostRowsAreSortedByGroupAndSplitByUse) {
  // The groups come as 30, 10, 20 to show the sorting. Types 1 and 2 both go to the daily list,
  // while groups 44 and 45, with types 5 and 6, end up in none of the four lists.
  Table().LoadABCfg(R"([
      {"group": 30, "cash": 5, "limitinday": 1, "limittimes": 2, "rewardtype": 0, "lotterytype": 0},
      {"group": 10, "cash": 7, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 0},
      {"group": 20, "cash": 9, "limitinday": 3, "limittimes": 4, "rewardtype": 0, "lotterytype": 0},
      {"group": 40, "lotterytype": 1}, {"group": 41, "lotterytype": 2}, {"group": 42, "lotterytype": 3},
      {"group": 43, "lotterytype": 4}, {"group": 44, "lotterytype": 5}, {"group": 45, "lotterytype": 6}])",
                    config);
  EXPECT_TRUE(Table().FromHost());
  EXPECT_EQ(Groups(Table().GameLotteryList()), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(Groups(Table().DailyLotteryList()), (std::vector<int>{40, 41}));
  EXPECT_EQ(Groups(Table().TreasureLotteryList()), (std::vector<int>{42}));
  EXPECT_EQ(Groups(Table().LimitLotteryList()), (std::vector<int>{43}));
  // Index 1 after sorting is group 20, the third row of the text, so its values also show that
  // whole rows are moved.
  const LotteryCfg& row = Table().GameLotteryList()[1];
  EXPECT_EQ(row.cash, 9);
  EXPECT_EQ(row.limitInDay, 3);
  EXPECT_EQ(row.limitTimes, 4);
  EXPECT_EQ(row.key, 0);
  // A missing limit reads as 0, which allows no draws.
  EXPECT_EQ(Table().DailyLotteryList()[0].limitInDay, 0);
  EXPECT_EQ(Counters().GetRemainingCount(Table().DailyLotteryList()[0]), 0);
  EXPECT_TRUE(Logged("LotteryCfg AB: ["));
}

TEST_F(LotteryCfgTableTest, AnEmptyArrayGivesEmptyListsWithoutTheLocalTables) {
  // An empty array is a valid answer from the host, so it must not trigger the fallback.
  Table().LoadABCfg("[]", config);
  EXPECT_TRUE(Table().FromHost());
  EXPECT_TRUE(Table().GameLotteryList().empty());
  EXPECT_TRUE(Table().DailyLotteryList().empty());
}

TEST_F(LotteryCfgTableTest, UnreadableHostRowsFallBackToTheLocalTablesInFileOrder) {
  // One bad value rejects the whole text: a string or a fraction as group, a row that is not an
  // object, or 4294967296, which is 2 to the 32nd and does not fit a 32-bit int.
  for (const char* bad : {"", "{}", R"([{"group": "ten"}])", R"([{"group": 1.5}])", "[7]",
                          R"([{"group": 4294967296}])"}) {
    Table().LoadABCfg(bad, config);
    EXPECT_FALSE(Table().FromHost()) << bad;
    ASSERT_FALSE(Table().GameLotteryList().empty()) << bad;
  }
  const auto local = config.GetAllConfig<LotteryCfg>(LotteryCfg::TABLE_NAME);
  std::vector<int> game;
  // The expected groups are collected in table order without sorting, so sorting the local rows as
  // the host's are would fail the comparison if the file is not already in order.
  for (const LotteryCfg* row : local)
    if (row->LotteryType() == LotteryType::Game) game.push_back(row->group);
  EXPECT_EQ(Groups(Table().GameLotteryList()), game);
  // The daily list takes every row of its table, single-task and local rows included.
  const auto daily = config.GetAllConfig<LotteryCfg>(LotteryCfg::DAILY_TABLE_NAME);
  // The sizes must match before the types are looked at: unlike the game list, this one is not
  // filtered by type.
  ASSERT_EQ(Table().DailyLotteryList().size(), daily.size());
  bool hasSingle = false;
  for (const LotteryCfg& row : Table().DailyLotteryList()) hasSingle |= row.LotteryType() == LotteryType::TaskSingle;
  EXPECT_TRUE(hasSingle);
  EXPECT_TRUE(Logged("host lottery rows not read, using the local tables"));
}

}  // namespace
}  // namespace Tessera
