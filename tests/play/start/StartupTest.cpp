// The start-up flow through its real scenes: the loading bar, the host's answers, the
// network tip and its retry, the day's sign-in with its resets, the return to the
// loading scene and the return to the foreground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/prompts/NetTipDialog.h"
#include "rewards/invite/InviteDialog.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "play/start/LoadingView.h"
#include "play/start/MainMgr.h"
#include "play/start/StartupFixture.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryModel.h"
#include "screens/help/HelpView.h"

namespace Tessera {
namespace {

class Startup : public StartupFixture {
 protected:
  template <class T>
  void Press(const char* path) {
    T* view = UIMgr::GetView<T>();
    Engine::SceneObject* go = view ? view->GetSceneObject() : nullptr;
    Engine::SceneObject* button = go ? go->Find(path) : nullptr;
    ASSERT_NE(button, nullptr) << path;
    Tap(CenterOf(button));
    Wait(0.5);
  }
  void PressRetry() { Press<NetTipDialog>("Panel/submit"); }
};

TEST(LoadingBar, ShowsWholePercentsAndStopsAt99) {
  // The percentage is cut off, not rounded: 0.869 shows 86. Even a full 1.0 stays at 99, because
  // 100 is kept for the moment when the start may go on.
  const struct {
    float value;
    int shown;
  } cases[] = {{0.f, 0}, {0.004f, 0}, {0.5f, 50}, {0.869f, 86}, {0.99f, 99}, {0.9999f, 99}, {1.f, 99}};
  for (const auto& c : cases) EXPECT_EQ(LoadingView::ShownPercent(c.value), c.shown) << c.value;
}

TEST_F(Startup, AFirstStartRunsTheBarForSevenSecondsThenShowsFullAndEntersTheMainScene) {
  Launch();
  EXPECT_EQ(Engine::App::TargetFrameRate(), 60);
  ASSERT_EQ(Scene(), "Loading");
  ASSERT_EQ(UIMgr::GetState<LoadingView>(), EViewState::Open);
  // Circular ease-out: fast at first, 86 % at half time, and never "100%" on its own.
  Wait(3.5);
  // Half of the 7 seconds gives sqrt(1 - 0.5 * 0.5) = 0.866, which is cut to 86.
  EXPECT_EQ(Percent(), "86%");
  const double asked = RunUntilAsked("GetUserInfo", 1);
  // RunUntilAsked measures from its own call, so the 3.5 seconds already waited are added back.
  EXPECT_NEAR(asked + 3.5, 7.0, 0.1);
  EXPECT_EQ(Percent(), "99%");
  Wait(5);  // a host that does not answer leaves the bar at 99 %
  EXPECT_EQ(Percent(), "99%");
  EXPECT_EQ(Scene(), "Loading");

  AnswerAll();
  Step(2);
  EXPECT_EQ(Percent(), "100%");
  // The full bar stays up for a moment: the scene is still Loading after 0.4 seconds and has to be
  // Main within the next 0.2.
  Wait(0.4);
  EXPECT_EQ(Scene(), "Loading");
  ASSERT_TRUE(RunUntilScene("Main", 0.2));

  LuckyLotteryModel& account = LuckyLotteryModel::Instance();
  EXPECT_EQ(account.m_currency, "€");
  EXPECT_FLOAT_EQ(account.Cash(), 12.34f);
  EXPECT_EQ(account.Point(), 40);
  EXPECT_FLOAT_EQ(account.CurrencyRate, 1.5f);
  EXPECT_TRUE(Logged("I: ServerTime: " + ServerDay().ToString()));
  EXPECT_EQ(TimeMgr::Instance().NowTime().DayNumber(), ServerDay().DayNumber());
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  EXPECT_EQ(prefs.VersionCodeForFirstInstall(), 7);
  EXPECT_EQ(prefs.LastOpenGameDay(), ServerDay().DayNumber());
  // The 10 is the daily_limit in the fixture's bonus record, taken over at the sign-in.
  EXPECT_EQ(prefs.CashBonusLimit(), 10);
  EXPECT_TRUE(GameModel::Instance().InGame);
  // The first sign-in in cash mode opens the help screen by itself, over the level map.
  ASSERT_EQ(UIMgr::GetState<HelpView>(), EViewState::Open);
  EXPECT_TRUE(UIMgr::GetView<HelpView>()->mIsAuto);
  // With no stored day there is nothing to count from, so the line about the days in between must
  // not appear.
  EXPECT_FALSE(Logged("隔了"));
  Wait(1);
  EXPECT_EQ(Scene(), "Main");
}

// Later starts, with the stored day set against the server's day.
struct DayCase {
  const char* name;
  int storedDayOffset;  // days from the server's day to the stored one
  bool resets;
};

class LaterStart : public Startup, public ::testing::WithParamInterface<DayCase> {};

TEST_P(LaterStart, SignsInOnlyOnALaterDay) {
  const DayCase& c = GetParam();
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // Day numbers are written as year, month, day. From the server's 20260615, an offset of -3
  // stores 20260612 and an offset of 1 stores 20260616.
  const int stored = ServerDay().AddDays(c.storedDayOffset).DayNumber();
  prefs.SetLastOpenGameDay(stored);
  prefs.SetVersionCodeForFirstInstall(3);
  // Each of these values differs from what a reset leaves, 0 for the counters and 10 for the bonus
  // limit, so a reset and its absence can be told apart.
  prefs.SetHasGetRewardInChallengeToday(1);
  prefs.SetTimesForChallengeFailedToday(2);
  prefs.SetTreasureViewShowTimesToday(3);
  prefs.SetCashBonusLimit(4);
  LotteryModel::Instance().AddTimesInTodayTimes(101);

  Launch();
  AnswerAll();
  ASSERT_TRUE(RunUntilScene("Main", 1.0));

  EXPECT_EQ(prefs.VersionCodeForFirstInstall(), 3) << "recorded on the first install only";
  EXPECT_EQ(prefs.HasGetRewardInChallengeToday(), c.resets ? 0 : 1);
  EXPECT_EQ(prefs.TimesForChallengeFailedToday(), c.resets ? 0 : 2);
  EXPECT_EQ(prefs.TreasureViewShowTimesToday(), c.resets ? 0 : 3);
  EXPECT_EQ(prefs.CashBonusLimit(), c.resets ? 10 : 4);
  EXPECT_EQ(LotteryModel::Instance().GetTimesInToday(101), c.resets ? 0 : 1);
  // When the server's day lies before the stored one, the later stored day stays and is not turned
  // back.
  EXPECT_EQ(prefs.LastOpenGameDay(), c.resets ? ServerDay().DayNumber() : stored);
  // The line names three days, which fits the one case that resets; in the other two it must be
  // absent.
  EXPECT_EQ(Logged("I: 隔了3天登陆!"), c.resets);
  EXPECT_NE(UIMgr::GetState<HelpView>(), EViewState::Open) << "help opens by itself on the first start only";
}

INSTANTIATE_TEST_SUITE_P(Days, LaterStart,
                         ::testing::Values(DayCase{"SameDay", 0, false}, DayCase{"ThreeDaysLater", -3, true},
                                           DayCase{"ClockBeforeTheStoredDay", 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Startup, SignInCountsTheDaysAcrossMonthAndYearEnds) {
  // The days are counted on the calendar: 28 February to 1 March is one day in 2026 but two in the
  // leap year 2024. The difference of the numbers would be no use, as 20270102 - 20261230 is 8872
  // and not 3.
  const struct {
    int stored;
    int y, m, d;
    const char* line;
  } cases[] = {{20261230, 2027, 1, 2, "I: 隔了3天登陆!"}, {20260228, 2026, 3, 1, "I: 隔了1天登陆!"},
               {20240228, 2024, 3, 1, "I: 隔了2天登陆!"}};
  for (const auto& c : cases) {
    PlayerPrefsMgr::Instance().SetLastOpenGameDay(c.stored);
    // The late hour of 23:59 must not add a day to the count.
    EXPECT_FALSE(MainMgr::SignIn(*DateTime::FromParts(c.y, c.m, c.d, 23, 59)));
    EXPECT_TRUE(Logged(c.line)) << c.stored;
    EXPECT_EQ(PlayerPrefsMgr::Instance().LastOpenGameDay(), c.y * 10000 + c.m * 100 + c.d);
  }
  // A stored day that is no date still lets the day begin.
  PlayerPrefsMgr::Instance().SetLastOpenGameDay(20261399);
  PlayerPrefsMgr::Instance().SetTreasureViewShowTimesToday(5);
  // Month 13 and day 99 cannot be read as a date. The error is logged, yet the counters are still
  // cleared, as the 5 going to 0 shows.
  EXPECT_FALSE(MainMgr::SignIn(*DateTime::FromParts(2027, 1, 2)));
  EXPECT_TRUE(Logged("E: [MainMgr] SignIn | the stored day 20261399 is not a date"));
  EXPECT_EQ(PlayerPrefsMgr::Instance().TreasureViewShowTimesToday(), 0);
}

TEST_F(Startup, UnusableAnswersOpenTheNetworkTipAndItsRetryRunsTheBarAgain) {
  const std::string ts = std::to_string(SERVER_MS);
  // An empty rate means that the start must fail on the user information and not ask for the rate
  // at all. The missing timestamp comes to light only after a good rate, so that case supplies
  // one.
  const struct {
    std::string userInfo, rate, error;
  } cases[] = {
      {R"({"currency": "€", "cash": "1.00", "timestamp": )" + ts + "}", "", "point"},
      {"", "", "E: msg is Empty"},
      {"not json", "", "E: [LoadingMgr] UpdateCredits"},
      {R"({"currency": "€", "cash": "a lot", "point": 1, "timestamp": )" + ts + "}", "", "cash"},
      {R"({"currency": "€", "cash": "2.00", "point": 1})", "1", "timestamp"},
      {UserInfo(), "one", "E: [LoadingMgr] UpdateRate"},
  };
  Launch();
  int asked = 0;
  double retried = Engine::Time::RealtimeSinceStartup();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    ASSERT_GT(RunUntilAsked("GetUserInfo", ++asked), -1.0);
    // The bar runs its 7 s again before the host is asked again.
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup() - retried, 7.0, 0.4);
    // Taken before the answer, so the later check can tell whether this case led to a new request
    // for the rate.
    const int rates = host->CountOf("GetMidValue");
    AnswerUserInfo(c.userInfo);
    if (!c.rate.empty()) {
      ASSERT_GT(RunUntilAsked("GetMidValue", rates + 1, 2.0), -1.0);
      AnswerRate(c.rate);
    }
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Open);
    EXPECT_TRUE(Logged(c.error));
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(host->CountOf("GetMidValue"), rates + (c.rate.empty() ? 0 : 1));
    // Taken before the tap, because the bar starts again during PressRetry, and the half second
    // waited there is part of its 7 seconds.
    retried = Engine::Time::RealtimeSinceStartup();
    PressRetry();
    EXPECT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Close);
    // Half a second into the 7 the ease-out has reached about 37 %, and it takes about 0.58
    // seconds to reach 40 %. A bar that had not restarted would still show 99.
    EXPECT_LT(std::stoi(Percent()), 40) << "the bar starts again from 0";
  }
  // Values read before a failure stay.
  EXPECT_EQ(LuckyLotteryModel::Instance().m_currency, "€");
  // The fixture has counted six user information answers and two rate answers in the loop, so this
  // waits for the seventh and the third request.
  AnswerAll();
  EXPECT_TRUE(RunUntilScene("Main", 1.0));
  EXPECT_EQ(PlayerPrefsMgr::Instance().LastOpenGameDay(), ServerDay().DayNumber());
}

