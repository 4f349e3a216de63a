// What a finished level does, without any screen: progress, recycle, keys, the
// limited-time count, analytics, attribution events and the daily task count, and the
// settlement chain started once for the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/models/ControlRoutines.h"
#include "framework/views/Analytics.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/PlayHooks.h"
#include "rewards/daily/DailyFixture.h"
#include "support/FakeHost.h"

namespace Tessera {
namespace {

using Event = std::pair<std::string, std::string>;

class RoutineHost : public Engine::Component {};

class GameControlTest : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    host = FakeHost::Install();
    Analytics::SetSink([this](const std::string& op, const std::string& entrance, const std::string&,
                              const std::string&) { analytics.emplace_back(op, entrance); });
    Model().LoadAllTask({Task(10, TaskType::LEVEL_FINISH, 50)});
    // Three bundles of 100 levels: a list of 300.
    for (char name : std::string("ABC")) {
      auto& bundle = bundles.emplace_back();
      bundle.bundleName = std::string(1, name);
      auto& pack = bundle.packInfos.emplace_back();
      pack.packId = bundle.bundleName;
      for (int i = 1; i <= 100; ++i) pack.levelFiles.push_back("Levels/" + pack.packId + "/" + std::to_string(i));
    }
    GameHelper::GetAllLevel(bundles);
    PlayHooks::SettlementChain() = [this](std::int32_t n) { settled.push_back(n); };
    Control().m_canGetCash = false;
    Control().lastLevelNumber = 0;
    GameModel::Instance().CashMode = {};
  }
  void TearDown() override {
    PlayHooks::SettlementChain() = nullptr;
    PlayHooks::OpenNetTip() = nullptr;
    Analytics::SetSink(nullptr);
    GameHelper::Reset();
    FakeHost::Uninstall();
    DailyFixture::TearDown();
  }

  static GameControl& Control() { return GameControl::Instance(); }

  // Finishes level n with the furthest level at `furthest` and the given plan.
  void Finish(int n, int furthest, TaskRewardType real = TaskRewardType::UnKnown) {
    Prefs().SetLevelNumber(furthest);
    GameModel::Instance().LevelNumber = n;
    GameModel::Instance().CashMode = {real, real};
    Control().OnLevelFinish();
  }
  std::vector<std::string> AfEvents() const {
    std::vector<std::string> names;
    for (const auto& call : host->Calls())
      if (call.method == "UploadAfEvent") names.push_back(std::get<std::string>(call.args.at(0)));
    return names;
  }
  int DailyCount() { return StateOf(0).completed; }
  void StartChallenge(double secondsAgo) {
    Prefs().SetIsInLimitPhase(true);
    Prefs().SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(-secondsAgo));
  }

  std::shared_ptr<FakeHost> host;
  std::vector<Blocks::BundleInfo> bundles;
  std::vector<Event> analytics;
  std::vector<int> settled;
};

TEST_F(GameControlTest, ANewLevelMovesProgressOnAndCountsEverything) {
  Finish(7, 7);
  EXPECT_EQ(Prefs().LevelNumber(), 8);
  EXPECT_EQ(Prefs().LevelRecycle(), 1);
  EXPECT_EQ(Control().lastLevelNumber, 7);
  EXPECT_EQ(analytics, (std::vector<Event>{{"puzzle_level_funnel", "7"}, {"puzzle_level_completed", ""}}));
  EXPECT_EQ(DailyCount(), 1);
  EXPECT_TRUE(AfEvents().empty());
  EXPECT_EQ(settled, std::vector<int>{7});
}

TEST_F(GameControlTest, AReplayInCashModeChangesNoProgressButCountsAnalyticsAndTheDailyTask) {
  CurrencyModel::Instance().SetKeyCount(0);
  StartChallenge(60);
  Prefs().SetLimitLevel(4);
  Finish(4, 9, TaskRewardType::Cash);
  EXPECT_EQ(Prefs().LevelNumber(), 9);
  EXPECT_EQ(Prefs().LevelRecycle(), 1);
  EXPECT_EQ(CurrencyModel::Instance().KeyCount(), 0);  // even, but a replay
  EXPECT_EQ(Prefs().LimitLevel(), 4);
  EXPECT_TRUE(Control().m_canGetCash);
  EXPECT_EQ(Control().lastLevelNumber, 9);  // later steps tell the replay by it
  EXPECT_EQ(analytics, (std::vector<Event>{{"puzzle_level_funnel", "4"}, {"puzzle_level_completed", ""}}));
  EXPECT_EQ(DailyCount(), 1);
  EXPECT_EQ(settled, std::vector<int>{4});
}

