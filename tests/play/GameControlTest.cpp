// What a finished level does, with its screens answered at once: progress, recycle,
// keys, the limited-time count, analytics, attribution events, the daily task count, the
// chain of screens in its order, and the way back from the settlement screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "play/RecordingScreens.h"
#include "rewards/daily/DailyFixture.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/treasure/TreasureConfigModel.h"
#include "support/FakeHost.h"

namespace Tessera {
namespace {

using Event = std::pair<std::string, std::string>;

// Needs no behaviour of its own; it only gives ControlRoutines a component to run on.
class RoutineHost : public Engine::Component {};

// Finish sets up the saved progress and the level's plan, then calls OnLevelFinish on the shared
// GameControl. The results are read from four places: the preferences, the host's recorded calls,
// the analytics pairs and the screen log.
class GameControlTest : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    host = FakeHost::Install();
    // Keeps the operation and entrance of each event and drops the other two arguments, so
    // expected lists are short pairs.
    Analytics::SetSink([this](const std::string& op, const std::string& entrance, const std::string&,
                              const std::string&) { analytics.emplace_back(op, entrance); });
    // A single task, so DailyCount can read it as state 0.
    Model().LoadAllTask({Task(10, TaskType::LEVEL_FINISH, 50)});
    // Three bundles of 100 levels: a list of 300.
    for (char name : std::string("ABC")) {
      auto& bundle = bundles.emplace_back();
      bundle.bundleName = std::string(1, name);
      auto& pack = bundle.packInfos.emplace_back();
      pack.packId = bundle.bundleName;
      for (int i = 1; i <= 100; ++i)
        pack.levelFiles.push_back("Levels/" + pack.packId + "/" + std::to_string(i));
    }
    // The list points into bundles, a member, so it stays valid for the whole test.
    GameHelper::GetAllLevel(bundles);
    Control().SetScreens(&screens);
    // GameControl and GameModel are singletons that outlive a test, so what the last test left
    // there is put back to a known start.
    Control().m_canGetCash = false;
    Control().lastLevelNumber = 0;
    GameModel::Instance().CashMode = {};
  }
  void TearDown() override {
    // The recorder and the analytics sink belong to this fixture and are detached before its
    // members go away.
    Control().SetScreens(nullptr);
    Engine::Network::SetReachabilityProvider(nullptr, nullptr);
    Analytics::SetSink(nullptr);
    GameHelper::Reset();
    FakeHost::Uninstall();
    DailyFixture::TearDown();
  }

  static GameControl& Control() { return GameControl::Instance(); }

  // Finishes level n with the furthest level at `furthest` and the given plan.
  void Finish(int n, int furthest, TaskRewardType real = TaskRewardType::UnKnown) {
    // Equal n and furthest make a new level and a smaller n a replay: Finish(7, 7) moves progress
    // on, Finish(4, 9) does not.
    Prefs().SetLevelNumber(furthest);
    GameModel::Instance().LevelNumber = n;
    // Both halves of the plan get the same type, so these tests do not depend on which half is
    // consulted.
    GameModel::Instance().CashMode = {real, real};
    Control().OnLevelFinish();
  }
  std::vector<std::string> AfEvents() const {
    std::vector<std::string> names;
    // Picks the upload calls out of everything sent to the host, in call order; the first argument
    // is the event name and has to be a string.
    for (const auto& call : host->Calls())
      if (call.method == "UploadAfEvent") names.push_back(std::get<std::string>(call.args.at(0)));
    return names;
  }
  int DailyCount() { return StateOf(0).completed; }
  // Levels whose settlement screen opened, in order.
  std::vector<int> Settled() const {
    std::vector<int> levels;
    // Searching at position 0 accepts only entries that begin with the prefix, so "close
    // settlement" is passed over. The prefix is 11 characters long, which leaves "12" of
    // "settlement 12" for stoi.
    for (const auto& entry : screens.log)
      if (entry.rfind("settlement ", 0) == 0) levels.push_back(std::stoi(entry.substr(11)));
    return levels;
  }
  void StartChallenge(double secondsAgo) {
    Prefs().SetIsInLimitPhase(true);
    // The start is moved into the past: 60 puts the player one minute into the hour, and
    // LIMIT_TIME puts the hour just behind.
    Prefs().SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(-secondsAgo));
  }

  std::shared_ptr<FakeHost> host;
  std::vector<Blocks::BundleInfo> bundles;
  std::vector<Event> analytics;
  RecordingScreens screens;
};

