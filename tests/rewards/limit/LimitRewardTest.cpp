// The limited-time challenge: who gets it, counting new levels inside the hour, the
// failure noticed at the first new level after it, and the prize offered once.
#include <gtest/gtest.h>

#include "framework/clock/TimeMgr.h"
#include "rewards/EconomyFixture.h"
#include "rewards/limit/LimitRewardModel.h"

namespace Tessera {
namespace {

// Runs the limited-time challenge on a clock that the cases set by hand, from its start through
// counting levels to winning, failing and paying. SetUp resets TimeMgr and fixes a start time, and
// At then moves the clock to a given offset from it. The progress is kept in the player's saved
// flags, which the cases read next to the returned results.
class LimitRewardTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    TimeMgr::ResetInstance();
    // The prize rows belong to a shared table and one case replaces them, so they are saved here
    // and put back in TearDown.
    m_savedRows = LotteryCfgTable::Instance().limitLotteryList;
    start = DateTime::FromUnixSeconds(1.8e9);
    At(0);
  }
  void TearDown() override {
    LotteryCfgTable::Instance().limitLotteryList = m_savedRows;
    TimeMgr::ResetInstance();
    EconomyFixture::TearDown();
  }
  // The offset counts from the start and not from the last call: At(100) followed by At(3600)
  // gives 3600 seconds, not 3700.
  void At(double secondsAfterStart) { TimeMgr::Instance().SyncTime(start.AddSeconds(secondsAfterStart)); }
  static LimitRewardModel& Limit() { return LimitRewardModel::Instance(); }

  DateTime start;
  std::vector<LotteryCfg> m_savedRows;
};

TEST_F(LimitRewardTest, StartsOnceForACashModeNewCashUserFromLevelTwo) {
  EXPECT_FALSE(Limit().TryStart(false, true, 5));  // no cash mode
  EXPECT_FALSE(Limit().TryStart(true, false, 5));  // had cash at game start
  EXPECT_FALSE(Limit().TryStart(true, true, 1));
  // Refused attempts must leave no mark, or the valid start below would be turned down as a
  // repeat.
  EXPECT_FALSE(Prefs().IsLimitAutoPopup());
  EXPECT_TRUE(Limit().TryStart(true, true, 2));
  EXPECT_TRUE(Limit().IsInNewHandLimit());
  EXPECT_DOUBLE_EQ(Limit().SecondsLeft(), 3600.0);
  EXPECT_FALSE(Limit().TryStart(true, true, 3));  // never again
}

TEST_F(LimitRewardTest, TwentiethNewLevelInsideTheHourWins) {
  ASSERT_TRUE(Limit().TryStart(true, true, 2));
  for (int level = 1; level < 20; ++level) {
    // The nineteenth level falls at 19 * 180 = 3420 seconds, still inside the 3600 of the
    // challenge; the winning one comes at 3540.
    At(level * 180.0);
    EXPECT_EQ(Limit().CountNewLevel(), LimitRewardModel::CountResult::Counted);
  }
  EXPECT_EQ(Prefs().LimitLevel(), 19);
  At(59 * 60.0);
  EXPECT_EQ(Limit().CountNewLevel(), LimitRewardModel::CountResult::Won);
  EXPECT_TRUE(Prefs().IsLimitAchieved());
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_EQ(Prefs().LimitLevel(), 0);
  EXPECT_EQ(Limit().CountNewLevel(), LimitRewardModel::CountResult::NotRunning);
}

TEST_F(LimitRewardTest, RunOutHourFailsOnlyAtTheNextNewLevel) {
  ASSERT_TRUE(Limit().TryStart(true, true, 2));
  At(100);
  Limit().CountNewLevel();
  // The end is exclusive: at exactly 3600 seconds the challenge is already over.
  At(3600);
  EXPECT_FALSE(Limit().IsInNewHandLimit());
  EXPECT_TRUE(Prefs().IsInLimitPhase());  // nothing is marked until a level is finished
  At(5000);
  EXPECT_EQ(Limit().CountNewLevel(), LimitRewardModel::CountResult::Failed);
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_FALSE(Prefs().IsLimitAchieved());
  // The failure is reported once; later levels find no challenge running.
  EXPECT_EQ(Limit().CountNewLevel(), LimitRewardModel::CountResult::NotRunning);
}

TEST_F(LimitRewardTest, PrizeIsOfferedOnceAndPaysTheFirstOpenCashRow) {
  EXPECT_FALSE(Limit().TryOfferPrize());  // not won
  Prefs().SetIsLimitAchieved(true);
  EXPECT_TRUE(Limit().TryOfferPrize());
  EXPECT_FALSE(Limit().TryOfferPrize());

  // Row 61 is passed over because it is not cash. Row 62 allows one draw, so the first payment
  // uses it up and 63, whose -1 limits leave it open, is next.
  LotteryCfgTable::Instance().limitLotteryList = {Row(61, TaskRewardType::Point, -1, -1),
                                                 Row(62, TaskRewardType::Cash, 1, -1),
                                                 Row(63, TaskRewardType::Cash, -1, -1)};
  ASSERT_TRUE(Limit().PayPrize());
  EXPECT_EQ(Counters().GetTimesInToday(62), 1);
  EXPECT_EQ(Counters().GetTimesLast(62), 1);
  EXPECT_EQ(Limit().PrizeRow()->group, 63);

  // No row left: nothing is drawn and the dialog tells the player so.
  LotteryCfgTable::Instance().limitLotteryList = {Row(62, TaskRewardType::Cash, 1, -1)};
  // The counters are kept by group number, so putting row 62 into a new list does not open it
  // again.
  EXPECT_FALSE(Limit().PayPrize());
  EXPECT_EQ(Counters().GetTimesLast(62), 1);
}

}  // namespace
}  // namespace Tessera
