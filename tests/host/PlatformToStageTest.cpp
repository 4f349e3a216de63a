// The receiver of host messages: routing of replies by key through the real message
// queue and frame loop, the end-of-frame variant, and the host's logging switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/gui/Text.h"
#include "host/FPSShow.h"
#include "host/LogConsole.h"

namespace {

// Posts text messages to the receiver and checks what comes out: the payloads that callbacks got,
// the lines logged, and whether a key is still registered. Messages posted through FakeHost are
// delivered by the next Step, so checks follow a frame; the console and frame-rate tests call
// StageLog on the receiver directly. A callback serves one reply and then gives up its key, and
// the routing tests build on that.
class PlatformToStageTest : public BridgeFixture {
 protected:
  // A callback under key 104 that records its payloads.
  void Listen104() {
    ASSERT_TRUE(Receiver().AddListener(104, [this](const std::string& p) { payloads.push_back(p); }));
  }
  std::vector<std::string> payloads;
};

// The two flags are separate: a well-formed reply to a key nobody listens on is neither delivered
// nor rejected, as with "106:6.5".
struct ReplyCase {
  const char* name;
  std::string message;
  bool delivered;
  std::string payload;  // when delivered
  bool rejected;        // logged as an error and dropped
};

class Replies : public PlatformToStageTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, AreSplitAtTheFirstColonAndRoutedByTheirKey) {
  const ReplyCase& c = GetParam();
  Listen104();
  HostReplies(c.message);

  EXPECT_EQ(CountLogged("I: 设备回调：" + c.message), 1);
  // An empty payload still counts as a delivery: "104:" gives a list holding one empty string, not
  // an empty list.
  EXPECT_EQ(payloads, c.delivered ? std::vector<std::string>{c.payload} : std::vector<std::string>{});
  EXPECT_EQ(Logged("[PlatformToStage] Response | "), c.rejected);
  // Only a delivered reply takes the callback out of the map.
  EXPECT_EQ(Receiver().HasListener(104), !c.delivered);
}