TEST_F(Startup, WithTheLotterySwitchOffTheInviteCodeDialogComesFirst) {
  // Replaces the record from SetUp, and has to do so before Launch, since the start reads the
  // switch.
  host->Returns("GetBoxDataBridge", std::string(R"({"switch": "0", "open_when": 6, "show_interval": 6})"));
  Launch();
  AnswerAll();
  Wait(1);
  ASSERT_EQ(UIMgr::GetState<InviteDialog>(), EViewState::Open);
  EXPECT_EQ(Scene(), "Loading");
  // Both answers are in, but the bar is held below 100 until the dialog has been closed.
  EXPECT_EQ(Percent(), "99%");
  Press<InviteDialog>("Panel/CancelBtn");
  EXPECT_EQ(Percent(), "100%");
  ASSERT_TRUE(RunUntilScene("Main", 1.0));
  EXPECT_NE(UIMgr::GetState<HelpView>(), EViewState::Open) << "no cash mode, no help screen by itself";
}

TEST_F(Startup, BackToTheStartRunsAOneSecondBarAndSignsInAgainWithoutResets) {
  Launch();
  AnswerAll();
  ASSERT_TRUE(RunUntilScene("Main", 1.0));
  // Kept for the comparison below and not used to reach the view, which is deleted on the way
  // back.
  LoadingView* first = Loading();
  PlayerPrefsMgr::Instance().SetTreasureViewShowTimesToday(2);

  GameControl::BackToStart();
  ASSERT_TRUE(RunUntilScene("Loading", 0.1));
  EXPECT_NE(Loading(), first) << "every cached view was deleted";
  // The count covers the whole test, so the request after the return is the second one.
  const double asked = RunUntilAsked("GetUserInfo", 2, 3.0);
  EXPECT_NEAR(asked, 1.0, 0.1);
  AnswerAll();
  ASSERT_TRUE(RunUntilScene("Main", 1.0));
  EXPECT_EQ(PlayerPrefsMgr::Instance().TreasureViewShowTimesToday(), 2);
}

