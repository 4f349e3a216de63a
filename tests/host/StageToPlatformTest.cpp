// The calls into the host: what each operation sends, the requests that wait for an
// answer (refused while one is pending), the guard and the off-host fallbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/models/ENotice.h"

using Engine::HostArgs;
using Engine::HostResultType;
using Engine::HostValue;
using Tessera::ENotice;
using Tessera::ToInt;

namespace {

// Runs the StageToPlatform operations against a fake host that records each call, then compares
// method names, arguments, result types and log lines. Operations that expect an answer register a
// callback with the receiver before calling the host, and HostReplies plays the answer back
// through that receiver. What is pending therefore lives in the receiver's keys, while draw ids,
// cached texts and the host object belong to StageToPlatform. The fixture resets StageToPlatform
// around each test, so ids start at 0 and caches start empty.
const std::string NOT_FOUND =
    "E: SendMessageToAndroid----------methodName: errorclass not found: "
    "com.block.vornix.quillet.stageevent.StageEventHandler";

// Adds only a suite name; the table-driven suites below derive from it to get the same host and
// receiver.
class StageToPlatformTest : public BridgeFixture {};

// Refusal comes before the host is called, but the log line is written for each attempt, hence two
// lines against one call. The second callback is never stored, so the payload "1" reaches the
// first alone.
TEST_F(StageToPlatformTest, SecondVideoBeforeTheAnswerIsRefusedAndTheAnswerGoesToTheFirst) {
  std::vector<std::string> first, second;
  EXPECT_TRUE(StageToPlatform::WatchVideo([&](const std::string& p) { first.push_back(p); }));
  EXPECT_FALSE(StageToPlatform::WatchVideo([&](const std::string& p) { second.push_back(p); }));

  EXPECT_EQ(host->CountOf("WatchVideoBridge"), 1);
  EXPECT_EQ(host->Last("WatchVideoBridge").args, HostArgs{});
  EXPECT_EQ(CountLogged("I: 观看激励视频"), 2);
  Step();
  // Shown as written: not a key of the message table.
  EXPECT_EQ(ToastShown(), "wait_moment");

  HostReplies("103:1");
  EXPECT_EQ(first, std::vector<std::string>{"1"});
  EXPECT_TRUE(second.empty());
  // The answer freed the key.
  EXPECT_TRUE(StageToPlatform::WatchVideo({}));
  EXPECT_EQ(host->CountOf("WatchVideoBridge"), 2);
}

// The refusal shows in the call count staying at 1 and in the toast. Number 13 never reaches the
// host; after the reply under 107 has freed the key, 14 does.
TEST_F(StageToPlatformTest, InterstitialWhileOneIsPendingShowsWaitAMomentAndSendsNothing) {
  StageToPlatform::PlayFullAd(12, "settlement", {});
  EXPECT_EQ(host->Last("PlayAdsBridge").args, (HostArgs{12, std::string("settlement")}));
  EXPECT_EQ(host->Last("PlayAdsBridge").type, HostResultType::Void);
  EXPECT_TRUE(Logged("I: InvokeAndroid: PlayAdsBridge"));

  StageToPlatform::PlayFullAd(13, "settings", {});
  Step();
  EXPECT_EQ(host->CountOf("PlayAdsBridge"), 1);
  EXPECT_EQ(ToastShown(), "wait a moment!");
  EXPECT_EQ(CountLogged("I: 播放插屏广告！"), 2);

  // Any text under 107 frees the next interstitial; the empty callback is not called.
  HostReplies("107:closed");
  StageToPlatform::PlayFullAd(14, "settings", {});
  EXPECT_EQ(host->CountOf("PlayAdsBridge"), 2);
  EXPECT_EQ(host->Last("PlayAdsBridge").args, (HostArgs{14, std::string("settings")}));
}

// The registration is made before the call and is not undone when the call fails, so WatchVideo
// still returns true and key 103 stays taken.
TEST_F(StageToPlatformTest, AFailedVideoCallKeepsItsKeyUntilAnAnswerArrives) {
  host->Fails("WatchVideoBridge", "no fill");
  int answered = 0;
  // The request was sent as far as the game can tell: the guard swallowed the failure.
  EXPECT_TRUE(StageToPlatform::WatchVideo([&](const std::string&) { ++answered; }));
  // The guard joins its fixed text and the failure message without a separator, so the
  // run-together "errorno fill" is the exact line.
  EXPECT_EQ(CountLogged("E: SendMessageToAndroid----------methodName: errorno fill"), 1);
  EXPECT_TRUE(Receiver().HasListener(ToInt(ENotice::WatchVideo)));

  host->Heals("WatchVideoBridge");
  EXPECT_FALSE(StageToPlatform::WatchVideo({}));
  EXPECT_FALSE(StageToPlatform::WatchVideo({}));
  // This one call is the failed attempt, which the fake counts too; after Heals both later
  // requests stop at the taken key.
  EXPECT_EQ(host->CountOf("WatchVideoBridge"), 1);

  HostReplies("103:0");
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(StageToPlatform::WatchVideo({}));
  EXPECT_EQ(host->CountOf("WatchVideoBridge"), 2);
}

// User info and the rate ask the host even while a request waits; the waiting
// callback keeps its place and gets the answer.
struct AskAgainCase {
  // Becomes part of the test name, so it must be unique within the table and hold only letters,
  // digits or underscores.
  const char* name;
  std::function<void(StageToPlatform::Callback)> ask;
  ENotice key;
  const char* method;
};

class AskAgain : public StageToPlatformTest, public ::testing::WithParamInterface<AskAgainCase> {};

// Both calls reach the host, but the key accepts only the first callback and the second is
// dropped. With key 104 the replies read "104:7.25" and "104:8"; the first reply empties the key,
// so the other finds no callback.
TEST_P(AskAgain, AsksTheHostEachTimeAndTheFirstCallbackGetsTheAnswer) {
  const AskAgainCase& c = GetParam();
  std::vector<std::string> got;
  c.ask([&](const std::string& p) { got.push_back("first:" + p); });
  c.ask([&](const std::string& p) { got.push_back("second:" + p); });
  EXPECT_EQ(host->CountOf(c.method), 2);

  const std::string key = std::to_string(ToInt(c.key));
  HostReplies(key + ":7.25");
  HostReplies(key + ":8");  // nothing waits any more
  EXPECT_EQ(got, std::vector<std::string>{"first:7.25"});
}

INSTANTIATE_TEST_SUITE_P(Table, AskAgain,
                         ::testing::Values(AskAgainCase{"UserInfo", &StageToPlatform::GetUserInfo, ENotice::UserInfo,
                                                        "GetUserInfo"},
                                           AskAgainCase{"Rate", &StageToPlatform::GetMidValueRate,
                                                        ENotice::CurrencyRate, "GetMidValue"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StageToPlatformTest, UserInfoLogsItsRequest) {
  StageToPlatform::GetUserInfo({});
  EXPECT_EQ(CountLogged("I: 请求用户信息 104"), 1);
}

// Draws: each request gets the next id; the waiting wrapper takes only its own id.
struct DrawReplyCase {
  const char* name;
  std::string reply;
  bool deliveredToFirst;
  // Set for a reply whose id cannot be read as an integer; a readable id of another request is
  // passed over without an error.
  bool errorLogged;
};

class DrawReplies : public StageToPlatformTest, public ::testing::WithParamInterface<DrawReplyCase> {};

// Events 2 and 3 go out with ids 0 and 1, though only the first wrapper gets key 105. A reply uses
// that wrapper up whether it matches or not, so one with id 1 reaches neither callback. The
// counter moves on regardless, giving the third request id 2.
TEST_P(DrawReplies, GoToTheEarliestWaitingRequestOnlyWhenTheIdMatches) {
  const DrawReplyCase& c = GetParam();
  std::vector<std::string> first, second;
  StageToPlatform::LaunchEvent(2, [&](const std::string& p) { first.push_back(p); });
  StageToPlatform::LaunchEvent(3, [&](const std::string& p) { second.push_back(p); });
  ASSERT_EQ(host->CountOf("LaunchEvent"), 2);
  EXPECT_EQ(host->Calls()[0].args, (HostArgs{2, 0}));
  EXPECT_EQ(host->Calls()[1].args, (HostArgs{3, 1}));

  HostReplies("105:" + c.reply);
  EXPECT_EQ(first, c.deliveredToFirst ? std::vector<std::string>{c.reply} : std::vector<std::string>{});
  // The second request's wrapper was never stored: its answer has nobody to go to.
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(Logged("[StageToPlatform] LaunchEvent | reply "), c.errorLogged) << c.reply;
  // Whatever the reply, the key is free and the next request has the next id.
  EXPECT_FALSE(Receiver().HasListener(ToInt(ENotice::UserReward)));
  StageToPlatform::LaunchEvent(1, {});
  EXPECT_EQ(host->Last("LaunchEvent").args, (HostArgs{1, 2}));
}

// HugeId is 2^32, which would become 0 if cut to 32 bits; 0.5 would truncate to 0, and the text
// "0" would convert to it. Each would then pass for the first request's id, so they must be
// errors. OwnId delivers the whole JSON text, not just its content field.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawReplies,
    ::testing::Values(DrawReplyCase{"OwnId", R"({"id":0,"errorCode":0,"content":"12"})", true, false},
                      DrawReplyCase{"LaterId", R"({"id":1,"content":"12"})", false, false},
                      DrawReplyCase{"NotJson", "oops", false, true},
                      DrawReplyCase{"NoId", R"({"content":"12"})", false, true},
                      DrawReplyCase{"TextId", R"({"id":"0"})", false, true},
                      DrawReplyCase{"FractionId", R"({"id":0.5})", false, true},
                      DrawReplyCase{"HugeId", R"({"id":4294967296})", false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What each operation asks of the host, in the host's own names and argument order,
// and that its value comes back unchanged.
struct CallCase {
  const char* name;
  // Makes the call and yields its result as a HostValue, so that one test body can compare every
  // row.
  std::function<HostValue()> run;
  const char* method;
  HostArgs args;
  // Left as {} for a call without a result, which gives monostate, the first alternative; the
  // index of the value also tells which result type the call must request.
  HostValue answer;
};

HostValue None(std::function<void()> f) {
  f();
  return std::monostate{};
}

// The method is the host's name and can differ from the operation's: GetLotteryData asks for
// GetBoxDataBridge. A new row must make exactly one host call, as the test compares the whole list
// of recorded methods.
const CallCase CALLS[] = {
    {"ShowBanner", [] { return None([] { StageToPlatform::ShowBanner(true); }); }, "SetBannerActiveBridge",
     {true}, {}},
    {"Upload103",
     [] {
       // Five different texts, so two arguments passed in the wrong order would show.
       return None([] { StageToPlatform::Upload103("op", "obj", "entrance", "tab", "remark"); });
     },
     "Upload103Bridge",
     {std::string("op"), std::string("obj"), std::string("entrance"), std::string("tab"), std::string("remark")},
     {}},
    {"UploadAfEvent", [] { return None([] { StageToPlatform::UploadAfEvent("level_5"); }); }, "UploadAfEvent",
     {std::string("level_5")}, {}},
    {"OpenDetail", [] { return None(&StageToPlatform::OpenDetail); }, "OpenDetail", {}, {}},
    {"OpenCheckView", [] { return None(&StageToPlatform::OpenCheckView); }, "OpenCheckView", {}, {}},
    {"OpenScrollScene", [] { return None([] { StageToPlatform::OpenScrollScene(1); }); }, "OpenScrollScene",
     {1}, {}},
    {"OpenPointView", [] { return None(&StageToPlatform::OpenPointView); }, "OpenPointView", {}, {}},
    {"ShowInfoWidget", [] { return None(&StageToPlatform::ShowInfoWidget); }, "ShowInfoWidgetBridge", {}, {}},
    {"EnterGame", [] { return None(&StageToPlatform::EnterGame); }, "EnterGameBridge", {}, {}},
    {"AcceptPrivacy", [] { return None(&StageToPlatform::AcceptPrivacy); }, "AcceptPrivacyBridge", {}, {}},
    {"DeletePrivacy", [] { return None(&StageToPlatform::DeletePrivacy); }, "DeletePrivacyBridge", {}, {}},
    {"QuitGame", [] { return None(&StageToPlatform::QuitGame); }, "QuitGameBridge", {}, {}},
    {"Share", [] { return None([] { StageToPlatform::Share("shot.png"); }); }, "ShareBridge",
     {std::string("shot.png")}, {}},
    {"Demo1", [] { return None([] { StageToPlatform::Demo1(-4); }); }, "Demo1Bridge", {-4}, {}},
    {"GetVersionCode", [] { return HostValue(StageToPlatform::GetVersionCode()); }, "GetVersionCodeBridge", {},
     std::int32_t{31}},
    {"GetVersionName", [] { return HostValue(StageToPlatform::GetVersionName()); }, "GetVersionNameBridge", {},
     std::string("1.3.0")},
    {"GetVersionData", [] { return HostValue(StageToPlatform::GetVersionData()); }, "GetVersionUpdateBridge",
     {}, std::string(R"({"version_num":"32"})")},
    {"GetBonusData", [] { return HostValue(StageToPlatform::GetBonusData()); }, "GetShowBonusBridge", {},
     std::string(R"({"cash_open":1})")},
    {"GetLotteryData", [] { return HostValue(StageToPlatform::GetLotteryData()); }, "GetBoxDataBridge", {},
     std::string(R"({"switch":"1"})")},
    {"GetTreasureData", [] { return HostValue(StageToPlatform::GetTreasureData()); }, "GetChestDataBridge", {},
     std::string(R"({"switch_norm":"1"})")},
    {"GetInviteData", [] { return HostValue(StageToPlatform::GetInviteData()); }, "GetInviteCodeBridge", {},
     std::string(R"({"switch":"0"})")},
    {"GetLotteryCfgData", [] { return HostValue(StageToPlatform::GetLotteryCfgData()); }, "GetEventDataBridge",
     {}, std::string("[]")},
    {"IsVideoHasLoad", [] { return HostValue(StageToPlatform::IsVideoHasLoad()); }, "IsVideoHasLoadBridge", {},
     true},
    {"LuckyDogIsReady", [] { return HostValue(StageToPlatform::LuckyDogIsReady()); }, "LuckyDogIsReady", {},
     true},
    {"SlotIsReady", [] { return HostValue(StageToPlatform::SlotIsReady(2)); }, "SlotIsReady", {2}, true},
};

class HostCalls : public StageToPlatformTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(HostCalls, NameTheHostMethodWithItsArgumentsAndReturnItsAnswer) {
  const CallCase& c = GetParam();
  const bool hasAnswer = !std::holds_alternative<std::monostate>(c.answer);
  if (hasAnswer) host->Returns(c.method, c.answer);
  EXPECT_EQ(c.run(), c.answer);
  ASSERT_EQ(host->Methods(), std::vector<std::string>{c.method});
  EXPECT_EQ(host->Calls()[0].args, c.args);
  // Relies on HostResultType listing its members in the order of the HostValue alternatives, with
  // Void matching monostate at index 0; reorder one and the other must follow.
  EXPECT_EQ(host->Calls()[0].type, static_cast<HostResultType>(c.answer.index()));
  // Only calls without a result announce themselves.
  EXPECT_EQ(Logged(std::string("I: InvokeAndroid: ") + c.method), !hasAnswer);
  EXPECT_FALSE(Logged("E: "));
}

INSTANTIATE_TEST_SUITE_P(Table, HostCalls, ::testing::ValuesIn(CALLS),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Booleans are logged as True and False with a capital. The answer changes between the two
// SlotIsReady calls, which shows that the host is asked each time and no earlier value is kept.
TEST_F(StageToPlatformTest, OperationsWithTheirOwnLogLines) {
  StageToPlatform::ShowBanner(false);
  StageToPlatform::ShowBanner(true);
  StageToPlatform::OpenScrollScene(1);
  host->Returns("SlotIsReady", true);
  StageToPlatform::SlotIsReady(1);
  host->Returns("SlotIsReady", false);
  StageToPlatform::SlotIsReady(1);
  for (const char* line : {"I: Banner : False", "I: Banner : True", "I: 打开老虎机", "I: 老虎机是否准备好: True",
                           "I: 老虎机是否准备好: False"}) {
    EXPECT_EQ(CountLogged(line), 1) << line;
  }
}

// The host is installed here, so an empty call list means these operations never tried it, rather
// than that they failed on the way.
TEST_F(StageToPlatformTest, OperationsThatDoNothingAskNothing) {
  StageToPlatform::Upload59("home");
  StageToPlatform::OpenComment();
  EXPECT_FALSE(StageToPlatform::IsIphoneXMachine());
  EXPECT_TRUE(host->Calls().empty());
}

// With the host class gone, each call logs one guard line, and those with a result give back zero,
// an empty string or false.
TEST_F(StageToPlatformTest, OffTheHostEveryOperationFallsBackAndLogsTheGuardLine) {
  FakeHost::Uninstall();
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 0);
  for (auto get : {&StageToPlatform::GetVersionData, &StageToPlatform::GetBonusData,
                   &StageToPlatform::GetLotteryData, &StageToPlatform::GetTreasureData,
                   &StageToPlatform::GetInviteData, &StageToPlatform::GetLotteryCfgData,
                   &StageToPlatform::GetVersionName, &StageToPlatform::GetDevicesInfo,
                   &StageToPlatform::GetLevelAbData}) {
    EXPECT_EQ(get(), "");
  }
  EXPECT_FALSE(StageToPlatform::IsVideoHasLoad());
  EXPECT_FALSE(StageToPlatform::LuckyDogIsReady());
  EXPECT_FALSE(StageToPlatform::SlotIsReady(1));
  StageToPlatform::ShowBanner(true);
  StageToPlatform::OpenDetail();
  // One version code, nine texts, three booleans and two calls without a result make 15; adding or
  // removing a call above changes this number.
  EXPECT_EQ(CountLogged(NOT_FOUND), 15);

  // A request keeps its registration when its call fails.
  EXPECT_TRUE(StageToPlatform::WatchVideo({}));
  EXPECT_TRUE(Receiver().HasListener(ToInt(ENotice::WatchVideo)));
  EXPECT_EQ(CountLogged(NOT_FOUND), 16);
}

// The first request for the instance is refused, so the call falls back to 0 without reaching a
// method. The second call asks again and succeeds, and the third reuses that object: two instance
// requests for three calls.
TEST_F(StageToPlatformTest, TheHostObjectIsAskedAgainAfterAFailureAndThenKept) {
  host->RefuseInstance(1);
  host->Returns("GetVersionCodeBridge", std::int32_t{31});
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 0);
  EXPECT_TRUE(Logged("E: SendMessageToAndroid----------methodName: errorgetInstance failed"));
  EXPECT_TRUE(host->Calls().empty());

  EXPECT_EQ(StageToPlatform::GetVersionCode(), 31);
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 31);
  EXPECT_EQ(host->InstanceRequests(), 2);
}

// No conversion is attempted: the text "31" does not become a number, the number 1 does not become
// text, and "true" does not become a boolean. Each gives the fallback of the declared type, and
// for the first the guard line names both types.
TEST_F(StageToPlatformTest, AnswerOfTheWrongTypeGivesTheFallback) {
  host->Returns("GetVersionCodeBridge", std::string("31"));
  host->Returns("GetBoxDataBridge", std::int32_t{1});
  host->Returns("IsVideoHasLoadBridge", std::string("true"));
  EXPECT_EQ(StageToPlatform::GetVersionCode(), 0);
  EXPECT_EQ(StageToPlatform::GetLotteryData(), "");
  EXPECT_FALSE(StageToPlatform::IsVideoHasLoad());
  EXPECT_EQ(CountLogged("E: SendMessageToAndroid----------methodName: errorhost returned String, expected int"), 1);
}

TEST_F(StageToPlatformTest, DeviceAndLevelTextsAreAskedOnlyWhileTheirCacheIsEmpty) {
  // An empty answer leaves the cache empty: the next call asks again.
  EXPECT_EQ(StageToPlatform::GetDevicesInfo(), "");
  host->Returns("GetDevicesInfoBridge", std::string("pixel-7"));
  host->Returns("GetLevelAbDataBridge", std::string("B"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(StageToPlatform::GetDevicesInfo(), "pixel-7");
    EXPECT_EQ(StageToPlatform::GetLevelAbData(), "B");
  }
  // One call that came back empty plus the first of the three in the loop; the other two use the
  // cache. The level text had its answer from the start, so it is asked once.
  EXPECT_EQ(host->CountOf("GetDevicesInfoBridge"), 2);
  EXPECT_EQ(host->CountOf("GetLevelAbDataBridge"), 1);
  // Other data texts are asked every time.
  StageToPlatform::GetLotteryData();
  StageToPlatform::GetLotteryData();
  EXPECT_EQ(host->CountOf("GetBoxDataBridge"), 2);
}

// Without the receiver an answer would have nowhere to go, so all four requests stop before the
// host call. DestroyImmediate removes the object without waiting for a frame, which the assertion
// below confirms.
TEST_F(StageToPlatformTest, WithoutAReceiverRequestsAreNotSent) {
  Engine::SceneObject::DestroyImmediate(Find("NativeBridge"));
  ASSERT_EQ(PlatformToStage::Instance(), nullptr);
  EXPECT_FALSE(StageToPlatform::WatchVideo({}));
  StageToPlatform::PlayFullAd(1, "x", {});
  StageToPlatform::GetUserInfo({});
  StageToPlatform::LaunchEvent(1, {});
  EXPECT_TRUE(host->Calls().empty());
  EXPECT_TRUE(Logged("E: [StageToPlatform] WatchVideo | no receiver of host replies in the scene"));
}

}  // namespace