// Keys are compared as integers: "0104" reaches 104, but a blank, a fraction or a missing number
// is refused. 4294967400 is 2^32 + 104, so a key cut down to 32 bits would wrongly reach the
// listener.
INSTANTIATE_TEST_SUITE_P(
    Table, Replies,
    ::testing::Values(ReplyCase{"KeyAndColonAlone", "104:", true, "", false},
                      ReplyCase{"PayloadWithColons", R"(104:{"url":"https://x:8080/a","t":"1:2"})", true,
                                R"({"url":"https://x:8080/a","t":"1:2"})", false},
                      ReplyCase{"LeadingZero", "0104:ok", true, "ok", false},
                      ReplyCase{"OtherKey", "106:6.5", false, "", false},
                      ReplyCase{"NoColon", "104", false, "", true},
                      ReplyCase{"Empty", "", false, "", true},
                      ReplyCase{"KeyNotAnInteger", "abc:1", false, "", true},
                      ReplyCase{"KeyWithBlank", " 104:1", false, "", true},
                      ReplyCase{"KeyWithFraction", "104.0:1", false, "", true},
                      ReplyCase{"EmptyKey", ":104", false, "", true},
                      ReplyCase{"KeyOutOfRange", "4294967400:1", false, "", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The first reply removes the callback, so the second finds nobody under key 104 and is dropped
// without an error line.
TEST_F(PlatformToStageTest, ASecondReplyUnderAnAnsweredKeyIsIgnored) {
  Listen104();
  HostReplies("104:first");
  HostReplies("104:second");
  EXPECT_EQ(payloads, std::vector<std::string>{"first"});
  EXPECT_FALSE(Logged("E: "));
}

// Works only if the receiver takes the callback out of its map before calling it; otherwise the
// inner AddListener would find 103 taken and return false. "103:1" stores the inner callback,
// which then gets "103:0".
TEST_F(PlatformToStageTest, ACallbackMayRegisterTheNextRequestUnderItsOwnKey) {
  PlatformToStage& r = Receiver();
  std::vector<std::string> got;
  ASSERT_TRUE(r.AddListener(103, [&](const std::string& p) {
    got.push_back("a:" + p);
    EXPECT_TRUE(r.AddListener(103, [&](const std::string& q) { got.push_back("b:" + q); }));
  }));
  HostReplies("103:1");
  HostReplies("103:0");
  EXPECT_EQ(got, (std::vector<std::string>{"a:1", "b:0"}));
}

// An empty callback still occupies its key and refuses a second one. The reply frees the key, with
// no error from trying to call an empty function.
TEST_F(PlatformToStageTest, AnEmptyCallbackHoldsItsKeyUntilAnswered) {
  PlatformToStage& r = Receiver();
  EXPECT_TRUE(r.AddListener(107, {}));
  EXPECT_FALSE(r.AddListener(107, [](const std::string&) { FAIL() << "the first registration stays"; }));
  HostReplies("107:done");
  EXPECT_FALSE(r.HasListener(107));
  EXPECT_FALSE(Logged("E: "));
}

// The exception must stop inside the receiver: Step returns normally and the log carries the
// what() text.
TEST_F(PlatformToStageTest, AFailingCallbackIsLoggedAndItsKeyIsFree) {
  ASSERT_TRUE(Receiver().AddListener(105, [](const std::string&) { throw std::runtime_error("bad reply"); }));
  HostReplies("105:x");
  EXPECT_TRUE(Logged("E: [PlatformToStage] Response | the callback of key 105 failed: bad reply"));
  EXPECT_FALSE(Receiver().HasListener(105));
}

// Samples the answered flag in the middle of two successive frames. In the first the hook sees
// false, and the deferred callback sets the flag afterwards. In the second the direct callback
// runs first, so the hook sees true.
TEST_F(PlatformToStageTest, DirectAndDeferredRepliesRunBeforeAndAfterTheFrameUpdates) {
  // A post-update hook sees what has been answered by the middle of the frame.
  bool answered = false;
  std::vector<bool> seenMidFrame;
  const int hook = Engine::App::AddHook(Engine::FramePhase::PostUpdate, [&] { seenMidFrame.push_back(answered); });
  ASSERT_TRUE(Receiver().AddListener(104, [&](const std::string&) { answered = true; }));
  FakeHost::Post("ResponseAsync", "104:late");
  Step();
  EXPECT_TRUE(answered);
  ASSERT_TRUE(Receiver().AddListener(106, [&](const std::string&) { answered = true; }));
  // Without this reset the second sample would be true from the deferred reply and prove nothing
  // about the direct one.
  answered = false;
  FakeHost::Post("Response", "106:now");
  Step();
  Engine::App::RemoveHook(hook);
  EXPECT_TRUE(answered);
  // Deferred: not yet in the middle of its frame. Direct: already before the updates.
  EXPECT_EQ(seenMidFrame.back(), true);
  EXPECT_EQ(seenMidFrame[seenMidFrame.size() - 2], false);
  EXPECT_EQ(CountLogged("I: 设备回调：104:late"), 1);
}

// All three wait for the same frame: the two malformed replies give one rejection each and neither
// uses up the listener, so the third still arrives.
TEST_F(PlatformToStageTest, DeferredRepliesAreCheckedLikeDirectOnes) {
  Listen104();
  FakeHost::Post("ResponseAsync", "104");
  FakeHost::Post("ResponseAsync", "x:1");
  FakeHost::Post("ResponseAsync", "104:a:b");
  Step();
  EXPECT_EQ(payloads, std::vector<std::string>{"a:b"});
  EXPECT_EQ(CountLogged("E: "), 0) << "errors carry a file prefix";
  int rejected = 0;
  for (const auto& l : LogLines()) rejected += l.find("[PlatformToStage] Response | ") != std::string::npos;
  EXPECT_EQ(rejected, 2);
}

TEST_F(PlatformToStageTest, StageLogSwitchesLoggingAndAddsTheOverlaysOnce) {
  Engine::SceneObject* bridge = Find("NativeBridge");
  auto overlays = [&] {
    std::vector<FPSShow*> fps;
    std::vector<LogConsole*> consoles;
    bridge->GetComponents(fps);
    bridge->GetComponents(consoles);
    return std::make_pair(fps.size(), consoles.size());
  };

  FakeHost::Post("StageLog", "0");
  Step();
  EXPECT_FALSE(Engine::Log::IsEnabled());
  EXPECT_EQ(overlays(), std::make_pair(std::size_t{0}, std::size_t{0}));

  FakeHost::Post("StageLog", "1");
  Step();
  EXPECT_TRUE(Engine::Log::IsEnabled());
  EXPECT_EQ(overlays(), std::make_pair(std::size_t{1}, std::size_t{1}));

  FakeHost::Post("StageLog", "1");
  FakeHost::Post("StageLog", "5");
  Step();
  EXPECT_EQ(overlays(), std::make_pair(std::size_t{1}, std::size_t{1}));
  EXPECT_EQ(bridge->ChildCount(), 2) << "one canvas for each overlay";

  // Not an integer: an error, and logging stays as it was.
  FakeHost::Post("StageLog", "on");
  Step();
  EXPECT_TRUE(Engine::Log::IsEnabled());
  EXPECT_TRUE(Logged("[PlatformToStage] StageLog | not an integer"));
  // The -1 turns logging off; the unreadable text behind it must not turn it on again.
  FakeHost::Post("StageLog", "-1");
  FakeHost::Post("StageLog", "yes");
  Step();
  EXPECT_FALSE(Engine::Log::IsEnabled());
}

TEST_F(PlatformToStageTest, TheConsoleShowsTheLastLinesCutAtACharacter) {
  Receiver().StageLog("1");
  auto* console = Find("NativeBridge")->GetComponent<LogConsole>();
  ASSERT_NE(console, nullptr);
  for (int i = 0; i < 20; ++i) Engine::Log::Info("line " + std::to_string(i));
  // Two-byte letters, so the cut falls inside one unless it backs off.
  Engine::Log::Warning(std::string(LogConsole::MAX_LINE_BYTES + 7, 'x').replace(1, 400, std::string(200, '\xC3')));
  // The single leading byte puts each two-byte letter at an odd offset, so a cut at an even length
  // splits one: four bytes are x, one whole letter and half of the next.
  std::string longLine = "x";
  while (longLine.size() < LogConsole::MAX_LINE_BYTES + 10) longLine += "\xC3\xA9";  // é
  Engine::Log::Error(longLine + "\nsecond line");
  Step();

  const std::string& shown = console->Shown();
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = shown.find('\n', start);
    lines.push_back(shown.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), LogConsole::MAX_LINES);
  EXPECT_EQ(lines.front(), "[I] line 10");
  const std::string& last = lines.back();
  EXPECT_EQ(last.rfind("[E] x\xC3\xA9", 0), 0u);
  EXPECT_LE(last.size(), LogConsole::MAX_LINE_BYTES + 4);
  // Takes off "[E] " and the x, 5 bytes in all; the rest is two-byte letters, so an odd rest would
  // mean half a letter.
  EXPECT_EQ((last.size() - 5) % 2, 0u) << "ends on a whole letter";
  EXPECT_EQ(last.find("second line"), std::string::npos);
}

// 40 frames at 1/30 s and 80 at 1/60 s each last about 1.33 s, long enough for a full half-second
// window at the new rate after a mixed one.
TEST_F(PlatformToStageTest, TheFrameRateLabelMeasuresHalfSecondsOfRealTime) {
  Receiver().StageLog("1");
  auto* fps = Find("NativeBridge")->GetComponent<FPSShow>();
  ASSERT_NE(fps, nullptr);
  ASSERT_NE(fps->Label(), nullptr);
  EXPECT_EQ(fps->Label()->GetText(), " FPS:0.00");
  EXPECT_EQ(fps->Label()->FontSize(), 40.f);
  Frames(40, 1.0 / 30.0);
  EXPECT_NEAR(fps->f_Fps, 30.f, 0.5f);
  EXPECT_EQ(fps->Label()->GetText().rfind(" FPS:", 0), 0u);
  EXPECT_NE(fps->Label()->GetText(), " FPS:0.00");
  // The first half second after the change mixes both rates; the next one is pure 60.
  Frames(80, 1.0 / 60.0);
  EXPECT_NEAR(fps->f_Fps, 60.f, 0.5f);
}

TEST_F(PlatformToStageTest, QuitTheGameQuitsAndShowPrivateDialogIsAccepted) {
  FakeHost::Post("ShowPrivateDialog", "anything");
  Step();
  EXPECT_FALSE(Logged("has no receiver"));
  EXPECT_FALSE(Engine::App::QuitRequested());
  FakeHost::Post("QuitTheGame", "");
  Step();
  EXPECT_TRUE(Engine::App::QuitRequested());
}

// Reads the flag rather than loading a scene. The receiver holds the pending callbacks, so an
// answer that comes after a scene change still needs this object.
TEST_F(PlatformToStageTest, TheReceiverSurvivesSceneLoads) {
  EXPECT_TRUE(Find("NativeBridge")->SurvivesLoad());
  EXPECT_EQ(Receiver().Owner(), Find("NativeBridge"));
}

}  // namespace
