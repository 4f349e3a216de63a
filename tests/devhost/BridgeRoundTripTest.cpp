// The game's bridge against the real devhost, over the real start scene and its receiver:
// what the economy relies on when it is played on the desktop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "devhost/DevHost.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/clock/DateTime.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "host/BannerSwitch.h"
#include "host/StageToPlatform.h"
#include "host/Utils.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

using nlohmann::json;

namespace {

// Sends the game's bridge requests to a running DevHost and checks the payloads, the overlay views
// and the analytics file. A test starts the host on a JSON settings document, passes a Keep
// callback with its request and steps frames through WaitFor until the payload is there. The
// bridge, the banner state, the preferences and the game clock outlive a single test, so SetUp
// resets them before the scene is set up, and TearDown stops the host before the scene goes.
class DevHostBridge : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    BannerSwitch::state = false;
    Engine::Resources::SetPersistentDataPath(data.Path());
    PlayerPrefsMgr::ResetInstance();
    TimeMgr::ResetInstance();
    ViewHarness::SetUp();
  }
  void TearDown() override {
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }

  // The host takes its settings from a file, so the JSON is written out first. The same temp
  // folder is the host's data folder, which is where analytics.jsonl turns up.
  void StartHost(const json& settings) {
    const std::string file = data.File("host.json");
    Engine::Files::WriteAtomic(file, settings.dump());
    ASSERT_TRUE(DevHost::Host::Start(file, data.Path()));
  }

  // A callback that keeps the payload it gets, and a wait for it.
  StageToPlatform::Callback Keep(std::optional<std::string>& into) {
    // The callback holds a reference, so the optional has to be declared in the test and outlive
    // the request.
    return [&into](const std::string& payload) { into = payload; };
  }
  // Time is counted in frames, 60 to the second: the default 2.0 allows 120 steps. The loop ends
  // at the first step that has brought the reply, and a reply already there costs none.
  bool WaitFor(const std::optional<std::string>& reply, double seconds = 2.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !reply; ++i) Step();
    return reply.has_value();
  }

  // The state is asked first, so a toast that is not open gives an empty text and its view is not
  // touched.
  static std::string ToastShown() {
    if (Tessera::UIMgr::GetState<Tessera::Toast>() != Tessera::EViewState::Open) return {};
    return Tessera::UIMgr::GetView<Tessera::Toast>()->Message();
  }

  TempDir data;
};

TEST_F(DevHostBridge, UserInfoFollowsTheMovedServerClock) {
  StartHost({{"account", {{"currency", "€"}, {"cash", "4.2"}, {"point", 9}}}});
  std::optional<std::string> first, second;
  StageToPlatform::GetUserInfo(Keep(first));
  EXPECT_FALSE(first) << "the answer never comes inside the call";
  ASSERT_TRUE(WaitFor(first));
  const json a = json::parse(*first);
  EXPECT_EQ(a["currency"], "€");
  EXPECT_EQ(a["cash"], "4.20");
  EXPECT_EQ(a["point"], 9);

  DevHost::Host::MoveClock(86400 + 3600);
  StageToPlatform::GetUserInfo(Keep(second));
  ASSERT_TRUE(WaitFor(second));
  // Timestamps are in milliseconds: a day and an hour are 90000 s, hence 90000e3. The 5 s of
  // tolerance cover the real time that passes between the two requests.
  const auto moved =
      json::parse(*second)["timestamp"].get<std::int64_t>() - a["timestamp"].get<std::int64_t>();
  EXPECT_NEAR(static_cast<double>(moved), 90000e3, 5e3);

  std::optional<std::string> rate;
  StageToPlatform::GetMidValueRate(Keep(rate));
  ASSERT_TRUE(WaitFor(rate));
  EXPECT_EQ(*rate, "1");
}

TEST_F(DevHostBridge, ADrawPaysThenRefusesAtItsLimitWith10014) {
  // Equal min and max fix the amount at 15 whatever the draw. One payment a day makes the second
  // request the refused one, and -1 leaves the total unlimited.
  StartHost(json::parse(
      R"({"draws": {"3": {"reward_type": 1, "min": 15, "max": 15, "limit_in_day": 1, "limit_times": -1}}})"));
  std::optional<std::string> paid, refused;
  StageToPlatform::LaunchEvent(3, Keep(paid));
  ASSERT_TRUE(WaitFor(paid)) << "the reply carries the request's id";
  json reply = json::parse(*paid);
  EXPECT_EQ(reply["errorCode"], 10000);
  EXPECT_EQ(reply["reward"]["content"], "15");

  StageToPlatform::LaunchEvent(3, Keep(refused));
  ASSERT_TRUE(WaitFor(refused));
  reply = json::parse(*refused);
  // This is the second request since the Reset in SetUp, so ids count from 0.
  EXPECT_EQ(reply["id"], 1);
  EXPECT_EQ(reply["errorCode"], 10014);
  EXPECT_EQ(reply["reward"]["content"], "0");

  std::optional<std::string> info;
  StageToPlatform::GetUserInfo(Keep(info));
  ASSERT_TRUE(WaitFor(info));
  // Only the paid draw reaches the account: 15 points, not 30.
  EXPECT_EQ(json::parse(*info)["point"], 15);
}

