// PlayerPrefsMgr: the one store of player data (currencies, level progress, daily
// counters, limited-time state, first-install facts), kept in the engine's stored
// preferences. Nothing readable reaches the store: a logical key is stored under the
// lower-case hex MD5 of its name, a value as Base64 of its AES-256-CBC encrypted,
// zero-padded UTF-8 bytes (key and IV are build settings). A process-wide cache keeps
// every value read or written in plain text, so each key is decrypted at most once per
// run; the first read of an absent key fixes that read's default for the whole run.
// Writes reach the engine store at once; the engine writes its file at the end of the
// frame, on pause and quit, or on SaveRecord(). The economy simulator, whose player lives
// in a scratch folder and changes thousands of times a second, defers them instead
// (SetDeferredWrites): the values wait in the cache until Flush(). Lazily created
// singleton, main thread only.
//
// Properties are getter/setter pairs named after the table below: CoinCount() and
// SetCoinCount(v), HasRate() and SetHasRate(b), ...
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/clock/DateTime.h"

// Name, logical key, default. Booleans are stored as 1/0 and read true when the
// stored integer is 1.
#define QUILLET_PREFS_INT_PROPERTIES(X)                                         \
  X(CoinCount, "_coin_count", 16777215)                                         \
  X(KeyCount, "_key_count", 0)                                                  \
  X(GemsCount, "_GemsCount", 0)                                                 \
  X(LevelNumber, "_Level_Number", 1)                                            \
  X(LevelRecycle, "_Level_Recycle", 1)                                          \
  X(CashLevel, "_cash_level", 0)                                                \
  X(CashRewardCount, "_cash_reward_count", 0)                                   \
  X(CashBonusLimit, "_cash_bonus_limit", -1)                                    \
  X(RateShowCount, "_rate_show_count", 0)                                       \
  X(TaskCount, "_task_count", 0)                                                \
  X(HasGetRewardInChallengeToday, "_HasGetRewardInChallengeToday", 0)           \
  X(TimesForChallengeFailedToday, "_TimesForChallengeFailedToday", 0)           \
  X(TreasureViewShowTimesToday, "_TreasureViewShowTimesToday", 0)               \
  X(LimitLevel, "_new_hand_level_count", 0)                                     \
  X(LastOpenGameDay, "_LastOpenGameDay", -1) /* year*10000 + month*100 + day */ \
  X(VersionCodeForFirstInstall, "version_code_for_first_install", -1)           \
  X(CurrentLevel, "_CurrentLevel", 1)                                           \
  X(CurrentGrade, "_CurrentGrade", 1)                                           \
  X(BaitCatchedCount, "_BaitCatchedCount", 0)                                   \
  X(FirstCatchBait, "_FirstCatchBait", -1)                                      \
  X(SecondCatchBait, "_SecondCatchBait", -1)                                    \
  X(ThirdCatchBait, "_ThirdCatchBait", -1)

#define QUILLET_PREFS_BOOL_PROPERTIES(X)                \
  X(HasRate, "_HasRate", false)                         \
  X(IsLimitAutoPopup, "_limit_auto_popup", false)       \
  X(IsInLimitPhase, "_in_limit_phase", false)           \
  X(IsLimitAchieved, "_limit_achieved", false)          \
  X(IsLimitRetrieveShow, "_limit_retrieve_show", false) \
  X(IsCodeInvited, "_code_invited", false)              \
  X(HasCodePopup, "_code_popup", false)                 \
  X(MusicOn, "_MusicOn", true)                          \
  X(SoundOn, "_SoundOn", true)                          \
  X(IsMusic, "_IsMusic", true)                          \
  X(IsSound, "_IsSound", true)                          \
  X(IsHaptic, "_IsHaptic", true)                        \
  X(TryedChallengeOrSkip, "_TryedChallenge", false)

// These two read true for any stored integer other than 0.
#define QUILLET_PREFS_NONZERO_BOOL_PROPERTIES(X) \
  X(DemoA, "_DemoA", true)                       \
  X(HasOpenNoticeToday, "_HasOpenNoticeToday", false)

class PlayerPrefsMgr {
 public:
  static constexpr int MAX_BONUS_LIMIT = 10;

  static PlayerPrefsMgr& Instance();
  // Drops the singleton and its cache, as if the process ended (tests, tools). Deferred
  // writes are flushed first.
  static void ResetInstance();

  // Deferred: a set value stays in the cache (read back as usual) and reaches the engine
  // store, encrypted, only on Flush(), on SaveRecord() or when deferring is switched off.
  // Only for tools that can lose the data: the game writes at once.
  void SetDeferredWrites(bool deferred);
  bool DeferredWrites() const { return m_deferred; }
  // Stores every deferred value and has the engine store write its file; false when
  // that write failed (logged by the store).
  bool Flush();

