/*
 * Tests a typed settings layer on top of the engine's PlayerPrefs store. A key is stored as its
 * MD5 in hex and a value as AES-256-CBC output in Base64, while a cache per run answers repeated
 * reads. Many tests therefore start a new run before reading, to prove that a value was stored and
 * not just remembered. Manager and store are both global, so the fixture resets the one and opens
 * the other on its own directory for each test. A second fixture compares the stored form with
 * openssl and md5sum.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/util/Crypto.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {
using Engine::Crypto;
using Engine::PlayerPrefs;

struct ShellResult {
  int status;
  std::string output;
};

ShellResult Shell(const std::string& command) {
  ShellRun run = RunShell(command);
  return {run.exitCode, std::move(run.out)};
}

// Hex of bytes, computed by the shell rather than by our own code.
std::string ShellHex(const std::string& producer) {
  // od prints bare hex without offsets, -v keeps repeated lines from being folded into a star, and
  // tr joins everything: "abc" gives 616263.
  ShellResult r = Shell(producer + " | od -An -v -tx1 | tr -d ' \\n'");
  EXPECT_EQ(r.status, 0) << producer;
  return r.output;
}

class PlayerPrefsMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetStderr(false);
    // The sink captures this fixture, so it has to be removed in TearDown before the object goes
    // away.
    m_sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
      m_lines.emplace_back(line);
      if (level == Engine::LogLevel::Warning) m_warnings.emplace_back(line);
    });
    // Reset before opening, so that nothing an earlier instance still held back can land in this
    // test's store.
    PlayerPrefsMgr::ResetInstance();
    PlayerPrefs::Open(m_dir.Path());
  }
  void TearDown() override {
    // A reset writes out deferred values, so it comes while the store is still open.
    PlayerPrefsMgr::ResetInstance();
    PlayerPrefs::Close();
    Engine::Log::RemoveSink(m_sink);
    // Checked after each test, so any log line that a test provokes is searched for the key and IV
    // text.
    for (const auto& line : m_lines) {
      EXPECT_EQ(line.find(QUILLET_PREFS_KEY), std::string::npos) << "key text logged";
      EXPECT_EQ(line.find(QUILLET_PREFS_IV), std::string::npos) << "IV text logged";
    }
  }
  PlayerPrefsMgr& Prefs() { return PlayerPrefsMgr::Instance(); }
  // Saves, then starts over as a new run of the game would: empty cache, store from disk.
  void NewRun() {
    Prefs().SaveRecord();
    // Without a fresh instance the next reads would be answered from the cache and say nothing
    // about the file.
    PlayerPrefsMgr::ResetInstance();
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_dir.Path());
  }

  TempDir m_dir;
  int m_sink = 0;
  std::vector<std::string> m_lines;
  std::vector<std::string> m_warnings;
};

// Ties a logical key, before hashing, to its getter, setter and default. Member pointers let one
// loop cover all the properties.
struct IntProperty {
  const char* key;
  int (PlayerPrefsMgr::*get)();
  void (PlayerPrefsMgr::*set)(int);
  int byDefault;
};

// Row order matters: the round-trip test writes 1000 plus the row index. "_Level_Number" stands at
// indices 3 and 4 because two pairs of accessors share it, so a row added above them changes the
// 1004 expected there.
const std::vector<IntProperty> INT_PROPERTIES = {
    {"_coin_count", &PlayerPrefsMgr::CoinCount, &PlayerPrefsMgr::SetCoinCount, 16777215},
    {"_key_count", &PlayerPrefsMgr::KeyCount, &PlayerPrefsMgr::SetKeyCount, 0},
    {"_GemsCount", &PlayerPrefsMgr::GemsCount, &PlayerPrefsMgr::SetGemsCount, 0},
    {"_Level_Number", &PlayerPrefsMgr::LevelNumber, &PlayerPrefsMgr::SetLevelNumber, 1},
    {"_Level_Number", &PlayerPrefsMgr::GetCurKey, &PlayerPrefsMgr::SetCurKey, 1},
    {"_Level_Recycle", &PlayerPrefsMgr::LevelRecycle, &PlayerPrefsMgr::SetLevelRecycle, 1},
    {"_cash_level", &PlayerPrefsMgr::CashLevel, &PlayerPrefsMgr::SetCashLevel, 0},
    {"_cash_reward_count", &PlayerPrefsMgr::CashRewardCount, &PlayerPrefsMgr::SetCashRewardCount, 0},
    {"_cash_bonus_limit", &PlayerPrefsMgr::CashBonusLimit, &PlayerPrefsMgr::SetCashBonusLimit, -1},
    {"_rate_show_count", &PlayerPrefsMgr::RateShowCount, &PlayerPrefsMgr::SetRateShowCount, 0},
    {"_task_count", &PlayerPrefsMgr::TaskCount, &PlayerPrefsMgr::SetTaskCount, 0},
    {"_HasGetRewardInChallengeToday", &PlayerPrefsMgr::HasGetRewardInChallengeToday,
     &PlayerPrefsMgr::SetHasGetRewardInChallengeToday, 0},
    {"_TimesForChallengeFailedToday", &PlayerPrefsMgr::TimesForChallengeFailedToday,
     &PlayerPrefsMgr::SetTimesForChallengeFailedToday, 0},
    {"_TreasureViewShowTimesToday", &PlayerPrefsMgr::TreasureViewShowTimesToday,
     &PlayerPrefsMgr::SetTreasureViewShowTimesToday, 0},
    {"_new_hand_level_count", &PlayerPrefsMgr::LimitLevel, &PlayerPrefsMgr::SetLimitLevel, 0},
    {"_LastOpenGameDay", &PlayerPrefsMgr::LastOpenGameDay, &PlayerPrefsMgr::SetLastOpenGameDay, -1},
    {"version_code_for_first_install", &PlayerPrefsMgr::VersionCodeForFirstInstall,
     &PlayerPrefsMgr::SetVersionCodeForFirstInstall, -1},
    {"_CurrentLevel", &PlayerPrefsMgr::CurrentLevel, &PlayerPrefsMgr::SetCurrentLevel, 1},
    {"_CurrentGrade", &PlayerPrefsMgr::CurrentGrade, &PlayerPrefsMgr::SetCurrentGrade, 1},
    {"_BaitCatchedCount", &PlayerPrefsMgr::BaitCatchedCount, &PlayerPrefsMgr::SetBaitCatchedCount, 0},
    {"_FirstCatchBait", &PlayerPrefsMgr::FirstCatchBait, &PlayerPrefsMgr::SetFirstCatchBait, -1},
    {"_SecondCatchBait", &PlayerPrefsMgr::SecondCatchBait, &PlayerPrefsMgr::SetSecondCatchBait, -1},
    {"_ThirdCatchBait", &PlayerPrefsMgr::ThirdCatchBait, &PlayerPrefsMgr::SetThirdCatchBait, -1},
};

struct BoolProperty {
  const char* key;
  bool (PlayerPrefsMgr::*get)();
  void (PlayerPrefsMgr::*set)(bool);
  bool byDefault;
  // Set for getters that take any number but 0 as true; the others accept only 1.
  bool anyNonZeroIsTrue;
};

const std::vector<BoolProperty> BOOL_PROPERTIES = {
    {"_HasRate", &PlayerPrefsMgr::HasRate, &PlayerPrefsMgr::SetHasRate, false, false},
    {"_limit_auto_popup", &PlayerPrefsMgr::IsLimitAutoPopup, &PlayerPrefsMgr::SetIsLimitAutoPopup, false,
     false},
    {"_in_limit_phase", &PlayerPrefsMgr::IsInLimitPhase, &PlayerPrefsMgr::SetIsInLimitPhase, false, false},
    {"_limit_achieved", &PlayerPrefsMgr::IsLimitAchieved, &PlayerPrefsMgr::SetIsLimitAchieved, false, false},
    {"_limit_retrieve_show", &PlayerPrefsMgr::IsLimitRetrieveShow, &PlayerPrefsMgr::SetIsLimitRetrieveShow,
     false, false},
    {"_code_invited", &PlayerPrefsMgr::IsCodeInvited, &PlayerPrefsMgr::SetIsCodeInvited, false, false},
    {"_code_popup", &PlayerPrefsMgr::HasCodePopup, &PlayerPrefsMgr::SetHasCodePopup, false, false},
    {"_DemoA", &PlayerPrefsMgr::DemoA, &PlayerPrefsMgr::SetDemoA, true, true},
    {"_MusicOn", &PlayerPrefsMgr::MusicOn, &PlayerPrefsMgr::SetMusicOn, true, false},
    {"_SoundOn", &PlayerPrefsMgr::SoundOn, &PlayerPrefsMgr::SetSoundOn, true, false},
    {"_IsMusic", &PlayerPrefsMgr::IsMusic, &PlayerPrefsMgr::SetIsMusic, true, false},
    {"_IsSound", &PlayerPrefsMgr::IsSound, &PlayerPrefsMgr::SetIsSound, true, false},
    {"_IsHaptic", &PlayerPrefsMgr::IsHaptic, &PlayerPrefsMgr::SetIsHaptic, true, false},
    {"_HasOpenNoticeToday", &PlayerPrefsMgr::HasOpenNoticeToday, &PlayerPrefsMgr::SetHasOpenNoticeToday,
     false, true},
    {"_TryedChallenge", &PlayerPrefsMgr::TryedChallengeOrSkip, &PlayerPrefsMgr::SetTryedChallengeOrSkip,
     false, false},
};

TEST_F(PlayerPrefsMgrTest, FreshInstallReadsTheDefaults) {
  for (const auto& p : INT_PROPERTIES) EXPECT_EQ((Prefs().*p.get)(), p.byDefault) << p.key;
  for (const auto& p : BOOL_PROPERTIES) EXPECT_EQ((Prefs().*p.get)(), p.byDefault) << p.key;
  EXPECT_EQ(Prefs().TaskList(), "");
  EXPECT_EQ(Prefs().NewHandTaskStartTime(), DateTime::MinValue());
  EXPECT_EQ(Prefs().InstallTime(), 0.0);
  EXPECT_EQ(Prefs().GetDemoB(3), 0);
  EXPECT_EQ(Prefs().GetInt("TimesInToday_12"), 0);
  EXPECT_EQ(PlayerPrefsMgr::MAX_BONUS_LIMIT, 10);
  // Reading writes nothing to the store.
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsMgrTest, EveryPropertyIsWrittenUnderItsKeyAndReadInANewRun) {
  // A different number per row, so two properties that mixed up their keys would read back the
  // wrong value.
  for (std::size_t i = 0; i < INT_PROPERTIES.size(); ++i) {
    (Prefs().*INT_PROPERTIES[i].set)(1000 + static_cast<int>(i));
  }
  // Writes the opposite of the default, so a lost write cannot pass for a correct read.
  for (const auto& p : BOOL_PROPERTIES) (Prefs().*p.set)(!p.byDefault);
  Prefs().SetTaskList("{\"tasks\":[1,2]}");
  Prefs().SetNewHandTaskStartTime(*DateTime::FromParts(2025, 3, 9, 7, 5, 3, 870));
  Prefs().SetInstallTime(1798675230.0);
  Prefs().SetDemoB(5, -8);
  // INT64_MIN here and INT_MAX below are the ends of their ranges, so a narrower type or an
  // overflow on the way would change them.
  Prefs().SetLong("big", INT64_MIN);
  Prefs().SetInt("TimesLast_3", INT_MAX);
  NewRun();

  for (std::size_t i = 0; i < INT_PROPERTIES.size(); ++i) {
    const auto& p = INT_PROPERTIES[i];
    // Both names of the level number share one key, so the later write wins.
    const int expected = std::string(p.key) == "_Level_Number" ? 1004 : 1000 + static_cast<int>(i);
    EXPECT_TRUE(Prefs().HasKey(p.key)) << p.key;
    EXPECT_EQ((Prefs().*p.get)(), expected) << p.key;
  }
  for (const auto& p : BOOL_PROPERTIES) {
    EXPECT_TRUE(Prefs().HasKey(p.key)) << p.key;
    EXPECT_EQ((Prefs().*p.get)(), !p.byDefault) << p.key;
    // Read as a number, a bool is exactly 1 or 0; a property that defaults to true was set to
    // false and so gives 0.
    EXPECT_EQ(Prefs().GetInt(p.key), p.byDefault ? 0 : 1) << p.key;
  }
  EXPECT_EQ(Prefs().TaskList(), "{\"tasks\":[1,2]}");
  EXPECT_TRUE(Prefs().HasKey("_task_list"));
  // Dates keep whole seconds.
  EXPECT_EQ(Prefs().NewHandTaskStartTime(), *DateTime::FromParts(2025, 3, 9, 7, 5, 3));
  EXPECT_TRUE(Prefs().HasKey("_new_hand_start_time"));
  EXPECT_EQ(Prefs().InstallTime(), 1798675230.0);
  EXPECT_TRUE(Prefs().HasKey("_InstallTime"));
  EXPECT_EQ(Prefs().GetDemoB(5), -8);
  // The index is appended to the name: GetDemoB(5) uses "_DemoB5".
  EXPECT_TRUE(Prefs().HasKey("_DemoB5"));
  EXPECT_EQ(Prefs().GetLong("big"), INT64_MIN);
  EXPECT_EQ(Prefs().GetInt("TimesLast_3"), INT_MAX);
}

TEST_F(PlayerPrefsMgrTest, KeyCountSurvivesANewRunAndTheStoreHoldsNothingReadable) {
  Prefs().SetKeyCount(3);
  Prefs().SetCoinCount(120);
  Prefs().SetTaskList("{\"tasks\":[]}");
  NewRun();
  EXPECT_EQ(Prefs().KeyCount(), 3);

  const std::string file = Engine::Files::ReadAll(PlayerPrefs::FilePath()).value_or("");
  // Stops here if the file could not be read, since the searches below would all succeed on an
  // empty string.
  ASSERT_FALSE(file.empty());
  for (const char* plain : {"_key_count", "_coin_count", "_task_list", "tasks"}) {
    EXPECT_EQ(file.find(plain), std::string::npos) << plain;
  }
  ASSERT_EQ(PlayerPrefs::Keys().size(), 3u);
  for (const auto& key : PlayerPrefs::Keys()) {
    // An MD5 digest has 16 bytes, written as 32 lowercase hex digits.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    const std::string value = PlayerPrefs::GetString(key);
    EXPECT_NE(value, "3");
    EXPECT_NE(value, "120");
    auto bytes = Crypto::Base64Decode(value);
    ASSERT_TRUE(bytes.has_value()) << value;
    // AES works in blocks of 16 bytes, so even the one-character value "3" takes a full block.
    // Zero bytes would also pass this check, hence the next one.
    EXPECT_EQ(bytes->size() % 16, 0u);
    EXPECT_FALSE(bytes->empty());
  }
}

TEST_F(PlayerPrefsMgrTest, FirstReadOfAnAbsentKeyFixesItsDefaultForTheRun) {
  EXPECT_EQ(Prefs().GetString("never", "a"), "a");
  // The first read put "a" in the cache, so the second default is ignored.
  EXPECT_EQ(Prefs().GetString("never", "b"), "a");
  EXPECT_EQ(Prefs().GetInt("never int", 7), 7);
  EXPECT_EQ(Prefs().GetInt("never int", 9), 7);
  // A remembered default is not a stored value, so HasKey still says no.
  EXPECT_FALSE(Prefs().HasKey("never"));
  // A new run has forgotten it.
  NewRun();
  EXPECT_EQ(Prefs().GetString("never", "b"), "b");
}

TEST_F(PlayerPrefsMgrTest, EmptyStringAndTrailingNulsFollowTheZeroPadding) {
  Prefs().SetString("empty", "");
  Prefs().SetString("sixteen", "0123456789abcdef");
  // The length is passed explicitly; otherwise the string would end at the first NUL.
  Prefs().SetString("nul-ended", std::string("ab\0\0", 4));
  // An empty value has no block to encrypt and is stored as an empty string. The "<absent>"
  // fallback tells that apart from a key that is not there.
  EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::GetHash("empty"), "<absent>"), "");
  // Exactly one block needs no padding block.
  EXPECT_EQ(Crypto::Base64Decode(PlayerPrefs::GetString(PlayerPrefsMgr::GetHash("sixteen")))->size(), 16u);
  NewRun();
  EXPECT_TRUE(Prefs().HasKey("empty"));
  // The key exists with an empty value, so the caller's default is not used.
  EXPECT_EQ(Prefs().GetString("empty", "default"), "");
  EXPECT_EQ(Prefs().GetString("sixteen"), "0123456789abcdef");
  EXPECT_EQ(Prefs().GetString("nul-ended"), "ab");  // padding cannot be told from the value's own NULs
}

TEST_F(PlayerPrefsMgrTest, NumbersParseWholeTextOrReadAsZero) {
  struct Case {
    const char* text;
    int asInt;
    std::int64_t asLong;
    float asFloat;
  };
  // Outer white space and a single sign are accepted; anything else left over makes the number 0.
  // "1.5" is therefore 0 as an int, not 1. 2147483648 is one above INT_MAX and fits only the long,
  // and 9223372036854775808 is one above INT64_MAX and fits only the float.
  const std::vector<Case> cases = {
      {"1.5", 0, 0, 1.5f},
      {"42", 42, 42, 42.f},
      {" 42\t", 42, 42, 42.f},
      {"+7", 7, 7, 7.f},
      {"-12", -12, -12, -12.f},
      {"2147483648", 0, 2147483648LL, 2147483648.f},
      {"9223372036854775808", 0, 0, 9.223372e18f},
      {"1e3", 0, 0, 1000.f},
      {"", 0, 0, 0.f},
      {"abc", 0, 0, 0.f},
      {"7x", 0, 0, 0.f},
      {"+-1", 0, 0, 0.f},
      {"1,5", 0, 0, 0.f},
  };
  for (const auto& c : cases) {
    Prefs().SetString("number", c.text);
    // The default 99 is none of the expected results, so these checks show that bad text gives 0
    // and not the default.
    EXPECT_EQ(Prefs().GetInt("number", 99), c.asInt) << c.text;
    EXPECT_EQ(Prefs().GetLong("number", 99), c.asLong) << c.text;
    EXPECT_FLOAT_EQ(Prefs().GetFloat("number", 99.f), c.asFloat) << c.text;
  }
}

TEST_F(PlayerPrefsMgrTest, FloatsKeepSevenSignificantDigits) {
  for (float value : {0.f, 0.1f, -2.5f, 123.4567f, 1735689600.f, 3.0e-7f, 1.0e30f, -16777217.f}) {
    Prefs().SetFloat("f", value);
    const std::string text = Prefs().GetString("f");
    NewRun();
    const float read = Prefs().GetFloat("f");
    // Rounding to seven digits changes a value by at most 5e-7 of its size. The last sample is
    // held as -16777216 in a float; with seven digits it becomes -16777220, which is 4 off where
    // about 8.4 is allowed. For 0 the tolerance is 0, so it must come back exactly.
    EXPECT_NEAR(read, value, std::fabs(value) * 5e-7) << text;
    // The text itself never carries more than 7 significant digits.
    std::size_t digits = 0;
    // Stops at the 'e', so the digits of an exponent are not counted.
    for (std::size_t i = 0; i < text.size() && text[i] != 'e'; ++i) digits += std::isdigit(text[i]) ? 1 : 0;
    EXPECT_LE(digits, 7u) << text;
  }
}

TEST_F(PlayerPrefsMgrTest, BooleansReadTrueOnlyForOneExceptTheTwoNonZeroOnes) {
  for (const auto& p : BOOL_PROPERTIES) {
    // 2 is neither of the values a bool setter writes, so it separates "equals 1" from "is not 0".
    Prefs().SetInt(p.key, 2);
    EXPECT_EQ((Prefs().*p.get)(), p.anyNonZeroIsTrue) << p.key;
    Prefs().SetInt(p.key, 0);
    EXPECT_FALSE((Prefs().*p.get)()) << p.key;
  }
}

TEST_F(PlayerPrefsMgrTest, UndecodableValueReadsAsTheDefaultWithOneWarning) {
  const std::string key(QUILLET_PREFS_KEY);
  // The key is used as plain text, while the IV is kept as Base64 and has to be decoded first.
  const std::string iv = *Crypto::Base64Decode(QUILLET_PREFS_IV);
  // The values fail at different stages: Base64 decoding, the check for whole blocks, and the
  // UTF-8 check after decryption. The last text is exactly 16 bytes and ends in the first two
  // bytes of a three-byte character.
  const std::vector<std::string> stored = {
      "not base64!",
      "QUJD",                                      // 3 bytes, not a whole block
      Crypto::Base64Encode(std::string(17, 'x')),  // 17 bytes
      Crypto::Base64Encode(Crypto::AesCbcEncrypt(key, iv, std::string(16, '\xFF')).value()),  // not UTF-8
      Crypto::Base64Encode(
          Crypto::AesCbcEncrypt(key, iv, "caf\xC3\xA9 ok then!\xE2\x82").value()),  // cut character
  };
  for (const auto& value : stored) {
    SCOPED_TRACE(value);
    // Drops the 0 cached in the round before, which would otherwise be returned without looking at
    // the new value.
    PlayerPrefsMgr::ResetInstance();
    m_warnings.clear();
    // Written straight into the store under the hashed key, because SetString of the manager would
    // encrypt it properly.
    PlayerPrefs::SetString(PlayerPrefsMgr::GetHash("_key_count"), value);
    EXPECT_EQ(Prefs().KeyCount(), 0);
    EXPECT_EQ(Prefs().KeyCount(), 0);
    // Two reads but one warning: the first failure puts the default in the cache and the second
    // read ends there.
    ASSERT_EQ(m_warnings.size(), 1u);
    // The warning names the logical key, which a reader can recognize, and not its hash.
    EXPECT_NE(m_warnings[0].find("\"_key_count\""), std::string::npos) << m_warnings[0];
    EXPECT_FALSE(Prefs().Decrypt(value).has_value());
  }
}

TEST_F(PlayerPrefsMgrTest, DeleteKeyAndCleanRecordLeaveTheRunsCacheAlone) {
  Prefs().SetKeyCount(3);
  Prefs().SetCoinCount(50);
  Prefs().DeleteKey("_key_count");
  EXPECT_FALSE(Prefs().HasKey("_key_count"));
  // Deleting removes the stored value only; the getter still answers from the cache.
  EXPECT_EQ(Prefs().KeyCount(), 3);
  EXPECT_TRUE(Prefs().HasKey("_coin_count"));

  Prefs().CleanRecord();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  EXPECT_EQ(Prefs().CoinCount(), 50);
  NewRun();
  // The cached 3 and 50 were not written back by the save inside NewRun, so both properties are at
  // their defaults again.
  EXPECT_EQ(Prefs().KeyCount(), 0);
  EXPECT_EQ(Prefs().CoinCount(), 16777215);
}

// The game's writes reach the store at once; the economy simulator defers them. Deferred
// values read back at once, stay out of the store and its file through the end of frames,
// and all reach it at the flush; a key deleted meanwhile stays deleted.
TEST_F(PlayerPrefsMgrTest, DeferredWritesWaitForTheFlushAndAllArrive) {
  struct Case {
    const char* name;
    bool deferred;
    // A plain function pointer, so the lambdas capture nothing and reach the manager through
    // Instance().
    void (*flush)();
  };
  // The first row needs no flush, as its writes are already stored. The others are the four ways
  // to push deferred writes out: an explicit flush, a save, leaving deferred mode and a reset.
  const Case cases[] = {
      {"at once", false, [] {}},
      {"flushed", true, [] { EXPECT_TRUE(PlayerPrefsMgr::Instance().Flush()); }},
      {"saved", true, [] { PlayerPrefsMgr::Instance().SaveRecord(); }},
      {"switched off", true, [] { PlayerPrefsMgr::Instance().SetDeferredWrites(false); }},
      {"reset", true, [] { PlayerPrefsMgr::ResetInstance(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own directory, so a file found there can only come from that case.
    TempDir dir;
    PlayerPrefsMgr::ResetInstance();
    PlayerPrefs::Open(dir.Path());
    Prefs().SetDeferredWrites(c.deferred);
    Prefs().SetCoinCount(7);
    Prefs().SetTaskList("{\"task\":[]}");
    Prefs().SetInstallTime(1767139200.0);
    Prefs().SetKeyCount(2);
    // The count of 2 may still be pending here; the flush must not bring the deleted key back.
    Prefs().DeleteKey("_key_count");
    EXPECT_EQ(Prefs().CoinCount(), 7);
    EXPECT_TRUE(Prefs().HasKey("_coin_count"));
    EXPECT_FALSE(Prefs().HasKey("_key_count"));

    PlayerPrefs::FlushIfDirty();  // the end of a frame
    // With deferred writes neither the store nor its file has the value yet, even though the
    // manager's own HasKey already said yes.
    EXPECT_EQ(PlayerPrefs::HasKey(PlayerPrefsMgr::GetHash("_coin_count")), !c.deferred);
    EXPECT_EQ(Engine::Files::Exists(dir.File(PlayerPrefs::FILE_NAME)), !c.deferred);
    c.flush();

    // Drops the cache and reopens the directory, so the checks below read what was really saved.
    PlayerPrefsMgr::ResetInstance();
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir.Path());
    EXPECT_EQ(Prefs().CoinCount(), 7);
    EXPECT_EQ(Prefs().TaskList(), "{\"task\":[]}");
    EXPECT_EQ(Prefs().InstallTime(), 1767139200.0);
    EXPECT_FALSE(Prefs().HasKey("_key_count"));
    // Closed before the case's temporary directory goes out of scope.
    PlayerPrefs::Close();
  }
  // Gives TearDown an open store on the fixture's own directory again.
  PlayerPrefs::Open(m_dir.Path());
}

TEST_F(PlayerPrefsMgrTest, OldPlainKeysMoveToHashedKeysOnConstructionAndInit) {
  // Plain keys go in before the first Prefs() call, because constructing the manager is what moves
  // them.
  PlayerPrefs::SetString("_DemoB7", "4");
  PlayerPrefs::SetString("_DemoA", "0");
  PlayerPrefs::SetString("_DemoB29", "junk");
  PlayerPrefs::SetString("_DemoB30", "5");  // beyond the migrated range

  PlayerPrefsMgr& prefs = Prefs();
  EXPECT_FALSE(PlayerPrefs::HasKey("_DemoB7"));
  ASSERT_TRUE(PlayerPrefs::HasKey(PlayerPrefsMgr::GetHash("_DemoB7")));
  // The value was encrypted on the way and not just copied under a new name.
  EXPECT_EQ(prefs.Decrypt(PlayerPrefs::GetString(PlayerPrefsMgr::GetHash("_DemoB7"))).value_or(""), "4");
  EXPECT_FALSE(PlayerPrefs::HasKey("_DemoA"));
  EXPECT_FALSE(PlayerPrefs::HasKey("_DemoB29"));
  EXPECT_TRUE(PlayerPrefs::HasKey("_DemoB30"));
  NewRun();
  EXPECT_EQ(Prefs().GetDemoB(7), 4);
  // False, although the default is true, so the old "0" was carried over.
  EXPECT_FALSE(Prefs().DemoA());
  // "junk" was moved as it was and reads as 0 because it is no number; the next line shows that
  // the key does exist.
  EXPECT_EQ(Prefs().GetDemoB(29), 0);
  EXPECT_TRUE(Prefs().HasKey("_DemoB29"));
  // The plain "_DemoB30" is still in the store, but getters look only under the hashed key and so
  // find nothing.
  EXPECT_EQ(Prefs().GetDemoB(30), 0);

  PlayerPrefs::SetString("_DemoB0", "11");
  // Init moves plain keys that turned up after construction. Index 0 has not been read in this
  // run, so no cached default hides the 11.
  Prefs().Init();
  EXPECT_FALSE(PlayerPrefs::HasKey("_DemoB0"));
  EXPECT_EQ(Prefs().GetDemoB(0), 11);
}

// The stored form checked with independent tools: md5sum for keys, openssl for values.
class PlayerPrefsMgrToolsTest : public PlayerPrefsMgrTest {
 protected:
  void SetUp() override {
    PlayerPrefsMgrTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a missing tool is reported
    // here and not as a wrong hash or value.
    ASSERT_EQ(Shell("command -v openssl md5sum od >/dev/null").status, 0)
        << "openssl, md5sum and od are needed";
    // printf %s adds no newline, which would otherwise become part of the key.
    m_keyHex = ShellHex(std::string("printf %s '") + QUILLET_PREFS_KEY + "'");
    m_ivHex = ShellHex(std::string("printf %s '") + QUILLET_PREFS_IV + "' | openssl base64 -d -A");
    // 64 hex digits are the 32 bytes of an AES-256 key; the IV below is one block of 16 bytes, so
    // 32 digits.
    ASSERT_EQ(m_keyHex.size(), 64u);
    ASSERT_EQ(m_ivHex.size(), 32u);
  }
  std::string OpenSsl(const std::string& direction) const {
    // -a -A reads and writes Base64 on a single line, and -nopad turns off openssl's own padding,
    // since the stored form is filled up with zeros. -K and -iv expect hex.
    return "openssl enc " + direction + " -aes-256-cbc -a -A -nopad -K " + m_keyHex + " -iv " + m_ivHex;
  }
  std::string m_keyHex, m_ivHex;
};

TEST_F(PlayerPrefsMgrToolsTest, StoreKeyIsTheMd5sumOfTheLogicalKey) {
  // The last key is not ASCII, so the hash must be taken over its UTF-8 bytes to agree with
  // md5sum.
  for (const char* key :
       {"_key_count", "TimesInToday_3", "version_code_for_first_install", "\xC3\xA9t\xC3\xA9"}) {
    Prefs().SetInt(key, 1);
    ShellResult r = Shell(std::string("printf %s '") + key + "' | md5sum");
    ASSERT_EQ(r.status, 0);
    // md5sum prints the digest followed by a file name column; only the first 32 characters count.
    const std::string expected = r.output.substr(0, 32);
    EXPECT_EQ(PlayerPrefsMgr::GetHash(key), expected) << key;
    EXPECT_TRUE(PlayerPrefs::HasKey(expected)) << key;
  }
}

TEST_F(PlayerPrefsMgrToolsTest, StoredValueDecryptsWithOpenssl) {
  for (const std::string value :
       {"0123456789abcdef", "h\xC3\xA9llo w\xC3\xB6rld, a value longer than a block", "3"}) {
    Prefs().SetString("_task_list", value);
    const std::string stored = PlayerPrefs::GetString(PlayerPrefsMgr::GetHash("_task_list"));
    std::string padded = value;
    // The outer modulo avoids a whole extra block: 16 bytes get 0 zeros, the 42 bytes of the
    // second text get 6, and "3" gets 15.
    padded.append((16 - value.size() % 16) % 16, '\0');
    // Compared as hex, so the padding zeros stay visible in the comparison.
    EXPECT_EQ(ShellHex("printf %s '" + stored + "' | " + OpenSsl("-d")), Crypto::ToHex(padded)) << value;
  }
}

TEST_F(PlayerPrefsMgrToolsTest, ValueEncryptedByOpensslReadsWithoutItsZeroPadding) {
  // Three letters and 13 zero bytes make exactly one block, which -nopad requires.
  ShellResult r = Shell("{ printf abc; head -c 13 /dev/zero; } | " + OpenSsl("-e"));
  ASSERT_EQ(r.status, 0);
  std::string stored = r.output;
  while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
  // The hash comes from md5sum too, so the stored entry is made without the manager's code and
  // only the reading is under test.
  const std::string hash = Shell("printf %s _task_list | md5sum").output.substr(0, 32);
  PlayerPrefs::SetString(hash, stored);
  EXPECT_EQ(Prefs().TaskList(), "abc");
}

}  // namespace