TEST_F(GameControlTest, ANewLevelMovesProgressOnAndCountsEverything) {
  Finish(7, 7);
  EXPECT_EQ(Prefs().LevelNumber(), 8);
  EXPECT_EQ(Prefs().LevelRecycle(), 1);
  // This is the progress as it stood before the finish moved it on, so for a new level it equals
  // the level itself.
  EXPECT_EQ(Control().lastLevelNumber, 7);
  EXPECT_EQ(analytics, (std::vector<Event>{{"puzzle_level_funnel", "7"}, {"puzzle_level_completed", ""}}));
  EXPECT_EQ(DailyCount(), 1);
  EXPECT_TRUE(AfEvents().empty());
  EXPECT_EQ(Settled(), std::vector<int>{7});
}

TEST_F(GameControlTest, AReplayInCashModeChangesNoProgressButCountsAnalyticsAndTheDailyTask) {
  // Everything is arranged so that a new level 4 would change it: the number is even, which earns
  // a key, and the challenge is running with 4 levels counted. That the values hold is due to the
  // replay alone.
  CurrencyModel::Instance().SetKeyCount(0);
  StartChallenge(60);
  Prefs().SetLimitLevel(4);
  Finish(4, 9, TaskRewardType::Cash);
  EXPECT_EQ(Prefs().LevelNumber(), 9);
  EXPECT_EQ(Prefs().LevelRecycle(), 1);
  EXPECT_EQ(CurrencyModel::Instance().KeyCount(), 0);  // even, but a replay
  EXPECT_EQ(Prefs().LimitLevel(), 4);
  // The replay still earns its draw; only progress, keys and the challenge ignore it.
  EXPECT_TRUE(Control().m_canGetCash);
  EXPECT_EQ(Control().lastLevelNumber, 9);  // later steps tell the replay by it
  EXPECT_EQ(analytics, (std::vector<Event>{{"puzzle_level_funnel", "4"}, {"puzzle_level_completed", ""}}));
  EXPECT_EQ(DailyCount(), 1);
  EXPECT_EQ(Settled(), std::vector<int>{4});
}

TEST_F(GameControlTest, FinishingTheLastPlayableLevelAddsAPassAndItsNextNumberPlaysTheFirstLevel) {
  // The list holds 300 levels and the playable count is that times the recycle counter: 300 × 2 =
  // 600. Progress goes to 301, which wraps round to index 0.
  Finish(300, 300);
  EXPECT_EQ(Prefs().LevelRecycle(), 2);
  EXPECT_EQ(GameHelper::LevelCount(), 600);
  EXPECT_EQ(Prefs().LevelNumber(), 301);
  EXPECT_EQ(GameHelper::GetLevelContext(301).index, 0);
  Finish(300, 301);  // a replay of it adds nothing
  EXPECT_EQ(GameHelper::LevelCount(), 600);
  // Level 301 is new but is the first of the second pass, not the last playable one, so the count
  // stays at 600.
  Finish(301, 301);
  EXPECT_EQ(GameHelper::LevelCount(), 600);
}

TEST_F(GameControlTest, EvenNewLevelsGiveAKey) {
  CurrencyModel::Instance().SetKeyCount(0);
  // The rows run in order and the keys add up: 2 earns the first, its replay and the odd 3 earn
  // none, and 4 earns the second.
  const struct { int n, furthest, keys; } cases[] = {{1, 1, 0}, {2, 2, 1}, {2, 3, 1}, {3, 3, 1}, {4, 4, 2}};
  for (const auto& c : cases) {
    Finish(c.n, c.furthest);
    EXPECT_EQ(CurrencyModel::Instance().KeyCount(), c.keys) << "level " << c.n << " furthest " << c.furthest;
  }
}

TEST_F(GameControlTest, AttributionEventsAtTheirLevelsAlsoOnAReplay) {
  Finish(20, 20);
  Finish(50, 50);
  // A replay, as progress is already at 51, yet it sends the event for 20 a second time. Level 50
  // sends none, so three names remain.
  Finish(20, 51);
  Finish(300, 300);
  EXPECT_EQ(AfEvents(),
            (std::vector<std::string>{"af_lvcompleted_20", "af_lvcompleted_20", "af_lvcompleted_300"}));
}