TEST_F(Startup, ReturningToTheForegroundRefreshesTheAccountButNotTheDay) {
  Launch();
  AnswerAll();
  ASSERT_TRUE(RunUntilScene("Main", 1.0));
  const int day = PlayerPrefsMgr::Instance().LastOpenGameDay();
  Engine::App::SetPaused(true);
  Step(2);
  EXPECT_EQ(host->CountOf("GetUserInfo"), 1) << "going to the background asks nothing";
  // A day later on the server, the game comes back.
  Engine::App::SetPaused(false);
  Step(2);
  EXPECT_EQ(host->CountOf("GetUserInfo"), 2);
  // The timestamp is 86400000 ms, one day, ahead. The account takes the new values, while the
  // stored day stays because no sign-in runs here.
  AnswerUserInfo(R"({"currency": "€", "cash": "20.50", "point": 41, "timestamp": )" +
                 std::to_string(SERVER_MS + 86400000) + "}");
  Step(2);
  EXPECT_FLOAT_EQ(LuckyLotteryModel::Instance().Cash(), 20.5f);
  EXPECT_EQ(LuckyLotteryModel::Instance().Point(), 41);
  EXPECT_EQ(PlayerPrefsMgr::Instance().LastOpenGameDay(), day);
  EXPECT_EQ(Scene(), "Main");
}

}  // namespace
}  // namespace Tessera