TEST_F(DevHostBridge, AVideoWatchedToTheEndAndOneClosedEarly) {
  StartHost({{"video", {{"seconds", 2}}}});
  std::optional<std::string> watched, closed;
  ASSERT_TRUE(StageToPlatform::WatchVideo(Keep(watched)));
  Step();
  EXPECT_TRUE(IsActive("DevHostOverlay/Video"));
  // The refused request returns false at once and leaves the running video alone, whose callback
  // still gets its answer below.
  EXPECT_FALSE(StageToPlatform::WatchVideo(nullptr)) << "one video at a time";
  ASSERT_TRUE(WaitFor(watched, 3.0));
  EXPECT_EQ(*watched, "1");

  ASSERT_TRUE(StageToPlatform::WatchVideo(Keep(closed)));
  // Twenty frames are a third of a second, well inside the two-second video, so the tap closes it
  // early and the payload is 0 instead of 1.
  Step(20);
  Tap("DevHostOverlay/Video/Panel/CloseBtn");
  ASSERT_TRUE(WaitFor(closed));
  EXPECT_EQ(*closed, "0");
  EXPECT_FALSE(IsActive("DevHostOverlay/Video"));
}

TEST_F(DevHostBridge, AnInterstitialFreesTheNextOneWhenClosed) {
  StartHost({{"interstitial", {{"mode", "panel"}}}});
  StageToPlatform::PlayFullAd(5, "settings", nullptr);
  Step();
  ASSERT_TRUE(IsActive("DevHostOverlay/Interstitial"));
  // The first panel is still open, so this request ends in a toast.
  StageToPlatform::PlayFullAd(6, "settings", nullptr);
  EXPECT_EQ(ToastShown(), "wait a moment!");
  Tap("DevHostOverlay/Interstitial/Panel/CloseBtn");
  Step(30);
  StageToPlatform::PlayFullAd(7, "bonus", nullptr);
  Step();
  EXPECT_TRUE(IsActive("DevHostOverlay/Interstitial"));
}

TEST_F(DevHostBridge, AnalyticsLinesKeepTheOrderOfTheGamesEvents) {
  StartHost(json::object());
  // The game syncs its clock with the host's server time first; the install day follows.
  std::optional<std::string> info;
  StageToPlatform::GetUserInfo(Keep(info));
  ASSERT_TRUE(WaitFor(info));
  // The host's timestamp is in milliseconds and FromUnixSeconds takes seconds, hence the division.
  TimeMgr::Instance().SyncTime(DateTime::FromUnixSeconds(
      static_cast<double>(json::parse(*info)["timestamp"].get<std::int64_t>()) / 1000.0));
  // The empty third argument is filled with the install day, day 0 in the line read back, while
  // tab2 in the later call goes through unchanged.
  Utils::UploadWithDate("puzzle_home_click", "Play", "", "");
  StageToPlatform::UploadAfEvent("level_3");
  Utils::UploadWithDate("puzzle_game_click", "Hint", "tab2", "remark");
  BannerSwitch::ShowBanner(true);
  Step();
  EXPECT_TRUE(IsActive("DevHostOverlay/Banner"));

  const std::string text = Engine::Files::ReadAll(data.File("analytics.jsonl")).value_or("");
  std::vector<json> lines;
  // A line counts only once its newline is written; an unfinished tail would be left out and show
  // up as a wrong number of lines.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(json::parse(text.substr(start, end - start)));
  }
  // Both upload methods write to one file, which is what makes their order comparable; showing the
  // banner adds no line.
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0]["args"], json::parse(R"(["puzzle_home_click", "", "Play", "day 0", ""])"));
  EXPECT_EQ(lines[1]["method"], "UploadAfEvent");
  EXPECT_EQ(lines[1]["args"], json::parse(R"(["level_3"])"));
  EXPECT_EQ(lines[2]["args"], json::parse(R"(["puzzle_game_click", "", "Hint", "tab2", "remark"])"));
}

TEST_F(DevHostBridge, SettingsTextsReadByTheGameAndAStoppedHost) {
  StartHost({{"version_code", 21}, {"chest", {{"time", 8}}}});
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 21);
  EXPECT_EQ(json::parse(StageToPlatform::GetTreasureData())["time"], 8);
  EXPECT_TRUE(json::parse(StageToPlatform::GetLotteryCfgData()).is_array());
  // A raising method takes the bridge's guard: fallback value and its log line.
  ASSERT_TRUE(DevHost::Host::SetSetting("fault.raise", "GetVersionCodeBridge", nullptr));
  // The version code was 21 a moment ago, so 0 can only be the guard's fallback.
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 0);
  EXPECT_TRUE(Logged("SendMessageToAndroid----------methodName: error"));
}

}  // namespace