TEST_F(GameControlTest, TheTwentiethNewLevelInsideTheHourWinsTheChallenge) {
  StartChallenge(0);
  // Levels 2 to 20 are 19 new levels, one short of the win.
  for (int n = 2; n <= 20; ++n) Finish(n, n);
  EXPECT_EQ(Prefs().LimitLevel(), 19);
  EXPECT_FALSE(Prefs().IsLimitAchieved());
  Finish(5, 21);  // a replay does not count
  EXPECT_EQ(Prefs().LimitLevel(), 19);
  // The last new level with one second of the hour left.
  Prefs().SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(-(GameControl::LIMIT_TIME - 1)));
  // The twentieth new level, with LIMIT_TIME - 1 seconds gone. Winning ends the phase and sets the
  // count back to 0.
  Finish(21, 21);
  EXPECT_TRUE(Prefs().IsLimitAchieved());
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_EQ(Prefs().LimitLevel(), 0);
  // Once won, a later new level is no failure.
  Finish(22, 22);
  // Level 22 comes after the phase has ended, so it is not measured against the clock and reports
  // no failure.
  const Event failed{"puzzle_limited_completed", "failed"};
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), failed), 0);
}

TEST_F(GameControlTest, TheChallengeFailsAtTheFirstNewLevelAfterTheHour) {
  // At least LIMIT_TIME has passed by the time a level finishes, and exactly that much already
  // counts as too late.
  StartChallenge(GameControl::LIMIT_TIME);
  Prefs().SetLimitLevel(12);
  Finish(6, 9);  // a replay notices nothing
  EXPECT_TRUE(Prefs().IsInLimitPhase());
  Finish(9, 9);
  EXPECT_FALSE(Prefs().IsInLimitPhase());
  EXPECT_FALSE(Prefs().IsLimitAchieved());
  // Failing leaves the count as it was, unlike a win, which clears it.
  EXPECT_EQ(Prefs().LimitLevel(), 12);
  const Event failed{"puzzle_limited_completed", "failed"};
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), failed), 1);
  // The first failure ended the phase, so this level has no challenge left to fail.
  Finish(10, 10);
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), failed), 1);  // reported once
}

