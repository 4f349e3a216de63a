/*
 * Keeps typed values as text in a cache and, encrypted, in the engine store. Typed setters format
 * their value and go through SetString, which fills the cache and then either writes to the store
 * or notes the key in m_pending. Getters ask the cache first and decrypt from the store on a miss,
 * then parse the text. The constructor sets up key and IV before it moves old plain values,
 * because that move already writes through SetString.
 */
#include "framework/prefs/PlayerPrefsMgr.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/util/Crypto.h"

#ifndef QUILLET_PREFS_KEY
#error "QUILLET_PREFS_KEY must be set by the build"
#endif
#ifndef QUILLET_PREFS_IV
#error "QUILLET_PREFS_IV must be set by the build"
#endif
// sizeof counts the literal's terminating NUL, hence the minus one.
static_assert(sizeof(QUILLET_PREFS_KEY) - 1 == Engine::Crypto::AES256_KEY_SIZE,
              "the preference key text must be 32 bytes (AES-256)");
// 16 bytes make six Base64 groups of four characters, 24 in all. 17 or 18 bytes give 24 as well,
// so SetUpCrypto still checks the decoded size.
static_assert(sizeof(QUILLET_PREFS_IV) - 1 == 24, "the preference IV text must be Base64 of 16 bytes");

std::unique_ptr<PlayerPrefsMgr> PlayerPrefsMgr::s_instance;

