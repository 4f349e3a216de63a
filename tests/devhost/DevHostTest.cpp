// devhost as the game sees it: calls through the host-object primitive, answers through
// the message queue to the receiver object, the account and analytics in the data folder.
#include <gtest/gtest.h>

#include <chrono>

#include "devhost/Config.h"
#include "devhost/HostFixture.h"
#include "engine/io/Files.h"

using Engine::HostArgs;
using Engine::HostResultType;
using nlohmann::json;

namespace {

// Calls DevHost's methods by name, as the game does, and checks the replies, the data texts, the
// account file and the analytics. Some methods answer later through the frame loop, and their
// replies are collected as a number and a payload, such as 106:1 for GetMidValue; data methods
// return their text from the call itself. The account, its draw counters and the moved clock stay
// in the data folder across Stop and StartHost, while settings belong to one run. SystemMs gives
// the real time in milliseconds, against which the host's timestamps are measured.
std::int64_t SystemMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A missing file gives no lines, which the tests on deferred writes rely on. A last line without a
// newline is still read, since substr then runs to the end of the text. A malformed line makes
// parse throw and so fails the test.
std::vector<json> JsonLines(const std::string& file) {
  std::vector<json> lines;
  const std::string text = Engine::Files::ReadAll(file).value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(json::parse(text.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

using DevHostCalls = HostFixture;

TEST_F(DevHostCalls, RepliesArriveThroughTheQueueAfterTheLatencyNeverInsideTheCall) {
  ASSERT_TRUE(StartHost({{"latency_ms", 250}}));
  Call("GetMidValue");
  EXPECT_TRUE(replies.empty());
  Step(14);  // 233 ms
  EXPECT_TRUE(replies.empty());
  // 16 frames make 267 ms, past the 250 ms of latency. Two are stepped together because the 15th
  // falls exactly on the limit.
  Step(2);
  EXPECT_EQ(replies, std::vector<std::string>{"106:1"});

  // A reply due at once still waits for the frame loop.
  ASSERT_TRUE(DevHost::Host::SetSetting("latency_ms", "0", nullptr));
  Call("GetMidValue");
  EXPECT_EQ(replies.size(), 1u);
  Step();
  EXPECT_EQ(replies.size(), 2u);
}

TEST_F(DevHostCalls, UserInfoCarriesTheAccountAndAServerClockThatQaCanMove) {
  ASSERT_TRUE(StartHost(
      {{"account", {{"currency", "EUR"}, {"cash", "12.5"}, {"point", 40}}}, {"clock_offset_s", 3600}}));
  Call("GetUserInfo");
  json info = JsonReply(104);
  ASSERT_TRUE(info.is_object());
  EXPECT_EQ(info["currency"], "EUR");
  EXPECT_EQ(info["cash"], "12.50");
  EXPECT_EQ(info["point"], 40);
  EXPECT_NEAR(static_cast<double>(info["timestamp"].get<std::int64_t>() - SystemMs()), 3600e3, 5e3);

  DevHost::Host::MoveClock(2 * 86400);
  Call("GetUserInfo");
  info = JsonReply(104);
  // MoveClock adds to the configured offset instead of replacing it: one hour plus two days.
  EXPECT_NEAR(static_cast<double>(info["timestamp"].get<std::int64_t>() - SystemMs()), 3600e3 + 2 * 86400e3,
              5e3);

  // The moved clock belongs to the account on the server: a new run keeps it.
  DevHost::Host::Stop();
  ASSERT_TRUE(StartHost());
  Call("GetUserInfo");
  info = JsonReply(104);
  // The hour came from the first run's settings and is gone; the two days were stored with the
  // account. The currency is stored too, as this start names none.
  EXPECT_NEAR(static_cast<double>(info["timestamp"].get<std::int64_t>() - SystemMs()), 2 * 86400e3, 5e3);
  EXPECT_EQ(info["currency"], "EUR");
}

TEST_F(DevHostCalls, DrawsPayUntilTheirLimitsThenRefuseWith10014) {
  ASSERT_TRUE(StartHost(
      {{"seed", 7},
       {"account", {{"rate", "2"}}},
       {"draws",
        {{"5", {{"reward_type", 0}, {"min", 25}, {"max", 25}, {"limit_in_day", 2}, {"limit_times", 3}}},
         {"6",
          {{"reward_type", 1}, {"min", 10}, {"max", 30}, {"limit_in_day", -1}, {"limit_times", -1}}}}}}));
  struct Draw {
    int group;
    std::int64_t moveClock;
    int errorCode;
    const char* content;  // null: any positive amount
  };
  // The rows share one account, so their order matters. Group 5 pays twice, meets its daily limit,
  // pays a third time a day later and then meets limit_times, which another day does not lift.
  const Draw draws[] = {
      {5, 0, 10000, "0.50"},                              // 25 hundredths at rate 2
      {5, 0, 10000, "0.50"},     {5, 0, 10014, "0"},      // two a day
      {5, 86400, 10000, "0.50"},                          // the next server day
      {5, 0, 10014, "0"},                                 // three in all
      {5, 86400, 10014, "0"},    {6, 0, 10000, nullptr},  // points, no limits
      {99, 0, 10001, "0"},                                // no such group
  };
  // Each request gets its own id, so a reply left over from an earlier row would not match.
  int id = 40;
  for (const Draw& s : draws) {
    SCOPED_TRACE(testing::Message() << "group " << s.group << " request " << id);
    if (s.moveClock) DevHost::Host::MoveClock(s.moveClock);
    Call("LaunchEvent", {s.group, id});
    const json reply = JsonReply(105);
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["id"], id);
    EXPECT_EQ(reply["errorCode"], s.errorCode);
    const std::string content = reply["reward"]["content"].get<std::string>();
    if (s.content) {
      EXPECT_EQ(content, s.content);
    } else {
      EXPECT_GE(std::stoi(content), 10);
      EXPECT_LE(std::stoi(content), 30);
    }
    ++id;
  }
  Call("GetUserInfo");
  json info = JsonReply(104);
  // Three payments of 0.50 make 1.50; the refusals add nothing and group 6 pays points, not cash.
  EXPECT_EQ(info["cash"], "1.50");
  const int points = info["point"].get<int>();
  EXPECT_GE(points, 10);

  // The account and its counters survive a restart: the group stays used up.
  DevHost::Host::Stop();
  ASSERT_TRUE(StartHost());
  Call("GetUserInfo");
  info = JsonReply(104);
  EXPECT_EQ(info["cash"], "1.50");
  EXPECT_EQ(info["point"], points);
  // The restart named no draw rules, so group 5 gets the same one again. No payment fell on the
  // current server day, so the refusal below comes from the stored total of three, not from the
  // daily limit.
  ASSERT_TRUE(DevHost::Host::SetSetting(
      "draws.5", R"({"reward_type":0,"min":25,"max":25,"limit_in_day":2,"limit_times":3})", nullptr));
  Call("LaunchEvent", {5, 99});
  EXPECT_EQ(JsonReply(105)["errorCode"], 10014);
}

// The game's host writes the account and the record of draws at every change; the economy
// simulator defers both to a flush or the stop, and then nothing is missing.
TEST_F(DevHostCalls, DeferredWritesWaitForAFlushOrTheStopAndLoseNothing) {
  struct Case {
    const char* name;
    bool deferred;
    bool flushByStop;
  };
  // The first case flushes as well: FlushWrites has to succeed even when everything is already on
  // disk.
  const Case cases[] = {{"at once", false, false}, {"deferred, flushed", true, false}, {"deferred, stopped", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a clean folder the counters would carry over from case to case: total would reach 2
    // and clock_moved_s 7200.
    Engine::Files::Remove(data.File("devhost-account.json"));
    Engine::Files::Remove(data.File("draws.jsonl"));
    ASSERT_TRUE(StartHost(
        {{"seed", 3},
         {"draws",
          {{"6", {{"reward_type", 1}, {"min", 10}, {"max", 30}, {"limit_in_day", -1}, {"limit_times", -1}}}}}}));
    // This has to come before the first draw, or that draw would already be written.
    DevHost::Host::SetDeferredWrites(c.deferred);
    Call("LaunchEvent", {6, 1});
    ASSERT_EQ(JsonReply(105)["errorCode"], 10000);
    DevHost::Host::MoveClock(3600);
    Call("GetUserInfo");
    // The amount is drawn between 10 and 30, so the host's own answer becomes the measure for both
    // files.
    const int points = JsonReply(104)["point"].get<int>();
    EXPECT_GE(points, 10);

    // Reads the file afresh at each use. A file not yet written counts as an empty object, so the
    // point looked up below comes out as -1.
    const auto Stored = [&] {
      return json::parse(Engine::Files::ReadAll(data.File("devhost-account.json")).value_or("{}"));
    };
    // The host already answers with the new points while a deferred account file does not have
    // them yet.
    EXPECT_EQ(Stored().value("point", -1), c.deferred ? -1 : points);
    EXPECT_EQ(JsonLines(data.File("draws.jsonl")).size(), c.deferred ? 0u : 1u);
    if (c.flushByStop) {
      DevHost::Host::Stop();
    } else {
      EXPECT_TRUE(DevHost::Host::FlushWrites());
    }
    const json stored = Stored();
    EXPECT_EQ(stored.value("point", -1), points);
    EXPECT_EQ(stored.value("clock_moved_s", -1), 3600);
    EXPECT_EQ(stored["groups"]["6"].value("total", -1), 1);
    const auto draws = JsonLines(data.File("draws.jsonl"));
    // One draw gives one record, whether it was written at once or held back.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["content"], std::to_string(points));
    // After the stopped case this is a second Stop in a row, which the host has to accept.
    DevHost::Host::Stop();
  }
}

TEST_F(DevHostCalls, AGroupWithoutADrawRulePaysItsLotteryRow) {
  // The row's cash is in hundredths: 120 is paid as 1.20. With limitinday at 1 the second request
  // is refused, just as under a draw rule.
  ASSERT_TRUE(StartHost({{"lottery_rows", json::parse(R"([{"group": 8, "cash": 120, "limitinday": 1,
      "limittimes": -1, "rewardtype": 0, "lotterytype": 0}])")}}));
  Call("LaunchEvent", {8, 0});
  json reply = JsonReply(105);
  EXPECT_EQ(reply["errorCode"], 10000);
  EXPECT_EQ(reply["reward"]["content"], "1.20");
  Call("LaunchEvent", {8, 1});
  EXPECT_EQ(JsonReply(105)["errorCode"], 10014);
  // The same rows are what the game reads as its lottery configuration.
  const json rows = json::parse(CallString("GetEventDataBridge"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["group"], 8);
}

TEST_F(DevHostCalls, DataMethodsAnswerTheConfiguredRecordsAtOnce) {
  ASSERT_TRUE(StartHost({{"version_code", 37},
                         {"box", {{"switch", "0"}, {"open_when", 9}}},
                         {"version", {{"version_num", "38"}}}}));
  EXPECT_EQ(Engine::HostObject::AsInt(Call("GetVersionCodeBridge", {}, HostResultType::Int)), 37);
  const json box = json::parse(CallString("GetBoxDataBridge"));
  // The settings name only two of the three keys; show_interval comes from the built-in document,
  // so a partial record is completed key by key.
  EXPECT_EQ(box, json::parse(R"({"switch": "0", "open_when": 9, "show_interval": 6})"));
  const json version = json::parse(CallString("GetVersionUpdateBridge"));
  EXPECT_EQ(version["version_num"], "38");
  EXPECT_TRUE(version["down_url"].is_string());
  const json chest = json::parse(CallString("GetChestDataBridge"));
  EXPECT_EQ(chest["switch_norm"], "1");
  const json bonus = json::parse(CallString("GetShowBonusBridge"));
  EXPECT_TRUE(bonus["daily_limit"].is_number_integer());
  const json invite = json::parse(CallString("GetInviteCodeBridge"));
  EXPECT_TRUE(invite["invite_code"].is_array());
  // None of the data methods above may also send a reply through the queue.
  EXPECT_TRUE(replies.empty());
}

TEST_F(DevHostCalls, CallsThatDoNotMatchAHostMethodRaise) {
  ASSERT_TRUE(StartHost());
  // A call has to fit in name, argument count, argument types and result type; each row breaks one
  // of these.
  const struct {
    const char* method;
    HostArgs args;
    HostResultType result;
  } bad[] = {
      {"NoSuchBridge", {}, HostResultType::Void},
      {"LaunchEvent", {1}, HostResultType::Void},                    // id missing
      {"LaunchEvent", {1, std::string("2")}, HostResultType::Void},  // id as text
      {"GetVersionCodeBridge", {}, HostResultType::String},          // the method returns int
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.method);
    EXPECT_THROW(Call(c.method, c.args, c.result), Engine::HostError);
  }
  EXPECT_THROW(Engine::HostObject::FindClass(DevHost::HOST_CLASS_NAME)->CallStaticObject("getHost"),
               Engine::HostError);
  // Stopped, the class is gone: the game's off-phone path.
  DevHost::Host::Stop();
  // Only Stop takes the class away; the calls above failed while it was still registered.
  EXPECT_THROW(Engine::HostObject::FindClass(DevHost::HOST_CLASS_NAME), Engine::HostError);
}

TEST_F(DevHostCalls, AnalyticsAreAppendedInCallOrderAndKeptAcrossRuns) {
  ASSERT_TRUE(StartHost());
  // The empty strings are real arguments and have to keep their places in the recorded array.
  const HostArgs first = {std::string("puzzle_home_click"), std::string(""), std::string("Play"),
                          std::string("day 0"), std::string("")};
  Call("Upload103Bridge", first);
  Call("UploadAfEvent", {std::string("level_5")});
  DevHost::Host::Stop();
  ASSERT_TRUE(StartHost());
  // The quotes in the last argument check the escaping: written raw, they would break the JSON
  // line.
  Call("Upload103Bridge", {std::string("puzzle_interface_show"), std::string(""), std::string("LevelView"),
                           std::string("day 1"), std::string("\"quoted\"")});

  const auto lines = JsonLines(data.File("analytics.jsonl"));
  // Two lines from the first run and one from the second: a new start appends to the file.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["method"], "Upload103Bridge");
  EXPECT_EQ(lines[0]["args"], json::parse(R"(["puzzle_home_click", "", "Play", "day 0", ""])"));
  EXPECT_EQ(lines[1]["method"], "UploadAfEvent");
  EXPECT_EQ(lines[1]["args"], json::parse(R"(["level_5"])"));
  EXPECT_EQ(lines[2]["args"][2], "LevelView");
  EXPECT_EQ(lines[2]["args"][4], "\"quoted\"");
  // Two events may fall within the same millisecond, so equal times are allowed.
  EXPECT_LE(lines[0]["time"].get<std::int64_t>(), lines[2]["time"].get<std::int64_t>());
  EXPECT_NEAR(static_cast<double>(lines[0]["time"].get<std::int64_t>() - SystemMs()), 0, 5e3);
}

TEST_F(DevHostCalls, FaultSwitchesForQa) {
  struct Fault {
    const char* key;
    const char* value;
    const char* expectedReply;  // after 2 s; "" for none
  };
  const Fault faults[] = {
      {"fault.no_reply", "GetMidValue", ""},
      {"fault.late", "GetMidValue", ""},  // late by fault.late_ms
      {"fault.malformed", "GetMidValue", "106:{\"malformed\":"},
      {"network", "false", ""},
      {"fault.no_reply", "GetUserInfo", "106:1"},  // other methods are untouched
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.key + std::string(" = ") + f.value);
    // The list belongs to the fixture and outlives the host, so it is emptied for each row.
    replies.clear();
    DevHost::Host::Stop();
    // Every row starts a new host, which drops the fault of the row before. With late_ms at 3000 a
    // late reply cannot arrive within the 2 s waited below, so that row expects nothing.
    ASSERT_TRUE(StartHost({{"fault", {{"late_ms", 3000}}}}));
    std::string error;
    ASSERT_TRUE(DevHost::Host::SetSetting(f.key, f.value, &error)) << error;
    Call("GetMidValue");
    EXPECT_EQ(NextReply(2.0), f.expectedReply);
  }
  // The late reply does come, after its extra time.
  DevHost::Host::Stop();
  replies.clear();
  ASSERT_TRUE(StartHost({{"fault", {{"late", "GetMidValue"}, {"late_ms", 1000}}}}));
  Call("GetMidValue");
  // The extra 1000 ms come on top of the usual latency, so the first second stays empty and the
  // reply lands in the half second after it.
  EXPECT_EQ(NextReply(1.0), "");
  EXPECT_EQ(NextReply(0.5), "106:1");

  // Raising and malformed data texts, and the network switch the game asks about.
  ASSERT_TRUE(DevHost::Host::SetSetting("fault.raise", "GetBoxDataBridge,WatchVideoBridge", nullptr));
  EXPECT_THROW(CallString("GetBoxDataBridge"), Engine::HostError);
  EXPECT_THROW(Call("WatchVideoBridge"), Engine::HostError);
  ASSERT_TRUE(DevHost::Host::SetSetting("fault.malformed", "GetChestDataBridge", nullptr));
  // A malformed data text is still returned, not raised. With exceptions switched off, parse marks
  // the result as discarded instead of throwing.
  EXPECT_TRUE(json::parse(CallString("GetChestDataBridge"), nullptr, false).is_discarded());
  EXPECT_TRUE(Engine::Network::IsReachable());
  // The change shows at once in the engine's own network query, without a frame step.
  ASSERT_TRUE(DevHost::Host::SetSetting("network", "off", nullptr));
  EXPECT_FALSE(Engine::Network::IsReachable());
}

TEST_F(DevHostCalls, SettingsAreCheckedKeyByKey) {
  const std::string file = data.File("mixed.json");
  Engine::Files::WriteAtomic(file, R"({"latency_ms": "soon", "version_code": 12, "colour": "red",
                                       "box": {"open_when": 3, "show_every": 2}})");
  // Start reports false when any setting is faulty, yet the host runs: the sound values, 12 and 3,
  // are in force below.
  EXPECT_FALSE(DevHost::Host::Start(file, data.Path()));
  EXPECT_TRUE(Logged("setting \"latency_ms\""));
  EXPECT_TRUE(Logged("unknown setting \"colour\""));
  EXPECT_TRUE(Logged("\"box.show_every\""));
  EXPECT_EQ(Engine::HostObject::AsInt(Call("GetVersionCodeBridge", {}, HostResultType::Int)), 12);
  EXPECT_EQ(json::parse(CallString("GetBoxDataBridge"))["open_when"], 3);

  const struct {
    const char* key;
    const char* value;
    bool ok;
  } cases[] = {
      {"latency_ms", "0", true},
      {"latency_ms", "fast", false},
      {"latency_ms", "-5", false},
      {"box.switch", "0", true},
      {"box", "1", false},
      {"nothing.here", "1", false},
      {"network", "maybe", false},
      {"video.mode", "close", true},
      {"video.mode", "sometimes", false},
      {"fault.raise", "GetUserInfo,NoSuchBridge", false},
      {"draws.x", "{}", false},
      {"draws.4", R"({"reward_type":1,"min":5,"max":2,"limit_in_day":1,"limit_times":1})", false},
      {"draws.4", R"({"reward_type":1,"min":2,"max":5,"limit_in_day":1,"limit_times":1})", true},
      {"draws.101", R"({"min": 190, "max": 195})", true},  // over the shipped rule, checked whole
      {"draws.4.max", "9", true},
      {"draws.4.max", "1", false},  // below min
      {"lottery_rows", R"([{"group": 1}])", false},
      {"invite.invite_code", R"([{"invite_code": "ABC"}])", true},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(DevHost::Host::SetSetting(c.key, c.value, &error), c.ok)
        << c.key << " = " << c.value << ": " << error;
    if (!c.ok) {
      // The message has to name the full key, so that a fault can be traced to its setting.
      EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
  }
  // The refused attempt to set box to 1 came after box.switch was set and must not have
  // overwritten the record.
  EXPECT_EQ(json::parse(CallString("GetBoxDataBridge"))["switch"], "0");
  EXPECT_EQ(json::parse(CallString("GetInviteCodeBridge"))["invite_code"][0]["invite_code"], "ABC");
}

TEST_F(DevHostCalls, TheShippedSettingsLoadWithoutAFaultAndAreTheBuiltInOnes) {
  const std::string shipped = SourceContent() + "/Host/devhost.json";
  // Start returns true only when no setting is faulty; the log is checked as well.
  EXPECT_TRUE(DevHost::Host::Start(shipped, data.Path()));
  EXPECT_FALSE(Logged("E: "));
  // Draw rules and rows are merged over the built-in ones: a difference would leave
  // groups the shipped economy does not have.
  EXPECT_EQ(DevHost::Config::DefaultDocument(), json::parse(Engine::Files::ReadAll(shipped).value_or("")));
}

TEST_F(DevHostCalls, ADamagedAccountIsKeptAsideAndAFreshOneStarts) {
  // The text breaks off after the key, as a half-written file would.
  Engine::Files::WriteAtomic(data.File("devhost-account.json"), "{\"cash\": ");
  StartHost({{"account", {{"cash", "3"}}}});
  EXPECT_TRUE(Engine::Files::Exists(data.File("devhost-account.json.bad")));
  EXPECT_TRUE(Logged("a fresh account starts"));
  Call("GetUserInfo");
  // The fresh account takes its opening cash from the settings, with 3 shown as 3.00.
  EXPECT_EQ(JsonReply(104)["cash"], "3.00");
}

}  // namespace