TEST_F(GameControlTest, OfflineTheTipDecidesTheDrawAndTheChainWaitsForTheTip) {
  // The waiting chain runs as a routine on this component and moves on with the frames that
  // Frames() steps, which lets the test look at it while it waits.
  ControlRoutines::SetHost(Engine::SceneObject::Create("UIMgr")->AddComponent<RoutineHost>());
  LotteryCfgTable::Instance().gameLotteryList = {Row(3, TaskRewardType::Point, -1, -1, 30)};
  bool online = false;
  Engine::Network::SetReachabilityProvider([](void* flag) { return *static_cast<bool*>(flag); }, &online);
  // Given up: no draw, the chain goes on without the level's reward. Retried once still
  // offline, then online: the second tip's retry draws and the reward shows.
  const struct {
    bool retry;
    // The expected log for the whole case, one "tip" for each time the tip opens.
    std::vector<std::string> log;
  } cases[] = {{false, {"tip", "settlement 3"}}, {true, {"tip", "tip", "settlement 3", "reward point 30"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.retry ? "retry" : "give up");
    screens.log.clear();
    online = false;
    // Starts each case with no drawn row, so a reward in the log can only come from this case's
    // draw.
    GameModel::Instance().cfg.reset();
    Finish(3, 3, TaskRewardType::Point);
    ASSERT_TRUE(screens.tipOpen);
    // The level's claim is set before the tip is answered; giving up is what takes it away.
    EXPECT_TRUE(Control().m_canGetCash);
    Frames(2);
    EXPECT_TRUE(Settled().empty());  // not while the tip is open
    if (c.retry) {
      // Answers the first tip with a retry while the network is still down, which opens a second
      // one. Only then does the network come back for the retry below.
      screens.AnswerTip(true);  // still offline: the tip again
      ASSERT_TRUE(screens.tipOpen);
      online = true;
    }
    screens.AnswerTip(c.retry);
    EXPECT_EQ(Control().m_canGetCash, c.retry);
    EXPECT_TRUE(Settled().empty());  // the chain starts on the next frame
    Frames(1);
    EXPECT_EQ(screens.log, c.log);
    // Extra frames would bring out a second run of the chain as repeated entries.
    Frames(2);
    EXPECT_EQ(screens.log, c.log) << "the chain runs once";
  }
}

TEST_F(GameControlTest, CoinAndUnplannedLevelsDrawNothing) {
  for (auto real : {TaskRewardType::Coin, TaskRewardType::UnKnown}) {
    Finish(3, 3, real);
    EXPECT_FALSE(Control().m_canGetCash);
  }
  EXPECT_EQ(host->CountOf("LaunchEvent"), 0);
}

// Cash mode with the scratch card after levels 6, 12, 18 ...; a cash row with draws
// enough for the level and its bonus, and a point row.
class GameControlChainTest : public GameControlTest {
 protected:
  void SetUp() override {
    // The base goes first because it installs the host, the levels and the recorder that these
    // tests build on.
    GameControlTest::SetUp();
    LotteryCfgTable::Instance().gameLotteryList = {Row(1, TaskRewardType::Cash, -1, -1, 10),
                                                   Row(3, TaskRewardType::Point, -1, -1, 30)};
    SwitchModel::Instance().m_lottery = LotteryAb{true, 6, 6};
  }
};

TEST_F(GameControlChainTest, TheScreensAfterALevelComeInTheirOrder) {
  using T = TaskRewardType;
  // Each row is a whole level: the state before it, the expected screens in order, and what the
  // preferences hold afterwards. In the first row the level brings the cash rewards from 3 to 4,
  // which earns the bonus, and 12 is a multiple of 6, so the chests and the scratch card are due
  // too.
  const struct {
    const char* name;
    T real;
    int n, furthest;
    int cashRewards;  // before the level; with the defaults the 4th, 7th, ... has a bonus
    // In order: the challenge is won and its prize not yet shown, the chests are switched on, and
    // cash mode is switched on.
    bool limitWon, treasure, cashMode;
    std::vector<std::string> log;
    // Coins are counted above the starting 100. For bonusesLeft, -1 is the value set beforehand
    // and means no bonus was shown; the first bonus leaves 9.
    int cashRewardsAfter, coins, bonusesLeft;
  } cases[] = {
      {"cash level with the prize, bonus and chests due",
       T::Cash,
       12,
       12,
       3,
       true,
       true,
       true,
       {"settlement 12", "reward cash 10", "limit prize", "close settlement", "bonus 12 group 1",
        "treasure 12", "settlement 12", "scratch card"},
       4,
       0,
       9},
      {"cash level, nothing due",
       T::Cash,
       7,
       7,
       1,
       false,
       true,
       true,
       {"settlement 7", "reward cash 10"},
       2,
       0,
       -1},
      {"coin level pays 5 coins and goes to the scratch card only",
       T::Coin,
       12,
       12,
       3,
       true,
       true,
       true,
       {"settlement 12", "reward coin 5", "scratch card"},
       3,
       5,
       -1},
      {"coin level off the scratch card's levels",
       T::Coin,
       13,
       13,
       3,
       false,
       false,
       true,
       {"settlement 13", "reward coin 5"},
       3,
       5,
       -1},
      {"cash replay: bonus, then the settlement screen again but no chests",
       T::Cash,
       6,
       9,
       3,
       false,
       true,
       true,
       {"settlement 6", "reward cash 10", "close settlement", "bonus 6 group 1", "settlement 6"},
       4,
       0,
       9},
      {"point level: no bonus, chests due",
       T::Point,
       12,
       12,
       3,
       false,
       true,
       true,
       {"settlement 12", "reward point 30", "close settlement", "treasure 12", "settlement 12",
        "scratch card"},
       3,
       0,
       -1},
      {"unplanned level with the prize due",
       T::UnKnown,
       7,
       7,
       3,
       true,
       true,
       true,
       {"settlement 7", "limit prize"},
       3,
       0,
       -1},
      {"cash mode off: the settlement screen alone",
       T::UnKnown,
       12,
       12,
       3,
       false,
       true,
       false,
       {"settlement 12"},
       3,
       0,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning a fresh recorder empties the log in place, so the pointer that GameControl holds
    // stays good.
    screens = RecordingScreens{};
    Prefs().SetCashRewardCount(c.cashRewards);
    Prefs().SetCashBonusLimit(-1);
    Prefs().SetIsLimitAchieved(c.limitWon);
    // Marks the prize as not yet shown, otherwise a case after the first would skip it.
    Prefs().SetIsLimitRetrieveShow(false);
    // The chests come at multiples of 6 and only for new levels: 12 has them, 7 and the replayed 6
    // do not.
    TreasureConfigModel::Instance().m_treasure = {c.treasure, 6};
    SwitchModel::Instance().m_lottery.bSwitch = c.cashMode;
    CurrencyModel::Instance().SetCoin(100);
    Finish(c.n, c.furthest, c.real);
    EXPECT_EQ(screens.log, c.log);
    EXPECT_EQ(Prefs().CashRewardCount(), c.cashRewardsAfter);
    EXPECT_EQ(CurrencyModel::Instance().Coin(), 100 + c.coins);
    EXPECT_EQ(Prefs().CashBonusLimit(), c.bonusesLeft);
    if (c.limitWon) {
      // Showing the prize sets the mark. A coin level skips the prize, so the mark stays off and
      // the prize remains due.
      EXPECT_EQ(Prefs().IsLimitRetrieveShow(), c.real != T::Coin);
    }
  }
}

TEST_F(GameControlChainTest, BackFromTheSettlementScreenRatingAndChallenge) {
  using T = TaskRewardType;
  // Each row sets the saved state and the way the player returns, then lists what LoadScene shows.
  // The daily tasks come in every row; at most one of rating or challenge follows.
  const struct {
    const char* name;
    bool bNext;
    // The progress number and how often the rating prompt was shown before. At 16 with one showing
    // and no rating the second prompt comes; with none it is still the first.
    int furthest, shown;
    bool hasRate;
    T last;
    // Two cash levels are needed for the first prompt, and the level just finished must itself
    // have paid cash.
    int cashLevels;
    // The challenge opens by itself for a new cash user from progress 2 on, and popped means that
    // it has done so before.
    bool newCashUser, popped;
    std::vector<std::string> log;
  } cases[] = {
      {"settings: daily tasks only", false, 16, 1, false, T::Cash, 5, true, false, {"daily tasks"}},
      {"second prompt at 16", true, 16, 1, false, T::UnKnown, 0, false, false, {"daily tasks", "rating 2"}},
      {"rated: no second prompt, and not the first",
       true,
       16,
       1,
       true,
       T::Cash,
       5,
       false,
       false,
       {"daily tasks"}},
      {"first prompt after two cash levels",
       true,
       9,
       0,
       false,
       T::Cash,
       2,
       false,
       false,
       {"daily tasks", "rating 1"}},
      {"first prompt also at 16 when never shown",
       true,
       16,
       0,
       false,
       T::Cash,
       2,
       false,
       false,
       {"daily tasks", "rating 1"}},
      {"one cash level is not enough", true, 9, 0, false, T::Cash, 1, false, false, {"daily tasks"}},
      {"the last level paid points", true, 9, 0, false, T::Point, 3, false, false, {"daily tasks"}},
      {"shown once already", true, 9, 1, false, T::Cash, 3, false, false, {"daily tasks"}},
      {"the challenge starts at 2",
       true,
       2,
       0,
       false,
       T::UnKnown,
       0,
       true,
       false,
       {"daily tasks", "challenge"}},
      {"not before 2", true, 1, 0, false, T::UnKnown, 0, true, false, {"daily tasks"}},
      {"not for a player with cash", true, 5, 0, false, T::UnKnown, 0, false, false, {"daily tasks"}},
      {"only once", true, 5, 0, false, T::UnKnown, 0, true, true, {"daily tasks"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screens = RecordingScreens{};
    Prefs().SetLevelNumber(c.furthest);
    Prefs().SetRateShowCount(c.shown);
    Prefs().SetHasRate(c.hasRate);
    Prefs().SetCashLevel(c.cashLevels);
    Prefs().SetIsLimitAutoPopup(c.popped);
    Prefs().SetIsInLimitPhase(false);
    GameModel::Instance().m_newCashUser = c.newCashUser;
    // Progress has already moved on when the player returns, so the level just finished is one
    // below it: 16 stands for level 15.
    Control().LoadScene(c.bNext, {c.last, c.last}, c.furthest - 1);
    EXPECT_EQ(screens.log, c.log);
    // The challenge is the last entry when it opens, so the end of the log decides; the empty
    // check has to come first because back() needs an element.
    const bool started = !c.log.empty() && c.log.back() == "challenge";
    EXPECT_EQ(Prefs().IsInLimitPhase(), started);
    if (started) {
      // The start time is stamped during LoadScene, so it may lag the clock by the moment the call
      // took, but not by a second.
      EXPECT_LT(std::abs(TimeMgr::Instance().NowTime().SecondsSince(Prefs().NewHandTaskStartTime())), 1.0);
    }
  }
}

}  // namespace
}  // namespace Tessera