TEST_F(GameControlTest, FinishingTheLastPlayableLevelAddsAPassAndItsNextNumberPlaysTheFirstLevel) {
  Finish(300, 300);
  EXPECT_EQ(Prefs().LevelRecycle(), 2);
  EXPECT_EQ(GameHelper::LevelCount(), 600);
  EXPECT_EQ(Prefs().LevelNumber(), 301);
  EXPECT_EQ(GameHelper::GetLevelContext(301).index, 0);
  Finish(300, 301);  // a replay of it adds nothing
  EXPECT_EQ(GameHelper::LevelCount(), 600);
  Finish(301, 301);
  EXPECT_EQ(GameHelper::LevelCount(), 600);
}

TEST_F(GameControlTest, EvenNewLevelsGiveAKey) {
  CurrencyModel::Instance().SetKeyCount(0);
  const struct {
    int n, furthest, keys;
  } cases[] = {{1, 1, 0}, {2, 2, 1}, {2, 3, 1}, {3, 3, 1}, {4, 4, 2}};
  for (const auto& c : cases) {
    Finish(c.n, c.furthest);
    EXPECT_EQ(CurrencyModel::Instance().KeyCount(), c.keys) << "level " << c.n << " furthest " << c.furthest;
  }
}

TEST_F(GameControlTest, AttributionEventsAtTheirLevelsAlsoOnAReplay) {
  Finish(20, 20);
  Finish(50, 50);
  Finish(20, 51);
  Finish(300, 300);
  EXPECT_EQ(AfEvents(), (std::vector<std::string>{"af_lvcompleted_20", "af_lvcompleted_20", "af_lvcompleted_300"}));
}

TEST_F(GameControlTest, TheTwentiethNewLevelInsideTheHourWinsTheChallenge) {
  StartChallenge(0);
  for (int n = 2; n <= 20; ++n) Finish(n, n);
  EXPECT_EQ(Prefs().LimitLevel(), 19);
  EXPECT_FALSE(Prefs().IsLimitAchieved());
  Finish(5, 21);  // a replay does not count
  EXPECT_EQ(Prefs().LimitLevel(), 19);
  // The last new level with one second of the hour left.
  Prefs().SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(-(GameControl::LIMIT_TIME - 1)));
  Finish(21, 21);
  EXPECT_TRUE(Prefs().IsLimitAchieved());
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_EQ(Prefs().LimitLevel(), 0);
  // Once won, a later new level is no failure.
  Finish(22, 22);
  for (const auto& e : analytics) EXPECT_NE(e.first, "puzzle_limited_completed");
}

TEST_F(GameControlTest, TheChallengeFailsAtTheFirstNewLevelAfterTheHour) {
  StartChallenge(GameControl::LIMIT_TIME);
  Prefs().SetLimitLevel(12);
  Finish(6, 9);  // a replay notices nothing
  EXPECT_TRUE(Prefs().IsInLimitPhase());
  Finish(9, 9);
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_FALSE(Prefs().IsLimitAchieved());
  EXPECT_EQ(Prefs().LimitLevel(), 12);
  const Event failed{"puzzle_limited_completed", "failed"};
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), failed), 1);
  Finish(10, 10);
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), failed), 1);  // reported once
}

TEST_F(GameControlTest, OfflineTheTipDecidesTheDrawAndTheChainWaitsForTheTip) {
  ControlRoutines::SetHost(Engine::SceneObject::Create("UIMgr")->AddComponent<RoutineHost>());
  bool tipOpen = false;
  std::function<void()> retry, giveUp;
  PlayHooks::OpenNetTip() = [&](std::function<void()> r, std::function<void()> g) {
    tipOpen = true;
    retry = std::move(r);
    giveUp = std::move(g);
  };
  PlayHooks::IsNetTipOpen() = [&] { return tipOpen; };
  Engine::Network::SetReachabilityProvider([](void*) { return false; }, nullptr);
  Finish(3, 3, TaskRewardType::Point);
  ASSERT_TRUE(tipOpen);
  EXPECT_TRUE(Control().m_canGetCash);
  EXPECT_TRUE(settled.empty());  // not while the tip is open
  giveUp();
  tipOpen = false;
  EXPECT_FALSE(Control().m_canGetCash);
  Frames(1);
  EXPECT_EQ(settled, std::vector<int>{3});
  Engine::Network::SetReachabilityProvider(nullptr, nullptr);
  PlayHooks::IsNetTipOpen() = nullptr;
}

TEST_F(GameControlTest, CoinAndUnplannedLevelsDrawNothing) {
  for (auto real : {TaskRewardType::Coin, TaskRewardType::UnKnown}) {
    Finish(3, 3, real);
    EXPECT_FALSE(Control().m_canGetCash);
  }
  EXPECT_EQ(host->CountOf("LaunchEvent"), 0);
}

}  // namespace
}  // namespace Tessera
