/*
 * Drives ConfigMgr over table files that most tests write into a temporary directory. The fixture
 * points Resources there and collects error lines through a log sink; a typical test writes
 * tables, constructs a manager, discards the start-up errors with TakeErrors, then compares
 * records and log lines. A table file must exist before its first read, because the manager caches
 * the result, even an empty one. The message table is read during construction, so it must be
 * written earlier still. The last test reads the shipped content through the shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/config/AudioCfg.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/ConfigText.h"
#include "framework/config/GlobalCfg.h"
#include "support/TempDir.h"

namespace {

using Engine::Files;
using Engine::Log;
using Engine::LogLevel;
using Engine::Resources;

enum class ETestKind : std::int32_t { A = 0, B = 1, C = 2 };

// A record type of the tests' own, registered the way every table type is.
struct TestRowCfg : AbstractConfig {
  // Names the file that is read when a caller gives no table name. TYPE_NAME appears in the log
  // line for a missing key.
  static constexpr const char* TABLE_NAME = "TestRowCfg";
  static constexpr const char* TYPE_NAME = "Tests.TestRowCfg";

  std::int32_t key = 0;
  // The odd defaults here and in label let a test tell an absent member from one that was read as
  // zero or empty.
  std::int32_t group = -7;
  std::string label = "none";
  bool flag = false;
  ETestKind kind = ETestKind::A;
  // Counts OnComplete calls, so that a test can require exactly one per record.
  int completions = 0;

  int Key() const override { return key; }
  // Field leaves its variable unchanged when the record lacks the member, which is how the
  // defaults above survive.
  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("group", group);
    in.Field("label", label);
    in.Field("flag", flag);
    in.Field("kind", kind);
  }
  void OnComplete() override { ++completions; }
};

// Keeps the order of the rows, so comparing the result checks order as well as content.
std::vector<int> Keys(const std::vector<const TestRowCfg*>& rows) {
  std::vector<int> keys;
  for (const auto* row : rows) keys.push_back(row->key);
  return keys;
}

class ConfigMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed. The
    // text arrives as a view and is copied into a string to outlast the call.
    m_sink = Log::AddSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) m_errors.emplace_back(text);
    });
    // The manager looks for tables under Data in the content root, and WriteRaw puts its files
    // there.
    Files::CreateDirectories(m_dir.File("Data"));
    Resources::SetContentRoot(m_dir.Path());
  }
  void TearDown() override {
    Log::RemoveSink(m_sink);
    Log::SetStderr(true);
  }

  // Gives JSON the form table files have on disk, scrambled with the key from BuildKey. value()
  // throws if scrambling fails.
  static std::string Stored(const std::string& json) {
    return ConfigText::Scramble(json, ConfigText::BuildKey()).value();
  }
  // Takes the bytes as they are, for files that are damaged on purpose. A failed ASSERT_TRUE
  // leaves only this helper, not the calling test.
  void WriteRaw(const std::string& table, const std::string& bytes) {
    ASSERT_TRUE(Files::WriteAtomic(m_dir.File("Data/" + table + ".json"), bytes));
  }
  void WriteTable(const std::string& table, const std::string& json) { WriteRaw(table, Stored(json)); }
  // Error lines logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

  TempDir m_dir;

 private:
  int m_sink = 0;
  std::vector<std::string> m_errors;
};

TEST_F(ConfigMgrTest, ReadsTypedRecordsInFileOrderDespiteATrailingLineBreak) {
  // The line break is added after scrambling, so it is not part of the scrambled JSON and must not
  // spoil the table.
  WriteRaw("TestRowCfg", Stored(R"([{"key": 3, "group": 2, "label": "three", "flag": true, "kind": 2},
                                    {"key": 1, "extra": [1, 2]}])") +
                             "\r\n");
  ConfigMgr mgr;
  TakeErrors();  // no message table here

  const auto rows = mgr.GetAllConfig<TestRowCfg>();
  // Keys 3 and 1 come back in file order, not sorted.
  ASSERT_EQ(Keys(rows), (std::vector<int>{3, 1}));
  EXPECT_EQ(rows[0]->group, 2);
  EXPECT_EQ(rows[0]->label, "three");
  EXPECT_TRUE(rows[0]->flag);
  EXPECT_EQ(rows[0]->kind, ETestKind::C);
  // Missing members keep their defaults; unknown members are ignored.
  EXPECT_EQ(rows[1]->group, -7);
  EXPECT_EQ(rows[1]->label, "none");
  EXPECT_EQ(rows[0]->completions, 1);
  EXPECT_EQ(rows[1]->completions, 1);
  // Pointer equality: a lookup by key and the full list hand out the same record object.
  EXPECT_EQ(mgr.GetConfig<TestRowCfg>(3), rows[0]);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ConfigMgrTest, DuplicateKeyKeepsTheFirstRecordWithOneErrorLine) {
  WriteTable("TestRowCfg", R"([{"key": 5, "label": "first"}, {"key": 7}, {"key": 5, "label": "second"}])");
  ConfigMgr mgr;
  TakeErrors();

  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>()), (std::vector<int>{5, 7}));
  // The second record with key 5 is dropped and logged once, while key 7 between the two is
  // unaffected.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"TestRowCfg.json中，id=5，有重复"});
  ASSERT_NE(mgr.GetConfig<TestRowCfg>(5), nullptr);
  EXPECT_EQ(mgr.GetConfig<TestRowCfg>(5)->label, "first");
  EXPECT_TRUE(TakeErrors().empty()) << "the table is built once";
}

TEST_F(ConfigMgrTest, MissingKeyIsNullAndLogsTheTypeOrTableName) {
  WriteTable("GlobalCfg", R"([{"key": 1, "fullPhysicalPower": 30, "cardCash": 100, "cardPoint": 500}])");
  WriteTable("TestRowCfg", R"([{"key": 1}])");
  WriteTable("OtherCfg", R"([{"key": 2}])");
  ConfigMgr mgr;
  TakeErrors();

  ASSERT_NE(mgr.Global(), nullptr);
  EXPECT_EQ(mgr.Global()->FullPhysicalPower(), 30);
  EXPECT_EQ(mgr.Global()->Card_Cash(), 100);
  EXPECT_EQ(mgr.Global()->Card_Point(), 500);
  EXPECT_EQ(mgr.GetConfig<GlobalCfg>(2), nullptr);
  EXPECT_EQ(mgr.GetConfig<TestRowCfg>(9), nullptr);
  EXPECT_EQ(mgr.GetConfigByTable<TestRowCfg>("OtherCfg", 9), nullptr);
  ASSERT_NE(mgr.GetConfigByTable<TestRowCfg>("OtherCfg", 2), nullptr);
  // GetConfig logs the type's name, GetConfigByTable the table name it was given. Reading OtherCfg
  // as TestRowCfg shows that one record type can serve several tables.
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{"表GlobalCfg上没有此数据2", "表Tests.TestRowCfg上没有此数据9",
                                      "表OtherCfg上没有此数据9"}));
}

TEST_F(ConfigMgrTest, MissingFileGivesAnEmptyTableAndOneErrorLineForTheRun) {
  ConfigMgr mgr;
  TakeErrors();

  EXPECT_TRUE(mgr.GetAllConfig<TestRowCfg>().empty());
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"load json config file fail! path=Data/TestRowCfg"});
  // Cached as empty: later reads neither log the file again nor pick up a new file.
  WriteTable("TestRowCfg", R"([{"key": 1}])");
  EXPECT_TRUE(mgr.GetAllConfig<TestRowCfg>().empty());
  EXPECT_TRUE(TakeErrors().empty());
  // A lookup in the cached empty table logs the missing key, not the missing file.
  EXPECT_EQ(mgr.GetConfig<TestRowCfg>(1), nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"表Tests.TestRowCfg上没有此数据1"});
}

TEST_F(ConfigMgrTest, UnreadableTableIsEmptyWithOneErrorLineNamingFileAndPlace) {
  const std::u16string otherKey = u"abcdefgh";
  // bytes go to disk unchanged; place is a fragment the error line must contain to locate the
  // fault. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits instead of refused.
  // Records are counted from zero, so the second is "record 1".
  const struct {
    const char* name;
    std::string bytes;
    const char* place;
  } cases[] = {
      {"not json", Stored("[{\"key\": 1},"), "parse error"},
      {"not an array", Stored(R"({"key": 1})"), "not a JSON array"},
      {"record not an object", Stored(R"([{"key": 1}, 2])"), "record 1: not a JSON object"},
      {"string for an integer", Stored(R"([{"key": 1}, {"key": "2"}])"), "record 1: member \"key\""},
      {"integer out of range", Stored(R"([{"key": 4294967296}])"), "record 0: member \"key\""},
      {"number for a bool", Stored(R"([{"key": 1, "flag": 1}])"), "member \"flag\""},
      {"not UTF-8", "\x2F\xFF\x01", "byte 1"},
      {"other key", ConfigText::Scramble(R"([{"key": 1}])", otherKey).value(), "parse error"},
  };
  for (const auto& c : cases) {
    WriteRaw("TestRowCfg", c.bytes);
    WriteTable("GoodCfg", R"([{"key": 4}])");
    // A fresh manager for each case, since the previous one would still hold its cached table.
    ConfigMgr mgr;
    TakeErrors();
    // One bad record empties the whole table: in [{"key": 1}, 2] the valid first record is not
    // kept either.
    EXPECT_TRUE(mgr.GetAllConfig<TestRowCfg>().empty()) << c.name;
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find("Data/TestRowCfg.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.place), std::string::npos) << errors[0];
    // The manager carries on with its other tables.
    EXPECT_NE(mgr.GetConfigByTable<TestRowCfg>("GoodCfg", 4), nullptr) << c.name;
  }
}

TEST_F(ConfigMgrTest, MessagesFirstKeyWinsEmptyKeyIsSilentUnknownKeyIsLogged) {
  WriteTable("MessageCfg", R"([{"key": "GO", "message": "Go!"}, {"key": "CLAIM", "message": "Claim"},
                               {"key": "GO", "message": "second"}, {"key": "Hi", "message": "h\u00e9 \ud83d\ude00"}])");
  ConfigMgr mgr;
  // Nothing is discarded first, because the duplicate is logged while the manager is being
  // constructed.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"MessageCfg.json中，key=GO，有重复"});

  // Four rows, but GO occurs twice and counts once.
  EXPECT_EQ(mgr.MessageCount(), 3u);
  EXPECT_EQ(mgr.GetMessage("GO"), "Go!");
  EXPECT_EQ(mgr.GetMessage("CLAIM"), "Claim");
  EXPECT_EQ(mgr.GetMessage("Hi"), "h\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(mgr.GetMessage(""), "");
  EXPECT_TRUE(TakeErrors().empty());
  // Keys are case-sensitive, so "go" does not find "GO".
  EXPECT_EQ(mgr.GetMessage("go"), "");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"MessageCfg.json中，key=go，不存在"});
}

TEST_F(ConfigMgrTest, MissingOrBrokenMessageTableLeavesAWorkingManager) {
  // The absent case must come first, because the file written in the second pass stays in the
  // directory.
  for (const bool present : {false, true}) {
    if (present) WriteRaw("MessageCfg", Stored(R"([{"key": "GO", "message": 5}])"));
    WriteTable("TestRowCfg", R"([{"key": 1}])");
    ConfigMgr mgr;
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Position 0 means that the line begins with this text, not merely that it contains it.
    EXPECT_EQ(errors[0].find(present ? "[ConfigMgr] Data/MessageCfg.json"
                                     : "load json config file fail! path=Data/MessageCfg"),
              0u)
        << errors[0];
    EXPECT_EQ(mgr.MessageCount(), 0u);
    EXPECT_EQ(mgr.GetMessage("GO"), "");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"MessageCfg.json中，key=GO，不存在"});
    EXPECT_NE(mgr.GetConfig<TestRowCfg>(1), nullptr);
  }
}

TEST_F(ConfigMgrTest, FiltersAndTableNamesSelectRecords) {
  WriteTable("TestRowCfg", R"([{"key": 1, "group": 2}, {"key": 2, "group": 3}, {"key": 3, "group": 2}])");
  WriteTable("DailyRewardCfg", R"([{"key": 10, "group": 2}])");
  ConfigMgr mgr;
  TakeErrors();

  // The cast holds because this filter is only used on tables built as TestRowCfg.
  const ConfigFilterDelegate groupTwo = [](const IConfig& c) {
    return static_cast<const TestRowCfg&>(c).group == 2;
  };
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>({}, groupTwo)), (std::vector<int>{1, 3}));
  // All three records are back: a filter narrows one result and leaves the cached table whole.
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>("DailyRewardCfg")), (std::vector<int>{10}));
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>("DailyRewardCfg", [](const IConfig&) { return false; })),
            (std::vector<int>{}));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ConfigMgrTest, GivenBytesBuildATableOnlyWhenItIsNotCached) {
  ConfigMgr mgr;
  TakeErrors();

  const std::string first = Stored(R"([{"key": 1}, {"key": 2}])");
  // Keys 1 and 2 are now cached under the name "Packed", so the bytes passed in the next call are
  // ignored. LoadConfig is the call that replaces a cached table.
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>(ConfigBytes{first}, "Packed")), (std::vector<int>{1, 2}));
  const std::string second = Stored(R"([{"key": 3}])");
  EXPECT_EQ(Keys(mgr.GetAllConfig<TestRowCfg>(ConfigBytes{second}, "Packed")), (std::vector<int>{1, 2}));
  EXPECT_TRUE(TakeErrors().empty()) << "no file was looked for";
}

TEST_F(ConfigMgrTest, LoadConfigReplacesTheCachedTableAndEarlierRecordsStayValid) {
  WriteTable("TestRowCfg", R"([{"key": 1, "label": "old"}])");
  ConfigMgr mgr;
  TakeErrors();

  const TestRowCfg* old = mgr.GetConfig<TestRowCfg>(1);
  ASSERT_NE(old, nullptr);
  // An empty table name falls back to TestRowCfg, so the GetConfig call below sees the new record.
  const ConfigTable& table =
      mgr.LoadConfig<TestRowCfg>({}, ConfigBytes{Stored(R"([{"key": 1, "label": "new"}])")});
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_EQ(mgr.GetConfig<TestRowCfg>(1)->label, "new");
  // Pointers handed out before a reload must keep working, so the manager has to retain replaced
  // tables.
  EXPECT_EQ(old->label, "old");  // still owned by the manager
}

TEST_F(ConfigMgrTest, AudioRowsDeriveTheirPathAndVolume) {
  WriteTable("AudioCfg", R"([{"key": 1, "name": "bgm", "type": 0, "volume": 60, "loop": true},
                             {"key": 2, "name": "click", "type": 1}])");
  ConfigMgr mgr;
  TakeErrors();

  const AudioCfg* music = mgr.GetConfig<AudioCfg>(1);
  const AudioCfg* click = mgr.GetConfig<AudioCfg>(2);
  ASSERT_TRUE(music && click);
  EXPECT_EQ(music->Path(), "Audio/bgm");
  EXPECT_EQ(music->Type(), EAudioType::BG);
  // The file holds a percentage: 60 / 100 = 0.6. The click row has no volume and gets 1.0, and
  // without a loop member it does not loop.
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  EXPECT_TRUE(music->Loop());
  EXPECT_EQ(click->Path(), "Audio/click");
  EXPECT_EQ(click->Type(), EAudioType::UI);
  EXPECT_FLOAT_EQ(click->Volume(), 1.0f);
  EXPECT_FALSE(click->Loop());
}

TEST_F(ConfigMgrTest, ShippedTablesHoldEveryMessageTheGameShows) {
  // Must come before the first Instance() call, because construction reads the message table from
  // the current content root.
  Resources::SetContentRoot(std::string(QUILLET_SOURCE_DIR) + "/content");
  ConfigMgr& mgr = ConfigMgr::Instance();
  EXPECT_EQ(&mgr, &ConfigMgr::Instance());

  for (const char* key : {"DAILY_REWARDS", "GO", "CLAIM", "CLAIMED", "Video_failure", "TASK_LEVEL_3",
                          "TASK_LEVEL_5", "TASK_LEVEL_10", "TASK_LEVEL_20", "TASK_VIDEO_1", "TASK_VIDEO_3"}) {
    EXPECT_FALSE(mgr.GetMessage(key).empty()) << key;
  }
  ASSERT_NE(mgr.Global(), nullptr);
  EXPECT_GT(mgr.Global()->FullPhysicalPower(), 0);
  const auto audio = mgr.GetAllConfig<AudioCfg>();
  ASSERT_FALSE(audio.empty());
  for (const auto* clip : audio) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(clip->Path().rfind("Audio/", 0), 0u);
    EXPECT_GT(clip->Volume(), 0.0f);
  }
  // No start-up errors were discarded in this test, so this covers the shared manager's
  // construction as well as the reads.
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