namespace {
using Engine::Crypto;
using Engine::PlayerPrefs;

constexpr int OLD_DEMO_B_KEYS = 30;

std::string_view Trimmed(std::string_view text) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Whole-text number parse: surrounding white space and a leading sign allowed,
// anything else (a fraction for an integer, trailing letters, overflow) fails.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a '-' but no '+', so one plus is dropped: "+5" reads as 5. "+-5" and "++5"
  // keep theirs and fail, as does a lone "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end must be checked too:
  // "12abc" would otherwise read as 12.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

PlayerPrefsMgr& PlayerPrefsMgr::Instance() {
  if (!s_instance) s_instance.reset(new PlayerPrefsMgr());
  return *s_instance;
}

void PlayerPrefsMgr::ResetInstance() {
  // Without deferring, the values were already handed to the engine store when they were set.
  if (s_instance && s_instance->m_deferred) s_instance->Flush();
  s_instance.reset();
}

void PlayerPrefsMgr::SetDeferredWrites(bool deferred) {
  if (m_deferred && !deferred) Flush();
  m_deferred = deferred;
}

bool PlayerPrefsMgr::Flush() {
  // m_pending holds only keys; the values come from the cache, which SetString fills before it
  // notes a key. A key set a thousand times between two flushes is therefore encrypted once, with
  // its last value.
  for (const std::string& key : m_pending) {
    auto value = _prefDict.find(key);
    assert(value != _prefDict.end());
    if (value != _prefDict.end()) PlayerPrefs::SetString(GetHash(key), Encrypt(value->second));
  }
  m_pending.clear();
  // Runs even with nothing pending, so SaveRecord also gets values written at once into the file.
  return PlayerPrefs::Save();
}

PlayerPrefsMgr::PlayerPrefsMgr() {
  SetUpCrypto();
}

void PlayerPrefsMgr::Init() {
  SetUpCrypto();
}

void PlayerPrefsMgr::SetUpCrypto() {
  m_KEY = QUILLET_PREFS_KEY;
  m_IV = QUILLET_PREFS_IV;
  m_OldKeys = {"_DemoA"};
  m_Bytes = m_KEY;
  // An IV that does not decode becomes an empty string, which fails the size check below and makes
  // SetString keep values in the cache only.
  m_RgbIV = Crypto::Base64Decode(m_IV).value_or(std::string());
  // The build checks both settings; a wrong size here is a broken build.
  assert(m_Bytes.size() == Crypto::AES256_KEY_SIZE);
  assert(m_RgbIV.size() == Crypto::AES_BLOCK_SIZE);
  if (m_RgbIV.size() != Crypto::AES_BLOCK_SIZE) {
    Engine::Log::Error("[PlayerPrefsMgr] the preference IV build setting is not Base64 of 16 bytes");
  }
  // Must stay last: it encrypts through SetString, which needs m_Bytes and m_RgbIV.
  MatchOldUser();
}

void PlayerPrefsMgr::MatchOldUser() {
  std::vector<std::string> keys = m_OldKeys;
  for (int i = 0; i < OLD_DEMO_B_KEYS; ++i) keys.push_back("_DemoB" + std::to_string(i));
  for (const auto& key : keys) {
    // A moved key no longer exists in plain form, so repeating this through Init() skips it.
    if (!PlayerPrefs::HasKey(key)) continue;
    const int value = ParseNumber<int>(PlayerPrefs::GetString(key)).value_or(0);
    SetString(key, std::to_string(value));
    PlayerPrefs::DeleteKey(key);
  }
}

std::string PlayerPrefsMgr::GetHash(const std::string& key) {
  return Crypto::Md5Hex(key);
}

std::string PlayerPrefsMgr::Encrypt(const std::string& rawString) const {
  std::string padded = rawString;
  const std::size_t rest = padded.size() % Crypto::AES_BLOCK_SIZE;
  // The cipher works on whole 16-byte blocks: 20 bytes leave a rest of 4 and get 12 NULs, making
  // 32. Empty text and exact multiples get none.
  if (rest != 0) padded.append(Crypto::AES_BLOCK_SIZE - rest, '\0');
  std::string error;
  std::optional<std::string> cipher = Crypto::AesCbcEncrypt(m_Bytes, m_RgbIV, padded, &error);
  if (!cipher) {
    Engine::Log::Error("[PlayerPrefsMgr] Encrypt failed: " + error);
    return std::string();
  }
  return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> PlayerPrefsMgr::Decrypt(const std::string& encString) const {
  std::optional<std::string> cipher = Crypto::Base64Decode(encString);
  if (!cipher) return std::nullopt;
  std::optional<std::string> plain = Crypto::AesCbcDecrypt(m_Bytes, m_RgbIV, *cipher);
  // A wrong key or IV yields garbage rather than an error, and the UTF-8 test is what usually
  // catches it. NUL is valid UTF-8, so the padding can still be there.
  if (!plain || !Crypto::IsValidUtf8(*plain)) return std::nullopt;
  const std::size_t end = plain->find_last_not_of('\0');
  // "abc" with 13 NULs gives end 2 and is cut from 3; text of nothing but NULs gives npos and
  // becomes empty.
  plain->erase(end == std::string::npos ? 0 : end + 1);
  return plain;
}

void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value) {
  // The cache is filled before either early return, so this run reads the new value back even when
  // the store does not have it yet.
  _prefDict[key] = value;
  if (m_RgbIV.size() != Crypto::AES_BLOCK_SIZE) return;  // never store what could not be read back
  if (m_deferred) {
    m_pending.insert(key);
    return;
  }
  PlayerPrefs::SetString(GetHash(key), Encrypt(value));
}

std::string PlayerPrefsMgr::GetString(const std::string& key, const std::string& defaultValue) {
  auto cached = _prefDict.find(key);
  if (cached != _prefDict.end()) return cached->second;
  std::string result = defaultValue;
  const std::string hash = GetHash(key);
  if (PlayerPrefs::HasKey(hash)) {
    std::optional<std::string> plain = Decrypt(PlayerPrefs::GetString(hash));
    if (plain) {
      result = std::move(*plain);
    } else {
      Engine::Log::Warning("[PlayerPrefsMgr] stored value of \"" + key +
                           "\" cannot be decoded; using the default");
    }
  }
  // A default used after a failed decode is cached too, so the warning comes once per key and not
  // on each read.
  _prefDict.emplace(key, result);
  return result;
}

void PlayerPrefsMgr::SetInt(const std::string& key, int value) {
  SetString(key, std::to_string(value));
}

// Counters are read many times a frame: a cached value is parsed where it lies.
int PlayerPrefsMgr::GetInt(const std::string& key, int defaultValue) {
  auto cached = _prefDict.find(key);
  // The default plays no part once a text is cached: after SetString(key, "abc"), GetInt(key, 5)
  // gives 0, not 5.
  if (cached != _prefDict.end()) return ParseNumber<int>(cached->second).value_or(0);
  return ParseNumber<int>(GetString(key, std::to_string(defaultValue))).value_or(0);
}

void PlayerPrefsMgr::SetLong(const std::string& key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

std::int64_t PlayerPrefsMgr::GetLong(const std::string& key, std::int64_t defaultValue) {
  auto cached = _prefDict.find(key);
  if (cached != _prefDict.end()) return ParseNumber<std::int64_t>(cached->second).value_or(0);
  // Both integer widths share one text form, but the range is checked on reading: 3000000000 set
  // by SetLong reads back here, while GetInt overflows and gives 0.
  return ParseNumber<std::int64_t>(GetString(key, std::to_string(defaultValue))).value_or(0);
}

namespace {
// General form with 7 significant digits, scientific for large and small magnitudes,
// always with a '.' whatever the device's locale.
std::string FloatText(float value) {
  char buffer[32];
  // 0.1f becomes "0.1", and 12345678.f becomes "1.234568e+07", which ParseNumber reads back as
  // 12345680.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  assert(ec == std::errc());
  return std::string(buffer, end);
}

// Shortest text that reads back as the same double.
std::string DoubleText(double value) {
  char buffer[40];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  assert(ec == std::errc());
  return std::string(buffer, end);
}
}  // namespace

void PlayerPrefsMgr::SetFloat(const std::string& key, float value) {
  SetString(key, FloatText(value));
}

float PlayerPrefsMgr::GetFloat(const std::string& key, float defaultValue) {
  // The default makes the same trip through text, so it too comes back with 7 significant digits.
  return ParseNumber<float>(GetString(key, FloatText(defaultValue))).value_or(0.f);
}

void PlayerPrefsMgr::SetDouble(const std::string& key, double value) {
  SetString(key, DoubleText(value));
}

double PlayerPrefsMgr::GetDouble(const std::string& key, double defaultValue) {
  return ParseNumber<double>(GetString(key, DoubleText(defaultValue))).value_or(0.0);
}

void PlayerPrefsMgr::SetDateTime(const std::string& key, const DateTime& value) {
  SetString(key, value.ToString());
}

DateTime PlayerPrefsMgr::GetDateTime(const std::string& key) {
  return DateTime::Parse(GetString(key, DateTime::MinValue().ToString())).value_or(DateTime::MinValue());
}

bool PlayerPrefsMgr::HasKey(const std::string& key) const {
  // A deferred key is not in the engine store yet, so the pending set is asked first.
  return m_pending.count(key) != 0 || PlayerPrefs::HasKey(GetHash(key));
}

// A deferred value of the key is dropped with it, as the store's copy would have been.
void PlayerPrefsMgr::DeleteKey(const std::string& key) {
  m_pending.erase(key);
  PlayerPrefs::DeleteKey(GetHash(key));
}

void PlayerPrefsMgr::CleanRecord() {
  // Otherwise the next Flush would write the deferred values back into the emptied store.
  m_pending.clear();
  PlayerPrefs::DeleteAll();
}

void PlayerPrefsMgr::SaveRecord() {
  Flush();
}

const std::vector<std::string>& PlayerPrefsMgr::KnownKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
// Takes only the key from each table row, so a property added to one of the three tables appears
// here by itself; keys outside the tables are added by hand below.
#define QUILLET_ADD_KEY(Name, Key, Default) all.push_back(Key);
    QUILLET_PREFS_INT_PROPERTIES(QUILLET_ADD_KEY)
    QUILLET_PREFS_BOOL_PROPERTIES(QUILLET_ADD_KEY)
    QUILLET_PREFS_NONZERO_BOOL_PROPERTIES(QUILLET_ADD_KEY)
#undef QUILLET_ADD_KEY
    all.push_back("_task_list");
    all.push_back("_new_hand_start_time");
    all.push_back("_InstallTime");
    for (int i = 0; i < OLD_DEMO_B_KEYS; ++i) all.push_back("_DemoB" + std::to_string(i));
    return all;
  }();
  return keys;
}
