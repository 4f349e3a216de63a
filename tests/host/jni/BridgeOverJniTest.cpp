// The game's host bridge against a fake host application in a real Java VM, through
// the JNI binding the phone uses: calls by name, replies from a Java thread, and the
// guard's log line carrying the Java exception's message.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/host/jni/JniHost.h"
#include "engine/io/Resources.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/PlatformToStage.h"
#include "host/StageToPlatform.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "tests/engine/host/jni/TestJvm.h"

namespace {

class BridgeOverJniTest : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    Engine::Resources::SetPersistentDataPath(m_data.Path());
    PlayerPrefsMgr::ResetInstance();
    TimeMgr::ResetInstance();
    Engine::Jni::Install({TestJvm::Vm(), TestJvm::AppClassLoader(), {StageToPlatform::HOST_CLASS_NAME},
                          "com.block.vornix.quillet.stageevent.StageBridge"});
    ViewHarness::SetUp();
    ASSERT_NE(PlatformToStage::Instance(), nullptr);
    StageToPlatform::InvokeAndroid("clearRecordedCalls");
  }
  void TearDown() override {
    ViewHarness::TearDown();
    StageToPlatform::Reset();
    Engine::Jni::Uninstall();
  }
  // The fake host answers from its own thread: run frames until `done` or 5 s.
  template <class Done>
  void RunUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  std::string HostCalls() { return StageToPlatform::InvokeAndroidString("recordedCalls"); }

 private:
  TempDir m_data;
};

TEST_F(BridgeOverJniTest, VideoUserInfoAndDrawRepliesReachTheirCallbacks) {
  std::string video, user, draw;
  EXPECT_TRUE(StageToPlatform::WatchVideo([&](const std::string& p) { video = p; }));
  StageToPlatform::GetUserInfo([&](const std::string& p) { user = p; });
  StageToPlatform::LaunchEvent(2, [&](const std::string& p) { draw = p; });
  RunUntil([&] { return !video.empty() && !user.empty() && !draw.empty(); });
  EXPECT_EQ(video, "1");
  EXPECT_NE(user.find("\"currency\":\"\xE2\x82\xAC\""), std::string::npos) << user;
  EXPECT_EQ(draw, "{\"id\":0,\"errorCode\":0,\"content\":\"0.25\"}");
  EXPECT_EQ(HostCalls(), "WatchVideoBridge()\nGetUserInfo()\nLaunchEvent(2,0)");
}

TEST_F(BridgeOverJniTest, AnInterstitialsReplyFreesTheNextOne) {
  StageToPlatform::PlayFullAd(12, "LevelEnd", nullptr);
  RunUntil([&] { return HostCalls() == "PlayAdsBridge(12,LevelEnd)"; });
  RunUntil([&] { return Logged("107:closed"); });  // the reply under 107 frees the key
  StageToPlatform::PlayFullAd(13, "Settings", nullptr);
  EXPECT_EQ(HostCalls(), "PlayAdsBridge(12,LevelEnd)\nPlayAdsBridge(13,Settings)");
  // Let the second answer arrive too, so no Java thread is still replying as the test ends.
  RunUntil([&] {
    int answers = 0;
    for (const auto& line : LogLines()) answers += line.find("107:closed") != std::string::npos ? 1 : 0;
    return answers >= 2;
  });
}

TEST_F(BridgeOverJniTest, AThrowingOrMissingHostMethodIsLoggedWithTheJavaMessage) {
  StageToPlatform::OpenDetail();
  EXPECT_TRUE(Logged("SendMessageToAndroid----------methodName: error"));
  EXPECT_TRUE(Logged("java.lang.IllegalStateException: detail page unavailable"));
  StageToPlatform::OpenCheckView();
  EXPECT_TRUE(Logged("OpenCheckView"));
  // Values still come back after a failure.
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 42);
}

}  // namespace
