// What devhost draws over the game: the rewarded video with its countdown, the
// interstitial, the banner strip and the host pages, played through real taps.
#include <gtest/gtest.h>

#include "devhost/HostFixture.h"
#include "engine/input/EventSystem.h"
#include "support/PngProbe.h"

using nlohmann::json;

namespace {

constexpr const char* VIDEO = "DevHostOverlay/Video";
constexpr const char* COUNTDOWN = "DevHostOverlay/Video/Panel/Screen/Countdown";

using DevHostOverlay = HostFixture;

TEST_F(DevHostOverlay, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
  ASSERT_TRUE(StartHost({{"latency_ms", 0}, {"video", {{"seconds", 3}}}}));
  Call("WatchVideoBridge");
  Step();
  ASSERT_TRUE(IsActive(VIDEO));
  EXPECT_EQ(TextOf(COUNTDOWN), "3");
  Step(61);
  EXPECT_EQ(TextOf(COUNTDOWN), "2");
  // A second request while one plays is not a second video.
  Call("WatchVideoBridge");
  EXPECT_EQ(NextReply(2.5), "103:1");
  EXPECT_FALSE(IsActive(VIDEO));
  Step(30);
  EXPECT_EQ(replies.size(), 1u);

  Call("WatchVideoBridge");
  Step(30);
  ASSERT_TRUE(IsActive(VIDEO));
  Tap("DevHostOverlay/Video/Panel/CloseBtn");
  EXPECT_FALSE(IsActive(VIDEO));
  EXPECT_EQ(NextReply(0.5), "103:0");

  // No video to show (none loaded, or offline): the answer is 0 at once.
  ASSERT_TRUE(DevHost::Host::SetSetting("video.available", "false", nullptr));
  Call("WatchVideoBridge");
  EXPECT_EQ(NextReply(0.5), "103:0");
  EXPECT_FALSE(IsActive(VIDEO));
}

TEST_F(DevHostOverlay, UnattendedVideoModesForScripts) {
  const struct {
    const char* mode;
    const char* reply;
  } modes[] = {{"watch", "103:1"}, {"close", "103:0"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    DevHost::Host::Stop();
    replies.clear();
    ASSERT_TRUE(StartHost({{"latency_ms", 0}, {"video", {{"mode", m.mode}, {"auto_seconds", 1}}}}));
    Call("WatchVideoBridge");
    Step(50);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(NextReply(0.5), m.reply);
  }
}

TEST_F(DevHostOverlay, AnInterstitialAnswersWhenClosed) {
  ASSERT_TRUE(StartHost({{"latency_ms", 0}}));
  Call("PlayAdsBridge", {12, std::string("settings")});
  Step(120);
  ASSERT_TRUE(IsActive("DevHostOverlay/Interstitial"));
  EXPECT_TRUE(replies.empty());
  Tap("DevHostOverlay/Interstitial/Panel/CloseBtn");
  EXPECT_FALSE(IsActive("DevHostOverlay/Interstitial"));
  EXPECT_EQ(NextReply(0.5).rfind("107:", 0), 0u);

  ASSERT_TRUE(DevHost::Host::SetSetting("interstitial.mode", "auto", nullptr));
  Call("PlayAdsBridge", {13, std::string("bonus")});
  EXPECT_EQ(NextReply(2.0).rfind("107:", 0), 0u);
  EXPECT_FALSE(IsActive("DevHostOverlay/Interstitial"));
}

TEST_F(DevHostOverlay, HostPagesShowTheAccountAndClose) {
  ASSERT_TRUE(StartHost({{"account", {{"currency", "EUR"}, {"cash", "7.25"}, {"point", 310}}}}));
  Call("OpenDetail");
  Step();
  ASSERT_TRUE(IsActive("DevHostOverlay/Page"));
  const std::string body = TextOf("DevHostOverlay/Page/Panel/Body");
  EXPECT_NE(body.find("EUR7.25"), std::string::npos) << body;
  EXPECT_NE(body.find("310"), std::string::npos) << body;
  Tap("DevHostOverlay/Page/Panel/CloseBtn");
  EXPECT_FALSE(IsActive("DevHostOverlay/Page"));

  Call("OpenScrollScene", {1});
  Step();
  EXPECT_NE(TextOf("DevHostOverlay/Page/Panel/Title").find("Scratch"), std::string::npos);
  EXPECT_TRUE(replies.empty());
}

// The back key belongs to the panel on top, never to the game under it: a playing video
// keeps playing, an interstitial and a host page close. With only the banner (or nothing)
// shown the game gets the key.
TEST_F(DevHostOverlay, TheBackKeyGoesToThePanelOnTop) {
  ASSERT_TRUE(StartHost({{"latency_ms", 0}, {"video", {{"seconds", 30}}}}));
  int gameBacks = 0;
  Engine::EventSystem::AddBackKeyListener([&] { ++gameBacks; });
  auto back = [&] {
    Engine::EventSystem::InjectKey(Engine::Key::Back);
    Step();
    return Engine::EventSystem::BackKeyDown();
  };
  Call("SetBannerActiveBridge", {true});
  Step();
  EXPECT_TRUE(back()) << "the banner does not take the key";

  Call("WatchVideoBridge");
  Step();
  ASSERT_TRUE(IsActive(VIDEO));
  EXPECT_FALSE(back());
  EXPECT_TRUE(IsActive(VIDEO)) << "the video plays on";
  EXPECT_TRUE(replies.empty());
  Tap("DevHostOverlay/Video/Panel/CloseBtn");
  EXPECT_EQ(NextReply(0.5), "103:0");

  // A host page opened over an interstitial: back closes the page, then the advert.
  Call("PlayAdsBridge", {12, std::string("settings")});
  Step(5);
  Call("OpenDetail");
  Step();
  ASSERT_TRUE(IsActive("DevHostOverlay/Page"));
  ASSERT_TRUE(IsActive("DevHostOverlay/Interstitial"));
  EXPECT_FALSE(back());
  EXPECT_FALSE(IsActive("DevHostOverlay/Page"));
  EXPECT_TRUE(IsActive("DevHostOverlay/Interstitial"));
  EXPECT_FALSE(back());
  EXPECT_FALSE(IsActive("DevHostOverlay/Interstitial"));
  EXPECT_EQ(NextReply(0.5).rfind("107:", 0), 0u);
  EXPECT_EQ(gameBacks, 1);
  EXPECT_TRUE(back());
  EXPECT_EQ(gameBacks, 2);
}

TEST_F(DevHostOverlay, TheBannerFollowsTheGamesSwitch) {
  ASSERT_TRUE(StartHost({{"banner_height", 180}}));
  Call("SetBannerActiveBridge", {true});
  Step();
  ASSERT_TRUE(IsActive("DevHostOverlay/Banner"));
  EXPECT_NEAR(CenterOf("DevHostOverlay/Banner").y, 90.f, 1.f);
  Call("SetBannerActiveBridge", {false});
  Step();
  EXPECT_FALSE(IsActive("DevHostOverlay/Banner"));
}

}  // namespace