  // Generic operations on logical keys.
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Numbers go through the text forms; stored text that does not parse reads as 0.
  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int defaultValue = 0);
  void SetLong(const std::string& key, std::int64_t value);
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  // Kept to 7 significant digits.
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float defaultValue = 0.f);
  // As the float pair, with every digit of a double.
  void SetDouble(const std::string& key, double value);
  double GetDouble(const std::string& key, double defaultValue = 0.0);
  // Kept to whole seconds; absent or unreadable reads as DateTime::MinValue().
  void SetDateTime(const std::string& key, const DateTime& value);
  DateTime GetDateTime(const std::string& key);

  // Whether the engine store holds the key (the cache is not asked).
  bool HasKey(const std::string& key) const;
  // Removes the key from the engine store only; a value cached in this run stays readable.
  void DeleteKey(const std::string& key);
  // Empties the engine store; the cache is left as it is.
  void CleanRecord();
  // Has the engine store write its file now (deferred values first).
  void SaveRecord();
  // Repeats the crypto set-up and the migration of old plain keys.
  void Init();

  // Store key of a logical key: MD5 of its UTF-8 bytes, 32 lower-case hex digits.
  static std::string GetHash(const std::string& key);
  // Value transforms. Decrypt gives nullopt for text that is not Base64 of whole AES
  // blocks or does not decrypt to UTF-8; trailing NULs (the padding) are removed.
  std::string Encrypt(const std::string& rawString) const;
  std::optional<std::string> Decrypt(const std::string& encString) const;

  // Every fixed logical key this store knows, in table order (tools).
  static const std::vector<std::string>& KnownKeys();

#define QUILLET_DECLARE_INT(Name, Key, Default) \
  int Name() {                                  \
    return GetInt(Key, Default);                \
  }                                             \
  void Set##Name(int value) {                   \
    SetInt(Key, value);                         \
  }
  QUILLET_PREFS_INT_PROPERTIES(QUILLET_DECLARE_INT)
#undef QUILLET_DECLARE_INT

#define QUILLET_DECLARE_BOOL(Name, Key, Default) \
  bool Name() {                                  \
    return GetInt(Key, Default ? 1 : 0) == 1;    \
  }                                              \
  void Set##Name(bool value) {                   \
    SetInt(Key, value ? 1 : 0);                  \
  }
  QUILLET_PREFS_BOOL_PROPERTIES(QUILLET_DECLARE_BOOL)
#undef QUILLET_DECLARE_BOOL

#define QUILLET_DECLARE_NONZERO_BOOL(Name, Key, Default) \
  bool Name() {                                          \
    return GetInt(Key, Default ? 1 : 0) != 0;            \
  }                                                      \
  void Set##Name(bool value) {                           \
    SetInt(Key, value ? 1 : 0);                          \
  }
  QUILLET_PREFS_NONZERO_BOOL_PROPERTIES(QUILLET_DECLARE_NONZERO_BOOL)
#undef QUILLET_DECLARE_NONZERO_BOOL

  // The current level number, under its older name.
  int GetCurKey() {
    return LevelNumber();
  }
  void SetCurKey(int key) {
    SetLevelNumber(key);
  }

  // Daily task state text ("_task_list").
  std::string TaskList() {
    return GetString("_task_list", "");
  }
  void SetTaskList(const std::string& value) {
    SetString("_task_list", value);
  }

  // Start of the limited-time phase ("_new_hand_start_time").
  DateTime NewHandTaskStartTime() {
    return GetDateTime("_new_hand_start_time");
  }
  void SetNewHandTaskStartTime(const DateTime& value) {
    SetDateTime("_new_hand_start_time", value);
  }

  // Seconds since 1970-01-01 UTC of the first clock sync; 0 until then ("_InstallTime").
  // Kept to the second: a float holds these only to 128 seconds, which moved an install
  // just after midnight into the day before. Older stores' float texts read the same.
  double InstallTime() {
    return GetDouble("_InstallTime", 0.0);
  }
  void SetInstallTime(double seconds) {
    SetDouble("_InstallTime", seconds);
  }

  // "_DemoB" followed by the index.
  int GetDemoB(int index) {
    return GetInt("_DemoB" + std::to_string(index), 0);
  }
  void SetDemoB(int index, int value) {
    SetInt("_DemoB" + std::to_string(index), value);
  }

 private:
  PlayerPrefsMgr();
  void SetUpCrypto();
  // Moves values that older builds kept under plain keys as integers to hashed keys.
  void MatchOldUser();

  std::string m_KEY;
  std::string m_IV;
  std::string m_Bytes;  // cipher key: the UTF-8 bytes of m_KEY
  std::string m_RgbIV;  // m_IV decoded from Base64
  std::unordered_map<std::string, std::string> _prefDict;
  std::vector<std::string> m_OldKeys;
  bool m_deferred = false;
  std::unordered_set<std::string> m_pending;  // logical keys set since the last flush

  static std::unique_ptr<PlayerPrefsMgr> s_instance;
};
